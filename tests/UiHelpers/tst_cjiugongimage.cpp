// Nine-grid painting: every pixel of the result is checked against the cell of
// the source it must come from, so a stretched corner or a swapped inset shows.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CGridImage.h"
#include "UiHelpers/CJiuGongImage.h"
#include "common/ThemeReset.h"

// Lets QMargins travel through QVariant, which the "corners" column and its QFETCH need. It has to
// stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(QMargins)

using namespace Wg;

namespace {

// Source cells of the 30 x 30 test picture, insets left 4, top 6, right 8,
// bottom 10: row by row, left, middle, right.
const QRgb kCell[3][3] = {
    { 0xffff0000, 0xff00ff00, 0xff0000ff },
    { 0xffffff00, 0xffffffff, 0xff00ffff },
    { 0xffff00ff, 0xff808080, 0xff000000 },
};
// Differs from all nine cell colours, so a pixel from the wrong frame cannot be mistaken for a
// grid cell.
const QRgb kSecondFrame = 0xff123456;

// Draws a strip of 30 x 30 frames. Frame 0 is the nine-cell grid and each further frame is one
// flat frameColor, which goes unused when nFrames is 1.
QString gridSvg(int nFrames, QRgb frameColor)
{
    // Cell edges, with the far insets counted from the other side: 30 - 8 = 22 across and 30 - 10
    // = 20 down. The fourth entry closes the last cell, so xs[c + 1] is valid for c = 2.
    const int xs[4] = { 0, 4, 22, 30 };
    const int ys[4] = { 0, 6, 20, 30 };
    // crispEdges turns off smoothing at the cell borders; blended pixels there would break the
    // exact colour comparison.
    QString qs = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='30' "
                                "shape-rendering='crispEdges'>")
                     .arg(30 * nFrames);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            qs += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='%5'/>")
                      .arg(xs[c])
                      .arg(ys[r])
                      .arg(xs[c + 1] - xs[c])
                      .arg(ys[r + 1] - ys[r])
                      .arg(QColor(kCell[r][c]).name());
    for (int f = 1; f < nFrames; ++f)
        qs += QStringLiteral("<rect x='%1' y='0' width='30' height='30' fill='%2'/>")
                  .arg(30 * f)
                  .arg(QColor(frameColor).name());
    return qs + QStringLiteral("</svg>");
}

bool writeFile(const QString &qsPath, const QString &qsText)
{
    QFile file(qsPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(qsText.toUtf8());
    return true;
}

// The canvas may be larger than the target, which lets the caller check that nothing is painted
// outside it.
QImage render(const CGridImage &image, const QSize &canvas, const QRect &target, int nState = 0)
{
    QImage out(canvas, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    image.drawImage(&painter, target, nState);
    painter.end();
    return out;
}

// The first pixel that differs from the nine-grid layout with the given
// corner sizes, or an empty string.
QString firstMismatch(const QImage &img, const QRect &target, const QMargins &corners)
{
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Outside the target the canvas must still be transparent, which reads as 0.
            QRgb expected = 0;
            if (target.contains(x, y)) {
                const int dx = x - target.left();
                const int dy = y - target.top();
                // The right-hand corner starts at width - right: for a width of 50 and a corner of
                // 8, dx 41 is still the middle and dx 42 is column 2. The left corner is tested
                // first.
                const int c = dx < corners.left()            ? 0
                    : dx >= target.width() - corners.right() ? 2
                                                             : 1;
                const int r = dy < corners.top()               ? 0
                    : dy >= target.height() - corners.bottom() ? 2
                                                               : 1;
                expected = kCell[r][c];
            }
            // The comparison is exact, with no tolerance. This works because all cell colours are
            // opaque, so premultiplied storage does not alter them.
            if (img.pixel(x, y) != expected)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(img.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected, 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

// Each test renders onto a fresh canvas and compares it with the cell colours of the generated
// picture. The theme and scale live in the shared store, and tests change both, so cleanup()
// restores them after each row.
class TestCJiuGongImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void cornersStayUnscaled_data();
    void cornersStayUnscaled();
    void negativeInsetsComeFromTheTheme();
    void stateSelectsTheFrame();
    void followsThemeChange();
    void missingPicturePaintsNothing();
    void gridImageWithOwnCuts();
    void sizes();

private:
    QTemporaryDir m_dir;
    QString m_qsTheme;
    QString m_qsOtherTheme;
};

void TestCJiuGongImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeFile(m_dir.filePath("grid.svg"), gridSvg(1, 0)));
    // The strip is 60 x 30: the grid first, then a flat second frame.
    QVERIFY(writeFile(m_dir.filePath("strip.svg"), gridSvg(2, kSecondFrame)));
    QVERIFY(writeFile(m_dir.filePath("blue.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'>"
                      "<rect width='30' height='30' fill='#0000ff'/></svg>"));
    m_qsTheme = m_dir.filePath("theme.json");
    // "grid" and "grid_margins" name the same file, but only the second carries margins, in the
    // order left, top, right, bottom. Tests of theme insets need that key.
    QVERIFY(writeFile(m_qsTheme, R"({"name": "gridtest", "images": {
        "grid": "grid.svg",
        "grid_margins": {"file": "grid.svg", "margins": [4, 6, 8, 10]},
        "grid_strip": "strip.svg"}})"));
    m_qsOtherTheme = m_dir.filePath("other.json");
    // Gives the key "grid" another picture, so a theme change is visible without touching the
    // image object.
    QVERIFY(writeFile(m_qsOtherTheme, R"({"name": "gridother", "images": {"grid": "blue.svg"}})"));
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsTheme));
}

void TestCJiuGongImage::cleanup()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    pRes->setScale(1.0);
    // followsThemeChange() leaves the other theme loaded, in which "grid" is plain blue; without
    // this reload the tests after it would fail.
    QVERIFY(pRes->loadThemeFile(m_qsTheme));
}

void TestCJiuGongImage::cleanupTestCase()
{
    WgTest::resetTheme();
}

void TestCJiuGongImage::cornersStayUnscaled_data()
{
    QTest::addColumn<double>("dScale");
    QTest::addColumn<bool>("bScale");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRect>("target");
    // The corner sizes expected in the result, in device pixels, as opposed to the source insets,
    // which are 4, 6, 8, 10 in every row.
    QTest::addColumn<QMargins>("corners");

    const QMargins natural(4, 6, 8, 10);
    QTest::newRow("own size") << 1.0 << true << QSize(30, 30) << QRect(0, 0, 30, 30) << natural;
    QTest::newRow("stretched both ways")
        << 1.0 << true << QSize(100, 80) << QRect(0, 0, 100, 80) << natural;
    QTest::newRow("stretched along only")
        << 1.0 << true << QSize(100, 30) << QRect(0, 0, 100, 30) << natural;
    // The target covers x 10 to 59 and y 5 to 44, leaving a margin on all sides that must stay
    // transparent.
    QTest::newRow("offset target, rest untouched")
        << 1.0 << true << QSize(70, 60) << QRect(10, 5, 50, 40) << natural;
    QTest::newRow("scale 2 follows the display")
        << 2.0 << true << QSize(100, 80) << QRect(0, 0, 100, 80) << QMargins(8, 12, 16, 20);
    // 4, 6, 8 and 10 times 1.5 give whole pixels, so no rounding enters the expectation.
    QTest::newRow("scale 1.5 follows the display")
        << 1.5 << true << QSize(90, 70) << QRect(0, 0, 90, 70) << QMargins(6, 9, 12, 15);
    // With bScale false the insets stay at their source size even though the display scale is 2.
    QTest::newRow("scale 2 without the flag keeps pixels")
        << 2.0 << false << QSize(100, 80) << QRect(0, 0, 100, 80) << natural;
    // Narrower than both corners: they shrink in proportion (4:8 in 6, 6:10 in 8).
    QTest::newRow("smaller than the corners")
        << 1.0 << true << QSize(6, 8) << QRect(0, 0, 6, 8) << QMargins(2, 3, 4, 5);
}

void TestCJiuGongImage::cornersStayUnscaled()
{
    QFETCH(double, dScale);
    QFETCH(bool, bScale);
    QFETCH(QSize, canvas);
    QFETCH(QRect, target);
    QFETCH(QMargins, corners);

    CSingletonT<CUiResource>::instance()->setScale(dScale);
    const CJiuGongImage image(bScale, QStringLiteral("grid"), 4, 6, 8, 10);
    const QImage img = render(image, canvas, target);
    const QString qsMismatch = firstMismatch(img, target, corners);
    // The mismatch text serves as the failure message, naming the first wrong pixel and both
    // colours.
    QVERIFY2(qsMismatch.isEmpty(), qPrintable(qsMismatch));
}

void TestCJiuGongImage::negativeInsetsComeFromTheTheme()
{
    const QRect target(0, 0, 60, 50);
    const QMargins natural(4, 6, 8, 10);

    // A negative inset means "take this side from the theme", here for all four.
    const CJiuGongImage fromTheme(true, QStringLiteral("grid_margins"), -1, -1, -1, -1);
    QCOMPARE(fromTheme.insets(), natural);
    QString qs = firstMismatch(render(fromTheme, target.size(), target), target, natural);
    QVERIFY2(qs.isEmpty(), qPrintable(qs));

    // The form with only a key also takes its insets from the theme.
    const CJiuGongImage byKey(QStringLiteral("grid_margins"));
    QCOMPARE(byKey.insets(), natural);

    // Only the negative side is taken from the theme.
    const CJiuGongImage mixed(true, QStringLiteral("grid_margins"), -1, 2, 8, 10);
    // Left was -1 and becomes the theme's 4; top was given as 2 and stays 2, although the theme
    // says 6.
    QCOMPARE(mixed.insets(), QMargins(4, 2, 8, 10));
}

void TestCJiuGongImage::stateSelectsTheFrame()
{
    const CJiuGongImage image(true, QStringLiteral("grid_strip"), 4, 6, 8, 10, 2);
    // The last constructor argument splits the 60-pixel strip into 2 frames, so the size is that
    // of one frame: 60 / 2 = 30.
    QCOMPARE(image.size(), QSize(30, 30));
    const QRect target(0, 0, 40, 40);

    const QImage second = render(image, target.size(), target, 1);
    // Opposite corners are read because a frame cut at the wrong place would show grid colours at
    // one of them.
    QCOMPARE(second.pixel(0, 0), kSecondFrame);
    QCOMPARE(second.pixel(39, 39), kSecondFrame);

    // A state the strip lacks draws the first frame.
    const QImage fallback = render(image, target.size(), target, 7);
    // State 7 lies beyond the two frames, so the whole nine-grid of frame 0 must appear, not
    // merely one matching pixel.
    const QString qs = firstMismatch(fallback, target, QMargins(4, 6, 8, 10));
    QVERIFY2(qs.isEmpty(), qPrintable(qs));
}

void TestCJiuGongImage::followsThemeChange()
{
    const CJiuGongImage image(true, QStringLiteral("grid"), 4, 6, 8, 10);
    QCOMPARE(render(image, QSize(30, 30), QRect(0, 0, 30, 30)).pixel(0, 0), kCell[0][0]);
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsOtherTheme));
    // The same object now draws blue where it drew red: it looks its picture up through the store
    // when drawing and keeps no copy from construction.
    QCOMPARE(render(image, QSize(30, 30), QRect(0, 0, 30, 30)).pixel(0, 0), 0xff0000ffu);
}

void TestCJiuGongImage::missingPicturePaintsNothing()
{
    // An empty key and an unknown one must behave alike.
    for (const QString &qsKey : { QString(), QStringLiteral("no_such_picture") }) {
        const CJiuGongImage image(true, qsKey, 1, 1, 1, 1);
        QVERIFY(image.isNull());
        QCOMPARE(image.size(), QSize(0, 0));
        const QImage img = render(image, QSize(20, 20), QRect(0, 0, 20, 20));
        QImage blank(img.size(), img.format());
        blank.fill(Qt::transparent);
        // The blank copy takes its size and format from the result, because images of different
        // formats need not compare equal.
        QCOMPARE(img, blank);
    }
    // A null painter and an empty rectangle are refused quietly.
    const CJiuGongImage image(true, QStringLiteral("grid"), 4, 6, 8, 10);
    // Must return without touching the painter; reaching the next line is the check.
    image.drawImage(nullptr, QRect(0, 0, 10, 10));
    QCOMPARE(render(image, QSize(5, 5), QRect()).pixel(0, 0), 0u);
}

void TestCJiuGongImage::gridImageWithOwnCuts()
{
    // Three fixed-stretch-fixed columns and a single fixed row, which then
    // scales with the height: rows land at 2 x 6 and 2 x 20.
    const CGridImage image(true, QStringLiteral("grid"), { 22, 4 }, {});
    // Width: the fixed columns, 4 at the left and 30 - 22 = 8 at the right, make 12. Height:
    // without row cuts the whole 30 is one fixed row. The column cuts are passed as 22, 4, so they
    // need not be in ascending order.
    QCOMPARE(image.minimumSize(), QSize(12, 30));
    const QImage img = render(image, QSize(100, 60), QRect(0, 0, 100, 60));
    QCOMPARE(img.pixel(3, 0), kCell[0][0]);
    QCOMPARE(img.pixel(4, 0), kCell[0][1]);
    // The right-hand column keeps its 8 pixels and starts at 100 - 8 = 92.
    QCOMPARE(img.pixel(92, 0), kCell[0][2]);
    QCOMPARE(img.pixel(0, 11), kCell[0][0]);
    // The height doubles from 30 to 60, so the source edge at 6 lands on 12; the pairs 11 / 12 and
    // 39 / 40 sit on either side of the two edges.
    QCOMPARE(img.pixel(0, 12), kCell[1][0]);
    QCOMPARE(img.pixel(0, 39), kCell[1][0]);
    QCOMPARE(img.pixel(0, 40), kCell[2][0]);
    QCOMPARE(img.pixel(99, 59), kCell[2][2]);
}

void TestCJiuGongImage::sizes()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const CJiuGongImage scaled(true, QStringLiteral("grid"), 4, 6, 8, 10);
    const CJiuGongImage fixed(false, QStringLiteral("grid"), 4, 6, 8, 10);
    QCOMPARE(scaled.size(), QSize(30, 30));
    // The smallest size is what the corners need: 4 + 8 = 12 by 6 + 10 = 16.
    QCOMPARE(scaled.minimumSize(), QSize(12, 16));
    pRes->setScale(2.0);
    QCOMPARE(scaled.size(), QSize(60, 60));
    QCOMPARE(scaled.minimumSize(), QSize(24, 32));
    // Built with the flag off, so it ignores the scale of 2 that doubled the other image.
    QCOMPARE(fixed.size(), QSize(30, 30));
    // Insets larger than the picture meet in the middle.
    const CJiuGongImage overlapping(true, QStringLiteral("grid"), 40, 0, 20, 0);
    // The scale is still 2.0. Insets of 40 and 20 exceed the 30-pixel picture, so together they
    // are held to 30, which doubles to 60; unlimited they would give 120.
    QCOMPARE(overlapping.minimumSize().width(), 60);
}

QTEST_MAIN(TestCJiuGongImage)
#include "tst_cjiugongimage.moc"
