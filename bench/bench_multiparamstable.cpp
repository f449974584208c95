// The multi-parameter table against plain Qt, at a typical size (1,000 rows)
// and a large one (16,000): building the rows in a shown window until it has
// painted, a theme change and a scale change there and back (each until
// painted), reading every value by item id, and destroying the window. The
// baseline is a QTableWidget with a QStyledItemDelegate and the same rows of
// name and value texts, fonts, alignment and row heights, which keeps each
// value as a number in Qt::UserRole beside its text; on a theme or scale
// change it restyles every item from the theme store itself, and it reads a
// value as an owner of such a table would, from Qt::UserRole. Paint events of
// both views are counted: a phase is timed until its view painted again.
// Memory per row is the heap growth of building, divided by the rows; its
// target is on the growth beyond that of showing an empty window alike.

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTime>

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "BaseUtils/CSingletonT.h"
#include "BenchCommon.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ThemeStore/CUiResource.h"

namespace {

// The typical and the large size.
constexpr int kTypicalRows = 1000;
constexpr int kLargeRows = 16000;
// Rounds per size, after one untimed warm-up round.
constexpr int kRepeatTypical = 7;
constexpr int kRepeatLarge = 3;
// Longest wait for a view to paint.
constexpr int kPaintTimeoutMs = 5000;
// Window of both sides.
const QSize kWindowSize(480, 600);

int g_nRows = kTypicalRows;

using WgBench::CPaintCounter;

// Runs the event loop until the counter has seen a paint after nBefore.
void waitPainted(const CPaintCounter &counter, int nBefore)
{
    QElapsedTimer timer;
    timer.start();
    while (counter.m_nPaints <= nBefore && timer.elapsed() < kPaintTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (counter.m_nPaints <= nBefore)
        std::fprintf(stderr, "bench_multiparamstable: no paint within %d ms\n", kPaintTimeoutMs);
}

// Bytes the heap holds now (0 where the C library cannot tell).
size_t heapInUse()
{
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// The heap growth of showing an empty window of the benches' size until it
// painted, measured once (the median of a few).
size_t windowHeap()
{
    static size_t s_nBytes = [] {
        std::vector<double> vecBytes;
        for (int i = 0; i < 3; ++i) {
            const size_t nBefore = heapInUse();
            QWidget window;
            window.resize(kWindowSize);
            QWidget child(&window);
            child.setGeometry(QRect(QPoint(0, 0), kWindowSize));
            CPaintCounter counter;
            child.installEventFilter(&counter);
            window.show();
            waitPainted(counter, 0);
            vecBytes.push_back(double(heapInUse() - nBefore));
        }
        return static_cast<size_t>(WgBench::median(vecBytes));
    }();
    return s_nBytes;
}

// Row kinds in turn; a text-button row (a widget of its own, always open)
// once in 500 rows, as strategy tables have one or two.
enum EKind { Price, Qty, Stop, MinQty, Spread, Type, Note, Slices, Start, Period, End, Kinds };

// Decides what row i holds for both sides, for building as well as reading. Kinds is 11, so row 12
// gives 12 % 11 = 1, Qty. The text-button test must come first: row 499 would otherwise give 499 %
// 11 = 4, Spread. Kinds doubles as the text-button value, which the modulo can't produce.
EKind kindOf(int nRow)
{
    if (nRow % 500 == 499)
        return Kinds; // text button
    return static_cast<EKind>(nRow % Kinds);
}

// With --breakdown: a table of one row kind only, to show each kind's share.
EKind g_eOnlyKind = Kinds;
// Only Library::build() looks at this. While it is set the library table holds a single kind but
// readAll() still goes by kindOf(), so the breakdown loop builds tables and doesn't read them.
bool g_bOnlyKind = false;

// A shown window holding one table, and the paints of the table's viewport.
struct Window
{
    Window()
    {
        pWindow = std::make_unique<QWidget>();
        pWindow->resize(kWindowSize);
    }
    void show(QAbstractItemView *pView)
    {
        pView->setGeometry(QRect(QPoint(0, 0), kWindowSize));
        pView->viewport()->installEventFilter(&counter);
        const int nBefore = counter.m_nPaints;
        pWindow->show();
        waitPainted(counter, nBefore);
    }
    // Runs fn, then the event loop until the view painted again.
    template<typename Fn> void changeAndPaint(QAbstractItemView *pView, Fn fn)
    {
        const int nBefore = counter.m_nPaints;
        fn();
        pView->viewport()->update();
        waitPainted(counter, nBefore);
    }
    void destroy()
    {
        pWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QWidget> pWindow;
    CPaintCounter counter;
};

struct Library
{
    Window window;
    Wg::CMultiParamsTable *pTable = nullptr;
    const QStringList listTypes = { "限价", "市价", "对手价" };
    const QVector<QVariant> vecTypes = { 0, 1, 2 };
    const QList<Wg::CParamCellUnitInfo> listQty
        = { Wg::CParamCellUnitInfo::create("股", QVariant::Int, 100, 1000000, 100),
            Wg::CParamCellUnitInfo::create("手", QVariant::Int, 1, 10000, 1) };

    QAbstractItemView *view() const { return pTable; }

    void build()
    {
        pTable = new Wg::CMultiParamsTable(window.pWindow.get(), true);
        const QTime t1(9, 30), t2(14, 57);
        Wg::CMultiParamsTable *t = pTable;
        for (int i = 0; i < g_nRows; ++i) {
            const QString qsName = QStringLiteral("参数 %1").arg(i);
            switch (g_bOnlyKind ? g_eOnlyKind : kindOf(i)) {
            case Price:
                t->addParamCell(i, qsName, 6, 0.01, 1000000, 0.01, "元", 10.5 + i, 2);
                break;
            case Qty:
                t->addParamUnitCell(i, qsName, listQty, 100 * i, -1);
                break;
            case Stop:
                t->addCheckCell(i, qsName, "启用", true, 6, 0, 1000, 0.01, "元", 9.8, false);
                break;
            case MinQty:
                t->addCheckParamUnitCell(i, qsName, "启用", true, listQty, 200, -1);
                break;
            case Spread:
                t->addRangeCell(i, qsName, 6, 0, 10, 0, 10, 0.01, "元", 1, 2, "-", false);
                break;
            case Type:
                t->addComboBox(i, qsName, listTypes, vecTypes, 0, false,
                               Qt::AlignRight | Qt::AlignVCenter,
                               Qt::AlignRight | Qt::AlignVCenter);
                break;
            case Note:
                t->addLineEdit(i, qsName, "", false, "TWAP");
                break;
            case Slices:
                t->addSpinBox(i, qsName, 1, 100, 10);
                break;
            case Start:
                t->addTimePoint(i, qsName, t1);
                break;
            case Period:
                t->addTimePeriod(i, qsName, t1, t2);
                break;
            case End:
                t->addCheckTimePoint(i, qsName, "启用", false, t2);
                break;
            case Kinds:
                t->addTextButtonCell(i, qsName, "查看");
                break;
            }
        }
        window.show(pTable);
    }

    // Every value by item id, with the reader of its row's kind.
    double readAll() const
    {
        double dSum = 0;
        const Wg::CMultiParamsTable *t = pTable;
        for (int i = 0; i < g_nRows; ++i) {
            switch (kindOf(i)) {
            case Price:
                dSum += t->itemDouble(i);
                break;
            case Qty:
            case MinQty:
            case Slices:
                dSum += t->itemInt(i);
                break;
            case Stop:
                dSum += t->itemCheckDouble(i).second;
                break;
            case Spread:
                dSum += t->itemRangeDouble(i).first;
                break;
            case Type:
                dSum += t->itemData(i).toInt();
                break;
            default:
                dSum += t->itemText(i).size();
                break;
            }
        }
        return dSum;
    }
    void onTheme() { }
    void onScale() { }
};

struct Baseline
{
    Window window;
    QTableWidget *pTable = nullptr;

    QAbstractItemView *view() const { return pTable; }

    // The value text and the number an owner keeps in Qt::UserRole.
    QPair<QString, QVariant> value(int i) const
    {
        switch (kindOf(i)) {
        case Price:
            return { QStringLiteral("%1 元").arg(10.5 + i, 0, 'f', 2), 10.5 + i };
        case Qty:
            return { QStringLiteral("%1 股").arg(100 * i), 100 * i };
        case Stop:
            return { QStringLiteral("9.80 元"), 9.8 };
        case MinQty:
            return { QStringLiteral("200 股"), 200 };
        case Spread:
            return { QStringLiteral("1.00-2.00 元"), 1.0 };
        case Type:
            return { QStringLiteral("限价"), 0 };
        case Note:
            return { QStringLiteral("TWAP"), QStringLiteral("TWAP") };
        case Slices:
            return { QStringLiteral("10"), 10 };
        case Start:
            return { QStringLiteral("09:30:00"), QStringLiteral("09:30:00") };
        case Period:
            return { QStringLiteral("09:30:00 - 14:57:00"), QStringLiteral("09:30:00 - 14:57:00") };
        case End:
            return { QStringLiteral("不启用"), QStringLiteral("不启用") };
        case Kinds:
            return { QStringLiteral("查看"), QStringLiteral("查看") };
        }
        return {};
    }

    void build()
    {
        pTable = new QTableWidget(window.pWindow.get());
        QTableWidget *t = pTable;
        t->setItemDelegate(new QStyledItemDelegate(t));
        t->horizontalHeader()->hide();
        t->verticalHeader()->hide();
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(
            Wg::uiResource()->getSize("siz_multi_params_table_row_height"));
        t->setColumnCount(2);
        t->setRowCount(g_nRows);
        const QFont font = *Wg::uiResource()->getFont("fnt_default_normal");
        const QBrush background(*Wg::uiResource()->getColor("clr_table_background"));
        for (int i = 0; i < g_nRows; ++i) {
            auto *pName = new QTableWidgetItem(QStringLiteral("参数 %1").arg(i));
            pName->setFlags(pName->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
            pName->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pName->setFont(font);
            const QPair<QString, QVariant> v = value(i);
            auto *pValue = new QTableWidgetItem(v.first);
            pValue->setData(Qt::UserRole, v.second);
            pValue->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            pValue->setFont(font);
            pValue->setBackground(background);
            t->setItem(i, 0, pName);
            t->setItem(i, 1, pValue);
        }
        restyleSheet();
        window.show(pTable);
    }

    void restyleSheet()
    {
        pTable->setStyleSheet(
            QStringLiteral("QTableView{gridline-color:%1;background-color:%2;color:%3}")
                .arg(Wg::uiResource()->getColorSheetByKey("clr_param_table_gridline"),
                     Wg::uiResource()->getColorSheetByKey("clr_paramtable_value_colummn"),
                     Wg::uiResource()->getColorSheetByKey("clr_text_default")));
    }

    void restyleItems(bool bFonts)
    {
        QTableWidget *t = pTable;
        const QBrush title(*Wg::uiResource()->getColor("clr_paramtable_title_colummn"));
        const QBrush background(*Wg::uiResource()->getColor("clr_table_background"));
        const QFont font = *Wg::uiResource()->getFont("fnt_default_normal");
        if (bFonts)
            t->verticalHeader()->setDefaultSectionSize(
                Wg::uiResource()->getSize("siz_multi_params_table_row_height"));
        for (int i = 0; i < g_nRows; ++i) {
            if (bFonts) {
                t->item(i, 0)->setFont(font);
                t->item(i, 1)->setFont(font);
            } else {
                t->item(i, 0)->setBackground(title);
                t->item(i, 1)->setBackground(background);
            }
        }
    }

    // Every value from Qt::UserRole, numbers as numbers, texts by length.
    double readAll() const
    {
        double dSum = 0;
        for (int i = 0; i < g_nRows; ++i) {
            const QVariant value = pTable->item(i, 1)->data(Qt::UserRole);
            dSum += value.type() == QVariant::String ? value.toString().size() : value.toDouble();
        }
        return dSum;
    }
    void onTheme()
    {
        restyleSheet();
        restyleItems(false);
    }
    void onScale() { restyleItems(true); }
};

struct Times
{
    std::vector<double> build, theme, scale, read, destroy;
    std::vector<double> bytesPerRow;
};

// Runs the phases of one side once, appending its times.
template<typename Side> void runOnce(Times &times, double &dSink)
{
    const size_t nHeapBefore = heapInUse();
    auto pSide = std::make_unique<Side>();
    Side &side = *pSide;
    times.build.push_back(WgBench::timeMs([&] { side.build(); }));
    times.bytesPerRow.push_back(double(heapInUse() - nHeapBefore) / g_nRows);
    times.theme.push_back(WgBench::timeMs([&] {
        for (const char *szTheme : { "dark", "light" })
            side.window.changeAndPaint(side.view(), [&] {
                Wg::uiResource()->loadTheme(szTheme);
                side.onTheme();
            });
    }));
    times.scale.push_back(WgBench::timeMs([&] {
        for (double dScale : { 1.25, 1.0 })
            side.window.changeAndPaint(side.view(), [&] {
                Wg::uiResource()->setScale(dScale);
                side.onScale();
            });
    }));
    times.read.push_back(WgBench::timeMs([&] {
        for (int i = 0; i < 10; ++i)
            dSink += side.readAll();
    }));
    times.destroy.push_back(WgBench::timeMs([&] { side.window.destroy(); }));
}

bool reportSize(int nRows, int nRepeat, double &dSink)
{
    g_nRows = nRows;
    {
        Times warm;
        runOnce<Library>(warm, dSink);
        runOnce<Baseline>(warm, dSink);
    }
    Times lib, base;
    for (int i = 0; i < nRepeat; ++i) {
        runOnce<Library>(lib, dSink);
        runOnce<Baseline>(base, dSink);
    }
    using WgBench::median;
    const auto name = [nRows](const char *szPhase) {
        return QByteArray("multiparamstable ") + szPhase + " " + QByteArray::number(nRows)
            + " rows";
    };
    bool bOk = true;
    bOk &= WgBench::report(name("build").constData(), { median(lib.build), median(base.build) },
                           2.0);
    bOk &= WgBench::report(name("theme change x2").constData(),
                           { median(lib.theme), median(base.theme) }, 1.5);
    bOk &= WgBench::report(name("scale change x2").constData(),
                           { median(lib.scale), median(base.scale) }, 1.5);
    bOk &= WgBench::report(name("read every value x10").constData(),
                           { median(lib.read), median(base.read) }, 1.0);
    bOk &= WgBench::report(name("destroy").constData(),
                           { median(lib.destroy), median(base.destroy) }, 2.0);
    // The shown window's own heap (its backing store above all) is no memory
    // of the rows: the target is on the growth beyond it.
    const double dWindowPerRow = double(windowHeap()) / nRows;
    const double dLibBytes = median(lib.bytesPerRow);
    const double dLibRows = dLibBytes - dWindowPerRow;
    std::printf("bench multiparamstable memory %d rows: library %.0f bytes/row, baseline %.0f "
                "bytes/row, of which the shown empty window %.0f (target library rows <= 1024: "
                "%.0f)\n",
                nRows, dLibBytes, median(base.bytesPerRow), dWindowPerRow, dLibRows);
    std::fflush(stdout);
    return bOk && dLibRows <= 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Wg::uiResource()->loadTheme("light");
    Wg::uiResource()->setScale(1.0);
    double dSink = 0;

    // --profile N [baseline]: one side alone at N rows, for a profiler.
    if (argc > 2 && QByteArray(argv[1]) == "--profile") {
        g_nRows = QByteArray(argv[2]).toInt();
        const bool bBaseline = argc > 3 && QByteArray(argv[3]) == "baseline";
        Times times;
        for (int i = 0; i < kRepeatTypical; ++i) {
            if (bBaseline)
                runOnce<Baseline>(times, dSink);
            else
                runOnce<Library>(times, dSink);
        }
        std::printf("%s %d rows: build %.2f ms, read x10 %.2f ms, destroy %.2f ms, %.0f "
                    "bytes/row\n",
                    bBaseline ? "baseline" : "library", g_nRows, WgBench::median(times.build),
                    WgBench::median(times.read), WgBench::median(times.destroy),
                    WgBench::median(times.bytesPerRow));
        return dSink == -1 ? 2 : 0;
    }
    if (argc > 1 && QByteArray(argv[1]) == "--breakdown") {
        const char *names[] = { "price", "qty",    "stop",  "minqty", "spread", "type",
                                "note",  "slices", "start", "period", "end",    "textbutton" };
        g_nRows = kTypicalRows;
        g_bOnlyKind = true;
        for (int k = 0; k <= Kinds; ++k) {
            g_eOnlyKind = static_cast<EKind>(k);
            std::vector<double> lib, base;
            for (int i = 0; i < kRepeatTypical; ++i) {
                lib.push_back(WgBench::timeMs([] {
                    Library side;
                    side.build();
                    side.window.destroy();
                }));
                base.push_back(WgBench::timeMs([] {
                    Baseline side;
                    side.build();
                    side.window.destroy();
                }));
            }
            const QByteArray qbName = QByteArray("multiparamstable_share_") + names[k] + "_1000";
            WgBench::report(qbName.constData(), { WgBench::median(lib), WgBench::median(base) },
                            2.0);
        }
        g_bOnlyKind = false;
    }
    bool bOk = reportSize(kTypicalRows, kRepeatTypical, dSink);
    bOk &= reportSize(kLargeRows, kRepeatLarge, dSink);
    return dSink == -1 ? 2 : (bOk ? 0 : 1);
}
