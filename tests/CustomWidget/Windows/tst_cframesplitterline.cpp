// CFrameSplitterLine: fills exactly the rectangle inside its margins with its
// theme colour, and follows a theme switch.

#include <QtTest>

#include "Windows/CFrameSplitterLine.h"
#include "common/PaintChecks.h"
#include "common/TestCommon.h"
#include "ThemeStore/CUiResource.h"

using namespace Wg;

// Renders the line to an image and judges it by pixels: the painted rectangle shows where it drew,
// and single pixels show the colour, compared with what the theme store returns for the same key.
// Margins and sizes come as data rows, and QMargins has to be declared a metatype before it can
// serve as a column type.
Q_DECLARE_METATYPE(QMargins)

class TestCFrameSplitterLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    // followsTheme() leaves the dark theme loaded, and no init() runs after the last test.
    void cleanupTestCase() { WgTest::resetTheme(); }

    void objectName();
    void fillsInsideMargins_data();
    void fillsInsideMargins();
    void followsTheme();
};

void TestCFrameSplitterLine::objectName()
{
    CFrameSplitterLine line(QStringLiteral("ic_clr_widget_spliter_default"));
    QCOMPARE(line.objectName(), QStringLiteral("frame_splitter_line"));
}

void TestCFrameSplitterLine::fillsInsideMargins_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("painted");
    QTest::newRow("no margins") << QMargins() << QSize(1, 20) << QRect(0, 0, 1, 20);
    QTest::newRow("vertical line with top and bottom gaps")
        << QMargins(0, 4, 0, 4) << QSize(1, 20) << QRect(0, 4, 1, 12);
    // The gaps come off the width: 30 - 3 - 5 = 22 pixels, starting at x 3.
    QTest::newRow("horizontal line with side gaps")
        << QMargins(3, 0, 5, 0) << QSize(30, 1) << QRect(3, 0, 22, 1);
    // The side margins add up to 12 on a width of 10, so nothing is left to fill and the painted
    // rectangle is empty.
    QTest::newRow("margins eat everything") << QMargins(6, 0, 6, 0) << QSize(10, 4) << QRect();
}

void TestCFrameSplitterLine::fillsInsideMargins()
{
    QFETCH(QMargins, margins);
    QFETCH(QSize, size);
    QFETCH(QRect, painted);
    CFrameSplitterLine line(QStringLiteral("ic_clr_widget_spliter_default"));
    line.setMargin(margins.left(), margins.top(), margins.right(), margins.bottom());
    line.resize(size);
    const QImage img = WgTest::renderOf(&line);
    QCOMPARE(WgTest::paintedRect(img), painted);
    // With nothing painted there is no pixel to take a colour from.
    if (!painted.isEmpty())
        QCOMPARE(img.pixelColor(painted.topLeft()),
                 *WgTest::res()->getColor(QStringLiteral("ic_clr_widget_spliter_default")));
}

void TestCFrameSplitterLine::followsTheme()
{
    CFrameSplitterLine line(QStringLiteral("ic_clr_widget_spliter_default"));
    line.resize(2, 10);
    const QColor light = WgTest::renderOf(&line).pixelColor(0, 0);
    // The same line object is rendered again without being rebuilt, so it must not hold on to its
    // first colour.
    WgTest::res()->loadTheme(QStringLiteral("dark"));
    const QColor dark = WgTest::renderOf(&line).pixelColor(0, 0);
    QCOMPARE(dark, *WgTest::res()->getColor(QStringLiteral("ic_clr_widget_spliter_default")));
    // Without a difference between the themes, the check above would also pass for a line that
    // ignored the switch.
    QVERIFY(light != dark);
}

QTEST_MAIN(TestCFrameSplitterLine)
#include "tst_cframesplitterline.moc"
