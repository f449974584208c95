#include "ThemeStore/CUiResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "BaseUtils/WgLog.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

// Resources of a static library must be registered by hand; this has to sit
// outside any namespace.
static void wgInitThemeResources()
{
    Q_INIT_RESOURCE(wg_themes);
}

namespace Wg {

namespace {
const QString kFixSuffix = QStringLiteral("_fix");
const double kMinScale = 0.5;
const double kMaxScale = 4.0;
// Bounds of the numbers a theme file may give; beyond them a value is a typo
// (or an attack) and is clamped, so that no later arithmetic overflows.
const int kMaxFontPixelSize = 1000;
const int kMaxThemeSize = 100000;
// Largest side of an image the store renders; an SVG may claim any natural
// size, and rasterising it unchecked could ask for gigabytes.
const int kMaxImageSide = 4096;
} // namespace

// A font as the theme file gives it, in unscaled pixels. rebuildFonts() starts from these numbers
// each time, so repeated scale changes never add up rounding errors.
struct CUiResource::FontSpec
{
    QString qsFamily;
    int nPixelSize = 12;
    int nWeight = QFont::Normal;
    bool bItalic = false;
};

// One parsed theme file. images holds only paths that existed at load time; imageMargins is filled
// separately, so a key may have margins without having an image.
struct CUiResource::Theme
{
    QString qsName;
    QString qsBaseDir;
    QHash<QString, QColor> colors;
    QHash<QString, FontSpec> fonts;
    QHash<QString, int> sizes;
    QHash<QString, QString> images;
    QHash<QString, QMargins> imageMargins;
};

namespace {

// Writes *pColor only on success.
bool parseColor(const QString &qsText, QColor *pColor)
{
    // "#aarrggbb" is Qt's own reading of eight hex digits.
    QColor color(qsText);
    if (!color.isValid())
        return false;
    *pColor = color;
    return true;
}

// A JSON number as an int within [nMin, nMax]; non-numbers and non-finite
// numbers give nDefault. *pbClamped tells whether a number had to be moved.
int jsonInt(const QJsonValue &value, int nDefault, int nMin, int nMax, bool *pbClamped = nullptr)
{
    if (pbClamped)
        *pbClamped = false;
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return nDefault;
    // Clamped as a double first: converting an out-of-range double is undefined.
    const double d = std::round(value.toDouble());
    const double dClamped = std::clamp(d, double(nMin), double(nMax));
    if (pbClamped)
        *pbClamped = dClamped != d;
    return static_cast<int>(dClamped);
}

// A weight by name or number: 100..900 are CSS weights (as designers write
// them), smaller numbers Qt's own 0..99 scale.
int parseWeight(const QJsonValue &value)
{
    if (value.isDouble()) {
        const int n = jsonInt(value, QFont::Normal, 0, 1000);
        if (n < 100)
            return std::clamp(n, 0, 99);
        static const int s_cssToQt[]
            = { QFont::Thin,     QFont::ExtraLight, QFont::Light,     QFont::Normal, QFont::Medium,
                QFont::DemiBold, QFont::Bold,       QFont::ExtraBold, QFont::Black };
        return s_cssToQt[std::clamp((n + 50) / 100, 1, 9) - 1];
    }
    const QString qs = value.toString().toLower();
    if (qs == QLatin1String("bold"))
        return QFont::Bold;
    if (qs == QLatin1String("demibold"))
        return QFont::DemiBold;
    if (qs == QLatin1String("medium"))
        return QFont::Medium;
    if (qs == QLatin1String("light"))
        return QFont::Light;
    return QFont::Normal;
}

// Theme texts end up inside style sheets (font-family:"...", url("...")); a
// quote, brace, semicolon, backslash, parenthesis or control character could
// close the declaration and add rules of its own, so such names are refused.
bool isSheetSafe(const QString &qsText)
{
    static const QString s_forbidden = QStringLiteral("\"'\\;{}()");
    return std::none_of(qsText.begin(), qsText.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.isSurrogate() || s_forbidden.contains(c);
    });
}

// A text quoted for a style sheet: backslashes and quotes escaped.
QString sheetString(QString qsText)
{
    qsText.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    qsText.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + qsText + QLatin1Char('"');
}

// The size to rasterise at, fitted within kMaxImageSide keeping the aspect.
QSize cappedImageSize(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (size.width() > kMaxImageSide || size.height() > kMaxImageSide)
        size.scale(kMaxImageSide, kMaxImageSide, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(1, 1));
}

} // namespace

CUiResource::CUiResource()
    : m_neutralColor(128, 128, 128)
{
    wgInitThemeResources();
    // The other methods dereference m_pTheme without a check, so it must never stay null, even
    // when the built-in theme fails to load.
    if (!loadTheme(QStringLiteral("light")))
        m_pTheme = std::make_unique<Theme>();
}

// Defined here because deleting m_pTheme needs the complete Theme type.
CUiResource::~CUiResource() = default;

QStringList CUiResource::builtinThemes()
{
    return { QStringLiteral("light"), QStringLiteral("dark") };
}

bool CUiResource::loadTheme(const QString &qsName)
{
    if (!builtinThemes().contains(qsName)) {
        WG_LOG_ERROR(this, "unknown built-in theme \"%1%\"; keeping \"%2%\"", qsName,
                     m_qsThemeName);
        return false;
    }
    return loadThemeFile(QStringLiteral(":/themes/%1/theme.json").arg(qsName));
}

bool CUiResource::loadThemeFile(const QString &qsPath, QString *pqsError)
{
    QFile file(qsPath);
    if (!file.open(QIODevice::ReadOnly))
        return refuseTheme(qsPath,
                           QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()),
                           pqsError);
    const QFileInfo info(qsPath);
    return loadThemeJson(file.readAll(), info.absolutePath(), info.dir().dirName(), qsPath,
                         pqsError);
}

bool CUiResource::loadThemeData(const QByteArray &baJson, const QString &qsBaseDir,
                                QString *pqsError)
{
    return loadThemeJson(baJson, QFileInfo(qsBaseDir).absoluteFilePath(), QString(),
                         QStringLiteral("(data)"), pqsError);
}

bool CUiResource::loadThemeJson(const QByteArray &baJson, const QString &qsBaseDir,
                                const QString &qsDefaultName, const QString &qsOrigin,
                                QString *pqsError)
{
    auto fail = [&](const QString &qsWhy) { return refuseTheme(qsOrigin, qsWhy, pqsError); };

    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(baJson, &err);
    if (err.error != QJsonParseError::NoError)
        return fail(QStringLiteral("malformed JSON at offset %1: %2")
                        .arg(err.offset)
                        .arg(err.errorString()));
    if (!doc.isObject())
        return fail(QStringLiteral("the top level is not an object"));

    const QJsonObject root = doc.object();
    // A section of the wrong type, or a file with no section at all, is a
    // mistake worth refusing rather than a theme where every key is neutral.
    const QStringList sections = { QStringLiteral("colors"), QStringLiteral("fonts"),
                                   QStringLiteral("sizes"), QStringLiteral("images") };
    bool bAnySection = false;
    for (const QString &qsSection : sections) {
        if (!root.contains(qsSection))
            continue;
        if (!root.value(qsSection).isObject())
            return fail(QStringLiteral("\"%1\" is not an object").arg(qsSection));
        bAnySection = true;
    }
    if (!bAnySection)
        return fail(QStringLiteral("it has none of the sections colors, fonts, sizes, images"));

    auto theme = std::make_unique<Theme>();
    theme->qsName = root.value(QStringLiteral("name")).toString(qsDefaultName);
    theme->qsBaseDir = qsBaseDir;

    const QJsonObject colors = root.value(QStringLiteral("colors")).toObject();
    for (auto it = colors.begin(); it != colors.end(); ++it) {
        QColor color;
        if (!parseColor(it.value().toString(), &color))
            return fail(QStringLiteral("colour %1 has no valid value").arg(it.key()));
        theme->colors.insert(it.key(), color);
    }

    const QJsonObject fonts = root.value(QStringLiteral("fonts")).toObject();
    for (auto it = fonts.begin(); it != fonts.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        FontSpec fontDesc;
        fontDesc.qsFamily = o.value(QStringLiteral("family")).toString();
        if (!isSheetSafe(fontDesc.qsFamily)) {
            WG_LOG_WARN(this,
                        "theme %1%: font %2% names a family with characters a style "
                        "sheet cannot hold; using the default family",
                        qsOrigin, it.key());
            fontDesc.qsFamily.clear();
        }
        bool bClamped = false;
        fontDesc.nPixelSize
            = jsonInt(o.value(QStringLiteral("size")), 12, 0, kMaxFontPixelSize, &bClamped);
        if (bClamped && fontDesc.nPixelSize > 0)
            WG_LOG_WARN(this, "theme %1%: font %2% size clamped to %3% px", qsOrigin, it.key(),
                        fontDesc.nPixelSize);
        fontDesc.nWeight = parseWeight(o.value(QStringLiteral("weight")));
        fontDesc.bItalic = o.value(QStringLiteral("italic")).toBool(false);
        if (fontDesc.nPixelSize <= 0)
            return fail(QStringLiteral("font %1 has no valid size").arg(it.key()));
        theme->fonts.insert(it.key(), fontDesc);
    }

    const QJsonObject sizes = root.value(QStringLiteral("sizes")).toObject();
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        if (!it.value().isDouble() || !std::isfinite(it.value().toDouble()))
            return fail(QStringLiteral("size %1 is not a number").arg(it.key()));
        bool bClamped = false;
        theme->sizes.insert(it.key(),
                            jsonInt(it.value(), 0, -kMaxThemeSize, kMaxThemeSize, &bClamped));
        if (bClamped)
            WG_LOG_WARN(this, "theme %1%: size %2% clamped to +-%3%", qsOrigin, it.key(),
                        kMaxThemeSize);
    }

    const QJsonObject images = root.value(QStringLiteral("images")).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        QString qsFile;
        if (it.value().isObject()) {
            const QJsonObject o = it.value().toObject();
            qsFile = o.value(QStringLiteral("file")).toString();
            const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
            auto inset = [&m](int i) { return jsonInt(m[i], 0, 0, kMaxImageSide); };
            if (m.size() == 4)
                theme->imageMargins.insert(it.key(),
                                           QMargins(inset(0), inset(1), inset(2), inset(3)));
        } else {
            qsFile = it.value().toString();
        }
        if (!isSheetSafe(qsFile)) {
            WG_LOG_WARN(this,
                        "theme %1%: image %2% has a file name with characters a style "
                        "sheet cannot hold; left out",
                        theme->qsName, it.key());
            continue;
        }
        const QString qsFull = QDir(theme->qsBaseDir).filePath(qsFile);
        if (qsFile.isEmpty() || !QFileInfo::exists(qsFull)) {
            // A missing picture is not worth refusing the whole theme for.
            WG_LOG_WARN(this, "theme %1%: image %2% is missing (%3%)", theme->qsName, it.key(),
                        qsFull);
            continue;
        }
        theme->images.insert(it.key(), qsFull);
    }

    m_pTheme = std::move(theme);
    m_hashPixmaps.clear();
    m_qsThemeName = m_pTheme->qsName;
    m_setWarnedKeys.clear();
    // Refresh the handed-out objects in place: pointers callers still hold
    // stay valid and show the new theme.
    for (auto &slot : m_mapColorSlots)
        slot.second = m_pTheme->colors.value(slot.first, m_neutralColor);
    for (auto &slot : m_mapIconSlots) {
        const QString qsIconPath = m_pTheme->images.value(slot.first);
        slot.second = qsIconPath.isEmpty() ? QIcon() : QIcon(qsIconPath);
    }
    rebuildFonts();
    notify(Notice::Theme);
    return true;
}

bool CUiResource::refuseTheme(const QString &qsOrigin, const QString &qsWhy, QString *pqsError)
{
    WG_LOG_ERROR(this, "cannot load theme %1%: %2%; keeping \"%3%\"", qsOrigin, qsWhy,
                 m_qsThemeName);
    if (pqsError)
        *pqsError = qsWhy;
    return false;
}

QString CUiResource::themeName() const
{
    return m_qsThemeName;
}

// Non-finite input counts as 1.0 and the rest is clamped, so 6.0 becomes 4.0 and 0 becomes 0.5.
// Only fonts are rebuilt, since sizes and pixmaps apply the scale when they are fetched.
void CUiResource::setScale(double dScale)
{
    if (!std::isfinite(dScale))
        dScale = 1.0;
    dScale = std::clamp(dScale, kMinScale, kMaxScale);
    // The clamp above keeps both sides away from zero, where qFuzzyCompare would be unreliable.
    if (qFuzzyCompare(dScale, m_dScale))
        return;
    m_dScale = dScale;
    rebuildFonts();
    notify(Notice::Scale);
}

double CUiResource::scale() const
{
    return m_dScale;
}

// Changes no font by itself: the flag only steers registerCustomFontKey(), so users of font keys
// have to map them again on this notice.
void CUiResource::setFixFont(bool bFix)
{
    if (bFix == m_bFixFont)
        return;
    m_bFixFont = bFix;
    notify(Notice::FixFont);
}

bool CUiResource::isFixFont() const
{
    return m_bFixFont;
}

void CUiResource::setConciseStyle(bool bConcise)
{
    if (bConcise == m_bConcise)
        return;
    m_bConcise = bConcise;
    // Sent as a theme notice, so handlers restyle through themeChanged() although the theme data
    // is the same.
    notify(Notice::Theme);
}

bool CUiResource::isConciseStyle() const
{
    return m_bConcise;
}

// An unknown key gets a slot as well, holding the neutral grey; a later theme that defines the key
// fills that same slot. The slot map must keep element addresses stable on insertion.
const QColor *CUiResource::getColor(const QString &qsKey)
{
    auto it = m_pTheme->colors.constFind(qsKey);
    if (it == m_pTheme->colors.constEnd())
        warnMissing(qsKey);
    // One stable slot per key, refreshed on every theme change, so a kept
    // pointer never dangles.
    QColor &slot = m_mapColorSlots[qsKey];
    slot = it != m_pTheme->colors.constEnd() ? it.value() : m_neutralColor;
    return &slot;
}

// Derives all fonts from the theme and the scale, so it must run after either changes and before
// the notice goes out. At scale 1.5 a 12 pixel font becomes 18, while its "_fix" twin stays at 12.
void CUiResource::rebuildFonts()
{
    // Plain keys follow the display scale; "_fix" keys keep their pixel size.
    m_hashResolvedFonts.clear();
    // QGuiApplication::font() is asked only when an application object exists.
    m_neutralFont = QGuiApplication::instance() ? QGuiApplication::font() : QFont();
    m_neutralFont.setPixelSize(scaled(12));
    for (auto it = m_pTheme->fonts.constBegin(); it != m_pTheme->fonts.constEnd(); ++it) {
        const FontSpec &fontDesc = it.value();
        // Starting from the neutral font leaves the application's family in place when the theme
        // names none.
        QFont font = m_neutralFont;
        if (!fontDesc.qsFamily.isEmpty())
            font.setFamilies(fontDesc.qsFamily.split(QLatin1Char(','), Qt::SkipEmptyParts));
        const bool bFix = it.key().endsWith(kFixSuffix);
        font.setPixelSize(std::max(1, bFix ? fontDesc.nPixelSize : scaled(fontDesc.nPixelSize)));
        font.setWeight(fontDesc.nWeight);
        font.setItalic(fontDesc.bItalic);
        m_hashResolvedFonts.insert(it.key(), font);
    }
    // Slots are rewritten, never erased; a key this theme lacks falls back to the neutral font.
    for (auto &slot : m_mapFontSlots)
        slot.second = m_hashResolvedFonts.value(slot.first, m_neutralFont);
}

const QFont *CUiResource::getFont(const QString &qsKey)
{
    auto it = m_hashResolvedFonts.constFind(qsKey);
    if (it == m_hashResolvedFonts.constEnd())
        warnMissing(qsKey);
    // Stable slot, as for colours: a kept pointer follows scale and theme.
    QFont &slot = m_mapFontSlots[qsKey];
    slot = it != m_hashResolvedFonts.constEnd() ? it.value() : m_neutralFont;
    return &slot;
}

// Rounds half away from zero: 5 pixels at 1.5 is 7.5 and gives 8. One pixel at the smallest scale,
// 0.5, still gives 1, so thin lines do not vanish.
int CUiResource::scaled(int nPixels) const
{
    return static_cast<int>(std::lround(nPixels * m_dScale));
}

int CUiResource::getSize(const QString &qsKey)
{
    return scaled(getOriginalSize(qsKey));
}

int CUiResource::getOriginalSize(const QString &qsKey)
{
    auto it = m_pTheme->sizes.constFind(qsKey);
    if (it != m_pTheme->sizes.constEnd())
        return it.value();
    // The 0 returned for an unknown key stays 0 after scaling in getSize().
    warnMissing(qsKey);
    return 0;
}

// Opaque colours give "#rrggbb"; others keep their alpha as 0..255, so "#80ff0000" becomes
// "rgba(255,0,0,128)".
QString CUiResource::getColorSheetByKey(const QString &qsKey)
{
    const QColor *pColor = getColor(qsKey);
    if (pColor->alpha() == 255)
        return pColor->name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(pColor->red())
        .arg(pColor->green())
        .arg(pColor->blue())
        .arg(pColor->alpha());
}

QString CUiResource::getFontSheet(const QFont *pFont) const
{
    const QFont font = pFont ? *pFont : m_neutralFont;
    // Every family the font falls back through, each quoted.
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    QStringList quoted;
    for (const QString &qsFamily : qAsConst(families))
        quoted << sheetString(qsFamily);
    QString qs = QStringLiteral("font-family:%1; font-size:%2px; font-weight:%3;")
                     .arg(quoted.join(QLatin1String(", ")))
                     .arg(font.pixelSize() > 0 ? font.pixelSize() : 12)
                     .arg(font.weight() >= QFont::Bold ? QStringLiteral("bold")
                                                       : QStringLiteral("normal"));
    if (font.italic())
        qs += QStringLiteral(" font-style:italic;");
    return qs;
}

QString CUiResource::getImageSheet(const QString &qsKey)
{
    const QString qsPath = getImagePath(qsKey);
    if (qsPath.isEmpty())
        return QString();
    return QStringLiteral("image: url(%1);").arg(sheetString(qsPath));
}

const QIcon *CUiResource::getIcon(const QString &qsKey)
{
    // The only getter that answers null: callers then draw no icon.
    if (!m_pTheme->images.contains(qsKey))
        return nullptr;
    QIcon &slot = m_mapIconSlots[qsKey];
    // The slot is null on first use, or when an earlier theme lacked the image, and is then filled
    // from the current path.
    if (slot.isNull())
        slot = QIcon(m_pTheme->images.value(qsKey));
    return &slot;
}

QPixmap CUiResource::getPixmap(const QString &qsKey, const QSize &size)
{
    const QString qsPath = getImagePath(qsKey);
    if (qsPath.isEmpty())
        return QPixmap();
    const QString qsCacheKey = QStringLiteral("%1|%2x%3|%4")
                                   .arg(qsPath)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(m_dScale);
    const auto it = m_hashPixmaps.constFind(qsCacheKey);
    if (it != m_hashPixmaps.constEnd())
        return it.value();
    const QPixmap pixmap = renderPixmap(qsKey, qsPath, size);
    // A bound on what a run can hold: sizes animated by a caller would
    // otherwise grow the cache without end.
    const int nMaxCached = 2048;
    if (m_hashPixmaps.size() >= nMaxCached)
        m_hashPixmaps.clear();
    m_hashPixmaps.insert(qsCacheKey, pixmap);
    return pixmap;
}

QPixmap CUiResource::renderPixmap(const QString &qsKey, const QString &qsPath, const QSize &size)
{
    if (qsPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(qsPath);
        if (!renderer.isValid())
            return QPixmap();
        const QSize wanted
            = size.isValid() && !size.isEmpty() ? size : renderer.defaultSize() * m_dScale;
        const QSize target = cappedImageSize(wanted);
        if (target != wanted.expandedTo(QSize(1, 1)))
            warnImageCapped(qsKey, wanted);
        QPixmap pixmap(target);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }
    // Raster files are read at the size they will be drawn, never larger than
    // the cap, whatever their header claims.
    QImageReader reader(qsPath);
    const QSize natural = reader.size();
    const QSize wanted = size.isValid() && !size.isEmpty()
        ? size
        : (natural.isValid() ? natural * m_dScale : QSize());
    if (wanted.isValid()) {
        const QSize target = cappedImageSize(wanted);
        if (target != wanted.expandedTo(QSize(1, 1)))
            warnImageCapped(qsKey, wanted);
        reader.setScaledSize(target);
    }
    return QPixmap::fromImage(reader.read());
}

void CUiResource::warnImageCapped(const QString &qsKey, const QSize &wanted)
{
    WG_LOG_WARN(this, "image %1% asked for %2%x%3% px; rendered within %4% px", qsKey,
                wanted.width(), wanted.height(), kMaxImageSide);
}

QString CUiResource::getImagePath(const QString &qsKey)
{
    auto it = m_pTheme->images.constFind(qsKey);
    if (it != m_pTheme->images.constEnd())
        return it.value();
    warnMissing(qsKey);
    return QString();
}

// Margins are optional, so a key without them gives zeros and no warning.
QMargins CUiResource::getImageMargins(const QString &qsKey)
{
    return m_pTheme->imageMargins.value(qsKey);
}

// Picks the plain or "_fix" form of a font key by the current flag and stores nothing. With the
// flag set "a" gives "a_fix"; with it clear "a_fix" gives "a". The suffix is stripped first, so it
// is never doubled.
QString CUiResource::registerCustomFontKey(const QString &qsKey, bool bKeepAsGiven)
{
    if (bKeepAsGiven)
        return qsKey;
    const QString qsPlain
        = qsKey.endsWith(kFixSuffix) ? qsKey.left(qsKey.size() - kFixSuffix.size()) : qsKey;
    const QString qsWanted = m_bFixFont ? qsPlain + kFixSuffix : qsPlain;
    // A theme without the twin keeps the key that works.
    if (!m_pTheme->fonts.contains(qsWanted) && m_pTheme->fonts.contains(qsKey))
        return qsKey;
    return qsWanted;
}

bool CUiResource::hasKey(const QString &qsKey) const
{
    return m_pTheme->colors.contains(qsKey) || m_pTheme->fonts.contains(qsKey)
        || m_pTheme->sizes.contains(qsKey) || m_pTheme->images.contains(qsKey);
}

// A key used in two sections is listed twice, and the order within a section is unspecified.
QStringList CUiResource::keys() const
{
    QStringList list = m_pTheme->colors.keys();
    list += m_pTheme->fonts.keys();
    list += m_pTheme->sizes.keys();
    list += m_pTheme->images.keys();
    return list;
}

// Logs a key once per loaded theme, so a getter called on every repaint does not flood the log.
// The set is shared by all sections.
void CUiResource::warnMissing(const QString &qsKey)
{
    if (m_setWarnedKeys.contains(qsKey))
        return;
    m_setWarnedKeys.insert(qsKey);
    WG_LOG_WARN(this, "theme \"%1%\" has no key \"%2%\"; using a neutral value", m_qsThemeName,
                qsKey);
}

bool CUiResource::releaseAllowed() const
{
    if (m_nLiveHandlers == 0)
        return true;
    WG_LOG_WARN(this, "theme store not released: %1% themed object(s) still alive",
                m_nLiveHandlers);
    return false;
}

bool CUiResource::isRegistered(const CUiResourceChangeHandler *pHandler) const
{
    // A slot from a store that was replaced meanwhile is not this store's.
    const int nSlot = pHandler->m_nNoticeSlot;
    return nSlot >= 0 && size_t(nSlot) < m_vecHandlers.size()
        && m_vecHandlers[size_t(nSlot)] == pHandler;
}

void CUiResource::addHandler(CUiResourceChangeHandler *pHandler)
{
    if (!pHandler || isRegistered(pHandler))
        return;
    pHandler->m_nNoticeSlot = static_cast<int>(m_vecHandlers.size());
    m_vecHandlers.push_back(pHandler);
    ++m_nLiveHandlers;
}

void CUiResource::removeHandler(CUiResourceChangeHandler *pHandler)
{
    if (!pHandler || !isRegistered(pHandler))
        return;
    m_vecHandlers[size_t(pHandler->m_nNoticeSlot)] = nullptr;
    pHandler->m_nNoticeSlot = -1;
    --m_nLiveHandlers;
    compactHandlers();
}

void CUiResource::compactHandlers()
{
    // Once most slots are empty, in one pass; never while a notice walks them.
    const size_t nSlots = m_vecHandlers.size();
    if (m_nNotifying > 0 || nSlots < 64 || size_t(m_nLiveHandlers) * 2 > nSlots)
        return;
    size_t nLive = 0;
    for (CUiResourceChangeHandler *pHandler : m_vecHandlers) {
        if (!pHandler)
            continue;
        pHandler->m_nNoticeSlot = static_cast<int>(nLive);
        m_vecHandlers[nLive++] = pHandler;
    }
    m_vecHandlers.resize(nLive);
}

void CUiResource::notify(Notice notice)
{
    // A handler may create or destroy other handlers while it reacts: those
    // that registered before the notice get it unless they left meanwhile
    // (their slot is empty then); those created during it do not.
    ++m_nNotifying;
    const size_t nCount = m_vecHandlers.size();
    // Walks by index because a handler that registers another may make the vector reallocate.
    for (size_t i = 0; i < nCount; ++i) {
        CUiResourceChangeHandler *pHandler = m_vecHandlers[i];
        if (!pHandler)
            continue;
        switch (notice) {
        case Notice::Theme:
            pHandler->themeChanged();
            break;
        case Notice::Scale:
            pHandler->scaleChanged();
            break;
        case Notice::FixFont:
            pHandler->setFixFont();
            break;
        }
    }
    // A counter rather than a flag: a handler may call setScale() and nest another notice, and
    // only the outermost one may compact.
    --m_nNotifying;
    compactHandlers();
    // Signals go out after the handlers, so connected slots find the handlers already updated.
    switch (notice) {
    case Notice::Theme:
        emit sigThemeChanged();
        break;
    case Notice::Scale:
        emit sigScaleChanged();
        break;
    case Notice::FixFont:
        emit sigFixFontChanged();
        break;
    }
}

} // namespace Wg
