/*
 * Drives the tree table through its public calls and checks rows, fold state, menus, widths and
 * lazy filling after each change. Most tests build their own TreeHost, add named items through it,
 * and compare the names of the rows still shown with an expected list, so no tree state passes
 * from one test to the next. The table keeps a tree of items and a flat row order in step, and the
 * tests look at both sides. Qt Test runs a slot ending in _data first, then calls the matching
 * test once for each row of its table.
 */
#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTableFixture.h"
#include "TreeTables/CTreeTableVerticalHeader.h"

using namespace Wg;
using WgTest::TreeHost;

// The slots need no order among themselves, as each test sets up the table it uses; only the theme
// reset in initTestCase comes before them all.
class TestCTreeTable : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, because several expected widths are read from the theme and
    // must match what the tables use.
    void initTestCase() { WgTest::resetTheme(); }

    void newTableHasOnlyTheRoot();
    void appendGoesAfterTheDeepestLastDescendant();
    void insertItem_data();
    void insertItem();
    void itemsOutsideTheTableAreRefused();
    void appendOnFoldedParentIsVisible();
    void foldAndExpandFollowChildFlags();
    void showItemIgnoresFoldedParent();
    void removeItemTakesTheBranch();
    void clearItemKeepsTheRow();
    void clearEmptiesTheTable();
    void lazyFillingSkipsWhatItShould();
    void lazyFillingFollowsScrolling();
    void loadConfigStr_data();
    void loadConfigStr();
    void saveConfigStr();
    void copyShortcutIsExactlyCtrlC();
    void setItemHeight_data();
    void setItemHeight();
    void rowHeightRecordSetsEveryRow();
    void lockEntriesDeliverRecord59();
    void enableLockUiRemovesAndRestores();
    void menuHooks();
    void treeColumnFollowsTheNames();
    void destroyedWithAManyLevelTree();
};

void TestCTreeTable::newTableHasOnlyTheRoot()
{
    TreeHost host;
    QCOMPARE(host.table->itemCount(), 1);
    // The count includes the root, yet the root has no row: itemAt(0) is null and its index is -1.
    // With n items, itemCount() is n + 1 and the valid rows are 0 to n - 1.
    QVERIFY(!host.table->itemAt(0));
    QCOMPARE(host.table->itemIndex(host.table->rootItem()), -1);
    QList<CTreeTableItem *> items;
    for (int i = 0; i < 3; ++i)
        items << host.table->appendItem(nullptr);
    QCOMPARE(host.table->itemCount(), 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(host.table->itemAt(i), items.at(i));
        QCOMPARE(host.table->itemIndex(items.at(i)), i);
        QCOMPARE(items.at(i)->level(), 0);
    }
    QCOMPARE(host.table->itemModel()->rowCount(), 3);
}

void TestCTreeTable::appendGoesAfterTheDeepestLastDescendant()
{
    TreeHost host;
    CTreeTableItem *pAccount = host.add(nullptr, "A");
    CTreeTableItem *pMarket = host.add(pAccount, "A1");
    host.add(pMarket, "A1a");
    // A1b-x is the deepest last descendant of A when A2 is appended later. A2 must therefore land
    // at row 5, after A1b-x and before B, although its parent is at row 0.
    host.add(host.add(pMarket, "A1b"), "A1b-x");
    host.add(nullptr, "B");
    host.add(pAccount, "A2");
    QCOMPARE(host.shownNames(), QStringList({ "A", "A1", "A1a", "A1b", "A1b-x", "A2", "B" }));
    QCOMPARE(pAccount->lastChild()->name(), QStringLiteral("A2"));
}

void TestCTreeTable::insertItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");
    // The index counts children of P, not rows. The new item must also step over the whole branch
    // of each sibling before it: index 1 gives row 3, because c0 at row 1 brings c0x at row 2.
    QTest::newRow("first child") << 0 << QStringList { "P", "new", "c0", "c0x", "c1", "Q" };
    QTest::newRow("before second") << 1 << QStringList { "P", "c0", "c0x", "new", "c1", "Q" };
    QTest::newRow("past the end") << 7 << QStringList { "P", "c0", "c0x", "c1", "new", "Q" };
}

void TestCTreeTable::insertItem()
{
    QFETCH(int, index);
    QFETCH(QStringList, names);
    TreeHost host;
    CTreeTableItem *pParent = host.add(nullptr, "P");
    host.add(host.add(pParent, "c0"), "c0x");
    host.add(pParent, "c1");
    host.add(nullptr, "Q");
    CTreeTableItem *pNew = host.table->insertItem(index, pParent);
    pNew->setName("new");
    QCOMPARE(host.shownNames(), names);
    QCOMPARE(pNew->parent(), pParent);
    // P has two children before the call, so an index of 7 is cut to 2 and the item becomes the
    // last child.
    QCOMPARE(pParent->children().indexOf(pNew), qMin(index, 2));
    // Every item is found at its row after the insertion.
    for (int i = 0; i + 1 < host.table->itemCount(); ++i)
        QCOMPARE(host.table->itemIndex(host.table->itemAt(i)), i);
}

void TestCTreeTable::itemsOutsideTheTableAreRefused()
{
    TreeHost host;
    host.add(nullptr, "A");
    // An item on the stack that was never added to the table. Every call below must leave it
    // alone; deleting it would corrupt the stack.
    CTreeTableItem stranger;
    QVERIFY(!host.table->appendItem(&stranger));
    QVERIFY(!host.table->insertItem(0, &stranger));
    QCOMPARE(host.table->itemIndex(&stranger), -1);
    host.table->removeItem(&stranger);
    host.table->clearItem(&stranger);
    host.table->foldItem(&stranger);
    host.table->removeItem(host.table->rootItem());
    // The root and A remain, so removing the root was refused as well. Row 0 is the only valid
    // one, which makes -1 and 1 the nearest indexes outside.
    QCOMPARE(host.table->itemCount(), 2);
    QVERIFY(!host.table->itemAt(-1));
    QVERIFY(!host.table->itemAt(1));
}

void TestCTreeTable::appendOnFoldedParentIsVisible()
{
    TreeHost host;
    CTreeTableItem *pParent = host.add(nullptr, "P");
    host.add(pParent, "c0");
    host.table->foldItem(pParent);
    host.add(pParent, "c1");
    // Folding hides the children present at that moment. A child appended afterwards gets a
    // visible row even though P is still folded, so c1 shows while c0 stays hidden.
    QCOMPARE(host.shownNames(), QStringList({ "P", "c1" }));
}

void TestCTreeTable::foldAndExpandFollowChildFlags()
{
    TreeHost host;
    CTreeTableItem *pTop = host.add(nullptr, "T");
    CTreeTableItem *pChild = host.add(pTop, "c");
    CTreeTableItem *pGrand = host.add(pChild, "g");
    host.add(pGrand, "gg");
    CTreeTableItem *pOther = host.add(pTop, "d");
    host.add(pOther, "dd");
    host.table->foldItem(pGrand);
    host.table->foldItem(pOther);
    // Folding g hides gg and folding d hides dd, while g and d keep their own rows.
    QCOMPARE(host.shownNames(), QStringList({ "T", "c", "g", "d" }));
    host.table->foldItem(pTop);
    QCOMPARE(host.shownNames(), QStringList({ "T" }));
    QVERIFY(!pTop->expanded());
    // Children are marked expanded; the grandchild keeps its own flag.
    host.table->expandItem(pTop);
    // Expanding T sets the flag of its direct children c and d, so dd comes back although d was
    // folded by itself. The flag of g is left false, and gg stays hidden.
    QCOMPARE(host.shownNames(), QStringList({ "T", "c", "g", "d", "dd" }));
    QVERIFY(pOther->expanded());
    QVERIFY(!pGrand->expanded());
}

void TestCTreeTable::showItemIgnoresFoldedParent()
{
    TreeHost host;
    CTreeTableItem *pTop = host.add(nullptr, "T");
    CTreeTableItem *pChild = host.add(pTop, "c");
    host.add(pChild, "cc");
    host.table->foldItem(pTop);
    // Showing an item brings back its row and its branch without asking whether the parent is
    // folded, and without changing the parent's flag.
    host.table->showItem(pChild);
    QCOMPARE(host.shownNames(), QStringList({ "T", "c", "cc" }));
    QVERIFY(!pTop->expanded());
    // Hiding covers the item's own row as well as its branch, whereas folding would leave T in
    // view.
    host.table->hideItem(pTop);
    QVERIFY(host.shownNames().isEmpty());
}

void TestCTreeTable::removeItemTakesTheBranch()
{
    TreeHost host;
    CTreeTableItem *pA = host.add(nullptr, "A");
    CTreeTableItem *pA1 = host.add(pA, "A1", true);
    // The deepest item carries a style record and A1 a data record, so the removal has to free
    // records on different levels of the branch.
    host.add(host.add(pA1, "A1a"), "A1a-x")->setStyle(new CTreeTableItemStyle(TitleItem));
    host.add(pA, "A2");
    host.add(nullptr, "B");
    host.table->removeItem(pA1);
    QCOMPARE(host.shownNames(), QStringList({ "A", "A2", "B" }));
    QCOMPARE(host.table->itemModel()->rowCount(), 3);
    QCOMPARE(pA->size(), 1);
    // The removed item is gone from the table (its pointer is not touched).
    QCOMPARE(host.table->itemIndex(pA1), -1);
    // Six items plus the root made 7; removing A1, A1a and A1a-x leaves 4. The model must lose the
    // same three rows, or row numbers and items would drift apart.
    QCOMPARE(host.table->itemCount(), 4);
}

void TestCTreeTable::clearItemKeepsTheRow()
{
    TreeHost host;
    CTreeTableItem *pA = host.add(nullptr, "A", true);
    pA->setStyle(new CTreeTableItemStyle(TitleItem));
    host.add(host.add(pA, "A1"), "A1a");
    host.add(nullptr, "B");
    // Only the branch below A and A's own records go. The item itself stays in the table, so pA
    // may still be used afterwards, unlike the pointer given to removeItem.
    host.table->clearItem(pA);
    QCOMPARE(host.shownNames(), QStringList({ "A", "B" }));
    QVERIFY(pA->isEmpty());
    QVERIFY(!pA->data());
    QVERIFY(!pA->style());
    QCOMPARE(host.table->itemIndex(pA), 0);
}

void TestCTreeTable::clearEmptiesTheTable()
{
    TreeHost host;
    host.add(host.add(nullptr, "A"), "A1");
    host.table->clear();
    QCOMPARE(host.table->itemCount(), 1);
    QCOMPARE(host.table->itemModel()->rowCount(), 0);
    // The root survives clear() with an empty child list, which is what lets appending to a null
    // parent work again.
    QVERIFY(host.table->rootItem()->isEmpty());
    // And it is usable again.
    host.add(nullptr, "C");
    QCOMPARE(host.shownNames(), QStringList({ "C" }));
}

void TestCTreeTable::lazyFillingSkipsWhatItShould()
{
    TreeHost host;
    CTreeTableItem *pTop = host.add(nullptr, "T", true); // row 0
    host.add(pTop, "no data"); // row 1
    CTreeTableItem *pDone = host.add(pTop, "done", true); // row 2
    // Marks the row as filled already, so the table has no reason to ask for it.
    pDone->data()->updated = true;
    CTreeTableItem *pFolded = host.add(pTop, "folded", true); // row 3
    CTreeTableItem *pMid = host.add(pFolded, "mid", true); // row 4
    host.add(pMid, "grandchild of folded", true); // row 5
    host.add(nullptr, "U", true); // row 6
    host.table->foldItem(pFolded);
    host.table->listFilled.clear();
    host.table->updateVisibleItems(true);
    // Row 1 has no data, row 2 is already updated, and rows 4 and 5 are hidden under the folded
    // row 3. Row 3 itself is visible and is still asked for.
    QCOMPARE(host.table->listFilled, QList<int>({ 0, 3, 6 }));
    // Filled rows are not asked for again.
    host.table->listFilled.clear();
    host.table->updateVisibleItems(true);
    QVERIFY(host.table->listFilled.isEmpty());
}

void TestCTreeTable::lazyFillingFollowsScrolling()
{
    TreeHost host;
    for (int i = 0; i < 400; ++i)
        host.add(nullptr, QStringLiteral("600%1").arg(i, 3, 10, QLatin1Char('0')), true);
    host.table->updateVisibleItems(false);
    QApplication::processEvents();
    const int nFilled = host.table->listFilled.size();
    // The upper bounds matter as much as the lower one: a table that filled all 400 rows at once
    // would pass the first check but fail the next two.
    QVERIFY(nFilled > 0);
    QVERIFY(nFilled < 100);
    QVERIFY(!host.table->listFilled.contains(300));
    host.table->verticalScrollBar()->setValue(host.table->verticalScrollBar()->maximum());
    // Moving the scroll bar must fill the rows now in view directly, as no events are processed in
    // between. A total under 200 shows that the rows jumped over were not filled.
    QVERIFY(host.table->listFilled.contains(399));
    QVERIFY(host.table->listFilled.size() < 200);
}

void TestCTreeTable::loadConfigStr_data()
{
    // The string holds the tree column's width, a colon, then the column widths separated by
    // commas. Entries match columns by position, so an empty one still uses up its place.
    QTest::addColumn<QString>("config");
    QTest::addColumn<QList<int>>("widths");
    // Columns start at 70, 71, 72.
    QTest::newRow("empty") << QString() << QList<int> { 70, 71, 72 };
    QTest::newRow("all") << "300:80,100,64" << QList<int> { 80, 100, 64 };
    QTest::newRow("empty entry keeps") << "150:80,,64" << QList<int> { 80, 71, 64 };
    QTest::newRow("no colon") << "150" << QList<int> { 70, 71, 72 };
    // A damaged entry keeps the column instead of hiding it.
    QTest::newRow("not a number keeps") << "150:abc,90" << QList<int> { 70, 90, 72 };
    QTest::newRow("zero keeps") << "150:0,-5,90" << QList<int> { 70, 71, 90 };
    QTest::newRow("surplus ignored") << "150:81,82,83,84:9" << QList<int> { 81, 82, 83 };
    // Wider than any screen: a corrupted file, not a layout.
    QTest::newRow("beyond any screen keeps")
        << "150:99999,2147483647,90" << QList<int> { 70, 71, 90 };
}

void TestCTreeTable::loadConfigStr()
{
    QFETCH(QString, config);
    QFETCH(QList<int>, widths);
    TreeHost host;
    // With stretching on, the header would size the last column to fill the view and the width set
    // for it would not hold.
    host.table->horizontalHeader()->setStretchLastSection(false);
    for (int i = 0; i < 3; ++i)
        host.table->setColumnWidth(i, 70 + i);
    host.table->treeColumn()->setFixedWidth(333);
    host.table->loadConfigStr(config);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(host.table->columnWidth(i), widths.at(i));
    const int nTreeWidth = WgTest::res()->getSize(QStringLiteral("siz_tree_v_header_width"));
    // The width before the colon is not applied. Any string that isn't empty puts the tree column
    // at the theme's width, so "300:80,100,64" doesn't give 300; an empty string leaves the 333
    // set above.
    QCOMPARE(host.table->treeColumn()->width(), config.isEmpty() ? 333 : nTreeWidth);
}

void TestCTreeTable::saveConfigStr()
{
    TreeHost host;
    host.table->horizontalHeader()->setStretchLastSection(false);
    host.table->setColumnWidth(0, 80);
    host.table->setColumnWidth(1, 100);
    host.table->setColumnWidth(2, 64);
    host.table->treeColumn()->setFixedWidth(150);
    QCOMPARE(host.table->saveConfigStr(), QStringLiteral("150:80,100,64"));
    host.table->itemModel()->setColumnCount(0);
    // With no columns the colon is still written, so the tree width keeps its place in the format.
    QCOMPARE(host.table->saveConfigStr(), QStringLiteral("150:"));
}

void TestCTreeTable::copyShortcutIsExactlyCtrlC()
{
    TreeHost host;
    host.add(nullptr, "A");
    // The shortcut must match its modifiers exactly: Ctrl+Shift+C contains Ctrl+C but must not
    // copy.
    QTest::keyClick(host.table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(host.table->nCopies, 0);
    QTest::keyClick(host.table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(host.table->nCopies, 1);
}

void TestCTreeTable::setItemHeight_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("heights");
    const int d = CTreeTable::kDefaultRowHeight;
    QTest::newRow("one row") << 2 << QList<int> { d, d, 20, d, d };
    // A row outside the table selects every row instead of being ignored, so a wrong index changes
    // the whole table.
    QTest::newRow("negative: all") << -1 << QList<int> { 20, 20, 20, 20, 20 };
    QTest::newRow("past the end: all") << 99 << QList<int> { 20, 20, 20, 20, 20 };
}

void TestCTreeTable::setItemHeight()
{
    QFETCH(int, row);
    QFETCH(QList<int>, heights);
    TreeHost host;
    for (int i = 0; i < 5; ++i)
        host.add(nullptr, QString::number(i));
    host.table->setItemHeight(20, row);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(host.table->rowHeight(i), heights.at(i));
    host.add(nullptr, "later");
    // The height applies to existing rows only; a row added later starts at the default again.
    QCOMPARE(host.table->rowHeight(5), int(CTreeTable::kDefaultRowHeight));
}

void TestCTreeTable::rowHeightRecordSetsEveryRow()
{
    TreeHost host;
    for (int i = 0; i < 3; ++i)
        host.add(nullptr, QString::number(i));
    host.table->onAdjustRowHeightTriggered(false);
    CBaseTableRowSettingWidget *pPopup = host.table->rowSettingWidget();
    QVERIFY(pPopup->isVisible());
    QCOMPARE(pPopup->minimum(), 16);
    QCOMPARE(pPopup->maximum(), 24);
    QCOMPARE(pPopup->itemHeight(), int(CTreeTable::kDefaultRowHeight));
    // 22 lies within the popup's range of 16 to 24. The value reaches the rows once Return
    // confirms it.
    pPopup->setItemHeight(22);
    QTest::keyClick(pPopup, Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(host.table->rowHeight(i), 22);
    // The table handles the chosen height itself and does not pass the record on to its owner.
    QCOMPARE(host.owner.count(CBaseTableRowSettingWidget::Event_RowHeightChosen), 0);
}

void TestCTreeTable::lockEntriesDeliverRecord59()
{
    TreeHost host;
    const QList<QAction *> actions = host.table->getSettingMenu()->actions();
    actions.at(0)->trigger(); // 锁定布局
    actions.at(1)->trigger(); // 解锁布局
    const QList<WgTest::Record> records = host.owner.recordsOf(CTreeTable::Event_LockLayout);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).nParam1, 0);
    // Both entries send the same event; nParam2 tells them apart, 1 for lock and 0 for unlock.
    QCOMPARE(records.at(0).nParam2, 1);
    QCOMPARE(records.at(1).nParam2, 0);
    QVERIFY(records.at(0).qsText.isEmpty());
    QVERIFY(!records.at(0).pData);
}

void TestCTreeTable::enableLockUiRemovesAndRestores()
{
    TreeHost host;
    // Writes each separator as "-", so a comparison also catches one left behind or added twice.
    auto texts = [&]() {
        QStringList list;
        for (QAction *pAction : host.table->getSettingMenu()->actions())
            list << (pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
        return list;
    };
    const QStringList initial {
        "锁定布局", "解锁布局", "-", "调整列宽", "-", "导出数据", "复制数据"
    };
    QCOMPARE(texts(), initial);
    host.table->enableLockUi(false);
    // Repeating the call must change nothing. The two lock entries leave together with the
    // separator after them, and come back at the top in their old order.
    host.table->enableLockUi(false);
    QCOMPARE(texts(), QStringList({ "调整列宽", "-", "导出数据", "复制数据" }));
    host.table->enableLockUi(true);
    QCOMPARE(texts(), initial);
    host.table->enableLockUi(true);
    QCOMPARE(texts(), initial);
}

void TestCTreeTable::menuHooks()
{
    TreeHost host;
    const QList<QAction *> actions = host.table->getSettingMenu()->actions();
    // Separators count as actions: 2 and 4 are separators, so column width is 3, export 5 and copy
    // 6.
    actions.at(3)->trigger();
    actions.at(5)->trigger();
    actions.at(6)->trigger();
    QCOMPARE(host.table->listAdjusts, QList<bool>({ false }));
    QCOMPARE(host.table->nExports, 1);
    QCOMPARE(host.table->nCopies, 1);
    QAction *pOwn = host.table->addMenuAction(QStringLiteral("行高"));
    QCOMPARE(pOwn->parent(), host.table);
    QCOMPARE(host.table->getSettingMenu()->actions().last(), pOwn);
}

void TestCTreeTable::treeColumnFollowsTheNames()
{
    TreeHost host;
    const int nMin = WgTest::res()->getSize(QStringLiteral("siz_tree_v_header_width"));
    CTreeTableItem *pA = host.add(nullptr, "A");
    host.table->updateVisibleItems(false);
    QCOMPARE(host.table->treeColumn()->width(), nMin);
    // A long name deep down widens the column.
    const QString qsLong = QStringLiteral("中国平安保险（集团）股份有限公司 A 股普通股票");
    host.add(host.add(pA, "B"), qsLong);
    host.table->updateVisibleItems(false);
    const QFontMetrics metrics(*WgTest::res()->getFont(QStringLiteral("fnt_default_normal")));
    // The long name is at level 2, below A and B, which gives two indents of 22 plus a fixed 26
    // around the text. The metrics must come from the theme font used here, or the sum would not
    // match.
    const int nWide = metrics.horizontalAdvance(qsLong) + 22 * 2 + 26;
    QVERIFY(nWide > nMin);
    QCOMPARE(host.table->treeColumn()->width(), nWide);
    // Removing it narrows the column again.
    host.table->removeItem(pA->firstChild());
    host.table->updateVisibleItems(false);
    QCOMPARE(host.table->treeColumn()->width(), nMin);
}

void TestCTreeTable::destroyedWithAManyLevelTree()
{
    // Every item, the root included, is destroyed with the table: the
    // sanitizer run reports a leak otherwise.
    auto *pTable = new WgTest::CTestTreeTable;
    CTreeTableItem *pParent = nullptr;
    for (int i = 0; i < 600; ++i) {
        // Each new item becomes the parent of the next, giving a single chain 600 levels deep; the
        // first goes under the root.
        pParent = pTable->appendItem(pParent);
        pParent->setData(new CTreeTableItemData);
        pParent->setStyle(new CTreeTableItemStyle);
    }
    pTable->removeItem(pTable->itemAt(300));
    // Row 300 takes the 300 items from 300 to 599 with it. The 300 above it and the root make 301.
    QCOMPARE(pTable->itemCount(), 301);
    delete pTable;
}

// The class is declared in a .cpp file, so the moc output for it has to be included below; without
// it the meta-object would be undefined at link time.
QTEST_MAIN(TestCTreeTable)
#include "tst_ctreetable.moc"
