/*
 * Turns a standard table into a simple one by rewriting its flags once the base constructor has
 * run.
 */
#include "TreeTables/CStandardSimpleTable.h"

namespace Wg {

EBaseTableFlags CStandardSimpleTable::simpleFlags(EBaseTableFlags flags)
{
    flags |= TableFlag_SelectRows | TableFlag_HeaderSort;
    flags &= ~EBaseTableFlags(TableFlag_ColumnFilter | TableFlag_ColumnMovable
                              | TableFlag_MultiSelection);
    return flags;
}

CStandardSimpleTable::CStandardSimpleTable(int nId, QWidget *pParent)
    : CStandardTable(nId, pParent, EBaseTableMenuFlags(kMenuFlags))
{
    // Starts from the flags the base constructors left, so the bits not named carry over.
    setFlag(simpleFlags(flag()));
}

CStandardSimpleTable::~CStandardSimpleTable() = default;

} // namespace Wg
