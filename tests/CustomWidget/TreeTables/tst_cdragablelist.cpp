/*
 * Drives a CDragableList with mouse events and with direct calls, and checks the row order, the
 * row positions and the check states that result. ListHost shows a list of three rows under a
 * recording owner and turns points of the list into events for the grabbed row; CProbeList opens
 * the drag calls to tests that need their return value or skip the mouse. Rows are 31 high, so the
 * slots start at 0, 31 and 62 with middles near 15, 46 and 77, and the drag paths are built on
 * these numbers. The scale tests change a shared resource and reset it at their end.
 */
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include "CoreWidgets/CCheckBox.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CDragableList.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A recording owner with a shown list of quote columns A (1), B (2), C (3).
struct ListHost
{
    // The list is a child of owner, which deletes it. The window has to be on screen before a test
    // maps points to global ones and moves the cursor there.
    ListHost()
    {
        owner.resize(260, 200);
        list = new CDragableList(&owner);
        list->setGeometry(0, 0, 260, 200);
        // The arguments are id, text, width, check state and value. rowsAndHeights reads some of
        // them back, and checks() relies on the pattern checked, unchecked, checked.
        list->addItem(1, QStringLiteral("代码"), 80, true, QStringLiteral("code"));
        list->addItem(2, QStringLiteral("名称"), 90, false, QStringLiteral("name"));
        list->addItem(3, QStringLiteral("最新价"), 70, true, QStringLiteral("last"));
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }

    QList<int> order() const
    {
        QList<int> ids;
        for (CDragableListItem *pItem : list->itemList())
            ids << pItem->getID();
        return ids;
    }

    // Gives null for an id that is not in the list. The tests use the result unchecked, so they
    // ask for ids they have added.
    CDragableListItem *row(int nId) const
    {
        for (CDragableListItem *pItem : list->itemList())
            if (pItem->getID() == nId)
                return pItem;
        return nullptr;
    }

    // Moves the mouse, as the grabbing row sees it, to a point of the list.
    void moveTo(CDragableListItem *pRow, int nListY)
    {
        // The same global point goes to the cursor and to the event. The row-local point is worked
        // out anew at each call because the row moves with the drag: with the row at y 31, list y
        // 77 is local y 46.
        const QPoint ptGlobal = list->mapToGlobal(QPoint(kX, nListY));
        QCursor::setPos(ptGlobal);
        QMouseEvent move(QEvent::MouseMove, pRow->mapFromGlobal(ptGlobal), ptGlobal, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pRow, &move);
    }

    // Presses row nId in its middle, moves through the given list points
    // and releases at the last one.
    void drag(int nId, const QList<int> &listY)
    {
        // The row is looked up once and kept, since the order changes during the drag while the
        // row object stays the same.
        CDragableListItem *pRow = row(nId);
        const QPoint ptPress(kX, pRow->height() / 2);
        QCursor::setPos(pRow->mapToGlobal(ptPress));
        QTest::mousePress(pRow, Qt::LeftButton, Qt::NoModifier, ptPress);
        for (int nY : listY)
            moveTo(pRow, nY);
        // Mapped after the moves, when the row may have left its first place. An empty path
        // releases at list y 15, inside the first slot.
        const QPoint ptGlobal = list->mapToGlobal(QPoint(kX, listY.isEmpty() ? 15 : listY.last()));
        QTest::mouseRelease(pRow, Qt::LeftButton, Qt::NoModifier, pRow->mapFromGlobal(ptGlobal));
    }

    static constexpr int kX = 120; // away from the check box

    WgTest::CRecordingWidget owner;
    CDragableList *list = nullptr;
};

// Makes endDragColumn's answer visible.
class CProbeList : public CDragableList
{
public:
    using CDragableList::CDragableList;
    using CDragableList::draggingColumn;
    using CDragableList::endDragColumn;
    using CDragableList::moveColumn_byIndex;
    using CDragableList::startDragColumn;
};

} // namespace

class TestCDragableList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void rowsAndHeights();
    void dragDownOverTheLastRow();
    void dragShowsTheTargetWhileMoving();
    void pressOnTheCheckBoxIsNoDrag();
    void endDragTellsWhetherTheOrderMoved_data();
    void endDragTellsWhetherTheOrderMoved();
    void record37CanTakeTheStepOver();
    void record7OnlyEndsWithParam3();
    void resetAllRestoresIdOrder();
    void scrollPositionShiftsRows();
    void checks();
    void scaleChange_checkBoxAsInAFreshRow_data();
    void scaleChange_checkBoxAsInAFreshRow();
};

void TestCDragableList::rowsAndHeights()
{
    ListHost host;
    QCOMPARE(host.order(), QList<int>({ 1, 2, 3 }));
    QCOMPARE(host.list->totalHeight(), 3 * CDragableList::kRowHeight);
    // The second slot starts one row height down and spans the full list width of 260.
    QCOMPARE(host.row(2)->geometry(), QRect(0, 31, 260, 31));
    QCOMPARE(host.row(3)->data().value, QStringLiteral("last"));
    QCOMPARE(host.row(2)->columnWidth(), 90);
    QVERIFY(!host.row(2)->selected());
    // setItems appends after the rows there.
    auto *pExtra = new CDragableListItem(9, QStringLiteral("成交量"), 60, host.list);
    host.list->setItems({ pExtra });
    QCOMPARE(host.order(), QList<int>({ 1, 2, 3, 9 }));
    QCOMPARE(host.list->totalHeight(), 4 * CDragableList::kRowHeight);
    // A null item must be ignored: the count stays at the four rows already there.
    host.list->addItem(nullptr);
    QCOMPARE(host.order().size(), 4);
}

// The points 30, 46, 70 and 77 lie in slots 0, 1, 2 and 2, so A passes B first and then C.
// Afterwards A must rest exactly on slot 2, at 2 * 31 = 62, rather than where the mouse left it.
void TestCDragableList::dragDownOverTheLastRow()
{
    ListHost host;
    // From A's middle over B to C's middle.
    host.drag(1, { 30, 46, 70, 77 });
    QCOMPARE(host.order(), QList<int>({ 2, 3, 1 }));
    QCOMPARE(host.row(1)->y(), 62);
    QCOMPARE(host.row(2)->y(), 0);
}

void TestCDragableList::dragShowsTheTargetWhileMoving()
{
    ListHost host;
    CDragableListItem *pRow = host.row(1);
    QTest::mousePress(pRow, Qt::LeftButton, Qt::NoModifier, QPoint(ListHost::kX, 15));
    host.moveTo(pRow, 46);
    host.moveTo(pRow, 77);
    // B and C moved up to slots 0 and 1; A follows the mouse.
    QCOMPARE(host.row(2)->y(), 0);
    QCOMPARE(host.row(3)->y(), 31);
    // The row was grabbed 15 below its top and keeps that distance to the mouse, so at list y 77
    // its top is at 62.
    QCOMPARE(pRow->y(), 77 - 15);
    QVERIFY(host.owner.count(CDragableList::Event_DragMoved) >= 2);
    // Released between rows: the last target stays.
    host.moveTo(pRow, 200);
    QTest::mouseRelease(pRow, Qt::LeftButton, Qt::NoModifier, QPoint(ListHost::kX, 15));
    QCOMPARE(host.order(), QList<int>({ 2, 3, 1 }));
}

// Press and release go to the check box, so the row never sees a press, and the move sent to it in
// between must not start a drag. The click still counts for the box: row B starts unchecked and
// ends selected.
void TestCDragableList::pressOnTheCheckBoxIsNoDrag()
{
    ListHost host;
    CDragableListItem *pRow = host.row(2);
    CCheckBox *pBox = pRow->checkBox();
    const QPoint ptBox = pBox->rect().center();
    QTest::mousePress(pBox, Qt::LeftButton, Qt::NoModifier, ptBox);
    host.moveTo(pRow, 80);
    QTest::mouseRelease(pBox, Qt::LeftButton, Qt::NoModifier, ptBox);
    QVERIFY(pRow->selected());
    QCOMPARE(host.order(), QList<int>({ 1, 2, 3 }));
    QCOMPARE(pRow->y(), 31);
}

void TestCDragableList::endDragTellsWhetherTheOrderMoved_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("no crossing") << QList<int> { 18 } << false << QList<int> { 1, 2, 3 };
    // The order ends as it began, yet the answer is true: it tells that a row changed place during
    // the drag, not that the final order differs.
    QTest::newRow("over B and back") << QList<int> { 46, 10 } << true << QList<int> { 1, 2, 3 };
    QTest::newRow("over B") << QList<int> { 46 } << true << QList<int> { 2, 1, 3 };
}

void TestCDragableList::endDragTellsWhetherTheOrderMoved()
{
    QFETCH(QList<int>, path);
    QFETCH(bool, changed);
    QFETCH(QList<int>, order);
    WgTest::CRecordingWidget owner;
    owner.resize(200, 120);
    auto *pList = new CProbeList(&owner);
    pList->resize(200, 120);
    for (int i = 1; i <= 3; ++i)
        pList->addItem(i, QString::number(i), 50, true, QString());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Takes the place of the mouse press: row 1 is grabbed at its local y 15.
    pList->startDragColumn(1, 15);
    int nLastY = 15;
    for (int nY : path) {
        QCursor::setPos(pList->mapToGlobal(QPoint(100, nY)));
        // The row-local y the row would report after its last move.
        pList->draggingColumn(15 + nY - nLastY);
        nLastY = nY;
    }
    QCOMPARE(pList->endDragColumn(), changed);
    QList<int> ids;
    for (CDragableListItem *pItem : pList->itemList())
        ids << pItem->getID();
    QCOMPARE(ids, order);
}

// An owner can claim each drag step for itself by setting the bool behind pData; the list then
// leaves its order alone. The one move goes from A to C's middle, which would reorder the rows if
// nobody claimed it.
void TestCDragableList::record37CanTakeTheStepOver()
{
    struct Taker : WgTest::CRecordingWidget
    {
        bool handleEvent(int nId, int p1, int p2, const QString &t, void *pData) override
        {
            if (nId == CDragableList::Event_DragStep)
                *static_cast<bool *>(pData) = true;
            // The base class still gets the event after the answer is set, so that it is recorded
            // and can be counted below.
            return WgTest::CRecordingWidget::handleEvent(nId, p1, p2, t, pData);
        }
    } owner;
    owner.resize(200, 120);
    auto *pList = new CDragableList(&owner);
    pList->resize(200, 120);
    for (int i = 1; i <= 3; ++i)
        pList->addItem(i, QString::number(i), 50, true, QString());
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CDragableListItem *pRow = pList->itemList().at(0);
    QTest::mousePress(pRow, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
    const QPoint ptGlobal = pList->mapToGlobal(QPoint(100, 77));
    QCursor::setPos(ptGlobal);
    QMouseEvent move(QEvent::MouseMove, pRow->mapFromGlobal(ptGlobal), ptGlobal, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pRow, &move);
    QTest::mouseRelease(pRow, Qt::LeftButton, Qt::NoModifier, pRow->mapFromGlobal(ptGlobal));
    // The owner took every step: the order never moved.
    QCOMPARE(pList->itemList().at(0), pRow);
    QVERIFY(owner.count(CDragableList::Event_DragStep) >= 1);
}

// The end-of-drag event is sent by hand from a child of the list, first with param2 set to 2 and
// then to DragEndParam. The list keeps both to itself, so the owner counts none.
void TestCDragableList::record7OnlyEndsWithParam3()
{
    WgTest::CRecordingWidget owner;
    auto *pList = new CProbeList(&owner);
    pList->resize(200, 120);
    for (int i = 1; i <= 2; ++i)
        pList->addItem(i, QString::number(i), 50, true, QString());
    pList->startDragColumn(1, 15);
    CDragableListItem *pRow = pList->itemList().at(0);
    // A record 7 from a row with another param2 is consumed and ignored.
    auto *pChild = new CBaseWidget(pList);
    pChild->dispatchEvent(CPushButton::Event_DragEnd, 1, 2, QString(), nullptr);
    QCOMPARE(owner.count(CPushButton::Event_DragEnd), 0);
    pChild->dispatchEvent(CPushButton::Event_DragEnd, 1, CPushButton::DragEndParam, QString(),
                          nullptr);
    // Ended: a new drag step does nothing.
    const QPoint before = pRow->pos();
    pList->draggingColumn(40);
    QCOMPARE(pRow->pos(), before);
    QCOMPARE(owner.count(CPushButton::Event_DragEnd), 0);
}

// C is dragged from slot 2 through slot 1 (y 45) to slot 0 (y 15). resetAll sorts the rows by id
// and puts them back in their slots, but it leaves the check state: C was unchecked before the
// drag and stays so.
void TestCDragableList::resetAllRestoresIdOrder()
{
    ListHost host;
    host.row(3)->select(false);
    host.drag(3, { 45, 15 });
    QCOMPARE(host.order(), QList<int>({ 3, 1, 2 }));
    host.list->resetAll();
    QCOMPARE(host.order(), QList<int>({ 1, 2, 3 }));
    QVERIFY(!host.row(3)->selected());
    QCOMPARE(host.row(3)->y(), 62);
}

// Each row sits at its slot minus the scroll position: 0 - 20 = -20 for A and 62 - 20 = 42 for C.
void TestCDragableList::scrollPositionShiftsRows()
{
    ListHost host;
    host.list->setScrollPosition(20);
    QCOMPARE(host.row(1)->y(), -20);
    QCOMPARE(host.row(3)->y(), 42);
}

void TestCDragableList::checks()
{
    ListHost host;
    host.list->invertAll();
    QList<bool> states;
    for (CDragableListItem *pItem : host.list->itemList())
        states << pItem->selected();
    QCOMPARE(states, QList<bool>({ false, true, false }));
    host.list->selectAll();
    for (CDragableListItem *pItem : host.list->itemList())
        QVERIFY(pItem->selected());
}

void TestCDragableList::scaleChange_checkBoxAsInAFreshRow_data()
{
    // The shared helper has to supply the columns dFrom and dTo, which the test fetches by these
    // names as doubles.
    WgTest::addScaleSwitchRows();
}

void TestCDragableList::scaleChange_checkBoxAsInAFreshRow()
{
    // The box's mark grows with the scale: a row made earlier must give it the
    // room a row made now gives it, or the mark is cut.
    QFETCH(double, dFrom);
    QFETCH(double, dTo);
    // The order matters: the first list is built at the old scale and lives through the change,
    // while the second is built after it. Events are processed in between so that posted updates
    // reach the first list before the two are compared.
    WgTest::res()->setScale(dFrom);
    ListHost switched;
    WgTest::res()->setScale(dTo);
    QCoreApplication::processEvents();
    ListHost fresh;
    QCOMPARE(switched.row(1)->checkBox()->geometry(), fresh.row(1)->checkBox()->geometry());
    WgTest::resetTheme();
}

// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCDragableList)
#include "tst_cdragablelist.moc"
