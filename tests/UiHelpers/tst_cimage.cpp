// CImage: its size at the display scale and where it lands when drawn.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CImage.h"
#include "common/ThemeReset.h"

using namespace Wg;

namespace {

// Fully opaque, so it reads back unchanged from the premultiplied canvas.
const QRgb kRed = 0xffff0000;

// True only if the file opened and took every byte. WriteOnly truncates an existing file, so
// rewriting a picture leaves nothing of the old one, and the QFile destructor flushes and closes
// before the caller goes on.
bool writeFile(const QString &qsPath, const QByteArray &text)
{
    QFile file(qsPath);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QImage canvas(const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. paintedRect() treats any alpha above zero as painted, so
    // the canvas must start out transparent.
    img.fill(Qt::transparent);
    return img;
}

// The bounding box of the painted (non-transparent) pixels.
QRect paintedRect(const QImage &img)
{
    // Starts as a null rectangle, which uniting with the first painted pixel replaces. If nothing
    // was painted it stays null, which nullImage() relies on.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// The theme is loaded once for all tests and cleanup() restores only the scale. A test that
// changes a picture or the theme therefore has to put it back itself, as the last one does.
class TestCImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void sizeFollowsScale();
    void nullImage();
    void drawAligned_data();
    void drawAligned();
    void drawAtPoint();
    void drawStretched();
    void fileChangedOnDiskIsReadAgainWithTheTheme();

private:
    QTemporaryDir m_dir;
    // Kept so that the last test can load the same theme file a second time.
    QString m_qsTheme;
};

void TestCImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(writeFile(m_dir.filePath("bar.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                      "<rect width='20' height='10' fill='#ff0000'/></svg>"));
    QVERIFY(writeFile(m_dir.filePath("dot.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='6' height='6'>"
                      "<rect width='6' height='6' fill='#00ff00'/></svg>"));
    m_qsTheme = m_dir.filePath("theme.json");
    QVERIFY(writeFile(m_qsTheme, R"({"name": "imagetest", "images": {
        "bar": "bar.svg", "dot": "dot.svg"}})"));
    // The theme names its pictures without a folder; they are found because they lie beside
    // theme.json, and they are written first.
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsTheme));
}

void TestCImage::cleanup()
{
    CSingletonT<CUiResource>::instance()->setScale(1.0);
}

void TestCImage::cleanupTestCase()
{
    WgTest::resetTheme();
}

void TestCImage::sizeFollowsScale()
{
    CImage image(QStringLiteral("bar"));
    QCOMPARE(image.size(), QSize(20, 10));
    CSingletonT<CUiResource>::instance()->setScale(1.5);
    // The same object, built at scale 1.0, now reports 20 x 1.5 by 10 x 1.5: the size is worked
    // out when asked for and not fixed at construction.
    QCOMPARE(image.size(), QSize(30, 15));
    QCOMPARE(image.pixmap().size(), QSize(30, 15));
    image.setImage(QStringLiteral("dot"));
    QCOMPARE(image.key(), QStringLiteral("dot"));
    // The new key is used at the scale still in force: 6 x 1.5 = 9.
    QCOMPARE(image.size(), QSize(9, 9));
}

void TestCImage::nullImage()
{
    const CImage empty;
    QVERIFY(empty.isNull());
    QCOMPARE(empty.size(), QSize(0, 0));
    QVERIFY(empty.pixmap().isNull());
    const CImage missing(QStringLiteral("no_such_picture"));
    QVERIFY(missing.isNull());
    QImage img = canvas(QSize(10, 10));
    QPainter painter(&img);
    // Both draw() forms are tried, as each must cope with a picture that does not exist.
    missing.draw(&painter, QRect(0, 0, 10, 10));
    missing.draw(&painter, 0, 0);
    painter.end();
    QVERIFY(paintedRect(img).isNull());
}

void TestCImage::drawAligned_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("expected");

    // Centring 20 x 10 in 40 x 40 leaves (40 - 20) / 2 = 10 at the left and (40 - 10) / 2 = 15
    // above.
    QTest::newRow("centred") << QRect(0, 0, 40, 40) << int(Qt::AlignCenter)
                             << QRect(10, 15, 20, 10);
    QTest::newRow("top left") << QRect(5, 5, 40, 40) << int(Qt::AlignLeft | Qt::AlignTop)
                              << QRect(5, 5, 20, 10);
    // The far edges line up: 40 - 20 = 20 across and 40 - 10 = 30 down.
    QTest::newRow("bottom right") << QRect(0, 0, 40, 40) << int(Qt::AlignRight | Qt::AlignBottom)
                                  << QRect(20, 30, 20, 10);
    // Too small: scaled down, aspect kept, still centred.
    QTest::newRow("shrunk to fit")
        << QRect(0, 0, 10, 10) << int(Qt::AlignCenter) << QRect(0, 2, 10, 5);
}

void TestCImage::drawAligned()
{
    QFETCH(QRect, rect);
    QFETCH(int, align);
    QFETCH(QRect, expected);

    const CImage image(QStringLiteral("bar"));
    QImage img = canvas(QSize(50, 50));
    QPainter painter(&img);
    image.draw(&painter, rect, ImageState_Normal, Qt::Alignment(align));
    // The painter must let go of the image before its pixels are read.
    painter.end();
    // In the shrunk row the picture is halved to 10 x 5, and the 5 spare rows put its top at 5 / 2
    // = 2, rounded down.
    QCOMPARE(paintedRect(img), expected);
    QCOMPARE(img.pixel(expected.center()), kRed);
}

void TestCImage::drawAtPoint()
{
    CSingletonT<CUiResource>::instance()->setScale(2.0);
    const CImage image(QStringLiteral("bar"));
    QImage img = canvas(QSize(60, 40));
    QPainter painter(&img);
    image.draw(&painter, 3, 4);
    painter.end();
    // At scale 2.0 the picture is 40 x 20 and ends at x 43, y 24, well inside the 60 x 40 canvas,
    // so clipping cannot hide a wrong size.
    QCOMPARE(paintedRect(img), QRect(3, 4, 40, 20));
}

void TestCImage::drawStretched()
{
    const CImage image(QStringLiteral("bar"));
    QImage img = canvas(QSize(50, 50));
    QPainter painter(&img);
    image.drawStretched(&painter, QRect(1, 2, 45, 33));
    painter.end();
    // 45 x 33 is far from the picture's 2:1 shape: unlike draw(), this fills the rectangle without
    // keeping the aspect.
    QCOMPARE(paintedRect(img), QRect(1, 2, 45, 33));
}

void TestCImage::fileChangedOnDiskIsReadAgainWithTheTheme()
{
    // Sizes are read once per file; a theme loaded again may name a file
    // that changed meanwhile.
    QCOMPARE(CImage(QStringLiteral("bar")).size(), QSize(20, 10));
    // Both sides change, so a remembered 20 x 10 cannot pass for the new size.
    QVERIFY(writeFile(m_dir.filePath("bar.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='8'>"
                      "<rect width='40' height='8' fill='#ff0000'/></svg>"));
    // Same path and same keys: loading the theme again is what makes the store drop the size it
    // had read.
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsTheme));
    QCOMPARE(CImage(QStringLiteral("bar")).size(), QSize(40, 8));
    // Puts the original picture back and reloads it, since cleanup() does neither and other tests
    // expect 20 x 10.
    QVERIFY(writeFile(m_dir.filePath("bar.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                      "<rect width='20' height='10' fill='#ff0000'/></svg>"));
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(m_qsTheme));
}

QTEST_MAIN(TestCImage)
#include "tst_cimage.moc"
