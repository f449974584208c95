#include "FormatKit/ScreenGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace Wg {

namespace {

// Squared distance from pt to the nearest point of rect (0 inside).
qint64 distanceSquared(const QPoint &pt, const QRect &rect)
{
    const qint64 dx = pt.x() < rect.left() ? qint64(rect.left()) - pt.x()
        : pt.x() > rect.right()            ? qint64(pt.x()) - rect.right()
                                           : 0;
    const qint64 dy = pt.y() < rect.top() ? qint64(rect.top()) - pt.y()
        : pt.y() > rect.bottom()          ? qint64(pt.y()) - rect.bottom()
                                          : 0;
    return dx * dx + dy * dy;
}

// Keeps [nPos, nPos + nLength) inside [nLow, nHigh]; the low edge wins when it
// does not fit. 64-bit so points near the int limits cannot overflow.
int clampSpan(int nPos, int nLength, int nLow, int nHigh)
{
    const qint64 nMaxPos = qint64(nHigh) - std::max(nLength, 1) + 1;
    qint64 n = std::min<qint64>(nPos, nMaxPos);
    n = std::max<qint64>(n, nLow);
    return static_cast<int>(n);
}

} // namespace

QRect centerRect(const QRect &rect, int nWidth, int nHeight)
{
    const int w = std::clamp(nWidth, 0, std::max(rect.width(), 0));
    const int h = std::clamp(nHeight, 0, std::max(rect.height(), 0));
    const int x = rect.x() + (rect.width() - w) / 2;
    const int y = rect.y() + (rect.height() - h) / 2;
    return QRect(x, y, w, h);
}

QPoint ptInsideRect(const QPoint &pt, const QSize &size, const QRect &area)
{
    if (!area.isValid())
        return pt;
    return QPoint(clampSpan(pt.x(), size.width(), area.left(), area.right()),
                  clampSpan(pt.y(), size.height(), area.top(), area.bottom()));
}

QPoint ptInsideScreen(const QPoint &pt, const QSize &size, const QVector<QRect> &areas)
{
    const QRect *pBest = nullptr;
    qint64 nBest = std::numeric_limits<qint64>::max();
    for (const QRect &area : areas) {
        if (!area.isValid())
            continue;
        const qint64 n = distanceSquared(pt, area);
        if (n < nBest) {
            nBest = n;
            pBest = &area;
        }
    }
    return pBest ? ptInsideRect(pt, size, *pBest) : pt;
}

QPoint ptInsideScreen(const QPoint &pt, const QWidget *pReference, const QWidget *pWidget)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return pt;
    const QSize size = pWidget ? pWidget->size() : QSize(0, 0);
    QVector<QRect> areas;
    // A point on no screen goes to the reference widget's screen when it has
    // one; otherwise the nearest screen is taken.
    if (!QGuiApplication::screenAt(pt) && pReference && pReference->screen())
        areas << pReference->screen()->availableGeometry();
    if (areas.isEmpty() || !areas.first().isValid()) {
        areas.clear();
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (QScreen *pScreen : screens)
            areas << pScreen->availableGeometry();
    }
    return ptInsideScreen(pt, size, areas);
}

} // namespace Wg
