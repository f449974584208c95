/*
 * Styles a QScrollBar from theme keys and reports its value changes as records. The key setters
 * and the theme and scale notices all rebuild the whole sheet in applyStyle(), which replaces
 * whatever sheet is set at that time. Value reporting hangs on sliderChange(), which compares the
 * value with the last one delivered.
 */
#include "CoreWidgets/CScrollBar.h"

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CScrollBar::CScrollBar(int nId, Qt::Orientation orientation, QWidget *pParent)
    : CEventWidgetT<QScrollBar>(pParent)
    , m_nId(nId)
    , m_nLastDelivered(0)
    , m_qsBackgroundKey(QStringLiteral("clr_scrollbar_bg"))
    , m_qsNormalKey(QStringLiteral("clr_scrollbar_handle"))
    , m_qsHoverKey(QStringLiteral("clr_scrollbar_handle_hover"))
    , m_qsPressKey(QStringLiteral("clr_scrollbar_handle_press"))
    , m_qsPagePressKey(QStringLiteral("clr_scrollbar_page_press"))
    , m_qsThicknessKey(QStringLiteral("siz_scrollbar_slim_width"))
{
    setObjectName(QStringLiteral("scroll_bar"));
    setOrientation(orientation);
    // Starts the comparison in sliderChange() from the initial value, so the first record stands
    // for a real change.
    m_nLastDelivered = value();
    applyStyle();
}

CScrollBar::~CScrollBar() = default;

void CScrollBar::setScrollStyleSheet(const QString &qsBackgroundKey, const QString &qsNormalKey,
                                     const QString &qsHoverKey, const QString &qsPressKey,
                                     const QString &qsAddSubPagePressKey)
{
    m_qsBackgroundKey = qsBackgroundKey;
    m_qsNormalKey = qsNormalKey;
    m_qsHoverKey = qsHoverKey;
    m_qsPressKey = qsPressKey;
    m_qsPagePressKey = qsAddSubPagePressKey;
    applyStyle();
}

void CScrollBar::setThicknessKey(const QString &qsKey)
{
    m_qsThicknessKey = qsKey;
    applyStyle();
}

void CScrollBar::themeChanged()
{
    applyStyle();
}

void CScrollBar::scaleChanged()
{
    applyStyle();
}

void CScrollBar::sliderChange(SliderChange change)
{
    QScrollBar::sliderChange(change);
    // Range changes clamp the value without a ValueChange of their own, so
    // compare against what was last reported.
    if (value() == m_nLastDelivered)
        return;
    // Stored before delivery because a handler may call setValue() and re-enter here. If the bar
    // goes from 10 to 30 and the handler sets it back to 10, the nested call compares 10 with 30
    // and reports it; with a later store it would still see 10 and stay silent.
    m_nLastDelivered = value();
    deliverEvent(Event_ValueChanged, m_nId, m_nLastDelivered, QString(), this);
}

void CScrollBar::applyStyle()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    m_nThickness = qMax(1, pRes->getSize(m_qsThicknessKey));
    // The handle keeps at least 8 pixels of length, however small the theme size is.
    const int nMinHandle = qMax(8, pRes->getSize(QStringLiteral("siz_scrollbar_min_handle")));
    // The handle is inset by a pixel on each side so it reads as a thumb on
    // the track; the radius keeps it a pill at any thickness.
    const int nInset = m_nThickness >= 8 ? 1 : 0;
    // Half the handle's width after the inset, rounded down: a thickness of 10 gives inset 1 and
    // radius 4, a thickness of 6 gives inset 0 and radius 3.
    const int nRadius = qMax(0, (m_nThickness - 2 * nInset) / 2);
    // The first arg() fills %1 to %5 with the colours; each later one replaces the lowest marker
    // left, so thickness, radius, inset and minimum handle length must stay in this order to land
    // in %6 to %9.
    const QString qsSheet
        = QStringLiteral(
              "QScrollBar:vertical{background:%1;width:%6px;margin:0px;border:none;}"
              "QScrollBar:horizontal{background:%1;height:%6px;margin:0px;border:none;}"
              "QScrollBar::handle{background:%2;border-radius:%7px;margin:%8px;}"
              "QScrollBar::handle:vertical{min-height:%9px;}"
              "QScrollBar::handle:horizontal{min-width:%9px;}"
              "QScrollBar::handle:hover{background:%3;}"
              "QScrollBar::handle:pressed{background:%4;}"
              "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;"
              "background:none;}"
              "QScrollBar::add-page,QScrollBar::sub-page{background:none;}"
              "QScrollBar::add-page:pressed,QScrollBar::sub-page:pressed{background:%5;}")
              .arg(pRes->getColorSheetByKey(m_qsBackgroundKey),
                   pRes->getColorSheetByKey(m_qsNormalKey), pRes->getColorSheetByKey(m_qsHoverKey),
                   pRes->getColorSheetByKey(m_qsPressKey),
                   pRes->getColorSheetByKey(m_qsPagePressKey))
              .arg(m_nThickness)
              .arg(nRadius)
              .arg(nInset)
              .arg(nMinHandle);
    setStyleSheet(qsSheet);
    // The thickness may have changed, so layouts have to ask for the size hint again.
    updateGeometry();
}

} // namespace Wg
