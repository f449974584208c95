/*
 * Builds each of the standard tables and checks what sets them apart: flags and menu flags, look
 * taken from theme keys, forwarded events, export messages and column filters. The flag test runs
 * from a data table of factories, so one function covers all kinds. MessageBoxCloser answers
 * message boxes from a timer while an export runs, and fillTicks supplies the three rows that the
 * export and filter tests share. Some tests change the theme or style of the shared resource, so
 * it is reset after every test.
 */
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "CoreWidgets/CBaseTableView.h"
#include "DialogKit/CMessageBox.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/COddEvenRowSimpleTable.h"
#include "TreeTables/COddEvenRowTable.h"
#include "TreeTables/CStandardExHpfTable.h"
#include "TreeTables/CStandardHpfTable.h"
#include "TreeTables/CStandardSimpleTable.h"
#include "TreeTables/CStandardTableEx.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Given to every table here and looked for again in id() and in the events that carry it.
const int kId = 21;
// The five bits the standard tables decide; the others keep the engine's default.
const int kDecidedBits = 0x4 | 0x8 | 0x40 | 0x200 | 0x200000;

using Factory = std::function<CBaseTableEngine *(QWidget *, int nMenuFlags)>;

// Wraps the factory in a named type that can be registered with Q_DECLARE_METATYPE and so used as
// a test data column.
struct Kind
{
    Factory make;
};

// Closes every message box that opens and keeps its texts.
struct MessageBoxCloser
{
    // Create it before the call that may open a box. The timer fires whenever an event loop runs,
    // including one that a box runs while it waits, so the call can return without a user. Title
    // and text are taken before reject() closes the box, so a box is noted once.
    MessageBoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            for (QWidget *pWidget : QApplication::topLevelWidgets()) {
                auto *pBox = qobject_cast<CMessageBox *>(pWidget);
                if (pBox && pBox->isVisible()) {
                    titles << pBox->windowTitle();
                    texts << pBox->text();
                    pBox->reject();
                }
            }
        });
        timer.start(10);
    }
    QTimer timer;
    QStringList titles;
    QStringList texts;
};

// The code 600000 is there twice on purpose: a filter on it keeps two of the three rows.
void fillTicks(CBaseHighPerformanceTable *pTable)
{
    pTable->setColumns({ QStringLiteral("代码"), QStringLiteral("价格") },
                       { CBaseHpfTableModel::Column_Text, CBaseHpfTableModel::Column_Double });
    pTable->appendRows({ { "600000", 10.5 }, { "000001", 9.1 }, { "600000", 10.6 } });
}

} // namespace

// Has to stand at global scope and ahead of the code that uses Kind as a data column.
Q_DECLARE_METATYPE(Kind)

class TestCStandardTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }
    // Runs after each test function and each data row. standardKeysAreApplied, for one, ends with
    // the dark theme loaded, which the next test must not inherit.
    void cleanup() { WgTest::resetTheme(); }

    void flagsAfterConstruction_data();
    void flagsAfterConstruction();
    void standardKeysAreApplied();
    void conciseStyleSwitchesTheHeaderLine();
    void tableExForwardsRecord227();
    void hpfExportShowsTheMessage();
    void hpfFailedExportShowsNothing();
    void exHpfExportHasNoMessage();
    void refilterColumns();
};

// Each row gives a factory, the menu flags passed in, the menu flags expected, and the flag bits
// that must be set or clear. Factories with an unnamed int ignore the value passed in. The simple
// kinds expect 0x1EF, which is 0x1FF without 0x10.
void TestCStandardTables::flagsAfterConstruction_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("menuFlagsGiven");
    QTest::addColumn<int>("menuFlags");
    QTest::addColumn<int>("bitsSet");
    QTest::addColumn<int>("bitsClear");
    auto kind = [](Factory f) { return Kind { f }; };
    QTest::newRow("standard") << kind(
        [](QWidget *p, int m) { return new CStandardTable(kId, p, EBaseTableMenuFlags(m)); })
                              << 0x60 << 0x60 << 0x200000 << 0;
    QTest::newRow("simple") << kind(
        [](QWidget *p, int) { return new CStandardSimpleTable(kId, p); })
                            << 0 << 0x1EF << (0x4 | 0x200000) << (0x8 | 0x40 | 0x200);
    QTest::newRow("ex") << kind([](QWidget *p, int) { return new CStandardTableEx(kId, p); }) << 0
                        << 0x1FF << 0x200000 << 0;
    QTest::newRow("odd even") << kind(
        [](QWidget *p, int m) { return new COddEvenRowTable(kId, p, EBaseTableMenuFlags(m)); })
                              << 0x3 << 0x3 << 0x200000 << 0;
    QTest::newRow("odd even simple")
        << kind([](QWidget *p, int) { return new COddEvenRowSimpleTable(kId, p); }) << 0 << 0x1EF
        << (0x4 | 0x200000) << (0x8 | 0x40 | 0x200);
    // The same input of 0 tells the two hpf kinds apart: this one ends with 0x1FF whatever it is
    // given, the next one keeps the 0.
    QTest::newRow("hpf ignores menu flags") << kind([](QWidget *p, int m) {
        return new CStandardHpfTable(kId, p, EBaseTableMenuFlags(m));
    }) << 0 << 0x1FF << 0x200004 << 0;
    QTest::newRow("ex hpf keeps menu flags") << kind([](QWidget *p, int m) {
        return new CStandardExHpfTable(kId, p, EBaseTableMenuFlags(m));
    }) << 0 << 0 << 0x200004 << 0;
}

void TestCStandardTables::flagsAfterConstruction()
{
    QFETCH(Kind, kind);
    QFETCH(int, menuFlagsGiven);
    QFETCH(int, menuFlags);
    QFETCH(int, bitsSet);
    QFETCH(int, bitsClear);
    QWidget owner;
    CBaseTableEngine *pTable = kind.make(&owner, menuFlagsGiven);
    QCOMPARE(int(pTable->menuFlags()), menuFlags);
    const int nFlags = int(pTable->flag());
    // A decided bit is checked when its row names it as set or clear. For the simple table
    // 0x200004 must be set and 0x248 clear, which together make up the whole mask 0x20024C.
    QCOMPARE(nFlags & bitsSet, bitsSet);
    QCOMPARE(nFlags & bitsClear, 0);
    // Masks out the decided bits on both sides, so that a kind which changes any other default
    // flag fails here.
    QCOMPARE(nFlags & ~kDecidedBits, kDefaultTableFlags & ~kDecidedBits);
    QCOMPARE(pTable->id(), kId);
}

void TestCStandardTables::standardKeysAreApplied()
{
    QWidget owner;
    // The tables live on the stack although they have a parent. They must be declared after owner:
    // they are then destroyed first and leave its child list, and owner never tries to delete
    // them.
    CStandardTable table(kId, &owner, EBaseTableMenuFlags(MenuFlag_All));
    CStandardExHpfTable exHpf(kId, &owner, EBaseTableMenuFlags(MenuFlag_All));
    CUiResource *pRes = WgTest::res();
    QCOMPARE(table.itemHeight(), pRes->getSize(QStringLiteral("siz_standard_table_item_height")));
    QCOMPARE(table.look().nNumberAlignment, 0x84);
    QCOMPARE(table.look().qsSelectedNoFocus,
             QStringLiteral("clr_table_background_selected_no_focus"));
    QCOMPARE(table.look().headerColor.m_qsHover, QStringLiteral("clr_table_column_header_hover"));
    QCOMPARE(table.look().background, *pRes->getColor(QStringLiteral("clr_table_background")));
    QVERIFY(!table.look().pHeaderImage);
    // The ex table draws its header from the picture instead.
    QVERIFY(exHpf.look().pHeaderImage);
    // And a theme change re-reads the colours.
    pRes->loadTheme(QStringLiteral("dark"));
    // The expected colour is fetched again after the theme load, so the table has to match the new
    // theme and not the value it was built with.
    QCOMPARE(table.look().background, *pRes->getColor(QStringLiteral("clr_table_background")));
}

// The style is switched while the table exists, so the table has to follow the change in both
// directions: the line key appears with the concise style and is empty again without it.
void TestCStandardTables::conciseStyleSwitchesTheHeaderLine()
{
    QWidget owner;
    CStandardHpfTable table(kId, &owner, EBaseTableMenuFlags());
    QVERIFY(table.look().qsHeaderLine.isEmpty());
    WgTest::res()->setConciseStyle(true);
    QCOMPARE(table.look().qsHeaderLine, QStringLiteral("clr_table_split_line_header"));
    WgTest::res()->setConciseStyle(false);
    QVERIFY(table.look().qsHeaderLine.isEmpty());
}

void TestCStandardTables::tableExForwardsRecord227()
{
    WgTest::CRecordingWidget owner;
    owner.resize(400, 200);
    auto *pTable = new CStandardTableEx(kId, &owner);
    pTable->setGeometry(owner.rect());
    pTable->setHeaders({ QStringLiteral("代码"), QStringLiteral("名称") });
    pTable->setRows({ { "600000", "浦发银行" }, { "000001", "平安银行" } });
    owner.show();
    // The view must be laid out on screen before visualRect can give the place of a cell to click.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QTableView *pView = pTable->view();
    // The event goes to the viewport, which is where an item view receives its mouse input.
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                       pView->visualRect(pView->model()->index(1, 1)).center());
    QList<WgTest::Record> records = owner.recordsOf(CBaseTableView::Event_RowActivated);
    // The presses and releases that make up the double click must add no further records. The one
    // record carries the table id in param2 and the text of the clicked cell.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).nParam1, 1);
    QCOMPARE(records.at(0).nParam2, kId);
    QCOMPARE(records.at(0).qsText, QStringLiteral("平安银行"));
    // Neighbouring ids climb unchanged.
    auto *pChild = new CBaseWidget(pTable);
    // Sent from a child of the table so that they pass through it on the way up. The owner must
    // find param2 still 6, not replaced by the table id.
    for (int nId : { 226, 228 })
        pChild->dispatchEvent(nId, 5, 6, QStringLiteral("x"), nullptr);
    QCOMPARE(owner.recordsOf(226).at(0).nParam2, 6);
    QCOMPARE(owner.recordsOf(228).at(0).nParam2, 6);
}

void TestCStandardTables::hpfExportShowsTheMessage()
{
    QWidget owner;
    CStandardHpfTable table(kId, &owner, EBaseTableMenuFlags());
    fillTicks(&table);
    QTemporaryDir dir;
    MessageBoxCloser closer;
    QVERIFY(table.exportData(dir.filePath(QStringLiteral("ticks.csv"))));
    // Checked without any wait: the box was opened and closed inside exportData, which returned
    // true only afterwards.
    QCOMPARE(closer.titles, QStringList({ "数据导出" }));
    QCOMPARE(closer.texts, QStringList({ "数据导出成功" }));
}

void TestCStandardTables::hpfFailedExportShowsNothing()
{
    QWidget owner;
    CStandardHpfTable table(kId, &owner, EBaseTableMenuFlags());
    fillTicks(&table);
    MessageBoxCloser closer;
    QVERIFY(!table.exportData(QStringLiteral("/no/such/folder/ticks.csv")));
    // An event loop has to run for the closer to notice anything. 30 ms leaves its 10 ms timer
    // room to find a box opened late, so the empty list means something.
    QTest::qWait(30);
    QVERIFY(closer.titles.isEmpty());
}

// The export itself succeeds, unlike in the test before, so the missing box comes from the kind of
// table and not from a failure.
void TestCStandardTables::exHpfExportHasNoMessage()
{
    QWidget owner;
    CStandardExHpfTable table(kId, &owner, EBaseTableMenuFlags(MenuFlag_All));
    fillTicks(&table);
    QTemporaryDir dir;
    MessageBoxCloser closer;
    QVERIFY(table.exportData(dir.filePath(QStringLiteral("ticks.csv"))));
    QTest::qWait(30);
    QVERIFY(closer.titles.isEmpty());
}

void TestCStandardTables::refilterColumns()
{
    WgTest::CRecordingWidget owner;
    auto *pTable = new CStandardHpfTable(kId, &owner, EBaseTableMenuFlags());
    fillTicks(pTable);
    // With no filter set there is nothing to apply, and the owner must not be told of a change.
    pTable->refilterColumns();
    QCOMPARE(owner.count(CBaseTableEngine::Event_FilterChanged), 0);
    CBaseTableColumnFilter filter;
    filter.setValues = { QStringLiteral("600000") };
    pTable->setColumnFilter(0, filter);
    QCOMPARE(pTable->rowCount(), 2);
    // Row 2 counts in the unfiltered data, since just two rows pass the filter at this point. The
    // new value no longer fits the filter, yet the row stays until the filters are applied again.
    pTable->setValue(2, 0, QStringLiteral("000002"));
    QCOMPARE(pTable->rowCount(), 2);
    pTable->refilterColumns();
    // Of the two rows with 600000 one is left, the row with price 10.5.
    QCOMPARE(pTable->rowCount(), 1);
    const QList<WgTest::Record> records = owner.recordsOf(CBaseTableEngine::Event_FilterChanged);
    // One record in all is expected for setting the filter, changing the value and filtering
    // again.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).nParam1, kId);
    QCOMPARE(records.at(0).nParam2, 0);
}

QTEST_MAIN(TestCStandardTables)
#include "tst_cstandardtables.moc"
