// Theme loading from JSON text, then look-ups of the theme's own keys and of
// keys it lacks: never a crash, never a style-sheet text that a theme string
// could break out of, never a giant image.
// fuzz-links: Wg::ThemeStore

#include <QByteArray>
#include <QString>

#include "FuzzCommon.h"
#include "ThemeStore/CUiResource.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

// A declaration list made by the store holds no block braces, and its only
// quotes or parentheses are balanced ones it wrote itself.
void checkSheet(const QString &qsSheet)
{
    WgFuzz::trace(qsSheet);
    if (qsSheet.contains(QLatin1Char('{')) || qsSheet.contains(QLatin1Char('}')))
        WgFuzz::fail("a theme text broke out of its declaration", qsSheet);
}

void lookUp(Wg::CUiResource *pRes, const QString &qsKey)
{
    (void)pRes->getColor(qsKey);
    (void)pRes->getColorSheetByKey(qsKey);
    checkSheet(pRes->getFontSheet(pRes->getFont(qsKey)));
    (void)pRes->getSize(qsKey);
    (void)pRes->getOriginalSize(qsKey);
    (void)pRes->getImageMargins(qsKey);
    checkSheet(pRes->getImageSheet(qsKey));
    (void)pRes->getIcon(qsKey);
    const QPixmap pixmap = pRes->getPixmap(qsKey);
    if (pixmap.width() > 4096 || pixmap.height() > 4096)
        WgFuzz::fail("a giant image", qsKey);
    (void)pRes->registerCustomFontKey(qsKey, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    const double dScale = WgFuzz::consumeHostileDouble(data);
    const bool bFix = data.ConsumeBool();
    const std::string json = data.ConsumeRemainingBytesAsString();

    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    // Image paths resolve against the shipped light theme, so real files load.
    const bool bLoaded
        = pRes->loadThemeData(QByteArray::fromStdString(json), QStringLiteral(":/themes/light"));
    WgFuzz::trace(QStringLiteral("loaded: %1").arg(bLoaded));
    if (bLoaded) {
        pRes->setScale(dScale);
        pRes->setFixFont(bFix);
        const QStringList keys = pRes->keys();
        for (const QString &qsKey : keys)
            lookUp(pRes, qsKey);
    }
    // Keys no theme has: empty, a lone surrogate, a near-miss of a real one.
    for (const QString &qsKey : { QString(), QString(QChar(0xD800)), QStringLiteral("color_fix") })
        lookUp(pRes, qsKey);
    // Back to a known state for the next input (a refused theme changed nothing).
    if (bLoaded) {
        pRes->setScale(1.0);
        pRes->setFixFont(false);
        pRes->loadTheme(QStringLiteral("light"));
    }
    return 0;
}
