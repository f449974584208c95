// The navigation trees against plain Qt: an expand tree and a navigator of
// nodes in four levels, each against a QTreeWidget holding the same items.
// Phases: build (create, fill, show, first paint), expand all, collapse all,
// scroll the expanded tree from top to bottom in equal steps (each step
// painted), destruction. Both sides are shown in a window of the same size;
// every phase ends when the posted events are delivered and a paint has
// happened (paint events are counted). The baseline fills its items before it
// is shown and uses expandAll()/collapseAll(), as a Qt engineer would, and
// so do the navigator and the expand tree.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchCommon.h"
#include "CoreWidgets/CScrollArea.h"
#include "CoreWidgets/CScrollBar.h"
#include "Navigation/CExpandTree.h"
#include "Navigation/CNaviItem.h"
#include "Navigation/CNavigator.h"
#include "Navigation/CTreeNode.h"

namespace {

const QSize kWindow(320, 600);
const int kScrollSteps = 200;

// Children per node on each of the four levels.
struct Shape
{
    const char *szName;
    int nTop, nSecond, nThird, nFourth;
    int repeat;
    int count() const
    {
        return nTop + nTop * nSecond + nTop * nSecond * nThird + nTop * nSecond * nThird * nFourth;
    }
};

using WgBench::CPaintCounter;
CPaintCounter *g_pCounter = nullptr;
bool g_bUnpainted = false;

// Delivers posted events until a paint has happened (or, with bPaint false,
// just the posted events: destruction paints nothing of its own).
void settle(bool bPaint = true)
{
    const int nBefore = g_pCounter->m_nPaints;
    for (int i = 0; i < 100 && bPaint; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (g_pCounter->m_nPaints != nBefore)
            break;
    }
    QCoreApplication::sendPostedEvents();
    if (bPaint && g_pCounter->m_nPaints == nBefore)
        g_bUnpainted = true;
}

QString label(int nLevel, int nIndex)
{
    static const char *const kNames[] = { "资金账户 %1", "子账户 %1", "股东账户 %1", "委托 %1" };
    return QString::fromUtf8(kNames[nLevel]).arg(nIndex);
}

// The phases of one round, in milliseconds.
struct Round
{
    double dBuild = 0, dExpand = 0, dCollapse = 0, dScroll = 0, dDestroy = 0;
    // The navigator's build with its entries made beforehand (untimed): what
    // the navigator itself does per added entry; -1 where not measured.
    double dAdd = -1;
};

template<typename Fn> double timed(Fn fn, bool bPaint = true)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    settle(bPaint);
    return timer.nsecsElapsed() / 1.0e6;
}

// Scrolls a bar from 0 to its maximum in equal steps, painting each.
void scrollThrough(QScrollBar *pBar)
{
    const int nMax = pBar->maximum();
    for (int i = 1; i <= kScrollSteps; ++i) {
        pBar->setValue(static_cast<int>(static_cast<qint64>(nMax) * i / kScrollSteps));
        settle();
    }
}

// The phases after the build, the same for every widget: fold and unfold the
// whole tree, scroll the open tree through, destroy it. bStartOpen: the build
// left it open, so it is folded first (untimed).
template<typename Widget>
void foldScrollDestroy(Round *pRound, std::unique_ptr<Widget> &pWidget, QScrollBar *pBar,
                       bool bStartOpen)
{
    if (bStartOpen)
        timed([&]() { pWidget->collapseAll(); });
    pRound->dExpand = timed([&]() { pWidget->expandAll(); });
    pRound->dCollapse = timed([&]() { pWidget->collapseAll(); });
    timed([&]() { pWidget->expandAll(); });
    pBar->setValue(0);
    settle(false);
    pRound->dScroll = timed([&]() { scrollThrough(pBar); });
    pRound->dDestroy = timed([&]() { pWidget.reset(); }, false);
}

// --- baseline -----------------------------------------------------------------

void fillTree(QTreeWidget *pTree, const Shape &s)
{
    QList<QTreeWidgetItem *> listTop;
    for (int a = 0; a < s.nTop; ++a) {
        auto *pA = new QTreeWidgetItem(QStringList(label(0, a)));
        for (int b = 0; b < s.nSecond; ++b) {
            auto *pB = new QTreeWidgetItem(pA, QStringList(label(1, b)));
            for (int c = 0; c < s.nThird; ++c) {
                auto *pC = new QTreeWidgetItem(pB, QStringList(label(2, c)));
                for (int d = 0; d < s.nFourth; ++d)
                    new QTreeWidgetItem(pC, QStringList(label(3, d)));
            }
        }
        listTop << pA;
    }
    pTree->addTopLevelItems(listTop);
}

Round baselineRound(const Shape &s, bool bStartExpanded)
{
    Round r;
    std::unique_ptr<QTreeWidget> pTree;
    r.dBuild = timed([&]() {
        pTree = std::make_unique<QTreeWidget>();
        pTree->setHeaderHidden(true);
        pTree->setUniformRowHeights(true);
        pTree->resize(kWindow);
        fillTree(pTree.get(), s);
        if (bStartExpanded)
            pTree->expandAll();
        pTree->show();
    });
    foldScrollDestroy(&r, pTree, pTree->verticalScrollBar(), bStartExpanded);
    return r;
}

// --- expand tree --------------------------------------------------------------

Round expandTreeRound(const Shape &s)
{
    Round r;
    std::unique_ptr<Wg::CExpandTree> pTree;
    r.dBuild = timed([&]() {
        pTree = std::make_unique<Wg::CExpandTree>(1);
        pTree->resize(kWindow);
        for (int a = 0; a < s.nTop; ++a) {
            Wg::CTreeNode *pA = pTree->addChild(label(0, a));
            for (int b = 0; b < s.nSecond; ++b) {
                Wg::CTreeNode *pB = pA->addChild(label(1, b));
                for (int c = 0; c < s.nThird; ++c) {
                    Wg::CTreeNode *pC = pB->addChild(label(2, c));
                    for (int d = 0; d < s.nFourth; ++d)
                        pC->addChild(label(3, d));
                }
            }
        }
        pTree->show();
    });
    foldScrollDestroy(&r, pTree, pTree->verticalBar(), true);
    return r;
}

// --- navigator ----------------------------------------------------------------

Round navigatorRound(const Shape &s)
{
    Round r;
    std::unique_ptr<Wg::CNavigator> pNavi;
    r.dBuild = timed([&]() {
        pNavi = std::make_unique<Wg::CNavigator>(0);
        pNavi->resize(kWindow);
        int nId = 0;
        for (int a = 0; a < s.nTop; ++a) {
            auto *pA = new Wg::CNaviItem(++nId, label(0, a), nullptr);
            for (int b = 0; b < s.nSecond; ++b) {
                auto *pB = new Wg::CNaviItem(++nId, label(1, b), nullptr);
                pA->addChildItem(pB);
                for (int c = 0; c < s.nThird; ++c) {
                    auto *pC = new Wg::CNaviItem(++nId, label(2, c), nullptr);
                    pB->addChildItem(pC);
                    for (int d = 0; d < s.nFourth; ++d)
                        pC->addChildItem(new Wg::CNaviItem(++nId, label(3, d), nullptr));
                }
            }
            pNavi->addChildItem(pA);
        }
        pNavi->show();
    });
    foldScrollDestroy(&r, pNavi, pNavi->scrollArea()->verticalScrollBar(), false);

    // The same entries, constructed first; only the adding, showing and
    // first paint are timed.
    struct Made
    {
        Wg::CNaviItem *pItem;
        Wg::CNaviItem *pParent; // null: top level
    };
    std::vector<Made> vecMade;
    vecMade.reserve(s.count());
    int nId = 0;
    for (int a = 0; a < s.nTop; ++a) {
        auto *pA = new Wg::CNaviItem(++nId, label(0, a), nullptr);
        vecMade.push_back({ pA, nullptr });
        for (int b = 0; b < s.nSecond; ++b) {
            auto *pB = new Wg::CNaviItem(++nId, label(1, b), nullptr);
            vecMade.push_back({ pB, pA });
            for (int c = 0; c < s.nThird; ++c) {
                auto *pC = new Wg::CNaviItem(++nId, label(2, c), nullptr);
                vecMade.push_back({ pC, pB });
                for (int d = 0; d < s.nFourth; ++d)
                    vecMade.push_back({ new Wg::CNaviItem(++nId, label(3, d), nullptr), pC });
            }
        }
    }
    pNavi = std::make_unique<Wg::CNavigator>(0);
    pNavi->resize(kWindow);
    settle(false);
    r.dAdd = timed([&]() {
        // In the build's order: each entry to its parent, top-level entries
        // to the navigator once their branches are complete.
        for (const Made &made : vecMade)
            if (made.pParent)
                made.pParent->addChildItem(made.pItem);
        for (const Made &made : vecMade)
            if (!made.pParent)
                pNavi->addChildItem(made.pItem);
        pNavi->show();
    });
    pNavi.reset();
    settle(false);
    return r;
}

bool compareRounds(const char *szWidget, const Shape &s, const std::function<Round()> &library,
                   const std::function<Round()> &baseline)
{
    library(); // warm-up, untimed
    baseline();
    std::vector<Round> vecLib, vecBase;
    for (int i = 0; i < s.repeat; ++i) {
        vecLib.push_back(library());
        vecBase.push_back(baseline());
    }
    bool bOk = true;
    auto phase = [&](const char *szPhase, double Round::*pField, double dTarget) {
        std::vector<double> lib, base;
        for (const Round &r : vecLib)
            lib.push_back(r.*pField);
        for (const Round &r : vecBase)
            base.push_back(r.*pField);
        const QByteArray name = QStringLiteral("%1_%2_%3")
                                    .arg(QLatin1String(szWidget), QLatin1String(szPhase))
                                    .arg(s.count())
                                    .toLatin1();
        bOk &= WgBench::report(name.constData(), { WgBench::median(lib), WgBench::median(base) },
                               dTarget);
    };
    phase("build", &Round::dBuild, 1.0);
    phase("expand_all", &Round::dExpand, 1.0);
    phase("collapse_all", &Round::dCollapse, 1.0);
    phase("scroll", &Round::dScroll, 1.0);
    phase("destroy", &Round::dDestroy, 1.0);
    if (!vecLib.empty() && vecLib.front().dAdd >= 0) {
        // Against the baseline's whole build: a QTreeWidgetItem is data, an
        // entry a widget the host makes whatever the navigator does with it.
        for (Round &r : vecBase)
            r.dAdd = r.dBuild;
        phase("add_made_entries", &Round::dAdd, 1.0);
    }
    return bOk;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    CPaintCounter counter;
    g_pCounter = &counter;
    app.installEventFilter(&counter);

    // --quick: the typical size once, for profiling runs.
    const bool bQuick = app.arguments().contains(QStringLiteral("--quick"));
    const Shape shapes[] = {
        { "typical", 5, 5, 8, 4, bQuick ? 1 : 7 },
        { "large", 10, 9, 10, 10, 3 },
    };
    bool bOk = true;
    for (const Shape &s : shapes) {
        if (bQuick && &s != &shapes[0])
            break;
        bOk &= compareRounds(
            "expandtree", s, [&]() { return expandTreeRound(s); },
            [&]() { return baselineRound(s, true); });
        bOk &= compareRounds(
            "navigator", s, [&]() { return navigatorRound(s); },
            [&]() { return baselineRound(s, false); });
    }
    if (g_bUnpainted)
        std::printf("warning: a phase ended without a paint event\n");
    return bOk ? 0 : 1;
}
