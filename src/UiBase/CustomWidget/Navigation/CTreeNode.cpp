/*
 * Draws and lays out the rows of a tree whose branches are nested widgets: a node holds its
 * children as child widgets below its own row and paints that row, the expand column and the
 * caption. A change of children or folding drops the cached heights up the tree first and then
 * sends Event_Changed upwards, since positions are sums of those heights. Layout runs top down
 * from placeRoot() or resetLayout(): layoutBand() passes the visible band on, shows the children
 * that meet it and hides the rest. A pick sends Event_Picked, while setSelectedNode() applies a
 * selection and Event_DescendantSelected marks the path above it.
 */
#include "Navigation/CTreeNode.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStaticText>
#include <QVarLengthArray>

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "Navigation/NavigationImages.h"
#include "Navigation/NavigationPolish.h"
#include "Navigation/NavigationText.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"

namespace Wg {

namespace {

const char *const kImgExpanded = "img_tree_expanded";
const char *const kImgCollapsed = "img_tree_collapsed";
const int kTextIndent = 10; // caption start after the expand column (or the left edge)
const int kLineEndGap = 3; // the dotted line stops this far above the bottom
const int kDotsOnStack = 512; // dots of a dirty strip up to 1,024 px tall, without allocating

// Depth of layout passes run by a tree or a node over its children: their
// resize events then come from that pass and need no layout of their own.
int s_nLayoutDepth = 0;

// Raises the depth for one scope, so an early return cannot leave it raised. It is a counter and
// not a flag because passes may nest: the end of an inner pass must not end the outer one.
struct LayoutPass
{
    LayoutPass() { ++s_nLayoutDepth; }
    ~LayoutPass() { --s_nLayoutDepth; }
};

} // namespace

CTreeNode::CTreeNode(CTreeNode *pParent)
    : CBaseWidget(QStringLiteral("lyda_corwyneld_treenode"), false, pParent)
{
    // A click gives the node keyboard focus, without which keyPressEvent() would not be reached.
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a pressed button must arrive too: mouseMoveEvent() uses them to bring the
    // hover look back.
    setMouseTracking(true);
    // Every paint fills what it is asked to: nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CTreeNode::~CTreeNode()
{
    // The button is a child widget and is destroyed later, by the base destructor; by then nothing
    // may call into this node.
    if (m_pExpandBtn)
        m_pExpandBtn->disconnect(this);
    // When the parent itself is being destroyed, its children go in the QWidget destructor. The
    // parent is no longer a CTreeNode then, the cast gives null, and its destroyed list is not
    // touched.
    if (CTreeNode *pParent = parent()) {
        // Deleted by its owner while in the tree: leave no dangling child.
        pParent->m_listChildren.removeAll(this);
        pParent->invalidateHeight();
    }
}

CTreeNode *CTreeNode::parent() const
{
    return qobject_cast<CTreeNode *>(parentWidget());
}

CEventDeliverer *CTreeNode::parentDeliverer() const
{
    if (CTreeNode *pParent = parent())
        return pParent;
    return CBaseWidget::parentDeliverer();
}

CTreeNode *CTreeNode::addChild(const QString &qsText)
{
    // The parent given here makes the node a child widget at once, so parent() and the upward
    // events work before it is in the list.
    auto *pNode = new CTreeNode(this);
    pNode->m_qsText = qsText;
    m_listChildren.append(pNode);
    invalidateHeight();
    // An unfolded node leaves the layout to whoever handles Event_Changed. The folded case is
    // reached when the node was folded while it had children, as a node starts unfolded and a
    // childless one cannot be folded.
    if (m_bExpanded) {
        deliverEvent(Event_Changed, 0, 0, QString(), this);
    } else {
        // Folded: nothing to show but the button of a node that had none.
        pNode->hide();
        resetLayout(size());
    }
    return pNode;
}

void CTreeNode::detachChild(CTreeNode *pNode)
{
    // setLook() changes the look alone, so an ancestor that is itself the selection is skipped and
    // keeps its mark. The walk must come before setParent(), though it starts at this node and not
    // at the child.
    if (pNode->m_nLookState == Look_Selected) {
        // The selection leaves with the node: unmark the path to it.
        for (CTreeNode *p = this; p; p = p->parent())
            if (!p->m_bSelectedNode)
                p->setLook(Look_Normal);
    }
    pNode->hide();
    // Without a parent the node would become a window of its own, which is why it is hidden first.
    // A node that was already moved to another parent is left there.
    if (pNode->parentWidget() == this)
        pNode->setParent(nullptr);
}

void CTreeNode::childrenChanged()
{
    // Heights go before the event: a handler that lays out at once would otherwise place rows by
    // the old sums.
    invalidateHeight();
    deliverEvent(Event_Changed, 0, 0, QString(), this);
}

int CTreeNode::delChild(CTreeNode *pNode)
{
    if (!pNode)
        return 0;
    // A node that is not a child gives 0 and causes neither a height reset nor an event.
    const int nRemoved = m_listChildren.removeAll(pNode);
    if (nRemoved > 0) {
        detachChild(pNode);
        childrenChanged();
    }
    return nRemoved;
}

void CTreeNode::delChild(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_listChildren.size())
        return;
    CTreeNode *pNode = m_listChildren.takeAt(nIndex);
    // takeAt() removes one occurrence. If the node is listed a second time it is still a child and
    // must stay attached.
    if (!m_listChildren.contains(pNode))
        detachChild(pNode);
    childrenChanged();
}

void CTreeNode::clear()
{
    if (m_listChildren.isEmpty())
        return;
    // The list is emptied before the children are touched, so their later destructors find nothing
    // to remove from it.
    const QList<CTreeNode *> listChildren = m_listChildren;
    m_listChildren.clear();
    for (CTreeNode *pNode : listChildren) {
        if (pNode->m_nLookState == Look_Selected)
            for (CTreeNode *p = this; p; p = p->parent())
                if (!p->m_bSelectedNode)
                    p->setLook(Look_Normal);
        pNode->hide();
        // Deletion waits for the event loop, so a child whose own handler led here is still alive
        // when that handler resumes.
        pNode->deleteLater();
    }
    childrenChanged();
}

void CTreeNode::setText(const QString &qsText)
{
    if (qsText == m_qsText)
        return;
    m_qsText = qsText;
    update();
}

void CTreeNode::setTextFlag(int nFlags)
{
    if (nFlags == m_nTextFlags)
        return;
    m_nTextFlags = nFlags;
    update();
}

void CTreeNode::setData(const QVariant &data)
{
    m_data = data;
}

void CTreeNode::setExpanded(bool bExpanded)
{
    if (storeExpanded(bExpanded)) {
        invalidateHeight();
        deliverEvent(Event_Changed, 0, 0, QString(), this);
    }
}

// Refuses a node without children, so a double click on a leaf changes nothing and sends no event.
bool CTreeNode::storeExpanded(bool bExpanded)
{
    if (m_listChildren.isEmpty() || bExpanded == m_bExpanded)
        return false;
    m_bExpanded = bExpanded;
    if (m_pExpandBtn)
        m_pExpandBtn->setImage(QLatin1String(bExpanded ? kImgExpanded : kImgCollapsed));
    return true;
}

// Folded branches are walked as well, so nodes out of sight take the flag too. This node's own
// flag and the heights above it stay as they are, and no event goes out.
void CTreeNode::storeExpandedBelow(bool bExpanded)
{
    for (CTreeNode *pChild : qAsConst(m_listChildren)) {
        pChild->storeExpanded(bExpanded);
        pChild->m_nTotalHeight = -1;
        pChild->storeExpandedBelow(bExpanded);
    }
    m_nTotalHeight = -1;
}

void CTreeNode::setLook(int nState)
{
    if (nState == m_nLookState)
        return;
    m_nLookState = nState;
    update();
}

void CTreeNode::setSelected(bool bSelected)
{
    // The flag is stored before the early return: an ancestor on the selected path already has the
    // selected look, and if it becomes the selection itself only the flag differs.
    m_bSelectedNode = bSelected;
    const int nState = bSelected ? Look_Selected : Look_Normal;
    if (nState == m_nLookState)
        return;
    m_nLookState = nState;
    if (bSelected)
        deliverEvent(Event_DescendantSelected, 0, 0, QString(), nullptr);
    update();
}

// The node is set before its children, and that order matters. Selecting B in root > A > B first
// resets root and A to normal; then B sends Event_DescendantSelected, which marks A and root
// again. Children first would let the reset wipe the path.
void CTreeNode::setSelectedNode(CTreeNode *pNode)
{
    setSelected(this == pNode);
    for (CTreeNode *pChild : qAsConst(m_listChildren))
        pChild->setSelectedNode(pNode);
}

// A folded node counts its own row alone. With a row of 24 px and two leaf children the sum is 72
// unfolded and 24 folded, so folding has to drop the cache.
int CTreeNode::getTotalHeight() const
{
    if (m_nTotalHeight < 0) {
        int nHeight = getRowHeight();
        if (m_bExpanded)
            for (const CTreeNode *pChild : m_listChildren)
                nHeight += pChild->getTotalHeight();
        m_nTotalHeight = nHeight;
    }
    return m_nTotalHeight;
}

void CTreeNode::invalidateHeight()
{
    // The climb may stop at the first unknown height: an unfolded parent with a known height has
    // computed its children's, and a folded one does not depend on them.
    for (CTreeNode *p = this; p && p->m_nTotalHeight >= 0; p = p->parent())
        p->m_nTotalHeight = -1;
}

void CTreeNode::invalidateSubtree()
{
    m_nTotalHeight = -1;
    for (CTreeNode *pChild : qAsConst(m_listChildren))
        pChild->invalidateSubtree();
}

void CTreeNode::placeRoot(CTreeNode *pRoot, const QRect &geometry, int nTop, int nBottom)
{
    // Held over setGeometry() and show(), because Qt delivers the resize event of a hidden widget
    // when it is shown. The single layoutBand() below then does the work, after the width it reads
    // has been set.
    LayoutPass pass;
    if (pRoot->geometry() != geometry)
        pRoot->setGeometry(geometry);
    if (pRoot->isHidden())
        pRoot->show();
    pRoot->layoutBand(nTop, nBottom);
}

// Climbs to pRoot, adding at each level the parent's row and the heights of the earlier siblings.
// With 24 px rows, a second child of pRoot whose first sibling is 72 px tall gets 24 + 72 = 96. A
// pRoot that is not an ancestor also gives -1.
int CTreeNode::rowTopBelow(const CTreeNode *pRoot) const
{
    int nY = 0;
    for (const CTreeNode *p = this; p != pRoot;) {
        CTreeNode *pParent = p->parent();
        if (!pParent || !pParent->m_bExpanded)
            return -1;
        nY += pParent->getRowHeight();
        for (const CTreeNode *pSibling : qAsConst(pParent->m_listChildren)) {
            if (pSibling == p)
                break;
            nY += pSibling->getTotalHeight();
        }
        p = pParent;
    }
    return nY;
}

CTreeNode *CTreeNode::nextShown() const
{
    if (m_bExpanded && !m_listChildren.isEmpty())
        return m_listChildren.first();
    // With no shown child, takes the next sibling of the nearest node on the way up that has one.
    // In root > (A > (A1, A2), B), A2 leads to B, and B gives null.
    for (const CTreeNode *p = this; p; p = p->parent()) {
        CTreeNode *pParent = p->parent();
        if (!pParent)
            break;
        const int nIndex = pParent->m_listChildren.indexOf(const_cast<CTreeNode *>(p));
        if (nIndex + 1 < pParent->m_listChildren.size())
            return pParent->m_listChildren.at(nIndex + 1);
    }
    return nullptr;
}

CTreeNode *CTreeNode::previousShown() const
{
    CTreeNode *pParent = parent();
    if (!pParent)
        return nullptr;
    const int nIndex = pParent->m_listChildren.indexOf(const_cast<CTreeNode *>(this));
    if (nIndex <= 0)
        return pParent->parent() ? pParent : nullptr; // a tree's root row is never shown
    CTreeNode *pNode = pParent->m_listChildren.at(nIndex - 1);
    // The row just above is the last one shown in the previous sibling's branch: before B comes A2
    // while A is unfolded, and A itself when it is folded.
    while (pNode->m_bExpanded && !pNode->m_listChildren.isEmpty())
        pNode = pNode->m_listChildren.last();
    return pNode;
}

QString CTreeNode::getBackGroundColorKey() const
{
    const bool bLeaf = m_listChildren.isEmpty();
    switch (m_nLookState) {
    case Look_Hovered:
        return bLeaf ? QStringLiteral("clr_tree_leaf_hover_bg")
                     : QStringLiteral("clr_tree_node_hover_bg");
    case Look_Selected:
        return bLeaf ? QStringLiteral("clr_tree_leaf_select_bg")
                     : QStringLiteral("clr_tree_node_select_bg");
    default:
        return bLeaf ? QStringLiteral("clr_tree_leaf_normal_bg")
                     : QStringLiteral("clr_tree_node_normal_bg");
    }
}

QString CTreeNode::getExpandLineColorKey() const
{
    switch (m_nLookState) {
    case Look_Hovered:
        return QStringLiteral("clr_tree_node_expand_bg_hover");
    case Look_Selected:
        return QStringLiteral("clr_tree_node_expand_bg_selected");
    default:
        return QStringLiteral("clr_tree_node_expand_bg_nomal");
    }
}

int CTreeNode::getExpandLineWidth() const
{
    return uiResource()->getSize(QStringLiteral("siz_tree_node_expand_line_width"));
}

int CTreeNode::getRowHeight() const
{
    return uiResource()->getSize(QStringLiteral("siz_tree_node_height"));
}

int CTreeNode::buttonHeight() const
{
    // Read from the picture and not from the button, which may not have been created yet when the
    // row is painted.
    return NavigationImages::imageSize(QLatin1String(m_bExpanded ? kImgExpanded : kImgCollapsed))
        .height();
}

void CTreeNode::ensureButton()
{
    if (m_pExpandBtn)
        return;
    m_pExpandBtn = new CPushButton(QLatin1String(m_bExpanded ? kImgExpanded : kImgCollapsed),
                                   ExpandButtonId, this);
    // A click on the button must not take the keyboard focus from the node.
    m_pExpandBtn->setFocusPolicy(Qt::NoFocus);
}

// The band is in this node's own coordinates. Callers hold a LayoutPass, or the setGeometry()
// calls below would start further layouts from resizeEvent().
void CTreeNode::layoutBand(int nTop, int nBottom)
{
    const int nRow = getRowHeight();
    if (m_listChildren.isEmpty()) {
        if (m_pExpandBtn)
            m_pExpandBtn->hide();
        return;
    }
    const int nExpand = getExpandLineWidth();
    // A button is created when the row itself meets the band, so rows that are never scrolled into
    // view cost no button widget.
    if (!m_pExpandBtn && nTop < nRow && nBottom > 0)
        ensureButton();
    if (m_pExpandBtn) {
        // Sized here from the picture: the button's own scale notice may
        // come after this layout.
        const QSize buttonSize = NavigationImages::imageSize(
            QLatin1String(m_bExpanded ? kImgExpanded : kImgCollapsed));
        m_pExpandBtn->setGeometry(
            QRect(QPoint((nExpand - buttonSize.width()) / 2, (nRow - buttonSize.height()) / 2),
                  buttonSize));
        m_pExpandBtn->show();
    }
    if (!m_bExpanded) {
        for (CTreeNode *pChild : qAsConst(m_listChildren))
            if (!pChild->isHidden())
                pChild->hide();
        return;
    }
    // A deep node in a narrow tree may have less width than the expand column; its children then
    // get width 0, not a negative one.
    const int nWidth = std::max(0, width() - nExpand);
    int nY = nRow;
    for (CTreeNode *pChild : qAsConst(m_listChildren)) {
        const int nHeight = pChild->getTotalHeight();
        // Both ranges are half open. With 24 px rows and the band [30, 60), leaf children at 24
        // and 48 meet it, and the one at 72 does not.
        if (nY < nBottom && nY + nHeight > nTop) {
            const QRect geometry(nExpand, nY, nWidth, nHeight);
            if (pChild->geometry() != geometry)
                pChild->setGeometry(geometry);
            // Laid out before it shows: showing it then shows only the rows
            // of its branch that are in view, not the whole branch.
            const bool bShow = pChild->isHidden();
            // The band is shifted into the child's coordinates: for a child at 48, [30, 60)
            // becomes [-18, 12).
            pChild->layoutBand(nTop - nY, nBottom - nY);
            if (bShow)
                pChild->show();
        } else if (!pChild->isHidden()) {
            pChild->hide();
        }
        // Hidden children take up their height as well, or those after them would move up.
        nY += nHeight;
    }
}

void CTreeNode::resetLayout(const QSize &size)
{
    // The part of this node that the tree shows: everything when the node
    // stands alone.
    int nTop = 0;
    int nBottom = size.height();
    // Climbs past the enclosing nodes to the first widget that is not a node; its height limits
    // what can be seen.
    QWidget *pTop = parentWidget();
    while (qobject_cast<CTreeNode *>(pTop))
        pTop = pTop->parentWidget();
    if (pTop) {
        const int nOffset = mapTo(pTop, QPoint(0, 0)).y();
        // A node 1000 px tall at -300 in a parent 400 px tall gets the band [300, 700).
        nTop = std::max(0, -nOffset);
        nBottom = std::min(size.height(), pTop->height() - nOffset);
    }
    LayoutPass pass;
    // A node wholly out of view would get a bottom above its top; the clamp makes that an empty
    // band, which no child meets.
    layoutBand(nTop, std::max(nTop, nBottom));
    update();
}

void CTreeNode::themeChanged()
{
    if (m_pExpandBtn)
        m_pExpandBtn->setImage(QLatin1String(m_bExpanded ? kImgExpanded : kImgCollapsed));
    update();
}

void CTreeNode::scaleChanged()
{
    m_nTotalHeight = -1;
    update();
}

bool CTreeNode::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                            void *pData)
{
    // The sender is compared as well as the event, so a click from another button is passed on to
    // the base class.
    if (nEventID == CPushButton::Event_Clicked && m_pExpandBtn && pData == m_pExpandBtn) {
        setExpanded(!m_bExpanded);
        return true;
    }
    if (nEventID == Event_DescendantSelected) {
        // Stops at a node that is already marked, as the nodes above it were marked with it.
        // m_bSelectedNode stays unset here, which is how the path differs from the selection
        // itself.
        if (m_nLookState != Look_Selected) {
            m_nLookState = Look_Selected;
            deliverEvent(Event_DescendantSelected, 0, 0, QString(), nullptr);
            update();
        }
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CTreeNode::paintEvent(QPaintEvent *pEvent)
{
    QPainter painter(this);
    const QRect dirty = pEvent->rect();
    // Must cover the whole dirty area, because the opaque paint attribute keeps Qt from clearing
    // it.
    painter.fillRect(dirty, *uiResource()->getColor(getBackGroundColorKey()));
    const int nRow = getRowHeight();
    const int nExpand = getExpandLineWidth();
    QRect textRect(kTextIndent, 0, width() - kTextIndent, height());
    if (!m_listChildren.isEmpty()) {
        if (m_bExpanded) {
            painter.fillRect(QRect(0, 0, nExpand, height()) & dirty,
                             *uiResource()->getColor(getExpandLineColorKey()));
            // A dotted line down the expand column, drawn only where it is
            // dirty: an open node of a big tree is thousands of pixels tall.
            const int nX = nExpand / 2;
            // The line starts at the lower edge of the centred button: a row of 24 and a button of
            // 10 put the button at 7 to 17 and the first dot at 17.
            const int nFrom = (buttonHeight() + nRow) / 2;
            const int nTo = height() - kLineEndGap;
            // Keeps the dots on the same pixels whichever strip is repainted. With nFrom 17 and a
            // strip starting at 100, the start moves back to 99, an even distance from 17;
            // otherwise strips would join with shifted dots.
            const int nStart = std::max(nFrom, dirty.top() - (dirty.top() - nFrom) % 2);
            const int nEnd = std::min(nTo, dirty.bottom());
            if (nX >= dirty.left() && nX <= dirty.right() && nStart <= nEnd) {
                painter.setPen(*uiResource()->getColor(QStringLiteral("clr_text_default")));
                // One call for all the dots: a point at a time costs a
                // paint-engine round trip per dot.
                QVarLengthArray<QPoint, kDotsOnStack> dots;
                for (int nY = nStart; nY <= nEnd; nY += 2)
                    dots.append(QPoint(nX, nY));
                painter.drawPoints(dots.constData(), dots.size());
            }
        }
        textRect = QRect(nExpand + kTextIndent, 0, width() - nExpand - kTextIndent, nRow);
    }
    // Strips that lie beside or below the caption skip the text work, such as those uncovered by
    // scrolling an open branch.
    if (textRect.intersects(dirty))
        drawCaption(&painter, textRect);
}

void CTreeNode::drawCaption(QPainter *pPainter, const QRect &rect)
{
    if (m_qsText.isEmpty() || rect.width() <= 0)
        return;
    const QFont &font = *uiResource()->getFont(QStringLiteral("fnt_default_normal"));
    // Shaped once and kept while text, font and width stay: a tree repaints
    // its rows on every scroll step.
    if (!m_pCaption || m_pCaption->qsText != m_qsText || m_pCaption->font != font
        || m_pCaption->nWidth != rect.width()) {
        if (!m_pCaption)
            m_pCaption = std::make_unique<Caption>();
        m_pCaption->qsText = m_qsText;
        m_pCaption->font = font;
        m_pCaption->nWidth = rect.width();
        QString qsShown = NavigationText::shownPrefix(m_qsText, rect.width());
        if (m_nTextFlags & Qt::TextSingleLine)
            qsShown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Widths of captions seen before are remembered: rows of a tree
        // repeat their captions.
        if (CSimpleText::textWidth(qsShown, font) > rect.width())
            qsShown = QFontMetrics(font).elidedText(qsShown, Qt::ElideRight, rect.width());
        m_pCaption->text = NavigationText::shaped(qsShown, font);
    }
    const QSizeF textSize = m_pCaption->text.size();
    qreal dX = rect.left();
    // QRect::right() is the last pixel inside, hence the + 1: a rect from 10 with width 100 ends
    // at 110, and a text 40 wide starts at 70.
    if (m_nTextFlags & Qt::AlignRight)
        dX = rect.right() + 1 - textSize.width();
    else if (m_nTextFlags & Qt::AlignHCenter)
        dX = rect.left() + (rect.width() - textSize.width()) / 2;
    // Vertical centring is the fallback when neither the top nor the bottom flag is set.
    qreal dY = rect.top() + (rect.height() - textSize.height()) / 2;
    if (m_nTextFlags & Qt::AlignTop)
        dY = rect.top();
    else if (m_nTextFlags & Qt::AlignBottom)
        dY = rect.bottom() + 1 - textSize.height();
    pPainter->setFont(font);
    pPainter->setPen(*uiResource()->getColor(QStringLiteral("clr_text_default")));
    pPainter->drawStaticText(QPointF(dX, dY), m_pCaption->text);
}

bool CTreeNode::event(QEvent *pEvent)
{
    if (NavigationPolish::defer(this, pEvent, &m_bPolishPending))
        return true;
    return CBaseWidget::event(pEvent);
}

void CTreeNode::setVisible(bool bVisible)
{
    // Runs before the base call, so a postponed polish is done before the node appears.
    if (bVisible)
        NavigationPolish::runPending(this, &m_bPolishPending);
    CBaseWidget::setVisible(bVisible);
}

void CTreeNode::showEvent(QShowEvent *pEvent)
{
    // A node that appears along with its parent gets no setVisible() call of its own, so the
    // pending polish is run here too.
    NavigationPolish::runPending(this, &m_bPolishPending);
    CBaseWidget::showEvent(pEvent);
}

void CTreeNode::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    if (s_nLayoutDepth == 0)
        resetLayout(size());
}

void CTreeNode::setHover(bool bHover)
{
    // The selection and the path to it keep their look under the pointer.
    if (m_nLookState == Look_Selected)
        return;
    setLook(bHover ? Look_Hovered : Look_Normal);
}

void CTreeNode::enterEvent(QEvent *pEvent)
{
    CBaseWidget::enterEvent(pEvent);
    // The pointer is over this row now, not over the rows of its ancestors.
    for (CTreeNode *p = parent(); p; p = p->parent())
        p->setHover(false);
    if (m_nLookState == Look_Normal)
        setLook(Look_Hovered);
}

void CTreeNode::leaveEvent(QEvent *pEvent)
{
    CBaseWidget::leaveEvent(pEvent);
    if (m_nLookState == Look_Hovered)
        setLook(Look_Normal);
}

void CTreeNode::mouseMoveEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseMoveEvent(pEvent);
    // Going from a child back to this row brings no new enter event, so the move restores the
    // hover look that the child's enterEvent() cleared.
    if (m_nLookState == Look_Normal)
        setLook(Look_Hovered);
}

void CTreeNode::pick()
{
    if (m_nLookState != Look_Selected || !m_bSelectedNode)
        deliverEvent(Event_Picked, 0, 0, QString(), this);
}

void CTreeNode::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        CBaseWidget::mousePressEvent(pEvent);
        return;
    }
    // An unaccepted press would go on to the parent widget, and the parent node would pick itself
    // as well.
    pEvent->accept();
    // An ancestor on the path to the selection is in state 2 as well, yet
    // picking it must still select it.
    pick();
}

void CTreeNode::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        CBaseWidget::mouseDoubleClickEvent(pEvent);
        return;
    }
    // Accepted for the same reason as a press: the parent node would otherwise fold too.
    pEvent->accept();
    setExpanded(!m_bExpanded);
}

void CTreeNode::keyPressEvent(QKeyEvent *pEvent)
{
    CBaseWidget::keyPressEvent(pEvent);
    CTreeNode *pTarget = nullptr;
    switch (pEvent->key()) {
    case Qt::Key_Up:
        pTarget = m_bSelectedNode ? previousShown() : this;
        break;
    case Qt::Key_Down:
        pTarget = m_bSelectedNode ? nextShown() : this;
        break;
    case Qt::Key_Left:
        // A leaf is unfolded by default, so the child list is checked too. The second condition
        // keeps Left from picking the root, whose row is not shown.
        if (m_bExpanded && !m_listChildren.isEmpty())
            setExpanded(false);
        else if (parent() && parent()->parent())
            pTarget = parent();
        break;
    case Qt::Key_Right:
        if (!m_listChildren.isEmpty()) {
            if (!m_bExpanded)
                setExpanded(true);
            else
                pTarget = m_listChildren.first();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        pTarget = this;
        break;
    default:
        return;
    }
    // Set after the base call, which may have left the event ignored; the key would then reach the
    // parent node and move the selection again. Other keys return above and keep the base class's
    // answer.
    pEvent->accept();
    if (!pTarget)
        return;
    // The record may delete the tree; the tree scrolls the picked node into view.
    QPointer<CTreeNode> pGuard(pTarget);
    pTarget->pick();
    // This node may be gone as well by now, so it is compared by address and not accessed. A
    // target that is not visible gets no focus.
    if (pGuard && pGuard != this && pGuard->isVisible())
        pGuard->setFocus(Qt::OtherFocusReason);
}

} // namespace Wg
