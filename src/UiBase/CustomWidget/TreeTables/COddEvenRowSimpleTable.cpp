/*
 * Takes its menu entries and its behaviour flags from CStandardSimpleTable, so that a change there
 * reaches both classes.
 */
#include "TreeTables/COddEvenRowSimpleTable.h"

#include "TreeTables/CStandardSimpleTable.h"

namespace Wg {

COddEvenRowSimpleTable::COddEvenRowSimpleTable(int nId, QWidget *pParent)
    : COddEvenRowTable(nId, pParent, EBaseTableMenuFlags(CStandardSimpleTable::kMenuFlags))
{
    setFlag(CStandardSimpleTable::simpleFlags(flag()));
}

COddEvenRowSimpleTable::~COddEvenRowSimpleTable() = default;

} // namespace Wg
