// CSimpleText: the extent of a text in a theme font, elision, and drawing that
// stays inside its rectangle.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CSimpleText.h"
#include "common/PaintChecks.h"
#include "common/ThemeReset.h"

using namespace Wg;
using WgTest::paintedRect;

namespace {

const QString kFont = QStringLiteral("fnt_default_normal");
const QString kColor = QStringLiteral("clr_text_default");
// At 44 characters this is far wider than the 80 and 70 pixel limits used below, so it has to be
// elided or cut.
const QString kLong = QStringLiteral("Limit order 600519 buy 100 shares at 1688.00");

// The canvas starts fully transparent, so paintedRect() finds just the pixels the text drew. It
// may be larger than rect, which makes drawing outside rect visible.
QImage draw(const CSimpleText &text, const QSize &canvas, const QRect &rect, int nFlags)
{
    QImage img(canvas, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    text.draw(&painter, rect, nFlags);
    // Releases img from the painter before it is returned, because a paint device must not go away
    // or be handed on while a painter is active on it.
    painter.end();
    return img;
}

} // namespace

class TestCSimpleText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and again before each data row, so the scale of
    // 2 set in sizeFollowsScale is followed by a theme reset.
    void init() { WgTest::resetTheme(); }
    void cleanupTestCase() { WgTest::resetTheme(); }

    void sizeOfText();
    void sizeOfLines();
    void sizeFollowsScale();
    void textWidth_eachFontItsOwn_data();
    void textWidth_eachFontItsOwn();
    void lineHeight();
    void elidedText();
    void drawStaysInside();
    void drawAlignment_data();
    void drawAlignment();
};

void TestCSimpleText::sizeOfText()
{
    // The expected numbers come from the theme's own font, so the test holds whatever family or
    // size the theme names.
    const QFontMetrics fm(*CSingletonT<CUiResource>::instance()->getFont(kFont));
    const QSize size = CSimpleText::getSize(QStringLiteral("委托价格"), kFont);
    QCOMPARE(size, QSize(fm.horizontalAdvance(QStringLiteral("委托价格")), fm.height()));
    // An ideographic space widens the text, as check boxes are sized by it.
    QVERIFY(CSimpleText::getSize(QStringLiteral("委托价格") + QChar(0x3000), kFont).width()
            > size.width());
    // An empty text still counts as one line: no width, but the full font height.
    const QSize empty = CSimpleText::getSize(QString(), kFont);
    QCOMPARE(empty.width(), 0);
    QCOMPARE(empty.height(), fm.height());
    // A key the theme lacks measures in the neutral font instead of failing.
    QVERIFY(CSimpleText::getSize(QStringLiteral("abc"), QStringLiteral("missing_font")).width()
            > 0);
}

void TestCSimpleText::sizeOfLines()
{
    // The widest line sets the width. "1" is narrower than "1688.00", so adding it as a first line
    // must leave the width as it was.
    const QSize one = CSimpleText::getSize(QStringLiteral("1688.00"), kFont);
    const QSize two = CSimpleText::getSize(QStringLiteral("1\n1688.00"), kFont);
    QCOMPARE(two.width(), one.width());
    const QFontMetrics fm(*CSingletonT<CUiResource>::instance()->getFont(kFont));
    // The distance between lines is lineSpacing(), which includes the leading. The last line adds
    // just height(), so no leading follows it.
    QCOMPARE(two.height(), fm.lineSpacing() + fm.height());
}

void TestCSimpleText::sizeFollowsScale()
{
    const QSize at1 = CSimpleText::getSize(kLong, kFont);
    CSingletonT<CUiResource>::instance()->setScale(2.0);
    const QSize at2 = CSimpleText::getSize(kLong, kFont);
    // The bound is 1.7 times and not 2, since hinting and rounding keep glyph widths from growing
    // in exact proportion. A width of 200 at scale 1 must exceed 340 at scale 2.
    QVERIFY2(at2.width() > at1.width() * 17 / 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(at1.width()).arg(at2.width())));
    QVERIFY(at2.height() > at1.height());
}

void TestCSimpleText::textWidth_eachFontItsOwn_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("unit") << QStringLiteral("股");
    QTest::newRow("digits") << QStringLiteral("1688.00");
    QTest::newRow("long") << kLong + kLong;
    QTest::newRow("empty") << QString();
}

void TestCSimpleText::textWidth_eachFontItsOwn()
{
    // Widths are remembered per font: asking in turn in fonts that differ
    // only in weight or size must never answer another font's width.
    QFETCH(QString, text);
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    // Takes a copy, so the variants below are made without touching the font the theme store
    // holds.
    QFont normal = *pRes->getFont(kFont);
    QFont bold = normal;
    bold.setBold(true);
    QFont large = normal;
    // Doubling needs a theme font sized in pixels, as pixelSize() returns -1 for a font sized in
    // points.
    large.setPixelSize(normal.pixelSize() * 2);
    // In the first round each font is asked right after a similar one. The second round asks again
    // once all three widths may be remembered, so normal is also checked after large.
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (const QFont &font : { normal, bold, large })
            QCOMPARE(CSimpleText::textWidth(text, font),
                     QFontMetrics(font).horizontalAdvance(text));
    }
    // An empty text is 0 wide in both fonts, so the strict comparison applies to the other rows
    // only.
    if (!text.isEmpty())
        QVERIFY(CSimpleText::textWidth(text, large) > CSimpleText::textWidth(text, normal));
}

void TestCSimpleText::lineHeight()
{
    CSimpleText text(QStringLiteral("a\nb\nc"), kColor, kFont);
    text.setLineHeight(30);
    // A set line height replaces the font's own metrics for each line, the last included: 3 lines
    // of 30 make 90.
    QCOMPARE(text.size().height(), 90);
    // The static overload takes the font and line height directly and follows the same rule: 2
    // lines of 25 make 50.
    QCOMPARE(CSimpleText::getSize(QStringLiteral("a\nb"),
                                  *CSingletonT<CUiResource>::instance()->getFont(kFont), 25)
                 .height(),
             50);
    // A negative height is stored as 0.
    text.setLineHeight(-4);
    QCOMPARE(text.lineHeight(), 0);
}

void TestCSimpleText::elidedText()
{
    const QString qsShort = QStringLiteral("600519");
    // Six digits need far less than 1000 pixels, so the text must come back without an ellipsis.
    QCOMPARE(CSimpleText::elidedText(qsShort, kFont, 1000), qsShort);
    const QString qsElided = CSimpleText::elidedText(kLong, kFont, 80);
    // U+2026 is the single ellipsis character. The 80 pixels checked below include it, so room for
    // it has to come out of the kept text.
    QVERIFY(qsElided.endsWith(QChar(0x2026)));
    QVERIFY(qsElided.size() < kLong.size());
    QVERIFY(CSimpleText::getSize(qsElided, kFont).width() <= 80);
    // No width is left for any text, so at most one character may remain, and the call must cope
    // with the negative value.
    QVERIFY(CSimpleText::elidedText(kLong, kFont, -5).size() <= 1);
}

void TestCSimpleText::drawStaysInside()
{
    const CSimpleText text(kLong, kColor, kFont);
    // The canvas leaves 10 pixels free to the left, 220 to the right and 5 above and below, so
    // text running over any edge would land on the image and be seen.
    const QRect rect(10, 5, 70, 20);
    const QImage img = draw(text, QSize(300, 30), rect, Qt::AlignLeft | Qt::AlignVCenter);
    const QRect painted = paintedRect(img);
    QVERIFY(!painted.isNull());
    QVERIFY2(rect.contains(painted),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())));
    // Drawn in the theme colour.
    const QColor color = *CSingletonT<CUiResource>::instance()->getColor(kColor);
    // One exact match is enough, because antialiased edge pixels need not carry the pure theme
    // colour.
    bool bFound = false;
    for (int y = painted.top(); y <= painted.bottom() && !bFound; ++y)
        for (int x = painted.left(); x <= painted.right() && !bFound; ++x)
            bFound = QColor::fromRgba(img.pixel(x, y)).rgb() == color.rgb();
    QVERIFY(bFound);
}

void TestCSimpleText::drawAlignment_data()
{
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<bool>("bRight");

    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignVCenter) << true;
}

void TestCSimpleText::drawAlignment()
{
    QFETCH(int, nFlags);
    QFETCH(bool, bRight);

    const CSimpleText text(QStringLiteral("99"), kColor, kFont);
    // The centre of this rect is y = 19, so the painted centre may lie from 15 to 23. Digits have
    // no descenders, which puts their pixels off the middle of the line box.
    const QRect rect(0, 0, 200, 40);
    const QRect painted = paintedRect(draw(text, rect.size(), rect, nFlags));
    QVERIFY(!painted.isNull());
    // Two digits fill a small part of the 200 pixels, so the outer quarters tell left from right
    // without depending on exact glyph widths.
    if (bRight)
        QVERIFY(painted.left() > 150);
    else
        QVERIFY(painted.right() < 50);
    // Vertically centred either way.
    QVERIFY(qAbs(painted.center().y() - rect.center().y()) <= 4);
}

QTEST_MAIN(TestCSimpleText)
#include "tst_csimpletext.moc"
