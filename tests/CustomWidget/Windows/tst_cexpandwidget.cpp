// CExpandWidget with its header and navigation bar: locking and unlocking by
// the lock button, the header's double click and the bar's button; sliding out
// while the pointer is on the panel and back when it leaves; the lock
// button's tooltip following the status; record 174 reaching the owner.

#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CExpandHeaderWidget.h"
#include "Windows/CExpandWidget.h"
#include "Windows/CNavigationBarControl.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// Checks the panel through its status, its x position in the host and the notices the host
// records. The panel tests each build a PanelFixture, whose panel starts locked; unlock() clicks
// the lock button and collapses it to the bar, enter() and leave() start a slide, and the slide's
// timer or tick() carries it on. A slide out goes from Hidden through Moving to Shown, and a slide
// in goes back the same way. The slide tests therefore unlock first, then hover. The last two
// tests need no panel and look at the bar and the header alone.
const int kBar = CNavigationBarControl::BarWidth;

struct PanelFixture
{
    explicit PanelFixture(int nWidth = 300)
        : panel(QStringLiteral("自选股"), &host)
    {
        content = new QWidget;
        panel.setCenterWidget(content);
        host.resize(800, 400);
        // The panel is placed by hand, so its x is in host coordinates: 0 is fully out, and kBar -
        // nWidth is collapsed with only the bar in view.
        panel.setGeometry(0, 0, nWidth, 400);
        host.show();
    }
    // Enter goes to the content holder, while leave() sends to the panel itself. Both use
    // sendEvent(), which returns after the handler has run, so a test can check the status on its
    // next line. The real pointer does not move.
    void enter()
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(panel.contentHolder(), &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&panel, &event);
    }
    // A plain click on the lock button, so it toggles: lockFromShown() calls it a second time to
    // lock the panel again.
    void unlock()
    {
        CPushButton *pLock = panel.header()->lockButton();
        QTest::mouseClick(pLock, Qt::LeftButton, Qt::NoModifier, pLock->rect().center());
    }
    // One timer tick of the slide, without waiting for it.
    void tick() { QMetaObject::invokeMethod(&panel, "slotMoveWidget"); }
    QString lockTip() const { return panel.header()->lockButton()->toolTip(); }

    // Declared before the panel, which takes it as parent. Members are destroyed in reverse order,
    // so the panel goes first and the host is not left to delete a child that is itself a member.
    WgTest::CRecordingWidget host;
    CExpandWidget panel;
    QWidget *content = nullptr;
};

} // namespace

class TestCExpandWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so a theme or scale left behind by a failed test
    // does not reach the next one.
    void init() { WgTest::resetTheme(); }

    void construction();
    void unlockCollapsesToTheBar();
    void slideOutAndBack();
    void pointerOnBar_slidesOutAndBack();
    void reenterWhileSlidingInSnapsOut();
    void leaveDuringSlideOutSlidesBack();
    void narrowPanelFinishesOnFirstTick();
    void slideTickCounts();
    void lockFromShown();
    void lockPaths_data();
    void lockPaths();
    void otherStatusesOnlyLeaveTheRow();
    void navigationBarLayout();
    void headerAfterScaleChange_asAFreshOne_data();
    void headerAfterScaleChange_asAFreshOne();
};

void TestCExpandWidget::construction()
{
    PanelFixture f;
    QCOMPARE(f.panel.objectName(), QStringLiteral("expand_widget"));
    QCOMPARE(f.panel.header()->objectName(), QStringLiteral("expand_header_widget"));
    QCOMPARE(f.panel.navigationBar()->objectName(), QStringLiteral("navigationBar_control"));
    QCOMPARE(f.panel.contentHolder()->objectName(), QStringLiteral("move_widget"));
    QCOMPARE(f.panel.header()->height(), int(CExpandHeaderWidget::HeaderHeight));
    QCOMPARE(f.panel.status(), ExpandStatus_Locked);
    QCOMPARE(f.panel.isLock(), 1);
    QVERIFY(!f.panel.navigationBar()->isVisible());
    QCOMPARE(f.lockTip(), QStringLiteral("自动隐藏"));
    // The content was created without a parent and never shown by itself, so it is visible only if
    // setCenterWidget() has put it inside the panel's tree.
    QVERIFY(f.content->isVisible());
    QCOMPARE(f.panel.header()->lockButton()->x(), f.panel.width() - 30);
}

void TestCExpandWidget::unlockCollapsesToTheBar()
{
    PanelFixture f;
    f.unlock();
    QCOMPARE(f.panel.status(), ExpandStatus_Hidden);
    QCOMPARE(f.panel.isLock(), 0);
    // Only the panel's last kBar pixels stay inside the host. The bar sits at 300 - kBar within
    // the panel, which lands it at host x (kBar - 300) + (300 - kBar) = 0.
    QCOMPARE(f.panel.x(), kBar - 300);
    QCOMPARE(f.panel.navigationBar()->geometry(), QRect(300 - kBar, 0, kBar, 400));
    QVERIFY(f.panel.navigationBar()->isVisible());
    // The tooltip names what the next click will do, not the present state: lock the panel here,
    // hide it automatically while it is locked.
    QCOMPARE(f.lockTip(), QStringLiteral("锁定面板"));
    // The owner hears of it: 174 with param2 0.
    QCOMPARE(f.host.count(CExpandHeaderWidget::Event_LockChanged), 1);
    QCOMPARE(f.host.recordsOf(CExpandHeaderWidget::Event_LockChanged).first().nParam2, 0);
    // The lock button's own click notice stops short of the owner, which hears only of the lock
    // change.
    QCOMPARE(f.host.count(CPushButton::Event_Clicked), 0);
}

void TestCExpandWidget::slideOutAndBack()
{
    PanelFixture f;
    f.unlock();
    f.enter();
    QCOMPARE(f.panel.status(), ExpandStatus_Moving);
    // QTRY_COMPARE runs the event loop while it waits, and that lets the slide's timer tick.
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Shown);
    QCOMPARE(f.panel.x(), 0);
    // Shown, the bar moves to the panel's left end. With the panel at x 0 it stays at host x 0,
    // the same place as when collapsed.
    QCOMPARE(f.panel.navigationBar()->geometry(), QRect(0, 0, kBar, 400));
    f.leave();
    QCOMPARE(f.panel.status(), ExpandStatus_Moving);
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Hidden);
    QCOMPARE(f.panel.x(), kBar - 300);
    QVERIFY(!f.panel.isSliding());
}

void TestCExpandWidget::pointerOnBar_slidesOutAndBack()
{
    // Real pointer moves: collapsed, the bar is all of the panel in view.
    PanelFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.host));
    f.unlock();
    QCOMPARE(f.panel.status(), ExpandStatus_Hidden);
    QWindow *pWindow = f.host.windowHandle();
    // Starts outside the panel, beyond its 300 pixels, so that the next move crosses into it and
    // causes an Enter.
    QTest::mouseMove(pWindow, QPoint(600, 200));
    QTest::mouseMove(pWindow, QPoint(kBar / 2, 200));
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Shown);
    QCOMPARE(f.panel.x(), 0);
    QTest::mouseMove(pWindow, QPoint(600, 200));
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Hidden);
    QCOMPARE(f.panel.x(), kBar - 300);
}

void TestCExpandWidget::reenterWhileSlidingInSnapsOut()
{
    PanelFixture f;
    f.unlock();
    f.panel.moveOut();
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Shown);
    f.leave();
    // Waits until the slide in is well under way but far from its end: at 12 pixels a tick x runs
    // -12, -24, -36, -48, so the fourth tick is the first to pass.
    QTRY_VERIFY(f.panel.x() < -40);
    QCOMPARE(f.panel.status(), ExpandStatus_Moving);
    f.enter();
    // No tick runs between enter() and this check: entering during a slide in puts the panel out
    // at once, whereas entering from Hidden starts a slide.
    QCOMPARE(f.panel.status(), ExpandStatus_Shown);
    QCOMPARE(f.panel.x(), 0);
    QVERIFY(!f.panel.isSliding());
}

void TestCExpandWidget::leaveDuringSlideOutSlidesBack()
{
    PanelFixture f;
    f.unlock();
    f.enter();
    f.leave();
    // The pointer flag drops with the Leave event itself, before any timer tick.
    QVERIFY(!f.panel.isPointerInside());
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Hidden);
    QCOMPARE(f.panel.x(), kBar - 300);
}

void TestCExpandWidget::narrowPanelFinishesOnFirstTick()
{
    // This width hides exactly one step: collapsed, x is kBar - (kBar + SlideOutStep) =
    // -SlideOutStep, so one tick brings it to 0.
    PanelFixture f(kBar + CExpandWidget::SlideOutStep);
    f.unlock();
    f.enter();
    QCOMPARE(f.panel.status(), ExpandStatus_Moving);
    f.tick();
    QCOMPARE(f.panel.status(), ExpandStatus_Shown);
    QCOMPARE(f.panel.x(), 0);
}

void TestCExpandWidget::slideTickCounts()
{
    // 30 px per tick out, 12 in: a 300-pixel panel takes 10 and 23 ticks.
    PanelFixture f;
    f.unlock();
    f.enter();
    int nOut = 0;
    // The loop never returns to the event loop, so the real timer adds no ticks to the count. The
    // bound of 100 ends the loop if the slide does not finish.
    while (f.panel.status() == ExpandStatus_Moving && nOut < 100) {
        f.tick();
        ++nOut;
    }
    QCOMPARE(nOut, 10);
    f.leave();
    int nIn = 0;
    while (f.panel.status() == ExpandStatus_Moving && nIn < 100) {
        f.tick();
        ++nIn;
    }
    // Both counts depend on the hidden distance, 300 - kBar. Ten ticks of 30 need 271 to 300
    // pixels and 23 ticks of 12 need 265 to 276, so a bar outside 24 to 29 pixels wide changes at
    // least one count.
    QCOMPARE(nIn, 23);
    QCOMPARE(f.panel.status(), ExpandStatus_Hidden);
}

void TestCExpandWidget::lockFromShown()
{
    PanelFixture f;
    f.unlock();
    f.panel.moveOut();
    QTRY_COMPARE(f.panel.status(), ExpandStatus_Shown);
    // Drops the notice from the first unlock, so that first() below is the one sent by locking.
    f.host.clear();
    f.unlock();
    QCOMPARE(f.panel.status(), ExpandStatus_Locked);
    QVERIFY(!f.panel.navigationBar()->isVisible());
    QCOMPARE(f.lockTip(), QStringLiteral("自动隐藏"));
    QCOMPARE(f.host.recordsOf(CExpandHeaderWidget::Event_LockChanged).first().nParam2, 1);
}

void TestCExpandWidget::lockPaths_data()
{
    QTest::addColumn<bool>("viaBar");
    QTest::newRow("header double click") << false;
    QTest::newRow("navigation bar button") << true;
}

void TestCExpandWidget::lockPaths()
{
    QFETCH(bool, viaBar);
    PanelFixture f;
    f.unlock();
    f.host.clear();
    if (viaBar) {
        CPushButton *pButton = f.panel.navigationBar()->buttons().first();
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
    } else {
        // At x 100 the double click hits the bare header, well clear of the lock button at x 270.
        QTest::mouseDClick(f.panel.header(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    }
    QCOMPARE(f.panel.status(), ExpandStatus_Locked);
    // The tooltip follows, whichever way the panel was locked.
    QCOMPARE(f.lockTip(), QStringLiteral("自动隐藏"));
    // Exactly one notice for either path: the lock must not be reported twice.
    QCOMPARE(f.host.count(CExpandHeaderWidget::Event_LockChanged), 1);
    QCOMPARE(f.host.recordsOf(CExpandHeaderWidget::Event_LockChanged).first().nParam2, 1);
    QCOMPARE(f.host.count(CExpandHeaderWidget::Event_DoubleClicked), 0);
    // A double click on a locked header unlocks it, as the lock button does.
    QTest::mouseDClick(f.panel.header(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QCOMPARE(f.panel.status(), ExpandStatus_Hidden);
    QCOMPARE(f.lockTip(), QStringLiteral("锁定面板"));
}

void TestCExpandWidget::otherStatusesOnlyLeaveTheRow()
{
    PanelFixture f;
    const QRect before = f.panel.geometry();
    // Asking a locked panel for Shown or Moving changes neither its status nor its place; a panel
    // has to be unlocked before it can slide.
    f.panel.setStatus(ExpandStatus_Shown);
    f.panel.setStatus(ExpandStatus_Moving);
    QCOMPARE(f.panel.status(), ExpandStatus_Locked);
    QCOMPARE(f.panel.geometry(), before);
    QVERIFY(!f.panel.navigationBar()->isVisible());
    // Back in the row when locked again.
    f.panel.setStatus(ExpandStatus_Locked);
    f.panel.resize(320, 400);
    QTRY_COMPARE(f.panel.contentHolder()->width(), 320);
}

void TestCExpandWidget::navigationBarLayout()
{
    CNavigationBarControl bar;
    bar.addButton(QStringLiteral("img_nav_bar_btn"), 0);
    bar.addButton(QStringLiteral("img_nav_bar_btn"), 1);
    const QList<CPushButton *> buttons = bar.buttons();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->pos(), QPoint(6, 10));
    // The second button starts right where the first one ends, with no gap between them.
    QCOMPARE(buttons.at(1)->pos(), QPoint(6, 10 + buttons.at(0)->height()));
}

void TestCExpandWidget::headerAfterScaleChange_asAFreshOne_data()
{
    // The rows must provide double columns called dFrom and dTo, since the test fetches them by
    // those names.
    WgTest::addScaleSwitchRows();
}

void TestCExpandWidget::headerAfterScaleChange_asAFreshOne()
{
    // The lock button hears of a scale change after its header, and grows
    // then: the header places it at its new size, as a fresh header does.
    QFETCH(double, dFrom);
    QFETCH(double, dTo);
    WgTest::res()->setScale(dFrom);
    CExpandHeaderWidget switched(QStringLiteral("自选股"));
    switched.resize(240, CExpandHeaderWidget::HeaderHeight);
    switched.show();
    // Changes the scale under a header that is already laid out and shown; the fresh one below is
    // built at dTo from the start and serves as the reference.
    WgTest::res()->setScale(dTo);
    QCoreApplication::processEvents();
    CExpandHeaderWidget fresh(QStringLiteral("自选股"));
    fresh.resize(240, CExpandHeaderWidget::HeaderHeight);
    fresh.show();
    QCoreApplication::processEvents();
    QCOMPARE(switched.lockButton()->geometry(), fresh.lockButton()->geometry());
    // A failed QCOMPARE returns before this line, and init() then does the reset for the next row.
    WgTest::resetTheme();
}

// The class with Q_OBJECT lives in a .cpp file, so its generated .moc has to be included below or
// its meta-object would be undefined at link time.
QTEST_MAIN(TestCExpandWidget)
#include "tst_cexpandwidget.moc"
