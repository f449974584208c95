/*
 * Keeps three nested regions of time in seconds since the epoch, actual, overview and display, and
 * paints the display region as a labelled axis above a miniature of the overview region. The
 * region setters clamp a region into the one around it, tell the strip and flag the cached
 * pictures, which are brought up to date at the next paint. The strip's drags and clicks arrive in
 * handleEvent, which changes the regions and then delivers Event_DispRegionChanged. Negative times
 * mean unset, and moves and zooms do nothing until all the regions are set.
 */
#include "TimeLine/CTimeLineWidget.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "ThemeStore/CUiResource.h"
#include "TimeLine/CTimeLineOverviewWidget.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

constexpr qint64 kDay = 86400;
// A year is a fixed 365 days here, because tickTimes needs a constant step; leap days are not
// counted.
constexpr qint64 kYear = 365 * kDay;
// The latest time the widget labels or moves (the end of the year 9999);
// beyond it the date arithmetic has no meaning, the axis stays empty and the
// regions stay put.
constexpr qint64 kLastLabelTime = 253402300799LL;
// Width at 100 % the strip leaves free at the right of the widget.
constexpr int kStripRightReserve = 50;
// Zoom factors this close to zero do nothing.
constexpr double kMinZoomFactor = 0.00001;
// The miniature outside the display region is drawn at half strength.
constexpr qreal kOverviewDimOpacity = 0.5;
// Auto-scroll moves by step x overview length / 80 every tick.
constexpr qint64 kAutoScrollDivisor = 80;
// Larger powers of five would only saturate the step.
constexpr int kMaxAutoScrollPower = 12;

// Tick intervals in seconds, finest first.
const qint64 kTickIntervals[] = {
    5,           10,          20,           60,         120,        300,        600,
    1800,        3600,        7200,         14400,      21600,      43200,      kDay,
    2 * kDay,    5 * kDay,    10 * kDay,    30 * kDay,  60 * kDay,  90 * kDay,  180 * kDay,
    kYear,       2 * kYear,   5 * kYear,    10 * kYear, 20 * kYear, 50 * kYear, 100 * kYear,
    200 * kYear, 500 * kYear, 1000 * kYear,
};

// Any negative time counts as unset, not just -1, while 0, the epoch itself, is a set time.
bool isValidTime(qint64 nTime)
{
    return nTime >= 0;
}

// A region's start (bStart) or end put into the region [nLow, nHigh] around
// it, so that a region set outside that one ends up empty at its edge instead
// of inverted. The bound on its own side applies whenever it is set; the other
// one only while the outer region is in order (not while it is being moved one
// end at a time, nor when the caller gave it inverted).
qint64 clampInto(qint64 nTime, qint64 nLow, qint64 nHigh, bool bStart)
{
    // Inside 100 to 200, a start of 250 becomes 200 and an end of 50 becomes 100. While the outer
    // end is still unset, a start of 50 becomes 100 but a start of 250 stays.
    const bool bOrdered = isValidTime(nLow) && isValidTime(nHigh) && nLow <= nHigh;
    if (isValidTime(nLow) && (bStart || bOrdered))
        nTime = qMax(nTime, nLow);
    if (isValidTime(nHigh) && (!bStart || bOrdered))
        nTime = qMin(nTime, nHigh);
    return nTime;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
qint64 nearest(double dValue)
{
    return static_cast<qint64>(std::llround(dValue));
}

// Number of decimal digits of a positive length (1 for anything smaller).
int decimalDigits(qint64 nValue)
{
    int nDigits = 1;
    while (nValue >= 10) {
        nValue /= 10;
        ++nDigits;
    }
    return nDigits;
}

// The effect-off zoom step: a slice of the display length that shrinks as the
// length grows by orders of magnitude.
qint64 displaySlice(qint64 nLength)
{
    // A length of 86400 has five digits, so the slice is 86400 / 5 = 17280; lengths below 100 are
    // halved. Lengths 0 and 1 give 0, which resizeDispRegion raises to one second.
    return nLength / qMax(2, decimalDigits(nLength));
}

// Goes through unsigned types to keep exactly the low 32 bits; a time past 2147483647 therefore
// comes out negative.
int lowBits(qint64 nTime)
{
    return static_cast<int>(static_cast<quint32>(static_cast<quint64>(nTime) & 0xffffffffu));
}

} // namespace

CTimeLineWidget::CTimeLineWidget(QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_timelinewidget"), false, pParent)
    , m_pAxisBackground(
          new CJiuGongImage(true, QStringLiteral("img_timeline_timeline_bg"), 1, 18, 1, 18))
    , m_pAutoScrollTimer(new QTimer(this))
{
    m_pAutoScrollTimer->setInterval(kAutoScrollIntervalMs);
    connect(m_pAutoScrollTimer, &QTimer::timeout, this, &CTimeLineWidget::slotTimeout);
    // The height is the sum of label band, miniature and scroll bar, so only the width is left to
    // a surrounding layout.
    setFixedHeight(topOffset() + axisHeight() + scrollBarHeight());
}

CTimeLineWidget::~CTimeLineWidget()
{
    // handleEvent tests this flag first and swallows whatever arrives once it is set, so it must
    // be set before the strip is deleted.
    m_bDestroying = true;
    m_pAutoScrollTimer->stop();
    // The timer is a child object and lives on until the base destructor runs, so its timeout is
    // cut off here.
    disconnect(m_pAutoScrollTimer, nullptr, this, nullptr);
    // The strip goes while this widget is whole; what it reports on the way
    // out is not acted on.
    delete m_pOverview.data();
}

// --- Strip ---------------------------------------------------------------------

void CTimeLineWidget::setTimeLineImage(const QString &qsLeftSpliter, const QString &qsRightSpliter,
                                       const QString &qsSlider, const QString &qsLeftArrow,
                                       const QString &qsRightArrow, const QString &qsUnused,
                                       const QString &qsScrollBarBg)
{
    // The strip is created once; a later call keeps the first set of pictures.
    if (m_pOverview)
        return;
    m_pOverview = new CTimeLineOverviewWidget(this);
    // Settings made before the strip existed were only kept in members, so they are handed over
    // now.
    m_pOverview->setOverviewEffect(m_bOverviewEffect);
    m_pOverview->setOverviewVisible(m_bOverviewVisible);
    m_pOverview->setSimpleTimeLine(m_bSimple);
    m_pOverview->setBorderColorKey(m_qsBorderColorKey);
    m_pOverview->setTimeLineImage(qsLeftSpliter, qsRightSpliter, qsSlider, qsLeftArrow,
                                  qsRightArrow, qsUnused, qsScrollBarBg);
    // The strip needs its size before the regions, because it maps them onto the width of its
    // track.
    relayout();
    syncStrip();
    // Qt leaves a child hidden when it is created after its parent was shown, so it has to be
    // shown explicitly.
    m_pOverview->show();
}

void CTimeLineWidget::setTimeLineImage()
{
    setTimeLineImage(
        QStringLiteral("img_timeline_spliter_left"), QStringLiteral("img_timeline_spliter_right"),
        QStringLiteral("img_timeline_slider"), QStringLiteral("img_timeline_arrow_left"),
        QStringLiteral("img_timeline_arrow_right"), QString(),
        QStringLiteral("img_timeline_scrollbar_bg"));
}

// Passes the overview in force and the display in one call, so the strip lays itself out once
// instead of after each of four setters.
void CTimeLineWidget::syncStrip()
{
    if (!m_pOverview)
        return;
    m_pOverview->setRegions(minOverViewStartTime(), maxOverViewEndTime(), m_nDispStart, m_nDispEnd);
}

// --- Actual region ---------------------------------------------------------------

void CTimeLineWidget::setActualStartTime(qint64 nTime)
{
    // While the effect is on, an earlier start leaves a set overview alone; a start past the
    // overview's own start pulls that along, and through it the display.
    m_nActualStart = nTime;
    // With the effect off the overview region is the actual region, so it is
    // re-applied to keep the display inside it.
    if (!isValidTime(nTime) || !m_bOverviewEffect || !isValidTime(m_nOverviewStart)
        || m_nOverviewStart < nTime)
        setOverviewStartTime(nTime);
}

void CTimeLineWidget::setActualEndTime(qint64 nTime)
{
    // Mirrors the start: while the effect is on, a later end leaves a set overview alone, so data
    // that keeps growing does not widen it.
    m_nActualEnd = nTime;
    if (!isValidTime(nTime) || !m_bOverviewEffect || !isValidTime(m_nOverviewEnd)
        || m_nOverviewEnd > nTime)
        setOverviewEndTime(nTime);
}

void CTimeLineWidget::setActualRegion(qint64 nStart, qint64 nEnd)
{
    setActualStartTime(nStart);
    setActualEndTime(nEnd);
}

void CTimeLineWidget::updateActualEndTime(qint64 nTime)
{
    // The position is judged before the end moves, since with a later end the display would no
    // longer count as being at the end. A display of the whole region stays whole, one at the end
    // follows it, and any other stays unless the new end cuts into it. The whole-region test comes
    // first because it implies the at-end test.
    if (isShowingActualRegion()) {
        setActualEndTime(nTime);
        showActualRegion();
        deliverRegionChanged();
    } else if (isShowingAtEnd()) {
        setActualEndTime(nTime);
        moveToEnd();
        deliverRegionChanged();
    } else {
        setActualEndTime(nTime);
    }
}

void CTimeLineWidget::updateActualEndTime(const QDateTime &dateTime)
{
    // An invalid date is passed on as -1, which unsets the end.
    updateActualEndTime(dateTime.isValid() ? dateTime.toSecsSinceEpoch() : qint64(-1));
}

// --- Overview region -------------------------------------------------------------

qint64 CTimeLineWidget::minOverViewStartTime() const
{
    // With the effect off the actual region itself serves as the overview. Code that needs the
    // overview in force must read it through this pair and not from the stored fields.
    return m_bOverviewEffect ? m_nOverviewStart : m_nActualStart;
}

qint64 CTimeLineWidget::maxOverViewEndTime() const
{
    return m_bOverviewEffect ? m_nOverviewEnd : m_nActualEnd;
}

// An unset time stands for the widest choice, the actual start; a set one is clamped into the
// actual region. The display start is then carried along if it is unset or lies before the new
// overview start.
void CTimeLineWidget::setOverviewStartTime(qint64 nTime)
{
    const qint64 nBefore = minOverViewStartTime();
    if (!m_bOverviewEffect || !isValidTime(m_nActualStart))
        m_nOverviewStart = m_nActualStart;
    else if (!isValidTime(nTime))
        m_nOverviewStart = m_nActualStart;
    else
        m_nOverviewStart = clampInto(nTime, m_nActualStart, m_nActualEnd, true);
    const qint64 nStart = minOverViewStartTime();
    if (m_pOverview)
        m_pOverview->setOverviewStartTime(nStart);
    // This also runs when the overview start is unset, and makes the display start unset with it.
    if (!isValidTime(nStart) || !isValidTime(m_nDispStart) || m_nDispStart < nStart)
        setDispStartTime(nStart);
    if (nStart != nBefore)
        overviewMoved();
}

// Works like setOverviewStartTime with the sides swapped. In an actual region of 0 to 1000,
// setting 800 pulls a display end of 900 back to 800.
void CTimeLineWidget::setOverviewEndTime(qint64 nTime)
{
    const qint64 nBefore = maxOverViewEndTime();
    if (!m_bOverviewEffect || !isValidTime(m_nActualEnd))
        m_nOverviewEnd = m_nActualEnd;
    else if (!isValidTime(nTime))
        m_nOverviewEnd = m_nActualEnd;
    else
        m_nOverviewEnd = clampInto(nTime, m_nActualStart, m_nActualEnd, false);
    const qint64 nEnd = maxOverViewEndTime();
    if (m_pOverview)
        m_pOverview->setOverviewEndTime(nEnd);
    if (!isValidTime(nEnd) || !isValidTime(m_nDispEnd) || m_nDispEnd > nEnd)
        setDispEndTime(nEnd);
    if (nEnd != nBefore)
        overviewMoved();
}

void CTimeLineWidget::setOverviewRegion(qint64 nStart, qint64 nEnd)
{
    setOverviewStartTime(nStart);
    setOverviewEndTime(nEnd);
}

void CTimeLineWidget::updateOverviewStartTime(qint64 nTime)
{
    // Stores the start without telling the strip or clamping the display. tryMove uses this pair
    // while both regions are in motion and publishes the result once with syncStrip.
    m_nOverviewStart = m_bOverviewEffect ? nTime : m_nActualStart;
    if (m_nOverviewStart < m_nActualStart)
        m_nOverviewStart = m_nActualStart;
}

void CTimeLineWidget::updateOverviewEndTime(qint64 nTime)
{
    m_nOverviewEnd = m_bOverviewEffect ? nTime : m_nActualEnd;
    if (m_nOverviewEnd > m_nActualEnd)
        m_nOverviewEnd = m_nActualEnd;
}

void CTimeLineWidget::updateOverview()
{
    markOverviewDirty();
}

void CTimeLineWidget::updateOverview(qint64 nFrom, qint64 nTo)
{
    if (nTo < nFrom)
        std::swap(nFrom, nTo);
    // A start above the end means that no range is pending. Otherwise the ranges grow into one
    // that encloses them until the next paint: 10 to 20 and then 40 to 50 gives 10 to 50, with the
    // gap redrawn as well.
    if (m_nDirtyFrom > m_nDirtyTo) {
        m_nDirtyFrom = nFrom;
        m_nDirtyTo = nTo;
    } else {
        m_nDirtyFrom = qMin(m_nDirtyFrom, nFrom);
        m_nDirtyTo = qMax(m_nDirtyTo, nTo);
    }
    update();
}

// Fits the overview's length to the display's after a zoom or a splitter drag. It first enforces
// the minimum display length, then picks a new overview length if the display fills more than two
// fifths or less than a sixth of the overview. The zoom anchor decides which end of the overview
// stays in place.
void CTimeLineWidget::tryAdjustOverviewRegion()
{
    if (!hasRegions())
        return;
    const qint64 nOStart = minOverViewStartTime();
    const qint64 nOEnd = maxOverViewEndTime();
    const qint64 nSpan = nOEnd - nOStart;

    // A display that is too short grows backwards from its end. With a minimum of 60 and an
    // overview starting at 1000, 1010 to 1030 would become 970 to 1030, so it is laid from the
    // overview start instead, as 1000 to 1060.
    if (dispLength() < m_nMinDispLength) {
        m_nDispStart = m_nDispEnd - m_nMinDispLength;
        if (m_nDispStart < nOStart) {
            m_nDispStart = nOStart;
            m_nDispEnd = qMin(nOStart + m_nMinDispLength, nOEnd);
        }
        // The setters below compare with the fields just written and may see no change, so the
        // axis is marked here.
        markAxisDirty();
    }
    // Clamps into the overview region and tells the strip.
    setDispStartTime(m_nDispStart);
    setDispEndTime(m_nDispEnd);

    const qint64 nD = dispLength();
    double dNewLength = 0.0;
    bool bSmall = false;
    // The new overview is between three and five times the display, with the larger factor for the
    // smaller share: a display of 500 in an overview of 1000 gives 1500 + 1500 x 0.5 = 2250.
    if (nSpan > 0 && nD >= 0 && nD > (2 * nSpan) / 5) {
        dNewLength = 3.0 * nD + 3.0 * nD * (1.0 - double(nD) / double(nSpan));
    } else if (nSpan > 0 && nD >= 0 && nD < nSpan / 6) {
        // Here the factor runs from four to six. A display of 100 in an overview of 1200 has a
        // sixth of 200, which gives 400 + 200 x 0.5 = 500. The divisor cannot be zero, as the
        // display length is not negative and lies below it.
        const double dSixth = double(nSpan / 6);
        dNewLength = 4.0 * nD + 2.0 * nD * (1.0 - double(nD) / dSixth);
        bSmall = true;
    } else {
        // The length already fits, so the overview's own bounds are only applied again, which
        // clamps them.
        setOverviewStartTime(nOStart);
        setOverviewEndTime(nOEnd);
        return;
    }

    if (!m_bZoomAnchorAtStart) {
        qint64 nNewStart = nearest(double(nOEnd) - dNewLength);
        // Shrinking towards the overview end could place the new start behind the display start,
        // and setOverviewStartTime would then drag the display along. The overview start is taken
        // one new length before the display instead, but not before the actual start.
        if (bSmall && nNewStart > m_nDispStart)
            nNewStart = qMax(nearest(double(m_nDispStart) - dNewLength), m_nActualStart);
        setOverviewStartTime(nNewStart);
        setOverviewEndTime(nOEnd);
    } else {
        // Anchored at the start, only the end moves; setOverviewEndTime stops it at the actual
        // end.
        setOverviewStartTime(nOStart);
        setOverviewEndTime(nearest(double(nOStart) + dNewLength));
    }
}

// --- Display region --------------------------------------------------------------

void CTimeLineWidget::setDispStartTime(qint64 nTime)
{
    // If both the time and the overview start are set, the time is clamped; if only one of them
    // is, the overview's value wins. The display start is thus unset whenever the overview start
    // is.
    const qint64 nOStart = minOverViewStartTime();
    qint64 nValue = nTime;
    if (isValidTime(nTime) && isValidTime(nOStart))
        nValue = clampInto(nTime, nOStart, maxOverViewEndTime(), true);
    else if (isValidTime(nTime) != isValidTime(nOStart))
        nValue = nOStart;
    // The strip is told before the test for a change, because resizeDispRegion and
    // tryAdjustOverviewRegion write the field directly and rely on this call to pass the value on.
    if (m_pOverview)
        m_pOverview->setDispStartTime(nValue);
    if (nValue == m_nDispStart)
        return;
    m_nDispStart = nValue;
    markAxisDirty();
}

void CTimeLineWidget::setDispEndTime(qint64 nTime)
{
    // The same rules as for the start, with the end's own bound applied first in the clamp.
    const qint64 nOEnd = maxOverViewEndTime();
    qint64 nValue = nTime;
    if (isValidTime(nTime) && isValidTime(nOEnd))
        nValue = clampInto(nTime, minOverViewStartTime(), nOEnd, false);
    else if (isValidTime(nTime) != isValidTime(nOEnd))
        nValue = nOEnd;
    if (m_pOverview)
        m_pOverview->setDispEndTime(nValue);
    if (nValue == m_nDispEnd)
        return;
    m_nDispEnd = nValue;
    markAxisDirty();
}

void CTimeLineWidget::setDispRegion(qint64 nStart, qint64 nEnd)
{
    // Each end is clamped against the overview alone and not against the other end, so the caller
    // has to pass the two in order.
    setDispStartTime(nStart);
    setDispEndTime(nEnd);
}

void CTimeLineWidget::setMinDispRegion(qint64 nSeconds)
{
    // The bound keeps sums such as a start plus the minimum length far inside 64 bits. The current
    // display is not touched; the minimum applies from the next zoom or drag on.
    const qint64 nBounded = qBound<qint64>(0, nSeconds, kLastLabelTime);
    if (nBounded != nSeconds)
        WG_LOG_WARN(this, "minimum display length %1% s out of range, %2% s used", nSeconds,
                    nBounded);
    m_nMinDispLength = nBounded;
}

// Subtracts with saturation. A negative start can push the difference past the maximum and a
// positive one past the minimum; the tests add values of opposite sign, so they cannot overflow
// themselves. A start of -1 with the largest end gives the largest value.
qint64 CTimeLineWidget::spanOf(qint64 nStart, qint64 nEnd)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    if (nStart < 0 && nEnd > kMax + nStart)
        return kMax;
    if (nStart > 0 && nEnd < kMin + nStart)
        return kMin;
    return nEnd - nStart;
}

void CTimeLineWidget::showActualRegion()
{
    // Both comparisons must come before the fields are overwritten. With the effect off the
    // overview counts as changed in any case, at the cost of one repaint request.
    const bool bOverviewChanged = m_nOverviewStart != m_nActualStart
        || m_nOverviewEnd != m_nActualEnd || !m_bOverviewEffect;
    const bool bDispChanged = m_nDispStart != m_nActualStart || m_nDispEnd != m_nActualEnd;
    m_nOverviewStart = m_nActualStart;
    m_nOverviewEnd = m_nActualEnd;
    m_nDispStart = m_nActualStart;
    m_nDispEnd = m_nActualEnd;
    syncStrip();
    if (bOverviewChanged)
        overviewMoved();
    if (bDispChanged)
        markAxisDirty();
}

bool CTimeLineWidget::isShowingActualRegion() const
{
    // This is a plain comparison, so regions that are all -1 match too, and an end time arriving
    // in that state takes the showActualRegion path of updateActualEndTime.
    return isShowingAtEnd() && minOverViewStartTime() == m_nActualStart
        && m_nActualStart == m_nDispStart;
}

bool CTimeLineWidget::isShowingAtEnd() const
{
    return maxOverViewEndTime() == m_nActualEnd && m_nActualEnd == m_nDispEnd;
}

bool CTimeLineWidget::hasRegions() const
{
    // Past the year 9999 nothing is moved: lengths and deltas then stay far
    // inside 64 bits.
    for (qint64 nTime : { m_nActualStart, m_nActualEnd, minOverViewStartTime(),
                          maxOverViewEndTime(), m_nDispStart, m_nDispEnd })
        if (!isValidTime(nTime) || nTime > kLastLabelTime)
            return false;
    return true;
}

qint64 CTimeLineWidget::boundedDelta(double dDelta) const
{
    // A move longer than the data, its overview and its display together
    // ends where that one would.
    const double dReach = double(spanOf(m_nActualStart, m_nActualEnd)) + double(overviewLength())
        + double(dispLength()) + 1.0;
    // With data of 1000 s, an overview of 500 s and a display of 100 s the reach is 1601, so a
    // delta of 5000 is cut to 1601.
    return nearest(qBound(-dReach, dDelta, dReach));
}

// --- Movement --------------------------------------------------------------------

void CTimeLineWidget::tryMove(qint64 nDelta)
{
    // Moves the display and keeps its length. While a tenth of the overview stays free between the
    // display and the overview's edge, only the display moves; closer than that, the overview is
    // shifted along at its old length until it meets the edge of the actual region.
    if (nDelta == 0 || !hasRegions())
        return;
    nDelta = boundedDelta(double(nDelta));
    const qint64 nSpan = overviewLength();
    const qint64 nMargin = nSpan / 10;
    const qint64 nLength = dispLength();

    if (nDelta < 0) {
        const qint64 nNewStart = m_nDispStart + nDelta;
        if (nNewStart - minOverViewStartTime() >= nMargin) {
            setDispRegion(m_nDispStart + nDelta, m_nDispEnd + nDelta);
            return;
        }
        // An overview of 4000 to 5000 has a margin of 100. Moving a display of 4200 to 4300 by
        // -150 puts its start at 4050, only 50 from the edge, so the overview becomes 3950 to
        // 4950. The start is settled first because the actual start may stop it, and the end
        // follows from it.
        updateOverviewStartTime(nNewStart - nMargin);
        updateOverviewEndTime(minOverViewStartTime() + nSpan);
        // The start is clamped and the end derived from it, so the length survives a stop at the
        // actual start.
        m_nDispStart = qMax(nNewStart, m_nActualStart);
        m_nDispEnd = m_nDispStart + nLength;
    } else {
        const qint64 nNewEnd = m_nDispEnd + nDelta;
        if (maxOverViewEndTime() - nNewEnd >= nMargin) {
            setDispRegion(m_nDispStart + nDelta, m_nDispEnd + nDelta);
            return;
        }
        // Forwards the roles are swapped: the ends are placed and clamped first, and the starts
        // follow from them.
        updateOverviewEndTime(nNewEnd + nMargin);
        updateOverviewStartTime(maxOverViewEndTime() - nSpan);
        m_nDispEnd = qMin(nNewEnd, m_nActualEnd);
        m_nDispStart = m_nDispEnd - nLength;
    }
    // The fields were written directly, so the strip and both pictures have to be notified here.
    syncStrip();
    overviewMoved();
    markAxisDirty();
}

void CTimeLineWidget::tryMoveTo(qint64 nTime)
{
    tryMoveTo(nTime, true);
}

void CTimeLineWidget::tryMoveTo(qint64 nTime, bool bByStart)
{
    if (!isValidTime(nTime) || !hasRegions())
        return;
    // Both times are non-negative here, so the difference cannot overflow. The record below goes
    // out even if the display was already there or was stopped at an edge.
    tryMove(nTime - (bByStart ? m_nDispStart : m_nDispEnd));
    deliverRegionChanged();
}

void CTimeLineWidget::moveToStart()
{
    if (!hasRegions())
        return;
    // The lengths are measured before any region field is overwritten, so that the regions keep
    // them after the jump. No record is sent from here; handleEvent and updateActualEndTime
    // deliver it after the move.
    const qint64 nOverviewLength = overviewLength();
    const qint64 nLength = dispLength();
    m_nOverviewStart = m_nActualStart;
    m_nOverviewEnd = qMin(m_nActualStart + nOverviewLength, m_nActualEnd);
    m_nDispStart = minOverViewStartTime();
    m_nDispEnd = qMin(m_nDispStart + nLength, maxOverViewEndTime());
    syncStrip();
    overviewMoved();
    markAxisDirty();
}

void CTimeLineWidget::moveToEnd()
{
    if (!hasRegions())
        return;
    const qint64 nOverviewLength = overviewLength();
    const qint64 nLength = dispLength();
    // The ends are placed first and the starts counted back from them: in data of 0 to 1000 a
    // display 100 long lands on 900 to 1000.
    m_nOverviewEnd = m_nActualEnd;
    m_nOverviewStart = qMax(m_nActualEnd - nOverviewLength, m_nActualStart);
    m_nDispEnd = maxOverViewEndTime();
    m_nDispStart = qMax(m_nDispEnd - nLength, minOverViewStartTime());
    syncStrip();
    overviewMoved();
    markAxisDirty();
}

// Shifts overview and display together by the same amount, so the slider keeps its place on the
// track; tryMove in contrast moves the display within the overview first.
void CTimeLineWidget::moveTimePeriod(qint64 nDelta)
{
    if (!hasRegions())
        return;
    nDelta = boundedDelta(double(nDelta));
    if (!m_bOverviewEffect) {
        // The overview is the actual region: there is nowhere to go.
        nDelta = 0;
    } else {
        // The shift is cut so that the overview stays inside the actual region: with the overview
        // ending at 950 and the data at 1000, a delta of 80 becomes 50.
        if (m_nOverviewStart + nDelta < m_nActualStart)
            nDelta = m_nActualStart - m_nOverviewStart;
        if (m_nOverviewEnd + nDelta > m_nActualEnd)
            nDelta = m_nActualEnd - m_nOverviewEnd;
    }
    if (nDelta == 0)
        return;
    m_nOverviewStart += nDelta;
    m_nOverviewEnd += nDelta;
    m_nDispStart += nDelta;
    m_nDispEnd += nDelta;
    syncStrip();
    overviewMoved();
    markAxisDirty();
}

// A positive factor lengthens the display and a negative one shortens it. With the effect on, the
// factor is a share of the overview length; with it off, only its sign counts and displaySlice
// gives the step.
void CTimeLineWidget::resizeDispRegion(double dFactor)
{
    if (std::fabs(dFactor) <= kMinZoomFactor || !std::isfinite(dFactor) || !hasRegions())
        return;
    const qint64 nOStart = minOverViewStartTime();
    const qint64 nOEnd = maxOverViewEndTime();
    const qint64 nLength = dispLength();
    if (dFactor > 0) {
        qint64 nStep = m_bOverviewEffect ? boundedDelta(dFactor * double(overviewLength()))
                                         : displaySlice(nLength);
        // At least one second, so that a zoom on a very short region still changes something.
        nStep = qMax<qint64>(nStep, 1);
        // If display and overview both touch one end of the data while the overview leaves the
        // other end free, the touched end becomes the anchor for fitting the overview and for
        // later zooms in.
        if (m_nDispStart == nOStart && nOStart == m_nActualStart && nOEnd != m_nActualEnd)
            m_bZoomAnchorAtStart = true;
        else if (m_nDispEnd == nOEnd && nOEnd == m_nActualEnd && nOStart != m_nActualStart)
            m_bZoomAnchorAtStart = false;
        // The display grows backwards first. In an overview from 1000, a display of 1050 to 1150
        // with a step of 100 would start at 950, so its start is pinned to 1000 and the whole step
        // goes to its end, giving 1000 to 1250.
        m_nDispStart -= nStep;
        if (m_nDispStart < nOStart) {
            m_nDispStart = nOStart;
            m_nDispEnd += nStep;
        }
    } else {
        qint64 nAmount = m_bOverviewEffect ? boundedDelta(dFactor * double(overviewLength()))
                                           : -displaySlice(nLength);
        // The amount is negative here, so this bound means a change of at least one second.
        nAmount = qMin<qint64>(nAmount, -1);
        // The anchored side stays still: either the end moves back or, by subtracting a negative
        // amount, the start moves forward. A display that gets too short is corrected by
        // tryAdjustOverviewRegion.
        if (m_bZoomAnchorAtStart)
            m_nDispEnd += nAmount;
        else
            m_nDispStart -= nAmount;
    }
    markAxisDirty();
    // Whoever receives the record may delete this widget, so the guarded pointer is tested before
    // the widget is used again.
    QPointer<CTimeLineWidget> self(this);
    tryAdjustOverviewRegion();
    deliverRegionChanged();
    if (self)
        update();
}

void CTimeLineWidget::reset()
{
    // Only the zoom anchor returns to the end; the regions stay as they are.
    m_bZoomAnchorAtStart = false;
}

bool CTimeLineWidget::isAutoScrolling() const
{
    return m_pAutoScrollTimer->isActive();
}

void CTimeLineWidget::slotTimeout()
{
    // One tick shifts both regions by step x length / 80: a step of 5 on an overview of 1600 s
    // moves them by 100 s. An empty overview gives a delta of 0, yet the record is still
    // delivered.
    const qint64 nLength = overviewLength();
    qint64 nDelta = 0;
    if (nLength > 0) {
        // step x length can pass 64 bits only for absurd regions; saturate.
        const double dDelta = double(m_nAutoScrollStep) * double(nLength) / kAutoScrollDivisor;
        if (std::fabs(dDelta) < 9.0e18)
            nDelta = qint64(m_nAutoScrollStep) * nLength / kAutoScrollDivisor;
        else
            nDelta = dDelta < 0 ? -std::numeric_limits<qint64>::max()
                                : std::numeric_limits<qint64>::max();
    }
    QPointer<CTimeLineWidget> self(this);
    moveTimePeriod(nDelta);
    deliverRegionChanged();
    if (self)
        update();
}

// --- Records -----------------------------------------------------------------------

void CTimeLineWidget::deliverRegionChanged()
{
    // The int parameters carry only the low 32 bits of the display times, so the full values of
    // all three regions travel in this struct. It is a member that the next delivery overwrites; a
    // receiver that needs the values later has to copy them.
    m_regions.nOverviewEnd = maxOverViewEndTime();
    m_regions.nOverviewStart = minOverViewStartTime();
    m_regions.nDispStart = m_nDispStart;
    m_regions.nDispEnd = m_nDispEnd;
    m_regions.nActualStart = m_nActualStart;
    m_regions.nActualEnd = m_nActualEnd;
    deliverEvent(Event_DispRegionChanged, lowBits(m_nDispStart), lowBits(m_nDispEnd),
                 QString::number(minOverViewStartTime()), &m_regions);
}

void CTimeLineWidget::handleSetDispOffsets(int nStartOffset, int nEndOffset, const QString &qsText)
{
    const qint64 nBase = minOverViewStartTime();
    if (!isValidTime(nBase) || nBase > kLastLabelTime)
        return;
    // Offsets may arrive swapped when one splitter is dragged past the other. With a base of 1000,
    // offsets 100 and 40 give 1040 to 1100, and a minimum length of 120 would move the end on to
    // 1160.
    const qint64 nStart = nBase + nStartOffset;
    const qint64 nEnd = nBase + nEndOffset;
    // Either way round, the region is at least the minimum display length.
    const qint64 nLow = qMin(nStart, nEnd);
    const qint64 nHigh = qMax(nStart, nEnd);
    setDispStartTime(nLow);
    setDispEndTime(qMax(nHigh, nLow + m_nMinDispLength));
    // A splitter changes the display's length, so the overview is fitted to it again; a slider
    // drag skips this and the overview stays put.
    if (qsText == CTimeLineOverviewWidget::spliterText())
        tryAdjustOverviewRegion();
    updateZoomAnchorAfterDrag();
}

void CTimeLineWidget::updateZoomAnchorAfterDrag()
{
    // A display touching just one end of the data makes that end the zoom anchor; touching both or
    // neither keeps the anchor it had.
    if (m_nDispStart == m_nActualStart && m_nDispEnd != m_nActualEnd)
        m_bZoomAnchorAtStart = true;
    else if (m_nDispStart != m_nActualStart && m_nDispEnd == m_nActualEnd)
        m_bZoomAnchorAtStart = false;
}

bool CTimeLineWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    if (m_bDestroying)
        return true;
    switch (nEventID) {
    case CTimeLineOverviewWidget::Event_SetDispOffsets: {
        handleSetDispOffsets(nParam1, nParam2, qsText);
        QPointer<CTimeLineWidget> self(this);
        deliverRegionChanged();
        if (self)
            update();
        return true;
    }
    case CTimeLineOverviewWidget::Event_MovePage: {
        // A first parameter of 0 asks for a move by pages, where the second counts display
        // lengths: 2 with a display of 600 s moves it 1200 s forward. The product is formed in
        // double and bounded, so it cannot overflow.
        if (nParam1 < 0)
            moveToStart();
        else if (nParam1 > 0)
            moveToEnd();
        else
            tryMove(boundedDelta(double(nParam2) * double(dispLength())));
        QPointer<CTimeLineWidget> self(this);
        deliverRegionChanged();
        if (self)
            update();
        return true;
    }
    case CTimeLineOverviewWidget::Event_StartAutoScroll: {
        // Direction -1 with power 2 gives a step of -25. The largest power gives 244140625, which
        // still fits an int.
        const int nPower = qBound(0, nParam2, kMaxAutoScrollPower);
        m_nAutoScrollStep = int(std::pow(5.0, nPower)) * (nParam1 < 0 ? -1 : nParam1 > 0 ? 1 : 0);
        // Starting a running QTimer again would restart its countdown, so frequent records could
        // hold off the tick; only the step is replaced.
        if (!m_pAutoScrollTimer->isActive())
            m_pAutoScrollTimer->start();
        return true;
    }
    case CTimeLineOverviewWidget::Event_StopAutoScroll:
        m_pAutoScrollTimer->stop();
        return true;
    default:
        break;
    }
    // Records other than the strip's four go on to the base class.
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

// --- Look --------------------------------------------------------------------------

void CTimeLineWidget::setBackgroundColorKey(const QString &qsKey)
{
    if (qsKey == m_qsBackgroundColorKey)
        return;
    m_qsBackgroundColorKey = qsKey;
    markAxisDirty();
    // The miniature has the background colour painted into its own pixels, so it has to be redrawn
    // as well.
    markOverviewDirty();
}

void CTimeLineWidget::setTimelineTextColorKey(const QString &qsKey)
{
    if (qsKey == m_qsTextColorKey)
        return;
    m_qsTextColorKey = qsKey;
    // The text colour appears only in the axis picture, so the miniature is kept.
    markAxisDirty();
}

void CTimeLineWidget::setTimelineTextFontKey(const QString &qsKey)
{
    if (qsKey == m_qsTextFontKey)
        return;
    m_qsTextFontKey = qsKey;
    markAxisDirty();
}

void CTimeLineWidget::setTimelineTimeScaleColorKey(const QString &qsKey)
{
    if (qsKey == m_qsTimeScaleColorKey)
        return;
    m_qsTimeScaleColorKey = qsKey;
    markAxisDirty();
}

void CTimeLineWidget::setOverviewBorderColorKey(const QString &qsKey)
{
    m_qsBorderColorKey = qsKey;
    if (m_pOverview) {
        m_pOverview->setBorderColorKey(qsKey);
        // The strip merely stores the key, so it has to be repainted for the new colour to show.
        m_pOverview->update();
    }
}

void CTimeLineWidget::setScrollArrowWidth(int nWidth)
{
    nWidth = qMax(0, nWidth);
    if (nWidth == m_nArrowWidth)
        return;
    m_nArrowWidth = nWidth;
    // The arrow width also sets the left edge and the width of the miniature, so the pictures may
    // need a new size.
    relayout();
}

void CTimeLineWidget::setScrollBarHeight(int nHeight)
{
    nHeight = qMax(0, nHeight);
    if (nHeight == m_nScrollBarHeight)
        return;
    m_nScrollBarHeight = nHeight;
    // The bar height is part of the widget's fixed height, which relayout sets again.
    relayout();
}

void CTimeLineWidget::setDragBtnMinWidth(int nWidth)
{
    // The width is stored for 100 % and scaled on its way to the strip, so relayout can scale it
    // afresh after a change of scale.
    m_nMinSliderWidth = qMax(0, nWidth);
    if (m_pOverview) {
        m_pOverview->setDragBtnMinWidth(px(m_nMinSliderWidth));
        syncStrip();
    }
}

void CTimeLineWidget::setOverviewVisible(bool bVisible)
{
    m_bOverviewVisible = bVisible;
    if (m_pOverview)
        m_pOverview->setOverviewVisible(bVisible);
}

void CTimeLineWidget::setSimpleTimeLine(bool bSimple)
{
    m_bSimple = bSimple;
    if (m_pOverview) {
        m_pOverview->setSimpleTimeLine(bSimple);
        m_pOverview->setOverviewVisible(m_bOverviewVisible);
    }
}

void CTimeLineWidget::setOverViewEffect(bool bEffect)
{
    if (bEffect == m_bOverviewEffect)
        return;
    // While the effect is off, the setters below overwrite the stored overview with the actual
    // region. Switching it back on therefore starts from that region and not from the earlier
    // overview.
    m_bOverviewEffect = bEffect;
    if (m_pOverview)
        m_pOverview->setOverviewEffect(bEffect);
    // The effective overview changed under the display: clamp it again.
    setOverviewStartTime(m_nOverviewStart);
    setOverviewEndTime(m_nOverviewEnd);
    syncStrip();
    // The setters read the old and the new bounds with the effect already switched, so they may
    // see no change; the repaint is requested here.
    overviewMoved();
}

int CTimeLineWidget::px(int nPixels) const
{
    // Rounds to the nearest pixel: at a scale of 1.5, 13 becomes 19.5 and then 20.
    return qRound(nPixels * CSingletonT<CUiResource>::instance()->scale());
}

int CTimeLineWidget::stripWidth() const
{
    return qMax(0, width() - px(kStripRightReserve));
}

QSize CTimeLineWidget::overviewPictureSize() const
{
    // The miniature spans only the track between the arrows: a strip of 800 with arrows of 13
    // leaves 774. The width is held at 0 when the arrows alone fill the strip.
    return QSize(qMax(0, stripWidth() - 2 * arrowWidth()), axisHeight());
}

QRect CTimeLineWidget::overviewRect() const
{
    return QRect(QPoint(arrowWidth(), topOffset()), overviewPictureSize());
}

QRect CTimeLineWidget::axisBandRect() const
{
    return QRect(0, 0, width(), topOffset());
}

void CTimeLineWidget::relayout()
{
    // A changed height can bring a resizeEvent and with it a nested relayout, which ends there
    // because the height already matches.
    setFixedHeight(topOffset() + axisHeight() + scrollBarHeight());
    if (m_pOverview) {
        m_pOverview->setScrollArrowWidth(arrowWidth());
        m_pOverview->setScrollBarHeight(scrollBarHeight());
        m_pOverview->setDragBtnMinWidth(px(m_nMinSliderWidth));
        // The strip covers the miniature as well as the scroll bar, which leaves room above the
        // track for the splitter handles.
        m_pOverview->setGeometry(0, topOffset(), stripWidth(), scrollBarHeight() + axisHeight());
    }
    const qreal dRatio = devicePixelRatioF();
    // Sizes are compared in device pixels: 800 x 100 at a ratio of 2 needs 1600 x 200. A new
    // pixmap has undefined content, so it is marked dirty at once.
    if (m_pixAxis.isNull() || m_pixAxis.size() != size() * dRatio) {
        m_pixAxis = makePicture(size(), dRatio);
        markAxisDirty();
    }
    const QSize overviewSize = overviewPictureSize();
    if (m_pixOverview.isNull() || m_pixOverview.size() != overviewSize * dRatio) {
        m_pixOverview = makePicture(overviewSize, dRatio);
        markOverviewDirty();
    }
    update();
}

QPixmap CTimeLineWidget::makePicture(const QSize &size, qreal dRatio)
{
    // An empty size gives a null pixmap, which paintEvent tests for and skips.
    if (size.isEmpty())
        return QPixmap();
    QPixmap pixmap(size * dRatio);
    // With the ratio set, painters on the pixmap work in logical pixels, like the widget itself.
    pixmap.setDevicePixelRatio(dRatio);
    return pixmap;
}

void CTimeLineWidget::markAxisDirty()
{
    // Only sets a flag and asks for a paint; the drawing waits for paintEvent, so several changes
    // in a row cost one redraw.
    m_bAxisDirty = true;
    update();
}

void CTimeLineWidget::markOverviewDirty()
{
    m_bOverviewDirty = true;
    update();
}

void CTimeLineWidget::overviewMoved()
{
    // The paint compares the overview with the one the picture was drawn
    // for: a shift is scrolled, anything else redrawn.
    update();
}

void CTimeLineWidget::redrawOverview(const QRect &rcColumns, double dShift)
{
    QPainter picture(&m_pixOverview);
    QRect rcPicture(QPoint(0, 0), overviewPictureSize());
    // An invalid rectangle asks for the whole picture and leaves the filling to drawOverview. For
    // single columns the clip protects the rest, and the background is filled before the
    // translation, so that a drawing shifted by part of a pixel leaves no old pixels at the edge.
    if (rcColumns.isValid() && rcColumns != rcPicture) {
        picture.setClipRect(rcColumns);
        picture.fillRect(rcColumns,
                         *CSingletonT<CUiResource>::instance()->getColor(m_qsBackgroundColorKey));
    }
    // Scrolling works in whole pixels; this shift adds the fraction left over, so that new columns
    // line up with the scrolled ones.
    picture.translate(dShift, 0);
    drawOverview(&picture, rcPicture);
}

// Brings the miniature up to date with as little drawing as it can. If only the overview's
// position changed, the old pixels are scrolled and just the exposed and the dirty columns are
// drawn; otherwise the whole picture is redrawn, or kept if nothing changed.
void CTimeLineWidget::refreshOverviewPicture()
{
    const QSize size = overviewPictureSize();
    const qint64 nStart = minOverViewStartTime();
    const qint64 nLength = overviewLength();
    const bool bMappable = isValidTime(nStart) && nLength > 0 && size.width() > 0;
    // Equal length and equal width mean the same pixels per second, so the old picture can differ
    // from the wanted one by a shift only.
    const bool bSameMapping = bMappable && isValidTime(m_nPictureStart)
        && m_nPictureLength == nLength && m_nPictureWidth == size.width();
    const bool bHasDirtyRange = m_nDirtyFrom <= m_nDirtyTo;

    // Scrolling needs whole device pixels; other ratios redraw instead.
    if (!m_bOverviewDirty && bSameMapping && m_pixOverview.devicePixelRatio() == 1.0) {
        const double dPxPerSecond = double(size.width()) / double(nLength);
        // The shift is measured from the last full redraw and not from the last paint, so rounding
        // does not add up. At 800 pixels for 1600 s, an overview 101 s further on wants 50.5
        // pixels, rounded to 51; with 20 already scrolled, 31 remain and the residual is -0.5.
        const double dWanted = double(nStart - m_nPictureStart) * dPxPerSecond;
        const qint64 nScroll = nearest(dWanted) - m_nPictureShift;
        // A scroll by the full width or more leaves no old pixel to reuse, so it falls through to
        // the full redraw.
        if (qAbs(nScroll) < size.width()) {
            // The column range starts out empty, with left above right, so that the minimum and
            // maximum below can extend it.
            int nLeft = std::numeric_limits<int>::max();
            int nRight = std::numeric_limits<int>::min();
            if (nScroll != 0) {
                // An overview that moves forward in time slides the picture to the left and
                // exposes columns at the right: a scroll of 31 on a width of 800 exposes 769 to
                // 800.
                m_pixOverview.scroll(int(-nScroll), 0, m_pixOverview.rect());
                m_nPictureShift += nScroll;
                nLeft = nScroll > 0 ? size.width() - int(nScroll) : 0;
                nRight = nScroll > 0 ? size.width() : int(-nScroll);
            }
            const double dResidual = dWanted - double(m_nPictureShift);
            if (bHasDirtyRange) {
                const auto column = [&](qint64 nTime) {
                    return (double(nTime) - double(nStart)) * dPxPerSecond + dResidual;
                };
                // A pixel of slack each side for antialiased strokes.
                nLeft = qMin(nLeft, int(std::floor(qMax(-1.0, column(m_nDirtyFrom)))) - 1);
                nRight = qMax(
                    nRight, int(std::ceil(qMin(double(size.width()) + 1, column(m_nDirtyTo)))) + 1);
            }
            m_nDirtyFrom = 1;
            m_nDirtyTo = 0;
            nLeft = qMax(0, nLeft);
            nRight = qMin(size.width(), nRight);
            // With neither a scroll nor a dirty range in view, left is still not below right and
            // nothing is drawn.
            if (nLeft < nRight)
                redrawOverview(QRect(nLeft, 0, nRight - nLeft, size.height()), dResidual);
            return;
        }
    }
    // Device pixel ratios that cannot scroll come here as well, and an unchanged picture is kept
    // for them too.
    if (!m_bOverviewDirty && !bHasDirtyRange && m_nPictureStart == nStart
        && m_nPictureLength == nLength && m_nPictureWidth == size.width())
        return;
    redrawOverview(QRect(), 0.0);
    m_bOverviewDirty = false;
    m_nDirtyFrom = 1;
    m_nDirtyTo = 0;
    // Records what the picture now shows; later scrolls are measured from this start, so the shift
    // begins again at 0.
    m_nPictureStart = nStart;
    m_nPictureLength = nLength;
    m_nPictureWidth = size.width();
    m_nPictureShift = 0;
}

QString CTimeLineWidget::labelFontKey() const
{
    return CSingletonT<CUiResource>::instance()->registerCustomFontKey(m_qsTextFontKey, false);
}

void CTimeLineWidget::themeChanged()
{
    markAxisDirty();
    markOverviewDirty();
}

void CTimeLineWidget::scaleChanged()
{
    // relayout marks a picture only when its size in device pixels changes, so both are marked
    // explicitly below.
    relayout();
    syncStrip();
    markAxisDirty();
    markOverviewDirty();
}

void CTimeLineWidget::setFixFont()
{
    // No font is set here; drawTimeline looks the font up each time it draws, so a redraw is
    // enough.
    markAxisDirty();
}

// --- Painting ----------------------------------------------------------------------

void CTimeLineWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    relayout();
}

void CTimeLineWidget::paintEvent(QPaintEvent *)
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    // The axis picture is transparent where nothing is drawn, so the background has to be laid
    // down first.
    painter.fillRect(rect(), *pRes->getColor(m_qsBackgroundColorKey));

    if (!m_pixAxis.isNull()) {
        if (m_bAxisDirty) {
            // Clears the old labels, or the undefined content of a new pixmap, before drawing.
            m_pixAxis.fill(Qt::transparent);
            QPainter picture(&m_pixAxis);
            QRect rcPicture(QPoint(0, 0), size());
            drawTimeline(&picture, rcPicture);
            m_bAxisDirty = false;
        }
        painter.drawPixmap(0, 0, m_pixAxis);
    }

    if (m_pixOverview.isNull())
        return;
    refreshOverviewPicture();
    const QRect rcOverview = overviewRect();
    // The same picture is drawn twice: whole at half opacity, then at full opacity through a clip
    // over the display region.
    painter.setOpacity(kOverviewDimOpacity);
    painter.drawPixmap(rcOverview.topLeft(), m_pixOverview);
    painter.setOpacity(1.0);
    const qint64 nSpan = overviewLength();
    const qint64 nLength = dispLength();
    if (nSpan <= 0 || nLength <= 0 || !isValidTime(m_nDispStart)
        || !isValidTime(minOverViewStartTime()))
        return;
    // With a miniature of 800 pixels for 1600 s, a display from 400 to 600 s after the overview
    // start is clipped from x = 200 at a width of 100. Fractions are kept, so the bright part
    // moves smoothly.
    const double dWidth = rcOverview.width();
    const double dX = rcOverview.left()
        + dWidth * double(m_nDispStart - minOverViewStartTime()) / double(nSpan);
    const double dClipWidth = dWidth * double(nLength) / double(nSpan);
    painter.setClipRect(QRectF(dX, rcOverview.top(), dClipWidth, rcOverview.height()));
    painter.drawPixmap(rcOverview.topLeft(), m_pixOverview);
    painter.setClipping(false);
}

qint64 CTimeLineWidget::chooseTickInterval(qint64 nDispLength, int nWidth, int nTimeLabelWidth,
                                           int nDateLabelWidth, int nFontHeight)
{
    // Returns the finest interval whose labels fit side by side, or 0 if none does, for which
    // tickTimes gives no ticks. For 3600 s on 800 pixels with date labels of 45 and a font height
    // of 15, a label takes 75: an interval of 300 needs 12 x 75 = 900, while 600 needs 6 x 75 =
    // 450 and is chosen.
    if (nDispLength <= 0 || nWidth <= 0)
        return 0;
    for (qint64 nInterval : kTickIntervals) {
        // From one minute up a tick can carry a date when the day changes, so the date sample sets
        // the width.
        const int nSample = nInterval >= 60 ? nDateLabelWidth : nTimeLabelWidth;
        // At least a pixel per label, so the tick count stays below the width.
        const double dPerLabel = qMax(1, nSample + 2 * nFontHeight);
        const qint64 nCount = nDispLength / nInterval;
        if (dPerLabel * double(nCount) < double(nWidth))
            return nInterval;
    }
    return 0;
}

QString CTimeLineWidget::tickLabel(qint64 nInterval, const QDateTime &tick,
                                   const QDateTime &previous)
{
    // The C locale keeps month names and am/pm in English whatever the system's language.
    const QLocale c = QLocale::c();
    if (!tick.isValid())
        return QString();
    const bool bFirst = !previous.isValid();
    if (nInterval < 60) {
        // The minute is shown only where it changes: after a tick at 14:59:55, the one at 15:00:00
        // reads "00:00" and the next ":05". The first tick has no predecessor and shows just its
        // seconds.
        const bool bNewMinute = !bFirst
            && (tick.date() != previous.date() || tick.time().hour() != previous.time().hour()
                || tick.time().minute() != previous.time().minute());
        return c.toString(tick, bNewMinute ? QStringLiteral("mm:ss") : QStringLiteral(":ss"));
    }
    if (nInterval >= kYear)
        return c.toString(tick, QStringLiteral("yyyy"));
    // The first tick of a new day shows the date instead of the hour, so a midnight tick reads
    // like "Jan 5".
    const bool bNewDay = !bFirst && tick.date() != previous.date();
    if (nInterval >= kDay || bNewDay)
        return c.toString(tick, QStringLiteral("MMM d"));
    // Without "ap" the hour runs from 0 to 23, so this gives "14:30", while ticks of an hour or
    // more read like "2 pm".
    if (nInterval < 3600)
        return c.toString(tick, QStringLiteral("h:mm"));
    return c.toString(tick, QStringLiteral("h ap"));
}

QList<qint64> CTimeLineWidget::tickTimes(qint64 nDispStart, qint64 nDispEnd, qint64 nInterval)
{
    QList<qint64> list;
    if (nInterval <= 0 || !isValidTime(nDispStart) || nDispEnd <= nDispStart
        || nDispEnd > kLastLabelTime)
        return list;
    // Ticks fall on whole multiples of the interval in local time, so hours
    // and days start where the clock says they do, also in zones that are
    // not a whole number of hours from UTC.
    const qint64 nOffset = QDateTime::fromSecsSinceEpoch(nDispStart).offsetFromUtc();
    // The remainder takes the sign of its dividend in C++, and local time is negative just after
    // the epoch west of UTC, so it is lifted into 0 to interval - 1.
    const auto localMod = [&](qint64 nTime) {
        const qint64 nMod = (nTime + nOffset) % nInterval;
        return nMod < 0 ? nMod + nInterval : nMod;
    };
    // The list runs from the tick at or before the start to the first one past the end. At UTC,
    // 130 to 400 with an interval of 60 gives 130 - 10 = 120 up to 400 + 60 - 40 = 420.
    const qint64 nFirst = nDispStart - localMod(nDispStart);
    const qint64 nLast = nDispEnd + nInterval - localMod(nDispEnd);
    for (qint64 t = nFirst; t <= nLast; t += nInterval)
        list << t;
    return list;
}

void CTimeLineWidget::drawTimeline(QPainter *pPainter, QRect &rect)
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    m_pAxisBackground->drawImage(pPainter, rect);
    const QFont font = *pRes->getFont(labelFontKey());
    pPainter->setFont(font);

    const qint64 nLength = dispLength();
    if (nLength <= 0 || !isValidTime(m_nDispStart))
        return;
    // The label widths are measured in the font that the painter uses, so the chosen interval
    // matches what is drawn.
    const QFontMetrics fm(font);
    const int nWidth = rect.width();
    const qint64 nInterval
        = chooseTickInterval(nLength, nWidth, fm.horizontalAdvance(QStringLiteral("00:00")),
                             fm.horizontalAdvance(QStringLiteral("Jan 31")), fm.height());
    const QList<qint64> listTicks = tickTimes(m_nDispStart, m_nDispEnd, nInterval);
    if (listTicks.isEmpty())
        return;

    const QColor textColor = *pRes->getColor(m_qsTextColorKey);
    const QColor tickColor = *pRes->getColor(m_qsTimeScaleColorKey);
    const int nBand = qMin(rect.height(), topOffset());
    // The distance between two ticks in pixels: 800 pixels for 3600 s at an interval of 600 s
    // gives about 133.
    const double dSlot = double(nWidth) * double(nInterval) / double(nLength);
    QDateTime previous;
    for (qint64 t : listTicks) {
        const QDateTime tick = QDateTime::fromSecsSinceEpoch(t);
        const double dX = double(nWidth) * double(t - m_nDispStart) / double(nLength);
        const int nX = int(dX);
        // A label that would be cut by either end of the axis is left out
        // (its tick stays): a half "14:" reads as a wrong time.
        const QString qsLabel = tickLabel(nInterval, tick, previous);
        const double dHalfText = fm.horizontalAdvance(qsLabel) / 2.0;
        if (dX - dHalfText >= rect.left() && dX + dHalfText <= rect.left() + nWidth) {
            // The box is one slot wide and centred on the tick, so the text stands over its tick
            // line.
            pPainter->setPen(textColor);
            pPainter->drawText(QRect(int(dX - dSlot / 2), rect.top(), int(dSlot), nBand - 2),
                               Qt::AlignCenter, qsLabel);
        }
        pPainter->setPen(tickColor);
        pPainter->drawLine(nX, rect.top() + nBand - 4, nX, rect.top() + nBand - 2);
        // Kept even when the label was left out, so the next label still notices a change of
        // minute or day.
        previous = tick;
    }
}

void CTimeLineWidget::drawOverview(QPainter *pPainter, QRect &rect)
{
    // Draws in picture coordinates from 0. redrawOverview may have clipped and shifted the
    // painter, so drawing added here must not apply the scroll itself.
    pPainter->fillRect(rect,
                       *CSingletonT<CUiResource>::instance()->getColor(m_qsBackgroundColorKey));
}

} // namespace Wg
