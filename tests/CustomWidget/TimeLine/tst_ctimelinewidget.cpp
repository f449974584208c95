// The time line: its clamping setters, movement, zoom and the adjustment of
// the overview region, live following, auto-scroll, the tick rules, the
// cached pictures, record 170, drags through its strip by real mouse input,
// and the degenerate regions.

#include <QPainter>
#include <QPointer>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CPushButton.h"
#include "TimeLine/CTimeLineOverviewSpliter.h"
#include "TimeLine/CTimeLineOverviewWidget.h"
#include "TimeLine/CTimeLineSliderButton.h"
#include "TimeLine/CTimeLineWidget.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::Record;

namespace {

using Strip = CTimeLineOverviewWidget;

// A time line that counts how often it draws its two pictures.
class CCountingTimeLine : public CTimeLineWidget
{
public:
    using CTimeLineWidget::CTimeLineWidget;
    // The count grows by one per call and is not cleared, so a test takes a baseline first and
    // compares differences. The number of paints caused by showing the window does not matter
    // then.
    int nTimelineDraws = 0;
    int nOverviewDraws = 0;

protected:
    void drawTimeline(QPainter *pPainter, QRect &rect) override
    {
        // Counting goes before the call to the base class, which still draws the real picture. The
        // grabbed images therefore show the same content as a plain time line.
        ++nTimelineDraws;
        CTimeLineWidget::drawTimeline(pPainter, rect);
    }
    void drawOverview(QPainter *pPainter, QRect &rect) override
    {
        ++nOverviewDraws;
        CTimeLineWidget::drawOverview(pPainter, rect);
    }
};

// A time line whose miniature is a black line at every ten minutes, drawn
// where the overview region puts it; it notes the clip of each draw.
class CStripeTimeLine : public CTimeLineWidget
{
public:
    using CTimeLineWidget::CTimeLineWidget;
    // One entry per call of drawOverview, in order. The size of the list is also the number of
    // draws, and the width of an entry tells a full redraw from one limited to a few columns.
    QList<QRectF> listClips;

protected:
    void drawOverview(QPainter *pPainter, QRect &rect) override
    {
        // A painter without a clip may touch the whole rectangle, so that rectangle is noted as
        // its clip. A full draw of the 574-pixel miniature then shows up as width 574 in either
        // case.
        listClips << (pPainter->hasClipping() ? pPainter->clipBoundingRect() : QRectF(rect));
        pPainter->fillRect(rect, Qt::white);
        const qint64 nStart = minOverViewStartTime();
        // The region must not be empty here, because the stripe positions below are divided by
        // this length.
        const qint64 nLength = maxOverViewEndTime() - nStart;
        pPainter->setPen(Qt::black);
        // Stripes stand at multiples of 600 s since the epoch, not at multiples counted from the
        // region start. They therefore keep their times when the region moves, which lets a
        // scrolled picture be compared with a fresh one. The loop begins at the multiple at or
        // before the start.
        for (qint64 t = nStart - nStart % 600; t <= nStart + nLength; t += 600) {
            // Rounding down with floor matters for the stripe before the start. At 5 s before an
            // 8000 s region on 574 pixels the value is -0.36: floor gives -1, outside the picture,
            // while a plain cast to int would give 0 and paint a false stripe in the first column.
            const int nX = int(std::floor(rect.width() * double(t - nStart) / double(nLength)));
            pPainter->drawLine(nX, rect.top(), nX, rect.bottom());
        }
    }
};

// How many pixels of rc in image are near color (antialiased text counts).
int pixelsNear(const QImage &image, const QRect &rc, const QColor &color)
{
    // Both right() and bottom() of a QRect are inside the rectangle, hence the <= in the loops. An
    // empty rectangle leaves the count at 0.
    int nCount = 0;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        for (int x = rc.left(); x <= rc.right(); ++x) {
            // The distance is the sum of the three channel differences and has to stay below 60. A
            // pixel that is off by 19 in each channel sums to 57 and counts; one off by 20 in each
            // sums to 60 and does not.
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) + qAbs(c.green() - color.green())
                    + qAbs(c.blue() - color.blue())
                < 60)
                ++nCount;
        }
    return nCount;
}

// The x of every dark column along the middle of the miniature.
QList<int> stripeColumns(CTimeLineWidget *pLine)
{
    // Widget coordinates are used directly as pixel positions in the grabbed image, which holds
    // for a device pixel ratio of 1.
    const QImage image = pLine->grab().toImage();
    const QRect rc = pLine->overviewRect();
    QList<int> list;
    // The scan runs along one row, from left to right, so the list is in ascending order. Two such
    // lists can be compared entry by entry as long as they have the same size.
    for (int x = rc.left(); x <= rc.right(); ++x)
        if (qGray(image.pixel(x, rc.center().y())) < 100)
            list << x;
    return list;
}

// A parent that destroys its time line while handling the line's record.
class CDestroyingHost : public CBaseWidget
{
public:
    // A QPointer turns null when the widget it points to is destroyed. The test reads that
    // afterwards as proof that the deletion took place.
    QPointer<CTimeLineWidget> pLine;
    int nSeen = 0;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == CTimeLineWidget::Event_DispRegionChanged) {
            ++nSeen;
            // The time line is deleted while its own code that sent the record is still on the
            // call stack. After the record returns, that code must not touch a member of the line
            // or of its children.
            delete pLine.data();
            // The record ends here. It is not passed to the base class, since its sender is gone.
            return true;
        }
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

// 09:30 local time on a Monday in January (no daylight-saving change near).
const qint64 kOpen = QDateTime(QDate(2027, 1, 4), QTime(9, 30)).toSecsSinceEpoch();

// Gives local time, like kOpen, and the default day is the same 4 January 2027. Passing 5 for nDay
// reaches past midnight: at(0, 10, 0, 5) is 30 minutes after at(23, 40).
qint64 at(int nHour, int nMinute, int nSecond = 0, int nDay = 4)
{
    return QDateTime(QDate(2027, 1, nDay), QTime(nHour, nMinute, nSecond)).toSecsSinceEpoch();
}

// The strip leaves 50 pixels free at the right and the track loses a 13-pixel arrow at both ends:
// 650 - 50 = 600 and 600 - 26 = 574. The conversions between pixels and seconds in the mouse tests
// rest on this width.
constexpr int kLineWidth = 650; // strip 600, track 574

} // namespace

class tst_CTimeLineWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void clampingSetters();
    void actualRegionSetters_effectOff_keepDisplayInside();
    void updateOverviewTimes_boundByActualRegion();
    void tryMove_data();
    void tryMove();
    void zoom_tinyFactorDoesNothing();
    void zoom_effectOff_growsByADigitSlice();
    void zoom_shrinksAboutTheAnchor();
    void tryAdjustOverviewRegion_data();
    void tryAdjustOverviewRegion();
    void liveData_followsWhenShowingEnd_data();
    void liveData_followsWhenShowingEnd();
    void moveToStartAndEnd_keepLengths();
    void moveTimePeriod_boundedAndOffWithoutEffect();
    void pageRecords();
    void offsetRecord_appliesMinimumLength_data();
    void offsetRecord_appliesMinimumLength();
    void autoScroll_startsAndStops();
    void regionRecord_carries64BitTimes();
    void tickInterval_data();
    void tickInterval();
    void tickLabels_data();
    void tickLabels();
    void tickTimes_alwaysEnd();
    void labels_drawnInTheBandAboveTheMiniature();
    void labels_neverCutAtTheEnds();
    void pictures_redrawnOnlyWhenDirty();
    void movedOverview_scrollsPictureToWithinAPixel();
    void liveTick_redrawsOnlyItsColumns();
    void sliderDrag_byMouse_movesDisplay();
    void sliderHeldAtEnd_byMouse_autoScrollsUntilRelease();
    void sliderAtEnd_effectOff_byMouse_stopsTimer();
    void spliterDrag_byMouse_resizesDisplay();
    void arrowClick_byMouse_jumps();
    void degenerateRegions_paintAndMoveSafely_data();
    void degenerateRegions_paintAndMoveSafely();
    void hugeMoves_endAtTheDataEdges();
    void destroyedInsideItsOwnRecord();
    void scaleChange_resizesStrip();

private:
    // Actual region, overview region and display region, in that order.
    void setRegions(qint64 nAStart, qint64 nAEnd, qint64 nOStart, qint64 nOEnd, qint64 nDStart,
                    qint64 nDEnd);
    void settle();
    // Null until setTimeLineImage() has been called on the line, which init() does.
    Strip *strip() const { return m_pLine->overviewWidget(); }
    QPoint inWindow(QWidget *pWidget, const QPoint &pos) const;
    void press(QWidget *pWidget, const QPoint &pos);
    void moveTo(QWidget *pWidget, const QPoint &pos);
    void release(QWidget *pWidget, const QPoint &pos);

    // Owns the time line as its child widget, and keeps a list of the records that reach it so
    // that tests can count them.
    std::unique_ptr<WgTest::CRecordingWidget> m_pHost;
    // Not owned here: it is deleted together with the host. The pointer is valid from init() to
    // cleanup() and must not be used in the tests of the pure tick functions, which run without a
    // window.
    CCountingTimeLine *m_pLine = nullptr;
};

void tst_CTimeLineWidget::initTestCase()
{
    WgTest::resetTheme();
}

void tst_CTimeLineWidget::init()
{
    // The tick rules are plain functions: no window for them.
    static const QByteArrayList s_listPure
        = { "tickInterval", "tickLabels", "tickTimes_alwaysEnd" };
    // init() runs before each data row, and currentTestFunction() gives the function name without
    // the row tag, so one entry covers all rows of a table. The host stays null for these tests,
    // and the reset in cleanup() accepts that.
    if (s_listPure.contains(QTest::currentTestFunction()))
        return;
    m_pHost.reset(new WgTest::CRecordingWidget);
    m_pHost->resize(kLineWidth + 100, 120);
    m_pLine = new CCountingTimeLine(m_pHost.get());
    // This creates the strip. Without it overviewWidget() stays null, as defaults() checks on a
    // bare line.
    m_pLine->setTimeLineImage();
    // Just the position and the width are chosen. The height is the one the widget gave itself,
    // which depends on the scale, so it is read back instead of written as a number.
    m_pLine->setGeometry(50, 20, kLineWidth, m_pLine->height());
    m_pHost->show();
    // The mouse helpers send their input to the native window of the host, so it has to exist and
    // be exposed before a test starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
}

void tst_CTimeLineWidget::cleanup()
{
    // Deletes the time line too. It comes before a possible theme reset, so the widgets of the
    // finished test do not take part in it.
    m_pHost.reset();
    // Loading a theme is slow under the sanitizers: only after a change.
    if (WgTest::res()->themeName() != QLatin1String("light") || WgTest::res()->scale() != 1.0)
        WgTest::resetTheme();
}

void tst_CTimeLineWidget::setRegions(qint64 nAStart, qint64 nAEnd, qint64 nOStart, qint64 nOEnd,
                                     qint64 nDStart, qint64 nDEnd)
{
    // The regions are set from the outside in, because an inner setter clamps to the region around
    // it. With the display set first, the following setters could still cut or move it.
    m_pLine->setActualRegion(nAStart, nAEnd);
    m_pLine->showActualRegion();
    m_pLine->setOverviewRegion(nOStart, nOEnd);
    m_pLine->setDispRegion(nDStart, nDEnd);
    // Reading the values back catches a test that passes regions which are not nested, since those
    // would have been clamped. A failing QCOMPARE leaves just this helper, not the test that
    // called it, so the first failure reported is the one to look at.
    QCOMPARE(m_pLine->minOverViewStartTime(), nOStart);
    QCOMPARE(m_pLine->maxOverViewEndTime(), nOEnd);
    QCOMPARE(m_pLine->dispStartRegion(), nDStart);
    QCOMPARE(m_pLine->dispEndRegion(), nDEnd);
    // Starts the record counts at zero, so that a test counts what its own action sends and
    // nothing from the setup.
    m_pHost->clear();
}

void tst_CTimeLineWidget::settle()
{
    // Waiting events are handled first and the line is then painted at once by repaint().
    // Otherwise an update left over from the setup could be painted later and raise a draw count
    // that a test already took as its baseline.
    QCoreApplication::processEvents();
    m_pLine->repaint();
}

QPoint tst_CTimeLineWidget::inWindow(QWidget *pWidget, const QPoint &pos) const
{
    // mapTo() needs pWidget to be the host or a widget inside it. Callers give positions relative
    // to pWidget, mostly the strip.
    return pWidget->mapTo(m_pHost.get(), pos);
}

// Input through the window, as the window system delivers it.
void tst_CTimeLineWidget::press(QWidget *pWidget, const QPoint &pos)
{
    // Qt finds the child under the point itself, so a press on the strip's slider is addressed to
    // strip() with the slider's position and still reaches the slider.
    QTest::mousePress(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(pWidget, pos));
}

void tst_CTimeLineWidget::moveTo(QWidget *pWidget, const QPoint &pos)
{
    QTest::mouseMove(m_pHost->windowHandle(), inWindow(pWidget, pos));
}

void tst_CTimeLineWidget::release(QWidget *pWidget, const QPoint &pos)
{
    QTest::mouseRelease(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        inWindow(pWidget, pos));
}

void tst_CTimeLineWidget::defaults()
{
    // A line without a parent and without setTimeLineImage(), to see the state before anything is
    // set up.
    CTimeLineWidget line;
    // The height is made up of the 19-pixel axis band and the 43-pixel strip below it, and the
    // strip again of a 30-pixel miniature and 13 pixels under it.
    QCOMPARE(line.height(), 62);
    QCOMPARE(line.objectName(), QStringLiteral("lyda_aldenvoss_timelinewidget"));
    QCOMPARE(line.minDispRegion(), qint64(60));
    // -1 stands for an unset time in the three regions.
    QCOMPARE(line.actualStartTime(), qint64(-1));
    QCOMPARE(line.maxOverViewEndTime(), qint64(-1));
    QCOMPARE(line.dispStartRegion(), qint64(-1));
    QVERIFY(!line.overviewWidget());
    // Everything unset, no strip: operations skip what they cannot do.
    line.tryMove(100);
    // There are no checks after these calls: the test is that they return. With unset regions
    // there is no length to scale by and no end to move to, and with no strip there is nothing to
    // pass the regions on to.
    line.resizeDispRegion(0.5);
    line.moveToEnd();
    line.updateActualEndTime(kOpen);
    line.resize(400, line.height());
    line.grab();

    QCOMPARE(m_pLine->overviewWidget()->objectName(),
             QStringLiteral("lyda_aldenvoss_timelineoverviewblock"));
    // The numbers follow from the parts: the strip begins under the 19-pixel band and is 650 - 50
    // = 600 wide.
    QCOMPARE(strip()->geometry(), QRect(0, 19, kLineWidth - 50, 43));
    // The miniature is inset by the 13-pixel arrow on both sides, so a time at the start of the
    // overview lies at x = 13 and not at 0.
    QCOMPARE(m_pLine->overviewRect(), QRect(13, 19, kLineWidth - 50 - 26, 30));
}

void tst_CTimeLineWidget::clampingSetters()
{
    m_pLine->setActualRegion(kOpen, kOpen + 3600);
    // Overview outside the data is cut to it; the display follows into it.
    m_pLine->setOverviewRegion(kOpen - 500, kOpen + 9000);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 3600);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 3600);
    // The strip holds its own copy of the times for its slider and splitters, so it is checked
    // apart from the line. A setter that stored the value but did not pass it on would fail here.
    QCOMPARE(strip()->overviewStartTime(), kOpen);
    QCOMPARE(strip()->dispEndTime(), kOpen + 3600);

    // The display covered 0 .. 3600 and is now cut at both ends to 600 .. 1800, because it may not
    // reach outside the overview.
    m_pLine->setOverviewRegion(kOpen + 600, kOpen + 1800);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 600);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 1800);
    // An unset time takes the actual bound.
    m_pLine->setOverviewStartTime(-1);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);

    // The limit for the display is the overview, not the data: the end stops at 1800 although the
    // data goes on to 3600.
    m_pLine->setDispRegion(kOpen - 100, kOpen + 5000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 1800);
    m_pLine->setDispStartTime(-1);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    // The plain setters do not enforce the minimum length nor report.
    m_pLine->setDispRegion(kOpen + 100, kOpen + 110);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 110);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 0);

    // Data that starts later pulls the overview and the display with it.
    m_pLine->setActualStartTime(kOpen + 1000);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + 1000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 1000);
    // No data at all: every region is unset.
    m_pLine->setActualRegion(-1, -1);
    QCOMPARE(m_pLine->minOverViewStartTime(), qint64(-1));
    QCOMPARE(m_pLine->maxOverViewEndTime(), qint64(-1));
    QCOMPARE(m_pLine->dispStartRegion(), qint64(-1));
    QCOMPARE(m_pLine->dispEndRegion(), qint64(-1));
}

void tst_CTimeLineWidget::actualRegionSetters_effectOff_keepDisplayInside()
{
    // With the effect off no overview region is set by hand: it is the same as the actual region,
    // which the first check below shows.
    m_pLine->setOverViewEffect(false);
    m_pLine->setActualRegion(kOpen, kOpen + 3600);
    m_pLine->setDispRegion(kOpen + 100, kOpen + 3500);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);

    // The data shrinks at both ends at once. The display 100 .. 3500 is cut to 600 .. 3000, and
    // the strip has to receive the new values as well.
    m_pLine->setActualRegion(kOpen + 600, kOpen + 3000);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + 600);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 3000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 600);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 3000);
    QCOMPARE(strip()->overviewStartTime(), kOpen + 600);
    QCOMPARE(strip()->dispEndTime(), kOpen + 3000);
}

void tst_CTimeLineWidget::updateOverviewTimes_boundByActualRegion()
{
    setRegions(kOpen, kOpen + 3600, kOpen + 600, kOpen + 1800, kOpen + 600, kOpen + 1800);
    // The requested -10 becomes 0 and the 7200 below becomes 3600, the bounds of the data.
    m_pLine->updateOverviewStartTime(kOpen - 10);
    m_pLine->updateOverviewEndTime(kOpen + 7200);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 3600);
    // Stored only: the strip still shows the old region, the display stays.
    QCOMPARE(strip()->overviewStartTime(), kOpen + 600);
    QCOMPARE(strip()->overviewEndTime(), kOpen + 1800);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 600);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 0);
}

void tst_CTimeLineWidget::tryMove_data()
{
    QTest::addColumn<qint64>("overviewStart");
    QTest::addColumn<qint64>("dispStart");
    QTest::addColumn<qint64>("delta");
    QTest::addColumn<qint64>("expOverviewStart");
    QTest::addColumn<qint64>("expDispStart");

    // Data 0 .. 5000 s, an overview of 1000 s (margin 100), a display of 100 s;
    // times relative to the open.
    QTest::newRow("inside the margin: display only")
        << qint64(2000) << qint64(2500) << qint64(-300) << qint64(2000) << qint64(2200);
    // The new start 2100 is exactly the overview start plus the margin of 100. The limit itself
    // still counts as inside, so the overview stays.
    QTest::newRow("exactly at the margin")
        << qint64(2000) << qint64(2110) << qint64(-10) << qint64(2000) << qint64(2100);
    // The display would start at 1995, less than 100 s after the overview start. The overview
    // follows until the margin is restored: 1995 - 100 = 1895.
    QTest::newRow("into the margin: overview scrolls")
        << qint64(2000) << qint64(2005) << qint64(-10) << qint64(1895) << qint64(1995);
    // 5 - 10 would be -5, before the data, so the display stops at 0. The overview cannot make
    // room for a margin there either, and the display may touch its edge.
    QTest::newRow("scroll stops at the data start")
        << qint64(0) << qint64(5) << qint64(-10) << qint64(0) << qint64(0);
    // Towards later times the end of the display counts: 2800 + 100 = 2900 is exactly 100 before
    // the overview end at 3000, so nothing scrolls.
    QTest::newRow("later inside the margin")
        << qint64(2000) << qint64(2500) << qint64(300) << qint64(2000) << qint64(2800);
    // The display ends at 3050, beyond the limit of 2900. The overview end goes to 3050 + 100 =
    // 3150, so its start is 2150.
    QTest::newRow("later into the margin")
        << qint64(2000) << qint64(2850) << qint64(100) << qint64(2150) << qint64(2950);
    // The move is shortened from 500 to 20 s, because the display may end no later than the data
    // at 5000. Its length of 100 is kept instead of being cut.
    QTest::newRow("scroll stops at the data end")
        << qint64(4000) << qint64(4880) << qint64(500) << qint64(4000) << qint64(4900);
}

void tst_CTimeLineWidget::tryMove()
{
    QFETCH(qint64, overviewStart);
    QFETCH(qint64, dispStart);
    QFETCH(qint64, delta);
    QFETCH(qint64, expOverviewStart);
    QFETCH(qint64, expDispStart);
    setRegions(kOpen, kOpen + 5000, kOpen + overviewStart, kOpen + overviewStart + 1000,
               kOpen + dispStart, kOpen + dispStart + 100);

    m_pLine->tryMove(delta);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + expOverviewStart);
    // The start and the end are both checked, since a move must keep the 1000 s of the overview
    // and the 100 s of the display even where an edge of the data stops it.
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + expOverviewStart + 1000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + expDispStart);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + expDispStart + 100);
    QCOMPARE(strip()->overviewStartTime(), kOpen + expOverviewStart);
    QCOMPARE(strip()->dispStartTime(), kOpen + expDispStart);
    // tryMove() changes the regions and tells the strip, but sends no record. Code that calls it
    // directly has to know by itself that the display moved.
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 0);
}

void tst_CTimeLineWidget::zoom_tinyFactorDoesNothing()
{
    setRegions(kOpen, kOpen + 7200, kOpen, kOpen + 7200, kOpen + 1000, kOpen + 4600);
    // As a share of the 7200 s overview this would be 0.0072 s, far below the whole seconds in
    // which the regions are kept. No change also means no record.
    m_pLine->resizeDispRegion(0.000001);
    m_pLine->resizeDispRegion(-0.000001);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 1000);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 4600);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 0);
}

void tst_CTimeLineWidget::zoom_effectOff_growsByADigitSlice()
{
    m_pLine->setOverViewEffect(false);
    m_pLine->setActualRegion(kOpen, kOpen + 20000);
    m_pLine->setDispRegion(kOpen + 10000, kOpen + 13600);
    // With the effect off, 0.5 is not taken as a share of the overview, which would be 10000 s
    // here. The step comes from the length of the display, and the growth goes to the start.
    m_pLine->resizeDispRegion(0.5);
    // 3600 has four digits: one step is 3600 / 4.
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 10000 - 900);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 13600);
    // A zoom reports the new region, unlike the plain setters and tryMove().
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 1);
    // At the data start the step goes to the end instead.
    m_pLine->setDispRegion(kOpen, kOpen + 3600);
    // No earlier data is left to show, so the same step of 900 s is added at the other side: 3600
    // + 900 = 4500.
    m_pLine->resizeDispRegion(0.5);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 4500);
}

void tst_CTimeLineWidget::zoom_shrinksAboutTheAnchor()
{
    // A display inside a 6000 s overview, in the band (1/6 .. 2/5), so the
    // overview stays: shrinking by 0.1 of the overview (600 s) keeps the end.
    setRegions(kOpen, kOpen + 20000, kOpen + 6000, kOpen + 12000, kOpen + 8000, kOpen + 10000);
    // The anchor is at the end until a zoom changes it, so the start is the side that moves.
    QVERIFY(!m_pLine->isZoomAnchorAtStart());
    m_pLine->resizeDispRegion(-0.1);
    // 0.1 x 6000 = 600, so the start goes from 8000 to 8600. The new length of 1400 s still lies
    // in the band of 1000 .. 2400 s, which is why no change of the overview disturbs the numbers.
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 8600);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 10000);

    // Growing from the very start of the data anchors the start ...
    setRegions(kOpen, kOpen + 20000, kOpen, kOpen + 6000, kOpen, kOpen + 2000);
    // 0.05 x 6000 = 300 s. The new length of 2300 s stays just under the upper limit of 2400, so
    // the overview keeps its 6000 s and the same factor takes exactly 300 s away again below.
    m_pLine->resizeDispRegion(0.05);
    QVERIFY(m_pLine->isZoomAnchorAtStart());
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 2300);
    // ... so shrinking then keeps the start and moves the end.
    m_pLine->resizeDispRegion(-0.05);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 2000);
    // The anchor outlives a single zoom, so it needs an explicit way back to the end.
    m_pLine->reset();
    QVERIFY(!m_pLine->isZoomAnchorAtStart());
}

void tst_CTimeLineWidget::tryAdjustOverviewRegion_data()
{
    // A row gives the display before the call, then the expected start of the overview and of the
    // display. The band is 1/6 to 2/5 of the overview. A display outside it gets an overview of a
    // new length N, which brings its share back in: 3000 of 13500 is 0.22, and 600 of 2880 is
    // 0.21.
    QTest::addColumn<qint64>("dispStart");
    QTest::addColumn<qint64>("dispEnd");
    QTest::addColumn<qint64>("expOverviewStart");
    QTest::addColumn<qint64>("expDispStart");

    // Data 0 .. 100000 s, overview 50000 .. 56000 (span 6000: the band is
    // 1000 .. 2400 s); times relative to the open.
    QTest::newRow("in the band: unchanged")
        << qint64(54500) << qint64(56000) << qint64(50000) << qint64(54500);
    // d 3000: N = 9000 + 9000 * (1 - 0.5) = 13500.
    QTest::newRow("too large: overview grows")
        << qint64(53000) << qint64(56000) << qint64(56000 - 13500) << qint64(53000);
    // d 600, q 1000: N = 2400 + 1200 * (1 - 0.6) = 2880.
    QTest::newRow("too small at the end: overview shrinks")
        << qint64(55400) << qint64(56000) << qint64(56000 - 2880) << qint64(55400);
    // N is counted back from the start of the display here, not from the end of the overview:
    // 50000 - 2880 = 47120.
    QTest::newRow("too small at the start: starts before the display")
        << qint64(50000) << qint64(50600) << qint64(50000 - 2880) << qint64(50000);
    // d 30 < 60: the display is widened to 60 s first, N = 240 + 120 * (1 - 0.06).
    QTest::newRow("below the minimum length")
        << qint64(55970) << qint64(56000) << qint64(56000 - 353) << qint64(55940);
}

void tst_CTimeLineWidget::tryAdjustOverviewRegion()
{
    QFETCH(qint64, dispStart);
    QFETCH(qint64, dispEnd);
    QFETCH(qint64, expOverviewStart);
    QFETCH(qint64, expDispStart);
    setRegions(kOpen, kOpen + 100000, kOpen + 50000, kOpen + 56000, kOpen + dispStart,
               kOpen + dispEnd);
    m_pLine->tryAdjustOverviewRegion();
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + expOverviewStart);
    // The end of the overview stays in these rows; the adjustment works on its start.
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 56000);
    // This differs from the input in the row below the minimum length alone, where 30 s become 60
    // by moving the start from 55970 to 55940. The end cannot give way, since it already lies on
    // the overview end.
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + expDispStart);
    QVERIFY(m_pLine->dispStartRegion() >= m_pLine->minOverViewStartTime());
    QCOMPARE(strip()->overviewStartTime(), kOpen + expOverviewStart);
}

void tst_CTimeLineWidget::liveData_followsWhenShowingEnd_data()
{
    // Whether the view follows depends on the display, not on the overview. In the last row the
    // overview ends at the data end like in the others, but the display ends earlier, at 2600, so
    // nothing moves and a user looking at older data is left undisturbed.
    QTest::addColumn<qint64>("overviewStart");
    QTest::addColumn<qint64>("dispStart");
    QTest::addColumn<qint64>("dispEnd");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<qint64>("expOverviewStart");
    QTest::addColumn<qint64>("expDispStart");
    QTest::addColumn<qint64>("expDispEnd");

    // Data 0 .. 3600 s, one tick arrives at 3601.
    QTest::newRow("whole data shown")
        << qint64(0) << qint64(0) << qint64(3600) << true << qint64(0) << qint64(0) << qint64(3601);
    // The overview and the display both shift by the one new second and keep their lengths of 1800
    // and 600. With the whole data shown, the starts stay at 0 and the regions grow instead.
    QTest::newRow("end shown") << qint64(1800) << qint64(3000) << qint64(3600) << true
                               << qint64(1801) << qint64(3001) << qint64(3601);
    QTest::newRow("earlier part shown") << qint64(1800) << qint64(2000) << qint64(2600) << false
                                        << qint64(1800) << qint64(2000) << qint64(2600);
}

void tst_CTimeLineWidget::liveData_followsWhenShowingEnd()
{
    QFETCH(qint64, overviewStart);
    QFETCH(qint64, dispStart);
    QFETCH(qint64, dispEnd);
    QFETCH(bool, follows);
    QFETCH(qint64, expOverviewStart);
    QFETCH(qint64, expDispStart);
    QFETCH(qint64, expDispEnd);
    setRegions(kOpen, kOpen + 3600, kOpen + overviewStart, kOpen + 3600, kOpen + dispStart,
               kOpen + dispEnd);

    // This goes through the overload that takes a QDateTime; other tests pass the seconds
    // directly.
    m_pLine->updateActualEndTime(QDateTime::fromSecsSinceEpoch(kOpen + 3601));
    QCOMPARE(m_pLine->actualEndTime(), kOpen + 3601);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + expOverviewStart);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + expDispStart);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + expDispEnd);
    // One tick may send one record at most, although it moves the data end, the overview and the
    // display.
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), follows ? 1 : 0);
    QCOMPARE(strip()->dispEndTime(), kOpen + expDispEnd);
}

void tst_CTimeLineWidget::moveToStartAndEnd_keepLengths()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 14000, kOpen + 9000, kOpen + 11000);
    // Both regions go to the edge of the data. The display loses its distance of 1000 s from the
    // overview start, while the lengths of 6000 and 2000 s stay.
    m_pLine->moveToStart();
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 6000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 2000);
    m_pLine->moveToEnd();
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + 14000);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 20000);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 18000);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 20000);
    // Being at the end is not the same as showing the whole data: the display covers the last 2000
    // of 20000 s.
    QVERIFY(m_pLine->isShowingAtEnd());
    QVERIFY(!m_pLine->isShowingActualRegion());
}

void tst_CTimeLineWidget::moveTimePeriod_boundedAndOffWithoutEffect()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 14000, kOpen + 9000, kOpen + 11000);
    // The overview can go back by 8000 s at most, and the display moves by the same shortened
    // amount: 9000 - 8000 = 1000. Unlike moveToStart(), this keeps its place inside the overview.
    m_pLine->moveTimePeriod(-100000);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 1000);
    m_pLine->moveTimePeriod(100000);
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 20000);
    // The overview moved by 14000 s, from 0 to 14000, so the display end goes from 3000 to 17000
    // and not to the end of the data.
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 17000);

    m_pLine->setOverViewEffect(false);
    const qint64 nStart = m_pLine->dispStartRegion();
    m_pLine->moveTimePeriod(-500);
    QCOMPARE(m_pLine->dispStartRegion(), nStart);
    // The overview had started at 14000. With the effect off it covers the whole data again, so
    // there is nothing left to move it over.
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen);
}

void tst_CTimeLineWidget::pageRecords()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 14000, kOpen + 9000, kOpen + 10000);
    // The record is handed to the strip as if a user action had caused it, so the handling in the
    // time line is tested without a mouse. The second number is a count of pages of one display
    // length: 9000 + 2 x 1000 = 11000, which still lies in the overview.
    strip()->dispatchEvent(Strip::Event_MovePage, 0, 2, QString(), nullptr);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 11000);
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + 8000);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 1);
    // A first number of -1 or 1 asks for the start or the end of the data, whatever the page count
    // says.
    strip()->dispatchEvent(Strip::Event_MovePage, -1, 0, QString(), nullptr);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    strip()->dispatchEvent(Strip::Event_MovePage, 1, 0, QString(), nullptr);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 20000);
    // One record for each of the three actions, also for the two jumps that move the overview
    // together with the display.
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 3);
}

void tst_CTimeLineWidget::offsetRecord_appliesMinimumLength_data()
{
    QTest::addColumn<int>("startOffset");
    QTest::addColumn<int>("endOffset");
    QTest::addColumn<qint64>("expStart");
    QTest::addColumn<qint64>("expEnd");

    QTest::newRow("plain") << 100 << 400 << qint64(100) << qint64(400);
    QTest::newRow("shorter than the minimum") << 100 << 130 << qint64(100) << qint64(160);
    QTest::newRow("inverted") << 400 << 100 << qint64(100) << qint64(400);
    QTest::newRow("empty") << 250 << 250 << qint64(250) << qint64(310);
    // The offsets have to be put in order before the minimum is applied. Swapped first they are
    // 100 .. 130 and grow to 100 .. 160; in the other order the start would be taken as 130 and
    // the result would be 130 .. 190.
    QTest::newRow("inverted and short") << 130 << 100 << qint64(100) << qint64(160);
}

void tst_CTimeLineWidget::offsetRecord_appliesMinimumLength()
{
    QFETCH(int, startOffset);
    QFETCH(int, endOffset);
    QFETCH(qint64, expStart);
    QFETCH(qint64, expEnd);
    setRegions(kOpen, kOpen + 3600, kOpen + 1000, kOpen + 2000, kOpen + 1200, kOpen + 1500);
    // The offsets count from the start of the overview, not from the data start or the old
    // display, so 100 means kOpen + 1100 here. The old display 1200 .. 1500 has no influence on
    // the result.
    strip()->dispatchEvent(Strip::Event_SetDispOffsets, startOffset, endOffset, Strip::sliderText(),
                           nullptr);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 1000 + expStart);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 1000 + expEnd);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 1);
}

void tst_CTimeLineWidget::autoScroll_startsAndStops()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 16000, kOpen + 9000, kOpen + 10000);
    strip()->dispatchEvent(Strip::Event_StartAutoScroll, -1, 1, QString(), nullptr);
    QVERIFY(m_pLine->isAutoScrolling());
    QCOMPARE(m_pLine->autoScrollStep(), -5);
    // Each tick: -5 x 8000 / 80 = -500 s.
    QTRY_VERIFY_WITH_TIMEOUT(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged) >= 2, 2000);
    const qint64 nMoved = kOpen + 8000 - m_pLine->minOverViewStartTime();
    QVERIFY(nMoved > 0);
    // Whole ticks of 500 s, however many there were. The overview start lies 8000 s after the data
    // start, which is itself a multiple of 500, so reaching the edge would not break this check.
    QCOMPARE(nMoved % 500, qint64(0));
    // The display travels with the overview and keeps its 1000 s distance from the overview start.
    QCOMPARE(m_pLine->dispStartRegion() - m_pLine->minOverViewStartTime(), qint64(1000));

    strip()->dispatchEvent(Strip::Event_StopAutoScroll, 0, 0, QString(), nullptr);
    QVERIFY(!m_pLine->isAutoScrolling());
    const int nRecords = m_pHost->count(CTimeLineWidget::Event_DispRegionChanged);
    // Three intervals are long enough for a timer that was left running to send another record.
    QTest::qWait(3 * CTimeLineWidget::kAutoScrollIntervalMs);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), nRecords);
}

void tst_CTimeLineWidget::regionRecord_carries64BitTimes()
{
    // Past 2106: the times no longer fit 32 bits.
    const qint64 nStart = QDateTime(QDate(2200, 3, 1), QTime(9, 30)).toSecsSinceEpoch();
    QVERIFY(nStart > qint64(0xffffffffLL));
    setRegions(nStart, nStart + 7200, nStart + 600, nStart + 6600, nStart + 1000, nStart + 2000);
    // The offsets count from the overview start at 600, which gives a display of 1100 .. 2100
    // after the start.
    strip()->dispatchEvent(Strip::Event_SetDispOffsets, 500, 1500, Strip::sliderText(), nullptr);

    const QList<Record> records = m_pHost->recordsOf(CTimeLineWidget::Event_DispRegionChanged);
    QCOMPARE(records.size(), 1);
    const Record r = records.first();
    // The two int parameters hold the low 32 bits of the display times. The comparison is unsigned
    // because the upper of those bits may be set, which would read as a negative int. A receiver
    // that needs the full times has to take them from pData.
    QCOMPARE(quint32(r.nParam1), quint32(quint64(nStart + 1100) & 0xffffffffu));
    QCOMPARE(quint32(r.nParam2), quint32(quint64(nStart + 2100) & 0xffffffffu));
    QCOMPARE(r.qsText, QString::number(nStart + 600));
    QVERIFY(r.pData);
    // The same pointer is read first as a single qint64 and then as the structure. The end of the
    // overview must therefore stay the first field of SRegions, or receivers that read just one
    // number would get another time.
    QCOMPARE(*static_cast<const qint64 *>(r.pData), nStart + 6600);
    const auto *pRegions = static_cast<const CTimeLineWidget::SRegions *>(r.pData);
    QCOMPARE(pRegions->nOverviewStart, nStart + 600);
    QCOMPARE(pRegions->nDispStart, nStart + 1100);
    QCOMPARE(pRegions->nDispEnd, nStart + 2100);
    QCOMPARE(pRegions->nActualStart, nStart);
    QCOMPARE(pRegions->nActualEnd, nStart + 7200);
}

void tst_CTimeLineWidget::tickInterval_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("interval");

    // Sample labels 30 ("00:00") and 40 ("Jan 31") wide, font 14 high: 58
    // and 68 pixels per label.
    // 5 s would give 12 x 58 = 696 >= 600.
    QTest::newRow("one minute") << qint64(60) << 600 << qint64(10);
    // The 12 labels of 58 pixels need 696, which fits in 800, so the finer interval wins on the
    // wider line.
    QTest::newRow("one minute, wide") << qint64(60) << 800 << qint64(5);
    // 60 s gives 10 x 68 = 680; 120 s gives 340.
    QTest::newRow("ten minutes") << qint64(600) << 600 << qint64(120);
    // 5 .. 60 s crowd; 120 gives 30 x 68 = 2040, 300 gives 816, 600 gives 408.
    QTest::newRow("an hour") << qint64(3600) << 600 << qint64(600);
    // 19800 / 3600 x 68 is 374 pixels. Half-hour ticks would need 11 x 68 = 748, too much for 600
    // pixels but fine for the 1300 of the next row.
    QTest::newRow("a trading day") << qint64(19800) << 600 << qint64(3600);
    QTest::newRow("a trading day, wide") << qint64(19800) << 1300 << qint64(1800);
    QTest::newRow("two days") << qint64(2 * 86400) << 600 << qint64(21600);
    QTest::newRow("a month") << qint64(30 * 86400) << 600 << qint64(5 * 86400);
    QTest::newRow("a year") << qint64(365 * 86400) << 600 << qint64(60 * 86400);
    // One-year ticks need 10 x 68 = 680 pixels and do not fit in 600; two-year ticks need 340.
    QTest::newRow("ten years") << qint64(3650 * 86400LL) << 600 << qint64(2 * 365 * 86400LL);
    // Nothing fits a label each: the first interval longer than the region.
    QTest::newRow("narrower than a label") << qint64(3600) << 60 << qint64(7200);
    // 0 means that there is nothing to label. tickTimes() accepts it as an interval and gives an
    // empty list, so the two functions can be chained without a check between them.
    QTest::newRow("no width") << qint64(3600) << 0 << qint64(0);
    QTest::newRow("empty region") << qint64(0) << 600 << qint64(0);
    QTest::newRow("inverted region") << qint64(-100) << 600 << qint64(0);
}

void tst_CTimeLineWidget::tickInterval()
{
    QFETCH(qint64, length);
    QFETCH(int, width);
    QFETCH(qint64, interval);
    // The label widths and the font height are given as numbers, so the result does not depend on
    // the fonts installed where the test runs.
    QCOMPARE(CTimeLineWidget::chooseTickInterval(length, width, 30, 40, 14), interval);
}

void tst_CTimeLineWidget::tickLabels_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<QStringList>("labels");

    // The label of a full minute shows minutes and seconds: 10:00:00 becomes 00:00, and the ticks
    // between full minutes show their seconds alone.
    QTest::newRow("seconds across a minute")
        << at(9, 59, 20) << at(10, 0, 30) << qint64(20)
        << QStringList({ ":20", ":40", "00:00", ":20", ":40" });
    // The first tick of a new day shows the date instead of 0:00. The list goes on to 0:20, one
    // tick after the end at 0:10, so that the axis is covered up to its edge.
    QTest::newRow("minutes across midnight")
        << at(23, 40, 0) << at(0, 10, 0, 5) << qint64(600)
        << QStringList({ "23:40", "23:50", "Jan 5", "0:10", "0:20" });
    QTest::newRow("hours across midnight")
        << at(22, 0, 0) << at(1, 0, 0, 5) << qint64(3600)
        << QStringList({ "10 pm", "11 pm", "Jan 5", "1 am", "2 am" });
    QTest::newRow("days") << at(0, 0, 0, 4) << at(0, 0, 0, 6) << qint64(86400)
                          << QStringList({ "Jan 4", "Jan 5", "Jan 6", "Jan 7" });
}

void tst_CTimeLineWidget::tickLabels()
{
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(qint64, interval);
    QFETCH(QStringList, labels);
    QStringList listLabels;
    // Starts out invalid, so the first label has no tick before it to be compared with. A date
    // therefore does not appear on it just for being first: the rows above begin with 23:40 and 10
    // pm.
    QDateTime previous;
    for (qint64 t : CTimeLineWidget::tickTimes(start, end, interval)) {
        const QDateTime tick = QDateTime::fromSecsSinceEpoch(t);
        listLabels << CTimeLineWidget::tickLabel(interval, tick, previous);
        previous = tick;
    }
    // Just the leading labels are compared, because the list may run on past the end of the
    // region. A list that is too short still fails.
    QCOMPARE(listLabels.mid(0, labels.size()), labels);
}

void tst_CTimeLineWidget::tickTimes_alwaysEnd()
{
    const QList<qint64> listTicks = CTimeLineWidget::tickTimes(kOpen, kOpen + 3600, 600);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(listTicks.first()).time(), QTime(9, 30));
    QVERIFY(listTicks.last() >= kOpen + 3600);
    // Seven ticks from 9:30 to 10:30 and one more at 10:40, after the end.
    QCOMPARE(listTicks.size(), 8);
    // An empty region, a zero interval and an unset start each give an empty list. The interval
    // has to be tested before it is used, since stepping by 0 would not come to an end.
    QVERIFY(CTimeLineWidget::tickTimes(kOpen, kOpen, 600).isEmpty());
    QVERIFY(CTimeLineWidget::tickTimes(kOpen, kOpen + 3600, 0).isEmpty());
    QVERIFY(CTimeLineWidget::tickTimes(-1, kOpen, 600).isEmpty());
    // Beyond any date: nothing to label, and no endless loop near the 64-bit end.
    QVERIFY(CTimeLineWidget::tickTimes(std::numeric_limits<qint64>::max() - 10,
                                       std::numeric_limits<qint64>::max(), 5)
                .isEmpty());
}

void tst_CTimeLineWidget::labels_drawnInTheBandAboveTheMiniature()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 16000, kOpen + 9000, kOpen + 12600);
    m_pLine->setOverviewVisible(false); // no splitters standing in the miniature
    const QImage image = m_pLine->grab().toImage();
    const QColor text = *WgTest::res()->getColor(QStringLiteral("clr_timeline_text"));
    const auto countNear
        = [&](const QRect &rc, const QColor &color) { return pixelsNear(image, rc, color); };
    // Labels in the band above the miniature ...
    QVERIFY(countNear(m_pLine->axisBandRect(), text) > 50);
    // ... and none under it (the default miniature is the plain background).
    const QRect rcInside = m_pLine->overviewRect().adjusted(0, 1, 0, -1);
    // The top and bottom rows of the miniature are left out, so that what stands directly on its
    // edge does not count as text inside it.
    QCOMPARE(countNear(rcInside, text), 0);
}

// With data from 9:30:00, the display runs from 9:40:07 to 10:10:07. Seven of its 1800 s are a
// little more than 2 pixels, so a label centred on 9:40 would show just its right half at the left
// edge.
void tst_CTimeLineWidget::labels_neverCutAtTheEnds()
{
    // Seven seconds past a whole minute at both ends: whatever the interval,
    // a tick falls just outside each end, its label half in view if drawn.
    setRegions(kOpen, kOpen + 20000, kOpen, kOpen + 20000, kOpen + 607, kOpen + 2407);
    m_pLine->setOverviewVisible(false);
    const QImage image = m_pLine->grab().toImage();
    const QColor text = *WgTest::res()->getColor(QStringLiteral("clr_timeline_text"));
    const QRect rcBand = m_pLine->axisBandRect();
    // Above the tick marks, which stand in the band's last rows.
    const auto inkIn = [&](int nLeft, int nRight) {
        return pixelsNear(
            image, QRect(QPoint(nLeft, rcBand.top()), QPoint(nRight, rcBand.bottom() - 5)), text);
    };
    const int nEdge = 4;
    // This check gives the two below their meaning: an axis without labels would also have no ink
    // at its ends.
    QVERIFY(inkIn(0, rcBand.right()) > 50); // labels are drawn ...
    QCOMPARE(inkIn(0, nEdge - 1), 0); // ... but none cut at the left end
    QCOMPARE(inkIn(rcBand.right() + 1 - nEdge, rcBand.right()), 0); // nor at the right
}

void tst_CTimeLineWidget::pictures_redrawnOnlyWhenDirty()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 16000, kOpen + 9000, kOpen + 10000);
    settle();
    // The baselines are taken after a settled paint. The later checks add to them, because the
    // counts run on through the whole test.
    const int nAxis = m_pLine->nTimelineDraws;
    const int nOverview = m_pLine->nOverviewDraws;
    QVERIFY(nAxis > 0 && nOverview > 0);

    settle();
    QCOMPARE(m_pLine->nTimelineDraws, nAxis);
    QCOMPARE(m_pLine->nOverviewDraws, nOverview);

    // A drag step inside the overview: the axis only.
    strip()->dispatchEvent(Strip::Event_SetDispOffsets, 1500, 2500, Strip::sliderText(), nullptr);
    // The display is now 9500 .. 10500. The overview is unchanged, so its picture can be reused
    // and just the axis, which shows the display, has to be drawn again.
    settle();
    QCOMPARE(m_pLine->nTimelineDraws, nAxis + 1);
    QCOMPARE(m_pLine->nOverviewDraws, nOverview);

    // The overview scrolls: both.
    m_pLine->tryMove(-2000);
    // The display goes back to 7500, before the overview start at 8000, so the overview has to
    // scroll too and both pictures are out of date.
    settle();
    QCOMPARE(m_pLine->nTimelineDraws, nAxis + 2);
    QCOMPARE(m_pLine->nOverviewDraws, nOverview + 1);

    // Without arguments this marks the whole miniature as changed. The axis does not depend on its
    // content and is not drawn again.
    m_pLine->updateOverview();
    settle();
    QCOMPARE(m_pLine->nTimelineDraws, nAxis + 2);
    QCOMPARE(m_pLine->nOverviewDraws, nOverview + 2);

    // A new theme redraws both once.
    WgTest::res()->loadTheme(QStringLiteral("dark"));
    settle();
    QCOMPARE(m_pLine->nTimelineDraws, nAxis + 3);
    QCOMPARE(m_pLine->nOverviewDraws, nOverview + 3);
}

void tst_CTimeLineWidget::movedOverview_scrollsPictureToWithinAPixel()
{
    // A second line in the same host, on top of the first. Its parent owns it, so a check that
    // fails and leaves the test early does not leak it; cleanup() deletes it with the host.
    auto *pLine = new CStripeTimeLine(m_pHost.get());
    pLine->setTimeLineImage();
    pLine->setGeometry(50, 20, kLineWidth, pLine->height());
    // Needed because the host is already visible, and a child added to a visible parent stays
    // hidden until it is shown.
    pLine->show();
    pLine->setActualRegion(kOpen, kOpen + 40000);
    pLine->setOverviewRegion(kOpen + 8000, kOpen + 16000);
    pLine->setDispRegion(kOpen + 8000, kOpen + 16000);
    pLine->repaint();
    // 37 s is 2.65 pixels of 574: the picture is scrolled, not redrawn, and
    // the fractions must not add up.
    for (int i = 0; i < 40; ++i) {
        // The 40 steps add up to 1480 s or 106.2 pixels. Rounding each step on its own to 3 pixels
        // would give 120, and cutting it to 2 would give 80, so the position has to come from the
        // total or carry the fraction along.
        pLine->moveTimePeriod(37);
        pLine->repaint();
    }
    // A step back of 5 s is 0.36 pixels, less than one column, and goes against the direction of
    // the earlier steps.
    pLine->moveTimePeriod(-5);
    pLine->repaint();
    const QList<int> listScrolled = stripeColumns(pLine);
    // The first full draw and the 40 steps make at least 41 calls. The small step back is not
    // required to cause one.
    QVERIFY(pLine->listClips.size() > 40);
    // Just the columns that came into view were drawn, not the 574 of the full miniature. Without
    // this check a full redraw at each step would pass the comparison below as well.
    QVERIFY(pLine->listClips.last().width() < 10);

    pLine->updateOverview();
    pLine->repaint();
    // Confirms that the reference picture really was drawn in full and is not another scrolled
    // one.
    QCOMPARE(pLine->listClips.last().width(), qreal(pLine->overviewRect().width()));
    const QList<int> listFresh = stripeColumns(pLine);
    // The sizes must match before the entries are compared in pairs. A stripe lost or doubled at a
    // seam would shift the pairs.
    QCOMPARE(listScrolled.size(), listFresh.size());
    for (int i = 0; i < listFresh.size(); ++i)
        QVERIFY2(
            qAbs(listScrolled.at(i) - listFresh.at(i)) <= 1,
            qPrintable(QStringLiteral("%1 vs %2").arg(listScrolled.at(i)).arg(listFresh.at(i))));
    delete pLine;
}

void tst_CTimeLineWidget::liveTick_redrawsOnlyItsColumns()
{
    auto *pLine = new CStripeTimeLine(m_pHost.get());
    pLine->setTimeLineImage();
    pLine->setGeometry(50, 20, kLineWidth, pLine->height());
    pLine->show();
    pLine->setActualRegion(kOpen, kOpen + 20000);
    // The overview and the display both end at the data end, which is the condition for following
    // the new data.
    pLine->setOverviewRegion(kOpen + 12000, kOpen + 20000);
    pLine->setDispRegion(kOpen + 18000, kOpen + 20000);
    pLine->repaint();
    const int nDraws = pLine->listClips.size();

    // One tick a second, the view following the end.
    for (int i = 1; i <= 3; ++i) {
        // The range of the new second is reported before the data end moves. One second is 574 /
        // 8000 = 0.07 pixels, so neither the shift nor the new data is a reason to draw the whole
        // miniature again.
        pLine->updateOverview(kOpen + 20000 + i - 1, kOpen + 20000 + i);
        pLine->updateActualEndTime(kOpen + 20000 + i);
        pLine->repaint();
    }
    QCOMPARE(pLine->maxOverViewEndTime(), kOpen + 20003);
    // One draw per tick, so the two calls above are joined into a single paint.
    QCOMPARE(pLine->listClips.size(), nDraws + 3);
    for (int i = nDraws; i < pLine->listClips.size(); ++i) {
        const QRectF clip = pLine->listClips.at(i);
        QVERIFY2(clip.width() <= 4, qPrintable(QString::number(clip.width())));
        // The narrow clip has to lie at the right end, where the newest second belongs: at 570 or
        // beyond of 574.
        QVERIFY(clip.right() >= pLine->overviewRect().width() - 4);
    }
    delete pLine;
}

void tst_CTimeLineWidget::sliderDrag_byMouse_movesDisplay()
{
    // Overview 7200 s on a 574-pixel track; display 1800 s, well inside.
    setRegions(kOpen, kOpen + 20000, kOpen + 4000, kOpen + 11200, kOpen + 6000, kOpen + 7800);
    CTimeLineSliderButton *pSlider = strip()->slider();
    // The middle of the slider, in the coordinates of the strip. 5 pixels below its top edge is a
    // point inside it.
    const QPoint start(pSlider->x() + pSlider->width() / 2, pSlider->y() + 5);
    press(strip(), start);
    // The small steps imitate a real drag and give at least one record each, which is checked
    // below.
    for (int i = 1; i <= 5; ++i)
        moveTo(strip(), start + QPoint(8 * i, 0));
    release(strip(), start + QPoint(40, 0));

    // 40 pixels of 574 are about 502 s; the length stays (to rounding).
    const qint64 nMoved = m_pLine->dispStartRegion() - (kOpen + 6000);
    // One pixel is 7200 / 574 = 12.5 s, so 26 s allow for about two pixels of rounding, and so
    // does the check of the length.
    QVERIFY2(qAbs(nMoved - 502) <= 26, qPrintable(QString::number(nMoved)));
    QVERIFY(qAbs(m_pLine->dispEndRegion() - m_pLine->dispStartRegion() - 1800) <= 26);
    // The slider stays away from both ends of the track, so the drag moves the display alone and
    // starts no auto-scroll.
    QCOMPARE(m_pLine->minOverViewStartTime(), kOpen + 4000);
    QVERIFY(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged) >= 5);
    QVERIFY(!strip()->isDragging());
    QVERIFY(!m_pLine->isAutoScrolling());
    // The slider followed the display.
    QCOMPARE(pSlider->x(), start.x() - pSlider->width() / 2 + 40);
}

void tst_CTimeLineWidget::sliderHeldAtEnd_byMouse_autoScrollsUntilRelease()
{
    setRegions(kOpen, kOpen + 40000, kOpen + 16000, kOpen + 24000, kOpen + 18000, kOpen + 20000);
    CTimeLineSliderButton *pSlider = strip()->slider();
    // The slider is held 10 pixels from its left edge, so moving the pointer to x = 5 would place
    // that edge before the start of the strip.
    const QPoint start(pSlider->x() + 10, pSlider->y() + 5);
    press(strip(), start);
    moveTo(strip(), QPoint(5, start.y())); // against the left arrow
    QVERIFY(m_pLine->isAutoScrolling());
    QCOMPARE(m_pLine->autoScrollStep(), -1);
    // Taken after the move, so that the wait below measures what the timer adds and not the jump
    // of the drag itself.
    const qint64 nHeldAt = m_pLine->minOverViewStartTime();
    // With a step of -1 a tick moves by 8000 / 80 = 100 s, so 200 s are two ticks. They come
    // without any further mouse movement.
    QTRY_VERIFY_WITH_TIMEOUT(m_pLine->minOverViewStartTime() <= nHeldAt - 200, 2000);
    release(strip(), QPoint(5, start.y()));
    QVERIFY(!m_pLine->isAutoScrolling());
    const qint64 nReleasedAt = m_pLine->minOverViewStartTime();
    QTest::qWait(3 * CTimeLineWidget::kAutoScrollIntervalMs);
    // The release has to stop the timer as well as the drag, otherwise the view would run on with
    // no button held.
    QCOMPARE(m_pLine->minOverViewStartTime(), nReleasedAt);
}

void tst_CTimeLineWidget::sliderAtEnd_effectOff_byMouse_stopsTimer()
{
    m_pLine->setOverViewEffect(false);
    m_pLine->setActualRegion(kOpen, kOpen + 20000);
    m_pLine->setDispRegion(kOpen + 10000, kOpen + 10400);
    // setRegions() is not used with the effect off, so the records of the setup are cleared by
    // hand.
    m_pHost->clear();
    CTimeLineSliderButton *pSlider = strip()->slider();
    const QPoint start(pSlider->x() + 10, pSlider->y() + 5);
    press(strip(), start);
    // Near the left end the timer starts (and moves nothing: no effect) ...
    moveTo(strip(), QPoint(14, start.y()));
    QVERIFY(m_pLine->isAutoScrolling());
    // ... then all the way right: the jump to the end.
    moveTo(strip(), QPoint(strip()->width() - 5, start.y()));
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 20000);
    release(strip(), QPoint(strip()->width() - 5, start.y()));
    // The jump to the end does not replace the handling of the release. The timer started at the
    // left end must be stopped by then.
    QVERIFY(!m_pLine->isAutoScrolling());
    QVERIFY(!strip()->isDragging());
    const int nRecords = m_pHost->count(CTimeLineWidget::Event_DispRegionChanged);
    QTest::qWait(3 * CTimeLineWidget::kAutoScrollIntervalMs);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), nRecords);
}

void tst_CTimeLineWidget::spliterDrag_byMouse_resizesDisplay()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 4000, kOpen + 11200, kOpen + 6000, kOpen + 8000);
    CTimeLineOverviewSpliter *pLeft = strip()->leftSpliter();
    const QPoint grip = pLeft->geometry().center();
    press(strip(), grip);
    // Two moves are sent, yet one record is expected for the whole drag. The slider differs in
    // this and reports while it moves.
    moveTo(strip(), grip + QPoint(-20, 0));
    moveTo(strip(), grip + QPoint(-40, 0));
    release(strip(), grip + QPoint(-40, 0));

    // 40 pixels of 574 on a 7200 s overview: about 502 s earlier.
    QVERIFY(qAbs(m_pLine->dispStartRegion() - (kOpen + 6000 - 502)) <= 13);
    // The other edge stays where it was. 13 s is one pixel of rounding, as a pixel is 12.5 s here.
    QVERIFY(qAbs(m_pLine->dispEndRegion() - (kOpen + 8000)) <= 13);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 1);
    // The splitter stands on the new edge.
    QCOMPARE(pLeft->x() + pLeft->width() / 2,
             13 + qRound(574.0 * (m_pLine->dispStartRegion() - (kOpen + 4000)) / 7200.0));
}

void tst_CTimeLineWidget::arrowClick_byMouse_jumps()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 4000, kOpen + 11200, kOpen + 6000, kOpen + 8000);
    // This click goes to the arrow widget itself and not through the window.
    QTest::mouseClick(strip()->rightArrow(), Qt::LeftButton);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 20000);
    // The display keeps its 2000 s: 20000 - 2000 = 18000.
    QCOMPARE(m_pLine->dispStartRegion(), kOpen + 18000);
    QTest::mouseClick(strip()->leftArrow(), Qt::LeftButton);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 2);
}

void tst_CTimeLineWidget::degenerateRegions_paintAndMoveSafely_data()
{
    QTest::addColumn<qint64>("actualLength");
    QTest::addColumn<qint64>("dispLength");

    // Data that starts and ends at the same time, so its length is 0 and nothing can be scaled by
    // it.
    QTest::newRow("opening second") << qint64(0) << qint64(0);
    QTest::newRow("empty display") << qint64(3600) << qint64(0);
    QTest::newRow("one second") << qint64(1) << qint64(1);
}

void tst_CTimeLineWidget::degenerateRegions_paintAndMoveSafely()
{
    QFETCH(qint64, actualLength);
    QFETCH(qint64, dispLength);
    // Shorter than the minimum display of 60 s in two of the rows, so the minimum cannot be met
    // there and the bounds of the data have to win.
    m_pLine->setActualRegion(kOpen, kOpen + actualLength);
    m_pLine->showActualRegion();
    m_pLine->setDispRegion(kOpen, kOpen + dispLength);
    settle();
    // The steps are not checked one by one. They have to get through without a division by a zero
    // length, and the nesting is checked once at the end.
    m_pLine->tryMove(-10);
    m_pLine->tryMove(10);
    m_pLine->resizeDispRegion(0.2);
    m_pLine->resizeDispRegion(-0.2);
    m_pLine->tryAdjustOverviewRegion();
    m_pLine->moveTimePeriod(5);
    m_pLine->updateActualEndTime(kOpen + actualLength + 1);
    strip()->dispatchEvent(Strip::Event_StartAutoScroll, 1, 0, QString(), nullptr);
    // The timer slot is called directly, so one tick of the scroll runs at this point without
    // waiting for the timer.
    m_pLine->slotTimeout();
    strip()->dispatchEvent(Strip::Event_StopAutoScroll, 0, 0, QString(), nullptr);
    settle();
    // Whatever happened, the regions stay nested.
    QVERIFY(m_pLine->minOverViewStartTime() >= m_pLine->actualStartTime());
    QVERIFY(m_pLine->maxOverViewEndTime() <= m_pLine->actualEndTime());
    QVERIFY(m_pLine->dispStartRegion() >= m_pLine->minOverViewStartTime());
    QVERIFY(m_pLine->dispEndRegion() <= m_pLine->maxOverViewEndTime());

    // A strip narrower than its two arrows.
    m_pLine->resize(60, m_pLine->height());
    settle();
    CTimeLineSliderButton *pSlider = strip()->slider();
    // Sent to the slider itself, since it may have no visible place to be hit through the window.
    // A press must not begin a drag here, because pixels cannot be turned into times without a
    // track.
    QTest::mousePress(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QVERIFY(!strip()->isDragging());
    QTest::mouseRelease(pSlider, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
}

void tst_CTimeLineWidget::hugeMoves_endAtTheDataEdges()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 8000, kOpen + 14000, kOpen + 9000, kOpen + 10000);
    // The smallest 64-bit number has no positive counterpart, and adding the largest one to a time
    // runs over. The distance therefore has to be limited to the room that is left before it is
    // negated or added.
    m_pLine->tryMove(std::numeric_limits<qint64>::min());
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 1000);
    m_pLine->tryMove(std::numeric_limits<qint64>::max());
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 20000);
    // The page count times the display length of 1000 s no longer fits in 32 bits, so the product
    // has to be formed in 64.
    strip()->dispatchEvent(Strip::Event_MovePage, 0, std::numeric_limits<int>::min(), QString(),
                           nullptr);
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    m_pLine->moveTimePeriod(std::numeric_limits<qint64>::max());
    QCOMPARE(m_pLine->maxOverViewEndTime(), kOpen + 20000);
    // The product with the overview length is far beyond a 64-bit integer. It has to be limited
    // while it is still a floating-point number, because converting such a value is undefined.
    m_pLine->resizeDispRegion(1e300);
    QCOMPARE(m_pLine->dispEndRegion(), m_pLine->maxOverViewEndTime());
    QVERIFY(m_pLine->dispStartRegion() >= m_pLine->minOverViewStartTime());
    QVERIFY(m_pLine->minOverViewStartTime() >= kOpen);
    m_pLine->resizeDispRegion(-1e300);
    // Shrinking ends at the minimum length and does not turn the region round.
    QCOMPARE(m_pLine->dispEndRegion() - m_pLine->dispStartRegion(), m_pLine->minDispRegion());
    // Records with offsets far past the overview are cut into it.
    strip()->dispatchEvent(Strip::Event_SetDispOffsets, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max(), Strip::sliderText(), nullptr);
    // The offsets are added in 64 bits and clamped to the overview, so the display becomes the
    // whole overview.
    QCOMPARE(m_pLine->dispStartRegion(), m_pLine->minOverViewStartTime());
    QCOMPARE(m_pLine->dispEndRegion(), m_pLine->maxOverViewEndTime());
}

void tst_CTimeLineWidget::destroyedInsideItsOwnRecord()
{
    CDestroyingHost host;
    host.resize(kLineWidth, 100);
    auto *pLine = new CTimeLineWidget(&host);
    pLine->setTimeLineImage();
    pLine->setGeometry(0, 0, kLineWidth, pLine->height());
    // Set before the click. The setters that follow send no record, so the line is still alive
    // when the window is shown.
    host.pLine = pLine;
    pLine->setActualRegion(kOpen, kOpen + 20000);
    pLine->setOverviewRegion(kOpen + 4000, kOpen + 11200);
    pLine->setDispRegion(kOpen + 6000, kOpen + 8000);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The click passes from the arrow through the strip and the line to the host, which then
    // deletes the line. All three widgets vanish while their handlers are still running, and each
    // of them has to return without using itself again.
    QTest::mouseClick(pLine->overviewWidget()->rightArrow(), Qt::LeftButton);
    // A second record would mean that the line went on working after its deletion.
    QCOMPARE(host.nSeen, 1);
    QVERIFY(!host.pLine);
}

void tst_CTimeLineWidget::scaleChange_resizesStrip()
{
    setRegions(kOpen, kOpen + 20000, kOpen + 4000, kOpen + 11200, kOpen + 6000, kOpen + 8000);
    WgTest::res()->setScale(1.5);
    // The parts are scaled and rounded one by one: 19 becomes 29, 30 becomes 45 and 13 becomes 20.
    // Their sum is 94, while scaling the total of 62 would give 93 and leave the strip a row
    // short.
    QCOMPARE(m_pLine->height(), 29 + 45 + 20);
    // The free space at the right grows from 50 to 75, and the strip is 45 + 20 = 65 high.
    QCOMPARE(strip()->geometry(), QRect(0, 29, kLineWidth - 75, 65));
    QCOMPARE(strip()->scrollArrowWidth(), 20);
    QCOMPARE(m_pLine->overviewRect(), QRect(20, 29, kLineWidth - 75 - 40, 45));
    WgTest::res()->setScale(1.0);
    // The sizes are computed from the unscaled values again, so the way back leaves no rounding
    // behind.
    QCOMPARE(m_pLine->height(), 62);
}

QTEST_MAIN(tst_CTimeLineWidget)
#include "tst_ctimelinewidget.moc"
