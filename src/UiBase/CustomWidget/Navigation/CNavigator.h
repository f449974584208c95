#pragma once

// A vertical navigation tree: the entries (CNaviItem) of expanded branches are
// stacked in a scrolling list, one entry is the selection, and the user's pick
// reaches the owner as record 213 (left unconsumed, so it climbs on).
// Keys: Up/Down move the hover, Left folds (or goes to the parent), Right
// unfolds (or goes to the first child), Return/Enter/Space pick the hovered
// entry as a press does (213).
// Choices: the list holds only the listed entries in and near the viewport,
// the rows above them being the list's top margin, so trees of any size lay
// out and scroll in time proportional to what is shown; entries that are not
// listed are hidden. Records 214 re-lay out once per event-loop turn
// (coalesced); the navigator's own operations re-lay out at once. The item
// height is in pixels at 100 % and follows the display scale.

#include <QPointer>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CNaviItem;
class CScrollArea;
class CWidgetList;

class CNavigator : public CBaseWidget
{
    Q_OBJECT
public:
    // The integer is not used.
    explicit CNavigator(int nUnused, QWidget *pParent = nullptr);
    ~CNavigator() override;

    // A top-level entry; null is ignored.
    void addChildItem(CNaviItem *pItem);
    CNaviItem *getItemByID(int nId) const;
    CNaviItem *selectedItem() const { return m_pSelected; }
    void setSeletcedItem(int nId);

    void expandAll();
    void collapseAll();

    void setItemHeight(int nHeight);
    int itemHeight() const { return m_nItemHeight; }

    // Empties the tree (entries are deleted later) and the selection.
    void clear();

    // The entries of expanded branches in display order (the root excluded).
    QVector<CNaviItem *> listedItems();
    // The entry the keyboard hover is on, or null.
    CNaviItem *currentItem() const { return m_pCurrent; }
    // Scrolls so that a listed entry is in view.
    void scrollToItem(CNaviItem *pItem);
    CScrollArea *scrollArea() const { return m_pScrollArea; }
    CWidgetList *list() const;

    void themeChanged() override;
    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    // The viewport's resize: a hidden navigator learns its height only when shown.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    virtual void resetLayout(const QSize &size);

private:
    friend class CNaviItem; // an entry being destroyed asks for a layout
    void relayoutNow();
    void requestLayout();
    static void setExpandedTree(CNaviItem *pItem, bool bExpanded);
    void rebuildListing();
    // Puts the listed entries near the viewport into the list.
    void fillWindow(bool bForce);
    int rowHeight() const;
    void setCurrent(CNaviItem *pItem);
    void moveCurrent(int nStep);

    class CEntryList;

    QPointer<CNaviItem> m_pRoot;
    int m_nItemHeight = 20;
    CEntryList *m_pList = nullptr;
    CScrollArea *m_pScrollArea = nullptr;
    QPointer<CNaviItem> m_pSelected;
    QPointer<CNaviItem> m_pCurrent;

    QVector<QPointer<CNaviItem>> m_vecListed;
    // The entries now in the list: m_vecListed[m_nFirst .. m_nFirst + size).
    QVector<QPointer<CNaviItem>> m_vecWindow;
    int m_nFirst = 0;
    int m_nWindowRow = -1; // row height the window was filled with
    bool m_bListingDirty = true;
    bool m_bLayoutPosted = false;
};

} // namespace Wg
