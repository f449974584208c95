/*
 * Holds one tab: the look and measure of its header, the buttons in it and the body widget. The
 * page itself is the body, shown only while it is both active and not hidden; its header is drawn
 * outside it, through paintHeader with a painter passed in. Setters that change the header go
 * through headerChanged(), which drops the cached size and emits sigHeaderChanged; the tab control
 * then asks headerSize() and answers with setHeaderRect(), which also places the buttons.
 */
#include "CoreWidgets/CBaseTabPage.h"

#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

// Pages of a control mostly show the same few pictures: one image, rendered
// once, per key and insets.
std::shared_ptr<CJiuGongImage> sharedImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                           int nBottom)
{
    if (qsKey.isEmpty())
        return nullptr;
    // Weak entries: an image lives as long as some page holds it. An expired entry stays in the
    // hash until the same id is asked for again and replaces it.
    static QHash<QString, std::weak_ptr<CJiuGongImage>> s_images;
    const QString qsId
        = QStringLiteral("%1|%2,%3,%4,%5").arg(qsKey).arg(nLeft).arg(nTop).arg(nRight).arg(nBottom);
    std::shared_ptr<CJiuGongImage> pImage = s_images.value(qsId).lock();
    if (!pImage) {
        pImage = std::make_shared<CJiuGongImage>(true, qsKey, nLeft, nTop, nRight, nBottom);
        s_images.insert(qsId, pImage);
    }
    return pImage;
}

// Default title keys until the owner sets its own.
const char kDefaultColor[] = "clr_text_default";
const char kDefaultFont[] = "fnt_default_normal";

} // namespace

// Hidden explicitly, since Qt shows children that were not hidden along with their parent;
// afterwards setActiveTab() and setTabVisible() decide.
CBaseTabPage::CBaseTabPage(EAligns tabPosition, QWidget *pParent)
    : CBaseWidget(QStringLiteral("core_basetabpage"), false, pParent)
    , m_tabPosition(tabPosition)
    , m_qsActiveColor(QLatin1String(kDefaultColor))
    , m_qsActiveFont(QLatin1String(kDefaultFont))
    , m_qsInactiveColor(QLatin1String(kDefaultColor))
    , m_qsInactiveFont(QLatin1String(kDefaultFont))
{
    // The body shows only while the page is active.
    setVisible(false);
}

// A button its parent has already deleted reads as null through the QPointer, and deleting null
// does nothing.
CBaseTabPage::~CBaseTabPage()
{
    // The header buttons live beside the header, outside the page.
    for (const QPointer<CPushButton> &pButton : m_vecButtons)
        delete pButton.data();
}

void CBaseTabPage::setBodyImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom)
{
    m_qsBodyKey = qsKey;
    m_pBody = sharedImage(qsKey, nLeft, nTop, nRight, nBottom);
    update();
}

void CBaseTabPage::setHeaderActiveImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                        int nBottom)
{
    m_qsActiveKey = qsKey;
    m_pActive = sharedImage(qsKey, nLeft, nTop, nRight, nBottom);
    headerChanged();
}

void CBaseTabPage::setHeaderInactiveImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                          int nBottom)
{
    m_qsInactiveKey = qsKey;
    m_pInactive = sharedImage(qsKey, nLeft, nTop, nRight, nBottom);
    headerChanged();
}

void CBaseTabPage::setHeaderSpace(int nLeft, int nTop, int nRight, int nBottom)
{
    const QMargins space(nLeft, nTop, nRight, nBottom);
    if (space == m_headerSpace)
        return;
    m_headerSpace = space;
    headerChanged();
}

void CBaseTabPage::setWidgetSpace(int nLeft, int nTop, int nRight, int nBottom)
{
    const QMargins space(nLeft, nTop, nRight, nBottom);
    if (space == m_widgetSpace)
        return;
    m_widgetSpace = space;
    placeContent();
}

void CBaseTabPage::setText(const QString &qsText)
{
    if (qsText == m_qsText)
        return;
    m_qsText = qsText;
    headerChanged();
}

void CBaseTabPage::setTextInfo(const QString &qsActiveColor, const QString &qsActiveFont,
                               const QString &qsInactiveColor, const QString &qsInactiveFont)
{
    m_qsActiveColor = qsActiveColor;
    m_qsActiveFont = qsActiveFont;
    m_qsInactiveColor = qsInactiveColor;
    m_qsInactiveFont = qsInactiveFont;
    headerChanged();
}

void CBaseTabPage::setDrawActiveLine(bool bDraw)
{
    if (bDraw == m_bDrawActiveLine)
        return;
    m_bDrawActiveLine = bDraw;
    headerChanged();
}

void CBaseTabPage::setWidget(QWidget *pWidget)
{
    if (pWidget == m_pWidget)
        return;
    if (m_pWidget) {
        // The old widget is not deleted: it is left hidden and without a parent, so its holder
        // must dispose of it.
        m_pWidget->hide();
        m_pWidget->setParent(nullptr);
    }
    m_pWidget = pWidget;
    if (m_pWidget) {
        m_pWidget->setParent(this);
        // setParent() hides a widget, so it has to be shown again.
        m_pWidget->show();
        placeContent();
    }
}

CPushButton *CBaseTabPage::addButton(const TabCustomBtnInfo *pInfo)
{
    if (!pInfo)
        return nullptr;
    // The button's parent is the page's parent, so it stays visible while the page itself is
    // hidden.
    auto *pButton = new CPushButton(pInfo->m_qsImageKey, pInfo->m_nButtonId, parentWidget());
    if (!pInfo->m_size.isEmpty())
        pButton->setFixedSize(pInfo->m_size);
    pButton->setToolTip(pInfo->m_qsToolTip);
    pButton->setFocusPolicy(Qt::NoFocus);
    // Without a parent a visible button would open as a window of its own.
    pButton->setVisible(m_bTabVisible && parentWidget());
    m_vecButtons.append(pButton);
    headerChanged();
    return pButton;
}

CPushButton *CBaseTabPage::customButton(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_vecButtons.size() ? m_vecButtons.at(nIndex).data() : nullptr;
}

void CBaseTabPage::setHeaderFixedSize(int nWidth, int nHeight)
{
    const QSize size(nWidth, nHeight);
    if (size == m_headerFixed)
        return;
    m_headerFixed = size;
    headerChanged();
}

QSize CBaseTabPage::headerSize() const
{
    // Cached until headerChanged() empties it, so whatever affects the size must go through there.
    if (!m_measuredHeader.isEmpty())
        return m_measuredHeader;
    // Measured in both looks, so activation does not move the headers.
    int nWidth = 0;
    int nHeight = 0;
    // Text 60 wide in one font and 52 in the other, with 8 of padding on both sides, gives 76 in
    // either look, before buttons.
    for (const QString &qsFont : { m_qsActiveFont, m_qsInactiveFont }) {
        const QFontMetrics fm(*uiResource()->getFont(qsFont));
        nWidth = qMax(nWidth, fm.horizontalAdvance(m_qsText));
        nHeight = qMax(nHeight, fm.height());
    }
    nWidth += m_headerSpace.left() + m_headerSpace.right();
    for (const QPointer<CPushButton> &pButton : m_vecButtons) {
        if (!pButton)
            continue;
        nWidth += kHeaderButtonGap + pButton->width();
        nHeight = qMax(nHeight, pButton->height());
    }
    nHeight += m_headerSpace.top() + m_headerSpace.bottom();
    // A fixed width or height replaces the measured one on its own; 0 or less keeps the
    // measurement.
    if (m_headerFixed.width() > 0)
        nWidth = m_headerFixed.width();
    if (m_headerFixed.height() > 0)
        nHeight = m_headerFixed.height();
    m_measuredHeader = QSize(nWidth, nHeight);
    return m_measuredHeader;
}

void CBaseTabPage::paintHeader(QPainter *pPainter) const
{
    if (m_headerRect.isEmpty())
        return;
    const CJiuGongImage *pImage = m_bActiveTab ? m_pActive.get() : m_pInactive.get();
    if (pImage)
        pImage->drawImage(pPainter, m_headerRect);
    const QRect textRect = m_headerRect.marginsRemoved(m_headerSpace);
    // The same sum as in headerSize(): the text is centred in what the buttons leave.
    int nButtons = 0;
    for (const QPointer<CPushButton> &pButton : m_vecButtons) {
        if (pButton)
            nButtons += kHeaderButtonGap + pButton->width();
    }
    // The control paints its other headers with the same painter, so pen and font are put back.
    pPainter->save();
    const QFont *pFont = uiResource()->getFont(textFontKey(m_bActiveTab));
    if (pFont)
        pPainter->setFont(*pFont);
    pPainter->setPen(*uiResource()->getColor(textColorKey(m_bActiveTab)));
    pPainter->drawText(textRect.adjusted(0, 0, -nButtons, 0), Qt::AlignCenter, m_qsText);
    if (m_bActiveTab && m_bDrawActiveLine) {
        const QColor line = *uiResource()->getColor(QStringLiteral("clr_tab_active_line"));
        const int nY
            = headersAtBottom() ? m_headerRect.bottom() - kActiveLineWidth + 1 : m_headerRect.top();
        pPainter->fillRect(QRect(m_headerRect.left(), nY, m_headerRect.width(), kActiveLineWidth),
                           line);
    }
    pPainter->restore();
}

void CBaseTabPage::setActiveTab(bool bActive)
{
    if (bActive == m_bActiveTab)
        return;
    m_bActiveTab = bActive;
    setVisible(bActive && m_bTabVisible);
    if (isVisible())
        raise();
}

void CBaseTabPage::setTabVisible(bool bVisible)
{
    if (bVisible == m_bTabVisible)
        return;
    // No sigHeaderChanged follows from here; CBaseTabControl::setTabPageVisible lays the row out
    // itself afterwards.
    m_bTabVisible = bVisible;
    setVisible(m_bActiveTab && m_bTabVisible);
    for (const QPointer<CPushButton> &pButton : m_vecButtons) {
        if (pButton)
            pButton->setVisible(bVisible);
    }
}

void CBaseTabPage::setHeaderRect(const QRect &rect)
{
    m_headerRect = rect;
    placeButtons();
}

void CBaseTabPage::placeButtons()
{
    // Right to left from the header's right padding, centred across.
    int nRight = m_headerRect.right() + 1 - m_headerSpace.right();
    // Going backwards puts the last added button rightmost: a header from 100 to 199 with right
    // padding 8 starts at 192, so a button 16 wide sits at 176.
    for (int i = m_vecButtons.size() - 1; i >= 0; --i) {
        CPushButton *pButton = m_vecButtons.at(i);
        if (!pButton)
            continue;
        nRight -= pButton->width();
        // In a header at 0 and 30 high the centre is 14, so a button 16 high lands at 7 with 7
        // rows free on both sides.
        pButton->move(nRight, m_headerRect.center().y() - pButton->height() / 2 + 1);
        pButton->setVisible(m_bTabVisible && !m_headerRect.isEmpty());
        pButton->raise();
        nRight -= kHeaderButtonGap;
    }
}

void CBaseTabPage::placeContent()
{
    if (m_pWidget)
        m_pWidget->setGeometry(rect().marginsRemoved(m_widgetSpace));
}

void CBaseTabPage::headerChanged()
{
    // Emptied before the signal, because a connected control measures again inside its slot.
    m_measuredHeader = QSize();
    emit sigHeaderChanged();
}

void CBaseTabPage::themeChanged()
{
    update();
    headerChanged();
}

void CBaseTabPage::scaleChanged()
{
    headerChanged();
}

void CBaseTabPage::setFixFont()
{
    // No font is set here; the header is only measured and laid out again.
    headerChanged();
}

void CBaseTabPage::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    if (!m_pBody)
        return;
    QPainter painter(this);
    m_pBody->drawImage(&painter, rect());
}

void CBaseTabPage::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    // CBaseTabControl resizes the page during its layout, and the content follows from here.
    placeContent();
}

} // namespace Wg
