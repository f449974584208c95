// The time line against an uncached plain-Qt baseline.
//
// Drag: 1,000 steps of the display window across the overview (record 166,
// as the strip sends while the slider is dragged), each painted, with a
// miniature of 10,000 price points in the overview. The library keeps the
// axis and the miniature as pictures and redraws only the axis on such a
// step; the baseline is a QWidget that draws the same axis (same tick rules
// and labels, same background) and the same miniature on every paint, as a
// widget without caches would. Both are shown, both paint each step
// synchronously (repaint), and both count their paints to prove it.
//
// Live: one tick appended per second with the view following the end: the
// library is told only the new tick's span changed (updateOverview(from,
// to)), so it scrolls its miniature and redraws the new columns and the
// axis; the baseline is the same widget told that everything changed
// (updateOverview()), a full repaint. Paint time per append.
//
// Each at a typical width (800) and a large one (1400); creation with the
// first paint and destruction timed too.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "ThemeStore/CUiResource.h"
#include "TimeLine/CTimeLineWidget.h"
#include "UiHelpers/CJiuGongImage.h"

namespace {

constexpr int kPoints = 10000;
constexpr qint64 kSpacing = 2; // seconds between points
constexpr int kSteps = 1000;
constexpr int kAppends = 100;
// Three rounds: the uncached side takes seconds per thousand steps.
constexpr int kRepeat = 3;
const qint64 kStart = 1799040600; // a 09:30 in 2027

// The price series both sides draw.
struct Series
{
    std::vector<qint64> vecTimes;
    std::vector<double> vecPrices;

    Series()
    {
        double dPrice = 35.2;
        for (int i = 0; i < kPoints; ++i) {
            dPrice += 0.01 * ((i * 7919 % 13) - 6) + 0.02 * std::sin(i / 300.0);
            vecTimes.push_back(kStart + i * kSpacing);
            vecPrices.push_back(dPrice);
        }
    }
    void append()
    {
        vecTimes.push_back(vecTimes.back() + kSpacing);
        vecPrices.push_back(vecPrices.back() + 0.01 * ((vecTimes.size() % 5) - 2.0));
    }
    qint64 lastTime() const { return vecTimes.back(); }
};

Series &series()
{
    static Series s_series;
    return s_series;
}

// A polyline of every point between the two times, on a fixed price band;
// only the points under the painter's clip are visited.
void drawMiniature(QPainter *pPainter, const QRectF &rect, qint64 nStart, qint64 nEnd)
{
    const Series &s = series();
    if (nEnd <= nStart)
        return;
    qint64 nFrom = nStart;
    qint64 nTo = nEnd;
    if (pPainter->hasClipping()) {
        const QRectF clip = pPainter->clipBoundingRect();
        const double dSecondsPerPx = double(nEnd - nStart) / rect.width();
        nFrom = nStart + qint64((clip.left() - rect.left() - 2) * dSecondsPerPx);
        nTo = nStart + qint64((clip.right() - rect.left() + 2) * dSecondsPerPx);
    }
    const auto first = std::lower_bound(s.vecTimes.begin(), s.vecTimes.end(), nFrom);
    const auto last = std::upper_bound(s.vecTimes.begin(), s.vecTimes.end(), nTo);
    size_t i0 = size_t(first - s.vecTimes.begin());
    size_t i1 = size_t(last - s.vecTimes.begin());
    if (i0 > 0)
        --i0;
    if (i1 < s.vecTimes.size())
        ++i1;
    QPolygonF line;
    line.reserve(int(i1 - i0));
    const double dLow = 33.0, dHigh = 37.5;
    for (size_t i = i0; i < i1; ++i)
        line << QPointF(rect.left()
                            + rect.width() * double(s.vecTimes[i] - nStart) / double(nEnd - nStart),
                        rect.bottom() - rect.height() * (s.vecPrices[i] - dLow) / (dHigh - dLow));
    // Antialiased, as a chart miniature is drawn (the gallery's is too).
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->setPen(QPen(QColor(47, 111, 228), 1.2));
    pPainter->drawPolyline(line);
}

class CBenchTimeLine : public Wg::CTimeLineWidget
{
public:
    int nPaints = 0;

protected:
    void drawOverview(QPainter *pPainter, QRect &rect) override
    {
        Wg::CTimeLineWidget::drawOverview(pPainter, rect);
        drawMiniature(pPainter, rect, minOverViewStartTime(), maxOverViewEndTime());
    }
    void paintEvent(QPaintEvent *pEvent) override
    {
        ++nPaints;
        Wg::CTimeLineWidget::paintEvent(pEvent);
    }
};

// The same axis and miniature, drawn from scratch on every paint.
class CUncachedTimeLine : public QWidget
{
public:
    qint64 nOverviewStart = 0, nOverviewEnd = 0, nDispStart = 0, nDispEnd = 0;
    int nPaints = 0;
    Wg::CJiuGongImage background { true, QStringLiteral("img_timeline_timeline_bg"), 1, 18, 1, 18 };

    CUncachedTimeLine() { setFixedHeight(62); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++nPaints;
        Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
        QPainter painter(this);
        painter.fillRect(rect(), *pRes->getColor(QStringLiteral("clr_table_background")));
        background.drawImage(&painter, rect());
        // Axis: the library's own tick rules, so both draw the same labels.
        const QFont font = *pRes->getFont(QStringLiteral("fnt_timeline_text_default"));
        painter.setFont(font);
        const QFontMetrics fm(font);
        const qint64 nLength = nDispEnd - nDispStart;
        const qint64 nInterval = Wg::CTimeLineWidget::chooseTickInterval(
            nLength, width(), fm.horizontalAdvance(QStringLiteral("00:00")),
            fm.horizontalAdvance(QStringLiteral("Jan 31")), fm.height());
        const double dSlot = double(width()) * double(nInterval) / double(nLength);
        QDateTime previous;
        for (qint64 t : Wg::CTimeLineWidget::tickTimes(nDispStart, nDispEnd, nInterval)) {
            const QDateTime tick = QDateTime::fromSecsSinceEpoch(t);
            const double dX = double(width()) * double(t - nDispStart) / double(nLength);
            painter.setPen(*pRes->getColor(QStringLiteral("clr_timeline_text")));
            painter.drawText(QRect(int(dX - dSlot / 2), 0, int(dSlot), 17), Qt::AlignCenter,
                             Wg::CTimeLineWidget::tickLabel(nInterval, tick, previous));
            painter.setPen(*pRes->getColor(QStringLiteral("clr_timeline_time_scale")));
            painter.drawLine(int(dX), 15, int(dX), 17);
            previous = tick;
        }
        // Miniature: dimmed, then the display region's part at full strength.
        const QRect rc(13, 19, width() - 50 - 26, 30);
        painter.save();
        painter.setOpacity(0.5);
        painter.fillRect(rc, *pRes->getColor(QStringLiteral("clr_table_background")));
        drawMiniature(&painter, rc, nOverviewStart, nOverviewEnd);
        painter.restore();
        const double dSpan = double(nOverviewEnd - nOverviewStart);
        const QRectF rcDisp(rc.left() + rc.width() * (nDispStart - nOverviewStart) / dSpan,
                            rc.top(), rc.width() * (nDispEnd - nDispStart) / dSpan, rc.height());
        painter.setClipRect(rcDisp);
        painter.fillRect(rc, *pRes->getColor(QStringLiteral("clr_table_background")));
        drawMiniature(&painter, rc, nOverviewStart, nOverviewEnd);
        painter.setClipping(false);
        painter.fillRect(QRectF(rcDisp.left(), 49, rcDisp.width(), 13), QColor(200, 214, 229, 80));
    }
};

// Shows a top-level widget and waits until the window can paint.
void showExposed(QWidget *pWidget)
{
    pWidget->show();
    QElapsedTimer timer;
    timer.start();
    while ((!pWidget->windowHandle() || !pWidget->windowHandle()->isExposed())
           && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

const qint64 kOverviewLength = (kPoints - 1) * kSpacing;
constexpr qint64 kDispLength = 1800;

// Display start offset of drag step i: back and forth across the overview.
qint64 stepOffset(int i)
{
    const qint64 nRoom = kOverviewLength - kDispLength;
    const qint64 nPos = (qint64(i) * 37) % (2 * nRoom);
    return nPos < nRoom ? nPos : 2 * nRoom - nPos;
}

struct Times
{
    std::vector<double> vecCreate, vecWork, vecDestroy;
};

void runDragLibrary(int nWidth, Times &times)
{
    std::unique_ptr<CBenchTimeLine> pLine;
    times.vecCreate.push_back(WgBench::timeMs([&] {
        pLine = std::make_unique<CBenchTimeLine>();
        pLine->setTimeLineImage();
        pLine->resize(nWidth, pLine->height());
        pLine->setActualRegion(kStart, kStart + kOverviewLength);
        pLine->showActualRegion();
        pLine->setDispRegion(kStart, kStart + kDispLength);
        showExposed(pLine.get());
        pLine->repaint();
    }));
    const int nPaints = pLine->nPaints;
    times.vecWork.push_back(WgBench::timeMs([&] {
        for (int i = 1; i <= kSteps; ++i) {
            const qint64 nOffset = stepOffset(i);
            pLine->overviewWidget()->dispatchEvent(
                Wg::CTimeLineOverviewWidget::Event_SetDispOffsets, int(nOffset),
                int(nOffset + kDispLength), Wg::CTimeLineOverviewWidget::sliderText(), nullptr);
            pLine->repaint();
        }
    }));
    if (pLine->nPaints - nPaints < kSteps)
        std::fprintf(stderr, "library painted %d of %d steps\n", pLine->nPaints - nPaints, kSteps);
    times.vecDestroy.push_back(WgBench::timeMs([&] { pLine.reset(); }));
}

void runDragBaseline(int nWidth, Times &times)
{
    std::unique_ptr<CUncachedTimeLine> pLine;
    times.vecCreate.push_back(WgBench::timeMs([&] {
        pLine = std::make_unique<CUncachedTimeLine>();
        pLine->resize(nWidth, pLine->height());
        pLine->nOverviewStart = kStart;
        pLine->nOverviewEnd = kStart + kOverviewLength;
        pLine->nDispStart = kStart;
        pLine->nDispEnd = kStart + kDispLength;
        showExposed(pLine.get());
        pLine->repaint();
    }));
    const int nPaints = pLine->nPaints;
    times.vecWork.push_back(WgBench::timeMs([&] {
        for (int i = 1; i <= kSteps; ++i) {
            pLine->nDispStart = kStart + stepOffset(i);
            pLine->nDispEnd = pLine->nDispStart + kDispLength;
            pLine->repaint();
        }
    }));
    if (pLine->nPaints - nPaints < kSteps)
        std::fprintf(stderr, "baseline painted %d of %d steps\n", pLine->nPaints - nPaints, kSteps);
    times.vecDestroy.push_back(WgBench::timeMs([&] { pLine.reset(); }));
}

// Paint time of kAppends live ticks, the view following the end; bPartial
// tells the widget only the new tick changed.
double runLive(int nWidth, bool bPartial)
{
    Series saved = series();
    CBenchTimeLine line;
    line.setTimeLineImage();
    line.resize(nWidth, line.height());
    line.setActualRegion(kStart, series().lastTime());
    line.setOverviewRegion(series().lastTime() - 4 * 3600, series().lastTime());
    line.setDispRegion(series().lastTime() - kDispLength, series().lastTime());
    showExposed(&line);
    line.repaint();
    const int nPaints = line.nPaints;
    double dPaintMs = 0;
    for (int i = 0; i < kAppends; ++i) {
        const qint64 nBefore = series().lastTime();
        series().append();
        if (bPartial)
            line.updateOverview(nBefore, series().lastTime());
        else
            line.updateOverview();
        line.updateActualEndTime(series().lastTime());
        dPaintMs += WgBench::timeMs([&] { line.repaint(); });
    }
    if (line.nPaints - nPaints < kAppends)
        std::fprintf(stderr, "live painted %d of %d appends\n", line.nPaints - nPaints, kAppends);
    if (line.dispEndRegion() != series().lastTime())
        std::fprintf(stderr, "live view did not follow the end\n");
    series() = saved;
    return dPaintMs / kAppends;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    pRes->loadTheme(QStringLiteral("light"));
    pRes->setScale(1.0);
    series();

    bool bOk = true;
    for (int nWidth : { 800, 1400 }) {
        Times lib, base;
        {
            Times warm;
            runDragLibrary(nWidth, warm);
        }
        for (int i = 0; i < kRepeat; ++i) {
            runDragLibrary(nWidth, lib);
            runDragBaseline(nWidth, base);
        }
        using WgBench::median;
        const QByteArray suffix = QByteArray::number(nWidth);
        bOk &= WgBench::report(("timeline_create_show_w" + suffix).constData(),
                               { median(lib.vecCreate), median(base.vecCreate) }, 3.0);
        bOk &= WgBench::report(("timeline_drag_1000_steps_10000_points_w" + suffix).constData(),
                               { median(lib.vecWork), median(base.vecWork) }, 0.2);
        bOk &= WgBench::report(("timeline_destroy_w" + suffix).constData(),
                               { median(lib.vecDestroy), median(base.vecDestroy) }, 3.0);

        std::vector<double> vecPartial, vecFull;
        runLive(nWidth, true);
        for (int i = 0; i < kRepeat; ++i) {
            vecPartial.push_back(runLive(nWidth, true));
            vecFull.push_back(runLive(nWidth, false));
        }
        bOk &= WgBench::report(("timeline_live_append_paint_per_tick_w" + suffix).constData(),
                               { median(vecPartial), median(vecFull) }, 0.2);
    }
    return bOk ? 0 : 1;
}
