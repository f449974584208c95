#include "ParamTables/CMultiParamFilterWidget.h"

#include <QPointer>

#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "CoreWidgets/CWidgetList.h"

namespace Wg {

CMultiParamFilterWidget::CMultiParamFilterWidget(QWidget *pParent)
    : CBaseTableColumnFilterWidget(pParent)
{
    createUi();
}

CMultiParamFilterWidget::~CMultiParamFilterWidget() = default;

void CMultiParamFilterWidget::createUi()
{
    m_pDefaultButton = new CSmallNoNormalButton(DefaultButtonId, true, this, false);
    m_pDefaultButton->setText(tr("默认"));
    m_pDefaultButton->resize(30, 16);
    if (m_pButtonBar) {
        m_pButtonBar->addStretchSpace(1);
        m_pButtonBar->addFixedWidget(m_pDefaultButton, WidgetListAnchor_Fill);
    }
}

void CMultiParamFilterWidget::setFilter(QSet<QString> setNames)
{
    if (!m_pCheckList)
        return;
    m_pCheckList->setCheckList(setNames);
    m_pCheckList->update();
}

bool CMultiParamFilterWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                          const QString &qsText, void *pData)
{
    if (nEventID != CPushButton::Event_Clicked)
        return CBaseTableColumnFilterWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);

    // The owner may act on 239 (re-tick, even close the table); look again
    // only if the pop-up is still there.
    QPointer<CMultiParamFilterWidget> pSelf(this);
    deliverEvent(Event_FilterButton, 0, 0, QString(), nullptr);
    // Names are counted once: two rows of one name are one entry of the list.
    if (pSelf && m_pSelectAllBox && m_pCheckList) {
        const int nAll = QSet<QString>(m_listAllNames.begin(), m_listAllNames.end()).size();
        m_pSelectAllBox->setChecked(m_pCheckList->getCheckList().size() == nAll);
    }
    return true;
}

} // namespace Wg
