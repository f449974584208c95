/*
 * Checks the shared store of theme colours, fonts, sizes and images. Shipped themes are compared
 * with their own JSON, and small user themes are written to a temporary folder to try good and
 * broken input. The remaining tests cover missing keys, scaling, the fixed-font switch and the
 * change signals. All tests use the same store, so init() resets it before each one; captured log
 * lines and signal spies show what a call reported as well as what it returned.
 */
#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "BaseUtils/WgLog.h"
#include "ThemeStore/CUiResource.h"
#include "common/CLogCapture.h"
#include "common/ThemeReset.h"

using Wg::CUiResource;
using WgTest::CLogCapture;

namespace {

// Reads the theme without going through the store's parser, so the expected values are independent
// of the code under test. The result is empty if the file cannot be opened or is not a JSON
// object.
QJsonObject shippedTheme(const QString &qsName)
{
    Wg::uiResource(); // registers the compiled-in resources
    QFile file(QStringLiteral(":/themes/%1/theme.json").arg(qsName));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// These two are the numeric values log4cxx gives its WARN and ERROR levels, used to filter
// captured lines.
constexpr int kWarn = 30000;
constexpr int kError = 40000;

// A plain red square, so the colour expected at its centre is the same at whatever size it is
// drawn.
const char *const kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                         R"(<rect width="8" height="8" fill="#ff0000"/></svg>)";

// A user theme in a temporary folder, with one image beside it.
class CUserTheme
{
public:
    // The picture is written before the theme that names it. The theme refers to it as
    // "pics/dot.svg", relative to its own folder. Both files are closed when the constructor
    // returns, so a loader sees their full content.
    explicit CUserTheme(const QByteArray &json)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("pics"));
        QFile svg(m_dir.filePath(QStringLiteral("pics/dot.svg")));
        svg.open(QIODevice::WriteOnly);
        svg.write(kSvg);
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(json);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("theme.json")); }
    QString file(const QString &qsName) const { return m_dir.filePath(qsName); }

private:
    // Removes the folder when the object ends, so a CUserTheme must live as long as its files are
    // read.
    QTemporaryDir m_dir;
};

} // namespace

class tst_CUiResource : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void builtinThemeMatchesItsFile_data();
    void builtinThemeMatchesItsFile();
    void themesDiffer();
    void unknownBuiltinThemeKeepsCurrent();

    void badThemeFileKeepsCurrent_data();
    void badThemeFileKeepsCurrent();
    void userThemeFromDisk();

    void unknownKeysAreNeutral();
    void unknownKeyWarnsOnce();

    void scale_data();
    void scale();
    void scaleIsBounded_data();
    void scaleIsBounded();
    void keptPointersFollowChanges();

    void registerCustomFontKey_data();
    void registerCustomFontKey();
    void registerCustomFontKeyWithoutTwin();
    void switchesNotifyOnlyOnChange();
};

// Qt Test calls this before each test function and each data row, so no row sees the theme, scale
// or switches of the one before.
void tst_CUiResource::init()
{
    WgTest::resetTheme(QStringLiteral("light"));
}

void tst_CUiResource::builtinThemeMatchesItsFile_data()
{
    QTest::addColumn<QString>("qsTheme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void tst_CUiResource::builtinThemeMatchesItsFile()
{
    QFETCH(QString, qsTheme);
    // The check that follows matters: with an empty object the sizes, fonts and images loops would
    // run zero times and prove nothing.
    const QJsonObject json = shippedTheme(qsTheme);
    QVERIFY(!json.isEmpty());

    // Opened before the load, so warnings from loading and from the lookups below both count.
    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getWarn());
    // For the "light" row this theme is already active, and loading it again must still succeed.
    QVERIFY(Wg::uiResource()->loadTheme(qsTheme));
    QCOMPARE(Wg::uiResource()->themeName(), qsTheme);

    const QJsonObject colors = json.value(QStringLiteral("colors")).toObject();
    QVERIFY(!colors.isEmpty());
    for (auto it = colors.begin(); it != colors.end(); ++it) {
        QVERIFY2(Wg::uiResource()->hasKey(it.key()), qPrintable(it.key()));
        QCOMPARE(*Wg::uiResource()->getColor(it.key()), QColor(it.value().toString()));
    }
    const QJsonObject sizes = json.value(QStringLiteral("sizes")).toObject();
    // Compares unscaled numbers, which relies on the reset leaving the scale at 1.0.
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        QCOMPARE(Wg::uiResource()->getSize(it.key()), it.value().toInt());
    const QJsonObject fonts = json.value(QStringLiteral("fonts")).toObject();
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QFont *pFont = Wg::uiResource()->getFont(it.key());
        QCOMPARE(pFont->pixelSize(), entry.value(QStringLiteral("size")).toInt());
        const bool bBold
            = entry.value(QStringLiteral("weight")).toString() == QLatin1String("bold");
        // Checks only which side of bold the font is on. An entry without a weight gives an empty
        // text and so counts as not bold.
        QCOMPARE(pFont->weight() >= QFont::Bold, bBold);
    }
    const QJsonObject images = json.value(QStringLiteral("images")).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        QVERIFY2(QFileInfo::exists(Wg::uiResource()->getImagePath(it.key())), qPrintable(it.key()));
        QVERIFY2(!Wg::uiResource()->getPixmap(it.key(), QSize(16, 16)).isNull(),
                 qPrintable(it.key()));
        QVERIFY(Wg::uiResource()->getIcon(it.key()) != nullptr);
        // An image entry is either a plain path or an object with more settings. Margins are
        // compared only if the array has all four numbers.
        if (it.value().isObject()) {
            const QJsonArray m = it.value().toObject().value(QStringLiteral("margins")).toArray();
            if (m.size() == 4)
                QCOMPARE(Wg::uiResource()->getImageMargins(it.key()),
                         QMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt()));
        }
    }
    // A complete shipped theme loads and answers without a single warning.
    QCOMPARE(log.messages(kWarn), QStringList());
}

void tst_CUiResource::themesDiffer()
{
    // Dereferenced into a copy on purpose. The object behind the pointer is updated by the next
    // theme load, so comparing through the pointer would compare dark with dark.
    const QColor light = *Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget"));
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    const QColor dark = *Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget"));
    QVERIFY(light != dark);
    // A dark theme has the darker background.
    QVERIFY(dark.lightness() < light.lightness());
}

void tst_CUiResource::unknownBuiltinThemeKeepsCurrent()
{
    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getInfo());
    // Listens during the failed load: a theme that cannot be loaded must not tell the widgets to
    // restyle.
    QSignalSpy spy(Wg::uiResource(), &CUiResource::sigThemeChanged);
    QVERIFY(!Wg::uiResource()->loadTheme(QStringLiteral("solarized")));
    QCOMPARE(Wg::uiResource()->themeName(), QStringLiteral("light"));
    QCOMPARE(spy.count(), 0);
    // Exactly one error line that names the theme; a second report of the same failure would fail
    // here too.
    QCOMPARE(log.count(QStringLiteral("solarized"), kError), 1);
}

void tst_CUiResource::badThemeFileKeepsCurrent_data()
{
    QTest::addColumn<bool>("bCreate");
    QTest::addColumn<QByteArray>("json");
    // Here bCreate is false, so the file is never written and the JSON column goes unused. The
    // "empty file" row differs in that a file exists but holds no JSON.
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("malformed JSON") << true << QByteArray("{ \"colors\": { \"clr_bg_widget\": ");
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("top level is an array") << true << QByteArray("[1, 2]");
    QTest::newRow("section is no object") << true << QByteArray("{\"colors\": 5}");
    // A valid object that holds none of the known sections is refused, so a JSON file made for
    // some other purpose does not pass as an empty theme.
    QTest::newRow("no section at all") << true << QByteArray("{\"name\": \"x\"}");
    // Five hex digits are not a form QColor accepts; six would be.
    QTest::newRow("bad colour") << true
                                << QByteArray("{\"colors\": {\"clr_bg_widget\": \"#12345\"}}");
    QTest::newRow("colour not a text")
        << true << QByteArray("{\"colors\": {\"clr_bg_widget\": 12}}");
    QTest::newRow("size not a number") << true << QByteArray("{\"sizes\": {\"siz_a\": \"big\"}}");
    // A size of 0 counts as missing, since a font needs a positive pixel size.
    QTest::newRow("font without size")
        << true << QByteArray("{\"fonts\": {\"fnt_a\": {\"size\": 0}}}");
}

void tst_CUiResource::badThemeFileKeepsCurrent()
{
    QFETCH(bool, bCreate);
    QFETCH(QByteArray, json);
    QTemporaryDir dir;
    const QString qsPath = dir.filePath(QStringLiteral("theme.json"));
    // The file object lives only inside this block, so it is closed and written out before the
    // load.
    if (bCreate) {
        QFile file(qsPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }
    // A copy of the colour in use, to show later that a refused file changed nothing, not even in
    // part.
    const QColor before = *Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget"));

    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getInfo());
    QSignalSpy spy(Wg::uiResource(), &CUiResource::sigThemeChanged);
    QString qsError;
    // The reason comes back through the second argument, and the log line must contain the same
    // text along with the path.
    QVERIFY(!Wg::uiResource()->loadThemeFile(qsPath, &qsError));

    QVERIFY(!qsError.isEmpty());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(Wg::uiResource()->themeName(), QStringLiteral("light"));
    QCOMPARE(*Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget")), before);
    // One clear error line naming the file and the reason.
    const QStringList errors = log.messages(kError);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(qsPath) && errors.front().contains(qsError),
             qPrintable(errors.front()));
}

void tst_CUiResource::userThemeFromDisk()
{
    // Covers the accepted spellings: colours with and without alpha, weight as a number and as a
    // word, a font without a family, images as a path and as an object, and one image whose file
    // does not exist.
    const CUserTheme theme(R"({
        "name": "mine",
        "colors": {"clr_bg_widget": "#123456", "clr_glass": "#80ff0000"},
        "fonts": {"fnt_title": {"family": "DejaVu Sans", "size": 20, "weight": 700},
                  "fnt_note": {"size": 9, "weight": "light", "italic": true}},
        "sizes": {"siz_gap": 10},
        "images": {"img_dot": "pics/dot.svg",
                   "img_frame": {"file": "pics/dot.svg", "margins": [1, 2, 3, 4]},
                   "img_lost": "pics/none.svg"}
    })");

    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getWarn());
    QSignalSpy spy(Wg::uiResource(), &CUiResource::sigThemeChanged);
    QVERIFY(Wg::uiResource()->loadThemeFile(theme.path()));
    // One load sends one signal, however many keys it brings.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(Wg::uiResource()->themeName(), QStringLiteral("mine"));

    QCOMPARE(*Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget")),
             QColor(0x12, 0x34, 0x56));
    QCOMPARE(Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_bg_widget")),
             QStringLiteral("#123456"));
    // In "#80ff0000" the alpha comes first: 0x80 is 128, followed by red 255, green 0 and blue 0.
    // A style sheet wants alpha last, hence rgba(255,0,0,128). The opaque colour above keeps its
    // short form.
    QCOMPARE(Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_glass")),
             QStringLiteral("rgba(255,0,0,128)"));
    QCOMPARE(Wg::uiResource()->getFont(QStringLiteral("fnt_title"))->pixelSize(), 20);
    // The file says 700, and the store must map that number to Qt's own bold value.
    QCOMPARE(Wg::uiResource()->getFont(QStringLiteral("fnt_title"))->weight(), int(QFont::Bold));
    QCOMPARE(Wg::uiResource()->getFont(QStringLiteral("fnt_note"))->weight(), int(QFont::Light));
    QVERIFY(Wg::uiResource()->getFont(QStringLiteral("fnt_note"))->italic());
    QCOMPARE(Wg::uiResource()->getSize(QStringLiteral("siz_gap")), 10);

    const QString qsDot = theme.file(QStringLiteral("pics/dot.svg"));
    // Compared as QFileInfo, so two spellings of the path to the same file are equal.
    QCOMPARE(QFileInfo(Wg::uiResource()->getImagePath(QStringLiteral("img_dot"))),
             QFileInfo(qsDot));
    QVERIFY(Wg::uiResource()->getImageSheet(QStringLiteral("img_dot")).contains(qsDot));
    QCOMPARE(Wg::uiResource()->getImageMargins(QStringLiteral("img_frame")), QMargins(1, 2, 3, 4));
    const QPixmap pixmap = Wg::uiResource()->getPixmap(QStringLiteral("img_dot"), QSize(16, 16));
    QCOMPARE(pixmap.size(), QSize(16, 16));
    // The picture is 8 by 8 and was asked for at 16 by 16. Red at (8, 8) shows it was scaled to
    // fill the pixmap and not drawn in one corner.
    QCOMPARE(pixmap.toImage().pixelColor(8, 8), QColor(Qt::red));
    QVERIFY(Wg::uiResource()->getIcon(QStringLiteral("img_dot")) != nullptr);
    QVERIFY(!Wg::uiResource()->getIcon(QStringLiteral("img_dot"))->isNull());

    // A missing picture is reported and left out; the theme still loads.
    QCOMPARE(log.count(QStringLiteral("img_lost"), kWarn), 1);
    // A missing icon is a null pointer, while a missing pixmap is a null object. Callers of
    // getIcon() have to test the pointer before using it.
    QCOMPARE(Wg::uiResource()->getIcon(QStringLiteral("img_lost")),
             static_cast<const QIcon *>(nullptr));
    QVERIFY(Wg::uiResource()->getPixmap(QStringLiteral("img_lost")).isNull());

    // Back to a shipped theme: the user's keys are gone again.
    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    // A load replaces the set of keys and does not merge, so nothing from the user theme lingers
    // under the shipped one.
    QVERIFY(!Wg::uiResource()->hasKey(QStringLiteral("siz_gap")));
}

void tst_CUiResource::unknownKeysAreNeutral()
{
    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getWarn());
    const QColor *pColor = Wg::uiResource()->getColor(QStringLiteral("clr_no_such"));
    // Colours and fonts come back as valid objects even for unknown keys, so callers may
    // dereference them unchecked. Sizes fall back to 0, and paths and sheets to an empty text.
    QVERIFY(pColor && pColor->isValid());
    QVERIFY(!Wg::uiResource()->getColorSheetByKey(QStringLiteral("ic_clr_no_such")).isEmpty());
    const QFont *pFont = Wg::uiResource()->getFont(QStringLiteral("fnt_no_such"));
    QVERIFY(pFont && pFont->pixelSize() > 0);
    // A null argument must still give a usable font sheet.
    QVERIFY(!Wg::uiResource()->getFontSheet(nullptr).isEmpty());
    QCOMPARE(Wg::uiResource()->getSize(QStringLiteral("siz_no_such")), 0);
    // Uses a key of its own: a missing key is reported only once, so asking for "siz_no_such"
    // again would add no warning to the count below.
    QCOMPARE(Wg::uiResource()->getOriginalSize(QStringLiteral("siz_no_such_2")), 0);
    QCOMPARE(Wg::uiResource()->getImagePath(QStringLiteral("img_no_such")), QString());
    QCOMPARE(Wg::uiResource()->getImageSheet(QStringLiteral("tc_img_no_such")), QString());
    QVERIFY(Wg::uiResource()->getPixmap(QStringLiteral("ic_img_no_such"), QSize(8, 8)).isNull());
    QCOMPARE(Wg::uiResource()->getImageMargins(QStringLiteral("img_no_such")), QMargins());
    QCOMPARE(Wg::uiResource()->getIcon(QStringLiteral("img_no_such_icon")),
             static_cast<const QIcon *>(nullptr));
    QVERIFY(!Wg::uiResource()->hasKey(QStringLiteral("clr_no_such")));
    // Nine different unknown keys are asked for above. The limit is a minimum, so the test does
    // not depend on the exact number of lines.
    QVERIFY(log.messages(kWarn).size() >= 8);
}

void tst_CUiResource::unknownKeyWarnsOnce()
{
    CLogCapture log(Wg::kStdLoggerName, log4cxx::Level::getWarn());
    // Nine lookups in all, but only two different keys. The colour key goes through two getters
    // that must share one memory of what was reported, which leaves two lines in total.
    for (int i = 0; i < 3; ++i) {
        Wg::uiResource()->getColor(QStringLiteral("clr_missing_once"));
        Wg::uiResource()->getColorSheetByKey(QStringLiteral("clr_missing_once"));
        Wg::uiResource()->getSize(QStringLiteral("siz_missing_once"));
    }
    // The quotes are part of the searched text, so a longer key containing this name would not
    // match.
    QCOMPARE(log.count(QStringLiteral("\"clr_missing_once\""), kWarn), 1);
    QCOMPARE(log.count(QStringLiteral("\"siz_missing_once\""), kWarn), 1);
    QCOMPARE(log.messages(kWarn).size(), 2);
}

void tst_CUiResource::scale_data()
{
    QTest::addColumn<double>("dScale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void tst_CUiResource::scale()
{
    QFETCH(double, dScale);
    const QJsonObject json = shippedTheme(QStringLiteral("light"));
    QSignalSpy spy(Wg::uiResource(), &CUiResource::sigScaleChanged);
    Wg::uiResource()->setScale(dScale);
    QCOMPARE(Wg::uiResource()->scale(), dScale);
    // Scale 1.0 is already in force after the reset, so that row must send no signal; the other
    // rows send one.
    QCOMPARE(spy.count(), dScale == 1.0 ? 0 : 1);

    const QJsonObject sizes = json.value(QStringLiteral("sizes")).toObject();
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        const int nOriginal = it.value().toInt();
        QCOMPARE(Wg::uiResource()->getOriginalSize(it.key()), nOriginal);
        // Rounded to the nearest whole pixel with halves going up: a size of 10 at 1.25 is 12.5
        // and becomes 13, where cutting would give 12. getOriginalSize() stays at 10.
        QCOMPARE(Wg::uiResource()->getSize(it.key()), int(std::lround(nOriginal * dScale)));
    }
    // Fonts follow the scale, except the "_fix" keys, which keep their pixels.
    const QJsonObject fonts = json.value(QStringLiteral("fonts")).toObject();
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        const int nPixels = it.value().toObject().value(QStringLiteral("size")).toInt();
        // The key's ending alone decides this, whatever the fixed-font switch says.
        const int nExpected = it.key().endsWith(QLatin1String("_fix"))
            ? nPixels
            : int(std::lround(nPixels * dScale));
        QCOMPARE(Wg::uiResource()->getFont(it.key())->pixelSize(), nExpected);
    }
}

void tst_CUiResource::scaleIsBounded_data()
{
    QTest::addColumn<double>("dAsked");
    QTest::addColumn<double>("dExpected");
    // Finite values are held between 0.5 and 4.0, so 0.1, zero and negative numbers all end at
    // 0.5.
    QTest::newRow("too small") << 0.1 << 0.5;
    QTest::newRow("zero") << 0.0 << 0.5;
    QTest::newRow("negative") << -2.0 << 0.5;
    QTest::newRow("too large") << 100.0 << 4.0;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1.0;
    // Infinity is treated like NaN and gives 1.0; it is not cut to the 4.0 used for large finite
    // values.
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
}

void tst_CUiResource::scaleIsBounded()
{
    QFETCH(double, dAsked);
    QFETCH(double, dExpected);
    Wg::uiResource()->setScale(dAsked);
    QCOMPARE(Wg::uiResource()->scale(), dExpected);
    // Even at the smallest scale the size must not round down to 0, which Qt refuses as a pixel
    // size.
    QVERIFY(Wg::uiResource()->getFont(QStringLiteral("fnt_default_normal"))->pixelSize() > 0);
}

void tst_CUiResource::keptPointersFollowChanges()
{
    // Widgets may keep what the getters return between notices; the objects
    // must stay alive and show the current theme and scale.
    const QColor *pColor = Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget"));
    const QColor *pMissing = Wg::uiResource()->getColor(QStringLiteral("clr_kept_missing"));
    const QFont *pFont = Wg::uiResource()->getFont(QStringLiteral("fnt_default_normal"));
    const QIcon *pIcon = Wg::uiResource()->getIcon(QStringLiteral("img_param_cell_lock"));
    QVERIFY(pIcon);
    // Read now, because pFont will show the new size after the changes.
    const int nPixels = pFont->pixelSize();

    QVERIFY(Wg::uiResource()->loadTheme(QStringLiteral("dark")));
    Wg::uiResource()->setScale(2.0);
    QCOMPARE(*pColor,
             QColor(shippedTheme(QStringLiteral("dark"))
                        .value(QStringLiteral("colors"))
                        .toObject()
                        .value(QStringLiteral("clr_bg_widget"))
                        .toString()));
    // The starting size comes from the light theme and the result from the dark one, so this also
    // needs both themes to give this font the same size.
    QCOMPARE(pFont->pixelSize(), nPixels * 2);
    QVERIFY(pMissing->isValid());
    QVERIFY(!pIcon->isNull());
    // The addresses must match too: the store updates its objects in place, and replacing them
    // would leave widgets with stale pointers.
    QCOMPARE(Wg::uiResource()->getColor(QStringLiteral("clr_bg_widget")), pColor);
    QCOMPARE(Wg::uiResource()->getFont(QStringLiteral("fnt_default_normal")), pFont);
}

void tst_CUiResource::registerCustomFontKey_data()
{
    QTest::addColumn<bool>("bFixFont");
    QTest::addColumn<QString>("qsKey");
    // When true the key comes back unchanged; otherwise the fixed-font switch chooses between the
    // plain key and its "_fix" twin.
    QTest::addColumn<bool>("bKeepAsGiven");
    QTest::addColumn<QString>("qsExpected");
    const QString plain = QStringLiteral("fnt_default_normal");
    const QString fix = QStringLiteral("fnt_default_normal_fix");
    QTest::newRow("scaling, plain key") << false << plain << false << plain;
    // With the switch off the "_fix" ending is removed, so a caller may pass either form and still
    // gets the one in use.
    QTest::newRow("scaling, fix key") << false << fix << false << plain;
    QTest::newRow("fixed, plain key") << true << plain << false << fix;
    QTest::newRow("fixed, fix key") << true << fix << false << fix;
    // The switch is on and the "_fix" twin exists, yet the plain key is returned because the
    // caller asked to keep it.
    QTest::newRow("kept as given") << true << plain << true << plain;
}

void tst_CUiResource::registerCustomFontKey()
{
    QFETCH(bool, bFixFont);
    QFETCH(QString, qsKey);
    QFETCH(bool, bKeepAsGiven);
    QFETCH(QString, qsExpected);
    Wg::uiResource()->setFixFont(bFixFont);
    QCOMPARE(Wg::uiResource()->isFixFont(), bFixFont);
    QCOMPARE(Wg::uiResource()->registerCustomFontKey(qsKey, bKeepAsGiven), qsExpected);
}

void tst_CUiResource::registerCustomFontKeyWithoutTwin()
{
    // "fnt_lonely" has no "_fix" form. "fnt_only_fix_fix" loses one ending and would become
    // "fnt_only_fix", which the theme does not have either.
    const CUserTheme theme(R"({"fonts": {"fnt_lonely": {"size": 11},
                                         "fnt_only_fix_fix": {"size": 13}}})");
    QVERIFY(Wg::uiResource()->loadThemeFile(theme.path()));
    // A theme without the twin keeps the key that has a font.
    Wg::uiResource()->setFixFont(true);
    // Switching to "fnt_lonely_fix" would name a font that does not exist, so the existing key
    // wins over the switch.
    QCOMPARE(Wg::uiResource()->registerCustomFontKey(QStringLiteral("fnt_lonely"), false),
             QStringLiteral("fnt_lonely"));
    Wg::uiResource()->setFixFont(false);
    QCOMPARE(Wg::uiResource()->registerCustomFontKey(QStringLiteral("fnt_only_fix_fix"), false),
             QStringLiteral("fnt_only_fix_fix"));
    // Neither exists: the form the switch asks for.
    QCOMPARE(Wg::uiResource()->registerCustomFontKey(QStringLiteral("fnt_none_fix"), false),
             QStringLiteral("fnt_none"));
}

void tst_CUiResource::switchesNotifyOnlyOnChange()
{
    QSignalSpy fix(Wg::uiResource(), &CUiResource::sigFixFontChanged);
    QSignalSpy theme(Wg::uiResource(), &CUiResource::sigThemeChanged);
    QSignalSpy scale(Wg::uiResource(), &CUiResource::sigScaleChanged);
    // Each switch is set twice to the same value, and only the first call may notify. This relies
    // on the reset having turned both switches off.
    Wg::uiResource()->setFixFont(true);
    Wg::uiResource()->setFixFont(true);
    Wg::uiResource()->setConciseStyle(true);
    Wg::uiResource()->setConciseStyle(true);
    Wg::uiResource()->setScale(1.0);
    QCOMPARE(fix.count(), 1);
    // The concise style has no signal of its own in this test; its change is announced as a theme
    // change, which accounts for the one count.
    QCOMPARE(theme.count(), 1);
    // The scale was already 1.0, so setting it again is no change.
    QCOMPARE(scale.count(), 0);
    QVERIFY(Wg::uiResource()->isFixFont());
    QVERIFY(Wg::uiResource()->isConciseStyle());
}

// Fonts, pixmaps and icons need a running GUI application, which this main() creates before the
// tests.
QTEST_MAIN(tst_CUiResource)
#include "tst_cuiresource.moc"
