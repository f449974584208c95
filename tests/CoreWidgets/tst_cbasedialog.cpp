/*
 * Tests the frameless dialog: layout of title bar and content, closing, dragging and theme
 * colours. Expected sizes and colours are read from the theme store, not written as numbers, so
 * they follow the theme. sendMouse() and drag() deliver mouse events straight to the widget and
 * return once these are handled, which lets a test check the position right after. Tests that
 * click, drag or press keys first wait until the window is exposed.
 */
#include <QAbstractButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CBaseDialog.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CBaseDialog;

namespace {

// A move event has no button that caused it, so button is NoButton there, while buttons still
// tells which ones are held.
void sendMouse(QWidget *pWidget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

// Presses at from, moves by delta with the button held, releases.
void drag(QWidget *pWidget, const QPoint &from, const QPoint &delta)
{
    sendMouse(pWidget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Global positions are taken before the window moves, as a real pointer's.
    const QPoint global = pWidget->mapToGlobal(from) + delta;
    // The local position is worked out from the global one. With the dialog at (100, 100), a press
    // at (100, 20) is global (200, 120), and a delta of (40, 30) leads to (240, 150), local (140,
    // 50).
    QMouseEvent move(QEvent::MouseMove, pWidget->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
    // Mapped anew, since the dialog may have moved by now: at (140, 130) the same global point is
    // local (100, 20) again. The held buttons are those after the release, hence none.
    QMouseEvent release(QEvent::MouseButtonRelease, pWidget->mapFromGlobal(global), global,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &release);
}

} // namespace

class tst_CBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and undoes the theme that paintsThemeFaceAndBorder() loads.
    void init() { WgTest::resetTheme(); }

    void isFramelessWithTitle()
    {
        CBaseDialog dialog;
        dialog.setTitle(QStringLiteral("数据导出"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.title(), QStringLiteral("数据导出"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("数据导出"));
    }

    void geometryOfTitleBarAndContent()
    {
        CBaseDialog dialog;
        dialog.resize(300, 200);
        const int b = dialog.borderMargin();
        const int t = Wg::uiResource()->getSize(QStringLiteral("siz_dialog_title_height"));
        QCOMPARE(b, Wg::uiResource()->getSize(QStringLiteral("siz_dialog_border")));
        // With a border of 1 and a title height of 30, for example, the title bar is (1, 1, 298,
        // 30) and the content (1, 31, 298, 168), as 200 - 30 - 2 = 168.
        QCOMPARE(dialog.titleBarRect(), QRect(b, b, 300 - 2 * b, t));
        QCOMPARE(dialog.contentRect(), QRect(b, b + t, 300 - 2 * b, 200 - t - 2 * b));
        // A loading mask covers the content, not the title bar.
        QCOMPARE(dialog.getMaskRect(), dialog.contentRect());

        dialog.setTitleBarVisible(false);
        QCOMPARE(dialog.titleBarHeight(), 0);
        QCOMPARE(dialog.contentRect(), QRect(b, b, 300 - 2 * b, 200 - 2 * b));
        // The dialog is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo() tells whether the button itself is hidden.
        QVERIFY(!dialog.closeButton()->isVisibleTo(&dialog));
    }

    void closeButtonRejects()
    {
        CBaseDialog dialog;
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The spies must be connected before the click, or they would miss its signals.
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy closeClicked(&dialog, &CBaseDialog::sigCloseClicked);
        QAbstractButton *pClose = dialog.closeButton();
        QVERIFY(pClose->isVisible());
        // At the right end of the title bar.
        QCOMPARE(pClose->geometry().right(), dialog.width() - dialog.borderMargin() - 1);
        QVERIFY(dialog.titleBarRect().contains(pClose->geometry()));
        QTest::mouseClick(pClose, Qt::LeftButton);
        QCOMPARE(closeClicked.count(), 1);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void closeButtonCanBeHidden()
    {
        CBaseDialog dialog;
        dialog.setCloseButtonVisible(false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.closeButton()->isVisible());
        // Hiding and showing the title bar must not bring back a button that was switched off by
        // itself.
        dialog.setTitleBarVisible(false);
        dialog.setTitleBarVisible(true);
        QVERIFY(!dialog.closeButton()->isVisible());
    }

    void dragsByTheTitleBarOnly_data()
    {
        QTest::addColumn<bool>("movable");
        QTest::addColumn<int>("pressY"); // 0: in the title bar, 1: in the content
        QTest::addColumn<bool>("moves");
        QTest::newRow("title bar") << true << 0 << true;
        QTest::newRow("content") << true << 1 << false;
        QTest::newRow("title bar, not movable") << false << 0 << false;
    }
    void dragsByTheTitleBarOnly()
    {
        QFETCH(bool, movable);
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        CBaseDialog dialog;
        dialog.setMovable(movable);
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read after the window is exposed, because the window system may not have put it at the
        // requested place.
        const QPoint before = dialog.pos();
        const QPoint press = pressY == 0 ? dialog.titleBarRect().center() - QPoint(40, 0)
                                         : dialog.contentRect().center();
        drag(&dialog, press, QPoint(40, 30));
        QCOMPARE(dialog.pos(), moves ? before + QPoint(40, 30) : before);
    }

    void escapeRejects()
    {
        CBaseDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // isInShow() has to follow the visible state both ways, so it is checked before and after
        // the key.
        QVERIFY(dialog.isInShow());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isInShow());
    }

    void paintsThemeFaceAndBorder_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light";
        QTest::newRow("dark") << "dark";
    }
    void paintsThemeFaceAndBorder()
    {
        QFETCH(QString, theme);
        CBaseDialog dialog;
        dialog.resize(200, 120);
        // Loaded after the dialog is built, so the colours must be taken up from the new theme and
        // not kept from construction.
        Wg::uiResource()->loadTheme(theme);
        const QImage image = dialog.grab().toImage();
        const qreal dpr = image.devicePixelRatioF();
        // Points are given in logical pixels and scaled to the image's own: at a ratio of 2, (100,
        // 100) reads pixel (200, 200). name() leaves out alpha, so plain colours are compared.
        auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * dpr).name(); };
        // Column 0 lies on the left border, halfway down the 120 pixel height.
        QCOMPARE(at(0, 60),
                 Wg::uiResource()->getColor(QStringLiteral("clr_dialog_border"))->name());
        QCOMPARE(at(100, 100), Wg::uiResource()->getColor(QStringLiteral("clr_dialog_bg"))->name());
        QCOMPARE(at(5, dialog.titleBarRect().center().y()),
                 Wg::uiResource()->getColor(QStringLiteral("clr_dialog_title_bg"))->name());
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_CBaseDialog)
#include "tst_cbasedialog.moc"
