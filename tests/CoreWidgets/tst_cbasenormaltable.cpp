/*
 * Drives the orders table much as a user would, with clicks on titles, rows and popups, key
 * presses and menu actions, and checks the shown texts, the clipboard, exported files and the
 * records that reach the owner. OrdersHost supplies a visible table under a recording widget, so a
 * test can tell a record that was passed up from one the table kept. Behaviour is switched by
 * flags, which tests add to or mask out of the current set, leaving the others as they were. Each
 * test builds its own host.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CBaseNormalTable.h"
#include "CoreWidgets/CBaseTableColumnFilterWidget.h"
#include "CoreWidgets/CBaseTableHeaderView.h"
#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CBaseTableView.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CPushButton.h"
#include "common/CsvReadBack.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Passed to the table's constructor and expected back as nParam1 of the filter record, which tells
// an owner which table sent it.
const int kTableId = 7;

// A shown orders table under a recording owner.
struct OrdersHost
{
    // The menu flags are fixed at construction, so a test for another menu passes them here.
    // Showing and waiting matter because simulated clicks are aimed by the laid-out sections and
    // rows.
    explicit OrdersHost(EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags(MenuFlag_All))
    {
        owner.resize(520, 320);
        table = new CBaseNormalTable(kTableId, &owner, menuFlags);
        table->setGeometry(0, 0, 520, 320);
        table->setHeaders({ QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("价格"),
                            QStringLiteral("备注") });
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }

    // Reads the rows as shown, after sort and filters; nColumn is the table's own column number,
    // not the position on screen.
    QStringList column(int nColumn) const
    {
        QStringList list;
        for (int i = 0; i < table->rowCount(); ++i)
            list << table->cellText(i, nColumn);
        return list;
    }

    // Clicks the title of a column, away from its filter mark.
    void clickHeader(int nColumn)
    {
        // The section's position is taken in viewport coordinates, and the click goes to the
        // viewport, which is the widget that receives the header's mouse events.
        QHeaderView *pHeader = table->view()->horizontalHeader();
        const QPoint pt(pHeader->sectionViewportPosition(nColumn) + 8, pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    }

    // Clicks the centre of the row's cell in column 0, so the row has to be in view and that
    // column must not be hidden. Pass ControlModifier to extend a selection.
    void clickRow(int nRow, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTableView *pView = table->view();
        const QRect rect = pView->visualRect(pView->model()->index(nRow, 0));
        QTest::mouseClick(pView->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    WgTest::CRecordingWidget owner;
    CBaseNormalTable *table = nullptr;
};

// The notes hold a comma, quotes and a line break, the three things a CSV writer has to quote. The
// prices mix double and int and would sort wrongly as text, where "100" comes before "9".
QVector<QVector<QVariant>> sampleRows()
{
    return {
        { QStringLiteral("600000"), QStringLiteral("浦发银行"), 10.5, QStringLiteral("a,b") },
        { QStringLiteral("000001"), QStringLiteral("平安银行"), 9, QStringLiteral("say \"hi\"") },
        { QStringLiteral("600519"), QStringLiteral("贵州茅台"), 100, QStringLiteral("two\nlines") },
    };
}

} // namespace

class TestCBaseNormalTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void headerClickCyclesSort_data();
    void headerClickCyclesSort();
    void headerClickWithoutSortFlagKeepsOrder();
    void filterMarkOpensPopupAndFilters();
    void searchFilter_data();
    void searchFilter();
    void ctrlCCopiesSelectedRowsAsTsv();
    void exportRoundTrip();
    void exportFailureLeavesFileAlone_data();
    void exportFailureLeavesFileAlone();
    void menuEntriesFollowFlags_data();
    void menuEntriesFollowFlags();
    void lockEntryLocksLayout();
    void rowHeightPopupSendsRecordAndSetsHeight();
    void appendedRowsFollowSortAndFilter();
    void doubleClickDeliversActivation();
    void destroyedWhileFilterPopupOpen();
};

void TestCBaseNormalTable::headerClickCyclesSort_data()
{
    // QVariant keeps the number type of the values, so the first row sorts as numbers and the
    // second as text.
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");
    QTest::newRow("numbers") << QVariantList { 10.5, 9, 100 } << QStringList { "9", "10.5", "100" }
                             << QStringList { "100", "10.5", "9" };
    // By plain character order A10 and A100 would come before A9; natural order compares 9, 10 and
    // 100.
    QTest::newRow("natural text") << QVariantList { "A10", "A9", "A100" }
                                  << QStringList { "A9", "A10", "A100" }
                                  << QStringList { "A100", "A10", "A9" };
}

void TestCBaseNormalTable::headerClickCyclesSort()
{
    QFETCH(QVariantList, values);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    OrdersHost host;
    // Adds sorting by title click without touching the other flags; without it the clicks below
    // would leave the order alone.
    host.table->setFlag(host.table->flag() | TableFlag_HeaderSort);
    QVector<QVector<QVariant>> rows;
    QStringList given;
    for (const QVariant &value : values) {
        // The value sits in column 2, the one clicked; the other three cells are just padding for
        // the four titles.
        rows.append({ QString(), QString(), value, QString() });
        given << value.toString();
    }
    host.table->setRows(rows);
    host.clickHeader(2);
    QCOMPARE(host.column(2), ascending);
    host.clickHeader(2);
    QCOMPARE(host.column(2), descending);
    // The third click ends the cycle: the given order returns and the sort column is -1, meaning
    // none.
    host.clickHeader(2);
    QCOMPARE(host.column(2), given);
    QCOMPARE(host.table->tableModel()->sortColumn(), -1);
}

void TestCBaseNormalTable::headerClickWithoutSortFlagKeepsOrder()
{
    OrdersHost host;
    // Masks out one flag and keeps the rest, so the click still lands on a working title.
    host.table->setFlag(host.table->flag() & ~EBaseTableFlags(TableFlag_HeaderSort));
    host.table->setRows(sampleRows());
    host.clickHeader(2);
    QCOMPARE(host.column(2), QStringList({ "10.5", "9", "100" }));
}

void TestCBaseNormalTable::filterMarkOpensPopupAndFilters()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    // The mark's rectangle is known only to the table's own header class, hence the cast from
    // QHeaderView.
    auto *pHeader = static_cast<CBaseTableHeaderView *>(host.table->view()->horizontalHeader());
    QVERIFY(host.table->flag().testFlag(TableFlag_ColumnFilter));
    const QRect mark = pHeader->filterMarkRect(1);
    // With an empty rectangle the click below would hit some other spot and the failure would be
    // hard to read.
    QVERIFY(!mark.isEmpty());
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, mark.center());
    CBaseTableColumnFilterWidget *pPopup = host.table->filterWidget();
    QVERIFY(pPopup && pPopup->isVisible());
    // The sort did not run: the mark is not part of the title.
    QCOMPARE(host.table->tableModel()->sortColumn(), -1);
    // Every value is ticked while there is no filter.
    QCOMPARE(pPopup->checkList()->getCheckList().size(), 3);
    // Ticked in the reverse of the row order, yet the rows must come out in data order. The rows
    // are filtered when OK is clicked.
    pPopup->checkList()->setCheckList({ QStringLiteral("贵州茅台"), QStringLiteral("浦发银行") });
    QTest::mouseClick(pPopup->okButton(), Qt::LeftButton);
    QCOMPARE(host.column(1), QStringList({ "浦发银行", "贵州茅台" }));
    QCOMPARE(host.owner.count(CBaseTableEngine::Event_FilterChanged), 1);
    const WgTest::Record record = host.owner.recordsOf(CBaseTableEngine::Event_FilterChanged).at(0);
    QCOMPARE(record.nParam1, kTableId);
    // nParam2 carries the filtered column.
    QCOMPARE(record.nParam2, 1);
    QVERIFY(host.table->columnFilters().contains(1));

    // Ticking everything again drops the filter.
    host.table->showColumnFilter(1);
    // The popup must come up with the current filter ticked, two of the three names.
    QCOMPARE(pPopup->checkList()->getCheckList().size(), 2);
    pPopup->checkList()->setAllShownChecked(true);
    QTest::mouseClick(pPopup->okButton(), Qt::LeftButton);
    QCOMPARE(host.table->rowCount(), 3);
    // With everything ticked the column's entry is removed altogether, rather than kept as a
    // filter that lists every value.
    QVERIFY(host.table->columnFilters().isEmpty());
}

void TestCBaseNormalTable::searchFilter_data()
{
    QTest::addColumn<QStringList>("fragments");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one fragment") << QStringList { "银行" }
                                  << QStringList { "浦发银行", "平安银行" };
    // One matching fragment is enough. Rows come in data order, so 平安银行 is first although 茅台 is
    // the first fragment.
    QTest::newRow("either fragment")
        << QStringList { "茅台", "平安" } << QStringList { "平安银行", "贵州茅台" };
    QTest::newRow("no match") << QStringList { "证券" } << QStringList();
}

void TestCBaseNormalTable::searchFilter()
{
    QFETCH(QStringList, fragments);
    QFETCH(QStringList, names);
    OrdersHost host;
    host.table->setRows(sampleRows());
    CBaseTableColumnFilter filter;
    // In search mode the set holds fragments to look for, not whole cell texts.
    filter.nMode = CBaseTableColumnFilter::Mode_Search;
    filter.setValues = QSet<QString>(fragments.begin(), fragments.end());
    host.table->setColumnFilter(1, filter);
    QCOMPARE(host.column(1), names);
}

void TestCBaseNormalTable::ctrlCCopiesSelectedRowsAsTsv()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    // With this flag a click on one cell selects its whole row, which the two clicks below rely
    // on.
    host.table->setFlag(host.table->flag() | TableFlag_SelectRows);
    host.clickRow(0);
    host.clickRow(2, Qt::ControlModifier);
    // Clears old content, so the text read below can only come from this key press.
    QApplication::clipboard()->clear();
    QTest::keyClick(host.table->view(), Qt::Key_C, Qt::ControlModifier);
    const QString qsText = QApplication::clipboard()->text();
    // The separator is a tab, so "a,b" needs no quotes, while the line break still does. The row
    // between the two selected ones is left out.
    QCOMPARE(qsText,
             QStringLiteral("代码\t名称\t价格\t备注\r\n600000\t浦发银行\t10.5\ta,b\r\n"
                            "600519\t贵州茅台\t100\t\"two\nlines\"\r\n"));
    const QList<QStringList> back = WgTest::readCsv(qsText, QLatin1Char('\t'));
    QCOMPARE(back.at(2).at(3), QStringLiteral("two\nlines"));

    // Without the title flag only the rows are copied.
    host.table->setFlag(host.table->flag() & ~EBaseTableFlags(TableFlag_CopyWithHeader));
    // copyText() builds the text without the clipboard; the two rows are still selected from
    // before.
    QVERIFY(host.table->copyText().startsWith(QStringLiteral("600000\t")));
}

void TestCBaseNormalTable::exportRoundTrip()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    host.table->sortByColumn(2, Qt::DescendingOrder);
    // Moved and hidden columns are exported as shown.
    host.table->view()->horizontalHeader()->moveSection(3, 0);
    host.table->setColumnHidden(0, true);
    QTemporaryDir dir;
    // The Chinese file name also checks that the path itself is passed on intact.
    const QString qsPath = dir.filePath(QStringLiteral("订单.csv"));
    QVERIFY(host.table->exportData(qsPath));
    bool bBom = false;
    const QByteArray bytes = WgTest::readFileBytes(qsPath, &bBom);
    QVERIFY(bBom);
    QVERIFY(bytes.contains("\r\n"));
    const QList<QStringList> back = WgTest::readCsv(QString::fromUtf8(bytes));
    const QList<QStringList> expected = {
        { "备注", "名称", "价格" },
        { "two\nlines", "贵州茅台", "100" },
        { "a,b", "浦发银行", "10.5" },
        { "say \"hi\"", "平安银行", "9" },
    };
    QCOMPARE(back, expected);
}

void TestCBaseNormalTable::exportFailureLeavesFileAlone_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    // The folders are never created, so the file cannot be opened for writing.
    QTest::newRow("missing folder") << QStringLiteral("no/such/folder/x.csv");
}

void TestCBaseNormalTable::exportFailureLeavesFileAlone()
{
    QFETCH(QString, path);
    OrdersHost host;
    host.table->setRows(sampleRows());
    QTemporaryDir dir;
    // An empty path has to stay empty: QDir-style joining would turn it into the path of the
    // temporary folder.
    const QString qsPath = path.isEmpty() ? QString() : dir.filePath(path);
    QVERIFY(!host.table->exportData(qsPath));
    // For a real path, a failed export must not leave a file behind.
    if (!qsPath.isEmpty())
        QVERIFY(!QFile::exists(qsPath));
}

void TestCBaseNormalTable::menuEntriesFollowFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("texts");
    // Nine bits for nine entries. An empty string in the expected list stands for a separator.
    QTest::newRow("all") << 0x1FF << QStringList { "锁定布局", "调整列宽",     "调整行高",
                                                   "列设置",   "恢复默认布局", "",
                                                   "取消排序", "清除筛选",     "",
                                                   "复制数据", "导出数据" };
    // 0x1EF is 0x1FF without bit 0x10. The expected list lacks the clear-filter entry and the
    // separator that followed it as well.
    QTest::newRow("all but clear filter")
        << 0x1EF << QStringList { "锁定布局", "调整列宽", "调整行高", "列设置",  "恢复默认布局",
                                  "",         "取消排序", "复制数据", "导出数据" };
    // With the earlier groups absent, the menu must not start with a separator.
    QTest::newRow("copy and export") << 0x60 << QStringList { "复制数据", "导出数据" };
    QTest::newRow("none") << 0 << QStringList();
}

void TestCBaseNormalTable::menuEntriesFollowFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, texts);
    // The flags go to the constructor, because this test needs a different menu for each data row.
    OrdersHost host { EBaseTableMenuFlags(flags) };
    QStringList shown;
    for (QAction *pAction : host.table->getSettingMenu()->actions())
        shown << (pAction->isSeparator() ? QString() : pAction->text());
    QCOMPARE(shown, texts);
}

void TestCBaseNormalTable::lockEntryLocksLayout()
{
    OrdersHost host;
    QHeaderView *pHeader = host.table->view()->horizontalHeader();
    QAction *pLock = host.table->menuAction(MenuFlag_LockLayout);
    QVERIFY(pLock);
    QCOMPARE(pHeader->sectionResizeMode(0), QHeaderView::Interactive);
    // The same action toggles the lock, and its text names what the next trigger will do: unlock
    // while locked, lock while unlocked.
    pLock->trigger();
    QVERIFY(host.table->isLayoutLocked());
    QCOMPARE(pHeader->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!pHeader->sectionsMovable());
    QCOMPARE(pLock->text(), QStringLiteral("解锁布局"));
    pLock->trigger();
    QCOMPARE(pHeader->sectionResizeMode(0), QHeaderView::Interactive);
    QCOMPARE(pLock->text(), QStringLiteral("锁定布局"));
}

void TestCBaseNormalTable::rowHeightPopupSendsRecordAndSetsHeight()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    host.table->menuAction(MenuFlag_RowHeight)->trigger();
    CBaseTableRowSettingWidget *pPopup = host.table->rowSettingWidget();
    QVERIFY(pPopup->isVisible());
    // The popup must start from the table's current height, not from a value of its own.
    QCOMPARE(pPopup->itemHeight(), host.table->itemHeight());
    // Sets the height in the popup; it is Return that confirms it, closes the popup and changes
    // the table.
    pPopup->setItemHeight(31);
    QTest::keyClick(pPopup, Qt::Key_Return);
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(host.table->itemHeight(), 31);
    QCOMPARE(host.table->view()->rowHeight(2), 31);
    // The table consumes the record.
    QCOMPARE(host.owner.count(CBaseTableRowSettingWidget::Event_RowHeightChosen), 0);
}

void TestCBaseNormalTable::appendedRowsFollowSortAndFilter()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    host.table->sortByColumn(2, Qt::AscendingOrder);
    // 50 belongs between 10.5 and 100, so the row must not simply land at the end.
    host.table->appendRow({ QStringLiteral("601318"), QStringLiteral("中国平安"), 50, QString() });
    QCOMPARE(host.column(2), QStringList({ "9", "10.5", "50", "100" }));
    CBaseTableColumnFilter filter;
    filter.setValues = { QStringLiteral("中国平安"), QStringLiteral("平安银行") };
    host.table->setColumnFilter(1, filter);
    // By price 8 this row would come first, but its name fails the filter, so it stays hidden.
    host.table->appendRow({ QStringLiteral("000002"), QStringLiteral("万科A"), 8, QString() });
    QCOMPARE(host.column(1), QStringList({ "平安银行", "中国平安" }));
    // Three sample rows and two appended ones; the hidden rows count too.
    QCOMPARE(host.table->dataRowCount(), 5);
}

void TestCBaseNormalTable::doubleClickDeliversActivation()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    QTableView *pView = host.table->view();
    // Nothing is sorted or filtered here, so row 1 is the same row in the view and in the data.
    // The test does not tell which of the two nParam1 means.
    const QRect rect = pView->visualRect(pView->model()->index(1, 1));
    QTest::mouseDClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    const QList<WgTest::Record> records = host.owner.recordsOf(CBaseTableView::Event_RowActivated);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).nParam1, 1);
    QCOMPARE(records.at(0).nParam2, 1);
    QCOMPARE(records.at(0).qsText, QStringLiteral("平安银行"));
}

void TestCBaseNormalTable::destroyedWhileFilterPopupOpen()
{
    OrdersHost host;
    host.table->setRows(sampleRows());
    host.table->showColumnFilter(0);
    // A QPointer turns null when its object is destroyed, so the popup's end can be checked
    // without touching freed memory.
    QPointer<CBaseTableColumnFilterWidget> pPopup = host.table->filterWidget();
    QVERIFY(pPopup && pPopup->isVisible());
    // Deleting the table must take its open popup along, or a window without a table would stay on
    // screen. The pointer is cleared so the host does not keep a dangling one.
    delete host.table;
    host.table = nullptr;
    QVERIFY(!pPopup);
}

QTEST_MAIN(TestCBaseNormalTable)
#include "tst_cbasenormaltable.moc"
