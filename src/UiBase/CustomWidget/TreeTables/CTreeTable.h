#pragma once

// An abstract table view for hierarchical rows. Every row is a CTreeTableItem;
// the tree (indentation, guide lines, expander boxes, names) is drawn in the
// vertical header, CTreeTableVerticalHeader, which acts as a fixed first
// column; the data cells are the columns of a QStandardItemModel that a
// derived class fills, lazily: as rows come into view the table calls
// updateItem() for rows whose data record is not yet marked updated. Folding
// hides rows rather than removing them. A setting menu on right click offers
// lock/unlock of the layout (record 59), column width adjustment, export and
// copy; the column widths are saved to and restored from a short string.
// Ownership: the table owns every item it creates, including the root.
// removeItem, clearItem and clear destroy the items they take out (children
// before parents); pointers to them are dangling afterwards.
// The row of an item is found through a map rebuilt lazily after a change of
// structure; appending in display order (depth first) keeps it current, so a
// tree built that way costs constant time per row.
// The tree column's width follows the widest name, measured incrementally:
// new items and the rows in view are measured, everything again after a
// removal, a clearItem or a theme change; a rename far out of view or under a
// folded branch shows when it comes into view. Folding hides a branch's rows
// in one pass over them.
// loadConfigStr leaves a column as it is for an entry that is not a whole
// number in [1, kMaxColumnWidth], so a damaged stored layout never hides a
// column nor makes one wider than any screen.

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

#include "CoreWidgets/CEventTableView.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

class QAction;
class QStandardItemModel;

namespace Wg {

class CBaseTableRowSettingWidget;
class CMenu;
class CStandScrollBar;
class CTreeTableItem;
class CTreeTableVerticalHeader;

class CTreeTable : public CEventTableView, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    enum EEventId {
        Event_LockLayout = 59,
    };
    // Row height before any setItemHeight, and the horizontal header's height.
    static constexpr int kDefaultRowHeight = 18;
    static constexpr int kRowSettingMin = 16;
    static constexpr int kRowSettingMax = 24;
    // Widest column a stored layout may ask for, and widest the tree column
    // grows for its names, in pixels.
    static constexpr int kMaxColumnWidth = 10000;
    // Tallest row or header a host may set; other heights (and 0 or less)
    // are refused with a WARN line.
    static constexpr int kMaxItemHeight = 1000;

    explicit CTreeTable(QWidget *pParent = nullptr);
    ~CTreeTable() override;

    // Items.
    CTreeTableItem *appendItem(CTreeTableItem *pParent);
    CTreeTableItem *insertItem(int nIndex, CTreeTableItem *pParent);
    void removeItem(CTreeTableItem *pItem);
    void clearItem(CTreeTableItem *pItem);
    void clear();
    CTreeTableItem *itemAt(int nRow) const;
    int itemIndex(CTreeTableItem *pItem) const;
    // The display list's length (the root included).
    int itemCount() const { return m_vecDisplay.size(); }
    CTreeTableItem *rootItem() const { return m_pRoot; }
    // Every item in display order, the root first.
    const QVector<CTreeTableItem *> &displayList() const { return m_vecDisplay; }
    void expandItem(CTreeTableItem *pItem);
    void foldItem(CTreeTableItem *pItem);
    void showItem(CTreeTableItem *pItem);
    void hideItem(CTreeTableItem *pItem);
    void updateVisibleItems(bool bToEnd);

    QStandardItemModel *itemModel() const { return m_pModel; }
    // Fills one cell (the model creates its item); the cheap way for
    // updateItem, as QStandardItemModel::setItem announces a layout change.
    void setCellData(int nRow, int nColumn, const QVariant &value, int nRole = Qt::DisplayRole);
    CTreeTableVerticalHeader *treeColumn() const { return m_pTreeColumn; }

    // Look and layout.
    void setHeaderHeight(int nHeight);
    void setItemHeight(int nHeight, int nRow);

    // Setting menu.
    CMenu *getSettingMenu() const { return m_pMenu; }
    QAction *addMenuAction(const QString &qsText);
    void addMenuSeparator();
    void enableLockUi(bool bEnable);
    CBaseTableRowSettingWidget *rowSettingWidget() const { return m_pRowSetting; }

    // Configuration: "tree width:w0,w1,...".
    QString saveConfigStr() const;
    virtual void loadConfigStr(const QString &qsConfig);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    virtual void updateItem(int nRow) = 0;
    virtual void adjustColumnWidth(bool bChecked) = 0;
    virtual void headerDoubleClicked(int nRow);
    virtual void exportData();
    virtual void copyData();

    void createUi();
    void adjustVerticalHeaderWidth();
    int recursiveShow(CTreeTableItem *pItem, int nRow, bool bExpanded);
    int recursiveHide(CTreeTableItem *pItem, int nRow);

    void keyPressEvent(QKeyEvent *pEvent) override;
    // A new style or style sheet: the cell delegate learns the style again.
    void changeEvent(QEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

protected slots:
    void slotViewportChanged(int nValue);
    void slotViewportChanged(int nMin, int nMax);
    void onLockTriggered(bool bChecked);
    void onUnlockTriggerd(bool bChecked);
    void onCustomizeColumnTriggered(bool bChecked);
    void onAdjustColumnWidthTriggered(bool bChecked);
    void onAdjustRowHeightTriggered(bool bChecked);
    void onExportDataTriggered(bool bChecked);
    void onCopyDataTriggered(bool bChecked);
    void onHeaderDoubleClicked(int nRow);

private:
    friend class CTreeTableVerticalHeader;
    class RowBatch;
    // Lays the rows out again after a batch of hidden or shown rows.
    void rowsRelaidOut(int nFirstRow);
    struct Measure;

    // Display-list position of an item; -1 when it is not in the table.
    int position(const CTreeTableItem *pItem) const;
    void invalidatePositions();
    // The last item of an item's branch (itself without children).
    static const CTreeTableItem *deepestLast(const CTreeTableItem *pItem);
    static int branchSize(const CTreeTableItem *pItem);
    // Destroys an item's descendants, children before parents.
    static void destroyDescendants(CTreeTableItem *pItem);
    CTreeTableItem *createItemAt(CTreeTableItem *pParent, int nChildIndex, int nPosition);
    // Hides rows from nFirstRow to the last row of pItem's branch.
    void hideBranchRows(int nFirstRow, const CTreeTableItem *pItem);
    // Removes display positions [nFirst, nFirst + nCount) and their rows.
    void takeRows(int nFirst, int nCount);
    bool hasFoldedAncestor(const CTreeTableItem *pItem) const;
    // The last row of the branch of the item at nRow when that item is folded
    // (its descendants are hidden and not filled), else nRow.
    int lastRowShownFrom(int nRow) const;
    // The tree column width the names need (see CTreeTableVerticalHeader).
    int measureTreeColumn();
    void applyTheme();

    CTreeTableVerticalHeader *m_pTreeColumn = nullptr;
    CStandScrollBar *m_pVerticalBar = nullptr;
    QStandardItemModel *m_pModel = nullptr;
    CTreeTableItem *m_pRoot;
    QVector<CTreeTableItem *> m_vecDisplay;
    QAction *m_pLockAction = nullptr;
    QAction *m_pUnlockAction = nullptr;
    QAction *m_pLockSeparator = nullptr;
    QAction *m_pAdjustColumnAction = nullptr;
    QAction *m_pExportAction = nullptr;
    QAction *m_pCopyAction = nullptr;
    CMenu *m_pMenu = nullptr;
    CBaseTableRowSettingWidget *m_pRowSetting = nullptr;

    mutable QHash<const CTreeTableItem *, int> m_hashPosition;
    mutable bool m_bPositionsValid = true;
    // True while updateVisibleItems asks for fills (setCellData is silent).
    bool m_bFillingView = false;
    std::unique_ptr<Measure> m_pMeasure;
};

} // namespace Wg
