/*
 * Shows a tree of items as table rows, with the vertical header as the tree column. m_vecDisplay
 * lists the items depth first with the root at index 0, so the item at position p is model row p -
 * 1; the tree, this list and the model rows must change together. Folding hides rows and removes
 * none, so row numbers stay. Scroll bar changes lead to updateVisibleItems(), which has the rows
 * in view filled through updateItem() and then fits the tree column. Measured name widths are kept
 * in m_pMeasure until the font changes.
 */
#include "TreeTables/CTreeTable.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "FormatKit/ScreenGeometry.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CTreeTableItem.h"
#include "TreeTables/CTreeTableItemDelegate.h"
#include "TreeTables/CTreeTableVerticalHeader.h"

namespace Wg {

namespace {

const char *const kTreeWidthKey = "siz_tree_v_header_width";
const char *const kNameFontKey = "fnt_default_normal";
const int kVerticalBarId = 0;
const int kHorizontalBarId = 1;
// Geometry of the tree column's width rule (see CTreeTableVerticalHeader).
constexpr int kLevelWidth = 22;
constexpr int kBaseWidth = 26;
constexpr int kIconWidth = 26;
constexpr int kPictureGap = 4;

} // namespace

// A batch of row hiding or showing. With the header's updates and signals
// on, each hidden section would re-compute every section position and queue
// its own repaint; the batch lays the view out once at its end instead.
class CTreeTable::RowBatch
{
public:
    RowBatch(CTreeTable *pTable, int nFirstRow)
        : m_pTable(pTable)
        , m_nFirstRow(nFirstRow)
        , m_pHeader(pTable->verticalHeader())
        , m_bWasEnabled(m_pHeader->updatesEnabled())
        , m_bWasBlocked(m_pHeader->signalsBlocked())
    {
        // The earlier states were saved and are put back at the end, so a batch inside another
        // does not switch the header on too early.
        m_pHeader->setUpdatesEnabled(false);
        m_pHeader->blockSignals(true);
    }
    ~RowBatch()
    {
        // Signals and updates come back before rowsRelaidOut(), because a repaint asked of a
        // widget with updates off is dropped.
        m_pHeader->blockSignals(m_bWasBlocked);
        m_pHeader->setUpdatesEnabled(m_bWasEnabled);
        m_pTable->rowsRelaidOut(m_nFirstRow);
    }

private:
    CTreeTable *m_pTable;
    int m_nFirstRow;
    // Must stay declared before the two flags: members are initialised in declaration order, and
    // the flags are read through this pointer.
    QHeaderView *m_pHeader;
    bool m_bWasEnabled;
    bool m_bWasBlocked;
};

// Running maxima of the tree column's width rule.
struct CTreeTable::Measure
{
    int nMaxLevel = 0;
    int nMaxText = 0;
    bool bIcon = false;
    int nMaxPicture = 0;
    bool bPicture = false;
    // Asks for a new pass over every item. A maximum can grow with a new item but cannot shrink
    // when one leaves, so removals and font changes set this.
    bool bFull = true;
    // Items created since the last measuring. These are plain pointers, so code that deletes items
    // must also set bFull or call reset() before the list is read again.
    QVector<CTreeTableItem *> vecPending;
    // Widths of names measured so far (names repeat: the same security in
    // several accounts), and the widest a single character can be.
    QHash<QString, int> hashWidths;
    int nMaxCharWidth = 0;

    // Puts everything but the name widths back to its default, bFull = true included. The widths
    // depend on the font alone, so the places where the font changes clear them separately.
    void reset()
    {
        QHash<QString, int> hashKeep;
        hashKeep.swap(hashWidths);
        *this = Measure();
        hashWidths.swap(hashKeep);
    }
    void add(const CTreeTableItem *pItem, const QFontMetrics &metrics)
    {
        nMaxLevel = qMax(nMaxLevel, pItem->level());
        const QString qsName = pItem->name();
        // A name too short to be wider than the widest so far needs no shaping.
        if (qsName.size() * nMaxCharWidth > nMaxText) {
            // With characters at most 12 wide and a widest name of 60 so far, a name of 5
            // characters is skipped (5 * 12 is not above 60) and one of 6 gets here.
            auto it = hashWidths.constFind(qsName);
            if (it == hashWidths.constEnd())
                it = hashWidths.insert(qsName, metrics.horizontalAdvance(qsName));
            nMaxText = qMax(nMaxText, it.value());
        }
        if (const CTreeTableItemStyle *pStyle = pItem->style()) {
            bIcon = bIcon || !pStyle->iconKey.isEmpty();
            if (pStyle->pixmap) {
                bPicture = true;
                nMaxPicture = qMax(nMaxPicture, pStyle->pixmap->width());
            }
        }
    }
    int width() const
    {
        // A widest name of 80, a deepest level of 2, an icon and no picture give 80 + 22 * 2 + 26
        // + 26 = 176. The maxima may come from different items, so the sum can exceed what the
        // widest row needs.
        return nMaxText + kLevelWidth * nMaxLevel + kBaseWidth + (bIcon ? kIconWidth : 0)
            + (bPicture ? nMaxPicture + kPictureGap : 0);
    }
};

CTreeTable::CTreeTable(QWidget *pParent)
    : CEventTableView(pParent)
    , m_pRoot(new CTreeTableItem(nullptr, QString()))
    , m_pMeasure(new Measure)
{
    setObjectName(QStringLiteral("tree_table"));
    // The root takes position 0 but has no model row; this is where the - 1 and + 1 between
    // positions and rows come from.
    m_vecDisplay.append(m_pRoot);
    m_hashPosition.insert(m_pRoot, 0);

    m_pMenu = new CMenu(this);
    m_pLockAction = m_pMenu->addAction(tr("锁定布局"));
    connect(m_pLockAction, &QAction::triggered, this, &CTreeTable::onLockTriggered);
    m_pUnlockAction = m_pMenu->addAction(tr("解锁布局"));
    connect(m_pUnlockAction, &QAction::triggered, this, &CTreeTable::onUnlockTriggerd);
    m_pLockSeparator = m_pMenu->addSeparator();
    m_pAdjustColumnAction = m_pMenu->addAction(tr("调整列宽"));
    connect(m_pAdjustColumnAction, &QAction::triggered, this,
            &CTreeTable::onAdjustColumnWidthTriggered);
    m_pMenu->addSeparator();
    m_pExportAction = m_pMenu->addAction(tr("导出数据"));
    connect(m_pExportAction, &QAction::triggered, this, &CTreeTable::onExportDataTriggered);
    m_pCopyAction = m_pMenu->addAction(tr("复制数据"));
    connect(m_pCopyAction, &QAction::triggered, this, &CTreeTable::onCopyDataTriggered);

    m_pRowSetting = new CBaseTableRowSettingWidget(this);
    m_pRowSetting->setRange(kRowSettingMin, kRowSettingMax);
    m_pRowSetting->hide();

    createUi();
    applyTheme();
}

CTreeTable::~CTreeTable()
{
    // Nothing may reach the items or this table from here on.
    disconnect(m_pVerticalBar, nullptr, this, nullptr);
    m_pTreeColumn->detachTable();
    m_pTreeColumn->deleteLater();
    // The view lets go of the model before it is deleted. The model was made without a parent, so
    // no parent frees it.
    setModel(nullptr);
    delete m_pModel;
    // Frees what is below the root but not the root itself, which is deleted next.
    destroyDescendants(m_pRoot);
    delete m_pRoot;
}

void CTreeTable::createUi()
{
    setFrameStyle(QFrame::NoFrame);
    m_pTreeColumn = new CTreeTableVerticalHeader(this);
    setVerticalHeader(m_pTreeColumn);
    m_pTreeColumn->setFixedWidth(uiResource()->getSize(kTreeWidthKey));
    m_pTreeColumn->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum (from its font) would overrule small row heights.
    m_pTreeColumn->setMinimumSectionSize(1);
    m_pTreeColumn->setDefaultSectionSize(kDefaultRowHeight);
    m_pVerticalBar = new CStandScrollBar(kVerticalBarId, Qt::Vertical, this);
    setVerticalScrollBar(m_pVerticalBar);
    setHorizontalScrollBar(new CStandScrollBar(kHorizontalBarId, Qt::Horizontal, this));
    m_pModel = new QStandardItemModel;
    setModel(m_pModel);
    // Plain text cells laid out once instead of the standard delegate's
    // several layouts per cell, at the same pixels.
    setItemDelegate(new CTreeTableItemDelegate(this));
    setWordWrap(false);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setFixedHeight(kDefaultRowHeight);
    // Scrolling changes the value, and a change of the content's or the view's height changes the
    // range; either can bring unfilled rows into view.
    connect(m_pVerticalBar, &QScrollBar::valueChanged, this,
            qOverload<int>(&CTreeTable::slotViewportChanged));
    connect(m_pVerticalBar, &QScrollBar::rangeChanged, this,
            qOverload<int, int>(&CTreeTable::slotViewportChanged));
    connect(m_pTreeColumn, &CTreeTableVerticalHeader::sigDoubleClicked, this,
            &CTreeTable::onHeaderDoubleClicked);
}

void CTreeTable::applyTheme()
{
    // The kind's sheet, and the cells' own colours, which its selectors may
    // not reach on a table view.
    const QString qsCells
        = QStringLiteral("QTableView{background-color:%1;color:%2;"
                         "selection-background-color:%3;selection-color:%4;}")
              .arg(
                  uiResource()->getColorSheetByKey(QStringLiteral("clr_table_background")),
                  uiResource()->getColorSheetByKey(QStringLiteral("clr_table_text_default")),
                  uiResource()->getColorSheetByKey(QStringLiteral("clr_table_background_selected")),
                  uiResource()->getColorSheetByKey(QStringLiteral("clr_table_text_selected")));
    // The cells' rules come last, because between style sheet rules of equal weight the later one
    // wins.
    setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeTable, nullptr) + qsCells);
    if (auto *pDelegate = qobject_cast<CTreeTableItemDelegate *>(itemDelegate()))
        pDelegate->clearLayoutCache(); // (an unchanged sheet sends no style change)
    m_pMeasure->bFull = true;
    m_pMeasure->hashWidths.clear(); // another font
}

void CTreeTable::themeChanged()
{
    // Has to come first: it marks the measured widths as stale, and without that the width below
    // would rest on the old font.
    applyTheme();
    adjustVerticalHeaderWidth();
    viewport()->update();
}

void CTreeTable::scaleChanged()
{
    m_pMeasure->bFull = true;
    m_pMeasure->hashWidths.clear(); // another font
    adjustVerticalHeaderWidth();
}

void CTreeTable::setFixFont()
{
    m_pMeasure->bFull = true;
    m_pMeasure->hashWidths.clear(); // another font
    adjustVerticalHeaderWidth();
}

// ---- positions -------------------------------------------------------------

int CTreeTable::position(const CTreeTableItem *pItem) const
{
    if (!pItem)
        return -1;
    // The index is rebuilt at the first lookup after a change, not at the change itself.
    if (!m_bPositionsValid) {
        m_hashPosition.clear();
        m_hashPosition.reserve(m_vecDisplay.size());
        for (int i = 0; i < m_vecDisplay.size(); ++i)
            m_hashPosition.insert(m_vecDisplay.at(i), i);
        m_bPositionsValid = true;
    }
    // An item that is not in the table gives -1 and the root gives 0, which is why callers test
    // for <= 0 to refuse both. The item is looked up by its address and is not read.
    return m_hashPosition.value(pItem, -1);
}

void CTreeTable::invalidatePositions()
{
    m_bPositionsValid = false;
}

const CTreeTableItem *CTreeTable::deepestLast(const CTreeTableItem *pItem)
{
    // The last row of a branch belongs to the last child of the last child, and so on down; a
    // childless item is its own answer.
    while (!pItem->isEmpty())
        pItem = pItem->lastChild();
    return pItem;
}

// Counts the item itself: with two children, one of which has three childless children, the result
// is 1 + 1 + (1 + 3) = 6.
int CTreeTable::branchSize(const CTreeTableItem *pItem)
{
    int nSize = 1;
    for (const CTreeTableItem *pChild : pItem->children())
        nSize += branchSize(pChild);
    return nSize;
}

void CTreeTable::destroyDescendants(CTreeTableItem *pItem)
{
    // Iterative post-order: deep trees must not exhaust the stack.
    QVector<CTreeTableItem *> vecStack = pItem->children();
    QVector<CTreeTableItem *> vecOrder;
    // For children B and C, where B has a child D, the order collected is C, B, D, and the
    // deletion runs D, B, C.
    while (!vecStack.isEmpty()) {
        CTreeTableItem *pNext = vecStack.takeLast();
        vecOrder.append(pNext);
        vecStack += pNext->children();
    }
    // Reversed pre-order (children pushed after their parent) puts every
    // child before its parent.
    for (int i = vecOrder.size() - 1; i >= 0; --i)
        delete vecOrder.at(i);
    // The item itself stays alive and must not keep pointers to the children just freed.
    pItem->clear();
}

// ---- items -----------------------------------------------------------------

CTreeTableItem *CTreeTable::createItemAt(CTreeTableItem *pParent, int nChildIndex, int nPosition)
{
    auto *pItem = new CTreeTableItem(pParent, QString());
    pParent->insertChild(nChildIndex, pItem);
    if (nPosition == m_vecDisplay.size()) {
        // Appending in display order keeps every position as it was.
        m_vecDisplay.append(pItem);
        if (m_bPositionsValid)
            m_hashPosition.insert(pItem, nPosition);
    } else {
        // Every later item moves down by one, so the stored positions no longer hold.
        m_vecDisplay.insert(nPosition, pItem);
        invalidatePositions();
    }
    // Position 1 is row 0. List and model have to grow by the same row, or itemAt() would pair
    // rows with the wrong items.
    m_pModel->insertRow(nPosition - 1);
    // When a full pass is due, the item will be measured by it and need not be noted.
    if (!m_pMeasure->bFull)
        m_pMeasure->vecPending.append(pItem);
    return pItem;
}

CTreeTableItem *CTreeTable::appendItem(CTreeTableItem *pParent)
{
    if (!pParent)
        pParent = m_pRoot;
    // A parent that is not in this table is refused with null.
    if (position(pParent) < 0)
        return nullptr;
    // The new item goes after the parent's whole branch, not just after the parent: a parent at
    // position 3 with two childless children ends at 5, so the new item gets 6.
    const int nAnchor = position(deepestLast(pParent));
    return createItemAt(pParent, -1, nAnchor + 1);
}

CTreeTableItem *CTreeTable::insertItem(int nIndex, CTreeTableItem *pParent)
{
    if (!pParent)
        pParent = m_pRoot;
    if (position(pParent) < 0)
        return nullptr;
    // The new item takes the place of the child now at nIndex, which moves down with its branch.
    // An index out of range, negative included, appends instead.
    if (nIndex >= 0 && nIndex < pParent->size())
        return createItemAt(pParent, nIndex, position(pParent->childAt(nIndex)));
    return appendItem(pParent);
}

void CTreeTable::takeRows(int nFirst, int nCount)
{
    if (nCount <= 0)
        return;
    // nFirst is a position: removing 2 items from position 4 takes the model rows 3 and 4.
    m_pModel->removeRows(nFirst - 1, nCount);
    m_vecDisplay.remove(nFirst, nCount);
    invalidatePositions();
    m_pMeasure->bFull = true;
}

void CTreeTable::removeItem(CTreeTableItem *pItem)
{
    // The root is refused as well as null and unknown items; clear() is what empties the table.
    const int nPosition = position(pItem);
    if (nPosition <= 0)
        return;
    // The rows go first, while the branch can still be counted. The item is then cut from its
    // parent before it is freed, so that the parent keeps no dangling pointer.
    takeRows(nPosition, branchSize(pItem));
    if (pItem->parent())
        pItem->parent()->removeChild(pItem);
    destroyDescendants(pItem);
    delete pItem;
}

void CTreeTable::clearItem(CTreeTableItem *pItem)
{
    const int nPosition = position(pItem);
    if (nPosition <= 0)
        return;
    // Leaves out the item's own row, hence one position further and one row fewer. For a childless
    // item the count is 0 and takeRows() does nothing.
    takeRows(nPosition + 1, branchSize(pItem) - 1);
    destroyDescendants(pItem);
    // Its style went too: its icon or picture may have set the width.
    m_pMeasure->bFull = true;
}

void CTreeTable::clear()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    destroyDescendants(m_pRoot);
    m_vecDisplay = { m_pRoot };
    invalidatePositions();
    // Also drops the pending items, whose pointers were freed above.
    m_pMeasure->reset();
}

CTreeTableItem *CTreeTable::itemAt(int nRow) const
{
    if (nRow < 0 || nRow >= m_vecDisplay.size() - 1) // (nRow + 1 could overflow)
        return nullptr;
    return m_vecDisplay.at(nRow + 1);
}

int CTreeTable::itemIndex(CTreeTableItem *pItem) const
{
    const int nPosition = position(pItem);
    return nPosition <= 0 ? -1 : nPosition - 1;
}

// ---- folding ---------------------------------------------------------------

int CTreeTable::recursiveHide(CTreeTableItem *pItem, int nRow)
{
    // Returns the row after the branch, so the caller can go on to the next sibling without
    // looking up its position. The expanded flags stay untouched, which lets recursiveShow() bring
    // back the deeper levels as they were.
    setRowHidden(nRow, true);
    int nNext = nRow + 1;
    for (CTreeTableItem *pChild : pItem->children())
        nNext = recursiveHide(pChild, nNext);
    return nNext;
}

int CTreeTable::recursiveShow(CTreeTableItem *pItem, int nRow, bool bExpanded)
{
    setRowHidden(nRow, false);
    pItem->setExpanded(bExpanded);
    int nNext = nRow + 1;
    for (CTreeTableItem *pChild : pItem->children()) {
        // Under an open item each child follows its own flag; under a closed one the children are
        // hidden with their whole branches.
        nNext = bExpanded ? recursiveShow(pChild, nNext, pChild->expanded())
                          : recursiveHide(pChild, nNext);
    }
    return nNext;
}

void CTreeTable::expandItem(CTreeTableItem *pItem)
{
    const int nPosition = position(pItem);
    if (nPosition <= 0 || pItem->expanded() || pItem->isEmpty())
        return;
    {
        RowBatch batch(this, nPosition);
        // An item's position equals the row of its first child: at position 3 the item is row 2
        // and the child row 3. The direct children are opened as well, while deeper items keep
        // their own flags.
        int nRow = nPosition;
        for (CTreeTableItem *pChild : pItem->children())
            nRow = recursiveShow(pChild, nRow, true);
    }
    pItem->setExpanded(true);
}

void CTreeTable::hideBranchRows(int nFirstRow, const CTreeTableItem *pItem)
{
    // A branch's rows are consecutive, so they are hidden in one pass, as
    // recursiveHide would, without visiting the tree.
    QHeaderView *pHeader = verticalHeader();
    // An item at position 3 with three descendants covers rows 2 to 5; hideItem() starts at row 2
    // and foldItem() at row 3.
    const int nLastRow = position(deepestLast(pItem)) - 1;
    for (int nRow = nFirstRow; nRow <= nLastRow; ++nRow)
        pHeader->setSectionHidden(nRow, true);
}

void CTreeTable::foldItem(CTreeTableItem *pItem)
{
    const int nPosition = position(pItem);
    if (nPosition <= 0 || !pItem->expanded() || pItem->isEmpty())
        return;
    {
        RowBatch batch(this, nPosition);
        hideBranchRows(nPosition, pItem); // the rows below the item's own
    }
    pItem->setExpanded(false);
}

void CTreeTable::showItem(CTreeTableItem *pItem)
{
    const int nPosition = position(pItem);
    if (nPosition <= 0)
        return;
    RowBatch batch(this, nPosition - 1);
    // Passing the item's own flag means that a folded item comes back with its branch still
    // hidden.
    recursiveShow(pItem, nPosition - 1, pItem->expanded());
}

void CTreeTable::hideItem(CTreeTableItem *pItem)
{
    const int nPosition = position(pItem);
    if (nPosition <= 0)
        return;
    RowBatch batch(this, nPosition - 1);
    hideBranchRows(nPosition - 1, pItem); // the item's own row and its branch
}

void CTreeTable::rowsRelaidOut(int nFirstRow)
{
    // One resized row stands for the batch: the view lays itself out and
    // repaints from it once, on its next pass through the event loop.
    if (nFirstRow >= 0)
        rowResized(nFirstRow, 0, 0);
    // The header was not updating during the batch, so its repaint is asked for separately.
    verticalHeader()->viewport()->update();
}

void CTreeTable::setCellData(int nRow, int nColumn, const QVariant &value, int nRole)
{
    // setData creates a missing cell quietly, where setItem would announce
    // a layout change that makes the headers walk every row. While rows in
    // view are being filled the model stays silent: one repaint follows.
    const QSignalBlocker blocker(m_bFillingView ? m_pModel : nullptr);
    // A cell outside the model has an invalid index, which setData() refuses, so no row or column
    // is added here.
    m_pModel->setData(m_pModel->index(nRow, nColumn), value, nRole);
}

// ---- lazy filling ----------------------------------------------------------

bool CTreeTable::hasFoldedAncestor(const CTreeTableItem *pItem) const
{
    // The walk goes all the way up, since a folded grandparent hides the item even when its parent
    // is open.
    for (const CTreeTableItem *pUp = pItem->parent(); pUp; pUp = pUp->parent()) {
        if (!pUp->expanded())
            return true;
    }
    return false;
}

int CTreeTable::lastRowShownFrom(int nRow) const
{
    CTreeTableItem *pItem = itemAt(nRow);
    if (!pItem || pItem->expanded() || pItem->isEmpty())
        return nRow;
    // A folded item at row 2 with three descendants gives 5, so the caller's loop goes on at row
    // 6.
    return qMax(nRow, position(deepestLast(pItem)) - 1);
}

void CTreeTable::updateVisibleItems(bool bToEnd)
{
    const int nRows = m_vecDisplay.size() - 1;
    const int nFirst = rowAt(0);
    int nLast = rowAt(height());
    // rowAt() gives -1 when the rows end above that height; the table's last row is then the end
    // of the range.
    if (nLast == -1 || bToEnd)
        nLast = nRows - 1;
    // Rows 10 to 30 in view give a last row of 30 + 20 / 2 = 40, limited to the last row there is.
    // An empty table has no first row and fills nothing.
    if (nFirst >= 0 && nLast >= 0) {
        // Half a page more below the view.
        nLast = qMin(nLast + (nLast - nFirst) / 2, nRows - 1);
        // updateItem() may run code that deletes this table. The guarded pointer then ends the
        // loop, and the return after it keeps members from being touched.
        QPointer<CTreeTable> pSelf(this);
        bool bFilled = false;
        m_bFillingView = true;
        for (int nRow = nFirst; nRow <= nLast && pSelf; ++nRow) {
            CTreeTableItem *pItem = itemAt(nRow);
            // Taken before the fill, which may change the tree.
            const int nBranchEnd = lastRowShownFrom(nRow);
            if (pItem && pItem->data() && !pItem->data()->updated && !hasFoldedAncestor(pItem)) {
                updateItem(nRow);
                bFilled = true;
            }
            // Steps over a folded branch: nRow becomes its last row and the loop's increment moves
            // past it.
            nRow = nBranchEnd;
        }
        if (!pSelf)
            return;
        m_bFillingView = false;
        if (bFilled)
            viewport()->update();
    }
    // Comes after the filling, which may have changed names in view.
    adjustVerticalHeaderWidth();
}

int CTreeTable::measureTreeColumn()
{
    Measure &measure = *m_pMeasure;
    const QFontMetrics metrics(*uiResource()->getFont(QLatin1String(kNameFontKey)));
    if (measure.bFull) {
        measure.reset();
        // Set after reset(), which zeroes it: with 0 the length test in add() would skip every
        // name.
        measure.nMaxCharWidth = metrics.maxWidth();
        for (int i = 1; i < m_vecDisplay.size(); ++i)
            measure.add(m_vecDisplay.at(i), metrics);
        measure.bFull = false;
        return measure.width();
    }
    // Items are created with an empty name, so they are only noted then and measured here, once
    // the caller has had the chance to name them.
    for (const CTreeTableItem *pItem : qAsConst(measure.vecPending))
        measure.add(pItem, metrics);
    measure.vecPending.clear();
    // Rows in view: names and styles set or changed after their creation.
    // The rows of a folded branch are stepped over: they are not in view.
    const int nFirst = rowAt(0);
    if (nFirst >= 0) {
        int nLast = rowAt(viewport()->height());
        // The root takes one entry, so a list of 11 has rows 0 to 9 and the last is 11 - 2.
        if (nLast < 0)
            nLast = m_vecDisplay.size() - 2;
        for (int nRow = nFirst; nRow <= nLast; nRow = lastRowShownFrom(nRow) + 1)
            measure.add(m_vecDisplay.at(nRow + 1), metrics);
    }
    return measure.width();
}

void CTreeTable::adjustVerticalHeaderWidth()
{
    if (!m_pTreeColumn)
        return;
    // A name of a megabyte must not make the column wider than any screen.
    const int nWidth
        = qMin(qMax(m_pTreeColumn->getMaxItemLength(), uiResource()->getSize(kTreeWidthKey)),
               kMaxColumnWidth);
    // Setting an unchanged width is avoided, as a new layout could lead back here through the
    // scroll bar's range signal.
    if (m_pTreeColumn->width() != nWidth)
        m_pTreeColumn->setFixedWidth(nWidth);
}

void CTreeTable::slotViewportChanged(int)
{
    updateVisibleItems(false);
}

void CTreeTable::slotViewportChanged(int, int)
{
    updateVisibleItems(false);
}

// ---- look ------------------------------------------------------------------

void CTreeTable::setHeaderHeight(int nHeight)
{
    if (nHeight <= 0 || nHeight > kMaxItemHeight) {
        WG_LOG_WARN(this, "tree table header height %1% refused", nHeight);
        return;
    }
    horizontalHeader()->setFixedHeight(nHeight);
}

void CTreeTable::setItemHeight(int nHeight, int nRow)
{
    // (Rows of INT_MAX would overflow the view's total height.)
    if (nHeight <= 0 || nHeight > kMaxItemHeight) {
        WG_LOG_WARN(this, "tree table row height %1% refused", nHeight);
        return;
    }
    const int nRows = m_vecDisplay.size() - 1;
    // A row in range changes alone; any other value, such as the -1 from handleEvent(), sets every
    // row.
    if (nRow >= 0 && nRow < nRows) {
        setRowHeight(nRow, nHeight);
        return;
    }
    RowBatch batch(this, 0);
    for (int i = 0; i < nRows; ++i)
        setRowHeight(i, nHeight);
}

// ---- menu ------------------------------------------------------------------

QAction *CTreeTable::addMenuAction(const QString &qsText)
{
    // Parented to the table, so it lives as long as the table does; the caller connects the
    // returned action.
    auto *pAction = new QAction(qsText, this);
    m_pMenu->addAction(pAction);
    return pAction;
}

void CTreeTable::addMenuSeparator()
{
    m_pMenu->addSeparator();
}

void CTreeTable::enableLockUi(bool bEnable)
{
    // The unlock action stands for all three entries, which are put in and taken out together.
    const bool bPresent = m_pMenu->actions().contains(m_pUnlockAction);
    if (bEnable && !bPresent) {
        // Built backwards, each entry going before the one just placed, which gives lock, unlock,
        // separator, adjust.
        m_pMenu->insertAction(m_pAdjustColumnAction, m_pLockSeparator);
        m_pMenu->insertAction(m_pLockSeparator, m_pUnlockAction);
        m_pMenu->insertAction(m_pUnlockAction, m_pLockAction);
    } else if (!bEnable && bPresent) {
        // Removing an action does not delete it, so the same three can be inserted again later.
        m_pMenu->removeAction(m_pLockAction);
        m_pMenu->removeAction(m_pUnlockAction);
        m_pMenu->removeAction(m_pLockSeparator);
    }
}

void CTreeTable::contextMenuEvent(QContextMenuEvent *pEvent)
{
    // Fetched at each opening, so the menu follows a change of theme.
    m_pMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr));
    m_pMenu->popup(pEvent->globalPos());
    pEvent->accept();
}

void CTreeTable::onLockTriggered(bool)
{
    // param2 tells the two records apart: 1 to lock, 0 to unlock. The table only reports the
    // choice and locks nothing here.
    deliverEvent(Event_LockLayout, 0, 1, QString(), nullptr);
}

void CTreeTable::onUnlockTriggerd(bool)
{
    deliverEvent(Event_LockLayout, 0, 0, QString(), nullptr);
}

void CTreeTable::onCustomizeColumnTriggered(bool) { }

void CTreeTable::onAdjustColumnWidthTriggered(bool bChecked)
{
    adjustColumnWidth(bChecked);
}

void CTreeTable::onAdjustRowHeightTriggered(bool)
{
    const QPoint pt = mapToGlobal(QPoint(0, horizontalHeader()->height()));
    // Sized before the move, so that the place on screen is worked out from its final size.
    m_pRowSetting->adjustSize();
    m_pRowSetting->move(ptInsideScreen(pt, this, m_pRowSetting));
    // The first row's height stands for all rows as the starting value. The user's choice comes
    // back as a record in handleEvent().
    m_pRowSetting->setItemHeight(rowHeight(0));
    m_pRowSetting->show();
    m_pRowSetting->raise();
}

void CTreeTable::onExportDataTriggered(bool)
{
    exportData();
}

void CTreeTable::onCopyDataTriggered(bool)
{
    copyData();
}

void CTreeTable::onHeaderDoubleClicked(int nRow)
{
    headerDoubleClicked(nRow);
}

void CTreeTable::headerDoubleClicked(int) { }

void CTreeTable::exportData() { }

void CTreeTable::copyData() { }

bool CTreeTable::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                             void *pData)
{
    if (nEventID == CBaseTableRowSettingWidget::Event_RowHeightChosen) {
        setItemHeight(nParam2, -1);
        return true;
    }
    return CEventTableView::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

// ---- input -----------------------------------------------------------------

void CTreeTable::keyPressEvent(QKeyEvent *pEvent)
{
    CEventTableView::keyPressEvent(pEvent);
    // The copy runs in addition to what the base class does with the key. The modifiers must be
    // exactly Ctrl, so Ctrl+Shift+C does not copy.
    if (pEvent->key() == Qt::Key_C && pEvent->modifiers() == Qt::ControlModifier)
        copyData();
}

void CTreeTable::changeEvent(QEvent *pEvent)
{
    CEventTableView::changeEvent(pEvent);
    if (pEvent->type() != QEvent::StyleChange)
        return;
    // The new style may bring another font, for which the delegate's cached layouts would no
    // longer fit.
    if (auto *pDelegate = qobject_cast<CTreeTableItemDelegate *>(itemDelegate()))
        pDelegate->clearLayoutCache();
}

void CTreeTable::focusOutEvent(QFocusEvent *pEvent)
{
    QTableView::focusOutEvent(pEvent);
}

void CTreeTable::enterEvent(QEvent *pEvent)
{
    CEventTableView::enterEvent(pEvent);
    setCursor(Qt::ArrowCursor);
}

// ---- configuration ---------------------------------------------------------

QString CTreeTable::saveConfigStr() const
{
    QStringList listWidths;
    for (int i = 0; i < m_pModel->columnCount(); ++i)
        listWidths << QString::number(columnWidth(i));
    const QString qsTree = m_pTreeColumn ? QString::number(m_pTreeColumn->width()) : QString();
    // A tree column of 120 and two columns of 80 and 60 give "120:80,60".
    return qsTree + QLatin1Char(':') + listWidths.join(QLatin1Char(','));
}

void CTreeTable::loadConfigStr(const QString &qsConfig)
{
    if (qsConfig.isEmpty())
        return;
    const QStringList listParts = qsConfig.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // The stored tree width is not applied: the width follows the names.
    if (m_pTreeColumn)
        m_pTreeColumn->setFixedWidth(uiResource()->getSize(kTreeWidthKey));
    // Text without a colon holds no column widths, so only the tree column is reset.
    if (listParts.size() < 2)
        return;
    // Empty parts are kept so that each entry stays with its column: in "80,,60" the empty one
    // fails to convert and 60 still goes to column 2.
    const QStringList listWidths = listParts.at(1).split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Bounded by both counts: surplus stored widths are ignored, and columns beyond the stored
    // ones keep their width.
    for (int i = 0; i < m_pModel->columnCount() && i < listWidths.size(); ++i) {
        bool bOk = false;
        const int nWidth = listWidths.at(i).trimmed().toInt(&bOk);
        // A damaged entry (not a whole number of sane size) keeps the column.
        if (bOk && nWidth > 0 && nWidth <= kMaxColumnWidth)
            setColumnWidth(i, nWidth);
    }
}

} // namespace Wg
