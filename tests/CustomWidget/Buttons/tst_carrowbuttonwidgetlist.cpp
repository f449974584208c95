// Tab button lists: one current button, record 212 carrying the list's own id,
// a button added as checked taking over, layout at once on a shown list; the
// arrow list's arrows follow the scroll state exactly, each move style steps as
// it should, and holding an arrow (and only an arrow) repeats every 100 ms.

#include <QtTest>

#include <memory>

#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CArrowButtonWidgetList.h"
#include "CustomWidget/Buttons/CButtonWidgetList.h"
#include "CustomWidget/Buttons/CTabButton.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;
using WgTest::res;

namespace {

// Differs from the button ids 1 to 5 that fill() hands out, so a record with a button id in the
// list id's place fails the comparison.
const int kListId = 7;
const QStringList kMarkets
    = { QStringLiteral("沪A"), QStringLiteral("深A"), QStringLiteral("创业板"),
        QStringLiteral("科创板"), QStringLiteral("港股通") };

// Index i gets id i + 1 and the first button is added as checked, so a filled list starts with
// current id 1. The modulo keeps the caption lookup in range for counts above five.
void fill(CArrowButtonWidgetList &list, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        list.addButton(kMarkets.at(i % kMarkets.size()), i + 1, i == 0);
}

// Press and release follow each other without a wait, so on an arrow this is one step; the holding
// tests send the two halves separately. The point lies near the top left corner, so the widget
// must be larger than 5 px each way.
void click(QWidget *pWidget)
{
    QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

} // namespace

// Each list under test is created inside a recording widget, which collects the records the list
// sends. The recorder is new for every test, so counts start at zero.
class tst_CArrowButtonWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void click_sends212WithListIdOnce();
    void twoLists_tellTheirRecordsApart();
    void setButtonCheckedByID_actsLikeAClick();
    void addingCheckedButton_unchecksPrevious();
    void addButton_onShownList_laysOutAtOnce();

    void arrows_followScrollState();
    void moveStyles_step_data();
    void moveStyles_step();
    void growingTaller_resetsOffset();

    void holdingArrow_repeatsEvery100ms();
    void holdingTabButton_scrollsNothing();
    void deletingListWhileHeld_isSafe();
    void scaleChange_widthFollowsArrows();
    void themeChange_repaintsLooks();

private:
    CArrowButtonWidgetList *
    makeList(int nHeight, tagButtonListMoveStyle style = ButtonListMove_Delta, int nId = kListId);

    // Parent of the lists: makeList() gives them to it and needs it to exist, which init()
    // ensures. Resetting it destroys the lists a test has left behind.
    std::unique_ptr<CRecordingWidget> m_pRecorder;
};

void tst_CArrowButtonWidgetList::init()
{
    // The theme and scale live in the shared resource object and outlast a test: one test leaves a
    // scale of 1.5 and another the dark theme. The reset comes before the widgets, which take
    // their sizes from it.
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(300, 600);
}

void tst_CArrowButtonWidgetList::cleanup()
{
    // The widgets go first, so the theme reset finds none from the finished test.
    m_pRecorder.reset();
    WgTest::resetTheme();
}

CArrowButtonWidgetList *tst_CArrowButtonWidgetList::makeList(int nHeight,
                                                             tagButtonListMoveStyle style, int nId)
{
    auto *pList = new CArrowButtonWidgetList(nId, style, ButtonListType_Normal, m_pRecorder.get());
    // Just the height is fixed here, as it decides how much has to scroll. The width stays with
    // the list, and scaleChange_widthFollowsArrows relies on that.
    pList->setFixedHeight(nHeight);
    return pList;
}

void tst_CArrowButtonWidgetList::click_sends212WithListIdOnce()
{
    CArrowButtonWidgetList *pList = makeList(500);
    fill(*pList, 3);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    CButtonWidgetList *pInner = pList->innerList();
    QCOMPARE(pInner->currentID(), 1);

    // buttonAt() takes an index, not an id: index 2 is the button with id 3, which is the value
    // expected in nParam2.
    click(pInner->buttonAt(2));
    const QList<WgTest::Record> records
        = m_pRecorder->recordsOf(CButtonWidgetList::Event_CurrentChanged);
    // The size is checked first because a failed QCOMPARE leaves the test, so at(0) is not reached
    // on an empty list.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).nParam1, kListId);
    QCOMPARE(records.at(0).nParam2, 3);
    QVERIFY(pInner->buttonAt(2)->isChecked());
    QVERIFY(!pInner->buttonAt(0)->isChecked());
    // The tab buttons' own records stop at the lists.
    QCOMPARE(m_pRecorder->count(CPushButton::Event_Clicked), 0);
    QCOMPARE(m_pRecorder->count(CPushButton::Event_Pressed), 0);

    // Emptying the recorder lets the second click be counted from zero. A click on the current
    // button must neither send a record nor uncheck it.
    m_pRecorder->clear();
    click(pInner->buttonAt(2));
    QCOMPARE(m_pRecorder->count(CButtonWidgetList::Event_CurrentChanged), 0);
    QVERIFY(pInner->buttonAt(2)->isChecked());
}

void tst_CArrowButtonWidgetList::twoLists_tellTheirRecordsApart()
{
    CArrowButtonWidgetList *pLeft = makeList(300, ButtonListMove_Delta, 1);
    CArrowButtonWidgetList *pRight = makeList(300, ButtonListMove_Delta, 2);
    pRight->move(100, 0);
    fill(*pLeft, 2);
    fill(*pRight, 2);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // The clicks come in the reverse of the creation order, so the expected ids 2 and then 1 can
    // only follow from which list was clicked.
    click(pRight->innerList()->buttonAt(1));
    click(pLeft->innerList()->buttonAt(1));
    const QList<WgTest::Record> records
        = m_pRecorder->recordsOf(CButtonWidgetList::Event_CurrentChanged);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).nParam1, 2);
    QCOMPARE(records.at(1).nParam1, 1);
}

void tst_CArrowButtonWidgetList::setButtonCheckedByID_actsLikeAClick()
{
    CArrowButtonWidgetList *pList = makeList(500);
    fill(*pList, 3);
    // No button has id 99: the call must leave the current id at 1 and send nothing. The empty
    // record list also shows that fill() sent nothing when it added its checked first button.
    pList->setButtonCheckedByID(99);
    QCOMPARE(m_pRecorder->records.size(), 0);
    QCOMPARE(pList->innerList()->currentID(), 1);
    pList->setButtonCheckedByID(2);
    QCOMPARE(m_pRecorder->count(CButtonWidgetList::Event_CurrentChanged), 1);
    QCOMPARE(m_pRecorder->records.last().nParam2, 2);
    QCOMPARE(pList->innerList()->currentID(), 2);
}

void tst_CArrowButtonWidgetList::addingCheckedButton_unchecksPrevious()
{
    // The list is on the stack although it has a parent. It is destroyed at the end of the test,
    // before cleanup() deletes the recorder, and so takes itself out of the parent's children in
    // time.
    CButtonWidgetList list(kListId, m_pRecorder.get());
    CTabButton *pFirst = list.addButton(kMarkets.at(0), 1, true, 26, 80);
    CTabButton *pSecond = list.addButton(kMarkets.at(1), 2, true, 26, 80);
    QVERIFY(!pFirst->isChecked());
    QVERIFY(pSecond->isChecked());
    QCOMPARE(list.currentID(), 2);
    // Back to the first by a click: the second loses its look.
    list.setButtonCheckedByID(1);
    QVERIFY(pFirst->isChecked());
    QVERIFY(!pSecond->isChecked());
}

void tst_CArrowButtonWidgetList::addButton_onShownList_laysOutAtOnce()
{
    CButtonWidgetList *pList = new CButtonWidgetList(kListId, m_pRecorder.get());
    pList->resize(26, 400);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    pList->addButton(kMarkets.at(0), 1, true, 26, 80);
    CTabButton *pSecond = pList->addButton(kMarkets.at(1), 2, false, 26, 60);
    // The last argument of addButton() is the length along the list, so the second button starts
    // at 80 and the third at 80 + 60 = 140. No events are processed in between, so a postponed
    // layout would fail here.
    QCOMPARE(pSecond->y(), 80);
    // Qt does not show a child that is added to an already visible parent, so the list has to do
    // it.
    QVERIFY(pSecond->isVisible());
    CTabButton *pThird = pList->addButton(kMarkets.at(2), 3, false, 26, 60);
    QCOMPARE(pThird->y(), 140);
}

void tst_CArrowButtonWidgetList::arrows_followScrollState()
{
    // A throwaway button with the arrow's picture gives the arrow height before the list exists.
    // Adding it twice to the list's height leaves exactly 200 px for the buttons.
    const int nArrow = CPushButton(QStringLiteral("img_arrow_button_list_down"), 0).height();
    const int nAvail = 200;
    CArrowButtonWidgetList *pList = makeList(nAvail + 2 * nArrow);
    fill(*pList, 5); // 400 px of buttons
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QVERIFY(!pList->upArrow()->isVisible());
    QVERIFY(pList->downArrow()->isVisible());

    // Step by step to the end: the down arrow goes exactly when the last
    // button's bottom reaches the bottom of the visible area.
    int nSteps = 0;
    // With the default step of 20 px, the 400 - 200 = 200 px take ten clicks. The limit of 100
    // just keeps a stuck arrow from looping forever.
    while (pList->downArrow()->isVisible() && nSteps < 100) {
        click(pList->downArrow());
        ++nSteps;
        QVERIFY(pList->upArrow()->isVisible());
        // At offset 180 there are 220 px left, more than 200, so the arrow stays; at 200 exactly
        // 200 are left and it must go.
        QCOMPARE(pList->downArrow()->isVisible(), pList->totalLength() - pList->offset() > nAvail);
    }
    QCOMPARE(pList->offset(), pList->totalLength() - nAvail);
    CButtonWidgetList *pInner = pList->innerList();
    // QRect::bottom() is the last row inside the rectangle: the fifth button runs from 320 - 200 =
    // 120 to 199, and the inner list is 200 high. The hidden down arrow's room is therefore not
    // given to the buttons.
    QCOMPARE(pInner->buttonAt(4)->geometry().bottom(), pInner->height() - 1);

    // nSteps carries on from the first loop, so the limit of 200 leaves at least 100 clicks for
    // the way back.
    while (pList->upArrow()->isVisible() && nSteps < 200) {
        click(pList->upArrow());
        ++nSteps;
    }
    QCOMPARE(pList->offset(), 0);
    QVERIFY(pList->downArrow()->isVisible());
}

void tst_CArrowButtonWidgetList::moveStyles_step_data()
{
    // The column names must match the QFETCH names in moveStyles_step(). The style travels as int
    // and is cast back there, so the enum need not be known to Qt's meta-type system.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("offset");
    // 5 buttons of 80 px in 200 px: the offset stops at 200.
    QTest::newRow("delta once") << int(ButtonListMove_Delta) << 1 << 20;
    QTest::newRow("delta thrice") << int(ButtonListMove_Delta) << 3 << 60;
    // A page is the visible 200 px, which already is the largest offset, 400 - 200.
    QTest::newRow("page once") << int(ButtonListMove_Page) << 1 << 200;
    QTest::newRow("page twice stops") << int(ButtonListMove_Page) << 2 << 200;
    QTest::newRow("button once") << int(ButtonListMove_Button) << 1 << 80;
    // The offsets run 80, 160 and then 200, because a full third step to 240 would pass the end.
    QTest::newRow("button thrice stops") << int(ButtonListMove_Button) << 3 << 200;
}

void tst_CArrowButtonWidgetList::moveStyles_step()
{
    QFETCH(int, style);
    QFETCH(int, clicks);
    QFETCH(int, offset);
    const int nArrow = CPushButton(QStringLiteral("img_arrow_button_list_down"), 0).height();
    CArrowButtonWidgetList *pList
        = makeList(200 + 2 * nArrow, static_cast<tagButtonListMoveStyle>(style));
    fill(*pList, 5);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // The count is an upper limit: clicking ends as soon as the down arrow is hidden. With the
    // page style that happens after the first click.
    for (int i = 0; i < clicks && pList->downArrow()->isVisible(); ++i)
        click(pList->downArrow());
    // The offset is compared in three places, since the outer list, the inner list and the real
    // button positions have to agree.
    QCOMPARE(pList->offset(), offset);
    QCOMPARE(pList->innerList()->offSet(), offset);
    QCOMPARE(pList->innerList()->buttonAt(0)->y(), -offset);
}

void tst_CArrowButtonWidgetList::growingTaller_resetsOffset()
{
    CArrowButtonWidgetList *pList = makeList(150);
    fill(*pList, 3);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    click(pList->downArrow());
    QVERIFY(pList->offset() > 0);
    // Three buttons need 240 px and now fit. If the offset stayed, the buttons would remain
    // shifted up with no arrow visible to bring them back.
    pList->setFixedHeight(500);
    QCOMPARE(pList->offset(), 0);
    QVERIFY(!pList->upArrow()->isVisible());
    QVERIFY(!pList->downArrow()->isVisible());
    QCOMPARE(pList->innerList()->buttonAt(0)->y(), 0);
}

void tst_CArrowButtonWidgetList::holdingArrow_repeatsEvery100ms()
{
    CArrowButtonWidgetList *pList = makeList(150);
    // Small steps keep the end out of reach while the arrow is held: at least 400 - 150 = 250 px
    // are hidden, which is 50 steps or more.
    pList->setDelta(5);
    fill(*pList, 5);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QTest::mousePress(pList->downArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press itself does not scroll; the steps come from the repeat while the button is down.
    // Reaching 15 px below therefore takes three of them.
    QCOMPARE(pList->offset(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(pList->offset() >= 3 * 5, 2000);
    QTest::mouseRelease(pList->downArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Read after the release, so a step made by the release itself is already included. A repeat
    // still running would add about three steps during the wait.
    const int nAfterRelease = pList->offset();
    QTest::qWait(3 * CArrowButtonWidgetList::kRepeatInterval);
    QCOMPARE(pList->offset(), nAfterRelease);

    // And upwards the same way.
    QTest::mousePress(pList->upArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(pList->offset() == 0, 4000);
    QTest::mouseRelease(pList->upArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void tst_CArrowButtonWidgetList::holdingTabButton_scrollsNothing()
{
    CArrowButtonWidgetList *pList = makeList(150);
    fill(*pList, 5);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    click(pList->downArrow()); // a direction is stored
    const int nOffset = pList->offset();
    QWidget *pTab = pList->innerList()->buttonAt(1);
    QTest::mousePress(pTab, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Three intervals and a margin give a repeat time to show itself, if the press on a tab had
    // started one with the stored direction.
    QTest::qWait(3 * CArrowButtonWidgetList::kRepeatInterval + 50);
    QTest::mouseRelease(pTab, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pList->offset(), nOffset);
    QCOMPARE(pList->innerList()->currentID(), 2);
}

void tst_CArrowButtonWidgetList::deletingListWhileHeld_isSafe()
{
    QPointer<CArrowButtonWidgetList> pList = makeList(150);
    fill(*pList, 5);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QTest::mousePress(pList->downArrow(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Waiting a little over one interval means the list is deleted with the repeat already running
    // and the mouse button still down.
    QTest::qWait(CArrowButtonWidgetList::kRepeatInterval + 20);
    delete pList.data();
    // Runs the event loop past two more intervals, so that a timer or posted call left over from
    // the deleted list would come due here.
    QTest::qWait(2 * CArrowButtonWidgetList::kRepeatInterval);
    QVERIFY(pList.isNull());
}

void tst_CArrowButtonWidgetList::scaleChange_widthFollowsArrows()
{
    CArrowButtonWidgetList *pList = makeList(300);
    fill(*pList, 2);
    const int nWidth = pList->width();
    res()->setScale(1.5);
    QVERIFY(pList->width() > nWidth);
    // The comparison follows setScale() directly, without showing the list or processing events,
    // so the new width must be set within that call.
    QCOMPARE(pList->width(), pList->downArrow()->sizeHint().width());
    QCOMPARE(pList->innerList()->buttonAt(0)->width(), pList->width() - 2);
}

void tst_CArrowButtonWidgetList::themeChange_repaintsLooks()
{
    CButtonWidgetList list(kListId, m_pRecorder.get());
    list.resize(26, 200);
    CTabButton *pChecked = list.addButton(kMarkets.at(0), 1, true, 26, 80);
    CTabButton *pOther = list.addButton(kMarkets.at(1), 2, false, 26, 80);
    // A corner of each button shows its look's fill.
    auto fillOf = [](QWidget *pButton) { return pButton->grab().toImage().pixelColor(2, 2); };
    QCOMPARE(fillOf(pChecked), *res()->getColor(QStringLiteral("clr_dock_tab_active")));
    QCOMPARE(fillOf(pOther), *res()->getColor(QStringLiteral("clr_list_view_border")));
    // Kept from before the switch, because getColor() answers for the current theme. The
    // inequality below proves that the colour really changed.
    const QColor light = fillOf(pChecked);
    res()->loadTheme(QStringLiteral("dark"));
    QVERIFY(fillOf(pChecked) != light);
    QCOMPARE(fillOf(pChecked), *res()->getColor(QStringLiteral("clr_dock_tab_active")));
    // The change of current button must swap both fills, the old button's as well as the new
    // one's.
    list.setButtonCheckedByID(2);
    QCOMPARE(fillOf(pOther), *res()->getColor(QStringLiteral("clr_dock_tab_active")));
    QCOMPARE(fillOf(pChecked), *res()->getColor(QStringLiteral("clr_list_view_border")));
}

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(tst_CArrowButtonWidgetList)
#include "tst_carrowbuttonwidgetlist.moc"
