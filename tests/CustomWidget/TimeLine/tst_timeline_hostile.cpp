// The time line used as a careless host uses it: absurd and contradictory
// times, zooms to the extremes, floods of live data, degenerate widths, theme
// and scale changes in the middle of a drag, and the widget (or its strip)
// deleted from inside its own records and timer. Every case must end in a
// neutral state, never a crash or a sanitizer report.

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <limits>
#include <memory>

#include "CustomWidget/Navigation/DeletingOwner.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "TimeLine/CTimeLineOverviewSpliter.h"
#include "TimeLine/CTimeLineOverviewWidget.h"
#include "TimeLine/CTimeLineSliderButton.h"
#include "TimeLine/CTimeLineWidget.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

using Strip = CTimeLineOverviewWidget;

constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
const qint64 kOpen = QDateTime(QDate(2027, 1, 4), QTime(9, 30)).toSecsSinceEpoch();
// The end of the year 9999: the last time the widget labels.
constexpr qint64 kYear9999End = 253402300799LL;
constexpr int kLineWidth = 650;

// A time line that deletes its own strip when one of the strip's records
// arrives, then handles the record as usual.
class CStripDroppingLine : public CTimeLineWidget
{
public:
    using CTimeLineWidget::CTimeLineWidget;
    int nDropOn = -1;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == nDropOn)
            delete overviewWidget();
        return CTimeLineWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

// The regions are in order and nested, as far as they are set.
bool regionsNested(const CTimeLineWidget *pLine)
{
    const qint64 nAS = pLine->actualStartTime(), nAE = pLine->actualEndTime();
    const qint64 nOS = pLine->minOverViewStartTime(), nOE = pLine->maxOverViewEndTime();
    const qint64 nDS = pLine->dispStartRegion(), nDE = pLine->dispEndRegion();
    for (qint64 t : { nAS, nAE, nOS, nOE, nDS, nDE })
        if (t < 0)
            return true; // something unset: nothing to nest
    if (nAS > nAE)
        return true; // the caller's contradiction is left as given
    return nAS <= nOS && nOS <= nDS && nDS <= nDE && nDE <= nOE && nOE <= nAE;
}

} // namespace

class tst_TimeLineHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void absurdTimes_survivesEveryOperation_data();
    void absurdTimes_survivesEveryOperation();
    void minimumLength_outOfRange_boundedWithAWarning_data();
    void minimumLength_outOfRange_boundedWithAWarning();
    void zoomToExtremesAndBack();
    void millionLiveTicks_followFast();
    void liveFollowing_withStripHidden();
    void tinyWidths_paintAndMoveSafely_data();
    void tinyWidths_paintAndMoveSafely();
    void themeAndScaleChange_duringDrag();
    void deletedFromItsRegionRecord_data();
    void deletedFromItsRegionRecord();
    void stripDeletedFromItsOwnRecord_data();
    void stripDeletedFromItsOwnRecord();

private:
    void setRegions(qint64 nAStart, qint64 nAEnd, qint64 nOStart, qint64 nOEnd, qint64 nDStart,
                    qint64 nDEnd);
    void press(QWidget *pWidget, const QPoint &pos);
    void moveTo(QWidget *pWidget, const QPoint &pos);
    void release(QWidget *pWidget, const QPoint &pos);
    QPoint sliderPoint() const;
    Strip *strip() const { return m_pLine->overviewWidget(); }

    std::unique_ptr<WgTest::CDeletingOwner> m_pHost;
    QPointer<CTimeLineWidget> m_pLine;
};

void tst_TimeLineHostile::initTestCase()
{
    WgTest::resetTheme();
}

void tst_TimeLineHostile::init()
{
    m_pHost.reset(new WgTest::CDeletingOwner(CTimeLineWidget::Event_DispRegionChanged));
    m_pHost->resize(kLineWidth + 100, 120);
    m_pLine = new CStripDroppingLine(m_pHost.get());
    m_pLine->setTimeLineImage();
    m_pLine->setGeometry(50, 20, kLineWidth, m_pLine->height());
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
}

void tst_TimeLineHostile::cleanup()
{
    m_pHost.reset();
    if (WgTest::res()->themeName() != QLatin1String("light") || WgTest::res()->scale() != 1.0)
        WgTest::resetTheme();
}

void tst_TimeLineHostile::setRegions(qint64 nAStart, qint64 nAEnd, qint64 nOStart, qint64 nOEnd,
                                     qint64 nDStart, qint64 nDEnd)
{
    m_pLine->setActualRegion(nAStart, nAEnd);
    m_pLine->showActualRegion();
    m_pLine->setOverviewRegion(nOStart, nOEnd);
    m_pLine->setDispRegion(nDStart, nDEnd);
    m_pHost->clear();
}

QPoint tst_TimeLineHostile::sliderPoint() const
{
    CTimeLineSliderButton *pSlider = strip()->slider();
    return QPoint(pSlider->x() + pSlider->width() / 2, pSlider->y() + pSlider->height() / 2);
}

void tst_TimeLineHostile::press(QWidget *pWidget, const QPoint &pos)
{
    QTest::mousePress(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      pWidget->mapTo(m_pHost.get(), pos));
}

void tst_TimeLineHostile::moveTo(QWidget *pWidget, const QPoint &pos)
{
    QTest::mouseMove(m_pHost->windowHandle(), pWidget->mapTo(m_pHost.get(), pos));
}

void tst_TimeLineHostile::release(QWidget *pWidget, const QPoint &pos)
{
    QTest::mouseRelease(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        pWidget->mapTo(m_pHost.get(), pos));
}

void tst_TimeLineHostile::absurdTimes_survivesEveryOperation_data()
{
    QTest::addColumn<qint64>("aStart");
    QTest::addColumn<qint64>("aEnd");
    QTest::addColumn<qint64>("oStart");
    QTest::addColumn<qint64>("oEnd");
    QTest::addColumn<qint64>("dStart");
    QTest::addColumn<qint64>("dEnd");
    QTest::newRow("all -1") << qint64(-1) << qint64(-1) << qint64(-1) << qint64(-1) << qint64(-1)
                            << qint64(-1);
    QTest::newRow("all 0") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                           << qint64(0);
    QTest::newRow("all min") << kMin << kMin << kMin << kMin << kMin << kMin;
    QTest::newRow("all max") << kMax << kMax << kMax << kMax << kMax << kMax;
    QTest::newRow("min to max") << kMin << kMax << kMin << kMax << kMin << kMax;
    QTest::newRow("0 to max") << qint64(0) << kMax << qint64(0) << kMax << qint64(0) << kMax;
    QTest::newRow("0 to max, display inside")
        << qint64(0) << kMax << kOpen << kMax / 2 << kOpen + 60 << kOpen + 3600;
    QTest::newRow("start after end")
        << kOpen + 3600 << kOpen << kOpen + 3000 << kOpen + 600 << kOpen + 2000 << kOpen + 1000;
    QTest::newRow("display outside the data")
        << kOpen << kOpen + 3600 << kOpen << kOpen + 3600 << kOpen + 7200 << kOpen + 9000;
    QTest::newRow("overview before the data")
        << kOpen << kOpen + 3600 << kOpen - 7200 << kOpen - 3600 << kOpen << kOpen + 600;
    QTest::newRow("display before the overview")
        << kOpen << kOpen + 36000 << kOpen + 18000 << kOpen + 36000 << kOpen << kOpen + 600;
    QTest::newRow("beyond the year 9999")
        << kYear9999End << kYear9999End + 86400 << kYear9999End << kYear9999End + 86400
        << kYear9999End + 60 << kYear9999End + 3600;
    QTest::newRow("end unset") << kOpen << qint64(-1) << kOpen << qint64(-1) << kOpen << qint64(-1);
    QTest::newRow("start unset, end max")
        << qint64(-1) << kMax << qint64(-1) << kMax << kMin << kMax;
}

// Every operation a host can call, with absurd arguments, on absurd regions:
// the line paints, keeps sane regions sane, and never overflows.
void tst_TimeLineHostile::absurdTimes_survivesEveryOperation()
{
    QFETCH(qint64, aStart);
    QFETCH(qint64, aEnd);
    QFETCH(qint64, oStart);
    QFETCH(qint64, oEnd);
    QFETCH(qint64, dStart);
    QFETCH(qint64, dEnd);
    setRegions(aStart, aEnd, oStart, oEnd, dStart, dEnd);
    QVERIFY(regionsNested(m_pLine));
    m_pLine->grab();

    const std::function<void()> listOps[] = {
        [&] { m_pLine->tryMove(kMax); },
        [&] { m_pLine->tryMove(kMin); },
        [&] { m_pLine->tryMove(-600); },
        [&] { m_pLine->tryMoveTo(kMax); },
        [&] { m_pLine->tryMoveTo(kMax, false); },
        [&] { m_pLine->tryMoveTo(kMin); },
        [&] { m_pLine->moveToStart(); },
        [&] { m_pLine->moveToEnd(); },
        [&] { m_pLine->moveTimePeriod(kMin); },
        [&] { m_pLine->moveTimePeriod(kMax); },
        [&] { m_pLine->resizeDispRegion(1e308); },
        [&] { m_pLine->resizeDispRegion(-1e308); },
        [&] { m_pLine->resizeDispRegion(std::numeric_limits<double>::quiet_NaN()); },
        [&] { m_pLine->resizeDispRegion(-std::numeric_limits<double>::infinity()); },
        [&] { m_pLine->resizeDispRegion(0.5); },
        [&] { m_pLine->resizeDispRegion(-0.5); },
        [&] { m_pLine->setMinDispRegion(kMax); },
        [&] { m_pLine->tryAdjustOverviewRegion(); },
        [&] { m_pLine->setMinDispRegion(kMin); },
        [&] { m_pLine->tryAdjustOverviewRegion(); },
        [&] { m_pLine->updateOverview(kMin, kMax); },
        [&] { m_pLine->updateOverviewStartTime(kMin); },
        [&] { m_pLine->updateOverviewEndTime(kMax); },
        [&] { m_pLine->tryAdjustOverviewRegion(); },
        // Offsets at the ends of the int range, as a broken strip might send.
        [&] {
            m_pLine->setMinDispRegion(kMax);
            m_pLine->dispatchEvent(Strip::Event_SetDispOffsets, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max(), Strip::spliterText(), strip());
            m_pLine->setMinDispRegion(60);
        },
        [&] {
            m_pLine->dispatchEvent(Strip::Event_MovePage, 0, std::numeric_limits<int>::min(),
                                   QString(), strip());
        },
        [&] {
            m_pLine->dispatchEvent(Strip::Event_StartAutoScroll, 1, std::numeric_limits<int>::max(),
                                   QString(), strip());
            m_pLine->slotTimeout();
            m_pLine->dispatchEvent(Strip::Event_StopAutoScroll, 0, 0, QString(), strip());
        },
        [&] { m_pLine->updateActualEndTime(kMax); },
        [&] { m_pLine->updateActualEndTime(kMin); },
        [&] { m_pLine->updateActualEndTime(QDateTime()); },
    };
    int nStep = 0;
    for (const auto &op : listOps) {
        op();
        m_pLine->grab();
        QVERIFY2(regionsNested(m_pLine), qPrintable(QString::number(nStep)));
        ++nStep;
    }
    QVERIFY(!m_pLine->isAutoScrolling());
}

void tst_TimeLineHostile::minimumLength_outOfRange_boundedWithAWarning_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("used");
    QTest::newRow("negative") << qint64(-60) << qint64(0);
    QTest::newRow("int64 min") << kMin << qint64(0);
    QTest::newRow("int64 max") << kMax << kYear9999End;
}

void tst_TimeLineHostile::minimumLength_outOfRange_boundedWithAWarning()
{
    QFETCH(qint64, seconds);
    QFETCH(qint64, used);
    WgTest::CLogCapture log("HwStdFile");
    m_pLine->setMinDispRegion(seconds);
    QCOMPARE(m_pLine->minDispRegion(), used);
    QCOMPARE(log.count(QStringLiteral("minimum display length"), 30000), 1);
    m_pLine->setMinDispRegion(600);
    QCOMPARE(log.lines().size(), 1);
}

// Zooming in as far as it goes and out again ends at the minimum length, then
// at the whole data; each step stays inside the data.
void tst_TimeLineHostile::zoomToExtremesAndBack()
{
    setRegions(kOpen, kOpen + 5 * 86400, kOpen, kOpen + 5 * 86400, kOpen, kOpen + 5 * 86400);
    for (int i = 0; i < 200; ++i) {
        m_pLine->resizeDispRegion(-0.99);
        QVERIFY(regionsNested(m_pLine));
    }
    QCOMPARE(m_pLine->dispEndRegion() - m_pLine->dispStartRegion(), m_pLine->minDispRegion());
    m_pLine->grab();
    for (int i = 0; i < 200; ++i) {
        m_pLine->resizeDispRegion(1e6);
        QVERIFY(regionsNested(m_pLine));
    }
    m_pLine->grab();
    QCOMPARE(m_pLine->dispStartRegion(), kOpen);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 5 * 86400);
}

// A million ticks in a row while the line follows the end: each one moves
// the display with it, and the flood takes well under the test's budget.
void tst_TimeLineHostile::millionLiveTicks_followFast()
{
    const int kTicks = 1000000;
    setRegions(kOpen, kOpen + 3600, kOpen, kOpen + 3600, kOpen + 1800, kOpen + 3600);
    // A parent that keeps no records: a million of them would only measure
    // the list.
    auto owner = std::make_unique<CBaseWidget>();
    owner->resize(kLineWidth, 100);
    m_pLine->setParent(owner.get());
    owner->show();
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= kTicks; ++i)
        m_pLine->updateActualEndTime(kOpen + 3600 + i);
    const qint64 nMs = timer.elapsed();
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 3600 + kTicks);
    QCOMPARE(m_pLine->dispEndRegion() - m_pLine->dispStartRegion(), qint64(1800));
    QVERIFY(m_pLine->isShowingAtEnd());
    QVERIFY2(nMs < 10000, qPrintable(QString::number(nMs)));
    m_pLine->grab();
}

// With the strip hidden (and the whole line hidden) live data still moves
// the display; showing it again shows the strip at the new place.
void tst_TimeLineHostile::liveFollowing_withStripHidden()
{
    setRegions(kOpen, kOpen + 3600, kOpen, kOpen + 3600, kOpen, kOpen + 3600);
    m_pLine->setOverviewVisible(false);
    strip()->hide();
    m_pLine->updateActualEndTime(kOpen + 7200);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 7200);
    m_pLine->hide();
    m_pLine->updateActualEndTime(kOpen + 9000);
    QCOMPARE(m_pLine->dispEndRegion(), kOpen + 9000);
    QVERIFY(m_pLine->isShowingActualRegion());
    QCOMPARE(strip()->dispEndTime(), kOpen + 9000);
    m_pLine->show();
    m_pLine->setOverviewVisible(true);
    strip()->show();
    m_pLine->grab();
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 2);
}

void tst_TimeLineHostile::tinyWidths_paintAndMoveSafely_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("the strip's reserve") << 50;
}

// A line too narrow for its strip paints, zooms, auto-scrolls and takes no
// drag: the display stays where it was put.
void tst_TimeLineHostile::tinyWidths_paintAndMoveSafely()
{
    QFETCH(int, width);
    setRegions(kOpen, kOpen + 36000, kOpen + 9000, kOpen + 27000, kOpen + 12000, kOpen + 15000);
    m_pLine->resize(width, m_pLine->height());
    QCoreApplication::processEvents();
    m_pLine->grab();
    QVERIFY(m_pLine->overviewRect().width() >= 0);
    // No drag starts on a track without room.
    press(strip(), QPoint(0, 5));
    moveTo(strip(), QPoint(qMax(1, width) * 3, 5));
    release(strip(), QPoint(qMax(1, width) * 3, 5));
    QVERIFY(!strip()->isDragging());
    QVERIFY(!m_pLine->isAutoScrolling());
    m_pLine->resizeDispRegion(-0.5);
    m_pLine->resizeDispRegion(0.5);
    m_pLine->slotTimeout();
    m_pLine->updateOverview(kOpen, kOpen + 60);
    m_pLine->grab();
    QVERIFY(regionsNested(m_pLine));
}

// The theme and the scale change while the slider is held: the drag goes on
// with the new sizes, and the release ends it with no timer left running.
void tst_TimeLineHostile::themeAndScaleChange_duringDrag()
{
    setRegions(kOpen, kOpen + 40000, kOpen + 16000, kOpen + 24000, kOpen + 18000, kOpen + 20000);
    const QPoint start = sliderPoint();
    press(strip(), start);
    moveTo(strip(), start + QPoint(20, 0));
    QVERIFY(strip()->isDragging());
    WgTest::res()->loadTheme(QStringLiteral("dark"));
    WgTest::res()->setScale(1.5);
    QCoreApplication::processEvents();
    moveTo(strip(), QPoint(5, start.y())); // against the left arrow
    WgTest::res()->setScale(1.25);
    WgTest::res()->loadTheme(QStringLiteral("light"));
    QTest::qWait(2 * CTimeLineWidget::kAutoScrollIntervalMs);
    release(strip(), QPoint(5, start.y()));
    QVERIFY(!strip()->isDragging());
    QVERIFY(!m_pLine->isAutoScrolling());
    QCOMPARE(m_pLine->height(), qRound(62 * 1.25));
    m_pLine->grab();
    QVERIFY(regionsNested(m_pLine));
}

void tst_TimeLineHostile::deletedFromItsRegionRecord_data()
{
    QTest::addColumn<QString>("how");
    for (const char *szHow : { "slider drag", "slider release", "splitter release", "arrow click",
                               "auto-scroll tick", "zoom", "live tick", "move to" })
        QTest::newRow(szHow) << QString::fromLatin1(szHow);
}

// The host deletes the line from its record 170, whichever path sent it:
// real input, the auto-scroll timer, live data or a call.
void tst_TimeLineHostile::deletedFromItsRegionRecord()
{
    QFETCH(QString, how);
    setRegions(kOpen, kOpen + 40000, kOpen + 16000, kOpen + 24000, kOpen + 18000, kOpen + 20000);
    const QPoint start = sliderPoint();
    // Gestures under way before the host turns hostile.
    if (how == QLatin1String("slider release")) {
        press(strip(), start);
        moveTo(strip(), start + QPoint(30, 0));
    } else if (how == QLatin1String("auto-scroll tick")) {
        press(strip(), start);
        moveTo(strip(), QPoint(5, start.y()));
        QVERIFY(m_pLine->isAutoScrolling());
    }
    m_pHost->clear();
    m_pHost->m_pVictim = m_pLine.data();
    if (how == QLatin1String("slider drag")) {
        press(strip(), start);
        moveTo(strip(), start + QPoint(30, 0));
    } else if (how == QLatin1String("slider release")) {
        release(strip(), start + QPoint(30, 0));
    } else if (how == QLatin1String("splitter release")) {
        CTimeLineOverviewSpliter *pLeft = strip()->leftSpliter();
        const QPoint at(pLeft->x() + pLeft->width() / 2, pLeft->y() + pLeft->height() / 2);
        press(strip(), at);
        moveTo(strip(), at - QPoint(40, 0));
        release(strip(), at - QPoint(40, 0));
    } else if (how == QLatin1String("arrow click")) {
        CPushButton *pArrow = strip()->rightArrow();
        QTest::mouseClick(m_pHost->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          pArrow->mapTo(m_pHost.get(), pArrow->rect().center()));
    } else if (how == QLatin1String("auto-scroll tick")) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_pLine, 2000);
    } else if (how == QLatin1String("zoom")) {
        m_pLine->resizeDispRegion(-0.5);
    } else if (how == QLatin1String("live tick")) {
        m_pLine->setDispRegion(kOpen + 18000, kOpen + 24000);
        m_pLine->setOverviewRegion(kOpen + 16000, kOpen + 40000);
        m_pLine->setDispRegion(kOpen + 30000, kOpen + 40000);
        m_pLine->updateActualEndTime(kOpen + 41000);
    } else if (how == QLatin1String("move to")) {
        m_pLine->tryMoveTo(kOpen);
    }
    QVERIFY(!m_pLine);
    QCOMPARE(m_pHost->count(CTimeLineWidget::Event_DispRegionChanged), 1);
    // The rest of the gesture reaches a window without the line.
    release(m_pHost.get(), QPoint(5, 5));
    QTest::qWait(2 * CTimeLineWidget::kAutoScrollIntervalMs);
    m_pHost->grab();
}

void tst_TimeLineHostile::stripDeletedFromItsOwnRecord_data()
{
    QTest::addColumn<int>("eventId");
    QTest::newRow("166 offsets") << int(Strip::Event_SetDispOffsets);
    QTest::newRow("168 start auto-scroll") << int(Strip::Event_StartAutoScroll);
    QTest::newRow("169 stop auto-scroll") << int(Strip::Event_StopAutoScroll);
}

// The line drops its strip from inside one of the strip's records during a
// drag: the drag ends there, the line keeps working without a strip.
void tst_TimeLineHostile::stripDeletedFromItsOwnRecord()
{
    QFETCH(int, eventId);
    setRegions(kOpen, kOpen + 40000, kOpen + 16000, kOpen + 24000, kOpen + 18000, kOpen + 20000);
    static_cast<CStripDroppingLine *>(m_pLine.data())->nDropOn = eventId;
    QPointer<Strip> pStrip = strip();
    const QPoint start = sliderPoint();
    press(pStrip, start);
    moveTo(pStrip, start + QPoint(30, 0));
    if (pStrip)
        moveTo(pStrip, QPoint(5, start.y())); // auto-scroll starts
    if (pStrip)
        release(pStrip, QPoint(5, start.y()));
    QVERIFY(!pStrip);
    QVERIFY(m_pLine);
    m_pLine->dispatchEvent(Strip::Event_StopAutoScroll, 0, 0, QString(), nullptr);
    QVERIFY(!m_pLine->isAutoScrolling());
    m_pLine->resizeDispRegion(-0.5);
    m_pLine->tryMove(600);
    m_pLine->setDragBtnMinWidth(30);
    WgTest::res()->setScale(1.5);
    m_pLine->grab();
    QVERIFY(regionsNested(m_pLine));
}

QTEST_MAIN(tst_TimeLineHostile)
#include "tst_timeline_hostile.moc"
