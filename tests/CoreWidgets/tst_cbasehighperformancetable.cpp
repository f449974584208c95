/*
 * Runs the typed-column table through its public calls and compares the texts its cells show, or a
 * CSV file read back from disk, with the expected ones. Most tests fill a TickHost, then sort,
 * filter, edit or append, and read a column from top to bottom, which checks order and visibility
 * at once. Two row numberings are in play: cellText() and rowCount() count shown rows, while
 * setValue(), setDouble() and value() take data rows, which sorting and filtering do not renumber.
 * Each test builds its own tables, so the tests do not depend on one another's order.
 */
#include <QHeaderView>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numeric>
#include <limits>

#include "CoreWidgets/CBaseHighPerformanceTable.h"
#include "CoreWidgets/CBaseTableView.h"
#include "common/CsvReadBack.h"
#include "common/TestCommon.h"

using namespace Wg;
using Type = CBaseHpfTableModel::EColumnType;

namespace {

// A shown table of ticks: code (text), volume (int), price (double, 2 decimals).
struct TickHost
{
    // The window is shown and waited for because the repaint test needs real paint events. If the
    // wait times out there is just a warning, and the test goes on.
    TickHost()
    {
        owner.resize(400, 260);
        table = new CBaseHighPerformanceTable(3, &owner);
        table->setGeometry(owner.rect());
        table->setColumns(
            { QStringLiteral("代码"), QStringLiteral("成交量"), QStringLiteral("价格") },
            { CBaseHpfTableModel::Column_Text, CBaseHpfTableModel::Column_Int,
              CBaseHpfTableModel::Column_Double });
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }

    // Loads three parallel vectors as one batch between beginFill() and endFill(). Entry i of each
    // vector belongs to data row i; vectors of unequal length are cut to the shortest.
    void fill(const QVector<QString> &codes, const QVector<qint64> &volumes,
              const QVector<double> &prices)
    {
        table->beginFill();
        table->setTextColumn(0, codes);
        table->setIntColumn(1, volumes);
        table->setDoubleColumn(2, prices);
        table->endFill();
    }

    // Walks the shown rows, so the list reflects the current sort and filters and is empty when no
    // row passes.
    QStringList column(int nColumn) const
    {
        QStringList list;
        for (int i = 0; i < table->rowCount(); ++i)
            list << table->cellText(i, nColumn);
        return list;
    }

    WgTest::CRecordingWidget owner;
    CBaseHighPerformanceTable *table = nullptr;
};

// Counts the paint events of a widget.
class CPaintCounter : public QObject
{
public:
    // Can be set back to 0 by a test to count afresh from that point.
    int nPaints = 0;
    // Union of the painted areas since the filter was installed. Resetting nPaints does not clear
    // it.
    QRegion region;

protected:
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    // The cast relies on the type check before it.
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint) {
            ++nPaints;
            region += static_cast<QPaintEvent *>(pEvent)->region();
        }
        return false;
    }
};

} // namespace

// QtTest runs a slot that has a _data partner once for each row the partner adds; QFETCH reads the
// row's values by column name.
class TestCBaseHighPerformanceTable : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, before the first test, so the tests here share one theme state.
    void initTestCase() { WgTest::resetTheme(); }

    void columnsAndRowsFillAlike();
    void shortestColumnBoundsTheRows();
    void sort_data();
    void sort();
    void nanSortsFirst();
    void valueFilter_data();
    void valueFilter();
    void filtersOfColumnsCombine();
    void distinctTextsForTheFilterPopup();
    void cellUpdateKeepsPlaceAndRepaintsOnlyInView();
    void appendWhileSortedAndFiltered();
    void exportWritesShownRowsInOrder();
    void exportedFieldsAreTheShownTexts_data();
    void exportedFieldsAreTheShownTexts();
    void textColumnsStoreCodes();
    void longExportsRunAgain();
};

// Loads the same two rows by column, by single row and by row list, and expects identical texts.
void TestCBaseHighPerformanceTable::columnsAndRowsFillAlike()
{
    TickHost byColumns;
    byColumns.fill({ "600000", "000001" }, { 300, 1200 }, { 10.5, 9.876 });
    TickHost byRows;
    byRows.table->appendRow({ "600000", 300, 10.5 });
    byRows.table->appendRows({ { "000001", 1200, 9.876 } });
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        QCOMPARE(byRows.column(nColumn), byColumns.column(nColumn));
    // The host sets no decimals, so this also fixes the default of two: 10.5 shows as 10.50 and
    // 9.876 is rounded to 9.88.
    QCOMPARE(byColumns.column(2), QStringList({ "10.50", "9.88" }));
    QCOMPARE(byColumns.table->value(1, 1).toLongLong(), 1200);
}

// Two volumes against three codes and prices leave two rows; "c" and 3.0 get none. Data row 2 is
// then one past the end and column 9 lies beyond the three columns, so both writes must be refused
// with false.
void TestCBaseHighPerformanceTable::shortestColumnBoundsTheRows()
{
    TickHost host;
    host.fill({ "a", "b", "c" }, { 1, 2 }, { 1.0, 2.0, 3.0 });
    QCOMPARE(host.table->rowCount(), 2);
    QVERIFY(!host.table->setValue(2, 0, QStringLiteral("x")));
    QVERIFY(!host.table->setValue(0, 9, 1));
}

void TestCBaseHighPerformanceTable::sort_data()
{
    QTest::addColumn<int>("column");
    // The sort order travels as an int and is cast back to Qt::SortOrder in sort().
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("codes");
    // Ties keep the order given, in both directions.
    QTest::newRow("price up") << 2 << int(Qt::AscendingOrder)
                              << QStringList { "C9", "A10", "B10", "a100" };
    // A10 and B10 tie at 10.0 and stay in the given order between 12.25 and 9.5. Simply reversing
    // the ascending result would put B10 before A10 and fail here.
    QTest::newRow("price down") << 2 << int(Qt::DescendingOrder)
                                << QStringList { "a100", "A10", "B10", "C9" };
    QTest::newRow("volume up") << 1 << int(Qt::AscendingOrder)
                               << QStringList { "a100", "B10", "C9", "A10" };
    // Natural order ignores case and compares digit runs as numbers: A10 comes before a100 because
    // 10 < 100. By plain character codes a100 would come last, after C9.
    QTest::newRow("code natural") << 0 << int(Qt::AscendingOrder)
                                  << QStringList { "A10", "a100", "B10", "C9" };
    QTest::newRow("code natural down")
        << 0 << int(Qt::DescendingOrder) << QStringList { "C9", "B10", "a100", "A10" };
}

void TestCBaseHighPerformanceTable::sort()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, codes);
    TickHost host;
    host.fill({ "A10", "B10", "C9", "a100" }, { 900, 20, 30, 10 }, { 10.0, 10.0, 9.5, 12.25 });
    host.table->sortByColumn(column, Qt::SortOrder(order));
    QCOMPARE(host.column(0), codes);
    // Dropping the sort must bring back the order of the data rows, which shows that sorting did
    // not move the data itself.
    host.table->clearSort();
    QCOMPARE(host.column(0), QStringList({ "A10", "B10", "C9", "a100" }));
}

// NaN compares false with every number, so a bare less-than gives a sort no consistent order. The
// table has to give NaN a fixed place: ahead of 1.0 and 2.0 when ascending, hence y, z, x.
void TestCBaseHighPerformanceTable::nanSortsFirst()
{
    TickHost host;
    host.fill({ "x", "y", "z" }, { 1, 2, 3 },
              { 2.0, std::numeric_limits<double>::quiet_NaN(), 1.0 });
    host.table->sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(host.column(0), QStringList({ "y", "z", "x" }));
}

void TestCBaseHighPerformanceTable::valueFilter_data()
{
    QTest::addColumn<int>("column");
    // Mode 0 keeps a row whose shown text equals one of the values; mode 1 keeps a row whose text
    // contains one of them.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("codes");
    // A price matches by its shown text: 10.499999 shows as 10.50.
    QTest::newRow("price as shown")
        << 2 << 0 << QStringList { "10.50" } << QStringList { "600000", "600036" };
    QTest::newRow("two volumes") << 1 << 0 << QStringList { "100", "300" }
                                 << QStringList { "600000", "000001" };
    QTest::newRow("codes") << 0 << 0 << QStringList { "000001" } << QStringList { "000001" };
    // A text that is no number can match nothing in an int column. The filter still counts as set,
    // so the result is no rows, not an ignored filter.
    QTest::newRow("not a number") << 1 << 0 << QStringList { "abc" } << QStringList();
    QTest::newRow("search code") << 0 << 1 << QStringList { "6000" }
                                 << QStringList { "600000", "600036" };
    // Searching also works on shown text: ".5" occurs in 10.50, which both 10.5 and 10.499999
    // show, but not in 9.00.
    QTest::newRow("search price") << 2 << 1 << QStringList { ".5" }
                                  << QStringList { "600000", "600036" };
}

void TestCBaseHighPerformanceTable::valueFilter()
{
    QFETCH(int, column);
    QFETCH(int, mode);
    QFETCH(QStringList, values);
    QFETCH(QStringList, codes);
    TickHost host;
    host.fill({ "600000", "000001", "600036" }, { 100, 300, 500 }, { 10.5, 9.0, 10.499999 });
    CBaseTableColumnFilter filter;
    filter.nMode = mode;
    // A set has no order, so matching rows are expected in data order, whatever the order of the
    // values.
    filter.setValues = QSet<QString>(values.begin(), values.end());
    host.table->setColumnFilter(column, filter);
    QCOMPARE(host.column(0), codes);
}

// A row must pass the filters of both columns. Code A keeps data rows 0 and 2, volume 2 keeps rows
// 2 and 3, so row 2 with price 3 remains.
void TestCBaseHighPerformanceTable::filtersOfColumnsCombine()
{
    TickHost host;
    host.fill({ "A", "B", "A", "B" }, { 1, 1, 2, 2 }, { 1, 2, 3, 4 });
    CBaseTableColumnFilter codes;
    codes.setValues = { QStringLiteral("A") };
    CBaseTableColumnFilter volumes;
    volumes.setValues = { QStringLiteral("2") };
    host.table->setColumnFilter(0, codes);
    host.table->setColumnFilter(1, volumes);
    QCOMPARE(host.column(2), QStringList({ "3.00" }));
    // A cell change leaves the row until the filters run again.
    host.table->setValue(2, 0, QStringLiteral("B"));
    QCOMPARE(host.table->rowCount(), 1);
    // Now data row 2 is tested again with its new code B, fails the first filter and disappears.
    host.table->filterColumn();
    QCOMPARE(host.table->rowCount(), 0);
}

void TestCBaseHighPerformanceTable::distinctTextsForTheFilterPopup()
{
    TickHost host;
    host.fill({ "B", "A", "B" }, { 5, 1, 5 }, { 2.004, 2.0, 10.0 });
    CBaseHpfTableModel *pModel = host.table->hpfModel();
    // Texts come in the order in which they first appear, so B stays ahead of A.
    QCOMPARE(pModel->distinctTexts(0, 100), QStringList({ "B", "A" }));
    QCOMPARE(pModel->distinctTexts(1, 100), QStringList({ "1", "5" }));
    // Numbers are ordered by value: as text, "10.00" would come before "2.00". 2.004 and 2.0 show
    // the same text and give one entry.
    QCOMPARE(pModel->distinctTexts(2, 100), QStringList({ "2.00", "10.00" }));
    // The second argument caps the number of texts returned.
    QCOMPARE(pModel->distinctTexts(2, 1), QStringList({ "2.00" }));
}

void TestCBaseHighPerformanceTable::cellUpdateKeepsPlaceAndRepaintsOnlyInView()
{
    TickHost host;
    // Far more rows than a host 260 pixels high can show, so the two ends of the sorted table are
    // never in view together.
    const int nRows = 2000;
    QVector<QString> codes(nRows, QStringLiteral("600000"));
    QVector<qint64> volumes(nRows);
    QVector<double> prices(nRows);
    for (int i = 0; i < nRows; ++i)
        prices[i] = i;
    host.fill(codes, volumes, prices);
    host.table->sortByColumn(2, Qt::DescendingOrder);
    // Delivers the paints still pending from the fill and the sort before counting starts;
    // otherwise they would be counted as repaints of the cell change.
    QApplication::processEvents();
    CPaintCounter counter;
    QWidget *pViewport = host.table->view()->viewport();
    pViewport->installEventFilter(&counter);

    // Data row 1999 is the top row: its change is repainted, in place.
    host.table->setDouble(nRows - 1, 2, -5.0);
    QApplication::processEvents();
    QCOMPARE(counter.nPaints, 1);
    const QRect cell = host.table->view()->visualRect(host.table->tableModel()->index(0, 2));
    QVERIFY(counter.region.boundingRect().intersects(cell));
    QCOMPARE(host.table->cellText(0, 2), QStringLiteral("-5.00"));

    // Data row 0 is far below the view: nothing is repainted.
    QTest::qWait(20);
    counter.nPaints = 0;
    host.table->setDouble(0, 2, 1.0);
    QApplication::processEvents();
    QCOMPARE(counter.nPaints, 0);
    // The new value is stored even though nothing was painted.
    QCOMPARE(host.table->value(0, 2).toDouble(), 1.0);
}

void TestCBaseHighPerformanceTable::appendWhileSortedAndFiltered()
{
    TickHost host;
    host.fill({ "A", "B", "C" }, { 1, 2, 3 }, { 1.0, 5.0, 9.0 });
    host.table->sortByColumn(2, Qt::AscendingOrder);
    // New rows go to their sorted places: E 0.5, A 1.0, B 5.0, D 6.0, C 9.0.
    host.table->appendRows({ { "D", 4, 6.0 }, { "E", 5, 0.5 } });
    QCOMPARE(host.column(0), QStringList({ "E", "A", "B", "D", "C" }));
    CBaseTableColumnFilter filter;
    // F is not in the table yet; the filter has to apply to rows that arrive after it was set.
    filter.setValues = { QStringLiteral("A"), QStringLiteral("F") };
    host.table->setColumnFilter(0, filter);
    host.table->appendRow({ "F", 6, 0.1 });
    host.table->appendRow({ "G", 7, 0.2 });
    QCOMPARE(host.column(0), QStringList({ "F", "A" }));
    // Counts hidden rows too: three filled, two appended as a batch and two singly make seven,
    // though two are shown.
    QCOMPARE(host.table->dataRowCount(), 7);
}

void TestCBaseHighPerformanceTable::exportWritesShownRowsInOrder()
{
    TickHost host;
    // The comma and the quotes force the writer to quote fields; unquoted, the first name would be
    // read back as two fields.
    host.fill({ "浦发,银行", "平安\"银行\"", "茅台" }, { 1, 2, 3 }, { 3.0, 1.0, 2.0 });
    host.table->sortByColumn(2, Qt::AscendingOrder);
    CBaseTableColumnFilter filter;
    // Sorted by price the order is 1.00, 2.00, 3.00. The filter removes the middle row, so the
    // file must have the second data row before the first.
    filter.setValues = { QStringLiteral("浦发,银行"), QStringLiteral("平安\"银行\"") };
    host.table->setColumnFilter(0, filter);
    QTemporaryDir dir;
    const QString qsPath = dir.filePath(QStringLiteral("ticks.csv"));
    QVERIFY(host.table->exportData(qsPath));
    bool bBom = false;
    const QList<QStringList> back
        = WgTest::readCsv(QString::fromUtf8(WgTest::readFileBytes(qsPath, &bBom)));
    QVERIFY(bBom);
    const QList<QStringList> expected = { { "代码", "成交量", "价格" },
                                          { "平安\"银行\"", "2", "1.00" },
                                          { "浦发,银行", "1", "3.00" } };
    QCOMPARE(back, expected);
}

void TestCBaseHighPerformanceTable::exportedFieldsAreTheShownTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QVariant>("value");
    // The enum values are passed as ints to match the "type" column; the test casts them back.
    const int nDouble = CBaseHpfTableModel::Column_Double;
    const int nInt = CBaseHpfTableModel::Column_Int;
    const int nText = CBaseHpfTableModel::Column_Text;
    // Prices whose product with 100 lies at or near a half: the shown text
    // (the exact binary value rounded) decides, not the product.
    QTest::newRow("1.115") << nDouble << 2 << QVariant(1.115);
    // The double nearest 2.675 is about 2.67499999999999982, so two decimals give 2.67. Its
    // product with 100 comes out as exactly 267.5, which would round up to 2.68.
    QTest::newRow("2.675") << nDouble << 2 << QVariant(2.675);
    QTest::newRow("-1.005") << nDouble << 2 << QVariant(-1.005);
    // 0.125 is exact in binary, so this is a real tie. The file must break it the same way as the
    // cell.
    QTest::newRow("0.125, a true half") << nDouble << 2 << QVariant(0.125);
    QTest::newRow("2.5 without decimals") << nDouble << 0 << QVariant(2.5);
    QTest::newRow("3.4999 without decimals") << nDouble << 0 << QVariant(3.4999);
    QTest::newRow("nine decimals") << nDouble << 9 << QVariant(0.000000001234);
    QTest::newRow("ordinary price") << nDouble << 3 << QVariant(1725.499);
    QTest::newRow("negative price") << nDouble << 2 << QVariant(-12.3456);
    // Zeros and signs: a negative number shown as zero keeps Qt's form.
    QTest::newRow("-0.001") << nDouble << 2 << QVariant(-0.001);
    QTest::newRow("-0.0") << nDouble << 2 << QVariant(-0.0);
    QTest::newRow("-1e-300") << nDouble << 2 << QVariant(-1e-300);
    // Beyond the digits a double holds exactly, and the extremes.
    QTest::newRow("2^53 / 100") << nDouble << 2 << QVariant(90071992547409.93);
    QTest::newRow("1e17") << nDouble << 2 << QVariant(1e17);
    // Multiplying this by 100 overflows to infinity, yet the cell's text is a finite number of
    // more than 300 digits.
    QTest::newRow("DBL_MAX") << nDouble << 2 << QVariant(std::numeric_limits<double>::max());
    QTest::newRow("NaN") << nDouble << 2 << QVariant(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("-inf") << nDouble << 2 << QVariant(-std::numeric_limits<double>::infinity());
    // The lowest qint64 has no positive counterpart, so code that negates first and then writes
    // digits would overflow.
    QTest::newRow("lowest int") << nInt << 0 << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("highest int") << nInt << 0 << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("zero int") << nInt << 0 << QVariant(qint64(0));
    QTest::newRow("Chinese name") << nText << 0 << QVariant(QStringLiteral("贵州茅台"));
    QTest::newRow("Latin-1 and Greek") << nText << 0 << QVariant(QStringLiteral("Zürich Δ"));
    // The emoji is a surrogate pair in a QString and four bytes in UTF-8; converting the two
    // halves separately would corrupt it.
    QTest::newRow("outside the BMP") << nText << 0 << QVariant(QStringLiteral("📈 涨"));
    QTest::newRow("comma and quote") << nText << 0 << QVariant(QStringLiteral("A,\"B\""));
    // The break has to stay inside a quoted field, or the reader would see two rows.
    QTest::newRow("line break") << nText << 0 << QVariant(QStringLiteral("上午\r\n下午"));
}

// Whatever way the export writes a value, the file holds the cell's text.
void TestCBaseHighPerformanceTable::exportedFieldsAreTheShownTexts()
{
    QFETCH(int, type);
    QFETCH(int, decimals);
    QFETCH(QVariant, value);
    CBaseHighPerformanceTable table(3);
    table.setColumns({ QStringLiteral("值") }, { Type(type) });
    table.setColumnDecimals(0, decimals);
    table.appendRow({ value });
    // The cell's own text serves as the expected value, so the data rows need no expected texts.
    // What the test fixes is that screen and file agree, not how a number is rounded.
    const QString qsShown = table.cellText(0, 0);
    // An empty text would make the comparison below prove nothing.
    QVERIFY(!qsShown.isEmpty());
    QTemporaryDir dir;
    const QString qsPath = dir.filePath(QStringLiteral("value.csv"));
    QVERIFY(table.exportData(qsPath));
    bool bBom = false;
    const QList<QStringList> back
        = WgTest::readCsv(QString::fromUtf8(WgTest::readFileBytes(qsPath, &bBom)));
    QVERIFY(bBom);
    QCOMPARE(back, QList<QStringList>({ { QStringLiteral("值") }, { qsShown } }));
}

void TestCBaseHighPerformanceTable::textColumnsStoreCodes()
{
    TickHost host;
    const int nRows = 10000;
    QVector<QString> codes(nRows);
    // Two distinct texts alternate over 10000 rows, the case where a dictionary pays off.
    for (int i = 0; i < nRows; ++i)
        codes[i] = i % 2 ? QStringLiteral("600000") : QStringLiteral("000001");
    host.fill(codes, QVector<qint64>(nRows), QVector<double>(nRows));
    // Four bytes a row for the codes, eight each for the numbers, and a
    // dictionary of two entries.
    const qint64 nRaw = qint64(nRows) * (4 + 8 + 8);
    QVERIFY(host.table->hpfModel()->cellBytes() >= nRaw);
    QVERIFY(host.table->hpfModel()->cellBytes() < nRaw + 1024);
}

void TestCBaseHighPerformanceTable::longExportsRunAgain()
{
    // Long enough for the progress dialog; a second export must not find the
    // first one's dialog and take it for a cancel.
    CBaseHighPerformanceTable table(4);
    table.setColumns({ QStringLiteral("序号") }, { CBaseHpfTableModel::Column_Int });
    // One row more than the threshold. The values run from 0, so the last one equals
    // kProgressRows, which the check at the end looks for.
    QVector<qint64> vecValues(CBaseTableEngine::kProgressRows + 1);
    std::iota(vecValues.begin(), vecValues.end(), 0);
    table.setIntColumn(0, vecValues);
    QTemporaryDir dir;
    // Both runs use the same table, because state left over from the first export is what could
    // spoil the second. Separate files keep the results apart.
    for (int i = 0; i < 2; ++i) {
        const QString qsPath = dir.filePath(QStringLiteral("run%1.csv").arg(i));
        QVERIFY(table.exportData(qsPath));
        const QByteArray bytes = WgTest::readFileBytes(qsPath);
        // Finding the last value and its line end shows that the export ran to the end and was not
        // cut short.
        QVERIFY(bytes.endsWith(QByteArray::number(CBaseTableEngine::kProgressRows) + "\r\n"));
    }
}

// Supplies main() with an application object and runs the private slots. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCBaseHighPerformanceTable)
#include "tst_cbasehighperformancetable.moc"
