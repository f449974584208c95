// CJiuGongBackgroundPainter: owns its nine-grid and draws it on request; no key,
// no background.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongBackgroundPainter.h"
#include "UiHelpers/CJiuGongImage.h"
#include "common/ThemeReset.h"

using namespace Wg;

namespace {

// Succeeds only if every byte was accepted; the file is closed on return, before the store reads
// it.
bool writeFile(const QString &qsPath, const QByteArray &text)
{
    QFile file(qsPath);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Paints the background over a whole canvas that starts transparent, so a pixel nobody painted
// reads as 0.
QImage paint(const CJiuGongBackgroundPainter &painter, const QSize &size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    painter.drawBackground(&p, QRect(QPoint(0, 0), size));
    p.end();
    return img;
}

} // namespace

// The tests share the theme loaded by initTestCase() and none of them changes it, so no reset is
// needed between them; each builds its own painter.
class TestCJiuGongBackgroundPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { WgTest::resetTheme(); }

    void drawsItsNineGrid();
    void emptyKeyDrawsNothing();
    void replaceAndRemove();

private:
    QTemporaryDir m_dir;
};

void TestCJiuGongBackgroundPainter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A 20 x 20 frame: a 2-pixel red border around a white centre.
    QVERIFY(writeFile(m_dir.filePath("frame.svg"),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20' "
                      "shape-rendering='crispEdges'><rect width='20' height='20' fill='#ff0000'/>"
                      "<rect x='2' y='2' width='16' height='16' fill='#ffffff'/></svg>"));
    const QString qsTheme = m_dir.filePath("theme.json");
    QVERIFY(writeFile(qsTheme, R"({"name": "bgtest", "images": {"frame": "frame.svg"}})"));
    // Must come after both files are written, because the theme refers to frame.svg in the same
    // folder.
    QVERIFY(CSingletonT<CUiResource>::instance()->loadThemeFile(qsTheme));
}

void TestCJiuGongBackgroundPainter::drawsItsNineGrid()
{
    // The four insets equal the 2-pixel border, so the border forms the fixed cells and only the
    // white centre stretches.
    const CJiuGongBackgroundPainter painter(true, QStringLiteral("frame"), 2, 2, 2, 2);
    QVERIFY(painter.hasBackground());
    QVERIFY(painter.backgroundImage());
    const QImage img = paint(painter, QSize(120, 50));
    // The border stays 2 pixels wide however large the background.
    QCOMPARE(img.pixel(1, 25), 0xffff0000u);
    // x = 2 is the first column past the left border; were the picture stretched as a whole, the
    // border would be 2 x 120 / 20 = 12 pixels wide and this would be red.
    QCOMPARE(img.pixel(2, 25), 0xffffffffu);
    // The far border starts at 120 - 2 = 118 and 50 - 2 = 48, so this is its innermost corner
    // pixel and the next check reads the last pixel of the centre.
    QCOMPARE(img.pixel(118, 48), 0xffff0000u);
    QCOMPARE(img.pixel(117, 47), 0xffffffffu);
}

void TestCJiuGongBackgroundPainter::emptyKeyDrawsNothing()
{
    const CJiuGongBackgroundPainter none(true, QString(), -1, -1, -1, -1);
    QVERIFY(!none.hasBackground());
    QVERIFY(!none.backgroundImage());
    const CJiuGongBackgroundPainter byDefault;
    QVERIFY(!byDefault.hasBackground());
    // Drawing without a background is allowed and leaves the canvas untouched.
    QCOMPARE(paint(none, QSize(10, 10)).pixel(5, 5), 0u);
}

void TestCJiuGongBackgroundPainter::replaceAndRemove()
{
    CJiuGongBackgroundPainter painter;
    painter.setBackgroundImage(true, QStringLiteral("frame"), 2, 2, 2, 2);
    QCOMPARE(painter.backgroundImage()->insets(), QMargins(2, 2, 2, 2));
    QCOMPARE(paint(painter, QSize(30, 30)).pixel(0, 0), 0xffff0000u);
    // An empty key removes the picture set before, so no separate call is needed to clear it.
    painter.setBackgroundImage(true, QString(), 0, 0, 0, 0);
    QVERIFY(!painter.hasBackground());
    QCOMPARE(paint(painter, QSize(30, 30)).pixel(0, 0), 0u);
}

QTEST_MAIN(TestCJiuGongBackgroundPainter)
#include "tst_cjiugongbackgroundpainter.moc"
