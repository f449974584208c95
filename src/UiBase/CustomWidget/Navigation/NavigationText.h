#pragma once

// Caption helpers shared by the rows of the navigation widgets.

#include <QFont>
#include <QStaticText>
#include <QString>

namespace Wg {
namespace NavigationText {

// The part of a single-line caption that can show in nWidth pixels: a text
// longer than the width in characters cannot fit (no glyph of a caption font
// advances less than a pixel), so measuring and eliding the prefix gives the
// same picture as the whole text, at the cost of the prefix only. A
// surrogate pair is never split.
QString shownPrefix(const QString &qsText, int nWidth);

// A line of plain text shaped for drawing in the font. Rows of a tree repeat
// their captions, and shaping costs far more than drawing: each text and font
// is shaped once and shared (copies share the glyphs); a bounded number are
// kept.
QStaticText shaped(const QString &qsLine, const QFont &font);

} // namespace NavigationText
} // namespace Wg
