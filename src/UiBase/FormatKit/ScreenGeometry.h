#pragma once

// Placing rectangles and pop-ups on the screens.
// ptInsideScreen moves a pop-up's top-left corner so the whole pop-up lies in
// the available geometry (work area) of the screen holding the point, or of the
// nearest screen when the point is on none; a pop-up larger than that area
// keeps its top-left corner in it. Without any screen the point is returned
// unchanged.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace Wg {

// A nWidth x nHeight rectangle centred in rect. A size larger than rect is cut
// to rect's, so the result always lies inside it; negative sizes count as 0.
QRect centerRect(const QRect &rect, int nWidth, int nHeight);

// The position for pWidget's top-left corner nearest to pt at which pWidget
// (its current size; a null widget counts as a point) lies inside a screen.
// pReference picks the screen when pt is on none and the reference is; it may
// be null.
QPoint ptInsideScreen(const QPoint &pt, const QWidget *pReference, const QWidget *pWidget);

// The same for a pop-up of the given size over the given available areas
// (screens in order; invalid rectangles are ignored); pt unchanged when there
// is no valid area.
QPoint ptInsideScreen(const QPoint &pt, const QSize &size, const QVector<QRect> &areas);

// pt moved so a pop-up of the given size at pt lies inside area; when it is
// larger than area its top-left corner is kept at area's top-left edge.
QPoint ptInsideRect(const QPoint &pt, const QSize &size, const QRect &area);

} // namespace Wg
