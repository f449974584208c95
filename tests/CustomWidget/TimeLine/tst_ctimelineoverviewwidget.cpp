// The overview strip on its own: geometry from the regions, the records its
// drags and clicks send (driven by real mouse input), simple mode, and the
// regions it cannot map.

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "TimeLine/CTimeLineOverviewSpliter.h"
#include "TimeLine/CTimeLineOverviewWidget.h"
#include "TimeLine/CTimeLineSliderButton.h"
#include "common/PaintChecks.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::Record;

namespace {

// Pixel sizes the expected values are worked out from. On a strip 400 wide the arrows leave a
// track of 400 - 2 * 13 = 374; the scroll bar lies below the 30 pixels of the axis, at y = 30.
constexpr int kArrow = 13;
constexpr int kBar = 13;
constexpr int kAxis = 30;
constexpr qint64 kBase = 1800000000; // any valid time will do
// Room in the host on both sides, so drags past the ends stay in the window.
constexpr int kStripX = 100;

using Strip = CTimeLineOverviewWidget;

} // namespace

// The tests share one mapping. A start offset s lies at x = 13 + nearest(s * T / span) and an end
// offset at 12 + nearest(s * T / span), T being the track width, and the slider fills the pixels
// between the two edges. Drags are checked against the inverse of this, so a change to the arrow
// width or the rounding moves nearly all the expected numbers.
class tst_CTimeLineOverviewWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void spliters_centredOnEdges();
    void hiddenSpliters_trackStillBetweenTheArrows();
    void simpleMode_hidesArrowsAndSpliters_paintsNothing();
    void arrowClicks_jumpToStartAndEnd();
    void sliderDrag_reportsOffsets();
    void sliderNearEnd_startsAndStopsAutoScroll_data();
    void sliderNearEnd_startsAndStopsAutoScroll();
    void spliterDrag_reportsResize();
    void spliterCrossed_putBackWithoutRecord();
    void effectOff_releaseAtRightEnd_stillEndsDrag();
    void unmappableRegions_noDrag_data();
    void unmappableRegions_noDrag();
    void destroyedWhileDragging();

private:
    // The display offsets are seconds from the start of the overview, not absolute times.
    void makeStrip(int nWidth, qint64 nSpan, qint64 nDispStart, qint64 nDispEnd);
    // Mouse input in strip coordinates on a strip button.
    void press(QWidget *pButton, const QPoint &stripPos);
    void moveTo(const QPoint &stripPos);
    void release(QWidget *pButton, const QPoint &stripPos);
    QPoint sliderPoint(int nDx = 0) const;

    // Parent of the strip and receiver of its records. The strip dies with it, so m_pStrip must
    // not be used after a reset until init() has set it again.
    std::unique_ptr<WgTest::CRecordingWidget> m_pHost;
    Strip *m_pStrip = nullptr;
};

void tst_CTimeLineOverviewWidget::initTestCase()
{
    WgTest::resetTheme();
}

// Runs before each test function and data row, so no drag or record carries over from one to the
// next.
void tst_CTimeLineOverviewWidget::init()
{
    m_pHost.reset(new WgTest::CRecordingWidget);
    // The four kinds of record the strip sends to its host in these tests.
    m_pHost->m_listConsume = { Strip::Event_SetDispOffsets, Strip::Event_MovePage,
                               Strip::Event_StartAutoScroll, Strip::Event_StopAutoScroll };
    m_pHost->resize(600, 100);
    m_pStrip = new Strip(m_pHost.get());
    m_pStrip->setTimeLineImage(
        QStringLiteral("img_timeline_spliter_left"), QStringLiteral("img_timeline_spliter_right"),
        QStringLiteral("img_timeline_slider"), QStringLiteral("img_timeline_arrow_left"),
        QStringLiteral("img_timeline_arrow_right"), QString(),
        QStringLiteral("img_timeline_scrollbar_bg"));
    m_pStrip->setScrollArrowWidth(kArrow);
    m_pStrip->setScrollBarHeight(kBar);
    m_pStrip->setBorderColorKey(QStringLiteral("clr_timeline_overview_border"));
    m_pHost->show();
    // The mouse events are sent to the native window, which has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
}

void tst_CTimeLineOverviewWidget::cleanup()
{
    m_pHost.reset();
}

void tst_CTimeLineOverviewWidget::makeStrip(int nWidth, qint64 nSpan, qint64 nDispStart,
                                            qint64 nDispEnd)
{
    // The geometry and both regions are set before the records are cleared, so a test sees only
    // what its own input causes.
    m_pStrip->setGeometry(kStripX, 10, nWidth, kBar + kAxis);
    m_pStrip->setOverviewRegion(kBase, kBase + nSpan);
    m_pStrip->setDispRegion(kBase + nDispStart, kBase + nDispEnd);
    m_pHost->clear();
}

// Through the window, as the window system delivers it: the press holds the
// mouse for the button under it until the release.
void tst_CTimeLineOverviewWidget::press(QWidget *pButton, const QPoint &stripPos)
{
    // A failed check returns from this helper only. The test is marked as failed but goes on with
    // its next statement.
    QVERIFY2(pButton->geometry().contains(stripPos), "press lands on the button");
    QTest::mousePress(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      m_pStrip->mapTo(m_pHost.get(), stripPos));
}

void tst_CTimeLineOverviewWidget::moveTo(const QPoint &stripPos)
{
    QTest::mouseMove(m_pHost->windowHandle(), m_pStrip->mapTo(m_pHost.get(), stripPos));
}

// The button is not used: the release goes to whichever widget holds the mouse since the press,
// even when the pointer has left it.
void tst_CTimeLineOverviewWidget::release(QWidget *, const QPoint &stripPos)
{
    QTest::mouseRelease(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        m_pStrip->mapTo(m_pHost.get(), stripPos));
}

QPoint tst_CTimeLineOverviewWidget::sliderPoint(int nDx) const
{
    // Ten pixels in from the slider's left edge, which still hits a slider of the minimum width of
    // 20. The slider's place is read now, so call this before the drag begins.
    const QRect rc = m_pStrip->slider()->geometry();
    return QPoint(rc.left() + 10 + nDx, rc.center().y());
}

void tst_CTimeLineOverviewWidget::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<qint64>("dispStart");
    QTest::addColumn<qint64>("dispEnd");
    QTest::addColumn<int>("sliderSpan");
    QTest::addColumn<QRect>("slider");

    // T = 374: edges at 13 + 94 = 107 and 12 + 187 = 199.
    QTest::newRow("second quarter")
        << 400 << qint64(3600) << qint64(900) << qint64(1800) << 91 << QRect(108, kAxis, 91, kBar);
    // Here the edges are 13 and 12 + 374 = 386, which leaves the pixels 14 to 385, or 372 of them.
    QTest::newRow("whole region") << 400 << qint64(3600) << qint64(0) << qint64(3600) << 372
                                  << QRect(14, kAxis, 372, kBar);
    // 50 s of 3600 is 3 px between the edges (200 and 204): the slider
    // keeps its minimum width of 20.
    QTest::newRow("short, minimum width")
        << 400 << qint64(3600) << qint64(1800) << qint64(1850) << 3 << QRect(201, kAxis, 20, kBar);
    // At the right end the minimum-width slider stays inside the track.
    QTest::newRow("short at the right end")
        << 400 << qint64(3600) << qint64(3550) << qint64(3600) << 3 << QRect(367, kAxis, 20, kBar);
}

void tst_CTimeLineOverviewWidget::geometry()
{
    QFETCH(int, width);
    QFETCH(qint64, span);
    QFETCH(qint64, dispStart);
    QFETCH(qint64, dispEnd);
    QFETCH(int, sliderSpan);
    QFETCH(QRect, slider);
    makeStrip(width, span, dispStart, dispEnd);

    // The span is the true distance between the edges, 3 in the short cases, while the widget
    // itself is never drawn narrower than 20. The two are therefore compared separately.
    QCOMPARE(m_pStrip->sliderSpan(), sliderSpan);
    QCOMPARE(m_pStrip->slider()->geometry(), slider);
    QCOMPARE(m_pStrip->leftArrow()->geometry(), QRect(0, kAxis, kArrow, kBar));
    // The arrows keep to the ends of the strip at their fixed size, whatever the regions are.
    QCOMPARE(m_pStrip->rightArrow()->geometry(), QRect(width - kArrow, kAxis, kArrow, kBar));
}

void tst_CTimeLineOverviewWidget::spliters_centredOnEdges()
{
    makeStrip(400, 3600, 900, 1800);
    for (CTimeLineOverviewSpliter *pSpliter :
         { m_pStrip->leftSpliter(), m_pStrip->rightSpliter() }) {
        QVERIFY(pSpliter->isVisible());
        // Centred in the axis area above the scroll bar, not in the whole height of the strip.
        QCOMPARE(pSpliter->y(), (kAxis - pSpliter->height()) / 2);
    }
    // The centres sit on the edges themselves, 107 and 199, and the slider lies between them from
    // 108 to 198.
    QCOMPARE(m_pStrip->leftSpliter()->x() + m_pStrip->leftSpliter()->width() / 2, 107);
    QCOMPARE(m_pStrip->rightSpliter()->x() + m_pStrip->rightSpliter()->width() / 2, 199);

    // Hides the splitters at once, without a new layout, and leaves the slider in place.
    m_pStrip->setOverviewVisible(false);
    QVERIFY(!m_pStrip->leftSpliter()->isVisible());
    QVERIFY(!m_pStrip->rightSpliter()->isVisible());
    QVERIFY(m_pStrip->slider()->isVisible());
}

void tst_CTimeLineOverviewWidget::hiddenSpliters_trackStillBetweenTheArrows()
{
    makeStrip(400, 3600, 900, 1800);
    m_pStrip->setOverviewVisible(false);
    const QImage image = WgTest::renderOf(m_pStrip);
    // The middle row of the scroll bar, y = 36. The two pixels tested there are x = 385 and x =
    // 14, both between the arrows.
    const int nY = kAxis + kBar / 2;
    // Just left of the right arrow, and under the left arrow's neighbour.
    QVERIFY(qAlpha(image.pixel(400 - kArrow - 2, nY)) > 0);
    QVERIFY(qAlpha(image.pixel(kArrow + 1, nY)) > 0);
    // The border still rises from the slider's edges to the top.
    const QColor border = *WgTest::res()->getColor(QStringLiteral("clr_timeline_overview_border"));
    // The pixel at x = 107, just left of the slider and halfway up the axis, has to carry the
    // border colour. Alpha is left out of the comparison.
    QCOMPARE(image.pixelColor(m_pStrip->slider()->x() - 1, kAxis / 2).rgb(), border.rgb());
}

void tst_CTimeLineOverviewWidget::simpleMode_hidesArrowsAndSpliters_paintsNothing()
{
    makeStrip(400, 3600, 900, 1800);
    // Shows that the strip does paint in normal mode; otherwise the comparison at the end would
    // say little.
    QVERIFY(!WgTest::paintedRect(WgTest::renderOf(m_pStrip)).isEmpty());

    // This only sets the flag. Setting the same display region again below brings the layout that
    // hides the arrows and splitters.
    m_pStrip->setSimpleTimeLine(true);
    m_pStrip->setDispRegion(kBase + 900, kBase + 1800); // the next layout applies it
    QVERIFY(!m_pStrip->leftArrow()->isVisible());
    QVERIFY(!m_pStrip->rightArrow()->isVisible());
    QVERIFY(!m_pStrip->leftSpliter()->isVisible());
    QVERIFY(!m_pStrip->rightSpliter()->isVisible());
    QVERIFY(m_pStrip->slider()->isVisible());
    // Only the slider's wash is left.
    QCOMPARE(WgTest::paintedRect(WgTest::renderOf(m_pStrip)), m_pStrip->slider()->geometry());
}

void tst_CTimeLineOverviewWidget::arrowClicks_jumpToStartAndEnd()
{
    makeStrip(400, 3600, 900, 1800);
    QTest::mouseClick(m_pStrip->leftArrow(), Qt::LeftButton);
    QTest::mouseClick(m_pStrip->rightArrow(), Qt::LeftButton);
    const QList<Record> pages = m_pHost->recordsOf(Strip::Event_MovePage);
    QCOMPARE(pages.size(), 2);
    // The first parameter is the direction, -1 for the left arrow and 1 for the right one.
    QCOMPARE(pages.at(0).nParam1, -1);
    QCOMPARE(pages.at(0).nParam2, 0);
    QCOMPARE(pages.at(1).nParam1, 1);
    QCOMPARE(pages.at(1).nParam2, 0);
    // The buttons' own records stay inside the strip.
    QCOMPARE(m_pHost->count(CPushButton::Event_Clicked), 0);
}

void tst_CTimeLineOverviewWidget::sliderDrag_reportsOffsets()
{
    makeStrip(400, 3600, 900, 1800);
    CTimeLineSliderButton *pSlider = m_pStrip->slider();
    const QPoint start = sliderPoint();
    press(pSlider, start);
    QVERIFY(m_pStrip->isDragging());
    moveTo(start + QPoint(37, 0));

    // d = 108 + 37 = 145: offsets nearest(3600 * 131 / 374) and
    // nearest(3600 * (91 + 145 - 13 + 1) / 374).
    const QList<Record> offsets = m_pHost->recordsOf(Strip::Event_SetDispOffsets);
    // One move gives one record, sent while the button is still down. The first value is 3600 *
    // 131 / 374 = 1260.96, so 1261; the second is 3600 * 224 / 374 = 2156.15, so 2156.
    QCOMPARE(offsets.size(), 1);
    QCOMPARE(offsets.at(0).nParam1, 1261);
    QCOMPARE(offsets.at(0).nParam2, 2156);
    // The text tells the kind of drag: "0" when the slider moves the section, "1" when a splitter
    // resizes it.
    QCOMPARE(offsets.at(0).qsText, QStringLiteral("0"));
    // Far from both ends: no auto-scroll.
    QCOMPARE(m_pHost->ids().last(), int(Strip::Event_StopAutoScroll));

    m_pHost->clear();
    release(pSlider, start + QPoint(37, 0));
    QVERIFY(!m_pStrip->isDragging());
    // The slider itself waits for the time line's answer: released where it
    // was, it reports its own place and stops any auto-scroll.
    QCOMPARE(m_pHost->ids(),
             QList<int>({ Strip::Event_SetDispOffsets, Strip::Event_StopAutoScroll }));
}

void tst_CTimeLineOverviewWidget::sliderNearEnd_startsAndStopsAutoScroll_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("power");

    // Slider at 108, 91 wide on a 400-pixel strip; unit = 374 / 40 = 9.
    QTest::newRow("left gap 3") << -92 << -1 << 0;
    QTest::newRow("left gap 1 (against the arrow)") << -200 << -1 << 0;
    QTest::newRow("right gap 2") << 186 << 1 << 0;
}

void tst_CTimeLineOverviewWidget::sliderNearEnd_startsAndStopsAutoScroll()
{
    QFETCH(int, dx);
    QFETCH(int, direction);
    QFETCH(int, power);
    makeStrip(400, 3600, 900, 1800);
    CTimeLineSliderButton *pSlider = m_pStrip->slider();
    const QPoint start = sliderPoint();
    press(pSlider, start);
    moveTo(start + QPoint(dx, 0));
    const QList<Record> starts = m_pHost->recordsOf(Strip::Event_StartAutoScroll);
    // A single move into the zone near the end starts the scrolling once.
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).nParam1, direction);
    QCOMPARE(starts.at(0).nParam2, power);

    m_pHost->clear();
    // Back near where the drag began (the slider itself waits for a time
    // line's answer, so it has not moved).
    moveTo(start + QPoint(dx > 0 ? -5 : 5, 0));
    // Five pixels from the start of the drag leaves 90 pixels or more on either side, so the
    // scrolling has to stop while the button is still down.
    QCOMPARE(m_pHost->count(Strip::Event_StartAutoScroll), 0);
    QCOMPARE(m_pHost->ids().last(), int(Strip::Event_StopAutoScroll));
    release(pSlider, start);
}

void tst_CTimeLineOverviewWidget::spliterDrag_reportsResize()
{
    makeStrip(400, 3600, 900, 1800);
    CTimeLineOverviewSpliter *pRight = m_pStrip->rightSpliter();
    const QPoint grip = pRight->geometry().center();
    press(pRight, grip);
    moveTo(grip + QPoint(20, 0));
    // The splitter follows the mouse at once, from 199 to 219, unlike the slider, which waits for
    // the time line.
    QCOMPARE(pRight->x() + pRight->width() / 2, 219);
    QCOMPARE(m_pHost->count(Strip::Event_SetDispOffsets), 0); // not before the release
    release(pRight, grip + QPoint(20, 0));

    // Centres 107 and 219: nearest(3600 * 94 / 374), nearest(3600 * 207 / 374).
    const QList<Record> offsets = m_pHost->recordsOf(Strip::Event_SetDispOffsets);
    QCOMPARE(offsets.size(), 1);
    // The left splitter was not touched, yet its offset comes back as 905 and not 900. Offsets are
    // read from pixels, and one pixel stands for 3600 / 374, about 9.6 seconds.
    QCOMPARE(offsets.at(0).nParam1, 905);
    // 3600 * 207 / 374 is 1992.5 and a little more, which rounds up to 1993.
    QCOMPARE(offsets.at(0).nParam2, 1993);
    QCOMPARE(offsets.at(0).qsText, QStringLiteral("1"));
    QCOMPARE(m_pHost->ids().last(), int(Strip::Event_StopAutoScroll));
}

void tst_CTimeLineOverviewWidget::spliterCrossed_putBackWithoutRecord()
{
    makeStrip(400, 3600, 900, 1800);
    CTimeLineOverviewSpliter *pLeft = m_pStrip->leftSpliter();
    // Kept to compare with after the release, when the splitter must be back at exactly this
    // place.
    const int nSavedX = pLeft->x();
    const QPoint grip = pLeft->geometry().center();
    press(pLeft, grip);
    moveTo(grip + QPoint(150, 0)); // past the right splitter at 199
    // During the drag the splitter may pass the other one; the order of the two is only judged on
    // release.
    QVERIFY(pLeft->x() > m_pStrip->rightSpliter()->x());
    release(pLeft, grip + QPoint(150, 0));

    QCOMPARE(m_pHost->count(Strip::Event_SetDispOffsets), 0);
    QCOMPARE(pLeft->x(), nSavedX);
    QCOMPARE(m_pHost->ids().last(), int(Strip::Event_StopAutoScroll));
    QVERIFY(!m_pStrip->isDragging());
}

void tst_CTimeLineOverviewWidget::effectOff_releaseAtRightEnd_stillEndsDrag()
{
    makeStrip(400, 3600, 900, 1800);
    // With the effect off a slider drag no longer reports offsets. It asks for a page in the
    // direction of the move, and the release adds only the stop record.
    m_pStrip->setOverviewEffect(false);
    CTimeLineSliderButton *pSlider = m_pStrip->slider();
    // A minimum-width slider near the right end (x 367 = 400 - 20 - 13).
    m_pStrip->setDispRegion(kBase + 3550, kBase + 3600);
    QCOMPARE(pSlider->x(), 367);
    const QPoint start = sliderPoint();
    press(pSlider, start);
    moveTo(start + QPoint(5, 0));
    // Five pixels to the right are enough for one page forward, even though the slider already
    // stands at the end of its track.
    QCOMPARE(m_pHost->recordsOf(Strip::Event_MovePage).size(), 1);
    QCOMPARE(m_pHost->recordsOf(Strip::Event_MovePage).at(0).nParam1, 1);

    m_pHost->clear();
    release(pSlider, start + QPoint(5, 0));
    QCOMPARE(m_pHost->count(Strip::Event_SetDispOffsets), 0);
    // The whole list is compared, so an extra record on release would fail the test as well.
    QCOMPARE(m_pHost->ids(), QList<int>({ Strip::Event_StopAutoScroll }));
    QVERIFY(!m_pStrip->isDragging());
}

// Regions that are unset, empty or reversed, and a strip of 20 pixels that has no room for two
// arrows of 13. None of them lets a pixel be turned into a time.
void tst_CTimeLineOverviewWidget::unmappableRegions_noDrag_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qint64>("overviewStart");
    QTest::addColumn<qint64>("overviewEnd");
    QTest::addColumn<qint64>("dispStart");
    QTest::addColumn<qint64>("dispEnd");

    QTest::newRow("all unset") << 400 << qint64(-1) << qint64(-1) << qint64(-1) << qint64(-1);
    QTest::newRow("display unset") << 400 << kBase << kBase + 100 << qint64(-1) << qint64(-1);
    QTest::newRow("empty overview") << 400 << kBase << kBase << kBase << kBase;
    QTest::newRow("inverted overview") << 400 << kBase + 100 << kBase << kBase << kBase + 50;
    QTest::newRow("narrower than two arrows") << 20 << kBase << kBase + 100 << kBase << kBase + 50;
}

void tst_CTimeLineOverviewWidget::unmappableRegions_noDrag()
{
    QFETCH(int, width);
    QFETCH(qint64, overviewStart);
    QFETCH(qint64, overviewEnd);
    QFETCH(qint64, dispStart);
    QFETCH(qint64, dispEnd);
    // Does not go through makeStrip(), which adds its offsets to a valid base and so could not
    // pass -1 as a region.
    m_pStrip->setGeometry(kStripX, 10, width, kBar + kAxis);
    m_pStrip->setOverviewRegion(overviewStart, overviewEnd);
    m_pStrip->setDispRegion(dispStart, dispEnd);
    m_pHost->clear();

    // On the 20 pixel strip the expected width would be negative, so the slider's place is checked
    // only where there is a track.
    if (width >= 2 * kArrow) {
        // Offsets 0 and 1 of a span of 1: the slider covers the whole track.
        QCOMPARE(m_pStrip->slider()->geometry(),
                 QRect(kArrow + 1, kAxis, width - 2 * kArrow - 2, kBar));
    }
    CTimeLineSliderButton *pSlider = m_pStrip->slider();
    const QPoint start = pSlider->geometry().center();
    press(pSlider, start);
    // The press itself must be refused. The move and the release that follow then have no drag to
    // act on.
    QVERIFY(!m_pStrip->isDragging());
    moveTo(start + QPoint(30, 0));
    release(pSlider, start + QPoint(30, 0));
    QCOMPARE(m_pHost->count(Strip::Event_SetDispOffsets), 0);
    QCOMPARE(m_pHost->count(Strip::Event_StartAutoScroll), 0);
    // Forces a paint right away, so that drawing with such regions is exercised as well as
    // dragging.
    m_pStrip->repaint();
}

void tst_CTimeLineOverviewWidget::destroyedWhileDragging()
{
    makeStrip(400, 3600, 900, 1800);
    // The slider belongs to the strip. This guard turning null shows that it was destroyed
    // together with it.
    QPointer<CTimeLineSliderButton> pSlider = m_pStrip->slider();
    const QPoint start = sliderPoint();
    press(pSlider, start);
    QVERIFY(m_pStrip->isDragging());
    delete m_pStrip;
    // The strip removes itself from its parent when deleted, so the host will not delete it again
    // in cleanup().
    m_pStrip = nullptr;
    QVERIFY(!pSlider);
    // The strip is gone and cannot map the point, so its position in the host, 100 and 10, is
    // added by hand, with 20 more pixels to make a real move.
    const QPoint inHost = start + QPoint(kStripX + 20, 10);
    QTest::mouseMove(m_pHost->windowHandle(), inHost);
    QTest::mouseRelease(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier, inHost);
    // Nothing of the strip's drag reached the host on the way out.
    QCOMPARE(m_pHost->count(Strip::Event_StopAutoScroll), 0);
}

QTEST_MAIN(tst_CTimeLineOverviewWidget)
#include "tst_ctimelineoverviewwidget.moc"
