#pragma once

// The "Time line" page's data and pictures: a generated intraday price
// series for one A share (09:30-11:30 and 13:00-15:00 local time), a time
// line whose overview miniature draws that series, and a small price chart
// of the display region above it.

#include <QVector>
#include <QWidget>
#include <QtGlobal>

#include "TimeLine/CTimeLineWidget.h"

class QPainter;

namespace TimeLinePage {

// Ticks of one trading day, three seconds apart, as a seeded random walk on
// the 0.01 price grid, so every run and every screenshot shows the same day.
class CIntradaySeries
{
public:
    explicit CIntradaySeries(const QDate &date);

    // Fills the morning and the afternoon up to the given local time.
    void fillUntil(const QTime &time);
    // One more tick, three seconds after the last (the midday break is
    // skipped); false once the session has closed.
    bool appendTick();

    int count() const { return m_vecTimes.size(); }
    qint64 timeAt(int i) const { return m_vecTimes.at(i); }
    double priceAt(int i) const { return m_vecPrices.at(i); }
    qint64 openTime() const { return m_nOpen; }
    qint64 lastTime() const { return m_vecTimes.isEmpty() ? m_nOpen : m_vecTimes.last(); }
    double previousClose() const { return m_dPreviousClose; }
    // The first tick at or after nTime.
    int lowerBound(qint64 nTime) const;
    // Lowest and highest price of the day so far.
    double dayLow() const { return m_dLow; }
    double dayHigh() const { return m_dHigh; }

private:
    qint64 nextTime(qint64 nTime) const;

    qint64 m_nOpen;
    qint64 m_nMorningClose;
    qint64 m_nAfternoonOpen;
    qint64 m_nClose;
    double m_dPreviousClose = 35.20;
    quint32 m_nSeed = 600036;
    double m_dPrice;
    double m_dLow;
    double m_dHigh;
    QVector<qint64> m_vecTimes;
    QVector<double> m_vecPrices;
};

// Draws the ticks between nStart and nEnd as a line over a light area, one
// column of the rectangle at a time (lowest and highest price of each), with
// a gap over the midday break; a dashed line marks the previous close. The
// price scale spans the ticks shown, or the whole day with bDayScale, so that
// parts drawn at different times fit together. Only the ticks under the
// painter's clip are visited.
void drawSeries(QPainter *pPainter, const QRectF &rect, const CIntradaySeries &series,
                qint64 nStart, qint64 nEnd, bool bDayScale);

// A time line over the series: its overview miniature is the day's chart.
class CIntradayTimeLine : public Wg::CTimeLineWidget
{
    Q_OBJECT
public:
    CIntradayTimeLine(const CIntradaySeries *pSeries, QWidget *pParent);

protected:
    void drawOverview(QPainter *pPainter, QRect &rect) override;

private:
    const CIntradaySeries *m_pSeries;
};

// The price chart of the time line's display region.
class CIntradayChart : public QWidget
{
    Q_OBJECT
public:
    CIntradayChart(const CIntradaySeries *pSeries, QWidget *pParent);

    void setRegion(qint64 nStart, qint64 nEnd);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    const CIntradaySeries *m_pSeries;
    qint64 m_nStart = -1;
    qint64 m_nEnd = -1;
};

} // namespace TimeLinePage
