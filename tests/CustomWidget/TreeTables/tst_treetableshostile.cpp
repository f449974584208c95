// What a careless host does to the tree table: rows, items and indices that
// do not exist, foreign and dead items, huge and broken names, clearing and
// deleting from inside the table's own fill, double-click and record, theme
// and scale changes and destruction with its menu or pop-up open. Each ends
// in a neutral value, never a crash.

#include <QtTest>

#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>

#include <limits>

#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseTableRowSettingWidget.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTableFixture.h"
#include "common/CActingRecorder.h"
#include "common/CLogCapture.h"
#include "TreeTables/CTreeTableVerticalHeader.h"

using namespace Wg;
using WgTest::TreeHost;

namespace {

// Used as a count of characters, so the name built from it holds 1,048,576 UTF-16 units.
constexpr int kMegabyte = 1024 * 1024;
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// A tree table whose fill does what a hostile host asks of it.
class CHostileTreeTable : public WgTest::CTestTreeTable
{
public:
    // Each action stands for something a host may do inside a callback. Clear and RemoveFilled
    // free the item in hand, DeleteSelf frees the table while its own code is still on the stack.
    enum EAction { Action_None, Action_Clear, Action_RemoveFilled, Action_DeleteSelf };
    EAction m_eOnFill = Action_None;
    EAction m_eOnDoubleClick = Action_None;
    int m_nFills = 0;

protected:
    // Everything that touches the item or a member comes before act(), because act() may free
    // either one. The item and its data are used without a null check, so a row may only ask to be
    // filled once setData() has run for it.
    void updateItem(int nRow) override
    {
        ++m_nFills;
        CTreeTableItem *pItem = itemAt(nRow);
        pItem->data()->updated = true;
        act(m_eOnFill, pItem);
    }
    // itemAt() gives null for a row that does not exist, and act() passes that on to removeItem(),
    // which has to accept it.
    void headerDoubleClicked(int nRow) override { act(m_eOnDoubleClick, itemAt(nRow)); }

private:
    void act(EAction eAction, CTreeTableItem *pItem)
    {
        // After delete this no member may be read again. The case breaks straight out of the
        // switch and the function returns without touching the object.
        switch (eAction) {
        case Action_Clear:
            clear();
            break;
        case Action_RemoveFilled:
            removeItem(pItem);
            break;
        case Action_DeleteSelf:
            delete this;
            break;
        default:
            break;
        }
    }
};

// A shown hostile table with three columns and rows that want filling.
struct HostileHost
{
    // The table is a child of owner, so owner's destructor deletes it if the test has not. Both
    // action fields are still Action_None while the rows are added and the window is shown, so
    // fills during set-up do no harm.
    explicit HostileHost(int nRows = 40)
    {
        owner.resize(520, 400);
        table = new CHostileTreeTable;
        table->setParent(&owner);
        table->setGeometry(owner.rect());
        table->itemModel()->setColumnCount(3);
        for (int i = 0; i < nRows; ++i) {
            CTreeTableItem *pItem = table->appendItem(nullptr);
            pItem->setName(QStringLiteral("账户%1").arg(i));
            // updateItem() writes through data(), so each row gets its own before the window is
            // shown.
            pItem->setData(new CTreeTableItemData);
        }
        owner.show();
        // A QVERIFY here would only leave the constructor and the test would run on regardless, so
        // a window that fails to appear is just logged.
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }
    WgTest::CActingRecorder owner;
    // Turns null by itself when the table is deleted, which lets the tests check for the deletion
    // without reading freed memory.
    QPointer<CHostileTreeTable> table;
};

} // namespace

class tst_TreeTablesHostile : public QObject
{
    Q_OBJECT

private slots:
    // The theme store is shared by the whole process and some tests leave it dark or rescaled.
    // Resetting on both sides keeps the order of the tests from mattering, and cleanup() also runs
    // after a failed check.
    void init() { WgTest::resetTheme(); }
    void cleanup() { WgTest::resetTheme(); }

    void outOfRangeAndForeignItems();
    void emptyTable();
    void hugeAndBrokenNames();
    void hostileFill_data();
    void hostileFill();
    void hostileDoubleClick_data();
    void hostileDoubleClick();
    void themeAndScaleWithMenuAndPopupOpen();
    void destroyWithMenuOpen();
    void deleteInsideLockRecord();
};

void tst_TreeTablesHostile::outOfRangeAndForeignItems()
{
    TreeHost host;
    CTreeTableItem *pItem = host.add(nullptr, QStringLiteral("股票账户"));
    TreeHost other;
    CTreeTableItem *pForeign = other.add(nullptr, QStringLiteral("期货账户"));
    CTreeTableItem loose(nullptr, QStringLiteral("游离"));
    // The table has one row, so 1 is the first index past the end. Each bad index is tried once as
    // a row and once as a column.
    for (const int nIndex : { -1, 1, 999, kIntMin, kIntMax }) {
        QCOMPARE(host.table->itemAt(nIndex), nullptr);
        host.table->setCellData(nIndex, 0, 1.0);
        host.table->setCellData(0, nIndex, 1.0);
        host.table->setItemHeight(20, nIndex);
    }
    // The root belongs to this table but has no row, so it must give -1 like the strangers. The
    // loose item lives on the stack: a removeItem() that freed it would have it destroyed a second
    // time at the end of the test.
    for (CTreeTableItem *pBad :
         { static_cast<CTreeTableItem *>(nullptr), pForeign, &loose, host.table->rootItem() }) {
        QCOMPARE(host.table->itemIndex(pBad), -1);
        host.table->removeItem(pBad);
        host.table->clearItem(pBad);
        host.table->expandItem(pBad);
        host.table->foldItem(pBad);
        host.table->showItem(pBad);
        host.table->hideItem(pBad);
    }
    // Out-of-range insert positions append; a foreign parent is refused.
    QVERIFY(host.table->insertItem(kIntMax, nullptr));
    // The lowest int is no position either, so this one is appended too, here below pItem instead
    // of at the top level.
    QVERIFY(host.table->insertItem(kIntMin, pItem));
    // The root counts as an item: root, pItem and the two inserted ones make 4. The other table
    // still holds its root and pForeign, so the calls made here with pForeign did not reach into
    // it.
    QCOMPARE(host.table->itemCount(), 4);
    QCOMPARE(other.table->itemCount(), 2);
    QCOMPARE(host.table->itemAt(0), pItem);
    // These two valid heights are the values that must survive the loop below. The index -1 is
    // accepted here and reaches row 0, whose height is checked at the end.
    host.table->setItemHeight(22, -1);
    host.table->setHeaderHeight(24);
    // Capturing starts after the valid calls, so only warnings from the refused heights are
    // counted.
    WgTest::CLogCapture log(kStdLoggerName, log4cxx::Level::getWarn());
    // Zero is refused like the negative heights, and kMaxItemHeight + 1 is the first value above
    // the limit.
    for (const int nHeight : { kIntMin, -1, 0, CTreeTable::kMaxItemHeight + 1, kIntMax }) {
        host.table->setHeaderHeight(nHeight);
        host.table->setItemHeight(nHeight, -1);
        host.table->setItemHeight(nHeight, 0);
    }
    // Five heights times three calls give 15 warnings, one for each refused call.
    QCOMPARE(log.count(QStringLiteral("height")), 15);
    QCOMPARE(host.table->horizontalHeader()->height(), 24);
    QCOMPARE(host.table->rowHeight(0), 22);
}

void tst_TreeTablesHostile::emptyTable()
{
    TreeHost host;
    host.table->updateVisibleItems(true);
    host.table->updateVisibleItems(false);
    host.table->clear();
    // The second call clears a table that is already empty, and the root must outlive both, as the
    // count of 1 shows.
    host.table->clear();
    host.table->expandItem(host.table->rootItem());
    host.table->foldItem(host.table->rootItem());
    QCOMPARE(host.table->itemCount(), 1);
    const QString qsLayout = host.table->saveConfigStr();
    // The saved layout is loaded into a table that has lost its columns, so its entries have
    // nothing to apply to. section(':', 1) returns all text after the first colon, which must be
    // empty when there are no columns.
    host.table->itemModel()->setColumnCount(0);
    host.table->loadConfigStr(qsLayout);
    QCOMPARE(host.table->saveConfigStr().section(QLatin1Char(':'), 1), QString());
}

// A megabyte name keeps the tree column within the table's limit, and lone
// surrogates and control characters are drawn and measured like any name.
void tst_TreeTablesHostile::hugeAndBrokenNames()
{
    TreeHost host;
    host.add(nullptr, QString(kMegabyte, QLatin1Char('W')));
    // A high surrogate without its low half. The length check below expects 3 units, this one plus
    // the two Chinese characters, so the name is stored unchanged.
    host.add(nullptr, QString(QChar(0xD83D)) + QStringLiteral("账户"));
    // The null character sits inside the string and is part of its length, as QString does not end
    // at a null.
    host.add(nullptr, QStringLiteral("a\r\n\tb") + QChar(0) + QChar(0xDFFF));
    host.add(nullptr, QString());
    host.table->updateVisibleItems(true);
    // Gives the event loop a turn so that pending repaints draw these names as well as measure
    // them.
    QTest::qWait(1);
    QVERIFY(host.table->treeColumn()->width() > 0);
    QVERIFY(host.table->treeColumn()->width() <= CTreeTable::kMaxColumnWidth);
    QCOMPARE(host.table->itemAt(1)->name().size(), 3);
    host.table->removeItem(host.table->itemAt(0));
    host.table->updateVisibleItems(true);
    // The limit must have come from the megabyte name alone. Once row 0 is gone, a column that
    // only ever grew would still stand at the maximum and fail the strict comparison.
    QVERIFY(host.table->treeColumn()->width() < CTreeTable::kMaxColumnWidth);
}

void tst_TreeTablesHostile::hostileFill_data()
{
    // The enum is not registered as a metatype, so it travels as an int and is cast back in the
    // test.
    QTest::addColumn<int>("action");
    QTest::newRow("clear") << int(CHostileTreeTable::Action_Clear);
    QTest::newRow("remove the filled row") << int(CHostileTreeTable::Action_RemoveFilled);
    QTest::newRow("delete the table") << int(CHostileTreeTable::Action_DeleteSelf);
}

// The host's fill clears the table, removes the row being filled or deletes
// the whole table: the fill loop stops cleanly.
void tst_TreeTablesHostile::hostileFill()
{
    QFETCH(int, action);
    HostileHost host;
    // Set only now, after the window is up, so that the action strikes inside the update requested
    // on the next line.
    host.table->m_eOnFill = CHostileTreeTable::EAction(action);
    host.table->updateVisibleItems(true);
    if (action == CHostileTreeTable::Action_DeleteSelf) {
        // The update has returned although the table died within it. The test must leave here,
        // since the checks below use the table.
        QVERIFY(!host.table);
        return;
    }
    QVERIFY(host.table->m_nFills > 0);
    // Clearing leaves the root alone, so exactly 1. Removing filled rows must bring the count
    // below the starting 41, which is 40 rows plus the root.
    if (action == CHostileTreeTable::Action_Clear)
        QCOMPARE(host.table->itemCount(), 1);
    else
        QVERIFY(host.table->itemCount() < 41);
    // The action is still armed, so rows filled because of the scroll are struck too, on a table
    // that has already shrunk.
    host.table->verticalScrollBar()->setValue(host.table->verticalScrollBar()->maximum());
    QTest::qWait(1);
}

void tst_TreeTablesHostile::hostileDoubleClick_data()
{
    // The same three actions apply, and the column name must stay "action" for the QFETCH in
    // hostileDoubleClick().
    hostileFill_data();
}

// Double-clicking a name whose handler clears the table, removes that row
// or deletes the table.
void tst_TreeTablesHostile::hostileDoubleClick()
{
    QFETCH(int, action);
    HostileHost host(5);
    host.table->m_eOnDoubleClick = CHostileTreeTable::EAction(action);
    CTreeTableVerticalHeader *pColumn = host.table->treeColumn();
    // Row 1 has no children and therefore no expander box, so the double-click counts as one on
    // the name. The point lies 4 pixels below the row's upper edge.
    const QPoint ptRow(pColumn->width() / 2, pColumn->sectionViewportPosition(1) + 4);
    QTest::mouseDClick(pColumn->viewport(), Qt::LeftButton, Qt::NoModifier, ptRow);
    // Lets events left over from the click arrive, so that one aimed at a removed row or a deleted
    // table would show up here.
    QTest::qWait(1);
    if (action == CHostileTreeTable::Action_DeleteSelf) {
        QVERIFY(!host.table);
        return;
    }
    // Five rows plus the root make 6, and both remaining actions must leave fewer.
    QVERIFY(host.table->itemCount() < 6);
}

void tst_TreeTablesHostile::themeAndScaleWithMenuAndPopupOpen()
{
    HostileHost host(10);
    // popup() returns at once, unlike exec(), so the menu stays open while the scale and theme
    // change below.
    host.table->getSettingMenu()->popup(host.table->mapToGlobal(QPoint(20, 20)));
    host.table->onAdjustRowHeightTriggered(true);
    // Each scale loads dark and then light, so each load is a real change of theme. The list ends
    // at 1.0, the normal size.
    for (const double dScale : { 1.5, 1.25, 1.0 }) {
        WgTest::res()->setScale(dScale);
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("light")));
    }
    QVERIFY(host.table->treeColumn()->width() > 0);
    host.table->getSettingMenu()->close();
}

void tst_TreeTablesHostile::destroyWithMenuOpen()
{
    // On the heap because deleting the owner, and the table with it, is the step under test.
    auto *pOwner = new QWidget;
    pOwner->resize(400, 300);
    auto *pTable = new WgTest::CTestTreeTable(pOwner);
    pTable->itemModel()->setColumnCount(2);
    pOwner->show();
    QVERIFY(QTest::qWaitForWindowExposed(pOwner));
    pTable->getSettingMenu()->popup(pTable->mapToGlobal(QPoint(10, 10)));
    pTable->onAdjustRowHeightTriggered(true);
    // Taken before the delete, as the table can no longer be asked for its menu or pop-up
    // afterwards.
    QPointer<CMenu> pMenu = pTable->getSettingMenu();
    QPointer<CBaseTableRowSettingWidget> pRows = pTable->rowSettingWidget();
    delete pOwner;
    QVERIFY(!pMenu);
    QVERIFY(!pRows);
    // A theme load notifies whatever still listens, so a connection left behind by the dead table,
    // menu or pop-up would be hit here.
    QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
}

// A host that closes the form on the layout lock record: the table is
// deleted inside the record, from its own menu action.
void tst_TreeTablesHostile::deleteInsideLockRecord()
{
    HostileHost host(3);
    // Runs while the table is still reporting the event, so control returns into code whose table
    // has gone.
    host.owner.actOn(CTreeTable::Event_LockLayout, [&host]() { delete host.table.data(); });
    host.table->getSettingMenu()->popup(host.table->mapToGlobal(QPoint(10, 10)));
    QAction *pLock = nullptr;
    // The action is found by its visible text, so a change to the menu's wording ends at the check
    // on pLock, not in a null call.
    for (QAction *pAction : host.table->getSettingMenu()->actions()) {
        if (pAction->text() == QStringLiteral("锁定布局"))
            pLock = pAction;
    }
    QVERIFY(pLock);
    // trigger() runs its handlers before it returns, so the table is already gone on the next line
    // and no event loop turn is needed.
    pLock->trigger();
    QVERIFY(!host.table);
    // The recorder is the owner, not the table, so it can still be read. One record means the
    // deletion neither lost nor repeated it.
    QCOMPARE(host.owner.count(CTreeTable::Event_LockLayout), 1);
}

QTEST_MAIN(tst_TreeTablesHostile)
#include "tst_treetableshostile.moc"
