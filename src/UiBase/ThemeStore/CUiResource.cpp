#include "ThemeStore/CUiResource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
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
} // namespace

struct CUiResource::FontSpec
{
    QString qsFamily;
    int nPixelSize = 12;
    int nWeight = QFont::Normal;
    bool bItalic = false;
};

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

bool parseColor(const QString &qsText, QColor *pColor)
{
    // "#aarrggbb" is Qt's own reading of eight hex digits.
    QColor color(qsText);
    if (!color.isValid())
        return false;
    *pColor = color;
    return true;
}

// A weight by name or number: 100..900 are CSS weights (as designers write
// them), smaller numbers Qt's own 0..99 scale.
int parseWeight(const QJsonValue &value)
{
    if (value.isDouble()) {
        const int n = value.toInt();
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

} // namespace

CUiResource::CUiResource()
    : m_neutralColor(128, 128, 128)
{
    wgInitThemeResources();
    if (!loadTheme(QStringLiteral("light")))
        m_pTheme = std::make_unique<Theme>();
}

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
        return refuseTheme(
            qsPath, QStringLiteral("the file cannot be opened (%1)").arg(file.errorString()),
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
        fontDesc.nPixelSize = o.value(QStringLiteral("size")).toInt(12);
        fontDesc.nWeight = parseWeight(o.value(QStringLiteral("weight")));
        fontDesc.bItalic = o.value(QStringLiteral("italic")).toBool(false);
        if (fontDesc.nPixelSize <= 0)
            return fail(QStringLiteral("font %1 has no valid size").arg(it.key()));
        theme->fonts.insert(it.key(), fontDesc);
    }

    const QJsonObject sizes = root.value(QStringLiteral("sizes")).toObject();
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        if (!it.value().isDouble())
            return fail(QStringLiteral("size %1 is not a number").arg(it.key()));
        theme->sizes.insert(it.key(), it.value().toInt());
    }

    const QJsonObject images = root.value(QStringLiteral("images")).toObject();
    for (auto it = images.begin(); it != images.end(); ++it) {
        QString qsFile;
        if (it.value().isObject()) {
            const QJsonObject o = it.value().toObject();
            qsFile = o.value(QStringLiteral("file")).toString();
            const QJsonArray m = o.value(QStringLiteral("margins")).toArray();
            if (m.size() == 4)
                theme->imageMargins.insert(
                    it.key(), QMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt()));
        } else {
            qsFile = it.value().toString();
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

void CUiResource::setScale(double dScale)
{
    if (!std::isfinite(dScale))
        dScale = 1.0;
    dScale = std::clamp(dScale, kMinScale, kMaxScale);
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
    notify(Notice::Theme);
}

bool CUiResource::isConciseStyle() const
{
    return m_bConcise;
}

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

void CUiResource::rebuildFonts()
{
    // Plain keys follow the display scale; "_fix" keys keep their pixel size.
    m_hashResolvedFonts.clear();
    m_neutralFont = QGuiApplication::instance() ? QGuiApplication::font() : QFont();
    m_neutralFont.setPixelSize(scaled(12));
    for (auto it = m_pTheme->fonts.constBegin(); it != m_pTheme->fonts.constEnd(); ++it) {
        const FontSpec &fontDesc = it.value();
        QFont font = m_neutralFont;
        if (!fontDesc.qsFamily.isEmpty())
            font.setFamilies(fontDesc.qsFamily.split(QLatin1Char(','), Qt::SkipEmptyParts));
        const bool bFix = it.key().endsWith(kFixSuffix);
        font.setPixelSize(std::max(1, bFix ? fontDesc.nPixelSize : scaled(fontDesc.nPixelSize)));
        font.setWeight(fontDesc.nWeight);
        font.setItalic(fontDesc.bItalic);
        m_hashResolvedFonts.insert(it.key(), font);
    }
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
    warnMissing(qsKey);
    return 0;
}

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
    QString qs = QStringLiteral("font-family:\"%1\"; font-size:%2px; font-weight:%3;")
                     .arg(font.family())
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
    return QStringLiteral("image: url(%1);").arg(qsPath);
}

const QIcon *CUiResource::getIcon(const QString &qsKey)
{
    // The only getter that answers null: callers then draw no icon.
    if (!m_pTheme->images.contains(qsKey))
        return nullptr;
    QIcon &slot = m_mapIconSlots[qsKey];
    if (slot.isNull())
        slot = QIcon(m_pTheme->images.value(qsKey));
    return &slot;
}

QPixmap CUiResource::getPixmap(const QString &qsKey, const QSize &size)
{
    const QString qsPath = getImagePath(qsKey);
    if (qsPath.isEmpty())
        return QPixmap();
    if (qsPath.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(qsPath);
        if (!renderer.isValid())
            return QPixmap();
        QSize target = size.isValid() && !size.isEmpty() ? size : renderer.defaultSize() * m_dScale;
        target = target.expandedTo(QSize(1, 1));
        QPixmap pixmap(target);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }
    QPixmap pixmap(qsPath);
    if (pixmap.isNull())
        return pixmap;
    if (size.isValid() && !size.isEmpty())
        return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!qFuzzyCompare(m_dScale, 1.0))
        return pixmap.scaled(pixmap.size() * m_dScale, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    return pixmap;
}

QString CUiResource::getImagePath(const QString &qsKey)
{
    auto it = m_pTheme->images.constFind(qsKey);
    if (it != m_pTheme->images.constEnd())
        return it.value();
    warnMissing(qsKey);
    return QString();
}

QMargins CUiResource::getImageMargins(const QString &qsKey)
{
    return m_pTheme->imageMargins.value(qsKey);
}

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

QStringList CUiResource::keys() const
{
    QStringList list = m_pTheme->colors.keys();
    list += m_pTheme->fonts.keys();
    list += m_pTheme->sizes.keys();
    list += m_pTheme->images.keys();
    return list;
}

void CUiResource::warnMissing(const QString &qsKey)
{
    if (m_setWarnedKeys.contains(qsKey))
        return;
    m_setWarnedKeys.insert(qsKey);
    WG_LOG_WARN(this, "theme \"%1%\" has no key \"%2%\"; using a neutral value", m_qsThemeName,
                qsKey);
}

void CUiResource::addHandler(CUiResourceChangeHandler *pHandler)
{
    if (!pHandler || m_hashHandlerSlots.contains(pHandler))
        return;
    m_hashHandlerSlots.insert(pHandler, static_cast<int>(m_vecHandlers.size()));
    m_vecHandlers.push_back(pHandler);
}

void CUiResource::removeHandler(CUiResourceChangeHandler *pHandler)
{
    auto it = m_hashHandlerSlots.find(pHandler);
    if (it == m_hashHandlerSlots.end())
        return;
    m_vecHandlers[static_cast<size_t>(it.value())] = nullptr;
    m_hashHandlerSlots.erase(it);
    compactHandlers();
}

void CUiResource::compactHandlers()
{
    // Once most slots are empty, in one pass; never while a notice walks them.
    const size_t nSlots = m_vecHandlers.size();
    if (m_nNotifying > 0 || nSlots < 64 || size_t(m_hashHandlerSlots.size()) * 2 > nSlots)
        return;
    size_t nLive = 0;
    for (CUiResourceChangeHandler *pHandler : m_vecHandlers) {
        if (!pHandler)
            continue;
        m_hashHandlerSlots[pHandler] = static_cast<int>(nLive);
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
    --m_nNotifying;
    compactHandlers();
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
