// Parameter cells against plain Qt, 2,000 of them shown in a window (and 200,
// the size of a large order form, to show the growth): creating and showing
// the cells with two units and their validators, switching bold digits on and
// off for all of them, and destroying the window. The baseline is the same
// number of rows of a QLabel and a QLineEdit with a QDoubleValidator in a
// QHBoxLayout, given the same bold and normal fonts one edit at a time. A
// cell's validator puts the unit's minimum, 100, into its empty edit, so each
// baseline edit shows that value too. Both sides are placed in a grid of
// fixed slots; paint events of the rows' widgets are counted, and every phase
// but destruction runs the event loop until the rows have painted again.

#include <QApplication>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVector>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParameterCell.h"
#include "ThemeStore/CUiResource.h"

namespace {

constexpr int kLargeCount = 2000;
constexpr int kTypicalCount = 200;
// Rounds per size, each a library and a baseline run in turn; the medians
// are reported. A phase of the typical size takes one or two milliseconds, so
// a single busy moment of a shared machine moves it by half: it takes more
// rounds, which cost little at that size.
constexpr int kTypicalRounds = 31;
constexpr int kLargeRounds = 11;
// Slots of the grid the rows are placed in.
constexpr int kColumns = 20;
constexpr int kSlotWidth = 220;
constexpr int kSlotHeight = 28;
// Longest wait for the rows to paint.
constexpr int kPaintTimeoutMs = 10000;

const QString kNormalKey = QStringLiteral("fnt_default_normal");
const QString kBoldKey = QStringLiteral("fnt_default_bold");
// What a new cell shows: the minimum of its first unit's validator.
const QString kCellValue = QStringLiteral("100");

using WgBench::CPaintCounter;
// Marks the widgets whose paints are counted (the rows' edits), application-wide,
// so both sides pay the same for being counted.
constexpr const char *kWatched = "benchWatched";

CPaintCounter *g_pCounter = nullptr;

// Runs the event loop until nPaints more watched paints arrived, then lets it
// finish what the paints posted.
void waitPainted(int nBefore, int nPaints)
{
    QElapsedTimer timer;
    timer.start();
    while (g_pCounter->m_nPaints < nBefore + nPaints && timer.elapsed() < kPaintTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (g_pCounter->m_nPaints < nBefore + nPaints)
        std::fprintf(stderr, "bench_parametercell: %d of %d paints within %d ms\n",
                     g_pCounter->m_nPaints - nBefore, nPaints, kPaintTimeoutMs);
    QCoreApplication::sendPostedEvents();
}

std::unique_ptr<QWidget> newWindow(int nCount)
{
    auto pWindow = std::make_unique<QWidget>();
    const int nRows = (nCount + kColumns - 1) / kColumns;
    pWindow->resize(kColumns * kSlotWidth, nRows * kSlotHeight);
    return pWindow;
}

QRect slot(int i)
{
    return QRect((i % kColumns) * kSlotWidth, (i / kColumns) * kSlotHeight, kSlotWidth,
                 kSlotHeight);
}

void watch(QWidget *pWidget)
{
    pWidget->setProperty(kWatched, true);
}

struct Phases
{
    std::vector<double> create, bold, destroy;
};

void runLibrary(int nCount, Phases &phases)
{
    std::unique_ptr<QWidget> pWindow;
    phases.create.push_back(WgBench::timeMs([&] {
        const int nBefore = g_pCounter->m_nPaints;
        pWindow = newWindow(nCount);
        for (int i = 0; i < nCount; ++i) {
            auto *pCell = new Wg::CParameterCell(
                i, QStringLiteral("数量"),
                QStringList { QStringLiteral("股"), QStringLiteral("手") }, pWindow.get());
            pCell->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
            pCell->setIntValidator(QStringLiteral("手"), 1, 10000, 1);
            pCell->setEditFontKey(kNormalKey, kBoldKey);
            pCell->setGeometry(slot(i));
            watch(pCell->getEditor());
        }
        pWindow->show();
        waitPainted(nBefore, nCount);
    }));
    phases.bold.push_back(WgBench::timeMs([&] {
        int nBefore = g_pCounter->m_nPaints;
        Wg::CParameterCell::setBoldOnDigitCell(true);
        waitPainted(nBefore, nCount);
        nBefore = g_pCounter->m_nPaints;
        Wg::CParameterCell::setBoldOnDigitCell(false);
        waitPainted(nBefore, nCount);
    }));
    phases.destroy.push_back(WgBench::timeMs([&] { pWindow.reset(); }));
}

// bWithValue false: edits left empty, to show what the value alone costs Qt.
void runBaseline(int nCount, Phases &phases, bool bWithValue = true)
{
    std::unique_ptr<QWidget> pWindow;
    QVector<QLineEdit *> vecEdits;
    vecEdits.reserve(nCount);
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    const QFont normalFont = *pRes->getFont(kNormalKey);
    const QFont boldFont = *pRes->getFont(kBoldKey);
    phases.create.push_back(WgBench::timeMs([&] {
        const int nBefore = g_pCounter->m_nPaints;
        pWindow = newWindow(nCount);
        for (int i = 0; i < nCount; ++i) {
            auto *pRow = new QWidget(pWindow.get());
            auto *pLayout = new QHBoxLayout(pRow);
            pLayout->setContentsMargins(2, 0, 2, 0);
            pLayout->addWidget(new QLabel(QStringLiteral("数量"), pRow));
            auto *pEdit = new QLineEdit(pRow);
            pEdit->setValidator(new QDoubleValidator(0.0, 1000000.0, 2, pEdit));
            if (bWithValue)
                pEdit->setText(kCellValue);
            pEdit->setFont(normalFont);
            pLayout->addWidget(pEdit, 1);
            pRow->setGeometry(slot(i));
            watch(pEdit);
            vecEdits.append(pEdit);
        }
        pWindow->show();
        waitPainted(nBefore, nCount);
    }));
    phases.bold.push_back(WgBench::timeMs([&] {
        int nBefore = g_pCounter->m_nPaints;
        for (QLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setFont(boldFont);
        waitPainted(nBefore, nCount);
        nBefore = g_pCounter->m_nPaints;
        for (QLineEdit *pEdit : qAsConst(vecEdits))
            pEdit->setFont(normalFont);
        waitPainted(nBefore, nCount);
    }));
    phases.destroy.push_back(WgBench::timeMs([&] { pWindow.reset(); }));
}

bool measure(int nCount, int nRounds, const char *szSuffix)
{
    Phases lib, base;
    for (int i = 0; i < nRounds; ++i) {
        runLibrary(nCount, lib);
        runBaseline(nCount, base);
    }
    const auto name = [szSuffix](const char *szPhase) {
        return QByteArray("parametercell_") + szPhase + "_" + szSuffix;
    };
    bool bOk = true;
    bOk &= WgBench::report(name("create_shown").constData(),
                           { WgBench::median(lib.create), WgBench::median(base.create) }, 1.5);
    bOk &= WgBench::report(name("bold_toggle_painted").constData(),
                           { WgBench::median(lib.bold), WgBench::median(base.bold) }, 1.5);
    bOk &= WgBench::report(name("destroy_shown").constData(),
                           { WgBench::median(lib.destroy), WgBench::median(base.destroy) }, 1.5);
    return bOk;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::CSingletonT<Wg::CUiResource>::instance()->loadTheme(QStringLiteral("light"));
    CPaintCounter counter(kWatched);
    g_pCounter = &counter;
    app.installEventFilter(&counter);

    // One untimed round each, so first-use costs (fonts, style, theme caches)
    // fall on neither side.
    Phases warmLib, warmBase;
    runLibrary(kTypicalCount, warmLib);
    runBaseline(kTypicalCount, warmBase);

    bool bOk = measure(kTypicalCount, kTypicalRounds, "200");
    bOk &= measure(kLargeCount, kLargeRounds, "2000");

    // --breakdown (informational): the cells against baseline edits left
    // empty, whose font switches skip shaping the value.
    if (QCoreApplication::arguments().contains(QStringLiteral("--breakdown"))) {
        Phases lib, empty;
        for (int i = 0; i < kLargeRounds; ++i) {
            runLibrary(kLargeCount, lib);
            runBaseline(kLargeCount, empty, false);
        }
        WgBench::report("parametercell_create_shown_2000_vs_empty_edits",
                        { WgBench::median(lib.create), WgBench::median(empty.create) }, 1.5);
        WgBench::report("parametercell_bold_toggle_painted_2000_vs_empty_edits",
                        { WgBench::median(lib.bold), WgBench::median(empty.bold) }, 1.5);
    }
    return bOk ? 0 : 1;
}
