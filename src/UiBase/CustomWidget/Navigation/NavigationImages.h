#pragma once

// Pictures shared by the rows of the navigation widgets. A tree of thousands
// of rows would otherwise render the same SVG once per row: each key is
// rendered once per theme and scale here, and rows copy the loaded image
// (copies share the pixels).

#include <QPixmap>
#include <QSize>
#include <QString>

namespace Wg {

class CImage;
class CJiuGongImage;

namespace NavigationImages {

// A nine-grid picture with the given insets, scaled with the display, loaded.
const CJiuGongImage &jiuGong(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
// The nine-grid picture drawn over a rectangle of the given size, rendered
// once per size, theme and scale and then shared.
QPixmap jiuGongPixmap(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom,
                      const QSize &size);
// A plain picture, loaded.
const CImage &image(const QString &qsKey);
// Size of a plain picture at the current scale (0 x 0 without one).
QSize imageSize(const QString &qsKey);

} // namespace NavigationImages
} // namespace Wg
