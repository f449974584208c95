#pragma once

// The column setting list: the columns of a table as a vertical list of rows
// (CDragableListItem, 31 pixels high), each with a check box and the name.
// The user reorders them by pressing a row and dragging it: the other rows
// move aside to show where it would land, and on release it is moved there.
// Records while dragging: 38 (the row moved) and 37 (data: a bool*; a
// receiver that sets it to true takes the step over, for instance to scroll).
// The list has no scroll bar of its own: the owner scrolls it with
// setScrollPosition and sizes its range from totalHeight().

#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"
#include "TreeTables/CDragableListItem.h"

namespace Wg {

class CDragableList : public CBaseWidget
{
public:
    enum EEventId {
        Event_DragStep = 37,
        Event_DragMoved = 38,
    };
    static constexpr int kRowHeight = 31;
    // The drag state while a row follows the mouse.
    static constexpr int kDragging = 3;

    explicit CDragableList(QWidget *pParent = nullptr);
    ~CDragableList() override;

    void addItem(int nId, const QString &qsName, int nWidth, bool bChecked, const QString &qsValue);
    // A row made by the caller must already be a child of the list.
    void addItem(CDragableListItem *pItem);
    void setItems(const QVector<CDragableListItem *> &vecItems);
    QVector<CDragableListItem *> itemList() const { return m_vecItems; }
    void selectAll();
    void invertAll();
    // Rows back in ascending id order; check marks stay.
    void resetAll();
    void setScrollPosition(int nPosition);
    int scrollPosition() const { return m_nScrollPosition; }
    int totalHeight() const { return m_nTotalHeight; }

protected:
    int columnIndex(int nId) const;
    void startDragColumn(int nId, int nY);
    void draggingColumn(int nY);
    bool endDragColumn();
    void moveColumn_byIndex(int nFrom, int nTo);
    void resetLayout(QSize size);

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void identitySlots();

    QVector<CDragableListItem *> m_vecItems;
    int m_nTotalHeight = 0;
    int m_nScrollPosition = 0;
    bool m_bOrderChanged = false;
    int m_nDragState = 0;
    int m_nDragIndex = -1;
    int m_nPressY = -1;
    int m_nTargetSlot = -1;
    QMap<int, int> m_mapSlots;
};

// Orders rows by ascending id.
bool columnIDLessThan(const CDragableListItem *pLeft, const CDragableListItem *pRight);

} // namespace Wg
