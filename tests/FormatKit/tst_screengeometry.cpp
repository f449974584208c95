/*
 * Checks how rectangles are centred in an area and how a popup's position is moved so that it
 * stays on a screen. The table tests pass plain rectangles as areas, which makes their results
 * independent of the machine. The last two tests go through the overload that takes widgets and
 * use the real primary screen, so they derive their expectations from its available geometry. The
 * checks build on one another: moving into one rectangle, choosing among several, then finding the
 * areas from the running application.
 */
#include <QtTest>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

#include "FormatKit/ScreenGeometry.h"

// Makes the list of areas known to Qt's meta-type system, through which test table columns and
// QFETCH work.
Q_DECLARE_METATYPE(QVector<QRect>)

class tst_ScreenGeometry : public QObject
{
    Q_OBJECT

private slots:
    void centerRect_data();
    void centerRect();

    void ptInsideRect_data();
    void ptInsideRect();

    void ptInsideScreens_data();
    void ptInsideScreens();

    void ptInsideRealScreen_data();
    void ptInsideRealScreen();
    void ptInsideScreenWithoutWidgets();
};

// The expected corner is the area's corner plus half the free space: for the second screen 1920 +
// (1280 - 900) / 2 = 2110 and -200 + (1024 - 600) / 2 = 12.
void tst_ScreenGeometry::centerRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << 900 << 600 << QRect(510, 240, 900, 600);
    QTest::newRow("offset area") << QRect(100, 50, 800, 600) << 400 << 200
                                 << QRect(300, 250, 400, 200);
    QTest::newRow("second screen")
        << QRect(1920, -200, 1280, 1024) << 900 << 600 << QRect(2110, 12, 900, 600);
    // The free space of 51 is halved and rounded down to 25, so the spare pixel goes to the right
    // and the bottom.
    QTest::newRow("odd remainder") << QRect(0, 0, 101, 101) << 50 << 50 << QRect(25, 25, 50, 50);
    // A size beyond the area is cut to it; a negative size in the next row becomes 0 and leaves an
    // empty rectangle at the centre.
    QTest::newRow("larger than the area")
        << QRect(0, 0, 800, 600) << 900 << 700 << QRect(0, 0, 800, 600);
    QTest::newRow("negative size") << QRect(0, 0, 800, 600) << -5 << -5 << QRect(400, 300, 0, 0);
}

void tst_ScreenGeometry::centerRect()
{
    QFETCH(QRect, rect);
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(QRect, expected);
    const QRect result = Wg::centerRect(rect, nWidth, nHeight);
    QCOMPARE(result, expected);
    // QRect::contains is false for a null rectangle, so the row with the negative size has to be
    // left out.
    if (!result.isEmpty())
        QVERIFY(rect.contains(result));
}

void tst_ScreenGeometry::ptInsideRect_data()
{
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    // Area: x 0..799, y 0..599.
    QTest::newRow("fits") << QPoint(100, 100) << QSize(200, 100) << QPoint(100, 100);
    // 600 + 200 = 800 ends exactly at the edge, on the last pixel 799, and must not be moved.
    QTest::newRow("touches the right edge")
        << QPoint(600, 100) << QSize(200, 100) << QPoint(600, 100);
    // The largest allowed x is 800 - 200 = 600; for the bottom it is 600 - 100 = 500.
    QTest::newRow("over the right edge") << QPoint(700, 100) << QSize(200, 100) << QPoint(600, 100);
    QTest::newRow("over the bottom") << QPoint(100, 590) << QSize(200, 100) << QPoint(100, 500);
    QTest::newRow("left and above") << QPoint(-50, -20) << QSize(200, 100) << QPoint(0, 0);
    // Both edges cannot be kept here. The left one wins, so the start of the popup stays visible.
    QTest::newRow("wider than the area") << QPoint(300, 100) << QSize(1000, 100) << QPoint(0, 100);
    // An empty size is treated as a single pixel: the limit is 799 and 599, not 800 and 600, which
    // would lie outside.
    QTest::newRow("empty size") << QPoint(900, 700) << QSize(0, 0) << QPoint(799, 599);
    // Adding the width to the largest int would overflow, so the limit must be worked out from the
    // area and not from the point.
    QTest::newRow("far beyond") << QPoint(std::numeric_limits<int>::max(),
                                          std::numeric_limits<int>::min())
                                << QSize(200, 100) << QPoint(600, 0);
}

void tst_ScreenGeometry::ptInsideRect()
{
    QFETCH(QPoint, pt);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(Wg::ptInsideRect(pt, size, QRect(0, 0, 800, 600)), expected);
}

void tst_ScreenGeometry::ptInsideScreens_data()
{
    QTest::addColumn<QVector<QRect>>("areas");
    QTest::addColumn<QPoint>("pt");
    QTest::addColumn<QPoint>("expected");

    // Two screens side by side; the right one is shorter.
    const QVector<QRect> two = { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
    QTest::newRow("on the first") << two << QPoint(1800, 500) << QPoint(1720, 500);
    QTest::newRow("on the second") << two << QPoint(3100, 1000) << QPoint(3000, 924);
    // The point is 27 pixels below the right screen but more than 500 to the right of the left
    // one, so the nearest area is the right one, and y becomes 1024 - 100 = 924.
    QTest::newRow("below the shorter screen goes to it")
        << two << QPoint(2500, 1050) << QPoint(2500, 924);
    QTest::newRow("far left goes to the first") << two << QPoint(-5000, 300) << QPoint(0, 300);
    QTest::newRow("far right goes to the second") << two << QPoint(90000, -40) << QPoint(3000, 0);
    QTest::newRow("no screens: unchanged")
        << QVector<QRect>() << QPoint(-5000, 300) << QPoint(-5000, 300);
    // A default QRect is not valid and must not be chosen as a target, or the point would be
    // pulled to the origin.
    QTest::newRow("only invalid areas: unchanged")
        << QVector<QRect> { QRect() } << QPoint(10, 10) << QPoint(10, 10);
}

void tst_ScreenGeometry::ptInsideScreens()
{
    QFETCH(QVector<QRect>, areas);
    QFETCH(QPoint, pt);
    QFETCH(QPoint, expected);
    // The popup size is the same for these rows, which gives the limits 1720 on the first screen
    // and 3000 on the second.
    QCOMPARE(Wg::ptInsideScreen(pt, QSize(200, 100), areas), expected);
}

void tst_ScreenGeometry::ptInsideRealScreen_data()
{
    // The point is the screen's top-left or bottom-right corner plus offset.
    QTest::addColumn<bool>("bFromBottomRight");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("inside") << false << QPoint(10, 10);
    QTest::newRow("bottom-right corner") << true << QPoint(0, 0);
    QTest::newRow("far outside") << true << QPoint(100000, 100000);
    QTest::newRow("far before") << false << QPoint(-100000, -100000);
}

void tst_ScreenGeometry::ptInsideRealScreen()
{
    QFETCH(bool, bFromBottomRight);
    QFETCH(QPoint, offset);
    QScreen *pScreen = QGuiApplication::primaryScreen();
    QVERIFY(pScreen);
    const QRect area = pScreen->availableGeometry();
    const QPoint pt = (bFromBottomRight ? area.bottomRight() : area.topLeft()) + offset;
    QWidget reference;
    QWidget popup;
    // The popup is never shown; its size is set by hand because the position depends on it.
    popup.resize(120, 80);
    const QPoint result = Wg::ptInsideScreen(pt, &reference, &popup);
    // The whole popup must fit, not just its corner. At the bottom-right corner it therefore has
    // to move back by 119 and 79 pixels.
    QVERIFY2(area.contains(QRect(result, popup.size())),
             qPrintable(QStringLiteral("(%1, %2)").arg(result.x()).arg(result.y())));
    // A position that already fits must come back unchanged, so a function that recentres or snaps
    // would fail.
    if (area.contains(QRect(pt, popup.size())))
        QCOMPARE(result, pt);
}

// Without a popup there is no size, and the point is kept on the last pixel, as with the empty
// size above.
void tst_ScreenGeometry::ptInsideScreenWithoutWidgets()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Null widgets: the point itself is kept on the screen.
    const QPoint result = Wg::ptInsideScreen(area.bottomRight() + QPoint(50, 50), nullptr, nullptr);
    QCOMPARE(result, area.bottomRight());
}

// Creates the application object, which QWidget and the screen list need before the tests run.
QTEST_MAIN(tst_ScreenGeometry)
#include "tst_screengeometry.moc"
