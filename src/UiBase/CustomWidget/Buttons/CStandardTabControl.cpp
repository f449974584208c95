#include "CustomWidget/Buttons/CStandardTabControl.h"

#include "CustomWidget/Buttons/ButtonsTheme.h"
#include "CoreWidgets/CBaseTabPage.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Nine-grid insets of the standard pictures, in source pixels.
const int kHeaderInsetH = 2;
const int kHeaderInsetTop = 28;
const int kHeaderInsetBottom = 20;
const int kBodyInsetH = 2;
const int kBodyInsetV = 8;

} // namespace

CStandardTabControl::CStandardTabControl(QWidget *pParent)
    : CBaseTabControl(pParent)
    , m_qsFirstActive(QStringLiteral("img_tab_page_top"))
    , m_qsOtherActive(QStringLiteral("img_tab_page_top"))
    , m_qsFirstInactive(QStringLiteral("img_tab_page_top_i"))
    , m_qsOtherInactive(QStringLiteral("img_tab_page_top_i"))
    , m_tabPosition(static_cast<EAlign>(kDefaultTabPosition))
{
    setFirstOffset(0);
    setTabHeaderSpace(0);
    themeChanged();
}

CStandardTabControl::~CStandardTabControl() = default;

CBaseTabPage *CStandardTabControl::createTabPage(const QString &qsTitle, QWidget *pWidget,
                                                 TabCustomBtnInfo *pInfo)
{
    const bool bFirst = tabCount() == 0;
    auto *pPage = new CBaseTabPage(m_tabPosition, this);
    pPage->setBodyImage(QStringLiteral("img_tab_page_body"), kBodyInsetH, kBodyInsetV, kBodyInsetH,
                        kBodyInsetV);
    pPage->setHeaderActiveImage(bFirst ? m_qsFirstActive : m_qsOtherActive, kHeaderInsetH,
                                kHeaderInsetTop, kHeaderInsetH, kHeaderInsetBottom);
    pPage->setHeaderInactiveImage(bFirst ? m_qsFirstInactive : m_qsOtherInactive, kHeaderInsetH,
                                  kHeaderInsetTop, kHeaderInsetH, kHeaderInsetBottom);
    applySpaces(pPage);
    pPage->setText(qsTitle);
    applyTextInfo(pPage);
    pPage->setDrawActiveLine(m_bDrawActiveLine);
    pPage->setWidget(pWidget);
    if (pInfo)
        pPage->addButton(pInfo);
    if (m_bFixedHeader)
        pPage->setHeaderFixedSize(m_nFixedWidth, m_nFixedHeight);
    return pPage;
}

void CStandardTabControl::applyTextInfo(CBaseTabPage *pPage) const
{
    pPage->setTextInfo(QStringLiteral("clr_tab_header"), QStringLiteral("fnt_tab_header"),
                       QStringLiteral("clr_tab_header"), QStringLiteral("fnt_tab_header"));
}

void CStandardTabControl::applySpaces(CBaseTabPage *pPage) const
{
    const int nX = ButtonsTheme::size("siz_tab_header_x_space");
    const int nY = ButtonsTheme::size("siz_tab_header_y_space");
    pPage->setHeaderSpace(nX, nY, nX, nY);
    const int nSpace = ButtonsTheme::size("siz_tab_widget_space");
    pPage->setWidgetSpace(nSpace, nSpace, nSpace, nSpace);
}

CBaseTabPage *CStandardTabControl::addTabWidget(const QString &qsTitle, QWidget *pWidget,
                                                TabCustomBtnInfo *pInfo)
{
    CBaseTabPage *pPage = createTabPage(qsTitle, pWidget, pInfo);
    addTabPage(pPage);
    return pPage;
}

CBaseTabPage *CStandardTabControl::insertTabWidget(int nIndex, const QString &qsTitle,
                                                   QWidget *pWidget, TabCustomBtnInfo *pInfo)
{
    CBaseTabPage *pPage = createTabPage(qsTitle, pWidget, pInfo);
    insertTabPage(nIndex, pPage);
    return pPage;
}

QWidget *CStandardTabControl::getTabWidget(int nIndex) const
{
    CBaseTabPage *pPage = tabPage(nIndex);
    return pPage ? pPage->widget() : nullptr;
}

void CStandardTabControl::setTabVisible(QWidget *pWidget, bool bVisible)
{
    for (int i = 0; i < tabCount(); ++i) {
        CBaseTabPage *pPage = tabPage(i);
        if (!pWidget || pPage->widget() != pWidget)
            continue;
        setTabPageVisible(pPage, bVisible);
        if (bVisible)
            activateTab(pPage->getID());
        resetTabHeaderPositionsAndIDs();
    }
    resetTabHeaderPositionsAndIDs();
}

void CStandardTabControl::clear()
{
    for (CBaseTabPage *pPage : takeAllTabPages()) {
        pPage->hide();
        // Later: the caller may be inside a signal of a widget on the page.
        pPage->deleteLater();
    }
}

void CStandardTabControl::setTabHeaderImage(const QString &qsFirstActive,
                                            const QString &qsOtherActive,
                                            const QString &qsFirstInactive,
                                            const QString &qsOtherInactive)
{
    m_qsFirstActive = qsFirstActive;
    m_qsOtherActive = qsOtherActive;
    m_qsFirstInactive = qsFirstInactive;
    m_qsOtherInactive = qsOtherInactive;
}

void CStandardTabControl::setTabPosition(QFlags<EAlign> position)
{
    m_tabPosition = position;
}

void CStandardTabControl::setDrawActiveLine(bool bDraw)
{
    m_bDrawActiveLine = bDraw;
}

void CStandardTabControl::setHeaderFixedSize(int nWidth, int nHeight)
{
    m_bFixedHeader = true;
    m_nFixedWidth = nWidth;
    m_nFixedHeight = nHeight;
}

void CStandardTabControl::setHeaderSpace(int nX, int nY)
{
    m_nHeaderSpaceX = nX;
    m_nHeaderSpaceY = nY;
}

void CStandardTabControl::themeChanged()
{
    for (int i = 0; i < tabCount(); ++i) {
        CBaseTabPage *pPage = tabPage(i);
        applyTextInfo(pPage);
        pPage->repaint();
    }
    CBaseTabControl::themeChanged();
}

void CStandardTabControl::scaleChanged()
{
    for (int i = 0; i < tabCount(); ++i)
        applySpaces(tabPage(i));
    CBaseTabControl::scaleChanged();
}

} // namespace Wg
