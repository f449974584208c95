/*
 * Arranges one row of a tree: an optional icon, a caption and an optional expand button. Changes
 * of text, font, selection, icon or indent lead to resetLayout, which computes the places of
 * caption and button from their current sizes. Scale, theme and font changes also queue a later
 * layout, because the caption may take its new size after the row has reacted. The row paints
 * nothing but an optional bottom line; iconRect and backgroundColorKey only hand out values for
 * the icon and the background.
 */
#include "Navigation/CTreeItemWidget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "Navigation/NavigationText.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "UiHelpers/CNStateImage.h"

namespace Wg {

namespace {

const int kIconStates = 4;
const int kIconGap = 6; // between the icon and the caption
const int kButtonRightGap = 20; // between the button and the right edge

// Applied at each use, so after a scale change a new layout is enough to bring the gaps up to
// date.
int scaled(int nPixels)
{
    return CSingletonT<CUiResource>::instance()->scaled(nPixels);
}

} // namespace

CTreeItemWidget::CTreeItemWidget(int nType, const QString &qsText, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_nav_tree_item_widget"), false, pParent)
    , m_nType(nType)
    , m_qsText(qsText)
{
    setMouseEventRule(MouseEventRule_FollowWindow);
    const QString qsShown = NavigationText::shownPrefix(qsText, CaptionMaxWidth);
    m_pCaption = new CSimpleTextWidget(qsShown, this);
    m_pCaption->setColorKey(QStringLiteral("clr_tree_text"));
    m_pCaption->setText(qsShown, CaptionMaxWidth);
}

CTreeItemWidget::~CTreeItemWidget() = default;

QString CTreeItemWidget::getText() const
{
    // The full text as it was set, not the prefix that the caption was given.
    return m_qsText;
}

void CTreeItemWidget::setText(const QString &qsText)
{
    // Without a caption nothing is stored either, so getText keeps returning the earlier text.
    if (!m_pCaption)
        return;
    m_qsText = qsText;
    m_pCaption->setText(NavigationText::shownPrefix(qsText, CaptionMaxWidth), CaptionMaxWidth);
    resetLayout(size());
}

void CTreeItemWidget::setFontKey(const QString &qsKey)
{
    if (!m_pCaption)
        return;
    m_pCaption->setFontKey(qsKey);
    resetLayout(size());
}

void CTreeItemWidget::setSelected(bool bSelected)
{
    // Stored before the caption is checked, because backgroundColorKey depends on it even without
    // a caption.
    m_bSelected = bSelected;
    if (!m_pCaption)
        return;
    QString qsColor;
    QString qsFont;
    if (bSelected && !m_bTopLevel) {
        qsColor = QStringLiteral("clr_nav_tree_text_level");
        qsFont = QStringLiteral("valuation_fnt_nav_tree_item_bold");
    } else if (bSelected) {
        // No font is chosen for a selected top-level row, so qsFont stays empty and the caption
        // keeps the font it had.
        qsColor = QStringLiteral("clr_nav_tree_text_top");
    } else if (m_bTopLevel) {
        qsColor = m_bLevel1 ? QStringLiteral("clr_nav_tree_text_top")
                            : QStringLiteral("clr_nav_tree_text_normal");
        qsFont = QStringLiteral("valuation_fnt_nav_tree_item_top");
    } else {
        qsColor = QStringLiteral("clr_nav_tree_text_normal");
        qsFont = QStringLiteral("valuation_fnt_nav_tree_item_default");
    }
    m_pCaption->setColorKey(qsColor);
    if (!qsFont.isEmpty())
        m_pCaption->setFontKey(qsFont);
    // Another font can change the caption's size hint, and with it the place of the button.
    resetLayout(size());
}

// Stores flags only; the caption color follows at the next setSelected. Level 2 with true gives
// level1 off and level2 on, and with false the reverse. Level 1 always turns level2 off, and other
// levels change nothing.
void CTreeItemWidget::setExpandLevel(int nLevel, bool bFlag)
{
    if (nLevel == 1) {
        m_bLevel1 = bFlag;
        m_bLevel2 = false;
    } else if (nLevel == 2) {
        m_bLevel2 = bFlag;
        m_bLevel1 = !bFlag;
    }
}

// Null takes the button out of the layout. The previous button is neither hidden nor deleted here.
// resetLayout moves the new one in this row's coordinates, so it is expected to be a child of the
// row.
void CTreeItemWidget::setExpandButton(CPushButton *pButton)
{
    if (pButton == m_pExpandBtn)
        return;
    m_pExpandBtn = pButton;
    resetLayout(size());
}

void CTreeItemWidget::setExpandImage(bool bExpanded)
{
    if (!m_pExpandBtn)
        return;
    m_pExpandBtn->setImage(bExpanded ? QStringLiteral("img_icon_zhankai_special")
                                     : QStringLiteral("img_icon_shouqi_nav"));
    resetLayout(size());
}

// Hiding moves nothing, as resetLayout does not look at the button's visibility.
void CTreeItemWidget::setHideBtn(bool bHide)
{
    if (m_pExpandBtn)
        m_pExpandBtn->setVisible(!bHide);
}

void CTreeItemWidget::setIconImage(const QString &qsKey)
{
    // An empty key is ignored, so it cannot be used to take the icon away again.
    if (qsKey.isEmpty())
        return;
    m_pIcon = std::make_unique<CNStateImage>(qsKey, kIconStates);
    resetLayout(size());
}

void CTreeItemWidget::setImageCircle(const QString &qsKey)
{
    if (qsKey.isEmpty())
        return;
    // The circle has no part in resetLayout, so no new layout is needed.
    m_pCircle = std::make_unique<CImage>(qsKey);
}

void CTreeItemWidget::setTextLeftWidth(int nWidth)
{
    if (nWidth == m_nTextLeftWidth)
        return;
    m_nTextLeftWidth = nWidth;
    resetLayout(size());
}

void CTreeItemWidget::setGetBarWidthFunc(boost::function<int()> fn)
{
    // Called later, in each resetLayout while there is a button, so whatever it captures has to
    // stay valid for as long as the row holds it.
    m_fnBarWidth = std::move(fn);
}

void CTreeItemWidget::setToolFlag(int) { }

QString CTreeItemWidget::backgroundColorKey() const
{
    return m_bSelected ? QStringLiteral("clr_tree_node_select_bg")
                       : QStringLiteral("clr_tree_node_normal_bg");
}

QRect CTreeItemWidget::iconRect() const
{
    if (!m_pIcon)
        return QRect();
    const QSize iconSize = m_pIcon->size();
    // The left edge has to match the start of nX in resetLayout, or the icon and the room left for
    // it drift apart.
    return QRect(
        QPoint(scaled(m_nLeftMargin) + m_nTextLeftWidth, (height() - iconSize.height()) / 2),
        iconSize);
}

void CTreeItemWidget::resetLayout(const QSize &size)
{
    // m_nTextLeftWidth is added as it is, unlike the margin and the gaps, which follow the display
    // scale.
    int nX = scaled(m_nLeftMargin) + m_nTextLeftWidth;
    if (m_pIcon)
        nX += m_pIcon->width() + scaled(kIconGap);
    int nCaptionRight = nX;
    if (m_pCaption) {
        const QSize hint = m_pCaption->sizeHint();
        // A caption wider than the rest of the row is cut to what is left, down to zero in a very
        // narrow row.
        const int nWidth = std::min(hint.width(), std::max(0, size.width() - nX));
        m_pCaption->setGeometry(nX, (size.height() - hint.height() - 1) / 2, nWidth, hint.height());
        nCaptionRight = nX + nWidth;
    }
    if (m_pExpandBtn) {
        // Adding the bar's width keeps the button in place when a row is narrowed by that bar: 200
        // + 0 and 190 + 10 give the same x. At 100 %, with a button of 16, that is 200 - 16 - 20 =
        // 164. A caption that ends at 190 moves the button to 190, so the two do not overlap.
        const int nBar = m_fnBarWidth ? m_fnBarWidth() : 0;
        m_pExpandBtn->move(
            std::max(nCaptionRight,
                     size.width() + nBar - m_pExpandBtn->width() - scaled(kButtonRightGap)),
            (size.height() - m_pExpandBtn->height() - 1) / 2);
    }
    update();
}

// The queued call belongs to this row and is dropped if the row is destroyed first. It reads
// size() when it runs, so a resize in between is taken into account.
void CTreeItemWidget::relayoutLater()
{
    // The caption may hear of the change after this item: lay out once
    // everyone has, with the caption's new size.
    QMetaObject::invokeMethod(
        this, [this]() { resetLayout(size()); }, Qt::QueuedConnection);
}

void CTreeItemWidget::scaleChanged()
{
    // The first pass applies the new scale to the gaps at once; the queued one corrects the places
    // when the caption has its new size.
    resetLayout(size());
    relayoutLater();
}

void CTreeItemWidget::themeChanged()
{
    resetLayout(size());
    relayoutLater();
}

void CTreeItemWidget::setFixFont()
{
    // No font is set here; the row only waits for the caption to change and then lays out again.
    relayoutLater();
}

bool CTreeItemWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CTreeItemWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(size());
}

void CTreeItemWidget::paintEvent(QPaintEvent *)
{
    if (!m_bLineItem)
        return;
    QPainter painter(this);
    painter.setPen(
        *CSingletonT<CUiResource>::instance()->getColor(QStringLiteral("clr_border_default")));
    // The last pixel row inside the widget is height() - 1; a line at height() would be clipped
    // away.
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void CTreeItemWidget::focusInEvent(QFocusEvent *pEvent)
{
    CBaseWidget::focusInEvent(pEvent);
    m_bFocused = true;
}

void CTreeItemWidget::focusOutEvent(QFocusEvent *pEvent)
{
    CBaseWidget::focusOutEvent(pEvent);
    m_bFocused = false;
}

// Does not select the row: m_bSelected changes only through setSelected, which has to be called
// from outside.
void CTreeItemWidget::mousePressEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mousePressEvent(pEvent);
}

void CTreeItemWidget::mouseMoveEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseMoveEvent(pEvent);
}

void CTreeItemWidget::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseDoubleClickEvent(pEvent);
}

} // namespace Wg
