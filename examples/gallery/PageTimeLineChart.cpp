/*
 * Generates one trading day of ticks from a seed and paints them as a price line. The series grows
 * one tick at a time, keeping times and prices in step and in ascending order, and widgets only
 * read it through a pointer. Both widgets paint through the same drawing function: the overview
 * passes the time line's full span with the day's price scale, while the chart passes the region
 * last given to it. That function finds its ticks by binary search, so the ascending order must
 * hold.
 */
#include "PageTimeLineChart.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

#include "GalleryStyle.h"

namespace TimeLinePage {

namespace {

// In seconds. It has to stay below kGapSeconds, or ordinary neighbouring ticks would be split into
// separate runs.
constexpr qint64 kTickSpacing = 3;
// Longer pauses than this between ticks are the midday break: no line there.
constexpr qint64 kGapSeconds = 600;
constexpr double kPriceTick = 0.01;

// Reads the wall-clock time in the machine's local zone and returns epoch seconds, so that session
// limits and ticks compare as plain integers.
qint64 localSeconds(const QDate &date, int nHour, int nMinute)
{
    return QDateTime(date, QTime(nHour, nMinute)).toSecsSinceEpoch();
}

} // namespace

// Members are initialised in the order of their declaration, so m_dPreviousClose must stay
// declared before the price, low and high that copy it here.
CIntradaySeries::CIntradaySeries(const QDate &date)
    : m_nOpen(localSeconds(date, 9, 30))
    , m_nMorningClose(localSeconds(date, 11, 30))
    , m_nAfternoonOpen(localSeconds(date, 13, 0))
    , m_nClose(localSeconds(date, 15, 0))
    , m_dPrice(m_dPreviousClose)
    , m_dLow(m_dPreviousClose)
    , m_dHigh(m_dPreviousClose)
{
}

// An empty series starts at the open, whatever nTime is. A tick at exactly 11:30:00 still belongs
// to the morning; the next candidate, 11:30:03, falls in the break and becomes 13:00:00.
qint64 CIntradaySeries::nextTime(qint64 nTime) const
{
    if (m_vecTimes.isEmpty())
        return m_nOpen;
    const qint64 nNext = nTime + kTickSpacing;
    return nNext > m_nMorningClose && nNext < m_nAfternoonOpen ? m_nAfternoonOpen : nNext;
}

bool CIntradaySeries::appendTick()
{
    // After the 15:00:00 tick the next time is 15:00:03, so the call fails before the seed, price
    // or vectors change.
    const qint64 nTime = nextTime(lastTime());
    if (nTime > m_nClose)
        return false;
    // A walk of up to two price ticks, pulled towards a level that drifts
    // a percent either side of the previous close over the day, so the day
    // stays within a realistic band.
    QRandomGenerator gen(m_nSeed++);
    // bounded(5) yields 0 to 4, so the step is -2 to +2 price ticks. A fresh generator per tick,
    // with the seed counted up, makes each step depend only on its position in the day.
    const int nStep = int(gen.bounded(5)) - 2;
    const double dPhase = double(nTime - m_nOpen) / double(m_nClose - m_nOpen) * 2.0 * M_PI;
    const double dLevel = m_dPreviousClose * (1.0 + 0.012 * std::sin(dPhase * 1.5 + 0.4));
    const double dPull = (dLevel - m_dPrice) * 0.004;
    // Rounding to a whole number of price ticks keeps floating-point remainders from building up
    // over thousands of additions.
    m_dPrice = std::round((m_dPrice + nStep * kPriceTick + dPull) / kPriceTick) * kPriceTick;
    m_vecTimes << nTime;
    m_vecPrices << m_dPrice;
    m_dLow = qMin(m_dLow, m_dPrice);
    m_dHigh = qMax(m_dHigh, m_dPrice);
    return true;
}

void CIntradaySeries::fillUntil(const QTime &time)
{
    // Only epoch seconds are stored, so the trading date is recovered from the opening time.
    const qint64 nUntil
        = QDateTime(QDateTime::fromSecsSinceEpoch(m_nOpen).date(), time).toSecsSinceEpoch();
    // The next time is tested before appending, so no tick passes the limit. For 12:00 the loop
    // ends after 11:30:00, because the next tick would be 13:00:00. A later call carries on from
    // the last tick.
    while (nextTime(lastTime()) <= nUntil && appendTick()) { }
}

// Returns count() when every tick is earlier than nTime, so callers must check or clamp the result
// before using it as an index.
int CIntradaySeries::lowerBound(qint64 nTime) const
{
    return int(std::lower_bound(m_vecTimes.begin(), m_vecTimes.end(), nTime) - m_vecTimes.begin());
}

void drawSeries(QPainter *pPainter, const QRectF &rect, const CIntradaySeries &series,
                qint64 nStart, qint64 nEnd, bool bDayScale)
{
    // Keeps the time and pixel conversions below from dividing by zero; a chart whose region is
    // still -1 to -1 also stops here.
    if (nEnd <= nStart || rect.width() < 1 || series.count() == 0)
        return;
    const auto timeOf = [&](double dX) {
        return nStart + qint64((dX - rect.left()) / rect.width() * double(nEnd - nStart));
    };
    qint64 nFrom = nStart;
    qint64 nTo = nEnd;
    if (pPainter->hasClipping()) {
        // Two extra pixels on each side cover line width and joins at the clip edge. With 400
        // pixels for 4000 seconds that is 20 seconds more each way.
        const QRectF clip = pPainter->clipBoundingRect();
        nFrom = qMax(nStart, timeOf(clip.left() - 2));
        nTo = qMin(nEnd, timeOf(clip.right() + 2));
    }
    // Takes one tick before the range and one at or after its end, so the line runs through the
    // edges instead of stopping short of them.
    const int nFirst = qMax(0, series.lowerBound(nFrom) - 1);
    const int nLast = qMin(series.count() - 1, series.lowerBound(nTo));
    // Starting both limits at the previous close keeps the dashed line inside the scale.
    double dLow = series.previousClose();
    double dHigh = series.previousClose();
    if (bDayScale) {
        dLow = qMin(dLow, series.dayLow());
        dHigh = qMax(dHigh, series.dayHigh());
    } else {
        for (int i = nFirst; i <= nLast; ++i) {
            dLow = qMin(dLow, series.priceAt(i));
            dHigh = qMax(dHigh, series.priceAt(i));
        }
    }
    // The floor of five price ticks keeps the scale from collapsing when all prices are equal. For
    // 35.00 to 35.50 the pad is 0.06, giving 34.94 to 35.56.
    const double dPad = qMax(kPriceTick * 5, (dHigh - dLow) * 0.12);
    dLow -= dPad;
    dHigh += dPad;
    const auto yOf = [&](double dPrice) {
        return rect.bottom() - rect.height() * (dPrice - dLow) / (dHigh - dLow);
    };
    const auto xOf = [&](qint64 nTime) {
        return rect.left() + rect.width() * double(nTime - nStart) / double(nEnd - nStart);
    };

    // One stretch of the line per session half; per pixel column only its
    // lowest and highest price, so a day of ticks costs a few hundred points.
    QList<QPolygonF> listRuns;
    QPolygonF run;
    // The smallest int means that no column is open yet.
    int nColumn = std::numeric_limits<int>::min();
    double dColumnLow = 0;
    double dColumnHigh = 0;
    const auto flushColumn = [&]() {
        if (nColumn == std::numeric_limits<int>::min())
            return;
        run << QPointF(nColumn + 0.5, yOf(dColumnHigh));
        if (dColumnLow != dColumnHigh)
            run << QPointF(nColumn + 0.5, yOf(dColumnLow));
    };
    for (int i = nFirst; i <= nLast; ++i) {
        // From 11:30:00 to 13:00:00 is 5400 seconds, well over the limit, so the morning's run
        // ends here.
        if (i > nFirst && series.timeAt(i) - series.timeAt(i - 1) > kGapSeconds) {
            flushColumn();
            // Without this reset the next tick would flush the morning's last column again, into
            // the afternoon's run.
            nColumn = std::numeric_limits<int>::min();
            listRuns << run;
            run.clear();
        }
        const int nX = int(std::floor(xOf(series.timeAt(i))));
        const double dPrice = series.priceAt(i);
        if (nX != nColumn) {
            flushColumn();
            nColumn = nX;
            dColumnLow = dColumnHigh = dPrice;
        } else {
            dColumnLow = qMin(dColumnLow, dPrice);
            dColumnHigh = qMax(dColumnHigh, dPrice);
        }
    }
    // A column is flushed only when a later one begins, so the last one has to be written out
    // here.
    flushColumn();
    listRuns << run;

    pPainter->save();
    pPainter->setClipRect(rect, Qt::IntersectClip);
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    const QColor line = GalleryStyle::color(QStringLiteral("clr_accent"));
    QColor area = line;
    area.setAlpha(40);
    for (const QPolygonF &stretch : qAsConst(listRuns)) {
        if (stretch.size() < 2)
            continue;
        QPolygonF fill = stretch;
        // Two corners on the bottom edge close the area; the outline is drawn from the unextended
        // stretch, so it gets no sides or base.
        fill << QPointF(stretch.last().x(), rect.bottom())
             << QPointF(stretch.first().x(), rect.bottom());
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(area);
        pPainter->drawPolygon(fill);
        pPainter->setPen(QPen(line, 1.2));
        pPainter->setBrush(Qt::NoBrush);
        pPainter->drawPolyline(stretch);
    }
    QPen close(GalleryStyle::color(QStringLiteral("clr_gallery_muted_text")), 1, Qt::DashLine);
    pPainter->setPen(close);
    // The half pixel centres the one-pixel line on a pixel row, so antialiasing does not smear it
    // over two.
    const double dCloseY = std::round(yOf(series.previousClose())) + 0.5;
    pPainter->drawLine(QPointF(rect.left(), dCloseY), QPointF(rect.right(), dCloseY));
    pPainter->restore();
}

// Keeps the bare pointer without owning it, so the series must outlive the widget.
CIntradayTimeLine::CIntradayTimeLine(const CIntradaySeries *pSeries, QWidget *pParent)
    : Wg::CTimeLineWidget(pParent)
    , m_pSeries(pSeries)
{
}

void CIntradayTimeLine::drawOverview(QPainter *pPainter, QRect &rect)
{
    // The base class paints first, so the price line lies on top of its picture.
    Wg::CTimeLineWidget::drawOverview(pPainter, rect);
    drawSeries(pPainter, QRectF(rect).adjusted(0, 2, 0, -2), *m_pSeries, minOverViewStartTime(),
               maxOverViewEndTime(), true);
}

CIntradayChart::CIntradayChart(const CIntradaySeries *pSeries, QWidget *pParent)
    : QWidget(pParent)
    , m_pSeries(pSeries)
{
    // With a fixed vertical policy, the height from sizeHint() is the height the layout gives.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CIntradayChart::setRegion(qint64 nStart, qint64 nEnd)
{
    // An unchanged region causes no repaint, so ticks appended inside it need their own update().
    if (nStart == m_nStart && nEnd == m_nEnd)
        return;
    m_nStart = nStart;
    m_nEnd = nEnd;
    update();
}

QSize CIntradayChart::sizeHint() const
{
    return QSize(400, GalleryStyle::size(QStringLiteral("siz_gallery_control_height")) * 5);
}

void CIntradayChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GalleryStyle::color(QStringLiteral("clr_table_background")));
    painter.setPen(GalleryStyle::color(QStringLiteral("clr_gallery_border")));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    drawSeries(&painter, QRectF(rect()).adjusted(1, 6, -1, -6), *m_pSeries, m_nStart, m_nEnd,
               false);
    // Finds the last tick at or before the region's end. With ticks at 100, 103 and 106 and an end
    // of 104, lowerBound(105) is 2, so index 1 is used; -1 means there is none yet.
    const int nLast = m_pSeries->lowerBound(m_nEnd + 1) - 1;
    if (nLast < 0)
        return;
    painter.setFont(GalleryStyle::font(QStringLiteral("fnt_default_normal")));
    painter.setPen(GalleryStyle::color(QStringLiteral("clr_gallery_muted_text")));
    const double dPrice = m_pSeries->priceAt(nLast);
    // Percent against the previous close: 35.55 over 35.20 shows as +0.99%. Only the plus sign is
    // added by hand, as a negative number brings its own minus.
    const double dChange = (dPrice / m_pSeries->previousClose() - 1.0) * 100.0;
    painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignTop | Qt::AlignLeft,
                     QStringLiteral("600036 招商银行  %1  %2%3%")
                         .arg(dPrice, 0, 'f', 2)
                         .arg(dChange >= 0 ? QStringLiteral("+") : QString())
                         .arg(dChange, 0, 'f', 2));
}

} // namespace TimeLinePage
