#pragma once

// A horizontal time axis for charts and tables of intraday data. It keeps
// three nested regions in whole seconds since the epoch (64-bit, -1 = not
// set): the actual region (the data that exists), the overview region (what
// the strip below the axis spans) and the display region (the window the
// caller's view shows). It draws time labels and ticks for the display
// region, a caller-drawn miniature (drawOverview) across the overview region
// with the display region highlighted, and hosts the overview strip. Drags,
// zooms, pages, auto-scroll and live data move the display region; the
// overview region follows when the display comes near its edges or grows too
// large or small within it. Axis and miniature are cached pictures, redrawn
// only when marked dirty; a miniature whose overview only moved is scrolled,
// and drawOverview then redraws just the uncovered columns (it may read
// painter->clipBoundingRect() to skip data outside them).
//
// Record 170 (Event_DispRegionChanged) reaches the parent after every user-
// caused change: param1/param2 the display start/end (low 32 bits), text the
// overview start in decimal, data a const SRegions* with every region in 64
// bits, valid while the record is handled. Its first member is the overview
// end, so reading a qint64 at the pointer gives that alone.
//
// Choices:
// - Sizes (axis band 30, scroll bar 13, arrows 13, label band 19, strip
//   reserve 50, minimum slider width 20) are pixels at 100 % and follow the
//   display scale; the widget is 62 pixels high at 100 % with the defaults.
// - Time labels and ticks sit in the band above the miniature (top offset
//   high); the miniature spans exactly the strip's track, so the highlight
//   and the strip's window line up.
// - A region set outside the one around it is put at that one's nearer edge
//   (empty there), never left inverted.
// - A region of zero or negative length draws nothing and moves nothing;
//   operations that move the display need all six times set.
// - The zoom anchor's "at 0" tests read "at the start of the data": the
//   anchor goes to the start when the display (and the overview) begin at
//   the actual start but end before the actual end, and back to the end when
//   the display ends at the actual end but begins after the actual start.
// - Ticks are whole multiples of the interval in local time (the zone's
//   offset at the display start), so hour and day ticks meet the clock.
//   A label the widget's ends would cut is not drawn; its tick is.
// - Spans too long for the 5 s .. 1 day intervals take 2, 5, 10, 30, 60, 90,
//   180 days, then 1 .. 1000 years (labelled "yyyy"); when even those crowd,
//   no ticks are drawn.
// - With the overview effect off the actual-region setters re-apply the
//   overview region, so the display always stays inside it.

#include <QColor>
#include <QDateTime>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"
#include "TimeLine/CTimeLineOverviewWidget.h"

class QTimer;

namespace Wg {

class CJiuGongImage;

class CTimeLineWidget : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_DispRegionChanged = 170,
    };

    // What record 170's data points at.
    struct SRegions
    {
        qint64 nOverviewEnd = -1; // first, so a plain qint64 read gets it
        qint64 nOverviewStart = -1;
        qint64 nDispStart = -1;
        qint64 nDispEnd = -1;
        qint64 nActualStart = -1;
        qint64 nActualEnd = -1;
    };

    // The auto-scroll timer's period.
    static constexpr int kAutoScrollIntervalMs = 40;

    explicit CTimeLineWidget(QWidget *pParent = nullptr);
    ~CTimeLineWidget() override;

    // Creates the overview strip with its seven image keys (see
    // CTimeLineOverviewWidget::setTimeLineImage); call once.
    void setTimeLineImage(const QString &qsLeftSpliter, const QString &qsRightSpliter,
                          const QString &qsSlider, const QString &qsLeftArrow,
                          const QString &qsRightArrow, const QString &qsUnused,
                          const QString &qsScrollBarBg);
    // The same with the images the shipped themes carry.
    void setTimeLineImage();

    // --- Actual region ------------------------------------------------------
    void setActualStartTime(qint64 nTime);
    void setActualEndTime(qint64 nTime);
    void setActualRegion(qint64 nStart, qint64 nEnd);
    // New data up to nTime; the view follows when it shows the whole data or
    // its end (record 170 then).
    void updateActualEndTime(qint64 nTime);
    void updateActualEndTime(const QDateTime &dateTime);
    qint64 actualStartTime() const { return m_nActualStart; }
    qint64 actualEndTime() const { return m_nActualEnd; }

    // --- Overview region ----------------------------------------------------
    void setOverviewStartTime(qint64 nTime);
    void setOverviewEndTime(qint64 nTime);
    void setOverviewRegion(qint64 nStart, qint64 nEnd);
    // Store only, bounded by the actual region; nothing redrawn or forwarded.
    void updateOverviewStartTime(qint64 nTime);
    void updateOverviewEndTime(qint64 nTime);
    // The effective overview region: as stored with the effect on, the actual
    // region with it off.
    qint64 minOverViewStartTime() const;
    qint64 maxOverViewEndTime() const;
    void tryAdjustOverviewRegion();
    // The caller's data changed: redraw the miniature before the next paint.
    void updateOverview();
    // Only the data between the two times changed (a live tick): only the
    // columns over them are redrawn, drawOverview getting a clip around them.
    void updateOverview(qint64 nFrom, qint64 nTo);

    // --- Display region -----------------------------------------------------
    void setDispStartTime(qint64 nTime);
    void setDispEndTime(qint64 nTime);
    void setDispRegion(qint64 nStart, qint64 nEnd);
    qint64 dispStartRegion() const { return m_nDispStart; }
    qint64 dispEndRegion() const { return m_nDispEnd; }
    // Bounded to 0 .. the year 9999 in seconds, with a WARN line beyond.
    void setMinDispRegion(qint64 nSeconds);
    qint64 minDispRegion() const { return m_nMinDispLength; }
    void showActualRegion();
    bool isShowingActualRegion() const;
    bool isShowingAtEnd() const;

    // --- Movement -----------------------------------------------------------
    void tryMove(qint64 nDelta);
    void tryMoveTo(qint64 nTime);
    void tryMoveTo(qint64 nTime, bool bByStart);
    void moveToStart();
    void moveToEnd();
    void moveTimePeriod(qint64 nDelta);
    // Zoom: a positive factor grows the display region, a negative one
    // shrinks it; |factor| <= 0.00001 does nothing.
    void resizeDispRegion(double dFactor);
    // Clears the zoom anchor (shrinking keeps the end again).
    void reset();
    bool isZoomAnchorAtStart() const { return m_bZoomAnchorAtStart; }
    bool isAutoScrolling() const;
    int autoScrollStep() const { return m_nAutoScrollStep; }

    // --- Look ---------------------------------------------------------------
    void setBackgroundColorKey(const QString &qsKey);
    void setTimelineTextColorKey(const QString &qsKey);
    void setTimelineTextFontKey(const QString &qsKey);
    void setTimelineTimeScaleColorKey(const QString &qsKey);
    void setOverviewBorderColorKey(const QString &qsKey);
    // Pixels at 100 %.
    void setScrollArrowWidth(int nWidth);
    void setScrollBarHeight(int nHeight);
    void setDragBtnMinWidth(int nWidth);
    void setOverviewVisible(bool bVisible);
    void setSimpleTimeLine(bool bSimple);
    void setOverViewEffect(bool bEffect);
    bool isOverViewEffect() const { return m_bOverviewEffect; }
    bool isOverviewVisible() const { return m_bOverviewVisible; }
    bool isSimpleTimeLine() const { return m_bSimple; }

    CTimeLineOverviewWidget *overviewWidget() const { return m_pOverview; }
    // Where the miniature is drawn (the strip's track, in widget pixels).
    QRect overviewRect() const;
    // The label band at the top.
    QRect axisBandRect() const;

    // --- Tick rules -----------------------------------------------------------
    // The tick interval in seconds for a display length on a widget width,
    // given the widths of the sample labels "00:00" and "Jan 31" and the
    // font height; 0 when no interval leaves room for its labels.
    static qint64 chooseTickInterval(qint64 nDispLength, int nWidth, int nTimeLabelWidth,
                                     int nDateLabelWidth, int nFontHeight);
    // The label of a tick, given the previous tick (invalid for the first).
    static QString tickLabel(qint64 nInterval, const QDateTime &tick, const QDateTime &previous);
    // The tick times for a display region and interval, first to last: the
    // multiples of the interval in local time from the one at or before the
    // display start to the one after the display end.
    static QList<qint64> tickTimes(qint64 nDispStart, qint64 nDispEnd, qint64 nInterval);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

public slots:
    void slotTimeout();

protected:
    virtual void drawTimeline(QPainter *pPainter, QRect &rect);
    virtual void drawOverview(QPainter *pPainter, QRect &rect);

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    // Negative for an inverted region; saturated where unset or absurd ends
    // put the difference beyond 64 bits.
    qint64 overviewLength() const { return spanOf(minOverViewStartTime(), maxOverViewEndTime()); }
    qint64 dispLength() const { return spanOf(m_nDispStart, m_nDispEnd); }
    static qint64 spanOf(qint64 nStart, qint64 nEnd);
    bool hasRegions() const;
    // A move in seconds, cut to what the regions can use.
    qint64 boundedDelta(double dDelta) const;
    int px(int nPixels) const;
    int topOffset() const { return px(m_nTopOffset); }
    int axisHeight() const { return px(m_nAxisHeight); }
    int scrollBarHeight() const { return px(m_nScrollBarHeight); }
    int arrowWidth() const { return px(m_nArrowWidth); }
    int stripWidth() const;
    QSize overviewPictureSize() const;
    void relayout();
    void syncStrip();
    void markAxisDirty();
    void markOverviewDirty();
    void overviewMoved();
    void refreshOverviewPicture();
    // Runs drawOverview over the picture, clipped to rcColumns when valid,
    // moved right by dShift pixels (the part of the overview's shift that
    // the cached picture has not been scrolled by).
    void redrawOverview(const QRect &rcColumns, double dShift);
    void deliverRegionChanged();
    void handleSetDispOffsets(int nStartOffset, int nEndOffset, const QString &qsText);
    void updateZoomAnchorAfterDrag();
    QString labelFontKey() const;
    static QPixmap makePicture(const QSize &size, qreal dRatio);

    qint64 m_nActualStart = -1;
    qint64 m_nActualEnd = -1;
    qint64 m_nOverviewStart = -1;
    qint64 m_nOverviewEnd = -1;
    qint64 m_nDispStart = -1;
    qint64 m_nDispEnd = -1;
    qint64 m_nMinDispLength = 60;
    int m_nAxisHeight = 30;
    int m_nScrollBarHeight = 13;
    int m_nArrowWidth = 13;
    int m_nTopOffset = 19;
    QString m_qsBackgroundColorKey = QStringLiteral("clr_table_background");
    QString m_qsTextColorKey = QStringLiteral("clr_timeline_text");
    QString m_qsTimeScaleColorKey = QStringLiteral("clr_timeline_time_scale");
    QString m_qsTextFontKey = QStringLiteral("fnt_timeline_text_default");
    QPixmap m_pixOverview;
    QPixmap m_pixAxis;
    bool m_bOverviewDirty = false;
    // The overview the miniature was drawn for, the whole pixels it has been
    // scrolled since, and the span of data changed since (empty when from >
    // to). A shift of the overview by the same length scrolls the picture
    // and redraws the uncovered columns only; the picture then lies within
    // half a pixel of the exact place.
    qint64 m_nPictureStart = -1;
    qint64 m_nPictureLength = 0;
    int m_nPictureWidth = 0;
    qint64 m_nPictureShift = 0;
    qint64 m_nDirtyFrom = 1;
    qint64 m_nDirtyTo = 0;
    bool m_bAxisDirty = false;
    std::unique_ptr<CJiuGongImage> m_pAxisBackground;
    QPointer<CTimeLineOverviewWidget> m_pOverview;
    QTimer *m_pAutoScrollTimer = nullptr;
    int m_nAutoScrollStep = 0;
    bool m_bZoomAnchorAtStart = false;
    bool m_bOverviewEffect = true;

    // Forwarded to the strip, kept for scale changes.
    int m_nMinSliderWidth = 20;
    bool m_bOverviewVisible = true;
    bool m_bSimple = false;
    QString m_qsBorderColorKey = QStringLiteral("clr_timeline_overview_border");
    SRegions m_regions;
    bool m_bDestroying = false;
};

} // namespace Wg
