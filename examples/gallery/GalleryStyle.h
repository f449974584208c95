#pragma once

// Theme look-ups for the gallery's own chrome: colours, fonts that follow the
// fixed-font switch, scaled sizes, and the palette and font given to plain Qt
// widgets, all read from the theme store so both themes and every scale apply.

#include <QColor>
#include <QFont>
#include <QString>

namespace GalleryStyle {

QColor color(const QString &qsKey);
// The colour as style-sheet text.
QString sheetColor(const QString &qsKey);
// A font by its plain key; its "_fix" twin while fixed fonts are on.
QFont font(const QString &qsKey);
QString fontSheet(const QString &qsKey);
// Pixels at the current display scale.
int size(const QString &qsKey);
// A resource URL for an image key, for style sheets; empty when missing.
QString imageUrl(const QString &qsKey);
// A style sheet with theme keys in braces filled in: "{clr_accent}" gives the
// colour, "{fnt_default_normal}" the font declarations, "{siz_gallery_margin}"
// the scaled pixels and "{img_gallery_switch_on}" the image path. Other text
// is kept as it stands.
QString themedSheet(const QString &qsTemplate);
// Thin scroll bars in the theme's colours, as a style sheet fragment.
QString scrollBarSheet();

// Gives plain Qt widgets the current theme's palette and default font.
void applyApplicationLook();

} // namespace GalleryStyle
