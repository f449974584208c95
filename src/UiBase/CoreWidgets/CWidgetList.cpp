/*
 * Lays out widgets, spaces and placeholders in one row or column. Mutations of the item vector end
 * in changed(), which announces a new size hint and runs relayout() at once. relayout() gives
 * fixed items their length, shares the remainder among stretch items, then places them one by one.
 * Each item remembers the size the last layout assigned, and measure() compares it with the
 * widget's real size to tell a resize by the caller from the list's own work. Child events and an
 * event filter keep the layout current when a widget is shown, hidden, deleted or moved to another
 * parent.
 */
#include "CoreWidgets/CWidgetList.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>

namespace Wg {

namespace {

// Lists hold a handful of items: scratch arrays of a layout live on the stack.
template<typename T> using Scratch = QVarLengthArray<T, 8>;

// Integer shares of nTotal in proportion to the weights, summing to nTotal.
void shares(const Scratch<int> &vecWeights, int nTotal, Scratch<int> *pOut)
{
    // Rounds the running total rather than each share, so rounding errors cannot add up and the
    // last position is exactly nTotal. Weights 1, 1, 1 over 10 give positions 3, 7, 10 and thus
    // shares 3, 4, 3. The sums are 64-bit because weight times total can exceed an int.
    pOut->resize(vecWeights.size());
    std::fill(pOut->begin(), pOut->end(), 0);
    qint64 nSum = 0;
    for (int n : vecWeights)
        nSum += n;
    // With no weight or no room the shares stay zero, which also avoids a division by zero.
    if (nSum <= 0 || nTotal <= 0)
        return;
    qint64 nCum = 0;
    int nPrev = 0;
    for (int i = 0; i < vecWeights.size(); ++i) {
        nCum += vecWeights[i];
        const int nPos = static_cast<int>((nCum * nTotal + nSum / 2) / nSum);
        (*pOut)[i] = nPos - nPrev;
        nPrev = nPos;
    }
}

struct StretchSlot
{
    int nWeight;
    int nMin;
    int nMax;
    int nResult = 0;
    bool bDone = false;
};

// Shares nTotal among the slots by weight, honouring each slot's bounds: a
// slot that would leave its bounds is pinned there and the rest re-shared.
void distribute(Scratch<StretchSlot> &vecSlots, int nTotal)
{
    Scratch<int> vecOpen;
    Scratch<int> vecWeights;
    Scratch<int> vecShares;
    // Each round either pins at least one slot or finishes them all, so the loop ends. Two slots
    // of weight 1 over 100, one with a minimum of 70, first get 50 each; the first is pinned at 70
    // and the next round gives the other 30.
    for (;;) {
        vecOpen.clear();
        int nLeft = nTotal;
        for (int i = 0; i < vecSlots.size(); ++i) {
            if (vecSlots[i].bDone)
                nLeft -= vecSlots[i].nResult;
            else
                vecOpen.append(i);
        }
        if (vecOpen.isEmpty())
            return;
        vecWeights.clear();
        bool bAnyWeight = false;
        // When no open slot has a weight they share equally. Beside a weighted slot, one of weight
        // 0 gets no share and ends at its minimum.
        for (int i : vecOpen)
            bAnyWeight = bAnyWeight || vecSlots[i].nWeight > 0;
        for (int i : vecOpen)
            vecWeights.append(bAnyWeight ? std::max(0, vecSlots[i].nWeight) : 1);
        // Minimums may already exceed the total; the remainder then counts as 0 and the result is
        // longer than nTotal.
        shares(vecWeights, std::max(0, nLeft), &vecShares);

        bool bPinned = false;
        for (int k = 0; k < vecOpen.size(); ++k) {
            StretchSlot &slot = vecSlots[vecOpen[k]];
            if (vecShares[k] < slot.nMin) {
                slot.nResult = slot.nMin;
                slot.bDone = bPinned = true;
            }
        }
        // Maximums wait for a round without minimum violations, because pinning a minimum shrinks
        // what the others get. Over 100 with equal weights, a minimum of 60 and a maximum of 45
        // both clash with the share of 50; once 60 is pinned, the other slot gets 40 and fits.
        if (!bPinned) {
            for (int k = 0; k < vecOpen.size(); ++k) {
                StretchSlot &slot = vecSlots[vecOpen[k]];
                if (vecShares[k] > slot.nMax) {
                    slot.nResult = slot.nMax;
                    slot.bDone = bPinned = true;
                }
            }
        }
        if (!bPinned) {
            for (int k = 0; k < vecOpen.size(); ++k) {
                vecSlots[vecOpen[k]].nResult = vecShares[k];
                vecSlots[vecOpen[k]].bDone = true;
            }
            return;
        }
    }
}

bool isFixedAlong(const QWidget *pWidget, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? pWidget->minimumWidth() == pWidget->maximumWidth()
                                         : pWidget->minimumHeight() == pWidget->maximumHeight();
}

} // namespace

// A fixed item's length is worked out afresh on each call, while a stretch item can only report
// what the last layout gave it.
int CWidgetListItem::length() const
{
    if (isSpace())
        return m_bFixed ? m_nSpace : m_nLaidOut;
    return m_bFixed ? m_pList->fixedLength(this) : m_nLaidOut;
}

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget *pParent)
    : CBaseWidget(QStringLiteral("widget_list"), false, pParent)
    , m_orientation(orientation)
{
}

CWidgetList::CWidgetList(Qt::Orientation orientation, const QString &qsBackgroundKey, int nLeft,
                         int nTop, int nRight, int nBottom, QWidget *pParent)
    : CBaseWidget(QStringLiteral("widget_list"), false, pParent)
    , CJiuGongBackgroundPainter(true, qsBackgroundKey, nLeft, nTop, nRight, nBottom)
    , m_orientation(orientation)
{
}

CWidgetList::~CWidgetList()
{
    // The filters come off while the item vector still exists; the base class deletes the child
    // widgets only after this body and the members are gone.
    for (const ItemPtr &pItem : m_vecItems)
        if (QWidget *pWidget = pItem->widget())
            pWidget->removeEventFilter(this);
}

// along() and across() map a size to the list's direction, so the layout code is written once for
// both orientations. In a vertical list a size of 30 by 80 is 80 along and 30 across.
int CWidgetList::along(const QSize &size) const
{
    return m_orientation == Qt::Horizontal ? size.width() : size.height();
}

int CWidgetList::across(const QSize &size) const
{
    return m_orientation == Qt::Horizontal ? size.height() : size.width();
}

QSize CWidgetList::fromAlongAcross(int nAlong, int nAcross) const
{
    return m_orientation == Qt::Horizontal ? QSize(nAlong, nAcross) : QSize(nAcross, nAlong);
}

void CWidgetList::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    changed();
}

void CWidgetList::setMargin(int nLeft, int nTop, int nRight, int nBottom)
{
    m_margins = QMargins(nLeft, nTop, nRight, nBottom);
    changed();
}

void CWidgetList::setSpacing(int nSpacing)
{
    m_nSpacing = std::max(0, nSpacing);
    changed();
}

void CWidgetList::addFixedWidget(QWidget *pWidget, int nAnchor, bool bFlag)
{
    insertWidget(count(), pWidget, true, 0, nAnchor, bFlag);
}

void CWidgetList::addStretchWidget(QWidget *pWidget, int nStretch, int nAnchor, bool bFlag)
{
    insertWidget(count(), pWidget, false, nStretch, nAnchor, bFlag);
}

void CWidgetList::insertFixedWidget(int nIndex, QWidget *pWidget, int nAnchor, bool bFlag)
{
    insertWidget(nIndex, pWidget, true, 0, nAnchor, bFlag);
}

void CWidgetList::insertStretchWidget(int nIndex, QWidget *pWidget, int nStretch, int nAnchor,
                                      bool bFlag)
{
    insertWidget(nIndex, pWidget, false, nStretch, nAnchor, bFlag);
}

void CWidgetList::insertWidget(int nIndex, QWidget *pWidget, bool bFixed, int nStretch, int nAnchor,
                               bool bFlag)
{
    // Adopting the list itself or one of its ancestors would make a loop in the parent chain.
    if (!pWidget || pWidget == this || pWidget->isAncestorOf(this))
        return;
    // A widget appears in the list at most once, so inserting it again moves it. The target index
    // counts the old position: moving A in A, B, C to index 3 takes it out first, lowers the index
    // to 2 and yields B, C, A. No layout runs in between; insertItem() does it at the end.
    const int nOld = indexOf(pWidget);
    if (nOld >= 0) {
        takeItem(nOld);
        if (nOld < nIndex)
            --nIndex;
    }
    if (pWidget->parentWidget() != this) {
        // setParent hides a widget; keep it hidden only if the caller hid it.
        const bool bExplicitlyHidden
            = pWidget->isHidden() && pWidget->testAttribute(Qt::WA_WState_ExplicitShowHide);
        pWidget->setParent(this);
        if (!bExplicitlyHidden)
            pWidget->show();
    }
    ItemPtr pItem(new CWidgetListItem(this));
    pItem->m_pWidget = pWidget;
    pItem->m_pRawWidget = pWidget;
    pItem->m_bFixed = bFixed;
    pItem->m_nStretch = std::max(0, nStretch);
    pItem->m_nAnchor = nAnchor;
    pItem->m_bFlag = bFlag;
    // Qt sets this attribute on an explicit resize or setGeometry(), so a widget sized before
    // insertion keeps that size instead of following its hint. It has to be read before
    // insertItem(), whose layout may call setGeometry() itself.
    pItem->m_bFollowHint = !pWidget->testAttribute(Qt::WA_Resized);
    measure(pItem.get());
    pWidget->installEventFilter(this);
    insertItem(nIndex, std::move(pItem));
}

void CWidgetList::addFixedSpace(int nLength)
{
    ItemPtr pItem(new CWidgetListItem(this));
    pItem->m_bFixed = true;
    pItem->m_nSpace = std::max(0, nLength);
    insertItem(count(), std::move(pItem));
}

void CWidgetList::addStretchSpace(int nStretch)
{
    ItemPtr pItem(new CWidgetListItem(this));
    pItem->m_bFixed = false;
    pItem->m_nStretch = std::max(0, nStretch);
    insertItem(count(), std::move(pItem));
}

void CWidgetList::insertFixedPlaceholder(int nIndex, const QSize &size, int nAnchor)
{
    ItemPtr pItem(new CWidgetListItem(this));
    pItem->m_bFixed = true;
    pItem->m_bPlaceholder = true;
    // Negative dimensions, such as those of a default QSize, become 0.
    pItem->m_placeholder = size.expandedTo(QSize(0, 0));
    pItem->m_nAnchor = nAnchor;
    insertItem(nIndex, std::move(pItem));
}

void CWidgetList::setPlaceholderSize(int nIndex, const QSize &size)
{
    if (nIndex < 0 || nIndex >= count())
        return;
    CWidgetListItem *pItem = m_vecItems[static_cast<size_t>(nIndex)].get();
    const QSize newSize = size.expandedTo(QSize(0, 0));
    // An unchanged size skips the layout, and items that are not placeholders are left alone.
    if (!pItem->m_bPlaceholder || pItem->m_placeholder == newSize)
        return;
    pItem->m_placeholder = newSize;
    changed();
}

QRect CWidgetList::itemGeometry(int nIndex) const
{
    const CWidgetListItem *pItem = getItem(nIndex);
    return pItem ? pItem->m_geometry : QRect();
}

void CWidgetList::insertItem(int nIndex, ItemPtr pItem)
{
    // An index out of range is clamped, so a negative one inserts at the front and one too large
    // appends.
    nIndex = std::clamp(nIndex, 0, count());
    m_vecItems.insert(m_vecItems.begin() + nIndex, std::move(pItem));
    changed();
}

// Detaches the item and its event filter but neither lays out nor reparents: callers must pass a
// valid index and call changed() once they are done.
CWidgetList::ItemPtr CWidgetList::takeItem(int nIndex)
{
    ItemPtr pItem = std::move(m_vecItems[static_cast<size_t>(nIndex)]);
    m_vecItems.erase(m_vecItems.begin() + nIndex);
    if (QWidget *pWidget = pItem->widget())
        pWidget->removeEventFilter(this);
    return pItem;
}

int CWidgetList::removeWidget(QWidget *pWidget)
{
    const int nIndex = indexOf(pWidget);
    if (nIndex < 0)
        return -1;
    takeItem(nIndex);
    changed();
    return nIndex;
}

void CWidgetList::setWidgetVisible(QWidget *pWidget, bool bVisible)
{
    if (indexOf(pWidget) < 0)
        return;
    pWidget->setVisible(bVisible);
    changed();
}

// Updates the item's preferred size, each dimension on its own. A widget never laid out gives its
// hint, or its current size if it does not follow hints. Later, a dimension the caller changed
// takes the current value, and an untouched one keeps its stored value unless hints are followed.
// Say 80 by 20 was measured and the layout stretched it to 80 by 30: a caller's resize to 100 by
// 30 gives 100 by 20, as the height of 30 came from the layout.
void CWidgetList::measure(const CWidgetListItem *pItem) const
{
    pItem->m_bStale = false;
    QWidget *pWidget = pItem->widget();
    if (!pWidget)
        return;
    const QSize current = pWidget->size();
    const QSize assigned = pItem->m_assigned;
    // A size differing from what the last layout gave means the caller
    // resized the widget: from then on that size is its own.
    const bool bWidthSet = assigned.isValid() && current.width() != assigned.width();
    const bool bHeightSet = assigned.isValid() && current.height() != assigned.height();
    // Resizing one dimension ends hint following for both; the other then keeps the value measured
    // last.
    if (bWidthSet || bHeightSet)
        pItem->m_bFollowHint = false;
    // A widget that keeps its own size is not asked for its hint.
    QSize hint = current;
    if (pItem->m_bFollowHint) {
        hint = pWidget->sizeHint();
        // A widget without a usable hint, such as a plain QWidget with no layout, is measured by
        // its current size.
        if (!hint.isValid())
            hint = current;
    }
    QSize measured = pItem->m_measured;
    if (bWidthSet || !assigned.isValid())
        measured.setWidth(pItem->m_bFollowHint ? hint.width() : current.width());
    else if (pItem->m_bFollowHint)
        measured.setWidth(hint.width());
    if (bHeightSet || !assigned.isValid())
        measured.setHeight(pItem->m_bFollowHint ? hint.height() : current.height());
    else if (pItem->m_bFollowHint)
        measured.setHeight(hint.height());
    pItem->m_measured = measured;
}

void CWidgetList::updateWidgetLength()
{
    for (const ItemPtr &pItem : m_vecItems)
        measure(pItem.get());
    changed();
}

void CWidgetList::updateWidgetLength(const QWidget *pWidget)
{
    const int nIndex = indexOf(pWidget);
    if (nIndex < 0)
        return;
    measure(m_vecItems[static_cast<size_t>(nIndex)].get());
    changed();
}

void CWidgetList::invalidateWidgetLength(const QWidget *pWidget)
{
    const int nIndex = indexOf(pWidget);
    if (nIndex < 0)
        return;
    // Cheaper than updateWidgetLength(): the hint is not read now but when the item is next
    // measured, in relayout() at the latest. The children stay in place until then.
    m_vecItems[static_cast<size_t>(nIndex)]->m_bStale = true;
    updateGeometry();
}

void CWidgetList::setAcrossFromHint(const QWidget *pWidget, bool bFromHint)
{
    const int nIndex = indexOf(pWidget);
    if (nIndex < 0 || m_vecItems[static_cast<size_t>(nIndex)]->m_bAcrossFromHint == bFromHint)
        return;
    m_vecItems[static_cast<size_t>(nIndex)]->m_bAcrossFromHint = bFromHint;
    // Announces a possibly different size hint without moving the children; crossSize() honours
    // the new setting from its next call.
    updateGeometry();
}

QWidget *CWidgetList::widgetAt(int nIndex) const
{
    const CWidgetListItem *pItem = getItem(nIndex);
    return pItem ? pItem->widget() : nullptr;
}

int CWidgetList::indexOf(const QWidget *pWidget) const
{
    // Null has to be turned away here, since spaces and placeholders are items without a widget.
    if (!pWidget)
        return -1;
    // Compares addresses without dereferencing them, so the search also works for a widget that is
    // being destroyed.
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i]->m_pRawWidget == pWidget)
            return static_cast<int>(i);
    return -1;
}

const CWidgetListItem *CWidgetList::getItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= count())
        return nullptr;
    return m_vecItems[static_cast<size_t>(nIndex)].get();
}

bool CWidgetList::isFixedSize(int nIndex) const
{
    const CWidgetListItem *pItem = getItem(nIndex);
    return pItem && pItem->isFixedSize();
}

QWidget *CWidgetList::popWidgetAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= count())
        return nullptr;
    ItemPtr pItem = takeItem(nIndex);
    changed();
    // The widget remains a visible child of the list, at its last position, until the caller
    // reparents, hides or deletes it. For a space or placeholder the result is null.
    return pItem->widget();
}

QVector<QWidget *> CWidgetList::popAll()
{
    QVector<QWidget *> vecWidgets;
    while (!m_vecItems.empty()) {
        // Taking from the front keeps the widgets in list order, and one changed() after the loop
        // replaces a layout per item.
        ItemPtr pItem = takeItem(0);
        if (QWidget *pWidget = pItem->widget())
            vecWidgets << pWidget;
    }
    changed();
    return vecWidgets;
}

void CWidgetList::clear()
{
    while (!m_vecItems.empty()) {
        // The item is taken out before its widget is hidden; otherwise the event filter would
        // answer each hide with a layout.
        ItemPtr pItem = takeItem(0);
        if (QWidget *pWidget = pItem->widget()) {
            // Later, not now: clear() may run inside one of these widgets'
            // own handlers. They stay children, so nothing outlives the list.
            pWidget->hide();
            pWidget->deleteLater();
        }
    }
    changed();
}

void CWidgetList::reset()
{
    relayout();
}

void CWidgetList::changed()
{
    updateGeometry();
    relayout();
    // Children that moved or resized repaint what they uncover on their own;
    // only a background picture of the list's own depends on the layout.
    if (backgroundImage())
        update();
}

bool CWidgetList::takesRoom(const CWidgetListItem *pItem) const
{
    if (pItem->isSpace() || pItem->isPlaceholder())
        return true;
    const QWidget *pWidget = pItem->widget();
    if (!pWidget)
        return false;
    // A hidden widget normally gives up its room; with m_bFlag set the gap stays, so its
    // neighbours do not shift.
    return !pWidget->isHidden() || pItem->m_bFlag;
}

int CWidgetList::fixedLength(const CWidgetListItem *pItem) const
{
    if (pItem->isSpace())
        return pItem->m_nSpace;
    if (pItem->isPlaceholder())
        return along(pItem->m_placeholder);
    const QWidget *pWidget = pItem->widget();
    if (!pWidget)
        return 0;
    const QSize minSize = pWidget->minimumSize();
    const QSize maxSize = pWidget->maximumSize();
    // Equal limits settle the length, so the widget need not be measured.
    if (isFixedAlong(pWidget, m_orientation))
        return along(minSize);
    measureIfStale(pItem);
    // The length has to respect the widget's limits: Qt would correct a size outside them in
    // setGeometry(), and measure() would then mistake the difference for a resize by the caller.
    return std::clamp(along(pItem->m_measured), along(minSize),
                      std::max(along(minSize), along(maxSize)));
}

int CWidgetList::crossSize(const CWidgetListItem *pItem) const
{
    if (pItem->isPlaceholder())
        return across(pItem->m_placeholder);
    const QWidget *pWidget = pItem->widget();
    if (!pWidget)
        return 0;
    // Reads the hint afresh each time and bypasses the stored measurement, so a size the caller
    // set does not count across the list.
    if (pItem->m_bAcrossFromHint) {
        const QSize hint = pWidget->sizeHint();
        if (hint.isValid())
            return across(hint);
    }
    const int nMin = across(pWidget->minimumSize());
    const int nMax = std::max(nMin, across(pWidget->maximumSize()));
    measureIfStale(pItem);
    return std::clamp(across(pItem->m_measured), nMin, nMax);
}

void CWidgetList::relayout()
{
    // Moving a child can lead back here through its events, for example when it shows or hides a
    // sibling; the nested call is dropped and the running pass finishes.
    if (m_bInLayout)
        return;
    m_bInLayout = true;

    // Sizes the caller gave children since the last layout are theirs now.
    // Size hints are re-read only on request: this runs on every change.
    Scratch<QRect> vecOldPlaces;
    for (const ItemPtr &pItem : m_vecItems) {
        // The old rectangles are kept in item order, and the last loop pairs them up again by
        // counting placeholders.
        if (pItem->m_bPlaceholder)
            vecOldPlaces.append(pItem->m_geometry);
        // Items that get no place in this pass, such as hidden widgets, report an empty rectangle.
        pItem->m_geometry = QRect();
        const QWidget *pWidget = pItem->widget();
        // This has to happen before any child is moved, because setGeometry() below overwrites the
        // size that reveals a caller's resize.
        if (pWidget
            && (pItem->m_bStale
                || (pItem->m_assigned.isValid() && pWidget->size() != pItem->m_assigned)))
            measure(pItem.get());
    }

    const QRect content = rect().marginsRemoved(m_margins);
    const int nAvailAlong = std::max(0, along(content.size()));
    const int nAvailAcross = std::max(0, across(content.size()));

    // Lengths along the list: fixed items first, then the rest by stretch.
    Scratch<CWidgetListItem *> vecRoom;
    Scratch<int> vecLength;
    Scratch<bool> vecSpacingBefore;
    Scratch<StretchSlot> vecSlots;
    Scratch<int> vecSlotOf;
    int nUsed = 0;
    bool bWidgetBefore = false;
    for (const ItemPtr &pItem : m_vecItems) {
        if (!takesRoom(pItem.get()))
            continue;
        // Spacing goes before each widget or placeholder except the first, and spaces add none.
        // With spacing 5, a widget of 30, a space of 10 and a widget of 20 take 30 + 10 + 5 + 20 =
        // 65.
        const bool bSpacing = !pItem->isSpace() && bWidgetBefore;
        if (!pItem->isSpace())
            bWidgetBefore = true;
        if (bSpacing)
            nUsed += m_nSpacing;
        vecRoom.append(pItem.get());
        vecSpacingBefore.append(bSpacing);
        if (pItem->m_bFixed) {
            const int nLength = fixedLength(pItem.get());
            vecLength.append(nLength);
            nUsed += nLength;
        } else {
            vecLength.append(0);
            // A stretch space has no limits of its own; a widget narrows them to its minimum and
            // maximum.
            StretchSlot slot { pItem->m_nStretch, 0, QWIDGETSIZE_MAX };
            if (const QWidget *pWidget = pItem->widget()) {
                slot.nMin = along(pWidget->minimumSize());
                slot.nMax = std::max(slot.nMin, along(pWidget->maximumSize()));
            }
            vecSlots.append(slot);
            // Remembers which entry of vecRoom the slot stands for, so its result can be written
            // back to the right length.
            vecSlotOf.append(vecRoom.size() - 1);
        }
    }
    // If the fixed items and spacing already exceed the room, the remainder is negative: stretch
    // items fall to their minimum and the row runs past the far edge.
    distribute(vecSlots, nAvailAlong - nUsed);
    for (int k = 0; k < vecSlots.size(); ++k)
        vecLength[vecSlotOf[k]] = vecSlots[k].nResult;

    // The size here only carries the top left corner through the axis mapping. In a vertical list
    // with margins of 4 left and 6 top, positions start at 6 along and 4 across.
    int nPos = along(QSize(content.left(), content.top()));
    const int nCrossStart = across(QSize(content.left(), content.top()));
    for (int i = 0; i < vecRoom.size(); ++i) {
        CWidgetListItem *pItem = vecRoom[i];
        if (vecSpacingBefore[i])
            nPos += m_nSpacing;
        const int nLength = vecLength[i];
        pItem->m_nLaidOut = nLength;
        QWidget *pWidget = pItem->widget();
        // A hidden widget that reserves room is not moved, yet the position still advances by its
        // length below.
        if (pItem->m_bPlaceholder || (pWidget && !pWidget->isHidden())) {
            const int nMin = pWidget ? across(pWidget->minimumSize()) : 0;
            const int nMax
                = pWidget ? std::max(nMin, across(pWidget->maximumSize())) : QWIDGETSIZE_MAX;
            int nCross = 0;
            int nOffset = 0;
            if (pItem->m_nAnchor == WidgetListAnchor_Fill) {
                // A widget that cannot fill the width is centred: with 40 available and a maximum
                // of 24 it gets 24 and an offset of 8.
                nCross = std::clamp(nAvailAcross, nMin, nMax);
                nOffset = (nAvailAcross - nCross) / 2;
            } else {
                // The minimum wins over the available room, so the offset can turn negative: a
                // minimum of 30 in a room of 20 sticks out by 10 at the start when anchored to the
                // end, and by 5 on both sides when centred.
                nCross = std::max(nMin, std::min(crossSize(pItem), nAvailAcross));
                if (pItem->m_nAnchor == WidgetListAnchor_Start)
                    nOffset = 0;
                else if (pItem->m_nAnchor == WidgetListAnchor_End)
                    nOffset = nAvailAcross - nCross;
                else
                    nOffset = (nAvailAcross - nCross) / 2;
            }
            const QRect geometry = m_orientation == Qt::Horizontal
                ? QRect(nPos, nCrossStart + nOffset, nLength, nCross)
                : QRect(nCrossStart + nOffset, nPos, nCross, nLength);
            pItem->m_geometry = geometry;
            if (pWidget) {
                if (pWidget->geometry() != geometry)
                    pWidget->setGeometry(geometry);
                // Recorded even when the geometry did not change, since the next measure()
                // compares the widget's size with this value.
                pItem->m_assigned = geometry.size();
            }
        }
        nPos += nLength;
    }
    // What the owner paints in a placeholder that moved is repainted; a
    // widget repaints what it uncovers on its own.
    int nPlace = 0;
    for (const ItemPtr &pItem : m_vecItems) {
        if (!pItem->m_bPlaceholder)
            continue;
        const QRect old = nPlace < vecOldPlaces.size() ? vecOldPlaces[nPlace] : QRect();
        ++nPlace;
        if (old != pItem->m_geometry)
            update(old.united(pItem->m_geometry));
    }
    m_bInLayout = false;
}

// Asks for the preferred length, so stretch widgets count with their measured length and stretch
// spaces with nothing. A fixed widget of 50 and a stretch widget measured at 80 with a minimum of
// 20, spacing 6 and no margins, give 136 here and 76 in minimumSizeHint().
QSize CWidgetList::sizeHint() const
{
    int nAlong = 0;
    int nAcross = 0;
    bool bWidgetBefore = false;
    for (const ItemPtr &pItem : m_vecItems) {
        if (!takesRoom(pItem.get()))
            continue;
        if (!pItem->isSpace()) {
            if (bWidgetBefore)
                nAlong += m_nSpacing;
            bWidgetBefore = true;
            nAcross = std::max(nAcross, crossSize(pItem.get()));
        }
        if (pItem->m_bFixed) {
            nAlong += fixedLength(pItem.get());
        } else if (const QWidget *pWidget = pItem->widget()) {
            const int nMin = along(pWidget->minimumSize());
            measureIfStale(pItem.get());
            nAlong += std::clamp(along(pItem->m_measured), nMin,
                                 std::max(nMin, along(pWidget->maximumSize())));
        }
    }
    return fromAlongAcross(nAlong, nAcross).grownBy(m_margins);
}

QSize CWidgetList::minimumSizeHint() const
{
    int nAlong = 0;
    int nAcross = 0;
    bool bWidgetBefore = false;
    for (const ItemPtr &pItem : m_vecItems) {
        if (!takesRoom(pItem.get()))
            continue;
        if (!pItem->isSpace()) {
            if (bWidgetBefore)
                nAlong += m_nSpacing;
            bWidgetBefore = true;
            nAcross = std::max(nAcross, crossSize(pItem.get()));
        }
        if (pItem->m_bFixed)
            nAlong += fixedLength(pItem.get());
        else if (const QWidget *pWidget = pItem->widget())
            nAlong += along(pWidget->minimumSize());
    }
    return fromAlongAcross(nAlong, nAcross).grownBy(m_margins);
}

bool CWidgetList::event(QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::ChildRemoved: {
        // A child deleted or moved elsewhere leaves the list with it.
        QObject *pChild = static_cast<QChildEvent *>(pEvent)->child();
        for (size_t i = 0; i < m_vecItems.size(); ++i) {
            // The child may be in the middle of its destructor, so it is identified by its stored
            // address and only touched if widget() still returns it.
            if (m_vecItems[i]->m_pRawWidget == pChild) {
                if (QWidget *pWidget = m_vecItems[i]->widget())
                    pWidget->removeEventFilter(this);
                m_vecItems.erase(m_vecItems.begin() + static_cast<std::ptrdiff_t>(i));
                changed();
                break;
            }
        }
        break;
    }
    // Qt posts this to the parent when a child calls updateGeometry(), so several changes in one
    // go usually cost a single new measurement.
    case QEvent::LayoutRequest:
        // A child's size hint or size limits changed.
        updateWidgetLength();
        break;
    default:
        break;
    }
    return CBaseWidget::event(pEvent);
}

bool CWidgetList::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The ToParent events report a child's own visibility changes. Plain show and hide events also
    // arrive when the whole list appears or disappears, which does not alter the layout.
    if ((pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::HideToParent)
        && pWatched->isWidgetType() && indexOf(static_cast<QWidget *>(pWatched)) >= 0)
        changed();
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

void CWidgetList::paintEvent(QPaintEvent *pEvent)
{
    CBaseWidget::paintEvent(pEvent);
    if (!backgroundImage())
        return;
    QPainter painter(this);
    drawBackground(&painter, rect());
}

void CWidgetList::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    // No new measurement is requested here: the list's own size changed, not the wishes of its
    // children.
    relayout();
}

void CWidgetList::showEvent(QShowEvent *pEvent)
{
    CBaseWidget::showEvent(pEvent);
    // Children are polished by now; size hints taken before may have moved.
    updateWidgetLength();
}

void CWidgetList::themeChanged()
{
    // Only the list's own background needs repainting. A child whose hint changes with the theme
    // is measured again once its updateGeometry() reaches the list as a layout request.
    update();
}

void CWidgetList::scaleChanged()
{
    update();
}

bool CWidgetList::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
