/*
 * Turns theme keys into values for the gallery's own drawing: colours, fonts, pixel sizes and
 * image paths, each read from the single theme store when it is asked for. themedSheet() builds on
 * these look-ups to fill a style-sheet template, picking the look-up by the key's prefix. The
 * results are plain copies or text, so a caller has to ask again after a theme or scale change.
 */
#include "GalleryStyle.h"

#include <QRegularExpression>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CHostTheme.h"
#include "ThemeStore/CUiResource.h"

namespace GalleryStyle {

namespace {
Wg::CUiResource *store()
{
    return Wg::CSingletonT<Wg::CUiResource>::instance();
}
} // namespace

QColor color(const QString &qsKey)
{
    return *store()->getColor(qsKey);
}

QString sheetColor(const QString &qsKey)
{
    return store()->getColorSheetByKey(qsKey);
}

QFont font(const QString &qsKey)
{
    // The look-up uses the key that registerCustomFontKey() hands back, not qsKey itself.
    return *store()->getFont(store()->registerCustomFontKey(qsKey, false));
}

QString fontSheet(const QString &qsKey)
{
    const QFont f = font(qsKey);
    return store()->getFontSheet(&f);
}

int size(const QString &qsKey)
{
    return store()->getSize(qsKey);
}

QString imageUrl(const QString &qsKey)
{
    return store()->getImagePath(qsKey);
}

QString themedSheet(const QString &qsTemplate)
{
    // Capture 1 is the whole key, capture 2 its prefix. Ordinary rule braces such as "{ color:
    // red; }" do not match, so they need no escaping.
    static const QRegularExpression reKey(
        QStringLiteral("\\{((clr|fnt|siz|img)_[A-Za-z0-9_]+)\\}"));
    QString qsOut;
    qsOut.reserve(qsTemplate.size() * 2);
    int nPos = 0;
    QRegularExpressionMatchIterator it = reKey.globalMatch(qsTemplate);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        qsOut += qsTemplate.midRef(nPos, match.capturedStart() - nPos);
        const QString qsKey = match.captured(1);
        const QString qsKind = match.captured(2);
        if (qsKind == QLatin1String("clr"))
            qsOut += sheetColor(qsKey);
        else if (qsKind == QLatin1String("fnt"))
            qsOut += fontSheet(qsKey);
        else if (qsKind == QLatin1String("siz"))
            qsOut += QString::number(size(qsKey));
        else
            qsOut += imageUrl(qsKey);
        // Copying resumes after the closing brace: "a{siz_x}b" yields "a", the number, then "b".
        nPos = match.capturedEnd();
    }
    qsOut += qsTemplate.midRef(nPos);
    return qsOut;
}

QString scrollBarSheet()
{
    // A margin of 16 gives width 10 and radius 3; a margin of 8 would give 5, so the floor makes
    // it 8.
    const int nWidth = qMax(8, size(QStringLiteral("siz_gallery_margin")) * 5 / 8);
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: %1px; margin: 0; }"
               "QScrollBar:horizontal { background: transparent; height: %1px; margin: 0; }"
               "QScrollBar::handle { background: %2; border-radius: %3px; }"
               "QScrollBar::handle:vertical { min-height: 28px; margin: 2px; }"
               "QScrollBar::handle:horizontal { min-width: 28px; margin: 2px; }"
               "QScrollBar::handle:hover { background: %4; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
        .arg(nWidth)
        .arg(sheetColor(QStringLiteral("clr_gallery_control_border")))
        .arg(nWidth / 2 - 2)
        .arg(sheetColor(QStringLiteral("clr_gallery_muted_text")));
}

void applyApplicationLook()
{
    // The library's own host theming; the gallery is a host like any other.
    Wg::CHostTheme::apply(nullptr);
}

} // namespace GalleryStyle
