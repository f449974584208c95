// CNStateImage: one frame of a strip per state, with the fall-backs for states
// the strip lacks.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CNStateImage.h"
#include "common/ThemeReset.h"

using namespace Wg;

namespace {

// The index is the frame number in the strip. The colours are all different, so a wrong frame is
// recognised from any one pixel.
const QRgb kFrames[4] = { 0xffff0000, 0xff00ff00, 0xff0000ff, 0xff808080 };

// Lays nFrames flat 20 x 10 frames side by side. nFrames must not exceed 4, the number of colours
// in kFrames. crispEdges keeps the frame borders free of blended pixels.
QByteArray stripSvg(int nFrames)
{
    QString qs = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='10' "
                                "shape-rendering='crispEdges'>")
                     .arg(20 * nFrames);
    for (int i = 0; i < nFrames; ++i)
        qs += QStringLiteral("<rect x='%1' width='20' height='10' fill='%2'/>")
                  .arg(20 * i)
                  .arg(QColor(kFrames[i]).name());
    return (qs + QStringLiteral("</svg>")).toUtf8();
}

bool writeFile(const QString &qsPath, const QByteArray &text)
{
    QFile file(qsPath);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// True when every pixel of the image is the colour.
bool isFilled(const QImage &img, QRgb color)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != color)
                return false;
    // For a null image the loops never run, so without this test a failed pixmap would count as
    // correctly filled.
    return !img.isNull();
}

} // namespace

// One theme with a three-frame and a four-frame strip serves all tests. Only the scale changes
// between them, and cleanup() sets it back after every row.
class TestCNStateImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void frames_data();
    void frames();
    void missingDisabledFrameIsDimmed();
    void drawPicksTheFrame();
    void stateCountBelowOne();

private:
    QTemporaryDir m_dir;
};

void TestCNStateImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This strip stops at frame 2, so the disabled state, number 3, has no frame of its own.
    QVERIFY(writeFile(m_dir.filePath("three.svg"), stripSvg(3)));
    QVERIFY(writeFile(m_dir.filePath("four.svg"), stripSvg(4)));
    const QString qsTheme = m_dir.filePath("theme.json");
    QVERIFY(writeFile(qsTheme, R"({"name": "statetest", "images": {
        "three": "three.svg", "four": "four.svg"}})"));
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(qsTheme));
}

void TestCNStateImage::cleanup()
{
    CSingletonT<CUiResource>::instance()->setScale(1.0);
}

void TestCNStateImage::cleanupTestCase()
{
    WgTest::resetTheme();
}

void TestCNStateImage::frames_data()
{
    QTest::addColumn<double>("dScale");
    QTest::addColumn<int>("nState");
    QTest::addColumn<int>("nFrame");

    // 1.5 is included because scaled frame edges are where a neighbour's colour could leak in.
    for (double dScale : { 1.0, 1.5 }) {
        const QByteArray scale = QByteArray::number(dScale);
        QTest::newRow("normal at " + scale) << dScale << 0 << 0;
        QTest::newRow("hover at " + scale) << dScale << 1 << 1;
        QTest::newRow("pressed at " + scale) << dScale << 2 << 2;
        QTest::newRow("disabled at " + scale) << dScale << 3 << 3;
    }
    // A state outside 0 to 3, on either side, falls back to frame 0.
    QTest::newRow("unknown state") << 1.0 << 9 << 0;
    QTest::newRow("negative state") << 1.0 << -1 << 0;
}

void TestCNStateImage::frames()
{
    QFETCH(double, dScale);
    QFETCH(int, nState);
    QFETCH(int, nFrame);

    CSingletonT<CUiResource>::instance()->setScale(dScale);
    const CNStateImage image(QStringLiteral("four"), 4);
    QCOMPARE(image.stateCount(), 4);
    // The size is that of one frame and not of the strip: at 1.5 it is 30 x 15, though the scaled
    // strip is 120 wide.
    QCOMPARE(image.size(), QSize(qRound(20 * dScale), qRound(10 * dScale)));
    // Every pixel, edges included: no bleeding from the neighbouring frame.
    QVERIFY(isFilled(image.pixmap(nState).toImage(), kFrames[nFrame]));
}

void TestCNStateImage::missingDisabledFrameIsDimmed()
{
    const CNStateImage image(QStringLiteral("three"), 3);
    // Format_ARGB32 stores colour apart from alpha, so a half-transparent red still reads as red
    // 255.
    const QImage disabled
        = image.pixmap(ImageState_Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(disabled.size(), QSize(20, 10));
    // fromRgba() keeps the alpha; the plain QColor(QRgb) constructor would drop it and report 255.
    const QColor pixel = QColor::fromRgba(disabled.pixel(10, 5));
    // A range and not an exact value: the frame must be clearly dimmed yet still visible.
    QVERIFY2(pixel.alpha() > 60 && pixel.alpha() < 160, qPrintable(QString::number(pixel.alpha())));
    QCOMPARE(pixel.red(), 255);
    QCOMPARE(pixel.green(), 0);
}

void TestCNStateImage::drawPicksTheFrame()
{
    const CNStateImage image(QStringLiteral("three"), 3);
    QImage img(QSize(30, 30), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    image.draw(&painter, QRect(0, 0, 30, 30), ImageState_Pressed);
    painter.end();
    QCOMPARE(img.pixel(15, 15), kFrames[2]);
    // Centred in 30 x 30, the 20 x 10 frame starts at x (30 - 20) / 2 = 5 and y (30 - 10) / 2 =
    // 10. This is its first pixel, and x = 4 beside it must stay transparent.
    QCOMPARE(img.pixel(5, 10), kFrames[2]);
    QCOMPARE(img.pixel(4, 10), 0u);
}

void TestCNStateImage::stateCountBelowOne()
{
    const CNStateImage image(QStringLiteral("three"), 0);
    // A count of 0 is raised to 1, which avoids dividing the strip by zero; the single frame is
    // then the whole strip, 3 x 20 = 60 wide.
    QCOMPARE(image.stateCount(), 1);
    QCOMPARE(image.size(), QSize(60, 10));
}

QTEST_MAIN(TestCNStateImage)
#include "tst_cnstateimage.moc"
