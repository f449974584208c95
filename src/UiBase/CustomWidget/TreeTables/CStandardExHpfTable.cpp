/*
 * Applies the standard theme with the picture header at construction and on a theme change, and
 * adds sorting and row selection to the engine's existing flags.
 */
#include "TreeTables/CStandardExHpfTable.h"

#include "TreeTables/StandardTableTheme.h"

namespace Wg {

CStandardExHpfTable::CStandardExHpfTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags)
    : CBaseHighPerformanceTable(nId, pParent, menuFlags)
{
    CStandardExHpfTable::themeChanged();
    setFlag(flag() | TableFlag_HeaderSort | TableFlag_SelectRows);
}

CStandardExHpfTable::~CStandardExHpfTable() = default;

void CStandardExHpfTable::themeChanged()
{
    StandardTableTheme::apply(this, StandardTableTheme::HeaderFace_Image);
    update();
}

} // namespace Wg
