/*
 * Keeps an on/off active state, and a flag fixed at construction, for a widget that delivers event
 * records. setActive() stores the new state first, then runs the onActive() hook if asked, then
 * schedules a repaint, so the hook already sees the new state; a call that changes nothing returns
 * false and does neither.
 */
#include "CoreWidgets/CBaseWidget.h"

#include <QPainter>

namespace Wg {

CBaseWidget::CBaseWidget(const QString &qsObjectName, bool bFlag, QWidget *pParent)
    : CEventWidgetT<QWidget>(pParent)
    , m_bFlag(bFlag)
{
    setObjectName(qsObjectName);
    if (bFlag)
        setAttribute(Qt::WA_TranslucentBackground);
}

CBaseWidget::CBaseWidget(QWidget *pParent)
    : CBaseWidget(QStringLiteral("base_widget"), false, pParent)
{
}

CBaseWidget::~CBaseWidget() = default;

bool CBaseWidget::setActive(bool bActive, bool bNotify)
{
    if (m_bActive == bActive)
        return false;
    m_bActive = bActive;
    if (bNotify)
        onActive();
    update();
    return true;
}

void CBaseWidget::onActive() { }

QRect CBaseWidget::getMaskRect()
{
    return rect();
}

void CBaseWidget::paintBackgroud(const QColor &color)
{
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

bool CBaseWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    return CEventDeliverer::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
