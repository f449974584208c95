// The Tree and standard tables page: a positions tree filled lazily with its
// setting menu and saved layout; today's orders in a standard table; a
// million generated ticks in the high-performance table with sorting, column
// filters, live updates of the last rows and CSV export; the column setting
// list of quote columns; and tables switched by radio buttons.

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "GalleryPages.h"
#include "GalleryWidgets.h"
#include "PageTreeTablesPositions.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CDragableList.h"
#include "TreeTables/CRadioButtonTableGroup.h"
#include "TreeTables/CStandardHpfTable.h"
#include "TreeTables/CStandardSimpleTable.h"
#include "TreeTables/CStandardTable.h"

using GalleryWidgets::button;
using GalleryWidgets::mutedText;
using GalleryWidgets::scaled;

namespace {

// The numbers run on from 301 and must stay distinct, since the panels' handleEvent() methods tell
// their buttons and check box apart by them.
enum EId {
    Id_OrdersTable = 301,
    Id_TicksTable,
    Id_SaveLayout,
    Id_RestoreLayout,
    Id_Export,
    Id_Live,
    Id_GroupOrders,
    Id_GroupTrades,
    Id_GroupPositions,
};

const int kTickRows = 1000000;
const int kLiveRows = 20; // the last rows that change while live is on
// Milliseconds, so five updates a second while live is on.
const int kLiveIntervalMs = 200;

// A few realistic orders: time, code, name, side, price, quantity, filled, state.
QVector<QVector<QVariant>> orderRows()
{
    const char *const names[][2]
        = { { "600000", "浦发银行" }, { "600519", "贵州茅台" }, { "000001", "平安银行" },
            { "300750", "宁德时代" }, { "601318", "中国平安" }, { "000858", "五粮液" } };
    // Indexed like names: a new security needs an entry in both arrays, and the modulus of 6 below
    // must grow with them.
    const double prices[] = { 7.42, 1688.00, 10.86, 182.66, 45.60, 142.30 };
    const char *const states[] = { "已成", "部成", "已报", "已撤" };
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < 36; ++i) {
        const int s = i % 6;
        // Whole lots of 100, from 100 to 3000 shares. Row 1 gives 100 * (1 + 7) = 800.
        const int nQuantity = 100 * (1 + (i * 7) % 30);
        const int nState = (i * 5) % 4;
        // State 0 is fully filled, state 1 half filled, and the other two have nothing filled. Row
        // 1 has state 1, so 400 of its 800 shares are filled.
        const int nFilled = nState == 0 ? nQuantity : nState == 1 ? nQuantity / 2 : 0;
        // Times start at 09:30 and advance seven minutes a row, with the minutes carried into the
        // hour: row 5 has 30 + 35 = 65 minutes and reads 10:05:05. Zero padding keeps the text in
        // time order when compared as strings. The price moves by at most 0.02 around the
        // security's base.
        rows.append({ QStringLiteral("%1:%2:%3")
                          .arg(9 + (30 + i * 7) / 60, 2, 10, QLatin1Char('0'))
                          .arg((30 + i * 7) % 60, 2, 10, QLatin1Char('0'))
                          .arg((i * 13) % 60, 2, 10, QLatin1Char('0')),
                      QString::fromLatin1(names[s][0]), QString::fromUtf8(names[s][1]),
                      i % 3 == 0 ? QStringLiteral("卖出") : QStringLiteral("买入"),
                      prices[s] + ((i % 5) - 2) * 0.01, nQuantity, nFilled,
                      QString::fromUtf8(states[nState]) });
    }
    return rows;
}

// Builds the same eight-column order list on either table class, working only through their common
// base. The table belongs to pParent. Its height is left to the caller, while its column widths
// are handled here.
Wg::CBaseNormalTable *ordersTable(int nId, QWidget *pParent, bool bSimple)
{
    // The two branches create different classes, so one is cast to the base to give the
    // conditional expression a single type.
    Wg::CBaseNormalTable *pTable = bSimple
        ? static_cast<Wg::CBaseNormalTable *>(new Wg::CStandardSimpleTable(nId, pParent))
        : new Wg::CStandardTable(nId, pParent, Wg::EBaseTableMenuFlags(Wg::MenuFlag_All));
    pTable->setHeaders(
        { "委托时间", "证券代码", "证券名称", "方向", "委托价格", "委托数量", "成交数量", "状态" });
    pTable->setColumnDecimals(4, 2);
    // Columns 4 to 6 are price, quantity and filled quantity; right alignment lines up their
    // digits.
    for (int c = 4; c <= 6; ++c)
        pTable->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    pTable->setRows(orderRows());
    // Has to follow setRows(), because the loop runs over the rows already in the table. Sells
    // become green and buys red.
    for (int r = 0; r < pTable->dataRowCount(); ++r) {
        const bool bSell = pTable->value(r, 3).toString() == QStringLiteral("卖出");
        pTable->setCellColor(r, 3, bSell ? QColor(0x1a, 0x9e, 0x55) : QColor(0xe0, 0x3a, 0x3a));
    }
    GalleryWidgets::followScale(pTable, [pTable] {
        // One unscaled width per header, in the same order. They go through scaled() on every
        // call, so the stored numbers are never scaled twice.
        const int widths[] = { 90, 86, 92, 64, 90, 90, 90, 70 };
        for (int c = 0; c < 8; ++c)
            pTable->setColumnWidth(c, scaled(widths[c]));
    });
    return pTable;
}

// The million ticks, generated once per page.
void fillTicks(Wg::CStandardHpfTable *pTable)
{
    using Type = Wg::CBaseHpfTableModel::EColumnType;
    // The position of each type decides which setter must be used for that column below:
    // Column_Int with setIntColumn(), Column_Text with setTextColumn(), Column_Double with
    // setDoubleColumn(). Adding or moving a column means changing the titles, types, setters and
    // widths together, as well as the indices used in CTicksPanel::tick().
    pTable->setColumns({ "序号", "时间", "代码", "名称", "最新价", "涨跌幅%", "成交量", "成交额" },
                       { Type::Column_Int, Type::Column_Text, Type::Column_Text, Type::Column_Text,
                         Type::Column_Double, Type::Column_Double, Type::Column_Int,
                         Type::Column_Double });
    const char *const codes[][2]
        = { { "600000", "浦发银行" }, { "600036", "招商银行" }, { "600519", "贵州茅台" },
            { "601318", "中国平安" }, { "000001", "平安银行" }, { "000858", "五粮液" },
            { "300750", "宁德时代" }, { "002594", "比亚迪" } };
    // Base prices in the order of codes. The random pick of 0 to 7 and the arrays of eight below
    // depend on the same length.
    const double base[] = { 7.42, 33.15, 1688.0, 45.6, 10.86, 142.3, 182.66, 238.12 };
    // Sized up front, so that the loop writes by index and the vectors never grow while a million
    // rows are made.
    QVector<qint64> vecSeq(kTickRows), vecVolume(kTickRows);
    QVector<QString> vecTime(kTickRows), vecCode(kTickRows), vecName(kTickRows);
    QVector<double> vecPrice(kTickRows), vecChange(kTickRows), vecAmount(kTickRows);
    // A fixed seed, so the same build makes the same rows each time.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_int_distribution<int> ticks(-30, 30);
    // Converted once before the loop. QString shares its data between copies, so a million cells
    // refer to eight code strings instead of each holding its own.
    const QString qsCodes[8] = { codes[0][0], codes[1][0], codes[2][0], codes[3][0],
                                 codes[4][0], codes[5][0], codes[6][0], codes[7][0] };
    QString qsNames[8];
    for (int i = 0; i < 8; ++i)
        qsNames[i] = QString::fromUtf8(codes[i][1]);
    QString qsTime;
    int nLastSecond = -1;
    for (int i = 0; i < kTickRows; ++i) {
        const int s = pick(rng);
        // Spreads four hours, or 14400 seconds, evenly over the rows from 09:30:00, about 69 rows
        // to a second; the last row reads 13:29:59. The product reaches about 14.4 billion, which
        // does not fit an int, hence the qint64.
        const int nSecond = 9 * 3600 + 30 * 60 + int(qint64(i) * (4 * 3600) / kTickRows);
        vecSeq[i] = i + 1;
        // The text is formatted only when the second changes, and the rows of that second share
        // it. This replaces a million formatting calls with 14400.
        if (i == 0 || nSecond != nLastSecond) {
            qsTime = QStringLiteral("%1:%2:%3")
                         .arg(nSecond / 3600, 2, 10, QLatin1Char('0'))
                         .arg(nSecond / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(nSecond % 60, 2, 10, QLatin1Char('0'));
            nLastSecond = nSecond;
        }
        vecTime[i] = qsTime;
        vecCode[i] = qsCodes[s];
        vecName[i] = qsNames[s];
        // Up to 30 price ticks, or 0.30, either side of the base.
        vecPrice[i] = base[s] + ticks(rng) * 0.01;
        // Percent against the base price: 7.52 on a base of 7.42 gives about 1.35.
        vecChange[i] = (vecPrice[i] / base[s] - 1.0) * 100.0;
        // Lots of 100, from 100 to 20000 shares. The product i * 31 stays below 31 million, so int
        // is wide enough.
        vecVolume[i] = 100 * (1 + (i * 31) % 200);
        vecAmount[i] = vecPrice[i] * vecVolume[i];
    }
    // The columns arrive one call at a time, so they are bracketed as a single fill. Each vector
    // holds kTickRows entries, which keeps the columns equally long.
    pTable->beginFill();
    pTable->setIntColumn(0, vecSeq);
    pTable->setTextColumn(1, vecTime);
    pTable->setTextColumn(2, vecCode);
    pTable->setTextColumn(3, vecName);
    pTable->setDoubleColumn(4, vecPrice);
    pTable->setDoubleColumn(5, vecChange);
    pTable->setIntColumn(6, vecVolume);
    pTable->setDoubleColumn(7, vecAmount);
    pTable->endFill();
    GalleryWidgets::followScale(pTable, [pTable] {
        const int widths[] = { 80, 76, 76, 84, 84, 88, 84, 110 };
        for (int c = 0; c < 8; ++c)
            pTable->setColumnWidth(c, scaled(widths[c]));
    });
}

// The positions tree with its fill counter and layout string.
class CPositionsPanel : public Wg::CBaseWidget
{
public:
    // Builds the tree above a row with the counter and the two layout buttons, and the layout text
    // below. The child widgets are parented to the panel, so Qt deletes them with it.
    explicit CPositionsPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_positions_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pTree = new CPositionsTree(this);
        GalleryWidgets::followScale(m_pTree, [this] { m_pTree->setFixedHeight(scaled(280)); });
        pLayout->addWidget(m_pTree);
        auto *pRow = new QHBoxLayout;
        m_pCounter = mutedText(QString(), this);
        pRow->addWidget(m_pCounter);
        pRow->addStretch(1);
        pRow->addWidget(button(Id_SaveLayout, QStringLiteral("保存布局"), this));
        pRow->addWidget(button(Id_RestoreLayout, QStringLiteral("恢复布局"), this));
        pLayout->addLayout(pRow);
        m_pLayoutText = mutedText(QStringLiteral("布局字符串：（未保存）"), this);
        pLayout->addWidget(m_pLayoutText);
        // The handler ignores its argument and reads the totals from the tree again. It uses
        // m_pCounter, so the label must exist before the handler is set.
        m_pTree->setFilledHandler([this](int) { showCount(); });
        // Runs from the event loop, after the constructor has returned, when the page has had a
        // chance to be put together. Passing this as the context drops the call if the panel is
        // destroyed first.
        QTimer::singleShot(0, this, [this]() { m_pTree->updateVisibleItems(false); });
        showCount();
    }

protected:
    // Acts on the two layout buttons and then hands each event on to the base class, the handled
    // ones included, so that its own processing still takes place.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_SaveLayout) {
            // The layout is kept only in this member, so it lasts as long as the panel; a second
            // save replaces the first.
            m_qsSaved = m_pTree->saveConfigStr();
            m_pLayoutText->setText(QStringLiteral("布局字符串：%1").arg(m_qsSaved));
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_RestoreLayout) {
            m_pTree->loadConfigStr(m_qsSaved);
            // Rows are filled on demand, so the tree is asked to fill those in view once the
            // restored layout is in place.
            m_pTree->updateVisibleItems(false);
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    // Called once at construction and then from the filled handler, so the label follows the tree
    // as it is scrolled.
    void showCount()
    {
        m_pCounter->setText(QStringLiteral("已填充 %1 / %2 行证券（滚动时按需填充）")
                                .arg(m_pTree->filledRows())
                                .arg(m_pTree->securityRows()));
    }

    CPositionsTree *m_pTree;
    Wg::CSimpleTextWidget *m_pCounter;
    Wg::CSimpleTextWidget *m_pLayoutText;
    QString m_qsSaved;
};

// The tick table with its live switch and export button.
class CTicksPanel : public Wg::CBaseWidget
{
public:
    // Puts the live switch and the export button above the table and a status note below it. The
    // table is filled here, so creating the panel includes the time for generating a million rows.
    explicit CTicksPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_ticks_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        auto *pRow = new QHBoxLayout;
        m_pLive
            = new Wg::CCheckBox(Id_Live, QStringLiteral("实时更新最后 %1 行").arg(kLiveRows), this);
        pRow->addWidget(m_pLive);
        pRow->addStretch(1);
        pRow->addWidget(button(Id_Export, QStringLiteral("导出 CSV"), this));
        pLayout->addLayout(pRow);
        m_pTable = new Wg::CStandardHpfTable(Id_TicksTable, this, Wg::EBaseTableMenuFlags());
        // Adds row numbers to the flags already set instead of replacing them.
        m_pTable->setFlag(m_pTable->flag() | Wg::TableFlag_RowNumbers);
        fillTicks(m_pTable);
        GalleryWidgets::followScale(m_pTable, [this] { m_pTable->setFixedHeight(scaled(300)); });
        pLayout->addWidget(m_pTable);
        m_pNote = mutedText(QString(), this);
        pLayout->addWidget(m_pNote);
        m_timer.setInterval(kLiveIntervalMs);
        // Only connected here; the timer starts when the check box is ticked. The lambda has no
        // context object, but the timer is a member of the panel it captures, so it cannot fire
        // after the panel is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { tick(); });
        // Must come after the table and the label are created, because showNote() uses both.
        showNote();
    }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CCheckBox::Event_Toggled && nParam1 == Id_Live) {
            // nParam2 carries the new state of the check box, nonzero for ticked.
            if (nParam2)
                m_timer.start();
            else
                m_timer.stop();
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_Export) {
            // The file name is fixed, so each export goes to the same path in the temporary
            // directory. Storing the path also makes showNote() add it to the note.
            m_qsExported = QDir::temp().filePath(QStringLiteral("wg_gallery_ticks.csv"));
            m_pTable->exportData(m_qsExported);
            showNote();
        } else if (nEventID == Wg::CBaseTableEngine::Event_FilterChanged) {
            // A filter changes the number of rows shown, so the counts in the note have to be read
            // again.
            showNote();
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    void tick()
    {
        std::uniform_int_distribution<int> step(-2, 2);
        const int nRows = m_pTable->dataRowCount();
        // With a million rows this covers 999980 to 999999. The lower limit of 0 keeps the index
        // valid if the table ever has fewer than kLiveRows rows.
        for (int r = qMax(0, nRows - kLiveRows); r < nRows; ++r) {
            // Moves the price by -0.02 to +0.02 from its current value, so the changes add up from
            // one timeout to the next.
            const double dPrice = m_pTable->value(r, 4).toDouble() + step(m_rng) * 0.01;
            m_pTable->setDouble(r, 4, dPrice);
            // Column 6 was filled with 64-bit integers, so the volume is read as one. It grows by
            // 100 per timeout, or about 500 a second.
            m_pTable->setValue(r, 6, m_pTable->value(r, 6).toLongLong() + 100);
        }
    }
    void showNote()
    {
        // rowCount() supplies the rows shown and dataRowCount() the total, so the two differ while
        // a filter is active.
        QString qsNote
            = QStringLiteral("显示 %1 / %2 行；点击列头排序，点击漏斗筛选，右键菜单复制、导出。")
                  .arg(m_pTable->rowCount())
                  .arg(m_pTable->dataRowCount());
        // The separators are converted for display only; m_qsExported keeps Qt's forward slashes.
        if (!m_qsExported.isEmpty())
            qsNote += QStringLiteral(" 已导出到 %1").arg(QDir::toNativeSeparators(m_qsExported));
        m_pNote->setText(qsNote);
    }

    Wg::CStandardHpfTable *m_pTable;
    Wg::CCheckBox *m_pLive;
    Wg::CSimpleTextWidget *m_pNote;
    QTimer m_timer;
    // Kept as a member so that the sequence goes on between timeouts; a generator made inside
    // tick() with this seed would repeat the same steps every time.
    std::mt19937 m_rng { 7 };
    QString m_qsExported;
};

} // namespace

// Builds the five sections from top to bottom and returns the page, which belongs to pParent. Each
// section widget is the parent of what is put into it, so everything goes away with the page. The
// sections share no state; the positions and tick panels handle their own events.
QWidget *createTreeTablesPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Tree and standard tables"),
        QStringLiteral("A tree table with folding, lazily filled rows and a saved column layout, "
                       "and ready-styled standard tables over two table engines."),
        pParent);

    QWidget *pPositions = pPage->addSection(
        QStringLiteral("Positions tree"),
        QStringLiteral("Account > market > security. Fold with the boxes; cells are filled as "
                       "rows scroll into view; right click for the setting menu (锁定布局 "
                       "delivers record 59)."));
    auto *pPositionsLayout = new QVBoxLayout(pPositions);
    pPositionsLayout->setContentsMargins(0, 0, 0, 0);
    pPositionsLayout->addWidget(new CPositionsPanel(pPositions));

    QWidget *pOrders = pPage->addSection(
        QStringLiteral("Today's orders"),
        QStringLiteral("CStandardTable: click a title to sort (ascending, descending, none), the "
                       "funnel to filter by values; Ctrl+C copies the selected rows."));
    auto *pOrdersLayout = new QVBoxLayout(pOrders);
    pOrdersLayout->setContentsMargins(0, 0, 0, 0);
    Wg::CBaseNormalTable *pOrdersTable = ordersTable(Id_OrdersTable, pOrders, false);
    // Sets the height only. ordersTable() has already registered the column widths in a callback
    // of its own.
    GalleryWidgets::followScale(pOrdersTable,
                                [pOrdersTable] { pOrdersTable->setFixedHeight(scaled(240)); });
    pOrdersLayout->addWidget(pOrdersTable);

    QWidget *pTicks = pPage->addSection(
        QStringLiteral("A million ticks"),
        QStringLiteral("CStandardHpfTable on a columnar store: 1,000,000 rows, sorting, column "
                       "filters, live updates and CSV export (UTF-8 with BOM)."));
    auto *pTicksLayout = new QVBoxLayout(pTicks);
    pTicksLayout->setContentsMargins(0, 0, 0, 0);
    pTicksLayout->addWidget(new CTicksPanel(pTicks));

    QWidget *pColumns = pPage->addSection(
        QStringLiteral("Column setting list"),
        QStringLiteral("Drag a row to reorder the quote columns; tick the ones to show."), true);
    auto *pColumnsLayout = new QVBoxLayout(pColumns);
    pColumnsLayout->setContentsMargins(0, 0, 0, 0);
    auto *pList = new Wg::CDragableList(pColumns);
    const QStringList listColumns
        = { "代码", "名称", "最新价", "涨跌幅", "涨跌额", "成交量", "成交额", "换手率" };
    // Numbers and keys start at 1, so the first column is item 1 with key col1. The flag is true
    // for the first six and false for the last two, turnover and turnover rate.
    for (int i = 0; i < listColumns.size(); ++i)
        pList->addItem(i + 1, listColumns.at(i), 80, i < 6, QStringLiteral("col%1").arg(i + 1));
    // The height is taken from the items, so this has to come after the loop; items added later
    // would need it set again.
    pList->setFixedHeight(pList->totalHeight());
    pColumnsLayout->addWidget(pList);
    // The list has a fixed height, so the stretch takes up spare room below it and keeps it at the
    // top.
    pColumnsLayout->addStretch(1);

    QWidget *pGroup = pPage->addSection(QStringLiteral("Tables by radio buttons"),
                                        QStringLiteral("CRadioButtonTableGroup switching three "
                                                       "simple tables."));
    auto *pGroupLayout = new QVBoxLayout(pGroup);
    pGroupLayout->setContentsMargins(0, 0, 0, 0);
    // The group is the parent of the three tables added below, so they are created after it.
    auto *pRadioGroup = new Wg::CRadioButtonTableGroup(pGroup);
    GalleryWidgets::followScale(pRadioGroup,
                                [pRadioGroup] { pRadioGroup->setFixedHeight(scaled(248)); });
    pRadioGroup->addTable(QStringLiteral("当日委托"),
                          ordersTable(Id_GroupOrders, pRadioGroup, true));
    auto *pTrades = ordersTable(Id_GroupTrades, pRadioGroup, true);
    // Replaces the titles on a table that ordersTable() has already set up with eight columns, so
    // this list needs eight entries as well.
    pTrades->setHeaders(
        { "成交时间", "证券代码", "证券名称", "方向", "成交价格", "成交数量", "成交金额", "备注" });
    pRadioGroup->addTable(QStringLiteral("当日成交"), pTrades);
    auto *pHoldings = new Wg::CStandardSimpleTable(Id_GroupPositions, pRadioGroup);
    pHoldings->setHeaders({ "证券代码", "证券名称", "持仓", "可用", "成本价", "最新价" });
    // Codes are strings because a number would lose the leading zeros of 000001. Quantities and
    // prices stay numeric, and the decimals set below apply to columns 4 and 5, cost and latest
    // price.
    pHoldings->setRows({ { "600519", "贵州茅台", 200, 200, 1702.35, 1688.00 },
                         { "300750", "宁德时代", 1500, 1200, 176.20, 182.66 },
                         { "000001", "平安银行", 12000, 12000, 11.02, 10.86 } });
    pHoldings->setColumnDecimals(4, 2);
    pHoldings->setColumnDecimals(5, 2);
    pRadioGroup->addTable(QStringLiteral("持仓"), pHoldings);
    pGroupLayout->addWidget(pRadioGroup);
    return pPage;
}
