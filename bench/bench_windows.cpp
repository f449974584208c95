// Windows and panels against plain Qt.
// 1. Resizing: a custom window holding a quote table, resized in 200 steps,
//    against a QMainWindow with the same table as its central widget. Each
//    step is painted (repaint, paint events counted). Creation with the first
//    paint and destruction are timed as their own lines.
// 2. Sliding: one slide out and back of a side panel holding the table,
//    driven tick by tick (move + paint of the host), against a plain QWidget
//    holding the same table moved by the same steps.
// Typical size: 200 rows; large: 5000 rows in a larger window.

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchCommon.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CExpandHeaderWidget.h"
#include "Windows/CExpandWidget.h"

namespace {

// Each step adds 2 px of width and 1 px of height, so 700 x 480 ends at 1100 x 680.
const int kResizeSteps = 200;
const int kRepeat = 5;

using WgBench::CPaintCounter;
// Points at a local of main and is set before the first benchmark; paintNow uses it without a null
// check.
CPaintCounter *g_pCounter = nullptr;
// Once set it stays set, so a single unpainted step anywhere decides the exit code.
bool g_bUnpainted = false;

// Delivers window-system events until the widget's window is on screen.
void waitExposed(QWidget *pWidget)
{
    // The handle is null until the native window exists, so the loop reads it again on each pass.
    // After 1000 passes the function returns even if the window is still not exposed.
    QWindow *pWindow = pWidget->window()->windowHandle();
    for (int i = 0; i < 1000 && !(pWindow && pWindow->isExposed()); ++i) {
        QCoreApplication::processEvents();
        pWindow = pWidget->window()->windowHandle();
    }
}

// Repaints a widget now and checks that it painted.
void paintNow(QWidget *pWidget)
{
    // Taken before the posted events are sent, so a paint they trigger counts too. Sending them
    // first lets pending layout and resize work finish before the repaint.
    const int nBefore = g_pCounter->m_nPaints;
    QCoreApplication::sendPostedEvents();
    pWidget->repaint();
    if (g_pCounter->m_nPaints == nBefore)
        g_bUnpainted = true;
}

// Fills six columns with values computed from the row number, so both sides show identical data.
// The table belongs to pParent.
QTableView *quoteTable(int nRows, QWidget *pParent)
{
    auto *pModel = new QStandardItemModel(nRows, 6);
    for (int r = 0; r < nRows; ++r) {
        pModel->setItem(r, 0, new QStandardItem(QString::number(600000 + r)));
        pModel->setItem(r, 1, new QStandardItem(QStringLiteral("证券%1").arg(r)));
        // The remainder is taken first, then scaled: row 100 gives 10 + 3 * 0.37 = 11.11. Prices
        // stay between 10.00 and 45.52.
        pModel->setItem(r, 2, new QStandardItem(QString::number(10 + r % 97 * 0.37, 'f', 2)));
        pModel->setItem(r, 3, new QStandardItem(QString::number((r % 21 - 10) * 0.31, 'f', 2)));
        pModel->setItem(r, 4, new QStandardItem(QString::number(1000 + r * 13)));
        pModel->setItem(r, 5, new QStandardItem(QString::number(r * 1.7, 'f', 1)));
    }
    auto *pTable = new QTableView(pParent);
    // setModel does not take ownership; the parent makes the model go with the table, so its
    // release is part of the destruction time.
    pModel->setParent(pTable);
    pTable->setModel(pModel);
    pTable->verticalHeader()->setDefaultSectionSize(24);
    return pTable;
}

// Places its table by hand in resetLayout, where the baseline leaves this to QMainWindow.
class CTableWindow : public Wg::CCustomWindow
{
public:
    explicit CTableWindow(int nRows)
        : Wg::CCustomWindow(QStringLiteral("行情"), QString())
    {
        createTitleButtons();
        m_pTable = quoteTable(nRows, this);
    }

protected:
    void resetLayout(QSize) override
    {
        // The pointer is null until the constructor has made the table, so a layout call before
        // that is skipped.
        if (m_pTable)
            m_pTable->setGeometry(contentRect());
    }

private:
    QTableView *m_pTable = nullptr;
};

// One benchmark case: a suffix for the result names, the table's row count and the window's
// starting size.
struct Size
{
    const char *szName;
    int nRows;
    QSize start;
};

void resizeSteps(QWidget *pWindow)
{
    const QRect start = pWindow->geometry();
    for (int i = 1; i <= kResizeSteps; ++i) {
        // Computed from the starting geometry rather than the current one, so a size the window
        // adjusts does not carry over into later steps.
        pWindow->resize(start.width() + i * 2, start.height() + i);
        paintNow(pWindow);
    }
}

bool benchResize(const Size &size)
{
    // Held outside the lambdas because creation, resizing and destruction are timed separately on
    // the same window. They must run in that order within a round.
    std::unique_ptr<QWidget> pLib;
    std::unique_ptr<QWidget> pBase;
    auto makeLib = [&] {
        pLib = std::make_unique<CTableWindow>(size.nRows);
        static_cast<CTableWindow *>(pLib.get())->showInRect(QRect(QPoint(0, 0), size.start));
        waitExposed(pLib.get());
        paintNow(pLib.get());
    };
    auto makeBase = [&] {
        auto *pMain = new QMainWindow;
        pMain->setCentralWidget(quoteTable(size.nRows, pMain));
        pMain->setGeometry(QRect(QPoint(0, 0), size.start));
        pMain->show();
        pBase.reset(pMain);
        waitExposed(pMain);
        paintNow(pMain);
    };
    bool bOk = true;
    char szName[128];
    std::vector<double> createLib, createBase, resizeLib, resizeBase, destroyLib, destroyBase;
    // Library and baseline in turn, each round creating, resizing and
    // destroying its window.
    WgBench::compare(
        kRepeat,
        [&] {
            createLib.push_back(WgBench::timeMs(makeLib));
            resizeLib.push_back(WgBench::timeMs([&] { resizeSteps(pLib.get()); }));
            destroyLib.push_back(WgBench::timeMs([&] {
                pLib.reset();
                // Runs deletions queued with deleteLater inside the timed section, so that they
                // count as destruction and do not spill into the next measurement.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }));
        },
        [&] {
            createBase.push_back(WgBench::timeMs(makeBase));
            resizeBase.push_back(WgBench::timeMs([&] { resizeSteps(pBase.get()); }));
            destroyBase.push_back(WgBench::timeMs([&] { pBase.reset(); }));
        });
    // Creation and destruction are reported only; the resize result alone decides the return
    // value.
    std::snprintf(szName, sizeof szName, "windows create and first paint %s", size.szName);
    WgBench::report(szName, { WgBench::median(createLib), WgBench::median(createBase) }, 1.5);
    std::snprintf(szName, sizeof szName, "windows resize %d steps %s", kResizeSteps, size.szName);
    bOk &= WgBench::report(szName, { WgBench::median(resizeLib), WgBench::median(resizeBase) },
                           1.5);
    std::snprintf(szName, sizeof szName, "windows destroy %s", size.szName);
    WgBench::report(szName, { WgBench::median(destroyLib), WgBench::median(destroyBase) }, 1.5);
    return bOk;
}

// The slide's steps: out in +30 ticks to x = 0, back in -12 ticks.
std::vector<int> slideSteps(int nWidth)
{
    // Width at which the loops stop. With ticks of 30 and 12, a 300 px panel takes 10 steps out
    // and 23 back, 33 in all.
    const int nBar = 27;
    std::vector<int> steps;
    int nRemaining = nWidth;
    while (nRemaining > nBar) {
        // The last step is cut to what remains: with 28 px left it is 28, not 30.
        const int d = std::min(Wg::CExpandWidget::SlideOutStep, nRemaining);
        steps.push_back(d);
        nRemaining -= d;
    }
    nRemaining = nWidth;
    while (nRemaining > nBar) {
        // SlideInStep is negative, so it is negated to compare as a distance and the step is
        // stored with its sign restored.
        const int d = std::min(-Wg::CExpandWidget::SlideInStep, nRemaining);
        steps.push_back(-d);
        nRemaining -= d;
    }
    return steps;
}

// Lets benchSlide start the inward slide and advance it itself, one call per painted tick.
class CBenchPanel : public Wg::CExpandWidget
{
public:
    using Wg::CExpandWidget::CExpandWidget;
    using Wg::CExpandWidget::startMoveIn;
    void tick() { slotMoveWidget(); }
};

bool benchSlide(const Size &size, int nPanelWidth)
{
    // Parent of both the panel and the plain widget, which are destroyed with it on return.
    QWidget host;
    host.resize(size.start);
    auto *pPanel = new CBenchPanel(QStringLiteral("自选股"), &host);
    pPanel->setCenterWidget(quoteTable(size.nRows, pPanel));
    pPanel->setGeometry(0, 0, nPanelWidth, size.start.height());
    auto *pPlain = new QWidget(&host);
    quoteTable(size.nRows, pPlain)->setGeometry(0, 26, nPanelWidth, size.start.height() - 26);
    // Starts with only its right 27 px inside the host: a 300 px widget sits at x = -273.
    pPlain->setGeometry(27 - nPanelWidth, 0, nPanelWidth, size.start.height());
    host.show();
    waitExposed(&host);
    paintNow(&host);
    // Both widgets are put out of sight and the host painted once, so this change is not charged
    // to the first measured tick.
    pPanel->setStatus(Wg::ExpandStatus_Hidden);
    pPlain->hide();
    paintNow(&host);
    const std::vector<int> steps = slideSteps(nPanelWidth);
    int nTicks = 0;
    WgBench::Result r = WgBench::compare(
        kRepeat,
        [&] {
            pPanel->moveOut();
            // Reset every round, so after the comparison it holds the ticks of the last slide out
            // and back.
            nTicks = 0;
            // The panel's own status ends the loop, so the panel decides how many ticks a slide
            // takes.
            while (pPanel->status() == Wg::ExpandStatus_Moving) {
                pPanel->tick();
                paintNow(&host);
                ++nTicks;
            }
            pPanel->startMoveIn();
            while (pPanel->status() == Wg::ExpandStatus_Moving) {
                pPanel->tick();
                paintNow(&host);
                ++nTicks;
            }
        },
        [&] {
            // Only the plain widget is visible while the baseline moves, so the panel adds nothing
            // to its paints.
            pPanel->hide();
            pPlain->show();
            for (int d : steps) {
                pPlain->move(pPlain->x() + d, 0);
                paintNow(&host);
            }
            pPlain->hide();
            pPanel->show();
        });
    // Both times are divided by the baseline's step count below, so the per-tick figures compare
    // like with like only if the counts agree. A mismatch is printed but does not fail the run.
    if (nTicks != int(steps.size()))
        std::fprintf(stderr, "bench_windows: slide took %d ticks, baseline %d steps\n", nTicks,
                     int(steps.size()));
    char szName[128];
    std::snprintf(szName, sizeof szName, "side panel slide, per tick of %d %s", int(steps.size()),
                  size.szName);
    const WgBench::Result perTick = { r.dLibraryMs / steps.size(), r.dBaselineMs / steps.size() };
    return WgBench::report(szName, perTick, 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CPaintCounter counter;
    g_pCounter = &counter;
    // A filter on the application sees the events of every widget, so one counter serves both
    // sides and child widgets as well.
    app.installEventFilter(&counter);
    bool bOk = true;
    const Size typical = { "(200 rows)", 200, QSize(700, 480) };
    const Size large = { "(5000 rows)", 5000, QSize(1100, 760) };
    for (const Size &size : { typical, large }) {
        // The call is always made with &=, so a failed case does not stop the later ones.
        bOk &= benchResize(size);
        bOk &= benchSlide(size, size.nRows > 1000 ? 480 : 300);
    }
    if (g_bUnpainted) {
        // Checked before the timing result: an unpainted step gives exit code 2 even if every
        // ratio passed, while 1 means a ratio failed.
        std::fprintf(stderr, "bench_windows: a step ended without a paint\n");
        return 2;
    }
    return bOk ? 0 : 1;
}
