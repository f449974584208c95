#pragma once

// Caption helpers shared by the rows of the navigation widgets.

#include <QString>

namespace Wg {
namespace NavigationText {

// The part of a single-line caption that can show in nWidth pixels: a text
// longer than the width in characters cannot fit (no glyph of a caption font
// advances less than a pixel), so measuring and eliding the prefix gives the
// same picture as the whole text, at the cost of the prefix only. A
// surrogate pair is never split.
QString shownPrefix(const QString &qsText, int nWidth);

} // namespace NavigationText
} // namespace Wg
