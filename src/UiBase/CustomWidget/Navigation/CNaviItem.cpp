#include "Navigation/CNaviItem.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>

#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CPushButton.h"
#include "Navigation/CNavigator.h"
#include "Navigation/NavigationImages.h"
#include "Navigation/NavigationPolish.h"
#include "Navigation/NavigationText.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

const char *const kImgCollapse = "img_naviitem_btn_collapse";
const char *const kImgExpand = "img_naviitem_btn_expand";

// Backgrounds by hover state, nested entries first, then top-level ones.
const char *const kBackgroundKeys[6] = {
    "img_naviitem_normal",      "img_naviitem_hover",      "img_naviitem_selected",
    "img_naviitem_normal_root", "img_naviitem_hover_root", "img_naviitem_selected_root",
};
// Nine-grid insets of the backgrounds (left, top, right, bottom), source pixels.
const int kInsetLeft = 2;
const int kInsetTop = 17;
const int kInsetRight = 2;
const int kInsetBottom = 17;

// Pixels at 100 %.
const int kStartXPos = 3; // before the entry has a parent
const int kTopLevelXPos = 13;
const int kChildIndent = 20; // from the parent's button to the child's
const int kTextGap = 10; // between the button and the caption

int scaled(int nPixels)
{
    return CSingletonT<CUiResource>::instance()->scaled(nPixels);
}

} // namespace

CNaviItem::CNaviItem(int nId, const QString &qsText, void *pData, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_corwyneld_naviitem"), false, pParent)
    , m_nId(nId)
    , m_qsText(qsText)
    , m_pData(pData)
    , m_nXPos(scaled(kStartXPos))
{
    setFocusPolicy(Qt::NoFocus);
}

CNaviItem::~CNaviItem()
{
    // A navigator listing this entry lays out again without it.
    const CNaviItem *pTop = this;
    while (pTop->m_pParentItem)
        pTop = pTop->m_pParentItem;
    CNavigator *pNavigator
        = pTop != this ? qobject_cast<CNavigator *>(pTop->parentWidget()) : nullptr;
    if (pNavigator)
        pNavigator->requestLayout();

    // Children may outlive this entry (the navigator's list holds them):
    // they must not reach back to it.
    for (CNaviItem *pChild : qAsConst(m_vecChildren))
        if (pChild->m_pParentItem == this)
            pChild->m_pParentItem = nullptr;
    if (m_pParentItem)
        m_pParentItem->m_vecChildren.removeAll(this);
    if (m_pExpandBtn)
        m_pExpandBtn->disconnect(this);
}

CEventDeliverer *CNaviItem::parentDeliverer() const
{
    if (auto *pParent = qobject_cast<CNaviItem *>(parentWidget()))
        return pParent;
    return CBaseWidget::parentDeliverer();
}

void CNaviItem::setText(const QString &qsText)
{
    if (qsText == m_qsText)
        return;
    m_qsText = qsText;
    update();
}

bool CNaviItem::isAboveOrSelf(const CNaviItem *pItem) const
{
    // Entries listed by a navigator live in its list, not in their parents:
    // the entries' own parent links are walked, not the widget tree.
    for (const CNaviItem *p = pItem; p; p = p->m_pParentItem)
        if (p == this)
            return true;
    return isAncestorOf(pItem);
}

void CNaviItem::addChildItem(CNaviItem *pChild)
{
    if (!pChild)
        return;
    if (pChild->isAboveOrSelf(this)) {
        WG_LOG_WARN(this, "entry %1% not added below entry %2%: it would be its own ancestor",
                    pChild->m_nId, m_nId);
        return;
    }
    if (pChild->m_pParentItem && pChild->m_pParentItem != this)
        pChild->m_pParentItem->m_vecChildren.removeAll(pChild);
    if (!m_vecChildren.contains(pChild))
        m_vecChildren.append(pChild);
    if (pChild->parentWidget() != this)
        pChild->setParent(this);
    // Shown only when a navigator lists it, never as a ghost inside this entry.
    pChild->hide();
    pChild->setParentItem(this);
    m_bButtonHidden = false;
    resetLayout(size());
    deliverEvent(Event_ItemChanged, m_nId, 0, QString(), nullptr);
}

void CNaviItem::setParentItem(CNaviItem *pParent)
{
    if (!pParent)
        return;
    if (isAboveOrSelf(pParent)) {
        WG_LOG_WARN(this, "entry %1% not given parent %2%: it would be its own ancestor", m_nId,
                    pParent->m_nId);
        return;
    }
    m_pParentItem = pParent;
    m_bXPosExplicit = false;
    updateXPos();
}

void CNaviItem::updateXPos()
{
    placeAt(m_pParentItem ? m_pParentItem->childXPos() : scaled(kStartXPos));
}

int CNaviItem::childXPos() const
{
    // The button always has its room, shown or not.
    return m_nId == RootId ? scaled(kTopLevelXPos)
                           : m_nXPos + expandButtonWidth() + scaled(kChildIndent);
}

void CNaviItem::placeAt(int nXPos)
{
    if (m_bXPosExplicit)
        return;
    if (nXPos != m_nXPos) {
        m_nXPos = nXPos;
        resetLayout(size());
    }
    if (m_vecChildren.isEmpty())
        return;
    // Worked out once for all the children: they share it.
    const int nChildXPos = childXPos();
    for (CNaviItem *pChild : qAsConst(m_vecChildren))
        pChild->placeAt(nChildXPos);
}

bool CNaviItem::isTopLevel() const
{
    return !m_pParentItem || m_pParentItem->m_nId == RootId;
}

void CNaviItem::setXPos(int nXPos)
{
    m_bXPosExplicit = true;
    if (nXPos == m_nXPos)
        return;
    m_nXPos = nXPos;
    resetLayout(size());
}

void CNaviItem::setExpanded(bool bExpanded)
{
    if (storeExpanded(bExpanded))
        deliverEvent(Event_ItemChanged, m_nId, 0, QString(), nullptr);
}

bool CNaviItem::storeExpanded(bool bExpanded)
{
    if (bExpanded == m_bExpanded)
        return false;
    m_bExpanded = bExpanded;
    if (m_pExpandBtn)
        m_pExpandBtn->setImage(buttonImageKey());
    return true;
}

void CNaviItem::setSelectedItem(int nId)
{
    m_bSelected = nId == m_nId;
    m_nHoverState = m_bSelected ? Hover_Selected : Hover_Normal;
    update();
    for (CNaviItem *pChild : qAsConst(m_vecChildren))
        pChild->setSelectedItem(nId);
}

void CNaviItem::setHovered(bool bHovered)
{
    if (m_bSelected)
        return;
    const int nState = bHovered ? Hover_Hovered : Hover_Normal;
    if (nState == m_nHoverState)
        return;
    m_nHoverState = nState;
    update();
}

CNaviItem *CNaviItem::getItemByID(int nId)
{
    if (nId == m_nId)
        return this;
    for (CNaviItem *pChild : qAsConst(m_vecChildren))
        if (CNaviItem *pFound = pChild->getItemByID(nId))
            return pFound;
    return nullptr;
}

void CNaviItem::activate()
{
    if (!m_bSelected)
        deliverEvent(Event_ItemPressed, m_nId, 0, QString(), this);
}

void CNaviItem::clear()
{
    const QVector<CNaviItem *> vecChildren = m_vecChildren;
    m_vecChildren.clear();
    for (CNaviItem *pChild : vecChildren) {
        pChild->clear();
        pChild->m_pParentItem = nullptr;
        // Hidden now, so no row of it shows until the deletion runs.
        pChild->hide();
        pChild->deleteLater();
    }
    m_qsText.clear();
    m_pData = nullptr;
    m_bButtonHidden = true;
    if (m_pExpandBtn)
        m_pExpandBtn->hide();
    update();
}

int CNaviItem::expandButtonWidth() const
{
    // The picture's width, whether or not the button exists yet and whatever
    // order the scale notices reach the button and its entries in.
    return NavigationImages::imageSize(buttonImageKey()).width();
}

int CNaviItem::textLeft() const
{
    return m_nXPos + expandButtonWidth() + scaled(kTextGap);
}

QString CNaviItem::buttonImageKey() const
{
    return QLatin1String(m_bExpanded ? kImgExpand : kImgCollapse);
}

void CNaviItem::ensureButton()
{
    if (m_pExpandBtn)
        return;
    m_pExpandBtn = new CPushButton(buttonImageKey(), ExpandButtonId, this);
    m_pExpandBtn->setFocusPolicy(Qt::NoFocus);
}

void CNaviItem::resetLayout(const QSize &size)
{
    placeButton(size);
    update();
}

void CNaviItem::placeButton(const QSize &size)
{
    const bool bButton = !m_vecChildren.isEmpty() && !m_bButtonHidden;
    if (bButton && isVisible())
        ensureButton();
    if (m_pExpandBtn) {
        const QSize buttonSize = NavigationImages::imageSize(buttonImageKey());
        m_pExpandBtn->setGeometry(
            QRect(QPoint(m_nXPos, (size.height() - buttonSize.height()) / 2), buttonSize));
        m_pExpandBtn->setVisible(bButton);
    }
}

void CNaviItem::themeChanged()
{
    m_nBackgroundIndex = -1;
    update();
}

void CNaviItem::scaleChanged()
{
    m_nBackgroundIndex = -1;
    // Children follow their parent's new position whatever order the notices
    // come in: updateXPos() walks down from each entry it moves.
    updateXPos();
    resetLayout(size());
}

bool CNaviItem::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                            void *pData)
{
    if (nEventID == CPushButton::Event_Clicked && pData == m_pExpandBtn && m_pExpandBtn) {
        setExpanded(!m_bExpanded);
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CNaviItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool bTop = isTopLevel();
    const int nIndex = std::clamp(m_nHoverState, 0, 2) + (bTop ? 3 : 0);
    // Every entry of a navigator has the same size: the background is
    // rendered once for it and shared, and kept here while it stays.
    if (nIndex != m_nBackgroundIndex || m_background.size() != size()) {
        m_background
            = NavigationImages::jiuGongPixmap(QLatin1String(kBackgroundKeys[nIndex]), kInsetLeft,
                                              kInsetTop, kInsetRight, kInsetBottom, size());
        m_nBackgroundIndex = nIndex;
    }
    painter.drawPixmap(0, 0, m_background);

    const int nLeft = textLeft();
    drawCaption(&painter, QRect(nLeft, 0, std::max(0, width() - nLeft), height()), bTop);
}

struct CNaviItem::Caption
{
    QString qsText;
    QFont font;
    int nWidth = 0;
    QStaticText text;
};

void CNaviItem::drawCaption(QPainter *pPainter, const QRect &rect, bool bTop)
{
    if (m_qsText.isEmpty() || rect.isEmpty())
        return;
    // A text of the theme (CSimpleText's keys and elision) on one line, left
    // aligned and vertically centred; shaped once while text, font and width stay.
    const CSimpleText text(
        m_qsText,
        bTop ? QStringLiteral("clr_naviitem_root_text") : QStringLiteral("clr_text_default"),
        bTop ? QStringLiteral("fnt_btn_default_bold") : QStringLiteral("fnt_btn_default"));
    const QFont &font = *uiResource()->getFont(text.fontKey());
    if (!m_pCaption || m_pCaption->qsText != m_qsText || m_pCaption->nWidth != rect.width()
        || m_pCaption->font != font) {
        if (!m_pCaption)
            m_pCaption = std::make_unique<Caption>();
        m_pCaption->qsText = m_qsText;
        m_pCaption->font = font;
        m_pCaption->nWidth = rect.width();
        QString qsLine = NavigationText::shownPrefix(m_qsText, rect.width());
        qsLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (CSimpleText::textWidth(qsLine, font) > rect.width())
            qsLine = CSimpleText::elidedText(qsLine, text.fontKey(), rect.width());
        m_pCaption->text = NavigationText::shaped(qsLine, font);
    }
    const int nTop = rect.top() + (rect.height() - QFontMetrics(font).height()) / 2;
    pPainter->setFont(font);
    pPainter->setPen(*uiResource()->getColor(text.colorKey()));
    pPainter->drawStaticText(QPointF(rect.left(), nTop), m_pCaption->text);
}

bool CNaviItem::event(QEvent *pEvent)
{
    if (NavigationPolish::defer(this, pEvent, &m_bPolishPending))
        return true;
    return CBaseWidget::event(pEvent);
}

void CNaviItem::setVisible(bool bVisible)
{
    if (bVisible)
        NavigationPolish::runPending(this, &m_bPolishPending);
    CBaseWidget::setVisible(bVisible);
}

void CNaviItem::showEvent(QShowEvent *pEvent)
{
    NavigationPolish::runPending(this, &m_bPolishPending);
    CBaseWidget::showEvent(pEvent);
    // A widget that shows is painted whole: an update of its own would only
    // make the window sort it among its siblings once more.
    placeButton(size());
}

void CNaviItem::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(size());
}

void CNaviItem::enterEvent(QEvent *pEvent)
{
    CBaseWidget::enterEvent(pEvent);
    if (!m_bSelected && m_nHoverState != Hover_Hovered) {
        m_nHoverState = Hover_Hovered;
        update();
    }
}

void CNaviItem::leaveEvent(QEvent *pEvent)
{
    CBaseWidget::leaveEvent(pEvent);
    if (!m_bSelected && m_nHoverState != Hover_Normal) {
        m_nHoverState = Hover_Normal;
        update();
    }
}

void CNaviItem::mousePressEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mousePressEvent(pEvent);
    // Accepted before the record: an owner may delete the navigator from it,
    // and Qt then must not pass the press on through this entry.
    pEvent->accept();
    activate();
}

void CNaviItem::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mousePressEvent(pEvent);
    pEvent->accept();
    setExpanded(!m_bExpanded);
    activate();
}

} // namespace Wg
