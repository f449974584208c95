/*
 * Puts a chart and a zoomable time line over one shared intraday series and shows their time
 * regions as text. CTimeLineDemo owns the series and hands its address to both widgets. New
 * regions reach the read-out by two paths: record 170 brings them up through handleEvent, while
 * live ticks and the effect box have refreshFromLine ask the line for them; both paths end in
 * showRegions. A timer, off until the Live box is checked, appends a tick each second until the
 * series has none left.
 */
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

#include "CGalleryPage.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CComboBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "GalleryPages.h"
#include "GalleryWidgets.h"
#include "PageTimeLineChart.h"

namespace TimeLinePage {

namespace {

enum EId {
    Id_ZoomIn = 701,
    Id_ZoomOut = 702,
    Id_ToStart = 703,
    Id_ToEnd = 704,
    Id_MinLength = 705,
    Id_Live = 706,
    Id_Simple = 707,
    Id_OverviewVisible = 708,
    Id_OverviewEffect = 709,
};

// A tenth of the overview per zoom step.
constexpr double kZoomStep = 0.1;
constexpr int kLiveIntervalMs = 1000;

// A negative time stands for no time and gives dashes; other values are epoch seconds shown in
// local time.
QString clock(qint64 nTime)
{
    return nTime < 0 ? QStringLiteral("--:--:--")
                     : QDateTime::fromSecsSinceEpoch(nTime).toString(QStringLiteral("HH:mm:ss"));
}

// The length is end less start, so 13:50:00 to 14:20:00 gives 1800 s; without a start it is 0
// rather than a sum with a negative stamp.
QString region(const QString &qsName, qint64 nStart, qint64 nEnd)
{
    return QStringLiteral("%1  %2 - %3  (%4 s)")
        .arg(qsName, clock(nStart), clock(nEnd))
        .arg(nStart < 0 ? 0 : nEnd - nStart);
}

Wg::CPushButton *outlineButton(const QString &qsText, int nId, QWidget *pParent)
{
    return GalleryWidgets::outlineButton(qsText, nId, pParent, 8);
}

Wg::CSimpleTextWidget *mutedText(QWidget *pParent)
{
    auto *pText = new Wg::CSimpleTextWidget(QString(), pParent);
    pText->setColorKey(QStringLiteral("clr_gallery_muted_text"));
    return pText;
}

} // namespace

// The time line with its chart, controls and read-out. It reads record 170
// on its way up and lets it climb on to the event log.
class CTimeLineDemo : public Wg::CBaseWidget
{
public:
    explicit CTimeLineDemo(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_timeline_demo"), false, pParent)
        , m_series(QDate::currentDate())
    {
        // The series is filled before the chart and the line are made, and the regions below are
        // counted back from its last tick.
        m_series.fillUntil(QTime(14, 20));
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(8);

        m_pChart = new CIntradayChart(&m_series, this);
        pLayout->addWidget(m_pChart);
        m_pLine = new CIntradayTimeLine(&m_series, this);
        m_pLine->setTimeLineImage();
        m_pLine->setMinimumWidth(240);
        m_pLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pLayout->addWidget(m_pLine);
        // The last 80 minutes of data in the overview, the last 30 shown.
        const qint64 nLast = m_series.lastTime();
        // Set from the widest to the narrowest, since the display region lies within the overview
        // and the overview within the actual data. With the last tick at 14:20 the overview starts
        // at 13:00 and the display at 13:50.
        m_pLine->setActualRegion(m_series.openTime(), nLast);
        m_pLine->setOverviewRegion(nLast - 80 * 60, nLast);
        m_pLine->setDispRegion(nLast - 30 * 60, nLast);

        pLayout->addLayout(buildControls());
        m_pReadOut = mutedText(this);
        m_pReadOut->setTextLineHeight(0);
        pLayout->addWidget(m_pReadOut);
        m_pRecordText = mutedText(this);
        pLayout->addWidget(m_pRecordText);
        showRegions(m_pLine->dispStartRegion(), m_pLine->dispEndRegion(),
                    m_pLine->minOverViewStartTime(), m_pLine->maxOverViewEndTime());
        m_pRecordText->setText(
            QStringLiteral("No record 170 yet:\ndrag the window in the strip or zoom."));

        // Made after the Live box that starts it; the box stays unchecked until the user clicks
        // it, so the timer exists by then.
        m_pLiveTimer = new QTimer(this);
        m_pLiveTimer->setInterval(kLiveIntervalMs);
        connect(m_pLiveTimer, &QTimer::timeout, this, [this]() { appendLiveTick(); });
    }

    // Ends the ticks before m_series, which they append to, is destroyed along with the other
    // members.
    ~CTimeLineDemo() override { m_pLiveTimer->stop(); }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // pData is read as SRegions under this one event number and when it is not null; other
        // records go straight on to the base class. The struct gives the times in 64 bits, while
        // param1 and param2 are plain ints.
        if (nEventID == Wg::CTimeLineWidget::Event_DispRegionChanged && pData) {
            const auto *pRegions = static_cast<const Wg::CTimeLineWidget::SRegions *>(pData);
            showRegions(pRegions->nDispStart, pRegions->nDispEnd, pRegions->nOverviewStart,
                        pRegions->nOverviewEnd);
            m_pRecordText->setText(QStringLiteral("Record 170: param1 %1, param2 %2\n"
                                                  "text \"%3\", data the regions in 64 bits")
                                       .arg(nParam1)
                                       .arg(nParam2)
                                       .arg(qsText));
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    // Returns a layout without a parent; adding it to the main layout in the constructor gives it
    // its owner. The widgets have the demo as parent from the start.
    QLayout *buildControls()
    {
        auto *pGrid = new QGridLayout;
        pGrid->setContentsMargins(0, 0, 0, 0);
        pGrid->setHorizontalSpacing(8);
        pGrid->setVerticalSpacing(8);

        auto *pZoomIn = outlineButton(QStringLiteral("Zoom in"), Id_ZoomIn, this);
        auto *pZoomOut = outlineButton(QStringLiteral("Zoom out"), Id_ZoomOut, this);
        auto *pToStart = outlineButton(QStringLiteral("To start"), Id_ToStart, this);
        auto *pToEnd = outlineButton(QStringLiteral("To end"), Id_ToEnd, this);
        connect(pZoomIn, &QPushButton::clicked, this, [this]() { zoom(-kZoomStep); });
        connect(pZoomOut, &QPushButton::clicked, this, [this]() { zoom(kZoomStep); });
        connect(pToStart, &QPushButton::clicked, this, [this]() { page(-1); });
        connect(pToEnd, &QPushButton::clicked, this, [this]() { page(1); });

        auto *pMinLength = new Wg::CComboBox(Id_MinLength, this);
        pMinLength->addItems({ QStringLiteral("Minimum 1 min"), QStringLiteral("Minimum 5 min"),
                               QStringLiteral("Minimum 15 min") });
        // Connected after addItems, which moves the current index from -1 to 0 and would otherwise
        // call the lambda during construction.
        connect(pMinLength, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this](int nIndex) {
                    // Seconds in the order of the combo box entries; the check on the index keeps
                    // out -1, which Qt sends when nothing is selected.
                    static const qint64 s_arrSeconds[] = { 60, 300, 900 };
                    if (nIndex >= 0 && nIndex < 3)
                        m_pLine->setMinDispRegion(s_arrSeconds[nIndex]);
                });

        // Short rows and a grid of two columns, so the page stays narrow at 150 %.
        addRow(pGrid, 0, 8, { pZoomIn, pZoomOut, pToStart, pToEnd });
        m_pLive = new Wg::CCheckBox(Id_Live, QStringLiteral("Live: a tick each second"), this);
        auto *pSimple = new Wg::CCheckBox(Id_Simple, QStringLiteral("Simple mode"), this);
        auto *pVisible
            = new Wg::CCheckBox(Id_OverviewVisible, QStringLiteral("Overview visible"), this);
        auto *pEffect
            = new Wg::CCheckBox(Id_OverviewEffect, QStringLiteral("Overview effect"), this);
        // Checked before toggled is connected: the effect box's lambda ends in showRegions, and
        // m_pReadOut is still null while the controls are built.
        pVisible->setChecked(true);
        pEffect->setChecked(true);
        connect(m_pLive, &QCheckBox::toggled, this, [this](bool bOn) {
            if (bOn)
                m_pLiveTimer->start();
            else
                m_pLiveTimer->stop();
        });
        connect(pSimple, &QCheckBox::toggled, this, [this](bool bOn) {
            m_pLine->setSimpleTimeLine(bOn);
            m_pLine->update();
        });
        connect(pVisible, &QCheckBox::toggled, this,
                [this](bool bOn) { m_pLine->setOverviewVisible(bOn); });
        connect(pEffect, &QCheckBox::toggled, this, [this](bool bOn) {
            m_pLine->setOverViewEffect(bOn);
            refreshFromLine();
        });
        auto *pChoices = new QGridLayout;
        pChoices->setHorizontalSpacing(16);
        pChoices->setVerticalSpacing(8);
        pChoices->addWidget(pMinLength, 0, 0);
        pChoices->addWidget(m_pLive, 0, 1);
        pChoices->addWidget(pVisible, 1, 0);
        pChoices->addWidget(pEffect, 1, 1);
        pChoices->addWidget(pSimple, 2, 0);
        pChoices->setColumnStretch(2, 1);
        pGrid->addLayout(pChoices, 1, 0);
        return pGrid;
    }

    static void addRow(QGridLayout *pGrid, int nRow, int nSpacing,
                       std::initializer_list<QWidget *> listWidgets)
    {
        auto *pRow = new QHBoxLayout;
        pRow->setSpacing(nSpacing);
        for (QWidget *pWidget : listWidgets)
            pRow->addWidget(pWidget);
        pRow->addStretch(1);
        pGrid->addLayout(pRow, nRow, 0);
    }

    // Nothing is shown from here; the new region comes back as record 170 and handleEvent updates
    // the read-out.
    void zoom(double dFactor) { m_pLine->resizeDispRegion(dFactor); }

    // The arrows' own jumps, through the same record the strip sends.
    void page(int nDirection)
    {
        m_pLine->overviewWidget()->dispatchEvent(Wg::CTimeLineOverviewWidget::Event_MovePage,
                                                 nDirection, 0, QString(), nullptr);
    }

    void appendLiveTick()
    {
        // The state before the tick is kept, as appendTick may change all three values that are
        // compared or used below.
        const qint64 nBefore = m_series.lastTime();
        const double dLow = m_series.dayLow();
        const double dHigh = m_series.dayHigh();
        // No tick is left to add: unchecking the box fires toggled, whose lambda stops the timer.
        // The box is then disabled, so the user cannot start live mode again in this demo.
        if (!m_series.appendTick()) {
            m_pLive->setChecked(false);
            m_pLive->setText(QStringLiteral("Live: the market has closed"));
            m_pLive->setEnabled(false);
            return;
        }
        // A new high or low rescales the whole miniature; otherwise only the
        // stretch since the last tick changed.
        if (m_series.dayLow() != dLow || m_series.dayHigh() != dHigh)
            m_pLine->updateOverview();
        else
            m_pLine->updateOverview(nBefore, m_series.lastTime());
        // The line learns of the new end first; if its view follows the data, refreshFromLine then
        // reads regions that have already moved.
        m_pLine->updateActualEndTime(m_series.lastTime());
        refreshFromLine();
    }

    // For changes that bring no record with them. The chart is repainted even when its region
    // stays the same, because a tick may have been added within it.
    void refreshFromLine()
    {
        showRegions(m_pLine->dispStartRegion(), m_pLine->dispEndRegion(),
                    m_pLine->minOverViewStartTime(), m_pLine->maxOverViewEndTime());
        m_pChart->update();
    }

    // Record 170 and refreshFromLine both end here, so chart and read-out get the same region. The
    // actual region is no parameter and is asked of the line.
    void showRegions(qint64 nDispStart, qint64 nDispEnd, qint64 nOverviewStart, qint64 nOverviewEnd)
    {
        m_pChart->setRegion(nDispStart, nDispEnd);
        m_pReadOut->setText(
            QStringLiteral("%1\n%2\n%3")
                .arg(region(QStringLiteral("Actual  "), m_pLine->actualStartTime(),
                            m_pLine->actualEndTime()),
                     region(QStringLiteral("Overview"), nOverviewStart, nOverviewEnd),
                     region(QStringLiteral("Display "), nDispStart, nDispEnd)));
    }

    // Passed by address to the chart and the line, so it has to stay in place for as long as they
    // use it.
    CIntradaySeries m_series;
    CIntradayChart *m_pChart = nullptr;
    CIntradayTimeLine *m_pLine = nullptr;
    Wg::CCheckBox *m_pLive = nullptr;
    Wg::CSimpleTextWidget *m_pReadOut = nullptr;
    Wg::CSimpleTextWidget *m_pRecordText = nullptr;
    QTimer *m_pLiveTimer = nullptr;
};

} // namespace TimeLinePage

QWidget *createTimeLinePage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Time line"),
        QStringLiteral("A time axis over a trading day (09:30-11:30, 13:00-15:00) with zoom, "
                       "scrolling, following of new data and an overview strip; every change "
                       "of the display region by the user arrives as record 170."),
        pParent);
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Trading day"),
        QStringLiteral("Drag the window in the strip to scroll, its two handles to resize it; "
                       "hold it against an end of the track to keep scrolling; the arrows jump "
                       "to the start and the end. With live on, the view follows the newest "
                       "tick while it shows the end."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The layout has no margins, so the demo takes the whole width of the section; the body owns
    // it.
    pLayout->addWidget(new TimeLinePage::CTimeLineDemo(pBody));
    return pPage;
}
