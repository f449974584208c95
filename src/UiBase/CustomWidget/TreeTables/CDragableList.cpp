/*
 * Stacks rows vertically and lets the user reorder them by dragging. A map from each row's index
 * to a slot drives the layout; it is the identity except during a drag, when the dragged row has
 * no entry. Row events enter through handleEvent: a press starts the drag, moves shift the row and
 * rearrange the slots, and a release commits the result. The row vector itself keeps its order
 * until that commit, so the stored drag index stays usable between moves.
 */
#include "TreeTables/CDragableList.h"

#include <QCursor>
#include <QPointer>
#include <QResizeEvent>

#include <algorithm>

namespace Wg {

bool columnIDLessThan(const CDragableListItem *pLeft, const CDragableListItem *pRight)
{
    return pLeft->getID() < pRight->getID();
}

CDragableList::CDragableList(QWidget *pParent)
    : CBaseWidget(QStringLiteral("customwidget_cdragablelist"), false, pParent)
{
}

CDragableList::~CDragableList()
{
    // Rows must not report a drag to a list being destroyed.
    if (m_nDragState == kDragging && m_vecItems.value(m_nDragIndex))
        m_vecItems.at(m_nDragIndex)->releaseMouse();
}

void CDragableList::addItem(int nId, const QString &qsName, int nWidth, bool bChecked,
                            const QString &qsValue)
{
    auto *pItem = new CDragableListItem(nId, qsName, nWidth, this);
    pItem->select(bChecked);
    CDragableListItemData data;
    data.value = qsValue;
    pItem->setData(data);
    addItem(pItem);
}

// The row is not reparented here, so the caller must have created it as a child of this list for
// its geometry to be in list coordinates. Null is ignored.
void CDragableList::addItem(CDragableListItem *pItem)
{
    if (!pItem)
        return;
    // Must run before the append, while the size still equals the new row's index.
    m_mapSlots[m_vecItems.size()] = m_vecItems.size();
    pItem->setFocusPolicy(Qt::NoFocus);
    pItem->setFixedHeight(kRowHeight);
    m_vecItems.append(pItem);
    m_nTotalHeight += kRowHeight;
    // Qt leaves a child hidden when it is added to a parent that is already visible.
    pItem->show();
    resetLayout(size());
}

void CDragableList::setItems(const QVector<CDragableListItem *> &vecItems)
{
    for (CDragableListItem *pItem : vecItems)
        addItem(pItem);
}

void CDragableList::selectAll()
{
    for (CDragableListItem *pItem : qAsConst(m_vecItems))
        pItem->select(true);
}

void CDragableList::invertAll()
{
    for (CDragableListItem *pItem : qAsConst(m_vecItems))
        pItem->select(!pItem->selected());
}

void CDragableList::resetAll()
{
    std::stable_sort(m_vecItems.begin(), m_vecItems.end(), columnIDLessThan);
    resetLayout(size());
}

void CDragableList::setScrollPosition(int nPosition)
{
    m_nScrollPosition = nPosition;
    resetLayout(size());
}

int CDragableList::columnIndex(int nId) const
{
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (m_vecItems.at(i)->getID() == nId)
            return i;
    }
    return -1;
}

void CDragableList::identitySlots()
{
    m_mapSlots.clear();
    for (int i = 0; i < m_vecItems.size(); ++i)
        m_mapSlots.insert(i, i);
}

void CDragableList::startDragColumn(int nId, int nY)
{
    if (nId < 0 || columnIndex(nId) < 0)
        return;
    m_nDragState = kDragging;
    m_nDragIndex = columnIndex(nId);
    m_nPressY = nY;
    m_nTargetSlot = m_nDragIndex;
    // Leaving out the dragged row makes resetLayout skip it, so a relayout cannot pull it from
    // under the cursor.
    m_mapSlots.clear();
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (i != m_nDragIndex)
            m_mapSlots.insert(i, i);
    }
    for (int i = 0; i < m_vecItems.size(); ++i) {
        if (i != m_nDragIndex)
            m_vecItems.at(i)->lower();
    }
    m_vecItems.at(m_nDragIndex)->grabMouse();
}

void CDragableList::draggingColumn(int nY)
{
    if (m_nDragState != kDragging)
        return;
    // A handler may delete this list or end the drag, which sets the drag index to -1, so both are
    // checked after each delivery.
    QPointer<CDragableList> pSelf(this);
    deliverEvent(Event_DragMoved, 0, 0, QString(), nullptr);
    if (!pSelf || m_nDragState != kDragging)
        return;
    CDragableListItem *pDragged = m_vecItems.at(m_nDragIndex);
    if (nY != m_nPressY) {
        // The press position is never updated, so nY has to be relative to the row: pressed at 5
        // and now at 12, the row moves by 7 and the cursor is at 5 in it again.
        pDragged->move(pDragged->x(), pDragged->y() + nY - m_nPressY);
        update();
    }
    bool bTaken = false;
    // A handler that sets the flag through the data pointer takes over this step; the row has
    // moved, but no slots change.
    deliverEvent(Event_DragStep, 0, 0, QString(), &bTaken);
    if (!pSelf || bTaken || m_nDragState != kDragging)
        return;
    const int nCursorY = mapFromGlobal(QCursor::pos()).y();
    int nOver = -1;
    for (int i = 0; i < m_vecItems.size(); ++i) {
        const QRect geometry = m_vecItems.at(i)->geometry();
        if (i != m_nDragIndex && geometry.top() < nCursorY && nCursorY <= geometry.bottom()) {
            nOver = i;
            break;
        }
    }
    if (nOver < 0)
        return;
    const int nSlot = m_mapSlots.value(nOver, -1);
    if (nSlot == -1 || nSlot == m_nTargetSlot)
        return;
    m_bOrderChanged = true;
    // The other rows keep their order around the free slot.
    int k = 0;
    // With four rows, dragging index 0 over slot 2 gives rows 1, 2 and 3 the slots 0, 1 and 3,
    // leaving 2 free.
    for (int j = 0; j < m_vecItems.size(); ++j) {
        if (j == m_nDragIndex)
            continue;
        const int nNew = k == nSlot ? k + 1 : k;
        m_mapSlots[j] = nNew;
        k = nNew + 1;
    }
    m_nTargetSlot = nSlot;
    resetLayout(size());
}

bool CDragableList::endDragColumn()
{
    const bool bChanged = m_bOrderChanged;
    if (m_nDragState != kDragging)
        return bChanged;
    CDragableListItem *pDragged = m_vecItems.at(m_nDragIndex);
    pDragged->releaseMouse();
    m_vecItems.remove(m_nDragIndex);
    // The target slot already counts positions without the dragged row, so it is the insert index
    // after the removal: 0, 1, 2, 3 with target 2 becomes 1, 2, 0, 3.
    m_vecItems.insert(qBound(0, m_nTargetSlot, m_vecItems.size()), pDragged);
    identitySlots();
    m_nDragState = 0;
    m_nDragIndex = -1;
    m_nPressY = -1;
    m_nTargetSlot = -1;
    m_bOrderChanged = false;
    resetLayout(size());
    return bChanged;
}

void CDragableList::moveColumn_byIndex(int nFrom, int nTo)
{
    if (nFrom < 0 || nFrom >= m_vecItems.size())
        return;
    CDragableListItem *pItem = m_vecItems.takeAt(nFrom);
    // nTo applies to the list after removal and is clamped, so an index past the end puts the row
    // last.
    m_vecItems.insert(qBound(0, nTo, m_vecItems.size()), pItem);
    resetLayout(size());
}

void CDragableList::resetLayout(QSize size)
{
    for (int i = 0; i < m_vecItems.size(); ++i) {
        const int nSlot = m_mapSlots.value(i, -1);
        // Slot 2 scrolled by 10 lands at 2 * kRowHeight - 10.
        if (nSlot >= 0 && m_vecItems.at(i))
            m_vecItems.at(i)->setGeometry(0, kRowHeight * nSlot - m_nScrollPosition, size.width(),
                                          m_vecItems.at(i)->height());
    }
}

bool CDragableList::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Pressed:
        startDragColumn(nParam1, qsText.toInt());
        return true;
    case CPushButton::Event_Moved:
        draggingColumn(qsText.toInt());
        return true;
    // If both events arrive for one press, the second finds no drag running and changes nothing.
    case CPushButton::Event_Released:
    case CPushButton::Event_Clicked:
        endDragColumn();
        return true;
    case CPushButton::Event_DragEnd:
        if (nParam2 == CPushButton::DragEndParam)
            endDragColumn();
        return true;
    default:
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
}

void CDragableList::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(pEvent->size());
}

} // namespace Wg
