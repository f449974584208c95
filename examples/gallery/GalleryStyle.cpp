/*
 * Turns theme keys into colours, fonts, sizes and style-sheet text by asking the one shared theme
 * store at each call. Nothing looked up is cached here, so results fit the theme and scale of that
 * moment, and callers must ask again after a change. themedSheet() and scrollBarSheet() build
 * their text on the simpler look-ups, while applyApplicationLook() pushes a palette and font to
 * the whole application.
 */
#include "GalleryStyle.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>

#include "BaseUtils/CSingletonT.h"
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
    // The caller gets a copy, which does not follow a later theme change.
    return *store()->getColor(qsKey);
}

QString sheetColor(const QString &qsKey)
{
    return store()->getColorSheetByKey(qsKey);
}

QFont font(const QString &qsKey)
{
    // The key is registered first because getFont() takes what the registration returns, not the
    // plain key.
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
    // The brace must be followed directly by a known prefix, so ordinary style-sheet blocks such
    // as "{ color: red; }" do not match. Group 1 is the key without braces, group 2 its kind.
    static const QRegularExpression reKey(
        QStringLiteral("\\{((clr|fnt|siz|img)_[A-Za-z0-9_]+)\\}"));
    QString qsOut;
    qsOut.reserve(qsTemplate.size() * 2);
    int nPos = 0;
    QRegularExpressionMatchIterator it = reKey.globalMatch(qsTemplate);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Copies the plain text between the previous key and this one. Filled-in values go
        // straight to the output and are not scanned again, so braces inside them stay as they
        // are.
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
        nPos = match.capturedEnd();
    }
    // The text after the last key; with no key at all this is the whole template.
    qsOut += qsTemplate.midRef(nPos);
    return qsOut;
}

QString scrollBarSheet()
{
    // Multiplies before dividing, as 5 / 8 alone is 0 in integers. A margin of 16 gives a 10-pixel
    // bar; the handle's 2-pixel margins leave 6, and the radius of 10 / 2 - 2 = 3 rounds its ends
    // fully. The minimum of 8 keeps the radius at 2 or more.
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
    const QColor bg = color(QStringLiteral("clr_bg_widget"));
    const QColor text = color(QStringLiteral("clr_text_default"));
    const QColor disabled = color(QStringLiteral("clr_text_disabled"));
    const QColor border = color(QStringLiteral("clr_gallery_control_border"));
    const QColor button = color(QStringLiteral("clr_gallery_control_bg"));

    QPalette pal;
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, color(QStringLiteral("clr_table_bg")));
    pal.setColor(QPalette::AlternateBase, color(QStringLiteral("clr_table_alternate_bg")));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::BrightText, color(QStringLiteral("clr_rise")));
    pal.setColor(QPalette::Highlight, color(QStringLiteral("clr_accent")));
    pal.setColor(QPalette::HighlightedText, color(QStringLiteral("clr_gallery_accent_text")));
    pal.setColor(QPalette::ToolTipBase, color(QStringLiteral("clr_menu_bg")));
    pal.setColor(QPalette::ToolTipText, color(QStringLiteral("clr_menu_text")));
    pal.setColor(QPalette::PlaceholderText, color(QStringLiteral("clr_gallery_muted_text")));
    pal.setColor(QPalette::Link, color(QStringLiteral("clr_accent")));
    // Fusion draws frames and bevels from these.
    pal.setColor(QPalette::Light, button.lighter(110));
    pal.setColor(QPalette::Midlight, button);
    pal.setColor(QPalette::Mid, border);
    // darker() divides the colour's brightness by the factor over 100: a border of brightness 120
    // gives about 100 here and 75 for the shadow.
    pal.setColor(QPalette::Dark, border.darker(120));
    pal.setColor(QPalette::Shadow, border.darker(160));
    // Must follow the calls above: setColor() without a group writes all groups, so it would
    // overwrite these disabled colours.
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        pal.setColor(QPalette::Disabled, role, disabled);
    QApplication::setPalette(pal);
    QApplication::setFont(font(QStringLiteral("fnt_default_normal")));
}

} // namespace GalleryStyle
