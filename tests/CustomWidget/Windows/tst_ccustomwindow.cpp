// CCustomWindow: hover zones and cursors, dragging by the title and resizing
// by edges within the size limits, maximise and restore keeping the geometry
// the window had, title buttons acting only on their own records, and the
// placement log line. The offscreen platform has no window manager, so the
// window's own drag is what runs here; tst_ccustomwindow_wm drives a real one.

#include <QtTest>

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "FormatKit/ScreenGeometry.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CFloaterToolWindow.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

// A window with the given frame margin that counts its layouts.
class CTestWindow : public CCustomWindow
{
public:
    // Title height is fixed at 30 and the title is the text minimiseThroughFloater later finds on
    // the floater. The margin is a parameter because the hover zones and the title strip are
    // measured from it.
    explicit CTestWindow(int nMargin = 6, bool bFloater = false)
        : CCustomWindow(30, nMargin, "img_common_window", 0, "img_common_window_max", 23, 61, 58,
                        63, QStringLiteral("委托下单"), QString(), nullptr, Qt::WindowFlags(),
                        bFloater)
    {
        // Keeps moves and resizes in the window's own mouse handling. A drag handed to the
        // platform would follow the real pointer, which the events sent by drag() never move.
        setSystemMoveResize(false);
    }
    // Records the call without passing it to the base class, so lastLayout holds the size of the
    // latest layout for comparison with the final geometry.
    void resetLayout(QSize size) override
    {
        ++nLayouts;
        lastLayout = size;
    }
    using CCustomWindow::backgroundImage;
    using CCustomWindow::borderMargin;
    using CCustomWindow::getTitleRect;
    using CCustomWindow::titleRect;

    // Counts from construction on, so a test that wants the layouts of one call has to zero it
    // just before that call.
    int nLayouts = 0;
    QSize lastLayout;
};

// Delivers the event synchronously to the given widget, with no hit testing: a point covered by a
// child still goes to pWidget. The default buttons value suits a press or a held move; a release
// has to pass Qt::NoButton, since Qt leaves the released button out of buttons().
void sendMouse(QWidget *pWidget, QEvent::Type type, const QPoint &pos,
               Qt::MouseButtons buttons = Qt::LeftButton)
{
    // Qt reports no causing button for a move; the buttons held meanwhile travel in the separate
    // buttons argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// A move with no button held. QApplication drops such a move unless the widget has mouse tracking,
// so the hover tests depend on the tracking that constructionFromTheme checks.
void hover(QWidget *pWidget, const QPoint &pos)
{
    sendMouse(pWidget, QEvent::MouseMove, pos, Qt::NoButton);
}

// Press at a window point, move the pointer by delta in steps, release.
void drag(QWidget *pWindow, const QPoint &from, const QPoint &delta)
{
    // The pointer arrives before the press, as a real one would, so the zone in force at the press
    // is the one under from and not one left by an earlier hover.
    hover(pWindow, from);
    // The path is kept in global coordinates because the window moves or changes its origin under
    // the pointer. Local points taken once at the start would drift with it.
    const QPoint globalFrom = pWindow->mapToGlobal(from);
    sendMouse(pWindow, QEvent::MouseButtonPress, from);
    const int nSteps = 4;
    for (int i = 1; i <= nSteps; ++i) {
        // Multiplying before dividing keeps rounding from adding up, and the last step lands
        // exactly on delta. For a delta of (37, 21) the x offsets are 9, 19, 28 and 37.
        const QPoint global = globalFrom + delta * i / nSteps;
        // Mapped afresh at each step, since the previous move may already have shifted the window.
        sendMouse(pWindow, QEvent::MouseMove, pWindow->mapFromGlobal(global));
    }
    sendMouse(pWindow, QEvent::MouseButtonRelease, pWindow->mapFromGlobal(globalFrom + delta),
              Qt::NoButton);
}

// Index -1 asks for the primary screen, the area that showInScreen(-1) is expected to fill.
QRect available()
{
    return CBaseWindow::availableGeometry(-1);
}

} // namespace

class TestCCustomWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so theme changes made by one case don't
    // reach the next.
    void init() { WgTest::resetTheme(); }
    // No event loop runs between cases, so objects released with deleteLater() would otherwise
    // live on into the next one.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void constructionFromTheme();
    void titleRect();
    void hoverZones_data();
    void hoverZones();
    void fixedWidthKeepsCorners();
    void cursorOnlyOnFollowingWidgetsAndRestored();
    void moveByTitle();
    void resizeByEdges_data();
    void resizeByEdges();
    void maximisedIgnoresPressAndHover();
    void doubleClickTitleToggles();
    void maximiseRestoresWhereTheWindowWas();
    void maximiseTwiceKeepsNormalGeometry();
    void neverShownMaximisesFromCentredDefault();
    void minimiseWhileMaximisedKeepsNormalGeometry();
    void showInRectLayoutsOnce_data();
    void showInRectLayoutsOnce();
    void screenIndexBounded_data();
    void screenIndexBounded();
    void titleButtonsAct_data();
    void titleButtonsAct();
    void foreignRecordFiveDoesNothing();
    void minimiseThroughFloater();
    void placementLogLine();
    void paintsFrame();
};

// Uses the short constructor, which takes no frame arguments, so the title height has to come from
// the theme. The window is never shown, which is why its normal geometry is still null.
void TestCCustomWindow::constructionFromTheme()
{
    CCustomWindow window(QStringLiteral("行情"), QString());
    QCOMPARE(window.titleHeight(), WgTest::res()->getSize("siz_common_window_title_height"));
    // Masked before comparing, because a window may carry further flag bits of its own.
    QCOMPARE(window.windowFlags() & CCustomWindow::WindowFlags, CCustomWindow::WindowFlags);
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window.hasMouseTracking());
    QVERIFY(!window.floater());
    QVERIFY(window.normalGeometryRect().isNull());
    QVERIFY(!window.maximized());
}

// Both corners are inclusive: in a window 400 wide with margin 6 the strip runs from x 6 to 393,
// and from y 6 to 35, which gives the 30 rows of the title height.
void TestCCustomWindow::titleRect()
{
    CTestWindow window(6);
    window.resize(400, 300);
    QRect r;
    window.getTitleRect(&r);
    QCOMPARE(r, QRect(QPoint(6, 6), QPoint(393, 35)));
    // A null target must be accepted; there is nothing to compare, so getting past this call is
    // the check.
    window.getTitleRect(nullptr);
    QCOMPARE(window.borderMargin(), 6);
    QCOMPARE(window.backgroundImage()->key(), QStringLiteral("img_common_window"));
}

// The edges column is a sum of bits: 1 left, 2 right, 4 top, 8 bottom, so a corner is two of them,
// such as 5 for top-left. These are not the values of Qt::Edge. The points assume the 400 x 300
// window that hoverZones() builds.
void TestCCustomWindow::hoverZones_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("edges");
    QTest::addColumn<int>("cursor");
    // Margin 6: corner radius 26, edge band 16. Margin 0: both 10.
    QTest::newRow("6: top-left corner") << 6 << QPoint(18, 18) << 5 << int(Qt::SizeFDiagCursor);
    // Corners are round: 18² + 18² = 648 lies within 26² = 676, while 19² + 19² = 722 lies
    // outside. At 19 the point is also past the 16 px bands, so no edge is left to claim it.
    QTest::newRow("6: just outside the corner circle")
        << 6 << QPoint(19, 19) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("6: top-right corner") << 6 << QPoint(390, 5) << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("6: bottom-left corner") << 6 << QPoint(5, 290) << 9 << int(Qt::SizeBDiagCursor);
    QTest::newRow("6: bottom-right corner")
        << 6 << QPoint(395, 295) << 10 << int(Qt::SizeFDiagCursor);
    // The band takes in offsets 0 to 15; the next row, at 16, is already outside.
    QTest::newRow("6: left band edge") << 6 << QPoint(15, 150) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("6: past the left band") << 6 << QPoint(16, 150) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("6: right band") << 6 << QPoint(390, 150) << 2 << int(Qt::SizeHorCursor);
    QTest::newRow("6: top band") << 6 << QPoint(200, 10) << 4 << int(Qt::SizeVerCursor);
    QTest::newRow("6: bottom band") << 6 << QPoint(200, 290) << 8 << int(Qt::SizeVerCursor);
    QTest::newRow("6: middle") << 6 << QPoint(200, 150) << 0 << int(Qt::ArrowCursor);
    // 7² + 7² = 98 is just within 10² = 100.
    QTest::newRow("0: corner radius 10") << 0 << QPoint(7, 7) << 5 << int(Qt::SizeFDiagCursor);
    QTest::newRow("0: outside radius 10") << 0 << QPoint(12, 12) << 0 << int(Qt::ArrowCursor);
    QTest::newRow("0: band 10") << 0 << QPoint(9, 150) << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("0: past band 10") << 0 << QPoint(10, 150) << 0 << int(Qt::ArrowCursor);
}

// Checks the edges and the cursor separately, since a zone could be recognised without its cursor
// being set.
void TestCCustomWindow::hoverZones()
{
    QFETCH(int, margin);
    QFETCH(QPoint, pos);
    QFETCH(int, edges);
    QFETCH(int, cursor);
    CTestWindow window(margin);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    hover(&window, pos);
    QCOMPARE(int(window.activeEdges()), edges);
    QCOMPARE(int(window.cursor().shape()), cursor);
}

// With the width fixed, the left and right bands have nothing to resize and report no edge. The
// corners stay active because the height can still change.
void TestCCustomWindow::fixedWidthKeepsCorners()
{
    CTestWindow window(6);
    window.setGeometry(100, 100, 400, 300);
    // Sets the minimum and maximum width to the same value, which is what leaves the horizontal
    // direction without room.
    window.setFixedWidth(400);
    window.show();
    hover(&window, QPoint(3, 150));
    QCOMPARE(int(window.activeEdges()), 0);
    hover(&window, QPoint(396, 150));
    QCOMPARE(int(window.activeEdges()), 0);
    // The bottom-right corner still works, and only the height follows it.
    drag(&window, QPoint(396, 296), QPoint(40, 50));
    QCOMPARE(window.geometry(), QRect(100, 100, 400, 350));
}

// Three children lie over resize zones: one told to follow the window, one with a cursor of its
// own, and one with no rule set here. The hover events go to the window itself, so any cursor
// change on a child is the window's doing.
void TestCCustomWindow::cursorOnlyOnFollowingWidgetsAndRestored()
{
    CTestWindow window(6);
    window.setGeometry(100, 100, 400, 300);
    auto *pFollowing = new CBaseWidget(&window);
    pFollowing->setMouseEventRule(MouseEventRule_FollowWindow);
    pFollowing->setGeometry(0, 100, 40, 100);
    auto *pOwn = new CSimpleTextWidget(QStringLiteral("代码"), &window);
    pOwn->setCursor(Qt::IBeamCursor);
    pOwn->setGeometry(360, 100, 40, 100);
    auto *pCorner = new CBaseWidget(&window);
    pCorner->setGeometry(0, 270, 30, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // This point lies over pFollowing, whose area covers x 0 to 39 and y 100 to 199.
    hover(&window, QPoint(5, 150));
    QCOMPARE(pFollowing->cursor().shape(), Qt::SizeHorCursor);
    // Leaving the zone gives the widget its own cursor back.
    hover(&window, QPoint(200, 150));
    // Tests the attribute and not the shape: an arrow set explicitly would look the same but would
    // stop the widget from inheriting its parent's cursor.
    QVERIFY(!pFollowing->testAttribute(Qt::WA_SetCursor));

    hover(&window, QPoint(395, 150));
    QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    QCOMPARE(pOwn->cursor().shape(), Qt::IBeamCursor);

    // A corner too leaves widgets that keep their own cursor alone.
    hover(&window, QPoint(4, 296));
    // 9 is left plus bottom, which proves the corner was active while pCorner was left untouched.
    QCOMPARE(int(window.activeEdges()), 9);
    QVERIFY(!pCorner->testAttribute(Qt::WA_SetCursor));
}

// The press at y 20 is inside the title strip, rows 6 to 35, and below the 16 px top band, so it
// starts a move and not a resize.
void TestCCustomWindow::moveByTitle()
{
    CTestWindow window(6);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    drag(&window, QPoint(200, 20), QPoint(37, 21));
    QCOMPARE(window.pos(), QPoint(137, 121));
    QVERIFY(!window.isMoving());
    // Below the title strip nothing moves.
    drag(&window, QPoint(200, 150), QPoint(30, 30));
    QCOMPARE(window.pos(), QPoint(137, 121));
}

// Dragging left or top shifts the origin and changes the size by the opposite amount: 30 px to the
// left gives x 70 and width 430. Dragging right or bottom leaves the origin alone.
void TestCCustomWindow::resizeByEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("geometry");
    // Window at (100, 100) 400 x 300, limits 200 x 150 to 500 x 400.
    QTest::newRow("left") << QPoint(3, 150) << QPoint(-30, 0) << QRect(70, 100, 430, 300);
    QTest::newRow("right") << QPoint(396, 150) << QPoint(25, 0) << QRect(100, 100, 425, 300);
    QTest::newRow("top") << QPoint(200, 3) << QPoint(0, 20) << QRect(100, 120, 400, 280);
    QTest::newRow("bottom") << QPoint(200, 296) << QPoint(0, -40) << QRect(100, 100, 400, 260);
    QTest::newRow("top-left") << QPoint(4, 4) << QPoint(-10, -20) << QRect(90, 80, 410, 320);
    QTest::newRow("top-right") << QPoint(396, 4) << QPoint(10, 10) << QRect(100, 110, 410, 290);
    QTest::newRow("bottom-left") << QPoint(4, 296) << QPoint(15, 5) << QRect(115, 100, 385, 305);
    QTest::newRow("bottom-right") << QPoint(396, 296) << QPoint(20, 30)
                                  << QRect(100, 100, 420, 330);
    // The right edge is at 100 + 400 = 500, so the maximum width of 500 puts the left edge at 0
    // and not at the -200 the pointer asks for.
    QTest::newRow("left stops at the maximum, right edge stays")
        << QPoint(3, 150) << QPoint(-300, 0) << QRect(0, 100, 500, 300);
    QTest::newRow("right stops at the minimum")
        << QPoint(396, 150) << QPoint(-300, 0) << QRect(100, 100, 200, 300);
    // The bottom edge is at 400, so the minimum height of 150 stops the top at 250 although the
    // pointer goes on to 350.
    QTest::newRow("top stops at the minimum, bottom edge stays")
        << QPoint(200, 3) << QPoint(0, 250) << QRect(100, 250, 400, 150);
    QTest::newRow("bottom stops at the maximum")
        << QPoint(200, 296) << QPoint(0, 300) << QRect(100, 100, 400, 400);
}

// The limits are set before the drag because clamping depends on them. The last check ties the
// final layout to the final size, so a resize that skipped its layout would fail.
void TestCCustomWindow::resizeByEdges()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, delta);
    QFETCH(QRect, geometry);
    CTestWindow window(6);
    window.setMinimumSize(200, 150);
    window.setMaximumSize(500, 400);
    window.setGeometry(100, 100, 400, 300);
    window.show();
    drag(&window, from, delta);
    QCOMPARE(window.geometry(), geometry);
    QVERIFY(!window.isResizing());
    QCOMPARE(window.lastLayout, geometry.size());
}

// Tries a press at the left edge and one in the title; neither may alter a maximised window. The
// margin drops to 0 and the frame image is swapped, so the face reaches the screen edges.
void TestCCustomWindow::maximisedIgnoresPressAndHover()
{
    CTestWindow window(6);
    window.showInScreen(-1);
    const QRect maxGeometry = window.geometry();
    QCOMPARE(maxGeometry, available());
    hover(&window, QPoint(2, 100));
    QCOMPARE(int(window.activeEdges()), 0);
    drag(&window, QPoint(2, 100), QPoint(50, 0));
    drag(&window, QPoint(200, 10), QPoint(50, 50));
    QCOMPARE(window.geometry(), maxGeometry);
    QCOMPARE(window.borderMargin(), 0);
    QCOMPARE(window.backgroundImage()->key(), QStringLiteral("img_common_window_max"));
}

// The second double click uses y 10 because the maximised window has margin 0 and its title strip
// starts at the top.
void TestCCustomWindow::doubleClickTitleToggles()
{
    CTestWindow window(6);
    window.setGeometry(120, 90, 400, 300);
    window.show();
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 20));
    QVERIFY(window.maximized());
    QCOMPARE(window.geometry(), available());
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    QVERIFY(!window.maximized());
    QCOMPARE(window.geometry(), QRect(120, 90, 400, 300));
    // Outside the title strip a double click changes nothing.
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QVERIFY(!window.maximized());
}

// The drag moves the window from (50, 60) to (80, 70) before it is maximised. Restoring must use
// that place, so the normal geometry has to be taken when maximising and not remembered from
// showInRect.
void TestCCustomWindow::maximiseRestoresWhereTheWindowWas()
{
    CTestWindow window(6);
    window.showInRect(QRect(50, 60, 420, 310));
    drag(&window, QPoint(200, 20), QPoint(30, 10));
    QCOMPARE(window.geometry(), QRect(80, 70, 420, 310));
    window.showInScreen(-1);
    QCOMPARE(window.normalGeometryRect(), QRect(80, 70, 420, 310));
    auto *pMax = new CPushButton(QString(), CCustomWindow::TitleButton_Maximize, &window);
    window.addTitleButton(pMax);
    pMax->setGeometry(300, 10, 20, 20);
    pMax->show();
    // The maximise button works as a toggle: on a maximised window the click restores.
    QTest::mouseClick(pMax, Qt::LeftButton);
    QVERIFY(!window.maximized());
    QCOMPARE(window.geometry(), QRect(80, 70, 420, 310));
}

// The second call finds the window already maximised. Saving the geometry again at that point
// would overwrite the normal rectangle with the full-screen one and leave nothing to restore to.
void TestCCustomWindow::maximiseTwiceKeepsNormalGeometry()
{
    CTestWindow window(6);
    window.showInRect(QRect(40, 50, 400, 300));
    window.showInScreen(0);
    window.showInScreen(0);
    QCOMPARE(window.normalGeometryRect(), QRect(40, 50, 400, 300));
    window.showInRect(window.normalGeometryRect());
    QCOMPARE(window.geometry(), QRect(40, 50, 400, 300));
}

// A window that was never placed has no geometry worth saving, so a 900 x 600 rectangle centred in
// the available area stands in for it.
void TestCCustomWindow::neverShownMaximisesFromCentredDefault()
{
    CTestWindow window(6);
    window.showInScreen(0);
    QCOMPARE(window.normalGeometryRect(), centerRect(available(), 900, 600));
}

void TestCCustomWindow::minimiseWhileMaximisedKeepsNormalGeometry()
{
    CTestWindow window(6);
    window.showInRect(QRect(30, 40, 400, 300));
    window.showInScreen(0);
    auto *pMin = new CPushButton(QString(), CCustomWindow::TitleButton_Minimize, &window);
    window.addTitleButton(pMin);
    pMin->setGeometry(300, 10, 20, 20);
    pMin->show();
    QTest::mouseClick(pMin, Qt::LeftButton);
    QVERIFY(window.isMinimized());
    // Minimised and maximised hold together here: maximized() keeps its answer while the window is
    // minimised, so the state to return to isn't lost.
    QVERIFY(window.maximized());
    QCOMPARE(window.normalGeometryRect(), QRect(30, 40, 400, 300));
}

// The two rows reach the layout differently. With an unchanged size Qt sends no resize event, so
// showInRect has to lay out itself; with a new size the resize event must not add a second layout.
void TestCCustomWindow::showInRectLayoutsOnce_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("same size") << QSize(400, 300);
    QTest::newRow("new size") << QSize(450, 320);
}

void TestCCustomWindow::showInRectLayoutsOnce()
{
    QFETCH(QSize, size);
    CTestWindow window(6);
    window.setGeometry(10, 10, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window may already have caused layouts; they are discarded once it is exposed.
    window.nLayouts = 0;
    window.showInRect(QRect(QPoint(60, 70), size));
    QCOMPARE(window.nLayouts, 1);
    QCOMPARE(window.lastLayout, size);
}

// An index below the range falls back to the primary screen, and one above it to the last screen.
void TestCCustomWindow::screenIndexBounded_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("primary") << -1;
    QTest::newRow("below range") << -7;
    QTest::newRow("above range") << 42;
}

void TestCCustomWindow::screenIndexBounded()
{
    QFETCH(int, screen);
    CTestWindow window(6);
    window.showInScreen(screen);
    QVERIFY(window.maximized());
    const int nExpected = screen > 0 ? CBaseWindow::screenCount() - 1 : -1;
    QCOMPARE(window.geometry(), CBaseWindow::availableGeometry(nExpected));
}

// Both the minimise and maximise rows need a visible window afterwards to check its state; the
// close row expects it hidden.
void TestCCustomWindow::titleButtonsAct_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("minimise") << int(CCustomWindow::TitleButton_Minimize);
    QTest::newRow("maximise") << int(CCustomWindow::TitleButton_Maximize);
    QTest::newRow("close") << int(CCustomWindow::TitleButton_Close);
}

void TestCCustomWindow::titleButtonsAct()
{
    QFETCH(int, id);
    CTestWindow window(6);
    window.createTitleButtons();
    window.showInRect(QRect(20, 20, 500, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CPushButton *pButton = window.titleButton(id);
    QVERIFY(pButton);
    // The buttons must lie wholly inside the title strip once showInRect has laid the window out.
    QVERIFY(window.titleRect().contains(pButton->geometry()));
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
    switch (id) {
    case CCustomWindow::TitleButton_Minimize:
        QVERIFY(window.isMinimized());
        break;
    case CCustomWindow::TitleButton_Maximize:
        QVERIFY(window.maximized());
        // The same button now offers the opposite action, so its tooltip and image change with the
        // state.
        QCOMPARE(pButton->toolTip(), QStringLiteral("还原"));
        QCOMPARE(pButton->image(), QStringLiteral("img_common_window_btn_restore"));
        break;
    default:
        QVERIFY(!window.isVisible());
        break;
    }
}

// An id alone must not trigger a title action. pItem carries the close id but was never passed to
// addTitleButton, unlike the buttons in the maximise and minimise tests.
void TestCCustomWindow::foreignRecordFiveDoesNothing()
{
    CTestWindow window(6);
    window.showInRect(QRect(20, 20, 500, 300));
    // A button of some other widget that happens to carry a title-button id.
    auto *pItem = new CPushButton(QString(), CCustomWindow::TitleButton_Close, &window);
    pItem->setGeometry(100, 100, 40, 20);
    pItem->show();
    QTest::mouseClick(pItem, Qt::LeftButton);
    QVERIFY(window.isVisible());
    auto *pInner = new CBaseWidget(&window);
    // Records with no data, or data that is not a title button, do nothing.
    pInner->dispatchEvent(CPushButton::Event_Clicked, CCustomWindow::TitleButton_Maximize, 0,
                          QString(), nullptr);
    // Here the data is a real widget, but not a title button, so a check for null alone would not
    // be enough.
    pInner->dispatchEvent(CPushButton::Event_Clicked, CCustomWindow::TitleButton_Close, 0,
                          QString(), pInner);
    QVERIFY(window.isVisible());
    QVERIFY(!window.maximized());
}

// With a floater, minimising hides the window and shows the minimised floater in its place, under
// the window's title. Bringing the floater back reverses the swap.
void TestCCustomWindow::minimiseThroughFloater()
{
    CTestWindow window(6, true);
    QVERIFY(window.floater());
    QVERIFY(!window.floater()->isVisible());
    window.createTitleButtons();
    window.showInRect(QRect(20, 20, 500, 300));
    CPushButton *pMin = window.titleButton(CCustomWindow::TitleButton_Minimize);
    QTest::mouseClick(pMin, Qt::LeftButton, Qt::NoModifier, pMin->rect().center());
    QVERIFY(!window.isVisible());
    QVERIFY(window.floater()->isVisible());
    QVERIFY(window.floater()->isMinimized());
    QCOMPARE(window.floater()->windowTitle(), QStringLiteral("委托下单"));
    // Restoring the floater brings the window back where it was.
    window.floater()->setWindowState(Qt::WindowNoState);
    QVERIFY(window.isVisible());
    QVERIFY(!window.floater()->isVisible());
    // The geometry must survive being hidden, since the floater has its own.
    QCOMPARE(window.geometry(), QRect(20, 20, 500, 300));
}

void TestCCustomWindow::placementLogLine()
{
    // Capturing starts before the window exists, so the count of two also shows that construction
    // logs nothing at this level and that each show call logs a single line.
    WgTest::CLogCapture capture("HwStdFile", log4cxx::Level::getInfo());
    CTestWindow window(6);
    window.showInRect(QRect(30, 40, 410, 320));
    window.showInScreen(-1);
    const QList<WgTest::LogLine> lines = capture.lines();
    QCOMPARE(lines.size(), 2);
    // The line begins with the window's address in decimal, so the expected text has to be built
    // from this very object.
    const QString qsAddress = QString::number(qint64(reinterpret_cast<qintptr>(&window)));
    // 20000 is the integer value of INFO in log4cxx.
    QCOMPARE(lines.at(0).nLevel, 20000);
    QCOMPARE(
        lines.at(0).qsMessage,
        QStringLiteral("[%1] [Wg::CCustomWindow::showInRect] rect = (x=30, y=40, w=410, h=320)")
            .arg(qsAddress));
    const QRect a = available();
    QCOMPARE(
        lines.at(1).qsMessage,
        QStringLiteral("[%1] [Wg::CCustomWindow::showInScreen] rect = (x=%2, y=%3, w=%4, h=%5)")
            .arg(qsAddress)
            .arg(a.x())
            .arg(a.y())
            .arg(a.width())
            .arg(a.height()));
}

// Pixel (0, 100) lies in the 6 px margin at the left edge, and (150, 100) is the middle of the 300
// x 200 window.
void TestCCustomWindow::paintsFrame()
{
    CTestWindow window(6);
    window.resize(300, 200);
    QImage img(window.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content; clearing it makes the alpha values read below come from
    // the window's painting alone.
    img.fill(Qt::transparent);
    window.render(&img);
    // The shadow band stays (nearly) transparent; the face inside is opaque.
    QVERIFY(qAlpha(img.pixel(0, 100)) < 64);
    QCOMPARE(qAlpha(img.pixel(150, 100)), 255);
}

QTEST_MAIN(TestCCustomWindow)
#include "tst_ccustomwindow.moc"
