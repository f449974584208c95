#pragma once

// The process-wide theme store: colours, fonts, sizes and images by string key,
// loaded from JSON theme files (two are compiled in: "light" and "dark"), plus
// the display scale, the fixed-font switch and the concise-style switch.
// Reach it through CSingletonT<CUiResource>::instance() (or uiResource()).
// CSingletonT<CUiResource>::release() is refused, with a warning, while any
// CUiResourceChangeHandler (every themed widget is one) is alive: they hold
// pointers into the store. Destroy the widgets first, then release. A key the theme lacks
// yields a neutral value (mid grey, the application font, 0, an empty image)
// and one warning per key in the log; only getIcon() answers null.
// The objects behind getColor/getFont/getIcon pointers belong to the store and
// live as long as it does; a change of theme or scale updates them in place.
// Theme texts that go into style sheets (font families, image file names) may
// not hold quotes, braces, semicolons, backslashes, parentheses or control
// characters: such a name is dropped with a warning when the theme loads.
// Numbers of a theme file are clamped to sane ranges (one warning each).

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"

namespace Wg {

class CUiResourceChangeHandler;

class CUiResource : public QObject
{
    Q_OBJECT
public:
    // Names of the themes compiled into the library.
    static QStringList builtinThemes();

    // Loads a compiled-in theme by name ("light", "dark"). False, with an
    // error in the log, for an unknown name; the current theme then stays.
    bool loadTheme(const QString &qsName);
    // Loads a theme file from disk (or any Qt resource path). A missing or
    // malformed file is reported in the log and leaves the current theme.
    bool loadThemeFile(const QString &qsPath, QString *pqsError = nullptr);
    // Loads a theme from JSON text; image paths are read relative to qsBaseDir.
    // Refused as loadThemeFile refuses a malformed file.
    bool loadThemeData(const QByteArray &baJson, const QString &qsBaseDir,
                       QString *pqsError = nullptr);
    QString themeName() const;

    // Display scale: 1.0 = 100 %. Values outside [0.5, 4.0] are clamped.
    void setScale(double dScale);
    double scale() const;
    // nPixels at 100 % at the display scale, rounded half away from zero.
    int scaled(int nPixels) const;

    // Fixed fonts: while on, font keys resolve to their "_fix" variants.
    void setFixFont(bool bFix);
    bool isFixFont() const;

    void setConciseStyle(bool bConcise);
    bool isConciseStyle() const;

    const QColor *getColor(const QString &qsKey);
    const QFont *getFont(const QString &qsKey);
    int getSize(const QString &qsKey);
    int getOriginalSize(const QString &qsKey);
    QString getColorSheetByKey(const QString &qsKey);
    QString getFontSheet(const QFont *pFont) const;
    QString getImageSheet(const QString &qsKey);
    const QIcon *getIcon(const QString &qsKey);

    // Image by key, rendered at the current scale (SVG is rasterised at the
    // size given; an empty size uses the image's natural size times scale).
    // Either way no side exceeds 4096 px: a larger request is fitted within
    // that, keeping the aspect, with a warning.
    QPixmap getPixmap(const QString &qsKey, const QSize &size = QSize());
    // Path of the image file behind a key, empty when the theme lacks it.
    QString getImagePath(const QString &qsKey);
    // Nine-grid insets given with an image (unscaled pixels of the source).
    QMargins getImageMargins(const QString &qsKey);

    // The key to use from now on for a font key: with bKeepAsGiven false, its
    // "_fix" twin while fixed fonts are on and its plain form while they are
    // off; with bKeepAsGiven true, the key itself. Plain font keys follow the
    // display scale, "_fix" keys keep their pixel size.
    QString registerCustomFontKey(const QString &qsKey, bool bKeepAsGiven);

    bool hasKey(const QString &qsKey) const;
    // Every key of the current theme, of all four kinds.
    QStringList keys() const;

    // Whether the store may be destroyed now: false, with a warning, while
    // change handlers are registered. Asked by CSingletonT::release().
    bool releaseAllowed() const;

    // Change-notice registry; CUiResourceChangeHandler calls these itself.
    void addHandler(CUiResourceChangeHandler *pHandler);
    void removeHandler(CUiResourceChangeHandler *pHandler);

signals:
    void sigThemeChanged();
    void sigScaleChanged();
    void sigFixFontChanged();

private:
    friend class CSingletonT<CUiResource>;
    friend std::default_delete<CUiResource>;
    CUiResource();
    ~CUiResource() override;

    struct Theme;
    struct FontSpec;
    enum class Notice { Theme, Scale, FixFont };

    bool loadThemeJson(const QByteArray &baJson, const QString &qsBaseDir,
                       const QString &qsDefaultName, const QString &qsOrigin, QString *pqsError);
    bool refuseTheme(const QString &qsOrigin, const QString &qsWhy, QString *pqsError);
    void notify(Notice notice);
    void compactHandlers();
    bool isRegistered(const CUiResourceChangeHandler *pHandler) const;
    void warnMissing(const QString &qsKey);
    void warnImageCapped(const QString &qsKey, const QSize &wanted);
    QPixmap renderPixmap(const QString &qsKey, const QString &qsPath, const QSize &size);
    void rebuildFonts();

    std::unique_ptr<Theme> m_pTheme;
    QString m_qsThemeName;
    // Rendered pictures by file, size and scale, so widgets made by the
    // thousand share one rendering; emptied when a theme loads.
    QHash<QString, QPixmap> m_hashPixmaps;
    double m_dScale = 1.0;
    bool m_bFixFont = false;
    bool m_bConcise = false;

    // Slots handed out by the getters; never removed, refreshed on changes.
    // std::map: its elements never move, whatever is inserted later.
    std::map<QString, QColor> m_mapColorSlots;
    std::map<QString, QFont> m_mapFontSlots;
    std::map<QString, QIcon> m_mapIconSlots;
    // The current theme's fonts at the current scale.
    QHash<QString, QFont> m_hashResolvedFonts;
    QSet<QString> m_setWarnedKeys;
    QColor m_neutralColor;
    QFont m_neutralFont;

    // Live handlers in the order they registered; a removed handler leaves a
    // null slot (reclaimed later), so that adding and removing stay O(1) with
    // thousands of widgets alive.
    std::vector<CUiResourceChangeHandler *> m_vecHandlers;
    // Live handlers; each knows its own slot, so that widgets made and
    // destroyed by the thousand cost no hash look-up.
    int m_nLiveHandlers = 0;
    int m_nNotifying = 0;
};

// The theme store, created on first use.
inline CUiResource *uiResource()
{
    return CSingletonT<CUiResource>::instance();
}

} // namespace Wg
