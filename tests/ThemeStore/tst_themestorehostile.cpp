// The theme store used as a careless host or a hostile theme file would: every
// case ends in a neutral value or a warning, never a crash or a giant buffer.

#include <QtTest>

#include <QTemporaryDir>

#include <memory>

#include "BaseUtils/WgLog.h"
#include "ThemeStore/CUiResource.h"
#include "ThemeStore/CUiResourceChangeHandler.h"
#include "common/CLogCapture.h"
#include "common/ThemeReset.h"

using Wg::CUiResource;
using Wg::uiResource;

namespace {

// The WARN level in the integer form that each log.count() call of this file passes.
constexpr int kWarn = log4cxx::Level::WARN_INT;

// Loads JSON text as a theme whose images live in dir.
bool loadJson(const QByteArray &baJson, const QString &qsDir = QStringLiteral(":/themes/light"))
{
    return uiResource()->loadThemeData(baJson, qsDir);
}

} // namespace

// Every case works on the one store reached through uiResource(), so a theme or scale set by one
// case would still be there for the next if cleanup() did not run in between. The tests take their
// JSON through loadJson() and watch the log with a CLogCapture opened before the step that is
// expected to warn.
class tst_ThemeStoreHostile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void hugeNumbersAreClamped_data();
    void hugeNumbersAreClamped();
    void sheetBreakingNamesAreRefused_data();
    void sheetBreakingNamesAreRefused();
    void sheetsQuoteTheirTexts();
    void hugeSvgIsRenderedWithinTheCap();
    void hostileKeysGiveNeutralValues();
    void releaseAndRecreateRepeatedly();
};

void tst_ThemeStoreHostile::cleanup()
{
    // Qt Test calls cleanup() after each data row, not just once per test function, so a row that
    // left a 4.0 scale or a broken theme does not colour the next one.
    WgTest::resetTheme();
}

void tst_ThemeStoreHostile::hugeNumbersAreClamped_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("warns");
    // The weight rows expect no warning: an extreme weight is brought into range silently, while
    // an extreme size is reported.
    QTest::newRow("weight 1e300") << QByteArray(R"({"fonts":{"f":{"size":12,"weight":1e300}}})")
                                  << false;
    QTest::newRow("weight -1e300")
        << QByteArray(R"({"fonts":{"f":{"size":12,"weight":-1e300}}})") << false;
    // 2147483648 is one more than the largest 32-bit int, so this row catches a conversion to int
    // made before the range check.
    QTest::newRow("weight past int")
        << QByteArray(R"({"fonts":{"f":{"size":12,"weight":2147483648}}})") << false;
    QTest::newRow("font size 1e20") << QByteArray(R"({"fonts":{"f":{"size":1e20}}})") << true;
    // The two "sizes" rows define no font at all, so the test's getFont("f") then asks for an
    // unknown key and must still give a usable font.
    QTest::newRow("size 1e30") << QByteArray(R"({"sizes":{"f":1e30}})") << true;
    QTest::newRow("size -1e30") << QByteArray(R"({"sizes":{"f":-1e30}})") << true;
}

void tst_ThemeStoreHostile::hugeNumbersAreClamped()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, warns);
    WgTest::CLogCapture log(Wg::kStdLoggerName);
    QVERIFY(loadJson(json));
    // Compared as a bool, so a row with warns set to false fails on any clamp message and a row
    // with true needs at least one.
    QCOMPARE(log.count(QStringLiteral("clamped"), kWarn) > 0, warns);
    // The limits below are checked at four times the normal size, so they must hold after scaling
    // and not merely for the number stored from the JSON.
    uiResource()->setScale(4.0);
    const QFont *pFont = uiResource()->getFont(QStringLiteral("f"));
    // 0 to 99 is the weight scale of QFont in Qt 5.
    QVERIFY(pFont->weight() >= 0 && pFont->weight() <= 99);
    // pixelSize() is -1 for a font set in points, so the lower bound also proves that a pixel size
    // was set.
    QVERIFY(pFont->pixelSize() > 0 && pFont->pixelSize() <= 4000);
    const int nSize = uiResource()->getSize(QStringLiteral("f"));
    QVERIFY(qAbs(nSize) <= 400000);
}

void tst_ThemeStoreHostile::sheetBreakingNamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    // The JSON parser turns \" into a plain quote, so the family reads X";}
    // QWidget{background:red. Pasted into a sheet, it would end the string and the block and open
    // a rule of its own.
    QTest::newRow("family closing the declaration")
        << QByteArray(R"({"fonts":{"f":{"family":"X\";} QWidget{background:red}","size":12}}})");
    QTest::newRow("family with a newline")
        << QByteArray(R"({"fonts":{"f":{"family":"X\n}","size":12}}})");
    // No quote is needed here: the ");" would end a url() written without quotes.
    QTest::newRow("image closing the url")
        << QByteArray(R"({"images":{"f":"a.svg);} QWidget{background:red"}})");
    // Uses the object form of an image entry, where the other image row uses the plain string
    // form; both have to be checked.
    QTest::newRow("image with a quote") << QByteArray(R"({"images":{"f":{"file":"a\".svg"}}})");
}

void tst_ThemeStoreHostile::sheetBreakingNamesAreRefused()
{
    QFETCH(QByteArray, json);
    WgTest::CLogCapture log(Wg::kStdLoggerName);
    // A refused name does not reject the theme: the load still succeeds and only the entry is
    // dropped.
    QVERIFY(loadJson(json));
    QCOMPARE(log.count(QStringLiteral("style sheet cannot hold"), kWarn), 1);
    // Each row defines "f" either as a font or as an image, never both. Joining the two sheets
    // lets one check serve all rows, with the other getter meeting an unknown key.
    const QString qsSheet = uiResource()->getFontSheet(uiResource()->getFont(QStringLiteral("f")))
        + uiResource()->getImageSheet(QStringLiteral("f"));
    QVERIFY2(!qsSheet.contains(QLatin1Char('{')) && !qsSheet.contains(QLatin1String("red")),
             qPrintable(qsSheet));
    QVERIFY(uiResource()->getImagePath(QStringLiteral("f")).isEmpty());
}

void tst_ThemeStoreHostile::sheetsQuoteTheirTexts()
{
    // A family with a space and a fall-back list: each quoted, so a widget
    // given the sheet gets the families in order.
    QVERIFY(loadJson(R"({"fonts":{"f":{"family":"Noto Sans CJK SC,DejaVu Sans","size":13}},
                         "images":{"i":"images/btn_add_basket.svg"}})"));
    const QString qsFont = uiResource()->getFontSheet(uiResource()->getFont(QStringLiteral("f")));
    QVERIFY2(qsFont.startsWith(QLatin1String("font-family:\"Noto Sans CJK SC\", \"DejaVu Sans\";")),
             qPrintable(qsFont));
    const QString qsImage = uiResource()->getImageSheet(QStringLiteral("i"));
    QCOMPARE(
        qsImage,
        QStringLiteral("image: url(\"%1\");").arg(uiResource()->getImagePath(QStringLiteral("i"))));
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { %1 }").arg(qsFont));
    // A style sheet is applied when the widget is polished, which normally waits until it is
    // shown. Without this call the font read below could still be the default one.
    widget.ensurePolished();
    QCOMPARE(widget.font().pixelSize(), 13);
    QCOMPARE(widget.font().family(), QStringLiteral("Noto Sans CJK SC"));
}

void tst_ThemeStoreHostile::hugeSvgIsRenderedWithinTheCap()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile svg(dir.filePath(QStringLiteral("giant.svg")));
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="500000">)"
              R"(<rect width="1000000" height="500000" fill="#f00"/></svg>)");
    // Closing flushes the buffered bytes, so the store reads a complete file.
    svg.close();
    QVERIFY(loadJson(R"({"images":{"giant":"giant.svg"}})", dir.path()));

    WgTest::CLogCapture log(Wg::kStdLoggerName);
    const QPixmap natural = uiResource()->getPixmap(QStringLiteral("giant"));
    // The picture is 1000000 x 500000. Bringing the longer side down to 4096 and keeping the 2:1
    // shape gives 2048 for the other.
    QCOMPARE(natural.size(), QSize(4096, 2048));
    const QPixmap asked = uiResource()->getPixmap(QStringLiteral("giant"), QSize(40000, 20));
    // Shrinking 40000 x 20 by 4096 / 40000 leaves about 2 rows; the height check guards against a
    // thin side that rounds to zero.
    QVERIFY(asked.width() <= 4096 && asked.height() >= 1);
    // One warning for each of the two oversized requests above.
    QCOMPARE(log.count(QStringLiteral("rendered within"), kWarn), 2);
    // A sane size is drawn as asked, without a word.
    log.clear();
    QCOMPARE(uiResource()->getPixmap(QStringLiteral("giant"), QSize(32, 16)).size(), QSize(32, 16));
    QCOMPARE(log.count(QString(), kWarn), 0);
}

void tst_ThemeStoreHostile::hostileKeysGiveNeutralValues()
{
    const QString qsHuge(1 << 20, QLatin1Char('k'));
    // A low surrogate without its high half is not valid UTF-16, so it has no proper UTF-8 form.
    const QString qsSurrogate(QChar(0xDC00));
    for (const QString &qsKey : { qsHuge, qsSurrogate, QString() }) {
        // The result is dereferenced at once: an unknown colour is a pointer to mid grey, never
        // null, whereas an unknown icon is a null pointer that callers must check.
        QCOMPARE(*uiResource()->getColor(qsKey), QColor(128, 128, 128));
        QCOMPARE(uiResource()->getSize(qsKey), 0);
        QVERIFY(uiResource()->getPixmap(qsKey).isNull());
        QCOMPARE(uiResource()->getIcon(qsKey), static_cast<const QIcon *>(nullptr));
        QVERIFY(uiResource()->getImageSheet(qsKey).isEmpty());
    }
    // Scales that are no number fall back to 100 %, absurd ones are clamped.
    uiResource()->setScale(-1e300);
    QCOMPARE(uiResource()->scale(), 0.5);
    // The scale is 0.5 at this point, so reading 1.0 afterwards shows that NaN resets it and does
    // not just leave the old value.
    uiResource()->setScale(qQNaN());
    QCOMPARE(uiResource()->scale(), 1.0);
    uiResource()->setScale(-qInf());
    QCOMPARE(uiResource()->scale(), 1.0);
}

void tst_ThemeStoreHostile::releaseAndRecreateRepeatedly()
{
    for (int i = 0; i < 5; ++i) {
        QVERIFY(Wg::CSingletonT<CUiResource>::release());
        // The release destroyed the store, so uiResource() builds a new one on each pass, and it
        // must be able to load a theme from scratch.
        QVERIFY(uiResource()->loadTheme(i % 2 ? QStringLiteral("dark") : QStringLiteral("light")));
    }
    // A themed object alive keeps the store; its pointers stay good.
    auto pHandler = std::make_unique<Wg::CUiResourceChangeHandler>();
    const QColor *pColor = uiResource()->getColor(QStringLiteral("clr_text_default"));
    WgTest::CLogCapture log(Wg::kStdLoggerName);
    QVERIFY(!Wg::CSingletonT<CUiResource>::release());
    // The colour belongs to the store, so this read is valid only because the release was refused.
    // Once the release at the end succeeds, pColor must not be used.
    QVERIFY(pColor->isValid());
    QCOMPARE(log.count(QStringLiteral("not released"), kWarn), 1);
    // The handler has to go first; the same release() call that failed above then succeeds.
    pHandler.reset();
    QVERIFY(Wg::CSingletonT<CUiResource>::release());
}

// Creates the QApplication that the pixmaps and the QWidget in these tests need.
QTEST_MAIN(tst_ThemeStoreHostile)
#include "tst_themestorehostile.moc"
