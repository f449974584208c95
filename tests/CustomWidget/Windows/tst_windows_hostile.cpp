// The window classes used as a careless host uses them: screens and
// rectangles that do not exist, size limits that contradict, windows and
// panels deleted from their own records, timers and handlers, masks whose
// target goes away, nonsense intervals, theme and scale changes in the middle
// of a slide or while maximised, and windows destroyed during a drag. Each
// case ends with a defined result, never a crash.

#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <climits>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CTimerMultiImageWidget.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CExpandHeaderWidget.h"
#include "Windows/CExpandWidget.h"
#include "Windows/CFloaterToolWindow.h"
#include "Windows/CLoadingMaskWidget.h"
#include "Windows/CLoadingWidget.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

QRect primaryArea()
{
    // The available area leaves out space kept by the desktop, such as a task bar, and is what a
    // maximised window here must fill exactly.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A window whose title-button actions delete it, as a host closing a form
// for good does.
class CSelfDeletingWindow : public CCustomWindow
{
public:
    explicit CSelfDeletingWindow(bool bFloater = false)
        : CCustomWindow(QStringLiteral("委托下单"), QString(), nullptr, Qt::WindowFlags(), bFloater)
    {
    }
    // Off by default, so that the title button cases delete the window through the three overrides
    // below and not through its close event.
    bool m_bDeleteOnClose = false;

protected:
    // The object is gone when this returns, so the click handling that led here may not use the
    // window or its members afterwards. The same holds for the two overrides below.
    void setWindowMaximized() override { delete this; }
    void setWindowMinimized() override { delete this; }
    void exitWindow() override { delete this; }
    void closeEvent(QCloseEvent *pEvent) override
    {
        // The base class has to finish with the event first. The delete is the last statement,
        // since nothing of the window may be used after it.
        CCustomWindow::closeEvent(pEvent);
        if (m_bDeleteOnClose)
            delete this;
    }
};

void sendMouse(QWidget *pWidget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // Qt names no button for a move; presses and releases here are always of the left one. The
    // held buttons are passed in apart.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is taken from where the widget is at this moment, so a window that has
    // moved during a drag gets a matching pair of positions.
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Hover, press and move with the button down; no release.
void pressAndMove(QWidget *pWindow, QPoint from, QPoint to)
{
    // The release is left to the caller, so that a test can look at the window, or delete it,
    // while the drag is still going on.
    sendMouse(pWindow, QEvent::MouseMove, from, Qt::NoButton);
    sendMouse(pWindow, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(pWindow, QEvent::MouseMove, to, Qt::LeftButton);
}

void release(QWidget *pWindow, QPoint at)
{
    // No button is listed as held, because at a release Qt has already taken the released one out
    // of the set.
    sendMouse(pWindow, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A side panel holding a watch list, unlocked so that it slides.
struct SlidingPanel
{
    SlidingPanel()
    {
        host.resize(800, 400);
        pPanel = new CExpandWidget(QStringLiteral("自选股"), &host);
        pTable = new QTableWidget(20, 4);
        // The panel takes over the table, which is made without a parent, and the table is later
        // expected to go with it.
        pPanel->setCenterWidget(pTable);
        pPanel->setGeometry(0, 0, kWidth, host.height());
        host.show();
        CPushButton *pLock = pPanel->header()->lockButton();
        // A click on the lock button unlocks the panel, which then leaves its place at x 0 for its
        // hidden one.
        QTest::mouseClick(pLock, Qt::LeftButton, Qt::NoModifier, pLock->rect().center());
        // Read straight after the click with no wait, so the panel must already stand at its
        // hidden place. The slide tests compare with this value after every moveIn().
        hiddenX = pPanel->x();
    }
    static constexpr int kWidth = 300;
    QWidget host;
    // Guarded pointers, because tests delete the panel or the table themselves and then check that
    // both are gone. The host deletes whatever is left.
    QPointer<CExpandWidget> pPanel;
    QPointer<QTableWidget> pTable;
    int hiddenX = 0;
};

// An upper limit in milliseconds and not a fixed wait: the polling checks go on as soon as the
// slide has ended.
const int kSlideDone = 3000;

} // namespace

class TestWindowsHostile : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    void cleanup()
    {
        // Objects passed to deleteLater() wait for the event loop. Deleting them here keeps a
        // window of one case from living into the next, and comes before the theme reset so that
        // they do not have to follow it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WgTest::resetTheme();
    }

    void showInUnknownScreen_data();
    void showInUnknownScreen();
    void showInOddRect_data();
    void showInOddRect();
    void contradictingSizeLimits();

    void deletedFromOwnTitleButton_data();
    void deletedFromOwnTitleButton();
    void deletedWhileFloaterCloses();
    void deleteOnCloseFromFloater();

    void floaterDeletedByHost();
    void spinnerDeletedFromItsFrameSignal();
    void sidePanelDeletedMidSlide();
    void sidePanelContentDeletedMidSlide();
    void maskTargetDeletedWhileShown();
    void nonsenseIntervals_data();
    void nonsenseIntervals();

    void themeAndScaleDuringSlide();
    void themeAndScaleWhileMaximised();
    void destroyedDuringDrag_data();
    void destroyedDuringDrag();
};

void TestWindowsHostile::showInUnknownScreen_data()
{
    QTest::addColumn<int>("nScreen");
    QTest::newRow("-1") << -1;
    QTest::newRow("-7") << -7;
    // Screens count from 0, so the count itself is the first index that does not exist.
    QTest::newRow("past the last") << CBaseWindow::screenCount();
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void TestWindowsHostile::showInUnknownScreen()
{
    QFETCH(int, nScreen);
    CCustomWindow window(QStringLiteral("行情"), QString());
    window.showInScreen(nScreen);
    QVERIFY(window.maximized());
    // An index that matches no screen falls back to the primary one, both for the window and for
    // the static lookup below.
    QCOMPARE(window.geometry(), primaryArea());
    QCOMPARE(CBaseWindow::availableGeometry(nScreen), primaryArea());
    // The remembered geometry is a real place on the primary screen.
    QVERIFY(primaryArea().contains(window.normalGeometryRect()));
}

void TestWindowsHostile::showInOddRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::newRow("null") << QRect();
    QTest::newRow("zero size") << QRect(200, 150, 0, 0);
    QTest::newRow("negative size") << QRect(200, 150, -300, -200);
    QTest::newRow("far away") << QRect(2000000000, -2000000000, 400, 300);
    // A size near INT_MAX leaves hardly any room in an int, so adding a position or a margin to it
    // can overflow.
    QTest::newRow("larger than any screen") << QRect(0, 0, INT_MAX, INT_MAX);
    // Wider than an int can measure.
    QTest::newRow("spanning the int range")
        << QRect(QPoint(-2000000000, -2000000000), QPoint(2000000000, 2000000000));
}

void TestWindowsHostile::showInOddRect()
{
    QFETCH(QRect, rect);
    CCustomWindow window(QStringLiteral("行情"), QString());
    window.showInRect(rect);
    // Whatever the rect, the window must come up in its normal state, not empty and wholly inside
    // the primary area.
    QVERIFY(!window.maximized());
    QVERIFY(!window.geometry().isEmpty());
    QVERIFY2(primaryArea().contains(window.geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height())));
    // The remembered geometry has to be the corrected one. Had the odd rect been kept, restoring
    // the window later would bring it back.
    QCOMPARE(window.normalGeometryRect(), window.geometry());
    const QRect kept = window.confirmRectInScreen(rect);
    // The rect check has two valid answers, an empty rect or one that lies on the screen, so both
    // are accepted.
    QVERIFY(kept.isEmpty() || primaryArea().contains(kept));
}

void TestWindowsHostile::contradictingSizeLimits()
{
    CCustomWindow window(QStringLiteral("行情"), QString());
    // With the system's moving and resizing turned off, the window does the drag itself and the
    // sent mouse events can drive it.
    window.setSystemMoveResize(false);
    window.setMinimumSize(700, 500);
    window.setMaximumSize(300, 200);
    window.showInRect(QRect(100, 100, 500, 400));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The limits are read back and not assumed, since setting a maximum below the minimum may
    // leave other values than the ones asked for.
    const QSize min = window.minimumSize();
    const QSize max = window.maximumSize();
    // The smaller of the two limits is the lower bound, whichever it is. If 700 and 300 are both
    // kept, any width from 300 to 700 passes, so the test does not decide which limit wins.
    auto withinLimits = [&] {
        return window.width() >= qMin(min.width(), max.width())
            && window.width() <= qMax(min.width(), max.width())
            && window.height() >= qMin(min.height(), max.height())
            && window.height() <= qMax(min.height(), max.height());
    };
    QVERIFY(withinLimits());
    // Dragged from the bottom-right corner both ways: still within them.
    for (const QPoint delta : { QPoint(-400, -300), QPoint(600, 500) }) {
        // Worked out again on each pass, because the first drag may have changed the size. Two
        // pixels inside the edge, a width of 500 gives x 498.
        const QPoint corner(window.width() - 2, window.height() - 2);
        pressAndMove(&window, corner, corner + delta);
        QVERIFY(window.isResizing());
        release(&window, corner + delta);
        QVERIFY(!window.isResizing());
        QVERIFY(withinLimits());
    }
}

void TestWindowsHostile::deletedFromOwnTitleButton_data()
{
    QTest::addColumn<int>("nId");
    QTest::newRow("minimise") << int(CCustomWindow::TitleButton_Minimize);
    QTest::newRow("maximise") << int(CCustomWindow::TitleButton_Maximize);
    QTest::newRow("close") << int(CCustomWindow::TitleButton_Close);
}

void TestWindowsHostile::deletedFromOwnTitleButton()
{
    QFETCH(int, nId);
    // The window has to be on the heap, since it deletes itself. The guard turns null at that
    // moment.
    QPointer<CCustomWindow> pWindow = new CSelfDeletingWindow();
    // The buttons have to be made before titleButton() can find one.
    pWindow->createTitleButtons();
    pWindow->showInRect(QRect(100, 100, 500, 360));
    QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    CPushButton *pButton = pWindow->titleButton(nId);
    QVERIFY(pButton);
    // The click deletes the window, and with it the button, while the button's own handler is
    // still running. Code that runs after the click is reported may not touch either.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(pWindow.isNull());
}

void TestWindowsHostile::deletedWhileFloaterCloses()
{
    // The floater's exit button closes the window, whose host deletes it
    // on the spot: the floater goes with it once its handler is done.
    auto *pWindow = new CSelfDeletingWindow(true);
    // This case goes through closeEvent(), so the flag has to be set before the floater's exit
    // button is clicked.
    pWindow->m_bDeleteOnClose = true;
    pWindow->createTitleButtons();
    pWindow->showInRect(QRect(100, 100, 500, 360));
    // Fetched now, because the window can no longer be asked for its floater once it has deleted
    // itself.
    QPointer<CFloaterToolWindow> pFloater = pWindow->floater();
    QPointer<CCustomWindow> pGuard = pWindow;
    pFloater->activeCurrWindow();
    QTest::mouseClick(pFloater->exitButton(), Qt::LeftButton);
    QVERIFY(pGuard.isNull());
    // The floater is still handling its own click here, so it may outlive the window for a moment,
    // but only hidden. Running the deferred deletes below has to finish it off.
    QVERIFY(pFloater.isNull() || !pFloater->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pFloater.isNull());
}

void TestWindowsHostile::deleteOnCloseFromFloater()
{
    auto *pWindow = new CCustomWindow(QStringLiteral("委托下单"), QString(), nullptr,
                                      Qt::WindowFlags(), true);
    // Qt carries out this attribute through deleteLater(), so the window lives on after the first
    // exit until the deferred deletes are run. That is what makes the second click below possible.
    pWindow->setAttribute(Qt::WA_DeleteOnClose);
    pWindow->showInRect(QRect(100, 100, 500, 360));
    QPointer<CCustomWindow> pGuard = pWindow;
    QPointer<CFloaterToolWindow> pFloater = pWindow->floater();
    pFloater->activeCurrWindow();
    // Exit twice before anything is deleted: the second finds the same window.
    QTest::mouseClick(pFloater->exitButton(), Qt::LeftButton);
    QTest::mouseClick(pFloater->exitButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pGuard.isNull());
    QVERIFY(pFloater.isNull());
}

void TestWindowsHostile::floaterDeletedByHost()
{
    CCustomWindow window(QStringLiteral("委托下单"), QString(), nullptr, Qt::WindowFlags(), true);
    window.createTitleButtons();
    window.showInRect(QRect(100, 100, 500, 360));
    // The floater is deleted behind the window's back, so the window has to notice: its pointer
    // must read null and minimising must do without it.
    delete window.floater();
    QCOMPARE(window.floater(), nullptr);
    // Minimised without it, and restored to where it was.
    QTest::mouseClick(window.titleButton(CCustomWindow::TitleButton_Minimize), Qt::LeftButton);
    QVERIFY(window.isMinimized());
    // The remembered normal geometry has to survive being minimised, because it is the only record
    // of where to go back to.
    window.showInRect(window.normalGeometryRect());
    QCOMPARE(window.geometry(), QRect(100, 100, 500, 360));
}

void TestWindowsHostile::spinnerDeletedFromItsFrameSignal()
{
    QWidget host;
    QPointer<CTimerMultiImageWidget> pSpinner = new CTimerMultiImageWidget(&host);
    pSpinner->addImage(QStringLiteral("img_loading_01"));
    // A second image gives the spinner another frame to change to, and that change sends the
    // signal.
    pSpinner->addImage(QStringLiteral("img_loading_02"));
    // The spinner is deleted while it is still sending its own signal, so its tick code may not
    // use a member after that. The pointer is captured by reference, so the test sees it turn
    // null.
    connect(pSpinner.data(), &CTimerMultiImageWidget::sigFrameChanged, pSpinner.data(),
            [&pSpinner] { delete pSpinner; });
    host.show();
    // One millisecond brings the first change, and with it the delete, almost at once.
    pSpinner->start(1);
    QTRY_VERIFY(pSpinner.isNull());
}

void TestWindowsHostile::sidePanelDeletedMidSlide()
{
    SlidingPanel f;
    f.pPanel->moveOut();
    QVERIFY(f.pPanel->isSliding());
    QTest::qWait(2 * CExpandWidget::SlideInterval);
    // Checked again after two ticks, so that the delete below really falls in the middle of the
    // slide and not after its end.
    QVERIFY(f.pPanel->isSliding());
    delete f.pPanel;
    // Ticks that were due find nothing.
    QTest::qWait(5 * CExpandWidget::SlideInterval);
    QVERIFY(f.pPanel.isNull());
    // The table was the panel's content and has to be deleted along with it.
    QVERIFY(f.pTable.isNull());
}

void TestWindowsHostile::sidePanelContentDeletedMidSlide()
{
    SlidingPanel f;
    f.pPanel->moveOut();
    QVERIFY(f.pPanel->isSliding());
    // Only the content goes. The slide must not depend on it and still has to end at x 0, and the
    // way back at the hidden x.
    delete f.pTable;
    QTRY_VERIFY_WITH_TIMEOUT(!f.pPanel->isSliding(), kSlideDone);
    QCOMPARE(f.pPanel->x(), 0);
    f.pPanel->moveIn();
    QTRY_VERIFY_WITH_TIMEOUT(!f.pPanel->isSliding(), kSlideDone);
    QCOMPARE(f.pPanel->x(), f.hiddenX);
    // repaint() draws at once, so painting a panel without its content is tried here and not left
    // to a later event.
    f.pPanel->repaint();
}

void TestWindowsHostile::maskTargetDeletedWhileShown()
{
    QWidget host;
    host.resize(500, 400);
    auto *pTable = new QTableWidget(30, 5, &host);
    pTable->setGeometry(10, 10, 400, 300);
    // Made by one owner, laid over a target that another deletes.
    QPointer<CLoadingMaskWidget> pMask
        = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"), &host);
    // Attaching moves the mask from the host to the table, so the table is now the one that
    // deletes it.
    pMask->attach(pTable);
    host.show();
    QVERIFY(pMask->isVisible());
    QVERIFY(pMask->spinner()->isRunning());
    delete pTable;
    // The mask sits on its target and goes with it; no tick is left.
    QVERIFY(pMask.isNull());
    // Runs the event loop for three intervals, so that a tick left over from the deleted spinner
    // would show itself here.
    QTest::qWait(3 * CLoadingMaskWidget::DefaultInterval);

    // Attached to a second target, the first one's deletion leaves it alone.
    auto *pFirst = new QTableWidget(5, 5, &host);
    auto *pSecond = new QTableWidget(5, 5, &host);
    pSecond->setGeometry(0, 0, 300, 200);
    // The host is already on screen, and Qt does not show children added after that by itself.
    pFirst->show();
    pSecond->show();
    pMask = new CLoadingMaskWidget(QStringLiteral("正在加载行情…"), &host);
    pMask->attach(pFirst);
    pMask->attach(pSecond);
    // The second attach() has taken the mask out of the first table's children, so this delete
    // must leave both the mask and its target alone.
    delete pFirst;
    QVERIFY(pMask);
    QCOMPARE(pMask->target(), pSecond);
    pSecond->resize(320, 220);
    // The mask has to follow the second table still, which shows that the first one's end did not
    // cut that link.
    QCOMPARE(pMask->geometry().size(), QSize(320, 220));
    pMask->hide();
    QVERIFY(!pMask->spinner()->isRunning());
}

void TestWindowsHostile::nonsenseIntervals_data()
{
    QTest::addColumn<int>("nMsec");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void TestWindowsHostile::nonsenseIntervals()
{
    QFETCH(int, nMsec);
    WgTest::CLogCapture capture("HwStdFile", log4cxx::Level::getWarn());
    QWidget host;
    CLoadingMaskWidget mask(QStringLiteral("正在加载行情…"), &host);
    host.show();
    // The mask is never attached here. It is shown by itself inside the host, because its spinner
    // turns only while visible.
    mask.show();
    mask.setMsec(nMsec);
    // One refusal has to give exactly one warning, with no second one from the spinner that the
    // mask passes its interval to.
    QCOMPARE(capture.count(QStringLiteral("refused"), 30000), 1);
    // Refused: the spinner keeps turning at the interval it had.
    QCOMPARE(mask.msec(), int(CLoadingMaskWidget::DefaultInterval));
    QVERIFY(mask.spinner()->isRunning());
    QCOMPARE(mask.spinner()->interval(), int(CLoadingMaskWidget::DefaultInterval));

    // A spinner never started is not started by one.
    CTimerMultiImageWidget spinner(&host);
    spinner.show();
    // Called on the spinner directly, so the check has to exist there too and not only in the
    // mask.
    spinner.start(nMsec);
    QVERIFY(!spinner.isRunning());
    QVERIFY(!spinner.isStarted());
    // The capture counts from the start of the test, so 2 means one warning from the mask and one
    // from this spinner.
    QCOMPARE(capture.count(QStringLiteral("refused"), 30000), 2);
}

void TestWindowsHostile::themeAndScaleDuringSlide()
{
    SlidingPanel f;
    f.pPanel->moveOut();
    QVERIFY(f.pPanel->isSliding());
    WgTest::res()->loadTheme(QStringLiteral("dark"));
    // Theme and scale change while the panel is between its two places. The slide must neither
    // stop nor miss its end, so position and status are both checked.
    WgTest::res()->setScale(1.5);
    QTRY_VERIFY_WITH_TIMEOUT(!f.pPanel->isSliding(), kSlideDone);
    QCOMPARE(f.pPanel->x(), 0);
    QCOMPARE(f.pPanel->status(), ExpandStatus_Shown);
    f.pPanel->moveIn();
    QVERIFY(f.pPanel->isSliding());
    // On the way back the scale comes before the theme, so both orders are tried.
    WgTest::res()->setScale(1.25);
    WgTest::res()->loadTheme(QStringLiteral("light"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.pPanel->isSliding(), kSlideDone);
    // The hidden x was read before any change of scale, so the scale must not shift the place
    // where the panel ends.
    QCOMPARE(f.pPanel->x(), f.hiddenX);
    QCOMPARE(f.pPanel->status(), ExpandStatus_Hidden);
}

void TestWindowsHostile::themeAndScaleWhileMaximised()
{
    CCustomWindow window(QStringLiteral("行情"), QString());
    window.createTitleButtons();
    window.showInRect(QRect(120, 90, 500, 360));
    // Taken from the window and not from the rect asked for, so the later check compares with the
    // place it really had.
    const QRect normal = window.geometry();
    window.showInScreen(0);
    WgTest::res()->loadTheme(QStringLiteral("dark"));
    WgTest::res()->setScale(1.5);
    QVERIFY(window.maximized());
    QCOMPARE(window.geometry(), primaryArea());
    // The same button maximises and restores. On a maximised window the click has to bring back
    // the normal geometry.
    QTest::mouseClick(window.titleButton(CCustomWindow::TitleButton_Maximize), Qt::LeftButton);
    QVERIFY(!window.maximized());
    // The window was given its size in plain pixels, so a new scale may not stretch the remembered
    // rect.
    QCOMPARE(window.geometry(), normal);
    // The title buttons stay inside the title strip at the new scale.
    for (int nId : { 201, 202, 203 })
        QVERIFY(window.rect().contains(window.titleButton(nId)->geometry()));
}

void TestWindowsHostile::destroyedDuringDrag_data()
{
    QTest::addColumn<bool>("bTitle");
    QTest::newRow("moving by the title") << true;
    QTest::newRow("resizing from the right edge") << false;
}

void TestWindowsHostile::destroyedDuringDrag()
{
    QFETCH(bool, bTitle);
    // On the heap, so that it can be deleted with the button still down.
    auto *pWindow = new CCustomWindow(QStringLiteral("行情"), QString());
    pWindow->setSystemMoveResize(false);
    pWindow->showInRect(QRect(100, 100, 500, 360));
    QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    const QPoint from = bTitle ? QPoint(150, pWindow->titleHeight())
                               : QPoint(pWindow->width() - 2, pWindow->height() / 2);
    pressAndMove(pWindow, from, from + QPoint(30, 10));
    // Makes sure that the drag has really begun; otherwise the delete below would prove nothing.
    QVERIFY(bTitle ? pWindow->isMoving() : pWindow->isResizing());
    delete pWindow;
    // A grab left behind by the deleted window would keep sending the pointer's events to an
    // object that is gone.
    QVERIFY(QWidget::mouseGrabber() == nullptr);
    // The pointer goes on over what is left.
    QWidget other;
    other.show();
    // The button counts as still held, as it is for a user whose window vanishes in mid-drag. The
    // next widget has to take the move and the release without trouble.
    sendMouse(&other, QEvent::MouseMove, QPoint(5, 5), Qt::LeftButton);
    release(&other, QPoint(5, 5));
}

QTEST_MAIN(TestWindowsHostile)
#include "tst_windows_hostile.moc"
