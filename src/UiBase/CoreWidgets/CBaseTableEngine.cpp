/*
 * Joins a model, a view, a statistics row and a context menu into one table widget. The engine
 * holds the shared look: setters store colour and font keys in it, refreshLook() resolves them and
 * asks for repaints, and the view and the statistics row hold pointers to it. Sorting and
 * filtering go to the model, which also maps displayed rows to data rows. The filter pop-up
 * answers through onFilterAnswer(), which sets the filter and then reports it. Flags and the
 * layout lock are combined in applySectionModes(), and the copy and export helpers write their
 * lines from data rows.
 */
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseTableEngine.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QPainter>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "CoreWidgets/CBaseTableColumnFilterWidget.h"
#include "CoreWidgets/CBaseTableHeaderView.h"
#include "CoreWidgets/CBaseTableModel.h"
#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CBaseTableView.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "CoreWidgets/TableText.h"
#include "FormatKit/ScreenGeometry.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

// These limits bind the row-height pop-up, not the table: setItemHeight() takes 1 up to
// kMaxItemHeight, so code may set 12 although the pop-up starts at 16.
constexpr int kMinRowHeight = 16;
constexpr int kMaxRowHeight = 40;
constexpr int kRowNumberWidth = 48;

struct MenuEntry
{
    EBaseTableMenuFlag eFlag;
    const char *szText;
};

// In menu order; a separator follows the row-height and the copy entries.
const MenuEntry kMenuEntries[] = {
    { MenuFlag_LockLayout, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "锁定布局") },
    { MenuFlag_AdjustColumnWidth, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "调整列宽") },
    { MenuFlag_RowHeight, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "调整行高") },
    { MenuFlag_ColumnSetting, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "列设置") },
    { MenuFlag_ResetLayout, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "恢复默认布局") },
    { MenuFlag_ClearSort, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "取消排序") },
    { MenuFlag_ClearFilter, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "清除筛选") },
    { MenuFlag_Copy, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "复制数据") },
    { MenuFlag_Export, QT_TRANSLATE_NOOP("Wg::CBaseTableEngine", "导出数据") },
};

// Divides the menu into layout, sort and filter, and data groups. buildMenu() asks only about
// entries it adds, so a menu without MenuFlag_ResetLayout also lacks the separator behind it.
bool separatorAfter(EBaseTableMenuFlag eFlag)
{
    return eFlag == MenuFlag_ResetLayout || eFlag == MenuFlag_ClearFilter;
}

// The statistics row under the rows: one text per column, lined up with the
// columns; the first column on the title background.
class CTableStatRow : public QWidget
{
public:
    // None of the three pointers is owned. The look and the texts are members of the engine and
    // are read afresh on each paint, so a changed text or colour needs just an update().
    CTableStatRow(const CBaseTableLook *pLook, CBaseTableView *pView, const QStringList *pTexts,
                  QWidget *pParent)
        : QWidget(pParent)
        , m_pLook(pLook)
        , m_pView(pView)
        , m_pTexts(pTexts)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const CBaseTableLook &look = *m_pLook;
        painter.fillRect(rect(), look.statBackground);
        // Section positions count from the view's viewport, which starts right of the row numbers,
        // while this row starts at the table's left edge. With 48 pixels of row numbers, a section
        // at 100 is painted at 148; scrolled by 30 it stands at 70 and is painted at 118.
        QHeaderView *pHeader = m_pView->horizontalHeader();
        const int nOffset
            = m_pView->verticalHeader()->isVisible() ? m_pView->verticalHeader()->width() : 0;
        painter.setFont(look.statFont);
        painter.setPen(look.statText);
        // Texts are indexed by logical column, so a text stays with its column when columns are
        // moved. Surplus texts are ignored, and columns without a text keep the plain background.
        for (int i = 0; i < m_pTexts->size() && i < pHeader->count(); ++i) {
            if (pHeader->isSectionHidden(i))
                continue;
            const QRect cell(nOffset + pHeader->sectionViewportPosition(i), 0,
                             pHeader->sectionSize(i), height());
            if (pHeader->visualIndex(i) == 0)
                painter.fillRect(cell, look.statTitleBackground);
            // The alignment is borrowed from the cell in row 0. Without a model or a given
            // alignment the value is 0, and the text goes left and vertically centred.
            const int nAlign = m_pView->model()
                ? m_pView->model()->index(0, i).data(Qt::TextAlignmentRole).toInt()
                : 0;
            painter.drawText(cell.adjusted(look.nStatTextMargin, 0, -look.nStatTextMargin, 0),
                             nAlign ? nAlign : int(Qt::AlignLeft | Qt::AlignVCenter),
                             m_pTexts->at(i));
        }
        // Painted last, since the cell backgrounds cover the full height and would hide the line.
        painter.fillRect(QRect(0, 0, width(), look.nStatBorderWidth), look.statBorder);
    }

private:
    const CBaseTableLook *m_pLook;
    CBaseTableView *m_pView;
    const QStringList *m_pTexts;
};

} // namespace

CBaseTableEngine::CBaseTableEngine(int nId, EBaseTableMenuFlags menuFlags, CBaseTableModel *pModel,
                                   QWidget *pParent)
    : CBaseWidget(QStringLiteral("base_table"), false, pParent)
    , IBaseTable(menuFlags)
    , m_nId(nId)
    , m_pModel(pModel)
{
    Q_ASSERT(m_pModel);
    // The engine takes ownership, so the model is destroyed with it at the latest.
    m_pModel->setParent(this);
    m_look.resolve();
    m_pView = new CBaseTableView(&m_look, this);
    m_pView->setModel(m_pModel);
    m_pView->columnHeader()->setTableModel(m_pModel);
    m_pStatRow = new CTableStatRow(&m_look, m_pView, &m_listStatTexts, this);
    m_pStatRow->hide();
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pView, 1);
    pLayout->addWidget(m_pStatRow);

    m_pMenu = new CMenu(this);
    buildMenu();
    m_pRowSetting = new CBaseTableRowSettingWidget(this);
    m_pRowSetting->setRange(kMinRowHeight, kMaxRowHeight);
    m_pRowSetting->hide();

    connect(m_pView->columnHeader(), &QHeaderView::sectionClicked, this,
            &CBaseTableEngine::onHeaderClicked);
    connect(m_pView->columnHeader(), &CBaseTableHeaderView::sigFilterClicked, this,
            [this](int nColumn, const QPoint &) { showColumnFilter(nColumn); });
    connect(m_pView, &CBaseTableView::sigCopyRequested, this, [this]() { copyData(); });
    // The statistics row takes its cell positions from the header while painting, so a column
    // resize or a horizontal scroll has to trigger a repaint.
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionResized, m_pStatRow,
            [this]() { m_pStatRow->update(); });
    connect(m_pView->horizontalScrollBar(), &QScrollBar::valueChanged, m_pStatRow,
            [this]() { m_pStatRow->update(); });
    setItemHeight(m_look.nItemHeight);
    setHeaderHeight(m_look.nHeaderHeight);
    // setFlag() returns early for unchanged flags, so the initial ones are applied directly.
    applyFlags();
    // Virtual: the override of a derived table runs once that table is built.
    QTimer::singleShot(0, this, [this]() { setScrollStyle(); });
}

CBaseTableEngine::~CBaseTableEngine()
{
    // The view must not paint or report through a half-destroyed engine.
    disconnect(m_pView, nullptr, this, nullptr);
    disconnect(m_pView->columnHeader(), nullptr, this, nullptr);
    // Deleted here rather than with the other children: m_look is destroyed before the QWidget
    // base deletes the children, and the view holds a pointer to it. refreshLook() and scrollBar()
    // test for the null set next.
    delete m_pView;
    m_pView = nullptr;
}

// Index 0 is the vertical bar and 1 the horizontal one; another index gives null.
CStandScrollBar *CBaseTableEngine::scrollBar(int nIndex) const
{
    if (!m_pView)
        return nullptr;
    return nIndex == 0 ? m_pView->verticalBar() : nIndex == 1 ? m_pView->horizontalBar() : nullptr;
}

// The model gets the headers first, so that the view has sections to measure. The sizes found now
// become the defaults for resetLayout(), replacing those of the former headers.
void CBaseTableEngine::setHeaders(const QStringList &listHeaders)
{
    m_pModel->setHeaders(listHeaders);
    m_vecDefaultWidths.clear();
    for (int i = 0; i < listHeaders.size(); ++i)
        m_vecDefaultWidths.append(m_pView->horizontalHeader()->sectionSize(i));
    applySectionModes();
    refreshMenu();
}

void CBaseTableEngine::setColumnWidth(int nColumn, int nWidth)
{
    if (nColumn < 0 || nColumn >= columnCount() || nWidth < 0)
        return;
    m_pView->setColumnWidth(nColumn, nWidth);
    // A width set while the table is not visible counts as set-up and becomes the default for
    // resetLayout(); one set while it is on screen does not.
    if (nColumn < m_vecDefaultWidths.size() && !isVisible())
        m_vecDefaultWidths[nColumn] = nWidth;
}

int CBaseTableEngine::columnWidth(int nColumn) const
{
    return m_pView->columnWidth(nColumn);
}

void CBaseTableEngine::setColumnHidden(int nColumn, bool bHidden)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    m_pView->setColumnHidden(nColumn, bHidden);
    m_pStatRow->update();
}

bool CBaseTableEngine::isColumnHidden(int nColumn) const
{
    return m_pView->isColumnHidden(nColumn);
}

// A column of -1 removes the sort, which is what clearSort() passes. Override cursors are stacked,
// so an early return added between setting and restoring would leave the wait cursor on for the
// whole application.
void CBaseTableEngine::sortByColumn(int nColumn, Qt::SortOrder order)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pModel->setSort(nColumn, order);
    QApplication::restoreOverrideCursor();
    m_pView->columnHeader()->viewport()->update();
}

void CBaseTableEngine::clearSort()
{
    sortByColumn(-1, Qt::AscendingOrder);
}

// Repeated clicks on column 2 give ascending, descending, unsorted, then ascending again. A click
// on column 3 while 2 is sorted starts column 3 at ascending.
void CBaseTableEngine::onHeaderClicked(int nColumn)
{
    if (!flag().testFlag(TableFlag_HeaderSort))
        return;
    // Ascending, descending, then the given order again.
    if (m_pModel->sortColumn() != nColumn)
        sortByColumn(nColumn, Qt::AscendingOrder);
    else if (m_pModel->sortOrder() == Qt::AscendingOrder)
        sortByColumn(nColumn, Qt::DescendingOrder);
    else
        clearSort();
}

// Does not deliver Event_FilterChanged itself; that is done on the paths the user starts,
// onFilterAnswer() and the clear-filter menu entry.
void CBaseTableEngine::setColumnFilter(int nColumn, const CBaseTableColumnFilter &filter)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pModel->setColumnFilter(nColumn, filter);
    QApplication::restoreOverrideCursor();
    m_pView->columnHeader()->viewport()->update();
}

void CBaseTableEngine::clearColumnFilters()
{
    m_pModel->clearFilters();
    m_pView->columnHeader()->viewport()->update();
}

const QMap<int, CBaseTableColumnFilter> &CBaseTableEngine::columnFilters() const
{
    return m_pModel->columnFilters();
}

void CBaseTableEngine::filterColumn()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pModel->rebuild();
    QApplication::restoreOverrideCursor();
}

// Opens the pop-up with the column's present filter put back. An empty set counts as no filter, so
// everything listed is ticked; a value filter ticks its own values; a search filter ticks
// everything and returns its fragments to the search field. A QSet has no order, so the fragments
// may come back in another sequence.
void CBaseTableEngine::showColumnFilter(int nColumn)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    if (!m_pFilterWidget)
        m_pFilterWidget = new CBaseTableColumnFilterWidget(this);
    QList<QString> listAll = m_pModel->distinctTexts(nColumn, kMaxFilterValues);
    QList<QString> listChecked;
    QList<QString> listSearch;
    const CBaseTableColumnFilter current = m_pModel->columnFilters().value(nColumn);
    if (current.setValues.isEmpty()) {
        listChecked = listAll;
    } else if (current.nMode == CBaseTableColumnFilter::Mode_Values) {
        listChecked = current.setValues.values();
    } else {
        listChecked = listAll;
        listSearch = current.setValues.values();
    }
    QHeaderView *pHeader = m_pView->horizontalHeader();
    const QPoint ptGlobal = pHeader->mapToGlobal(
        QPoint(pHeader->sectionViewportPosition(nColumn), pHeader->height()));
    // The pop-up keeps the callback after this method returns, so it captures a QPointer, which
    // turns null when the engine is destroyed, instead of a bare this.
    QPointer<CBaseTableEngine> pSelf(this);
    m_pFilterWidget->showFilter(
        ptGlobal, nColumn, true, listAll, listChecked,
        [pSelf](int nCol, int nMode, QSet<QString> &setAnswer) {
            if (pSelf)
                pSelf->onFilterAnswer(nCol, nMode, setAnswer);
        },
        listSearch);
}

void CBaseTableEngine::onFilterAnswer(int nColumn, int nMode, QSet<QString> &setAnswer)
{
    CBaseTableColumnFilter filter;
    // nMode comes from the pop-up's EFilterMode but is stored and compared as a
    // CBaseTableColumnFilter mode, so the numbers of the two must stay equal.
    filter.nMode = nMode;
    filter.setValues = setAnswer;
    // Every value ticked is no filter at all.
    if (nMode == CBaseTableColumnFilter::Mode_Values && m_pFilterWidget
        && setAnswer.size() >= m_pFilterWidget->allNames().size()) {
        // The size test above spares the loop for a smaller answer. With the names A, B and C, an
        // answer of all three is cleared to an empty set, which showColumnFilter() reads as
        // unfiltered; A and B alone stay as the filter.
        bool bAll = true;
        for (const QString &qsName : m_pFilterWidget->allNames())
            bAll = bAll && setAnswer.contains(qsName);
        if (bAll)
            filter.setValues.clear();
    }
    setColumnFilter(nColumn, filter);
    // Comes after setColumnFilter(), so that a listener that queries the table does so with the
    // new filter set.
    deliverEvent(Event_FilterChanged, m_nId, nColumn, QString(), nullptr);
}

void CBaseTableEngine::setLayoutLocked(bool bLocked)
{
    if (m_bLocked == bLocked)
        return;
    m_bLocked = bLocked;
    applySectionModes();
    refreshMenu();
}

void CBaseTableEngine::adjustColumnWidths()
{
    for (const int nColumn : shownColumns())
        m_pView->resizeColumnToContents(nColumn);
}

void CBaseTableEngine::resetLayout()
{
    QHeaderView *pHeader = m_pView->horizontalHeader();
    for (int i = 0; i < columnCount(); ++i) {
        // Going up from 0 leaves settled places alone: column i stands at i or further right, so
        // its move does not shift the columns before it. From the order 2, 0, 1, moving column 0
        // gives 0, 2, 1, and moving column 1 gives 0, 1, 2.
        pHeader->moveSection(pHeader->visualIndex(i), i);
        m_pView->setColumnHidden(i, false);
        if (i < m_vecDefaultWidths.size())
            m_pView->setColumnWidth(i, m_vecDefaultWidths.at(i));
    }
    m_pStatRow->update();
}

void CBaseTableEngine::showRowSetting()
{
    const QPoint pt = mapToGlobal(QPoint(0, m_pView->horizontalHeader()->height()));
    m_pRowSetting->setItemHeight(m_look.nItemHeight);
    // The pop-up takes its size before ptInsideScreen() is given it to place. The height chosen in
    // it comes back through handleEvent().
    m_pRowSetting->adjustSize();
    m_pRowSetting->move(ptInsideScreen(pt, this, m_pRowSetting));
    m_pRowSetting->show();
    m_pRowSetting->raise();
}

void CBaseTableEngine::setStatTexts(const QStringList &listTexts)
{
    if (listTexts == m_listStatTexts)
        return;
    m_listStatTexts = listTexts;
    layoutStatRow();
}

// An empty list hides the row. The height is set each time because setStatItemHeight() comes
// through here too.
void CBaseTableEngine::layoutStatRow()
{
    m_pStatRow->setFixedHeight(m_look.nStatItemHeight);
    m_pStatRow->setVisible(!m_listStatTexts.isEmpty());
    m_pStatRow->update();
}

void CBaseTableEngine::setFlag(EBaseTableFlags flags)
{
    if (flags == flag())
        return;
    IBaseTable::setFlag(flags);
    applyFlags();
}

// Passes every flag's state on, set or not, so that clearing a flag undoes its effect. Resizing
// and moving also depend on the lock and are left to applySectionModes().
void CBaseTableEngine::applyFlags()
{
    const EBaseTableFlags flags = flag();
    m_pView->setSelectionBehavior(flags.testFlag(TableFlag_SelectRows)
                                      ? QAbstractItemView::SelectRows
                                      : QAbstractItemView::SelectItems);
    m_pView->setSelectionMode(flags.testFlag(TableFlag_MultiSelection)
                                  ? QAbstractItemView::ExtendedSelection
                                  : QAbstractItemView::SingleSelection);
    m_pView->setOddEvenRows(flags.testFlag(TableFlag_OddEvenRows));
    m_pView->columnHeader()->setFilterMarks(flags.testFlag(TableFlag_ColumnFilter));
    m_pView->horizontalHeader()->setStretchLastSection(flags.testFlag(TableFlag_StretchLastColumn));
    m_pView->verticalHeader()->setVisible(flags.testFlag(TableFlag_RowNumbers));
    m_pView->verticalHeader()->setFixedWidth(kRowNumberWidth);
    applySectionModes();
}

// The lock outranks the flags: while locked, the user can neither resize nor drag columns, and
// unlocking brings back just what the flags allow. It has to run after a change of either.
void CBaseTableEngine::applySectionModes()
{
    const bool bResizable = !m_bLocked && flag().testFlag(TableFlag_ColumnResizable);
    QHeaderView *pHeader = m_pView->horizontalHeader();
    pHeader->setSectionResizeMode(bResizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    pHeader->setSectionsMovable(!m_bLocked && flag().testFlag(TableFlag_ColumnMovable));
}

int CBaseTableEngine::rowCount() const
{
    return m_pModel->rowCount();
}

int CBaseTableEngine::columnCount() const
{
    return m_pModel->columnCount();
}

QString CBaseTableEngine::headerText(int nColumn) const
{
    return m_pModel->headers().value(nColumn);
}

QString CBaseTableEngine::cellText(int nRow, int nColumn) const
{
    return m_pModel->shownText(nRow, nColumn);
}

// Returns logical column numbers in screen order: with columns shown as 2, 0, 1 and column 0
// hidden, the result is 2, 1.
QVector<int> CBaseTableEngine::shownColumns() const
{
    QVector<int> vecColumns;
    const QHeaderView *pHeader = m_pView->horizontalHeader();
    for (int nVisual = 0; nVisual < pHeader->count(); ++nVisual) {
        const int nLogical = pHeader->logicalIndex(nVisual);
        if (!pHeader->isSectionHidden(nLogical))
            vecColumns.append(nLogical);
    }
    return vecColumns;
}

QVector<int> CBaseTableEngine::selectedRows() const
{
    QVector<int> vecRows;
    if (!m_pView->selectionModel())
        return vecRows;
    // Ranges, not indexes: a select-all over a million rows is one range.
    for (const QItemSelectionRange &range : m_pView->selectionModel()->selection()) {
        for (int nRow = range.top(); nRow <= range.bottom(); ++nRow)
            vecRows.append(nRow);
    }
    // Cells picked in different columns make separate ranges that can share rows: rows 3 to 5 and
    // 4 to 6 collect 3, 4, 5, 4, 5, 6, which becomes 3, 4, 5, 6. unique() drops only neighbouring
    // repeats, hence the sort first.
    std::sort(vecRows.begin(), vecRows.end());
    vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
    return vecRows;
}

// Like the other key setters, it stores the keys and relies on refreshLook() to resolve them,
// since painting uses the resolved values.
void CBaseTableEngine::setBackgroundColorKey(const QString &qsBackground, const QString &qsNumber)
{
    m_look.qsBackground = qsBackground;
    m_look.qsNumberBackground = qsNumber;
    refreshLook();
}

void CBaseTableEngine::setSplitLine(const QString &qsLine, int nRowLineWidth, int nColumnLineWidth,
                                    const QString &qsSortLine, const QString &qsSortNoActiveLine,
                                    const QString &qsHeaderLine)
{
    m_look.qsLine = qsLine;
    m_look.nRowLineWidth = qMax(0, nRowLineWidth);
    m_look.nColumnLineWidth = qMax(0, nColumnLineWidth);
    m_look.qsSortLine = qsSortLine;
    m_look.qsSortNoActiveLine = qsSortNoActiveLine;
    m_look.qsHeaderLine = qsHeaderLine;
    refreshLook();
}

// Accepts 1 to kMaxItemHeight. A refused height is logged and changes nothing, so the look and the
// header keep agreeing on the old one.
void CBaseTableEngine::setHeaderHeight(int nHeight)
{
    if (nHeight <= 0 || nHeight > kMaxItemHeight) {
        WG_LOG_WARN(this, "table header height %1% refused", nHeight);
        return;
    }
    m_look.nHeaderHeight = nHeight;
    m_pView->horizontalHeader()->setFixedHeight(nHeight);
}

void CBaseTableEngine::setItemHeight(int nHeight)
{
    // (Rows of INT_MAX would overflow the view's total height.)
    if (nHeight <= 0 || nHeight > kMaxItemHeight) {
        WG_LOG_WARN(this, "table row height %1% refused", nHeight);
        return;
    }
    // Kept in the look as well because showRowSetting() starts its pop-up from this value.
    m_look.nItemHeight = nHeight;
    m_pView->verticalHeader()->setDefaultSectionSize(nHeight);
}

void CBaseTableEngine::setHeaderTextInfo(const QString &qsColor, const QString &qsFont)
{
    m_look.qsHeaderText = qsColor;
    m_look.qsHeaderFont = qsFont;
    refreshLook();
}

void CBaseTableEngine::setNumberTextInfo(const QString &qsColor, const QString &qsFont,
                                         int nAlignment)
{
    m_look.qsNumberText = qsColor;
    m_look.qsNumberFont = qsFont;
    m_look.nNumberAlignment = nAlignment;
    refreshLook();
}

void CBaseTableEngine::setItemSelectedBackgroundColorKey(const QString &qsFocus,
                                                         const QString &qsNoFocus)
{
    m_look.qsSelected = qsFocus;
    m_look.qsSelectedNoFocus = qsNoFocus;
    refreshLook();
}

void CBaseTableEngine::setNumberColumnSelectedBackgroundColorKey(const QString &qsFocus,
                                                                 const QString &qsNoFocus)
{
    m_look.qsNumberSelected = qsFocus;
    m_look.qsNumberSelectedNoFocus = qsNoFocus;
    refreshLook();
}

void CBaseTableEngine::setItemSelectedTextColorKey(const QString &qsColor, bool bBold)
{
    m_look.qsSelectedText = qsColor;
    m_look.bSelectedBold = bBold;
    refreshLook();
}

void CBaseTableEngine::setHeaderColor(const CButtonColor &color)
{
    m_look.headerColor = color;
    refreshLook();
}

void CBaseTableEngine::setItemTextInfo(const QString &qsColor, const QString &qsFont)
{
    m_look.qsItemText = qsColor;
    m_look.qsItemFont = qsFont;
    refreshLook();
}

// An empty key removes the picture. The look holds the image itself rather than a key to resolve,
// so repainting the header is enough.
void CBaseTableEngine::setHeaderImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                      int nBottom)
{
    if (qsKey.isEmpty())
        m_look.pHeaderImage.reset();
    else
        m_look.pHeaderImage.reset(new CJiuGongImage(true, qsKey, nLeft, nTop, nRight, nBottom));
    m_pView->horizontalHeader()->viewport()->update();
}

void CBaseTableEngine::setStatSplitLine(const QString &qsColor, int nWidth)
{
    m_look.qsStatBorder = qsColor;
    m_look.nStatBorderWidth = qMax(0, nWidth);
    refreshLook();
}

void CBaseTableEngine::setStatItemHeight(int nHeight)
{
    if (nHeight <= 0)
        return;
    m_look.nStatItemHeight = nHeight;
    layoutStatRow();
}

void CBaseTableEngine::setStatBackgroundColorKey(const QString &qsBackground,
                                                 const QString &qsTitle)
{
    m_look.qsStatBackground = qsBackground;
    m_look.qsStatTitleBackground = qsTitle;
    refreshLook();
}

void CBaseTableEngine::setStatStatTextInfo(const QString &qsColor, const QString &qsFont)
{
    m_look.qsStatText = qsColor;
    m_look.qsStatFont = qsFont;
    refreshLook();
}

void CBaseTableEngine::setStatStatTextMargin(int nMargin)
{
    m_look.nStatTextMargin = qMax(0, nMargin);
    m_pStatRow->update();
}

// Does nothing by default; a derived table overrides it, and the constructor's timer calls it once
// the event loop runs.
void CBaseTableEngine::setScrollStyle() { }

void CBaseTableEngine::themeChanged()
{
    refreshLook();
}

// Goes through the virtual themeChanged(), so what a derived table adds there also happens on a
// scale change. setFixFont() works the same way.
void CBaseTableEngine::scaleChanged()
{
    themeChanged();
}

void CBaseTableEngine::setFixFont()
{
    themeChanged();
}

void CBaseTableEngine::refreshLook()
{
    // Resolved before the repaints are requested, so that they use the new values. The headers
    // have viewports of their own, which updating the view's viewport would not repaint.
    m_look.resolve();
    if (!m_pView)
        return;
    m_pView->viewport()->update();
    m_pView->horizontalHeader()->viewport()->update();
    m_pView->verticalHeader()->viewport()->update();
    m_pStatRow->update();
}

bool CBaseTableEngine::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    // nParam2 carries the chosen height, and the event stops here; others go on to the base class.
    if (nEventID == CBaseTableRowSettingWidget::Event_RowHeightChosen) {
        setItemHeight(nParam2);
        return true;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CBaseTableEngine::buildMenu()
{
    for (const MenuEntry &entry : kMenuEntries) {
        if (!menuFlags().testFlag(entry.eFlag))
            continue;
        QAction *pAction = nullptr;
        // The submenu's own action falls to the default branch of the switch below; its column
        // entries are created and connected in refreshMenu().
        if (entry.eFlag == MenuFlag_ColumnSetting) {
            m_pColumnMenu = m_pMenu->addSubMenu(tr(entry.szText));
            pAction = m_pColumnMenu->menuAction();
        } else {
            pAction = m_pMenu->addAction(tr(entry.szText));
        }
        m_mapActions.insert(entry.eFlag, pAction);
        if (separatorAfter(entry.eFlag))
            m_pMenu->addSeparator();
        const EBaseTableMenuFlag eFlag = entry.eFlag;
        connect(pAction, &QAction::triggered, this, [this, eFlag]() {
            switch (eFlag) {
            case MenuFlag_LockLayout:
                setLayoutLocked(!m_bLocked);
                break;
            case MenuFlag_AdjustColumnWidth:
                adjustColumnWidths();
                break;
            case MenuFlag_RowHeight:
                showRowSetting();
                break;
            case MenuFlag_ResetLayout:
                resetLayout();
                break;
            case MenuFlag_ClearSort:
                clearSort();
                break;
            case MenuFlag_ClearFilter:
                clearColumnFilters();
                // Column -1 tells the listener that the change is not about a single column.
                deliverEvent(Event_FilterChanged, m_nId, -1, QString(), nullptr);
                break;
            case MenuFlag_Copy:
                copyData();
                break;
            case MenuFlag_Export: {
                const QString qsPath = askExportPath();
                if (!qsPath.isEmpty())
                    exportData(qsPath);
                break;
            }
            default:
                break;
            }
        });
    }
    refreshMenu();
}

// An entry left out by the menu flags is not in the map, so value() gives null and its block is
// skipped. Sorting, filtering and selecting do not call this method, so contextMenuEvent() runs it
// before showing the menu.
void CBaseTableEngine::refreshMenu()
{
    if (QAction *pLock = m_mapActions.value(MenuFlag_LockLayout))
        pLock->setText(m_bLocked ? tr("解锁布局") : tr("锁定布局"));
    if (QAction *pSort = m_mapActions.value(MenuFlag_ClearSort))
        pSort->setEnabled(m_pModel->sortColumn() >= 0);
    if (QAction *pFilter = m_mapActions.value(MenuFlag_ClearFilter))
        pFilter->setEnabled(!m_pModel->columnFilters().isEmpty());
    if (QAction *pCopy = m_mapActions.value(MenuFlag_Copy))
        pCopy->setEnabled(m_pView->selectionModel() && m_pView->selectionModel()->hasSelection());
    if (QAction *pExport = m_mapActions.value(MenuFlag_Export))
        pExport->setEnabled(columnCount() > 0);
    if (QAction *pWidth = m_mapActions.value(MenuFlag_AdjustColumnWidth))
        pWidth->setEnabled(!m_bLocked);
    if (m_pColumnMenu) {
        // clear() deletes the old column actions. setColumnHidden() must therefore not refresh the
        // menu: it runs from such an action's toggled signal, and the action would be deleted
        // while still emitting.
        m_pColumnMenu->clear();
        m_pColumnMenu->setEnabled(!m_bLocked);
        for (int i = 0; i < columnCount(); ++i) {
            QAction *pColumn = m_pColumnMenu->addAction(headerText(i));
            pColumn->setCheckable(true);
            // Set before the connection is made, so that the initial tick does not call
            // setColumnHidden().
            pColumn->setChecked(!m_pView->isColumnHidden(i));
            connect(pColumn, &QAction::toggled, this,
                    [this, i](bool bShown) { setColumnHidden(i, !bShown); });
        }
    }
}

void CBaseTableEngine::contextMenuEvent(QContextMenuEvent *pEvent)
{
    if (m_pMenu->actions().isEmpty())
        return;
    refreshMenu();
    m_pMenu->popup(pEvent->globalPos());
    pEvent->accept();
}

bool CBaseTableEngine::columnNeedsQuoting(int nColumn) const
{
    return m_pModel->columnHoldsText(nColumn);
}

// nRow is a displayed row. It is mapped to its data row once per line, because the model's
// cellText() is asked by data row.
void CBaseTableEngine::appendRowLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                                     const QVector<bool> &vecQuoting, QChar chSeparator) const
{
    const int nDataRow = m_pModel->dataRow(nRow);
    const CBaseTableModel *pModel = m_pModel;
    TableText::appendLine(
        qsOut, vecColumns, vecQuoting, chSeparator,
        [pModel, nDataRow](int nColumn) { return pModel->cellText(nDataRow, nColumn); });
}

// vecQuoting runs parallel to vecColumns and is indexed by position, not by column number: with
// columns 2, 0 and quoting true, false, the true belongs to column 2. It needs at least as many
// entries as vecColumns. Commas go between fields, so three columns get two.
void CBaseTableEngine::appendCsvLine(QByteArray &baOut, int nRow, const QVector<int> &vecColumns,
                                     const QVector<bool> &vecQuoting) const
{
    const int nDataRow = m_pModel->dataRow(nRow);
    for (int i = 0; i < vecColumns.size(); ++i) {
        if (i > 0)
            baOut += ',';
        m_pModel->appendCsvField(baOut, nDataRow, vecColumns.at(i), vecQuoting.at(i), ',');
    }
    baOut += TableText::kLineEnd;
}

QString CBaseTableEngine::askExportPath()
{
    return QFileDialog::getSaveFileName(this, tr("导出数据"), tr("数据.csv"),
                                        tr("CSV 文件 (*.csv)"));
}

// Returns false when the export should stop. Below kProgressRows rows there is no dialog; a larger
// export creates it on the first call and drops it at the end or on cancel.
bool CBaseTableEngine::exportProgress(int nDone, int nTotal)
{
    if (nTotal < kProgressRows)
        return true;
    if (!m_pProgress) {
        // One dialog per export: a closed one would report itself cancelled.
        m_pProgress = new QProgressDialog(tr("正在导出数据…"), tr("取消"), 0, nTotal, this);
        m_pProgress->setWindowModality(Qt::ApplicationModal);
        m_pProgress->setMinimumDuration(0);
    }
    m_pProgress->setMaximum(nTotal);
    // On a modal dialog setValue() processes events, so a press on cancel arrives during this
    // call; the pointer is tested again afterwards for the same reason.
    m_pProgress->setValue(nDone);
    const bool bGoOn = m_pProgress && !m_pProgress->wasCanceled();
    if (m_pProgress && (nDone >= nTotal || !bGoOn)) {
        m_pProgress->hide();
        m_pProgress->deleteLater();
        m_pProgress = nullptr;
    }
    return bGoOn;
}

// A data row that is filtered out or scrolled away finds no match and causes no repaint. The
// search takes at most one step per row in view.
void CBaseTableEngine::repaintDataCell(int nDataRow, int nColumn)
{
    const QPair<int, int> rows = m_pView->rowsInView();
    if (rows.first < 0)
        return;
    // Only the rows in view are looked at: no data-row -> display-row map is
    // needed, however the rows are sorted.
    for (int nRow = rows.first; nRow <= rows.second; ++nRow) {
        if (m_pModel->dataRow(nRow) == nDataRow) {
            m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(nRow, nColumn)));
            return;
        }
    }
}

} // namespace Wg
