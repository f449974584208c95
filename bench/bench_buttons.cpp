// Tool bars and tab controls against plain Qt, each shown in a window and
// painted after every change (paint events counted to prove it):
// - a CAutoExpandToolBar of N text tools swept from its full width down to
//   100 px and back in 100 steps, against a QToolBar with the same actions,
//   which folds the ones that do not fit into its extension;
// - a CStandardTabControl of N pages switched through every page, against a
//   QTabWidget with the same pages (a QLabel each).
// Creation (until shown and painted), the timed work, and destruction are
// timed separately, at a typical and a large size.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CAutoExpandToolBar.h"
#include "CustomWidget/Buttons/CStandardTabControl.h"
#include "ThemeStore/CUiResource.h"

namespace {

constexpr int kRepeat = 9;
constexpr int kSweepSteps = 100; // down and back up again
constexpr int kNarrowest = 100;
constexpr int kBarHeight = 32;
const QSize kTabsSize(800, 300);
const QStringList kToolNames
    = { QStringLiteral("买入"), QStringLiteral("卖出"), QStringLiteral("撤单"),
        QStringLiteral("改单"), QStringLiteral("全撤"), QStringLiteral("条件单") };

QString toolText(int i)
{
    return kToolNames.at(i % kToolNames.size()) + QString::number(i / kToolNames.size());
}

using WgBench::CPaintCounter;

// Runs the event loop until the window has painted what changed.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Phases
{
    std::vector<double> create, work, destroy;
    int nPaints = 0;
};

// Width of step i of the sweep: full width down to kNarrowest, then back.
int sweepWidth(int nFull, int nStep)
{
    const int nHalf = kSweepSteps / 2;
    const int nDown = nStep < nHalf ? nStep : kSweepSteps - nStep;
    return nFull - (nFull - kNarrowest) * nDown / nHalf;
}

// One round: build the window (until shown and painted), do the work, destroy.
// build returns the window and the widget whose paints are counted.
void runRound(Phases &phases, const std::function<QWidget *(QWidget **)> &build,
              const std::function<void()> &work)
{
    std::unique_ptr<QWidget> pWindow;
    CPaintCounter counter;
    phases.create.push_back(WgBench::timeMs([&] {
        QWidget *pWatched = nullptr;
        pWindow.reset(build(&pWatched));
        pWatched->installEventFilter(&counter);
        pWindow->show();
        settle();
    }));
    phases.work.push_back(WgBench::timeMs(work));
    phases.nPaints += counter.m_nPaints;
    phases.destroy.push_back(WgBench::timeMs([&] { pWindow.reset(); }));
}

// The sweep over a bar of either kind, by its full width.
void sweep(QWidget *pBar, int nFull)
{
    for (int i = 0; i <= kSweepSteps; ++i) {
        pBar->resize(sweepWidth(nFull, i), kBarHeight);
        settle();
    }
}

void runToolBarLibrary(int nTools, Phases &phases)
{
    Wg::CAutoExpandToolBar *pBar = nullptr;
    runRound(
        phases,
        [&](QWidget **ppWatched) {
            auto *pWindow = new QWidget;
            pBar = new Wg::CAutoExpandToolBar(pWindow, kBarHeight);
            for (int i = 0; i < nTools; ++i) {
                auto *pTool = new Wg::CPushButton(QString(), i);
                pTool->setText(toolText(i));
                pBar->addToolItem(pTool);
            }
            pBar->resize(pBar->actualWidth(), kBarHeight);
            pWindow->resize(pBar->size());
            *ppWatched = pBar;
            return pWindow;
        },
        [&] { sweep(pBar, pBar->actualWidth()); });
}

void runToolBarBaseline(int nTools, Phases &phases)
{
    QToolBar *pBar = nullptr;
    int nFull = 0;
    runRound(
        phases,
        [&](QWidget **ppWatched) {
            auto *pWindow = new QWidget;
            pBar = new QToolBar(pWindow);
            pBar->setFixedHeight(kBarHeight);
            for (int i = 0; i < nTools; ++i)
                pBar->addAction(toolText(i));
            nFull = pBar->sizeHint().width();
            pBar->resize(nFull, kBarHeight);
            pWindow->resize(pBar->size());
            *ppWatched = pBar;
            return pWindow;
        },
        [&] { sweep(pBar, nFull); });
}

QLabel *pageContent(int i)
{
    return new QLabel(QStringLiteral("委托 %1：600519 贵州茅台 买入 100 股 @ 1688.00").arg(i));
}

// Switching through every page of a tab widget of either kind.
template<class TTabs, class TAdd, class TSwitch>
void runTabs(int nPages, Phases &phases, TAdd add, TSwitch switchTo)
{
    TTabs *pTabs = nullptr;
    runRound(
        phases,
        [&](QWidget **ppWatched) {
            auto *pWindow = new QWidget;
            pTabs = new TTabs(pWindow);
            for (int i = 0; i < nPages; ++i)
                add(pTabs, QStringLiteral("页%1").arg(i), pageContent(i));
            pWindow->resize(kTabsSize);
            pTabs->resize(kTabsSize);
            *ppWatched = pTabs;
            return pWindow;
        },
        [&] {
            for (int i = 0; i < nPages; ++i) {
                switchTo(pTabs, (i + 1) % nPages);
                settle();
            }
        });
}

void runTabsLibrary(int nPages, Phases &phases)
{
    runTabs<Wg::CStandardTabControl>(
        nPages, phases,
        [](Wg::CStandardTabControl *p, const QString &qs, QWidget *w) { p->addTabWidget(qs, w); },
        [](Wg::CStandardTabControl *p, int i) { p->activateTab(i); });
}

void runTabsBaseline(int nPages, Phases &phases)
{
    runTabs<QTabWidget>(
        nPages, phases, [](QTabWidget *p, const QString &qs, QWidget *w) { p->addTab(w, qs); },
        [](QTabWidget *p, int i) { p->setCurrentIndex(i); });
}

using Runner = void (*)(int, Phases &);

// Warm-up round, then kRepeat alternating rounds; one line per phase.
bool measure(const char *szName, int nSize, Runner library, Runner baseline, double dWorkTarget,
             const char *szWork)
{
    Phases warmLib, warmBase;
    library(nSize, warmLib);
    baseline(nSize, warmBase);
    Phases lib, base;
    for (int i = 0; i < kRepeat; ++i) {
        library(nSize, lib);
        baseline(nSize, base);
    }
    if (lib.nPaints == 0 || base.nPaints == 0) {
        std::printf("bench %s_%d: nothing was painted\n", szName, nSize);
        return false;
    }
    // Creating and destroying themed widgets costs more than bare Qt ones:
    // those targets are looser than the work's.
    const double dLifeTarget = 3.0;
    const QByteArray create = QByteArray(szName) + "_create_" + QByteArray::number(nSize);
    const QByteArray work = QByteArray(szName) + "_" + szWork + "_" + QByteArray::number(nSize);
    const QByteArray destroy = QByteArray(szName) + "_destroy_" + QByteArray::number(nSize);
    bool bOk = true;
    bOk &= WgBench::report(create.constData(),
                           { WgBench::median(lib.create), WgBench::median(base.create) },
                           dLifeTarget);
    bOk &= WgBench::report(work.constData(),
                           { WgBench::median(lib.work), WgBench::median(base.work) }, dWorkTarget);
    bOk &= WgBench::report(destroy.constData(),
                           { WgBench::median(lib.destroy), WgBench::median(base.destroy) },
                           dLifeTarget);
    return bOk;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::CSingletonT<Wg::CUiResource>::instance()->loadTheme(QStringLiteral("light"));
    bool bOk = true;
    for (int nTools : { 40, 200 })
        bOk &= measure("toolbar", nTools, runToolBarLibrary, runToolBarBaseline, 1.5, "sweep");
    for (int nPages : { 20, 100 })
        bOk &= measure("tabcontrol", nPages, runTabsLibrary, runTabsBaseline, 1.0, "switch");
    return bOk ? 0 : 1;
}
