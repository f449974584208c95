// CSplitButtonContainer and its bar: pane geometry for both split directions
// and either fixed side, collapsing and reopening by the bar's buttons,
// dragging the bar with the pointer within its bounds.

#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "Windows/CSplitButtonContainer.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Both buttons are needed by default, because the collapse test closes a pane with one and reopens
// it with the other.
const int kBothButtons = SplitterButton_First | SplitterButton_Second;

// A shown container of 400 x 300 with two plain panes.
struct SplitFixture
{
    explicit SplitFixture(tagWidgetSplitterType eType = WidgetSplitter_Horizontal,
                          bool bFirstFixed = true, int nLength = 120, int nFlags = kBothButtons)
        : container(eType, SplitButton_Plain, nFlags, 0, &host)
    {
        // The panes are made without a parent. The container adopts them in addChildWidget(), so
        // the fixture has nothing to delete.
        first = new QWidget;
        second = new QWidget;
        container.addChildWidget(first, second, bFirstFixed, nLength);
        host.resize(400, 300);
        container.setGeometry(0, 0, 400, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    CWidgetSplitter *bar() { return container.splitter(); }
    // Moves the pointer, pressed on the bar, to a point of the container, as a
    // real pointer would: the bar moves under it meanwhile.
    void dragTo(const QPoint &containerPos)
    {
        // Mapped afresh for each move, since the bar has shifted after the last one. With the bar
        // at x 117, container x 120 becomes 3 in the bar; once the bar is at 137, the same 3 means
        // container x 140.
        const QPoint local = bar()->mapFrom(&container, containerPos);
        // A move event names no button of its own; the held left button is given only in the set
        // of pressed buttons, as Qt does for real moves.
        QMouseEvent move(QEvent::MouseMove, local, bar()->mapToGlobal(local), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent() returns after the bar has handled the move, so the geometry can be read or
        // mapped again at once.
        QApplication::sendEvent(bar(), &move);
    }
    void press(const QPoint &containerPos)
    {
        QTest::mousePress(bar(), Qt::LeftButton, Qt::NoModifier,
                          bar()->mapFrom(&container, containerPos));
    }
    void release(const QPoint &containerPos)
    {
        QTest::mouseRelease(bar(), Qt::LeftButton, Qt::NoModifier,
                            bar()->mapFrom(&container, containerPos));
    }

    // The host has to stay declared before the container. Members are built in this order and
    // destroyed in reverse, so the container leaves the host before the host deletes its children.
    WgTest::CRecordingWidget host;
    CSplitButtonContainer container;
    QPointer<QWidget> first;
    QPointer<QWidget> second;
};

} // namespace

class TestCSplitButtonContainer : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }

    void layout_data();
    void layout();
    void buttonsCollapseAndReopen_data();
    void buttonsCollapseAndReopen();
    void dragClamps_data();
    void dragClamps();
    void noDragWhenClosedOrLocked();
    void singleWidgetFillsAndHidesBar();
    void extraMargin();
    void barCursor();
    void otherRecordsClimb();
};

void TestCSplitButtonContainer::layout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("firstFixed");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");
    QTest::addColumn<QRect>("bar");
    // Line width 1, extra margin 3: the bar is 7 thick with the line in the gap.
    QTest::newRow("horizontal, first fixed")
        << 0 << true << QRect(0, 0, 120, 300) << QRect(121, 0, 279, 300) << QRect(117, 0, 7, 300);
    // The first pane gets what is left: 400 - 120 - 1 = 279. The line lies at x 279, the second
    // pane starts at 280, and the bar reaches 3 pixels further left, to 276.
    QTest::newRow("horizontal, second fixed")
        << 0 << false << QRect(0, 0, 279, 300) << QRect(280, 0, 120, 300) << QRect(276, 0, 7, 300);
    // The same sums on the height of 300: the line lies at y 120, the second pane starts at 121
    // and gets 300 - 121 = 179.
    QTest::newRow("vertical, first fixed")
        << 1 << true << QRect(0, 0, 400, 120) << QRect(0, 121, 400, 179) << QRect(0, 117, 400, 7);
    QTest::newRow("vertical, second fixed")
        << 1 << false << QRect(0, 0, 400, 179) << QRect(0, 180, 400, 120) << QRect(0, 176, 400, 7);
}

void TestCSplitButtonContainer::layout()
{
    QFETCH(int, type);
    QFETCH(bool, firstFixed);
    QFETCH(QRect, first);
    QFETCH(QRect, second);
    QFETCH(QRect, bar);
    // The data rows carry the split direction as a plain int, 0 for horizontal and 1 for vertical,
    // so these values must match the enum.
    SplitFixture f(static_cast<tagWidgetSplitterType>(type), firstFixed);
    QCOMPARE(f.first->geometry(), first);
    QCOMPARE(f.second->geometry(), second);
    QCOMPARE(f.bar()->geometry(), bar);
    QVERIFY(f.bar()->isVisible());
}

void TestCSplitButtonContainer::buttonsCollapseAndReopen_data()
{
    QTest::addColumn<bool>("firstButton");
    QTest::addColumn<QRect>("collapsedFirst");
    QTest::addColumn<QRect>("collapsedSecond");
    QTest::newRow("first button closes the first pane")
        << true << QRect(0, 0, 0, 300) << QRect(1, 0, 399, 300);
    // The open pane takes the full 400 and the line follows it, so the closed pane starts at 401,
    // outside the container, with no width.
    QTest::newRow("second button closes the second pane")
        << false << QRect(0, 0, 400, 300) << QRect(401, 0, 0, 300);
}

void TestCSplitButtonContainer::buttonsCollapseAndReopen()
{
    QFETCH(bool, firstButton);
    QFETCH(QRect, collapsedFirst);
    QFETCH(QRect, collapsedSecond);
    SplitFixture f;
    CPushButton *pButton = firstButton ? f.bar()->firstButton() : f.bar()->secondButton();
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
    // The argument of isOpen() picks the side, true for the first pane, so the flag that chose the
    // button also names the pane it closed.
    QCOMPARE(f.container.isOpen(firstButton), false);
    QCOMPARE(f.first->geometry(), collapsedFirst);
    // Only position and width are compared for the second pane; its height is left open.
    QCOMPARE(f.second->geometry().topLeft(), collapsedSecond.topLeft());
    QCOMPARE(f.second->width(), collapsedSecond.width());
    // The closed side's button goes; the remaining one brings the pane back.
    QVERIFY(!pButton->isVisible());
    CPushButton *pOther = firstButton ? f.bar()->secondButton() : f.bar()->firstButton();
    QVERIFY(pOther->isVisible());
    QTest::mouseClick(pOther, Qt::LeftButton, Qt::NoModifier, pOther->rect().center());
    QVERIFY(f.container.isOpen(firstButton));
    // The fixed length of 120 outlives the collapse, so reopening either side gives the first
    // layout back.
    QCOMPARE(f.first->geometry(), QRect(0, 0, 120, 300));
    QVERIFY(pButton->isVisible());
    // The bar's own records never reach the owner.
    QCOMPARE(f.host.count(CWidgetSplitter::Event_FirstSide), 0);
    QCOMPARE(f.host.count(CWidgetSplitter::Event_SecondSide), 0);
    QCOMPARE(f.host.count(CPushButton::Event_Clicked), 0);
}

void TestCSplitButtonContainer::dragClamps_data()
{
    QTest::addColumn<bool>("bounded");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("targetX");
    QTest::addColumn<int>("length");
    QTest::newRow("free drag") << false << 0 << 0 << 200 << 200;
    QTest::newRow("past the left edge stops at 0") << false << 0 << 0 << -80 << 0;
    // The line keeps its one pixel, so the first pane can grow to 400 - 1 = 399 at most.
    QTest::newRow("past the right edge stops at total - line") << false << 0 << 0 << 600 << 399;
    QTest::newRow("maximum") << true << 250 << 50 << 390 << 250;
    QTest::newRow("minimum") << true << 250 << 50 << 10 << 50;
    // With a maximum of 80 and a minimum of 150 no length fits both. The pointer at 300 gives 150,
    // so the minimum has the last word.
    QTest::newRow("crossed bounds: the minimum wins") << true << 80 << 150 << 300 << 150;
}

void TestCSplitButtonContainer::dragClamps()
{
    QFETCH(bool, bounded);
    QFETCH(int, maximum);
    QFETCH(int, minimum);
    QFETCH(int, targetX);
    QFETCH(int, length);
    SplitFixture f;
    // With the first argument false the two zeros are not used as limits; otherwise the free drag
    // could not reach 200.
    f.container.setMaxinumLength(bounded, maximum, minimum);
    // Grab the bar on its line, away from the buttons.
    f.press(QPoint(120, 20));
    QVERIFY(f.bar()->isDragging());
    // Several moves, as a pointer makes them.
    const int nSteps = 4;
    // For a target of 200 the pointer visits 140, 160, 180 and 200. The division truncates on the
    // way, but the last step always lands exactly on the target.
    for (int i = 1; i <= nSteps; ++i)
        f.dragTo(QPoint(120 + (targetX - 120) * i / nSteps, 20));
    f.release(QPoint(targetX, 20));
    QCOMPARE(f.container.getFixedLength(), length);
    QCOMPARE(f.first->width(), length);
    // The second pane starts right after the line, which is one pixel wide.
    QCOMPARE(f.second->x(), length + 1);
    QVERIFY(!f.bar()->isDragging());
}

void TestCSplitButtonContainer::noDragWhenClosedOrLocked()
{
    {
        SplitFixture f;
        f.container.setDraggable(false);
        // The cursor has to change along with the lock, so that it does not promise a drag.
        QCOMPARE(f.bar()->cursor().shape(), Qt::ArrowCursor);
        f.press(QPoint(120, 20));
        f.dragTo(QPoint(200, 20));
        f.release(QPoint(200, 20));
        QCOMPARE(f.container.getFixedLength(), 120);
    }
    {
        SplitFixture f;
        // The first argument picks the side and the second says whether it is open, so this closes
        // the second pane.
        f.container.openAndClose(false, false);
        const QRect before = f.first->geometry();
        // The bar has moved with the closed pane, so the press is aimed from its present x. The 3
        // skips the extra margin and hits the line.
        f.press(QPoint(f.bar()->x() + 3, 20));
        QVERIFY(!f.bar()->isDragging());
        f.dragTo(QPoint(100, 20));
        QCOMPARE(f.first->geometry(), before);
        // The stored length has to survive, because reopening the pane uses it.
        QCOMPARE(f.container.getFixedLength(), 120);
    }
}

void TestCSplitButtonContainer::singleWidgetFillsAndHidesBar()
{
    WgTest::CRecordingWidget host;
    CSplitButtonContainer container(WidgetSplitter_Vertical, SplitButton_Small, kBothButtons, 7,
                                    &host);
    QWidget *pOnly = new QWidget;
    // Only the second place is filled. The fixed length of 50 then has no effect, and the one pane
    // gets all of 200 x 150.
    container.addChildWidget(nullptr, pOnly, true, 50);
    container.setGeometry(0, 0, 200, 150);
    host.show();
    QCOMPARE(pOnly->parentWidget(), &container);
    QCOMPARE(pOnly->geometry(), QRect(0, 0, 200, 150));
    QVERIFY(!container.splitter()->isVisible());
    QCOMPARE(container.spare(), 7);
}

void TestCSplitButtonContainer::extraMargin()
{
    SplitFixture f;
    f.container.setExtraMargin(-5);
    // A negative margin is raised to 0, which leaves the bar as thin as its line: 1 pixel at x
    // 120.
    QCOMPARE(f.container.extraMargin(), 0);
    QCOMPARE(f.bar()->geometry(), QRect(120, 0, 1, 300));
    f.container.setExtraMargin(5);
    f.container.setSplitterInfo(2, QStringLiteral("ic_clr_widget_spliter_default"));
    // A line of 2 with a margin of 5 on both sides is 12 thick and starts at 120 - 5 = 115. The
    // margin lies over the panes, so the second one moves only by the line, to 120 + 2 = 122.
    QCOMPARE(f.bar()->geometry(), QRect(115, 0, 12, 300));
    QCOMPARE(f.second->x(), 122);
}

void TestCSplitButtonContainer::barCursor()
{
    SplitFixture h(WidgetSplitter_Horizontal);
    QCOMPARE(h.bar()->cursor().shape(), Qt::SplitHCursor);
    // A closed pane cannot be dragged, so the arrow has to replace the split cursor until the pane
    // is open again.
    h.container.openAndClose(true, false);
    QCOMPARE(h.bar()->cursor().shape(), Qt::ArrowCursor);
    h.container.openAndClose(true, true);
    QCOMPARE(h.bar()->cursor().shape(), Qt::SplitHCursor);
    SplitFixture v(WidgetSplitter_Vertical);
    QCOMPARE(v.bar()->cursor().shape(), Qt::SplitVCursor);
}

void TestCSplitButtonContainer::otherRecordsClimb()
{
    SplitFixture f;
    // The button belongs to a pane and not to the bar, so its click has to pass the container and
    // reach the host. The 42 given here comes back as the record's first parameter.
    CPushButton *pInside = new CPushButton(QString(), 42, f.first);
    pInside->resize(20, 20);
    QTest::mouseClick(pInside, Qt::LeftButton);
    QCOMPARE(f.host.count(CPushButton::Event_Clicked), 1);
    QCOMPARE(f.host.recordsOf(CPushButton::Event_Clicked).first().nParam1, 42);
}

QTEST_MAIN(TestCSplitButtonContainer)
#include "tst_csplitbuttoncontainer.moc"
