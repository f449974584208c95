/*
 * Rewrites the view's row-activation record so that it carries this table's id, and leaves other
 * records to the base class.
 */
#include "TreeTables/CStandardTableEx.h"

#include "CoreWidgets/CBaseTableView.h"

namespace Wg {

CStandardTableEx::CStandardTableEx(int nId, QWidget *pParent)
    : CStandardTable(nId, pParent, EBaseTableMenuFlags(MenuFlag_All))
{
}

CStandardTableEx::~CStandardTableEx() = default;

bool CStandardTableEx::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    if (nEventID == CBaseTableView::Event_RowActivated) {
        deliverEvent(CBaseTableView::Event_RowActivated, nParam1, id(), qsText, pData);
        // Ends the original record here, so receivers above get only the rewritten one.
        return true;
    }
    return CBaseNormalTable::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
