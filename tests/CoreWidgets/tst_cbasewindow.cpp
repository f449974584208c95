// CBaseWindow: keeping rectangles on a screen's available area, finding the
// window's screen, and its placement defaults.

#include <QScreen>
#include <QtTest>

#include "CoreWidgets/CBaseWindow.h"
#include "common/TestCommon.h"

using namespace Wg;

class TestCBaseWindow : public QObject
{
    Q_OBJECT

private slots:
    void confirmRectInScreen_data();
    void confirmRectInScreen();
    void currentScreen();
    void placement();
    void titleAndMissingIcon();
};

void TestCBaseWindow::confirmRectInScreen_data()
{
    // The rows are built relative to the real available area, so they hold on whatever screen runs
    // the tests. The index -1 selects the primary screen, on which the last row relies.
    const QRect a = CBaseWindow::availableGeometry(-1);
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("inside stays") << QRect(a.x() + 10, a.y() + 20, 300, 200)
                                  << QRect(a.x() + 10, a.y() + 20, 300, 200);
    // QRect::right() is the last column inside, x + width - 1, hence 299 and 199 rather than 300
    // and 200. With an area from 0 to 999, a 300-wide window moves to x = 700 and ends at 999.
    QTest::newRow("past the right and bottom moves back")
        << QRect(a.right() - 100, a.bottom() - 50, 300, 200)
        << QRect(a.right() - 299, a.bottom() - 199, 300, 200);
    QTest::newRow("past the left and top moves in")
        << QRect(a.x() - 40, a.y() - 30, 300, 200) << QRect(a.x(), a.y(), 300, 200);
    // A rectangle too large in both directions ends up as exactly the available area, moved as
    // well as shrunk.
    QTest::newRow("larger than the screen shrinks")
        << QRect(a.x() + 5, a.y() + 5, a.width() + 500, a.height() + 300) << a;
    QTest::newRow("on no screen: the primary")
        << QRect(a.right() + 5000, a.bottom() + 5000, 300, 200)
        << QRect(a.right() - 299, a.bottom() - 199, 300, 200);
}

void TestCBaseWindow::confirmRectInScreen()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, expected);
    CBaseWindow window(QStringLiteral("行情"), QString());
    QCOMPARE(window.confirmRectInScreen(rect), expected);
}

void TestCBaseWindow::currentScreen()
{
    CBaseWindow window(QStringLiteral("行情"), QString());
    window.setGeometry(
        QRect(CBaseWindow::availableGeometry(0).topLeft() + QPoint(10, 10), QSize(200, 100)));
    QCOMPARE(window.currentScreen(), 0);
    QCOMPARE(CBaseWindow::screenAt(0), QGuiApplication::screens().first());
    // An index beyond the screen list falls back to the primary screen.
    QCOMPARE(CBaseWindow::screenAt(99), QGuiApplication::primaryScreen());
}

void TestCBaseWindow::placement()
{
    CBaseWindow window(QStringLiteral("行情"), QString());
    window.showInRect(QRect(-100, 20, 300, 200));
    QVERIFY(window.isVisible());
    // The expected value comes from confirmRectInScreen, so this checks that showInRect applies
    // the same rule; the numbers themselves are covered by the table above.
    QCOMPARE(window.geometry(), window.confirmRectInScreen(QRect(-100, 20, 300, 200)));
    window.showInScreen(-1);
    QCOMPARE(window.geometry(), CBaseWindow::availableGeometry(-1));
}

void TestCBaseWindow::titleAndMissingIcon()
{
    CBaseWindow window(QStringLiteral("委托"), QStringLiteral("no-such-icon.png"));
    QCOMPARE(window.windowTitle(), QStringLiteral("委托"));
    // The window keeps the icon name it was given although no icon can be loaded from it.
    QCOMPARE(window.iconFileName(), QStringLiteral("no-such-icon.png"));
}

QTEST_MAIN(TestCBaseWindow)
#include "tst_cbasewindow.moc"
