#include "Navigation/CExpandTree.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CScrollBar.h"
#include "Navigation/CTreeNode.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Most rows a page step moves.
const int kPageRows = 3;

} // namespace

CExpandTree::CExpandTree(int nId, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_corwyneld_expandtree"), false, pParent)
    , m_nId(nId)
{
    // The tree's style sheet goes on a layer under the rows rather than on the
    // tree: on the tree Qt would restyle every node widget through it.
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(QStringLiteral("lyda_corwyneld_expandtree_background"));
    m_pBackground->setAttribute(Qt::WA_StyledBackground);
    m_pBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pRoot = new CTreeNode(nullptr);
    m_pRoot->setParent(this);
    m_pRoot->setFocusPolicy(Qt::NoFocus);
    m_pVBar = new CScrollBar(0, Qt::Vertical, this);
    m_pVBar->hide();
    setFocusPolicy(Qt::StrongFocus);
    themeChanged();
}

CExpandTree::~CExpandTree() = default;

CTreeNode *CExpandTree::addChild(const QString &qsText)
{
    return m_pRoot ? m_pRoot->addChild(qsText) : nullptr;
}

int CExpandTree::delChild(CTreeNode *pNode)
{
    return m_pRoot && pNode ? m_pRoot->delChild(pNode) : 0;
}

void CExpandTree::clear()
{
    if (m_pRoot)
        m_pRoot->clear();
}

void CExpandTree::setSelectedNode(CTreeNode *pNode)
{
    if (m_pRoot && pNode)
        m_pRoot->setSelectedNode(pNode);
}

void CExpandTree::expandAll()
{
    if (!m_pRoot)
        return;
    m_pRoot->storeExpandedBelow(true);
    layoutSoon();
}

void CExpandTree::collapseAll()
{
    if (!m_pRoot)
        return;
    m_pRoot->storeExpandedBelow(false);
    layoutSoon();
}

CScrollBar *CExpandTree::verticalBar() const
{
    if (m_bLayoutPosted)
        const_cast<CExpandTree *>(this)->resetLayout(size());
    return m_pVBar;
}

void CExpandTree::layoutSoon()
{
    if (isVisible()) {
        resetLayout(size());
        return;
    }
    // A host filling a hidden tree adds node after node: one layout for all
    // of them, before the first paint at the latest.
    if (m_bLayoutPosted)
        return;
    m_bLayoutPosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool CExpandTree::event(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LayoutRequest && m_bLayoutPosted)
        resetLayout(size());
    return CBaseWidget::event(pEvent);
}

bool CExpandTree::containsNode(const CTreeNode *pNode) const
{
    for (const CTreeNode *p = pNode; p; p = p->parent())
        if (p == m_pRoot)
            return p != pNode;
    return false;
}

void CExpandTree::scrollToNode(CTreeNode *pNode)
{
    if (m_bLayoutPosted)
        resetLayout(size());
    if (!m_pRoot || !containsNode(pNode) || m_pVBar->isHidden())
        return;
    const int nY = pNode->rowTopBelow(m_pRoot);
    if (nY < 0)
        return;
    const int nTop = nY - m_pRoot->getRowHeight(); // the root's own row is not shown
    const int nRow = pNode->getRowHeight();
    if (nTop < m_pVBar->value())
        m_pVBar->setValue(nTop);
    else if (nTop + nRow > m_pVBar->value() + height())
        m_pVBar->setValue(nTop + nRow - height());
}

void CExpandTree::resetLayout(const QSize &size)
{
    if (!m_pRoot || m_bInLayout)
        return;
    m_bLayoutPosted = false;
    m_bInLayout = true;
    const int nRow = m_pRoot->getRowHeight();
    const int nExpand = m_pRoot->getExpandLineWidth();
    const int nTotal = m_pRoot->getTotalHeight();
    const int nContent = nTotal - nRow;
    const int nHeight = size.height();
    int nValue = 0;
    if (nHeight < nContent) {
        const int nRange = nContent - nHeight;
        const int nKeep = m_pVBar->value();
        m_pVBar->setRange(0, nRange);
        const int nPage = std::min(kPageRows * nRow, nRange);
        m_pVBar->setPageStep(nPage);
        m_pVBar->setSingleStep(std::max(nRow, nPage / kPageRows));
        m_pVBar->setValue(nKeep);
        const int nBarWidth = std::max(1, uiResource()->scaled(ScrollBarWidth));
        m_pVBar->setGeometry(size.width() - nBarWidth, 0, nBarWidth, nHeight);
        m_pVBar->raise();
        m_pVBar->show();
        nValue = m_pVBar->value();
    } else {
        m_pVBar->hide();
        m_pVBar->setRange(0, 0);
    }
    // The root's own row and expand column lie outside the tree.
    const int nTop = nRow + nValue;
    CTreeNode::placeRoot(m_pRoot, QRect(-nExpand, -nTop, size.width() + nExpand, nTotal), nTop,
                         nTop + nHeight);
    m_bInLayout = false;
}

bool CExpandTree::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    switch (nEventID) {
    case CTreeNode::Event_Changed:
        layoutSoon();
        return true;
    case CScrollBar::kEventValueChanged:
        if (pData != m_pVBar)
            break;
        resetLayout(size());
        return true;
    case CTreeNode::Event_Picked: {
        auto *pNode = static_cast<CTreeNode *>(pData);
        if (!pNode || !containsNode(pNode))
            return true; // a node taken out of the tree selects nothing
        m_pRoot->setSelectedNode(pNode);
        scrollToNode(pNode);
        // The owner may delete the tree from here: nothing after.
        deliverEvent(Event_NodePicked, m_nId, 0, QString(), pNode);
        return true;
    }
    case CTreeNode::Event_DescendantSelected:
        return true; // the highlighted path ends at the root
    default:
        break;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CExpandTree::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    m_pBackground->setGeometry(rect());
    m_pBackground->lower();
    resetLayout(size());
}

void CExpandTree::showEvent(QShowEvent *pEvent)
{
    CBaseWidget::showEvent(pEvent);
    resetLayout(size());
}

void CExpandTree::wheelEvent(QWheelEvent *pEvent)
{
    if (m_pVBar->isHidden()) {
        pEvent->ignore();
        return;
    }
    QCoreApplication::sendEvent(m_pVBar, pEvent);
}

namespace {

CTreeNode *findSelected(CTreeNode *pNode)
{
    if (pNode->isSelectedNode())
        return pNode;
    if (pNode->lookState() != CTreeNode::Look_Selected && pNode->parent())
        return nullptr; // not on the highlighted path
    for (CTreeNode *pChild : pNode->children())
        if (CTreeNode *pFound = findSelected(pChild))
            return pFound;
    return nullptr;
}

} // namespace

void CExpandTree::keyPressEvent(QKeyEvent *pEvent)
{
    // Keys typed while the tree itself has the focus act on the selection,
    // or start at the first node.
    switch (pEvent->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    default:
        CBaseWidget::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
    if (!m_pRoot || m_pRoot->childCount() == 0)
        return;
    if (CTreeNode *pSelected = findSelected(m_pRoot)) {
        QKeyEvent copy(pEvent->type(), pEvent->key(), pEvent->modifiers(), pEvent->text());
        QCoreApplication::sendEvent(pSelected, &copy);
        return;
    }
    m_pRoot->children().first()->pick();
}

void CExpandTree::themeChanged()
{
    m_pBackground->setStyleSheet(CStyleSheetCenter::getStyle(SS_ExpandTree, nullptr));
    update();
}

void CExpandTree::scaleChanged()
{
    if (m_pRoot)
        m_pRoot->invalidateSubtree();
    resetLayout(size());
}

} // namespace Wg
