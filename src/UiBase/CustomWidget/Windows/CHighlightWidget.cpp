/*
 * Paints three full-height bands side by side: margin colour, background colour, margin colour.
 * The margin widths are the only state kept here, and the colours are looked up by key during each
 * paint.
 */
#include "Windows/CHighlightWidget.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CHighlightWidget::CHighlightWidget(QWidget *pParent)
    : CBaseWidget(QStringLiteral("highlight_widget"), false, pParent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Mouse events pass through to the widget underneath, so covered rows still react to clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

CHighlightWidget::~CHighlightWidget() = default;

void CHighlightWidget::setLRMargin(int nLeft, int nRight)
{
    if (nLeft == m_nLeftMargin && nRight == m_nRightMargin)
        return;
    m_nLeftMargin = nLeft;
    m_nRightMargin = nRight;
    update();
}

void CHighlightWidget::paintEvent(QPaintEvent *pEvent)
{
    CBaseWidget::paintEvent(pEvent);
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QColor margin = *pRes->getColor(QStringLiteral("ic_clr_highlight_widget_margin"));
    const QColor background = *pRes->getColor(QStringLiteral("ic_clr_highlight_widget_bg"));
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, m_nLeftMargin, h), margin);
    // The middle band takes what the margins leave: at width 100 with margins 4 and 6 it starts at
    // 4 and is 90 wide, and the right band starts at 94.
    painter.fillRect(QRect(m_nLeftMargin, 0, w - m_nLeftMargin - m_nRightMargin, h), background);
    painter.fillRect(QRect(w - m_nRightMargin, 0, m_nRightMargin, h), margin);
}

} // namespace Wg
