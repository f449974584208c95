/*
 * Shows a tree of entries as a flat, scrolling list of equally high rows. A change to the tree
 * marks the listing dirty; resetLayout then flattens the expanded branches into m_vecListed, sizes
 * the list for all rows and calls fillWindow, which puts the slice near the viewport into the
 * list. Scrolling and viewport resizes go straight to fillWindow, so they rely on m_vecListed
 * being current. Presses arrive as records in handleEvent and keys in keyPressEvent, and both work
 * on the same hover and selection pointers. Entries are held through QPointer, because one may be
 * destroyed while it is still listed.
 */
#include "Navigation/CNavigator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CScrollArea.h"
#include "CoreWidgets/CScrollBar.h"
#include "CoreWidgets/CWidgetList.h"
#include "Navigation/CNaviItem.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Where the scroll area sits inside the navigator.
const int kAreaLeft = 1;
const int kAreaTop = 10;
const int kAreaRightAndLeft = 2; // one pixel either side
// Must stay kAreaTop plus the bottom pixel: resetLayout takes it off the height of an area that
// starts at kAreaTop.
const int kAreaTopAndBottom = 11; // ten above, one below
// Part of the row step in resetLayout, fillWindow and scrollToItem; the three agree on row
// positions only while they share it.
const int kSpacing = 1; // between entries
// Rows kept listed above and below the viewport, so that a wheel step shows
// rows that are laid out already.
const int kOverscanRows = 2;

// Looked up at each call and not kept here, so a repaint after a theme change asks for the color
// again.
const QColor &backgroundColor()
{
    return *uiResource()->getColor(QStringLiteral("clr_navigation_bar_control_bg"));
}

} // namespace

// The navigator's list. Refilled as a whole on each scroll step, it lays out
// once for the refill instead of once per entry taken, added or shown. It
// paints the navigator's background under its entries itself, so it is
// opaque and a scroll step moves its picture and repaints only the rows that
// come into view.
class CNavigator::CEntryList : public CWidgetList
{
public:
    explicit CEntryList(QWidget *pParent)
        : CWidgetList(Qt::Vertical, pParent)
    {
        // Qt no longer clears the widget before painting, so paintEvent has to fill the whole
        // exposed rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    // Holds back relayouts for as long as it lives. Batches may nest; the one that ends last does
    // the layout, and only if one was asked for meanwhile. It keeps a plain pointer, so the list
    // must outlive it.
    class Batch
    {
    public:
        explicit Batch(CEntryList *pList)
            : m_pList(pList)
        {
            ++m_pList->m_nBatch;
        }
        ~Batch()
        {
            if (--m_pList->m_nBatch == 0 && m_pList->m_bPending) {
                m_pList->m_bPending = false;
                m_pList->relayout();
            }
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        CEntryList *m_pList;
    };

protected:
    void paintEvent(QPaintEvent *pEvent) override
    {
        {
            // The inner scope ends this painter before the base class paints, as a widget can have
            // only one active painter at a time.
            QPainter painter(this);
            painter.fillRect(pEvent->rect(), backgroundColor());
        }
        CWidgetList::paintEvent(pEvent);
    }
    void relayout() override
    {
        if (m_nBatch > 0) {
            m_bPending = true;
            return;
        }
        CWidgetList::relayout();
    }

private:
    int m_nBatch = 0;
    bool m_bPending = false;
};

CNavigator::CNavigator(int, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_corwyneld_navigator"), false, pParent)
{
    // Parent of the top-level entries. appendListed starts at its children, so it does not become
    // a row itself and can stay hidden.
    m_pRoot = new CNaviItem(CNaviItem::RootId, QString(), nullptr, this);
    m_pRoot->hide();
    m_pList = new CEntryList(this);
    m_pList->setMargin(0, 0, 0, 0);
    m_pList->setSpacing(kSpacing);
    m_pScrollArea = new CScrollArea(this);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFocusPolicy(Qt::NoFocus);
    m_pScrollArea->setWidget(m_pList);
    connect(m_pScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this]() { fillWindow(false); });
    m_pScrollArea->viewport()->installEventFilter(this);
    // The navigator takes the focus itself, and the scroll area has none, so that the arrow keys
    // reach keyPressEvent instead of scrolling the area.
    setFocusPolicy(Qt::StrongFocus);
}

// The scroll area is a Qt child and is destroyed only after this class's members are gone. A value
// change or viewport resize during that teardown would still call fillWindow, so both paths are
// cut here.
CNavigator::~CNavigator()
{
    if (m_pScrollArea) {
        m_pScrollArea->verticalScrollBar()->disconnect(this);
        m_pScrollArea->viewport()->removeEventFilter(this);
    }
}

CWidgetList *CNavigator::list() const
{
    return m_pList;
}

void CNavigator::addChildItem(CNaviItem *pItem)
{
    if (!pItem || !m_pRoot)
        return;
    m_pRoot->addChildItem(pItem);
    m_bListingDirty = true;
    relayoutNow();
}

// The root's own id is refused, so callers do not get hold of the invisible root.
CNaviItem *CNavigator::getItemByID(int nId) const
{
    if (!m_pRoot || nId == CNaviItem::RootId)
        return nullptr;
    return m_pRoot->getItemByID(nId);
}

// An id without an entry, or RootId, leaves m_pSelected null. The hover stays where it is and
// nothing scrolls.
void CNavigator::setSeletcedItem(int nId)
{
    if (!m_pRoot)
        return;
    m_pRoot->setSelectedItem(nId);
    m_pSelected = getItemByID(nId);
}

// Writes the flags only, so the caller has to mark the listing dirty and lay out afterwards. The
// root's flag changes too, but appendListed does not read it.
void CNavigator::setExpandedTree(CNaviItem *pItem, bool bExpanded)
{
    pItem->storeExpanded(bExpanded);
    for (CNaviItem *pChild : qAsConst(pItem->m_vecChildren))
        setExpandedTree(pChild, bExpanded);
}

void CNavigator::expandAll()
{
    if (!m_pRoot)
        return;
    // One layout for the whole tree instead of a record per entry.
    setExpandedTree(m_pRoot, true);
    m_bListingDirty = true;
    relayoutNow();
}

void CNavigator::collapseAll()
{
    if (!m_pRoot)
        return;
    setExpandedTree(m_pRoot, false);
    m_bListingDirty = true;
    relayoutNow();
}

void CNavigator::setItemHeight(int nHeight)
{
    if (nHeight <= 0) {
        WG_LOG_WARN(this, "item height %1% ignored, it must be positive", nHeight);
        return;
    }
    if (nHeight == m_nItemHeight)
        return;
    // A new height changes no row's place in the order, so the listing is not marked dirty.
    m_nItemHeight = nHeight;
    relayoutNow();
}

void CNavigator::clear()
{
    // Dropped before the tree is emptied: the entries are deleted later, and until then the
    // QPointers would still give out the old ones.
    m_pSelected = nullptr;
    setCurrent(nullptr);
    if (m_pRoot)
        m_pRoot->clear();
    m_bListingDirty = true;
    relayoutNow();
}

QVector<CNaviItem *> CNavigator::listedItems()
{
    // A posted layout is done now, so the caller sees the tree as it is and not as it was last
    // laid out.
    if (m_bListingDirty || m_bLayoutPosted)
        relayoutNow();
    QVector<CNaviItem *> vecItems;
    vecItems.reserve(m_vecListed.size());
    for (const QPointer<CNaviItem> &pItem : qAsConst(m_vecListed))
        if (pItem)
            vecItems.append(pItem);
    return vecItems;
}

int CNavigator::rowHeight() const
{
    // At least one pixel, so that a small height at a small scale does not make the rows vanish.
    return std::max(1, uiResource()->scaled(m_nItemHeight));
}

void CNavigator::relayoutNow()
{
    resetLayout(size());
}

void CNavigator::requestLayout()
{
    m_bListingDirty = true;
    // The flag stays set until resetLayout clears it, so ten changes in one turn post a single
    // event.
    if (m_bLayoutPosted)
        return;
    m_bLayoutPosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

namespace {

// Goes depth first, each parent before its children. With A expanded over A1 and A2, and B
// collapsed over B1, the result is A, A1, A2, B.
void appendListed(CNaviItem *pItem, QVector<QPointer<CNaviItem>> *pvecListed)
{
    for (CNaviItem *pChild : pItem->children()) {
        pvecListed->append(pChild);
        if (pChild->expanded())
            appendListed(pChild, pvecListed);
    }
}

} // namespace

void CNavigator::rebuildListing()
{
    m_bListingDirty = false;
    m_vecListed.clear();
    if (m_pRoot)
        appendListed(m_pRoot, &m_vecListed);
    // A hover on an entry that was folded away is dropped. m_pSelected is left alone, so the pick
    // survives folding.
    if (m_pCurrent && !m_vecListed.contains(m_pCurrent))
        setCurrent(nullptr);
}

void CNavigator::resetLayout(const QSize &size)
{
    if (!m_pList || !m_pScrollArea || !m_pRoot)
        return;
    m_bLayoutPosted = false;
    if (m_bListingDirty)
        rebuildListing();
    m_pList->setSpacing(kSpacing);
    const int nStep = rowHeight() + kSpacing;
    const int nCount = m_vecListed.size();
    // There is no spacing after the last row: three rows of 20 take 3 * 21 - 1 = 62 pixels.
    const int nContent = nCount > 0 ? nCount * nStep - kSpacing : 0;
    const int nAreaWidth = std::max(0, size.width() - kAreaRightAndLeft);
    const int nAreaHeight = std::max(0, size.height() - kAreaTopAndBottom);
    m_pScrollArea->setGeometry(kAreaLeft, kAreaTop, nAreaWidth, nAreaHeight);
    // The rows stay clear of the vertical bar when it shows.
    const int nBar = nContent > nAreaHeight ? m_pScrollArea->verticalBar()->thickness() : 0;
    m_pList->resize(std::max(0, nAreaWidth - nBar), nContent);
    // Forced, because the listing may now hold other entries at the same indexes, while the early
    // return in fillWindow compares only the range and the row height.
    fillWindow(true);
}

void CNavigator::fillWindow(bool bForce)
{
    if (!m_pList || !m_pScrollArea)
        return;
    const int nRow = rowHeight();
    const int nStep = nRow + kSpacing;
    const int nCount = m_vecListed.size();
    const int nValue = m_pScrollArea->verticalScrollBar()->value();
    const int nView = m_pScrollArea->viewport()->height();
    // With rows of 20 the step is 21. For a scroll value of 210, a view of 100 and 50 rows, the
    // first row is 10 - 2 = 8 and the end is 310 / 21 + 1 + 2 = 17, so rows 8 to 16 are listed
    // under a top margin of 168. The clamps keep both ends inside the listing, also when it is
    // empty or has just become shorter.
    const int nFirst = std::clamp(nValue / nStep - kOverscanRows, 0, nCount);
    const int nEnd = std::clamp((nValue + nView) / nStep + 1 + kOverscanRows, nFirst, nCount);
    if (!bForce && nFirst == m_nFirst && nEnd - nFirst == m_vecWindow.size()
        && nRow == m_nWindowRow)
        return;

    QVector<QPointer<CNaviItem>> vecWindow;
    vecWindow.reserve(nEnd - nFirst);
    for (int i = nFirst; i < nEnd; ++i)
        vecWindow.append(m_vecListed.at(i));

    {
        // This batch ends before the entries are shown, so the layout it held back has placed them
        // by then. The second batch gathers what the showing itself asks for.
        const CEntryList::Batch batch(m_pList);
        m_pList->popAll();
        // Whatever leaves the list is hidden: no row of a folded branch stays.
        for (const QPointer<CNaviItem> &pOld : qAsConst(m_vecWindow))
            if (pOld && !vecWindow.contains(pOld))
                pOld->hide();
        // The rows above the window are the list's top margin.
        m_pList->setMargin(0, nFirst * nStep, 0, 0);
        for (const QPointer<CNaviItem> &pItem : qAsConst(vecWindow)) {
            if (!pItem)
                continue;
            // Set only when it differs, so rows that stay in the window are not resized on each
            // scroll step.
            if (pItem->minimumHeight() != nRow || pItem->maximumHeight() != nRow)
                pItem->setFixedHeight(nRow);
            m_pList->addFixedWidget(pItem, WidgetListAnchor_Fill, true);
        }
    }
    // Shown once placed (they keep their room while hidden): an entry that
    // shows at its place is painted with the rest, where one moved or
    // resized after showing asks for a repaint of its own.
    const CEntryList::Batch batch(m_pList);
    for (const QPointer<CNaviItem> &pItem : qAsConst(vecWindow))
        if (pItem && pItem->isHidden())
            pItem->show();
    // Remembered for the next call, which hides the entries that dropped out and tests whether the
    // window moved at all.
    m_vecWindow = vecWindow;
    m_nFirst = nFirst;
    m_nWindowRow = nRow;
}

// Works on m_vecListed as it stands, so a pending layout must be done first; an entry that is not
// listed is ignored. It scrolls no further than needed. With rows of 20, a view of 100 and value
// 0, entry 10 starts at 210 and the bar goes to 210 + 20 - 100 = 130. The bar's signal then
// refills the window.
void CNavigator::scrollToItem(CNaviItem *pItem)
{
    if (!pItem || !m_pScrollArea)
        return;
    const int nIndex = m_vecListed.indexOf(pItem);
    if (nIndex < 0)
        return;
    const int nRow = rowHeight();
    const int nTop = nIndex * (nRow + kSpacing);
    QScrollBar *pBar = m_pScrollArea->verticalScrollBar();
    const int nView = m_pScrollArea->viewport()->height();
    if (nTop < pBar->value())
        pBar->setValue(nTop);
    else if (nTop + nRow > pBar->value() + nView)
        pBar->setValue(nTop + nRow - nView);
}

// The one place that moves the hover: the old entry loses its look before the new one gets it, so
// two rows are not hovered at once. Null just clears it.
void CNavigator::setCurrent(CNaviItem *pItem)
{
    if (m_pCurrent && m_pCurrent != pItem)
        m_pCurrent->setHovered(false);
    m_pCurrent = pItem;
    if (pItem)
        pItem->setHovered(true);
}

void CNavigator::moveCurrent(int nStep)
{
    if (m_bListingDirty || m_bLayoutPosted)
        relayoutNow();
    const int nCount = m_vecListed.size();
    if (nCount == 0)
        return;
    // Without a hover the keys start from the selection, if that is listed. Failing both, Down
    // goes to the first row and Up to the last. At either end the index is clamped and does not
    // wrap.
    int nIndex = m_vecListed.indexOf(m_pCurrent);
    if (nIndex < 0 && m_pSelected)
        nIndex = m_vecListed.indexOf(m_pSelected);
    const int nNext
        = nIndex < 0 ? (nStep > 0 ? 0 : nCount - 1) : std::clamp(nIndex + nStep, 0, nCount - 1);
    setCurrent(m_vecListed.at(nNext));
    scrollToItem(m_pCurrent);
}

bool CNavigator::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                             void *pData)
{
    if (nEventID == CNaviItem::Event_ItemPressed) {
        // Only an entry of this navigator counts; it is listed, being pressed.
        CNaviItem *pItem = nullptr;
        // The record's data is only compared as an address and not used as an entry until it
        // matches a listed one, since a 213 could carry something else.
        for (const QPointer<CNaviItem> &pListed : qAsConst(m_vecListed))
            if (pListed && static_cast<void *>(pListed.data()) == pData)
                pItem = pListed;
        if (pItem) {
            m_pRoot->setSelectedItem(nParam1);
            m_pSelected = pItem;
            setCurrent(pItem);
            // Lets the arrow keys go on from the pressed row, unless the focus policy has been set
            // to refuse focus.
            if (!hasFocus() && focusPolicy() != Qt::NoFocus)
                setFocus(Qt::MouseFocusReason);
        }
        // Left unconsumed: the owner learns of the pick from the same record.
        return false;
    }
    if (nEventID == CNaviItem::Event_ItemChanged) {
        // Posted and not done here, so the rows are not rearranged while the sending entry is
        // still inside its own call.
        requestLayout();
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CNavigator::event(QEvent *pEvent)
{
    // If an immediate layout came first, it has cleared the flag and the late event does nothing.
    if (pEvent->type() == QEvent::LayoutRequest && m_bLayoutPosted)
        relayoutNow();
    return CBaseWidget::event(pEvent);
}

bool CNavigator::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // Rows are shown for the viewport's height; a navigator laid out while
    // hidden had a stale one until its scroll area received its resize.
    if (pEvent->type() == QEvent::Resize && m_pScrollArea && pWatched == m_pScrollArea->viewport())
        fillWindow(false);
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

void CNavigator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Seen in the strips around the scroll area; CEntryList fills its own ground with the same
    // color.
    painter.fillRect(rect(), backgroundColor());
}

void CNavigator::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(size());
}

void CNavigator::showEvent(QShowEvent *pEvent)
{
    CBaseWidget::showEvent(pEvent);
    if (m_bListingDirty || m_bLayoutPosted)
        relayoutNow();
}

void CNavigator::keyPressEvent(QKeyEvent *pEvent)
{
    CNaviItem *pCurrent = m_pCurrent;
    switch (pEvent->key()) {
    case Qt::Key_Up:
        moveCurrent(-1);
        break;
    case Qt::Key_Down:
        moveCurrent(1);
        break;
    case Qt::Key_Left:
        if (!pCurrent)
            break;
        if (pCurrent->expanded() && pCurrent->childrenCount() > 0) {
            pCurrent->setExpanded(false);
            // Lists the rows anew only if the record 214 from setExpanded has already marked the
            // listing dirty. It spares the wait for the posted event.
            relayoutNow();
        } else if (CNaviItem *pParent = pCurrent->getParentItem();
                   pParent && pParent->id() != CNaviItem::RootId) {
            setCurrent(pParent);
            scrollToItem(pParent);
        }
        break;
    case Qt::Key_Right:
        if (!pCurrent || pCurrent->childrenCount() == 0)
            break;
        if (!pCurrent->expanded()) {
            pCurrent->setExpanded(true);
            relayoutNow();
        } else {
            // In the listing the row after an expanded entry is its first child, so one step down
            // enters the branch.
            moveCurrent(1);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The owner may destroy the navigator from the record: nothing after.
        if (pCurrent)
            pCurrent->activate();
        break;
    default:
        CBaseWidget::keyPressEvent(pEvent);
        return;
    }
    // Uses the event alone and no member, as a pick may have destroyed the navigator by now.
    pEvent->accept();
}

void CNavigator::themeChanged()
{
    relayoutNow();
    update();
}

void CNavigator::scaleChanged()
{
    // The row height is computed from the scale again, and fillWindow passes it on to the rows as
    // their fixed height.
    relayoutNow();
    update();
}

} // namespace Wg
