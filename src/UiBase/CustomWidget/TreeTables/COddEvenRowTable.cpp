/*
 * Passes its arguments straight to CStandardTable and adds no behaviour.
 */
#include "TreeTables/COddEvenRowTable.h"

namespace Wg {

COddEvenRowTable::COddEvenRowTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags)
    : CStandardTable(nId, pParent, menuFlags)
{
}

COddEvenRowTable::~COddEvenRowTable() = default;

} // namespace Wg
