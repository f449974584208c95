// CNavigator and its entries (CNaviItem): where entries sit per level, what a
// click, a double click, the expand button and the keys do and which records
// reach the owner, and that folded, cleared and scrolled-away entries leave no
// rows behind while staying alive.

#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CScrollArea.h"
#include "CoreWidgets/CWidgetList.h"
#include "Navigation/CNaviItem.h"
#include "Navigation/CNavigator.h"
#include "ThemeStore/CUiResource.h"
#include "DeletingOwner.h"
#include "PolishWatch.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// An owner window with a navigator of two branches:
//   1 交易 -> 11 买入, 12 卖出 -> 121 限价
//   2 查询 -> 21 委托
//   3 资讯
struct NaviFixture
{
    // Receives the records that leave the navigator and, as its parent, deletes it together with
    // its entries.
    WgTest::CRecordingWidget owner;
    CNavigator *pNavi = nullptr;
    CNaviItem *pTrade = nullptr, *pBuy = nullptr, *pSell = nullptr, *pLimit = nullptr;
    CNaviItem *pQuery = nullptr, *pOrders = nullptr, *pNews = nullptr;

    // Builds the three branches with all entries folded, so the tests start from the listing 1, 2,
    // 3. The entries are made without a parent; addChildItem() puts them into the tree.
    NaviFixture()
    {
        owner.resize(240, 320);
        pNavi = new CNavigator(0, &owner);
        pNavi->setGeometry(0, 0, 240, 320);
        pTrade = new CNaviItem(1, QStringLiteral("交易"), nullptr);
        pBuy = new CNaviItem(11, QStringLiteral("买入"), nullptr);
        pSell = new CNaviItem(12, QStringLiteral("卖出"), nullptr);
        pLimit = new CNaviItem(121, QStringLiteral("限价"), nullptr);
        pQuery = new CNaviItem(2, QStringLiteral("查询"), nullptr);
        pOrders = new CNaviItem(21, QStringLiteral("委托"), nullptr);
        pNews = new CNaviItem(3, QStringLiteral("资讯"), nullptr);
        pNavi->addChildItem(pTrade);
        pTrade->addChildItem(pBuy);
        pTrade->addChildItem(pSell);
        pSell->addChildItem(pLimit);
        pNavi->addChildItem(pQuery);
        pQuery->addChildItem(pOrders);
        pNavi->addChildItem(pNews);
        owner.show();
        QTest::qWaitForWindowExposed(&owner);
        // The pending layout has to run before the records are cleared, so that nothing from
        // building the tree shows up in a test's count.
        settle();
        owner.clear();
    }

    // Runs the layout the records asked for, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    // The ids in row order, which makes a listing easy to compare with an expected one.
    QList<int> listedIds() const
    {
        QList<int> list;
        for (CNaviItem *pItem : pNavi->listedItems())
            list << pItem->id();
        return list;
    }
    // Centre of an entry in owner coordinates.
    static QPoint centre(QWidget *pWidget) { return pWidget->rect().center(); }
};

// Looks through all entries below the navigator, not just the listed ones. A row that was taken
// out of the listing but still shows is counted here and would be missed there.
int visibleEntryCount(CNavigator *pNavi)
{
    int nCount = 0;
    for (CNaviItem *pItem : pNavi->findChildren<CNaviItem *>())
        if (pItem->isVisible())
            ++nCount;
    return nCount;
}

} // namespace

class TestCNavigator : public QObject
{
    Q_OBJECT

private slots:
    // Theme and scale outlive a test, and the expected pixel figures hold only for the defaults or
    // for what a test sets itself.
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }

    void newNavigatorListsNothing()
    {
        CNavigator navi(0);
        navi.resize(200, 300);
        navi.show();
        QVERIFY(navi.listedItems().isEmpty());
        QVERIFY(!navi.selectedItem());
        QCOMPARE(navi.list()->count(), 0);
        // The margins are 1 px at the left, right and bottom and 10 px at the top: 200 - 2 = 198
        // wide and 300 - 11 = 289 high.
        QCOMPARE(navi.scrollArea()->geometry(), QRect(1, 10, 198, 289));
        // A null entry is ignored and must not leave an empty row.
        navi.addChildItem(nullptr);
        QVERIFY(navi.listedItems().isEmpty());
    }

    // The button's x and the start of the text for one entry per level, at two scales.
    void positionsPerLevel_data()
    {
        QTest::addColumn<double>("dScale");
        QTest::addColumn<int>("nLevel");
        QTest::addColumn<int>("nXPos");
        QTest::addColumn<int>("nTextLeft");
        // Button 12 px at 100 %, 18 px at 150 %; indents 13, 20 and 10 scale too.
        QTest::newRow("100% top level") << 1.0 << 0 << 13 << 35;
        // One level adds the button and an indent, 12 + 20 = 32, so 13 becomes 45 and then 77. The
        // text follows the button by 10: 45 + 12 + 10 = 67.
        QTest::newRow("100% child") << 1.0 << 1 << 45 << 67;
        QTest::newRow("100% grandchild") << 1.0 << 2 << 77 << 99;
        QTest::newRow("150% top level") << 1.5 << 0 << 20 << 53;
        // The parts are scaled one by one: 13 becomes 19.5, rounded to 20, so a child sits at 20 +
        // 18 + 30 = 68 and its text at 68 + 18 + 15 = 101.
        QTest::newRow("150% child") << 1.5 << 1 << 68 << 101;
    }
    void positionsPerLevel()
    {
        QFETCH(double, dScale);
        QFETCH(int, nLevel);
        QFETCH(int, nXPos);
        QFETCH(int, nTextLeft);
        NaviFixture f;
        WgTest::res()->setScale(dScale);
        CNaviItem *pItem = QVector<CNaviItem *> { f.pTrade, f.pSell, f.pLimit }.at(nLevel);
        // 卖出 and 限价 are still folded away at this point, so the positions must follow from the
        // level and not from a finished layout.
        QCOMPARE(pItem->getXPos(), nXPos);
        QCOMPARE(pItem->textLeft(), nTextLeft);
        // A leaf keeps its button's room although it shows no button.
        if (nLevel == 2) {
            // Lists the leaf first; a button that is hidden because its entry is folded away would
            // prove nothing.
            f.pNavi->expandAll();
            QVERIFY(!pItem->expandButton() || !pItem->expandButton()->isVisible());
        }
    }

    void rowsStackByItemHeight_data()
    {
        QTest::addColumn<double>("dScale");
        QTest::addColumn<int>("nItemHeight");
        QTest::addColumn<int>("nRow");
        QTest::newRow("default height") << 1.0 << 20 << 20;
        QTest::newRow("taller rows") << 1.0 << 28 << 28;
        // The item height is given for 100 % and scaled afterwards: 20 * 1.25 = 25.
        QTest::newRow("default at 125%") << 1.25 << 20 << 25;
        QTest::newRow("default at 150%") << 1.5 << 20 << 30;
    }
    void rowsStackByItemHeight()
    {
        QFETCH(double, dScale);
        QFETCH(int, nItemHeight);
        QFETCH(int, nRow);
        NaviFixture f;
        WgTest::res()->setScale(dScale);
        f.pNavi->setItemHeight(nItemHeight);
        f.pNavi->expandAll();
        // An entry is followed by its whole branch before its next sibling comes, so 121 stands
        // between 12 and 2.
        QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 12, 121, 2, 21, 3 }));
        const QVector<CNaviItem *> vecListed = f.pNavi->listedItems();
        for (int i = 0; i < vecListed.size(); ++i) {
            CNaviItem *pItem = vecListed.at(i);
            QVERIFY(pItem->isVisible());
            // One pixel separates two rows, so they start nRow + 1 apart: at 125 % the third row
            // is at 2 * 26 = 52. Rows on deeper levels span the full width too; just their content
            // is indented.
            QCOMPARE(pItem->geometry(), QRect(0, i * (nRow + 1), f.pNavi->list()->width(), nRow));
            // Button centred vertically at the entry's x position.
            if (pItem->childrenCount() > 0) {
                QVERIFY(pItem->expandButton() && pItem->expandButton()->isVisible());
                QCOMPARE(pItem->expandButton()->x(), pItem->getXPos());
                QCOMPARE(pItem->expandButton()->y(), (nRow - pItem->expandButton()->height()) / 2);
            }
        }
        // Gives back the height as it was set, not the scaled one. Otherwise reading and setting
        // it again would scale twice.
        QCOMPARE(f.pNavi->itemHeight(), nItemHeight);
    }

    void clickSelectsAndReportsOnce()
    {
        NaviFixture f;
        QTest::mouseClick(f.pQuery, Qt::LeftButton, {}, NaviFixture::centre(f.pQuery));
        // The exact list is compared, so any further record from the same click would fail the
        // test.
        QCOMPARE(f.owner.ids(), QList<int>({ CNaviItem::Event_ItemPressed }));
        const WgTest::Record r = f.owner.records.first();
        // The entry's own id; the data pointer carries the entry itself.
        QCOMPARE(r.nParam1, 2);
        QCOMPARE(r.nParam2, 0);
        QCOMPARE(r.pData, static_cast<void *>(f.pQuery));
        QCOMPARE(f.pNavi->selectedItem(), f.pQuery);
        QVERIFY(f.pQuery->selected());
        QCOMPARE(f.pQuery->hoverState(), int(CNaviItem::Hover_Selected));
        QVERIFY(!f.pTrade->selected());
        // Pressing the selection again says nothing.
        f.owner.clear();
        QTest::mouseClick(f.pQuery, Qt::LeftButton, {}, NaviFixture::centre(f.pQuery));
        QVERIFY(f.owner.records.isEmpty());
        // Another entry moves the selection.
        QTest::mouseClick(f.pNews, Qt::LeftButton, {}, NaviFixture::centre(f.pNews));
        QCOMPARE(f.owner.count(CNaviItem::Event_ItemPressed), 1);
        // One entry is selected at a time when the ids differ, so the old one has to be released.
        QVERIFY(!f.pQuery->selected());
        QCOMPARE(f.pNavi->selectedItem(), f.pNews);
    }

    void doubleClickTogglesEvenTheSelection()
    {
        NaviFixture f;
        // Selecting by call is silent, as the empty record list after the double click confirms.
        f.pNavi->setSeletcedItem(1);
        QTest::mouseDClick(f.pTrade, Qt::LeftButton, {}, NaviFixture::centre(f.pTrade));
        NaviFixture::settle();
        QVERIFY(f.pTrade->expanded());
        // 12 is listed but its child 121 is not, since opening an entry leaves the state of its
        // children alone.
        QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 12, 2, 3 }));
        QVERIFY(f.owner.records.isEmpty()); // selected: no 213
        QTest::mouseDClick(f.pTrade, Qt::LeftButton, {}, NaviFixture::centre(f.pTrade));
        NaviFixture::settle();
        QVERIFY(!f.pTrade->expanded());
        QCOMPARE(f.listedIds(), QList<int>({ 1, 2, 3 }));
    }

    // A folded entry has to leave the list and the screen and yet stay alive, because the tree
    // still owns it and will show it again.
    void expandButtonFoldsWithoutGhostRows()
    {
        NaviFixture f;
        CPushButton *pButton = f.pTrade->expandButton();
        QVERIFY(pButton && pButton->isVisible());
        // The image is named after the present state: collapse while folded, expand while open.
        QCOMPARE(pButton->image(), QStringLiteral("img_naviitem_btn_collapse"));
        QTest::mouseClick(pButton, Qt::LeftButton, {}, pButton->rect().center());
        NaviFixture::settle();
        QVERIFY(f.pTrade->expanded());
        QCOMPARE(pButton->image(), QStringLiteral("img_naviitem_btn_expand"));
        QVERIFY(f.pBuy->isVisible() && f.pSell->isVisible());
        // 交易 and its two children lie above, three rows of 20 + 1 px.
        QCOMPARE(f.pQuery->y(), 3 * 21);
        // The button's click and the entry's 214 stay inside.
        QCOMPARE(f.owner.count(CPushButton::Event_Clicked), 0);
        QCOMPARE(f.owner.count(CNaviItem::Event_ItemChanged), 0);

        QPointer<CNaviItem> pBuy = f.pBuy;
        QTest::mouseClick(pButton, Qt::LeftButton, {}, pButton->rect().center());
        NaviFixture::settle();
        QVERIFY(!f.pTrade->expanded());
        QVERIFY(pBuy); // taken out of the list, not deleted
        QVERIFY(!f.pBuy->isVisible());
        QVERIFY(!f.pSell->isVisible());
        // Checked apart from visibility: a hidden entry still in the list could keep its row's
        // space.
        QCOMPARE(f.pNavi->list()->indexOf(f.pBuy), -1);
        QCOMPARE(visibleEntryCount(f.pNavi), 3);
        QCOMPARE(f.pQuery->y(), 21);
    }

    void entriesAddedWhileShown()
    {
        NaviFixture f;
        f.pNavi->expandAll();
        auto *pCancel = new CNaviItem(14, QStringLiteral("批量撤单"), nullptr);
        // Added last under 交易, so it has to appear behind the whole branch of 12 and not directly
        // behind 12.
        f.pTrade->addChildItem(pCancel);
        // No row of it inside its parent entry before the navigator lists it.
        QVERIFY(!pCancel->isVisible());
        NaviFixture::settle();
        QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 12, 121, 14, 2, 21, 3 }));
        QVERIFY(pCancel->isVisible());
        // Four rows above it, 4 * 21 = 84.
        QCOMPARE(pCancel->y(), 4 * 21);
        QCOMPARE(pCancel->getXPos(), 45);
        // Under a folded entry it stays hidden.
        auto *pHidden = new CNaviItem(22, QStringLiteral("历史成交"), nullptr);
        // Folds first, so that the new entry never belongs to an open branch.
        f.pQuery->setExpanded(false);
        f.pQuery->addChildItem(pHidden);
        NaviFixture::settle();
        QVERIFY(!pHidden->isVisible());
        QVERIFY(!f.listedIds().contains(22));
    }

    void expandAllAndCollapseAll()
    {
        NaviFixture f;
        f.pNavi->expandAll();
        // Read without settle(): opening or folding everything takes effect within the call.
        QCOMPARE(f.listedIds().size(), 7);
        QVERIFY(f.pLimit->isVisible());
        f.pNavi->collapseAll();
        QCOMPARE(f.listedIds(), QList<int>({ 1, 2, 3 }));
        QCOMPARE(visibleEntryCount(f.pNavi), 3);
        QVERIFY(!f.pLimit->isVisible());
        // Flags went down the whole tree, hidden branches included.
        QVERIFY(!f.pSell->expanded());
    }

    // Ids need not be unique. Selection by id marks all entries that carry it, while a lookup
    // returns the first in tree order.
    void duplicateIdsSelectAllFirstIsReported()
    {
        NaviFixture f;
        // Shares id 12 with 卖出 in the branch before it.
        auto *pTwin = new CNaviItem(12, QStringLiteral("卖出(融券)"), nullptr);
        f.pQuery->addChildItem(pTwin);
        f.pNavi->setSeletcedItem(12);
        QVERIFY(f.pSell->selected());
        QVERIFY(pTwin->selected());
        QCOMPARE(f.pNavi->selectedItem(), f.pSell);
        QCOMPARE(f.pNavi->getItemByID(121), f.pLimit);
        QVERIFY(!f.pNavi->getItemByID(999));
        // An unknown id clears the selection instead of keeping the old one.
        f.pNavi->setSeletcedItem(999);
        QVERIFY(!f.pNavi->selectedItem());
        QVERIFY(!f.pSell->selected());
    }

    void keysMoveFoldAndSelect()
    {
        NaviFixture f;
        // The navigator keeps the focus and tracks a current entry. The entries themselves don't
        // receive the keys.
        f.pNavi->setFocus();
        QTest::keyClick(f.pNavi, Qt::Key_Down);
        // With no current entry yet, Down starts at the first row.
        QCOMPARE(f.pNavi->currentItem(), f.pTrade);
        // The current entry borrows the hover look, so moving on must also take that look away
        // from the one left behind.
        QCOMPARE(f.pTrade->hoverState(), int(CNaviItem::Hover_Hovered));
        QTest::keyClick(f.pNavi, Qt::Key_Right); // unfold
        QVERIFY(f.pTrade->expanded());
        QVERIFY(f.pBuy->isVisible());
        QTest::keyClick(f.pNavi, Qt::Key_Right); // into the first child
        QCOMPARE(f.pNavi->currentItem(), f.pBuy);
        QCOMPARE(f.pTrade->hoverState(), int(CNaviItem::Hover_Normal));
        QTest::keyClick(f.pNavi, Qt::Key_Down);
        // Down walks the rows as listed, so from 买入 it goes to the next child of 交易.
        QCOMPARE(f.pNavi->currentItem(), f.pSell);
        QVERIFY(f.owner.records.isEmpty()); // hover moves say nothing

        // Return turns the current entry into the selection and reports it just as a mouse press
        // does.
        QTest::keyClick(f.pNavi, Qt::Key_Return);
        QCOMPARE(f.owner.ids(), QList<int>({ CNaviItem::Event_ItemPressed }));
        QCOMPARE(f.owner.records.first().nParam1, 12);
        QCOMPARE(f.pNavi->selectedItem(), f.pSell);
        QTest::keyClick(f.pNavi, Qt::Key_Return); // already selected
        QCOMPARE(f.owner.records.size(), 1);

        QTest::keyClick(f.pNavi, Qt::Key_Left); // leaf-less? no: 卖出 has a child, folded
        // Left folds an open entry; on one that is already closed it goes to the parent instead.
        QCOMPARE(f.pNavi->currentItem(), f.pTrade);
        QTest::keyClick(f.pNavi, Qt::Key_Left); // fold 交易
        // The current entry is now 交易, which is open, so the same key folds it.
        QVERIFY(!f.pTrade->expanded());
        QVERIFY(!f.pSell->isVisible());
        QTest::keyClick(f.pNavi, Qt::Key_Up); // stays on the first row
        QCOMPARE(f.pNavi->currentItem(), f.pTrade);
    }

    void clearWhileShownLeavesNoRows()
    {
        NaviFixture f;
        f.pNavi->expandAll();
        // The selection has to be dropped together with its entry, or selectedItem() would point
        // to an object about to be deleted.
        f.pNavi->setSeletcedItem(11);
        QPointer<CNaviItem> pLimit = f.pLimit;
        f.pNavi->clear();
        QVERIFY(!f.pNavi->selectedItem());
        QVERIFY(f.pNavi->listedItems().isEmpty());
        QCOMPARE(visibleEntryCount(f.pNavi), 0);
        // Deletion of the entries is posted. Without an event loop running in the test, that kind
        // of event has to be asked for explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deepest entry is gone as well, so the whole branch was released.
        QVERIFY(!pLimit);
        // The navigator is usable again.
        auto *pNew = new CNaviItem(5, QStringLiteral("设置"), nullptr);
        f.pNavi->addChildItem(pNew);
        QCOMPARE(f.listedIds(), QList<int>({ 5 }));
        QVERIFY(pNew->isVisible());
    }

    // An entry may be deleted directly by its user. Parent and navigator must then drop their
    // pointers to it and to its children.
    void deletedEntryLeavesTheListing()
    {
        NaviFixture f;
        f.pNavi->expandAll();
        delete f.pSell; // its child 限价 goes with it
        NaviFixture::settle();
        QCOMPARE(f.listedIds(), QList<int>({ 1, 11, 2, 21, 3 }));
        QCOMPARE(f.pTrade->childrenCount(), 1);
        // 交易 and 买入 remain above, hence two rows.
        QCOMPARE(f.pQuery->y(), 2 * 21);
    }

    // The listing always covers all open entries, while just those near the view are put into the
    // list as widgets.
    void largeTreeListsOnlyWhatIsInView()
    {
        CNavigator navi(0);
        // Less the margins of 11 px, 219 px remain for rows 21 px apart.
        navi.resize(200, 230); // about ten rows
        for (int i = 0; i < 50; ++i) {
            auto *pTop = new CNaviItem(i, QStringLiteral("账户 %1").arg(i), nullptr);
            navi.addChildItem(pTop);
            // Numbered from 1000 up to 2999, clear of the accounts' ids 0 to 49.
            for (int j = 0; j < 40; ++j)
                pTop->addChildItem(
                    new CNaviItem(1000 + i * 40 + j, QStringLiteral("子账户"), nullptr));
        }
        navi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navi));
        navi.expandAll();
        QCOMPARE(navi.listedItems().size(), 50 * 41);
        QVERIFY(navi.list()->count() < 20);
        // The list keeps the full height although few rows exist in it, so the scroll bar's range
        // is right. The last row has no gap below it, hence the -1.
        QCOMPARE(navi.list()->height(), 50 * 41 * 21 - 1);
        QScrollBar *pBar = navi.scrollArea()->verticalScrollBar();
        pBar->setValue(pBar->maximum());
        CNaviItem *pLast = navi.listedItems().last();
        QVERIFY(pLast->isVisible());
        // Positions count from the top of the list, not of the view: 2049 rows lie above the last
        // one.
        QCOMPARE(pLast->y(), (50 * 41 - 1) * 21);
        QVERIFY(!navi.listedItems().first()->isVisible());
        QVERIFY(visibleEntryCount(&navi) < 20);
        // Keys keep the hover in view.
        navi.setFocus();
        QTest::keyClick(&navi, Qt::Key_Up);
        QTest::keyClick(&navi, Qt::Key_Home); // ignored
        // Scrolls behind the navigator's back, so the next key must itself make sure its entry can
        // be seen.
        pBar->setValue(0);
        QTest::keyClick(&navi, Qt::Key_Down);
        QVERIFY(navi.currentItem()->isVisible());
    }

    void builtOnAHiddenPageShowsEveryEntryInView()
    {
        // A navigator made on a page that is not current (a stacked page of a
        // window already shown) learns its viewport's height only when the page
        // shows: every entry that fits must show then, not the few the hidden
        // viewport had room for.
        QStackedWidget window;
        window.resize(240, 320);
        // The first page stays current, so the navigator's page added later remains hidden.
        window.addWidget(new QWidget);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *pPage = new QWidget;
        window.addWidget(pPage);
        CNavigator *pNavi = new CNavigator(0, pPage);
        pNavi->setGeometry(0, 0, 240, 300); // about fourteen rows
        for (int i = 1; i <= 4; ++i) {
            auto *pTop = new CNaviItem(i, QStringLiteral("菜单 %1").arg(i), nullptr);
            pNavi->addChildItem(pTop);
            for (int j = 1; j <= 2; ++j)
                pTop->addChildItem(new CNaviItem(i * 10 + j, QStringLiteral("子项"), nullptr));
            // Opens the branch while nothing is shown, so the listing is built from a viewport
            // without its final height.
            pTop->setExpanded(true);
        }
        // Lets the layout run too early on purpose. The entries it leaves out must be added when
        // the page shows.
        QCoreApplication::sendPostedEvents();
        window.setCurrentWidget(pPage);
        QCoreApplication::sendPostedEvents();
        const QVector<CNaviItem *> vecListed = pNavi->listedItems();
        // Four entries with two children each. Twelve rows take 12 * 21 - 1 = 251 px and fit into
        // the 289 px left by the margins.
        QCOMPARE(vecListed.size(), 12);
        for (CNaviItem *pItem : vecListed)
            QVERIFY2(pItem->isVisible(), qPrintable(QString::number(pItem->id())));
    }

    void entriesListedLateArePolishedAndThemedBeforeTheyPaint()
    {
        // Comes before the navigator, since polishing that happened earlier would not be recorded.
        WgTest::CPolishWatch watch;
        CNavigator navi(0);
        navi.resize(200, 230); // about ten rows
        for (int i = 1; i <= 60; ++i)
            navi.addChildItem(new CNaviItem(i, QStringLiteral("账户 %1").arg(i), nullptr));
        navi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navi));
        // Found by id although it is out of view; at 49 * 21 = 1029 px it lies far below the
        // visible part.
        CNaviItem *pLate = navi.getItemByID(50);
        QVERIFY(watch.polished(navi.getItemByID(1)));
        QVERIFY(!pLate->isVisible());
        // Selected, and theme and scale changed, while out of view.
        navi.setSeletcedItem(50);
        WgTest::res()->loadTheme(QStringLiteral("dark"));
        WgTest::res()->setScale(1.25);
        navi.scrollToItem(pLate);
        // Checked straight after scrolling, with no events in between: showing and polishing
        // belong to the scroll itself.
        QVERIFY(pLate->isVisible());
        QVERIFY(watch.polished(pLate));
        // 20 px at 125 %. The entry was hidden when the scale changed, so it must not come up with
        // the old height.
        QCOMPARE(pLate->height(), 25);
        // Forces the paint now, so that a premature one is in the record before the count is
        // taken.
        navi.repaint();
        // The selected background's accent bar, in the dark theme.
        QCOMPARE(pLate->grab().toImage().pixelColor(0, 10), QColor(QStringLiteral("#3d7bf0")));
        QCOMPARE(watch.unpolishedPaints("Wg::CNaviItem"), 0);
    }

    void themeAndScaleChangesRelayOut()
    {
        NaviFixture f;
        f.pNavi->setSeletcedItem(2);
        // The selected background's accent bar on its left edge, per theme.
        const auto accentOf = [&]() { return f.pQuery->grab().toImage().pixelColor(0, 10); };
        QCOMPARE(accentOf(), QColor(QStringLiteral("#2f6fe4")));
        WgTest::res()->loadTheme(QStringLiteral("dark"));
        QCOMPARE(accentOf(), QColor(QStringLiteral("#3d7bf0")));
        QCOMPARE(f.pQuery->y(), 21);
        WgTest::res()->setScale(1.25);
        QCOMPARE(f.pQuery->geometry().height(), 25);
        // One row of 25 px and the gap, which stays 1 px at this scale.
        QCOMPARE(f.pQuery->y(), 26);
        QCOMPARE(f.pTrade->expandButton()->width(), 15);
        // First indent 13 * 1.25 = 16.25, rounded to 16, then the button of 15 and the child
        // indent of 25.
        QCOMPARE(f.pBuy->getXPos(), 16 + 15 + 25);
        // The background follows the theme, above the rows and in the gaps
        // between them.
        const QImage image = f.pNavi->grab().toImage();
        const QColor background
            = *WgTest::res()->getColor(QStringLiteral("clr_navigation_bar_control_bg"));
        QCOMPARE(image.pixelColor(f.pNavi->width() / 2, 3), background);
        // The row's height as y is the first pixel below it, which is the gap of one pixel.
        const QPoint gap
            = f.pTrade->mapTo(f.pNavi, QPoint(f.pTrade->width() / 2, f.pTrade->height()));
        QCOMPARE(image.pixelColor(gap), background);
    }

    // Both ways of selecting an entry end in the same record, but through different handlers, and
    // either may find its object gone afterwards.
    void survivesDeletionFromItsOwnRecord_data()
    {
        QTest::addColumn<bool>("bByKey");
        QTest::newRow("mouse press") << false;
        QTest::newRow("Return key") << true;
    }
    void survivesDeletionFromItsOwnRecord()
    {
        QFETCH(bool, bByKey);
        WgTest::CDeletingOwner owner(CNaviItem::Event_ItemPressed);
        owner.resize(200, 200);
        QPointer<CNavigator> pNavi = new CNavigator(0, &owner);
        pNavi->setGeometry(0, 0, 200, 200);
        auto *pItem = new CNaviItem(1, QStringLiteral("交易"), nullptr);
        pNavi->addChildItem(pItem);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Set once the navigator is complete and shown, just before the action that triggers the
        // deletion.
        owner.m_pVictim = pNavi;
        if (bByKey) {
            pNavi->setFocus();
            // Makes the entry current, so that Return has something to select.
            QTest::keyClick(pNavi, Qt::Key_Down);
            // Without the release, as the navigator is deleted while the press is being handled
            // and no receiver would be left.
            QTest::keyPress(pNavi, Qt::Key_Return);
        } else {
            QTest::mousePress(pItem, Qt::LeftButton, {}, pItem->rect().center());
        }
        QCOMPARE(owner.count(CNaviItem::Event_ItemPressed), 1);
        // The deletion really happened during the record, so reaching this line means the handlers
        // got out without their object.
        QVERIFY(!pNavi);
    }
};

// Brings up a QApplication and runs the slots of the class; the included moc output is needed
// because the class is declared in a source file.
QTEST_MAIN(TestCNavigator)
#include "tst_cnavigator.moc"
