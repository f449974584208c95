// What a careless host does to the table engines: numbers no table should
// see, huge and broken texts, rows and columns that do not exist, sorting,
// filtering and exporting empty tables, theme and scale changes and deletion
// with a pop-up open, deleting the table from inside its own record. Each
// ends in a neutral value or a clean file, never a crash.

#include <QtTest>

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <cfloat>
#include <cmath>
#include <limits>

#include "CoreWidgets/CBaseHighPerformanceTable.h"
#include "CoreWidgets/CBaseHpfTableModel.h"
#include "CoreWidgets/CBaseNormalTable.h"
#include "CoreWidgets/CBaseNormalTableModel.h"
#include "CoreWidgets/CBaseTableColumnFilterWidget.h"
#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CBaseTableView.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CUiResource.h"
#include "BaseUtils/WgLog.h"
#include "common/CActingRecorder.h"
#include "common/CLogCapture.h"
#include "common/CsvReadBack.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// NaN compares unequal even to itself, so the tests below compare cell texts and not the numbers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMegabyte = 1024 * 1024;

// The export's text after its byte-order mark (empty without one).
QString readExport(const QString &qsPath)
{
    // Without the mark the result is empty, so an export lacking it fails the content checks of
    // the callers.
    bool bBom = false;
    const QByteArray bytes = WgTest::readFileBytes(qsPath, &bBom);
    // The size is passed along so that a NUL inside the text does not cut it short.
    return bBom ? QString::fromUtf8(bytes.constData(), bytes.size()) : QString();
}

// Builds a table with one price column, filled in one call with a row per value. The parent owns
// it, so callers do not delete it themselves.
CBaseHighPerformanceTable *hpfWithDoubles(QWidget *pParent, const QVector<double> &vecValues)
{
    auto *pTable = new CBaseHighPerformanceTable(3, pParent);
    pTable->setColumns({ QStringLiteral("价格") }, { CBaseHpfTableModel::Column_Double });
    pTable->setDoubleColumn(0, vecValues);
    return pTable;
}

} // namespace

class tst_TableEnginesHostile : public QObject
{
    Q_OBJECT

private slots:
    // Theme and scale are shared by the whole process. They are reset on both sides of each test,
    // because a failed QVERIFY leaves a test before its own last steps.
    void init() { WgTest::resetTheme(); }
    void cleanup() { WgTest::resetTheme(); }

    void hostileNumbersSortAndExport_data();
    void hostileNumbersSortAndExport();
    void filterValuesOfUnroundableNumbers();
    void filterValuesAtRoundingHalves();
    void outOfRangeAccessIsNeutral();
    void emptyAndOneRowTables_data();
    void emptyAndOneRowTables();
    void hugeAndBrokenTexts();
    void hugeDecimalsAreRefused();
    void themeAndScaleWithPopupsOpen();
    void destroyWithPopupsOpen();
    void deleteTableInsideFilterRecord();
    void clearRowsWhileFilterOpen();

private:
    // Removed with the test object. Data rows of one test reuse the same file name, so a later
    // export replaces the earlier one.
    QTemporaryDir m_dir;
};

// The same values go through both engines; only the high performance one has its numeric order
// checked as well.
void tst_TableEnginesHostile::hostileNumbersSortAndExport_data()
{
    QTest::addColumn<bool>("hpf");
    QTest::newRow("normal") << false;
    QTest::newRow("high performance") << true;
}

// NaN, infinities, -0.0 and the extremes sort (NaN first, as the lowest),
// show a text and export as that text.
void tst_TableEnginesHostile::hostileNumbersSortAndExport()
{
    QFETCH(bool, hpf);
    const QVector<double> vecValues = { 1.5, kNaN, kInf, -kInf, -0.0, DBL_MAX, -DBL_MAX, DBL_MIN };
    QWidget host;
    // The base type lets the rest of the test run unchanged on either engine.
    CBaseTableEngine *pTable = nullptr;
    if (hpf) {
        pTable = hpfWithDoubles(&host, vecValues);
    } else {
        auto *pNormal = new CBaseNormalTable(3, &host);
        pNormal->setHeaders({ QStringLiteral("价格") });
        for (const double dValue : vecValues)
            pNormal->appendRow({ dValue });
        pTable = pNormal;
    }
    host.resize(300, 300);
    host.show();
    // Sorted texts taken before any column sort serve as the reference: two lists with the same
    // content are equal whatever order the rows were in.
    QStringList listGiven;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow)
        listGiven << pTable->cellText(nRow, 0);
    listGiven.sort();
    for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
        // cellText() counts rows as shown, so the loop below reads them in their new order.
        pTable->sortByColumn(0, order);
        QStringList listSorted;
        for (int nRow = 0; nRow < pTable->rowCount(); ++nRow)
            listSorted << pTable->cellText(nRow, 0);
        listSorted.sort();
        QCOMPARE(listSorted, listGiven); // every row once, none lost
    }
    // Ascending gives nan, -inf, then the finite values; descending puts inf on top, so NaN keeps
    // its lowest rank there too.
    if (hpf) { // numbers sort as numbers there, NaN lowest
        pTable->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(pTable->cellText(0, 0), QStringLiteral("nan"));
        QCOMPARE(pTable->cellText(1, 0), QStringLiteral("-inf"));
        pTable->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(pTable->cellText(0, 0), QStringLiteral("inf"));
    }
    QTest::qWait(1); // paints every hostile cell

    const QString qsPath = m_dir.filePath(QStringLiteral("hostile.csv"));
    QVERIFY(pTable->exportData(qsPath));
    const QStringList listLines = readExport(qsPath).split(QStringLiteral("\r\n"));
    // Titles, one line per row, and the empty rest after the last line end.
    QCOMPARE(listLines.size(), vecValues.size() + 2);
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow)
        QCOMPARE(listLines.at(nRow + 1), pTable->cellText(nRow, 0));
}

// The filter pop-up of a price column lists NaN, infinities and a number too
// large to round by their own texts, and ticking one keeps exactly its rows.
void tst_TableEnginesHostile::filterValuesOfUnroundableNumbers()
{
    QWidget host;
    // Seven values, with NaN and 2.0 each given twice: five distinct texts.
    CBaseHighPerformanceTable *pTable
        = hpfWithDoubles(&host, { kNaN, 2.0, kInf, -kInf, 1e300, 2.0, kNaN });
    const QStringList listValues = pTable->tableModel()->distinctTexts(0, 100);
    // Duplicates appear once, and the order is that of the numbers, not of the letters: as text,
    // "2.00" would come before "inf" and "nan". The expected text of 1e300 is built with the
    // column's default decimals, because it has some three hundred digits.
    QCOMPARE(listValues,
             QStringList({ QStringLiteral("nan"), QStringLiteral("-inf"), QStringLiteral("2.00"),
                           QString::number(1e300, 'f', CBaseHpfTableModel::kDefaultDecimals),
                           QStringLiteral("inf") }));
    CBaseTableColumnFilter filter;
    // "-inf" contains "inf", so a single remaining row proves that ticked values match the whole
    // text and not a part of it.
    filter.setValues = { QStringLiteral("inf") };
    pTable->setColumnFilter(0, filter);
    QCOMPARE(pTable->rowCount(), 1);
    QCOMPARE(pTable->cellText(0, 0), QStringLiteral("inf"));
    filter.setValues = { QStringLiteral("nan"), QStringLiteral("2.00") };
    pTable->setColumnFilter(0, filter);
    // Two NaN rows plus two rows of 2.00. The second filter replaces the first; if both applied,
    // no row would be left.
    QCOMPARE(pTable->rowCount(), 4);
}

// A price just at a half of its last decimal: the filter list shows it as
// its cell does, and ticking that text keeps it.
void tst_TableEnginesHostile::filterValuesAtRoundingHalves()
{
    QWidget host;
    // 1.115 is stored as 1.11499..., shown "1.11"; 1.115 * 100 is exactly 111.5.
    CBaseHighPerformanceTable *pTable = hpfWithDoubles(&host, { 1.115, 1.11, 2.675 });
    QCOMPARE(pTable->cellText(0, 0), QStringLiteral("1.11"));
    // 1.115 and 1.11 fall together under "1.11". Rounding by 1.115 * 100 would give 111.5, then
    // 112, and list a "1.12" that no cell shows. The text of 2.675, another value at a half, is
    // taken from its cell rather than written out.
    QCOMPARE(pTable->tableModel()->distinctTexts(0, 100),
             QStringList({ QStringLiteral("1.11"), pTable->cellText(2, 0) }));
    CBaseTableColumnFilter filter;
    filter.setValues = { QStringLiteral("1.11") };
    pTable->setColumnFilter(0, filter);
    // The rows of 1.115 and 1.11; 2.675 is filtered out.
    QCOMPARE(pTable->rowCount(), 2);
}

void tst_TableEnginesHostile::outOfRangeAccessIsNeutral()
{
    QWidget host;
    // Both tables are stack objects with a parent. They are declared after the host, so they are
    // destroyed first and leave its child list; the other way round, the host would delete them as
    // well.
    CBaseNormalTable normal(1, &host);
    normal.setHeaders({ QStringLiteral("代码"), QStringLiteral("名称") });
    normal.appendRow({ QStringLiteral("600000"), QStringLiteral("浦发银行") });
    CBaseHighPerformanceTable hpf(2, &host);
    hpf.setColumns({ QStringLiteral("代码") }, { CBaseHpfTableModel::Column_Int });
    hpf.appendRow({ 600000 });
    for (CBaseTableEngine *pTable :
         { static_cast<CBaseTableEngine *>(&normal), static_cast<CBaseTableEngine *>(&hpf) }) {
        // 2 is the first column past the normal table's two and also past its single row; the two
        // int limits catch arithmetic such as index + 1 that would overflow.
        for (const int nIndex :
             { -1, 2, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() }) {
            QCOMPARE(pTable->cellText(nIndex, 0), QString());
            QCOMPARE(pTable->cellText(0, nIndex), QString());
            QCOMPARE(pTable->headerText(nIndex), QString());
            pTable->setColumnWidth(nIndex, 80);
            pTable->setColumnHidden(nIndex, true);
            pTable->sortByColumn(nIndex, Qt::DescendingOrder);
            pTable->showColumnFilter(nIndex);
            // No cell contains "x", so if this filter landed on a real column the only row would
            // vanish and the row count after the loop would be 0.
            pTable->setColumnFilter(nIndex, CBaseTableColumnFilter { 0, { QStringLiteral("x") } });
            QCOMPARE(pTable->tableModel()->distinctTexts(nIndex, 10), QStringList());
        }
        QCOMPARE(pTable->rowCount(), 1);
        // Kept to show that a refused height leaves the former one in place instead of being
        // clamped to a limit.
        const int nItemHeight = pTable->itemHeight();
        const int nHeaderHeight = pTable->look().nHeaderHeight;
        // Opened after the index calls, so that only warnings from the height setters are counted.
        WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getWarn());
        // Zero is refused like a negative height, and kMaxItemHeight + 1 is the first value above
        // the limit, which holds for the header as well.
        for (const int nHeight :
             { std::numeric_limits<int>::min(), 0, CBaseTableEngine::kMaxItemHeight + 1,
               std::numeric_limits<int>::max() }) {
            pTable->setItemHeight(nHeight);
            pTable->setHeaderHeight(nHeight);
        }
        // Four heights through two setters, with one warning each.
        QCOMPARE(log.count(QStringLiteral("height")), 8);
        QCOMPARE(pTable->itemHeight(), nItemHeight);
        QCOMPARE(pTable->look().nHeaderHeight, nHeaderHeight);
    }
    // Each table holds one data row, so 1 is already the first row past the end.
    for (const int nIndex : { -1, 1, 99 }) {
        QVERIFY(!normal.setValue(nIndex, 0, 1.0));
        QVERIFY(!normal.value(nIndex, 0).isValid());
        normal.removeRow(nIndex);
        QVERIFY(!hpf.setValue(nIndex, 0, 1));
        QVERIFY(!hpf.setDouble(0, nIndex, 1.0));
        QVERIFY(!hpf.value(nIndex, 0).isValid());
    }
    // Neither did removeRow() take the real row, nor did a write past the end append one.
    QCOMPARE(normal.dataRowCount(), 1);
    QCOMPARE(hpf.dataRowCount(), 1);
    // A row of the wrong length: missing cells are empty, surplus ones dropped.
    hpf.appendRow({});
    hpf.appendRow({ 1, 2, 3 });
    // The first row, the empty one and the one with too many cells.
    QCOMPARE(hpf.dataRowCount(), 3);
}

// The column "rows" is used three times: as the number of rows to add, as the number expected to
// pass the filter, and in the count of exported lines.
void tst_TableEnginesHostile::emptyAndOneRowTables_data()
{
    QTest::addColumn<bool>("hpf");
    QTest::addColumn<int>("rows");
    QTest::newRow("normal empty") << false << 0;
    QTest::newRow("normal one row") << false << 1;
    QTest::newRow("hpf empty") << true << 0;
    QTest::newRow("hpf one row") << true << 1;
}

void tst_TableEnginesHostile::emptyAndOneRowTables()
{
    QFETCH(bool, hpf);
    QFETCH(int, rows);
    QWidget host;
    CBaseTableEngine *pTable = nullptr;
    if (hpf) {
        auto *pHpf = new CBaseHighPerformanceTable(4, &host);
        pHpf->setColumns({ QStringLiteral("名称"), QStringLiteral("价格") },
                         { CBaseHpfTableModel::Column_Text, CBaseHpfTableModel::Column_Double });
        if (rows)
            pHpf->appendRow({ QStringLiteral("平安银行"), 10.5 });
        pTable = pHpf;
    } else {
        auto *pNormal = new CBaseNormalTable(4, &host);
        pNormal->setHeaders({ QStringLiteral("名称"), QStringLiteral("价格") });
        if (rows)
            pNormal->appendRow({ QStringLiteral("平安银行"), 10.5 });
        pTable = pNormal;
    }
    host.show();
    // Sorts by the price column, with nothing to order when there are no rows or just one.
    for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder })
        pTable->sortByColumn(1, order);
    pTable->clearSort();
    // The only name contains the searched word, so the row passes and the filter stays on during
    // the copy and the export below.
    pTable->setColumnFilter(
        0,
        CBaseTableColumnFilter { CBaseTableColumnFilter::Mode_Search, { QStringLiteral("银行") } });
    QCOMPARE(pTable->rowCount(), rows);
    pTable->filterColumn();
    pTable->adjustColumnWidths();
    pTable->resetLayout();
    QCOMPARE(pTable->copyText(), QString()); // nothing selected
    pTable->view()->selectAll();
    // Selecting everything in an empty table selects nothing, so the copied text is empty exactly
    // when there are no rows.
    QCOMPARE(pTable->copyText().isEmpty(), rows == 0);
    pTable->copyData();

    const QString qsPath = m_dir.filePath(QStringLiteral("small.csv"));
    QVERIFY(pTable->exportData(qsPath));
    const QString qsText = readExport(qsPath);
    // The titles are written even when there is no row to follow them.
    QVERIFY(qsText.startsWith(QStringLiteral("名称,价格\r\n")));
    // One line end for the titles and one per row: 1 for the empty table, 2 for the other.
    QCOMPARE(qsText.count(QStringLiteral("\r\n")), 1 + rows);
    // Starts after the successful export, so the one warning counted belongs to the refused call.
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getWarn());
    QVERIFY(!pTable->exportData(QString()));
    QCOMPARE(log.count(QStringLiteral("without a file name")), 1);
}

// A megabyte text, lone surrogates and control characters survive the
// store, the view, the filter list and the export.
void tst_TableEnginesHostile::hugeAndBrokenTexts()
{
    const QString qsHuge(kMegabyte, QLatin1Char('x'));
    // The comma makes the export put this field in quotes, so the broken character is tested
    // together with quoting.
    const QString qsLoneHigh = QStringLiteral("a") + QChar(0xD800) + QStringLiteral(",b");
    // Has a quote and a line end inside the cell, the two characters that would break the file's
    // structure if written bare.
    const QString qsLoneLow = QString(QChar(0xDC00)) + QStringLiteral("\"\r\n");
    // A QString carries its length, so the NUL is an ordinary character here; code that passes the
    // text on as a C string would lose "end".
    const QString qsNul = QStringLiteral("nul") + QChar(0) + QStringLiteral("end");
    QWidget host;
    host.resize(400, 300);
    CBaseNormalTable normal(5, &host);
    normal.setHeaders({ QStringLiteral("备注") });
    CBaseHighPerformanceTable hpf(6, &host);
    hpf.setColumns({ QStringLiteral("备注") }, { CBaseHpfTableModel::Column_Text });
    // Five different texts, counting the empty one, which must have its own entry in the filter
    // list.
    for (const QString &qsText : { qsHuge, qsLoneHigh, qsLoneLow, qsNul, QString() }) {
        normal.appendRow({ qsText });
        hpf.appendRow({ qsText });
    }
    normal.resize(400, 300);
    hpf.resize(400, 300);
    host.show();
    // Lets the event loop paint the cells, the megabyte one among them.
    QTest::qWait(1);
    for (CBaseTableEngine *pTable :
         { static_cast<CBaseTableEngine *>(&normal), static_cast<CBaseTableEngine *>(&hpf) }) {
        // Checked before the sort below: only in the order of entry is row 1 the text with the
        // lone high surrogate.
        QCOMPARE(pTable->cellText(1, 0), qsLoneHigh);
        QCOMPARE(pTable->tableModel()->distinctTexts(0, 10).size(), 5);
        pTable->sortByColumn(0, Qt::AscendingOrder);
        pTable->adjustColumnWidths();
        // The width comes from measuring a million characters; a sum that overflowed could end up
        // negative.
        QVERIFY(pTable->columnWidth(0) > 0);
        const QString qsPath = m_dir.filePath(QStringLiteral("texts.csv"));
        QVERIFY(pTable->exportData(qsPath));
        const QString qsBack = readExport(qsPath);
        // A lone surrogate has no UTF-8 form: it is written as '?'.
        QVERIFY(qsBack.contains(QStringLiteral("\"a?,b\"")));
        // The quote is doubled and the line end stays inside the field. One row thus covers two
        // lines of the file, which is why this test searches the text instead of counting lines.
        QVERIFY(qsBack.contains(QStringLiteral("\"?\"\"\r\n\"")));
        QVERIFY(qsBack.contains(qsNul));
        QVERIFY(qsBack.contains(qsHuge));
    }
}

// Decimals far beyond any price are clamped, never a gigabyte text.
void tst_TableEnginesHostile::hugeDecimalsAreRefused()
{
    // Without a parent and not shown: the texts are asked for directly, so no painting is needed.
    CBaseNormalTable normal(7);
    normal.setHeaders({ QStringLiteral("价格") });
    normal.appendRow({ 1.25 });
    CBaseHighPerformanceTable hpf(8);
    hpf.setColumns({ QStringLiteral("价格") }, { CBaseHpfTableModel::Column_Double });
    hpf.appendRow({ 1.25 });
    for (const int nDecimals : { std::numeric_limits<int>::max(), 100000 }) {
        normal.setColumnDecimals(0, nDecimals);
        hpf.setColumnDecimals(0, nDecimals);
        // With 100000 decimals taken literally the text would have over 100000 characters; 64 is a
        // generous bound that does not fix the exact clamp.
        QVERIFY(normal.cellText(0, 0).size() < 64);
        QVERIFY(hpf.cellText(0, 0).size() < 64);
        QVERIFY(normal.cellText(0, 0).startsWith(QStringLiteral("1.25")));
    }
    // A negative count is where the engines differ: the high performance table goes down to zero
    // decimals and shows 1.25 as "1", while the normal one still shows the 1.25.
    normal.setColumnDecimals(0, std::numeric_limits<int>::min());
    hpf.setColumnDecimals(0, std::numeric_limits<int>::min());
    QCOMPARE(hpf.cellText(0, 0), QStringLiteral("1"));
    QVERIFY(normal.cellText(0, 0).startsWith(QStringLiteral("1.25")));
}

// Reloads the theme six times, at three scales, while the pop-ups are there, so that each has to
// restyle itself through its table.
void tst_TableEnginesHostile::themeAndScaleWithPopupsOpen()
{
    QWidget host;
    host.resize(400, 300);
    auto *pTable = hpfWithDoubles(&host, { 1.0, 2.0, kNaN });
    pTable->resize(400, 300);
    host.show();
    // The pop-up is asked for only once the host is really on screen, as its visibility is checked
    // next.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    pTable->showColumnFilter(0);
    QVERIFY(pTable->filterWidget() && pTable->filterWidget()->isVisible());
    pTable->showRowSetting();
    // The last round ends at scale 1.0 with the light theme.
    for (const double dScale : { 1.5, 1.25, 1.0 }) {
        WgTest::res()->setScale(dScale);
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("light")));
    }
    QVERIFY(pTable->itemHeight() > 0);
    // Asks only whether the pop-up still exists, not whether it is still open.
    QVERIFY(pTable->filterWidget());
}

void tst_TableEnginesHostile::destroyWithPopupsOpen()
{
    // On the heap, because the test itself destroys it halfway through.
    auto *pHost = new QWidget;
    pHost->resize(400, 300);
    auto *pTable = hpfWithDoubles(pHost, { 1.0, 2.0 });
    pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(pHost));
    pTable->showColumnFilter(0);
    // Taken before the delete, as the table cannot be asked for its pop-ups afterwards. Each
    // QPointer turns null when its pop-up is destroyed.
    QPointer<CBaseTableColumnFilterWidget> pFilter = pTable->filterWidget();
    QVERIFY(pFilter);
    pTable->showRowSetting();
    QPointer<CBaseTableRowSettingWidget> pRows = pTable->rowSettingWidget();
    // Deletes the table as a child of the host, and the open pop-ups have to go with it.
    delete pHost;
    QVERIFY(!pFilter);
    QVERIFY(!pRows);
    // A theme change afterwards must not reach the dead pop-ups.
    QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
}

// A host that closes the form when the user clears the filters: the table
// is deleted inside its own record, from its menu's action.
void tst_TableEnginesHostile::deleteTableInsideFilterRecord()
{
    WgTest::CActingRecorder owner;
    owner.resize(300, 200);
    QPointer<CBaseNormalTable> pTable = new CBaseNormalTable(9, &owner);
    pTable->setHeaders({ QStringLiteral("名称") });
    pTable->appendRow({ QStringLiteral("招商银行") });
    // Runs inside the sending of the record, so the table dies while its own notification, and the
    // action's trigger() around it, have not returned yet.
    owner.actOn(CBaseTableEngine::Event_FilterChanged, [&pTable]() { delete pTable.data(); });
    QVERIFY(owner.showExposed());
    // Looked up before the trigger and not used after it, since the table is gone by then.
    QAction *pClear = pTable->menuAction(MenuFlag_ClearFilter);
    QVERIFY(pClear);
    pClear->trigger();
    QVERIFY(!pTable);
    // No filter was set beforehand: clearing sends the record all the same, and sends it once.
    QCOMPARE(owner.count(CBaseTableEngine::Event_FilterChanged), 1);
}

// The rows go while the filter pop-up is open; its answer then filters the
// empty table.
void tst_TableEnginesHostile::clearRowsWhileFilterOpen()
{
    QWidget host;
    host.resize(400, 300);
    auto *pTable = hpfWithDoubles(&host, { 1.0, 2.0, 3.0 });
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    pTable->showColumnFilter(0);
    // The pop-up was filled from three rows that no longer exist when it answers.
    pTable->clearRows();
    QVERIFY(pTable->filterWidget());
    // Reaches the search box through the widget tree, so the input takes the same path as a user's
    // typing.
    auto *pSearch = pTable->filterWidget()->findChild<QLineEdit *>();
    QVERIFY(pSearch);
    QTest::keyClicks(pSearch, QStringLiteral("1"));
    // Return confirms the search and makes the pop-up hand its filter to the table.
    QTest::keyClick(pSearch, Qt::Key_Return);
    QCOMPARE(pTable->rowCount(), 0);
    // The filter is kept although there is no row it could apply to.
    QCOMPARE(pTable->columnFilters().size(), 1);
    // Drops the column that the stored filter and the pop-up belong to, which makes column 0 out
    // of range for the next call.
    pTable->setColumns({}, {});
    pTable->showColumnFilter(0);
    QCOMPARE(pTable->columnCount(), 0);
}

QTEST_MAIN(tst_TableEnginesHostile)
#include "tst_tableengineshostile.moc"
