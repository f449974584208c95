// The high-performance table engine against plain Qt on 1,000,000 ticks of
// ten columns (two text, four double, four integer columns). The baseline is a
// QTableView over a minimal QAbstractTableModel of the same ticks (one struct
// per row, display text made in data(), the raw value under Qt::UserRole for
// sorting) behind a QSortFilterProxyModel: sorting by the raw value, filtering
// with filterAcceptsRow reading the source row's code directly. Both sides use
// uniform row heights and are shown; every phase ends when the view has
// painted again (paint events are counted). Phases: fill (create, fill, show,
// first paint), 100 page scrolls with repaint, sort by a double column, filter
// by one column's set of values, CSV export (against a plain QTextStream loop
// writing the same cells), destruction. Then memory per row and a live run:
// 10,000 cell updates a second into the shown table while it scrolls, the
// GUI thread's CPU time a second against the baseline doing the same updates
// with dataChanged, and the resident memory sampled each second.
// Options: --rows N (default 1000000), --live-seconds S (default 5; the
// issue's figure is 30), --repeat N (default 3).

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "BenchCommon.h"
#include "bench_tablepaint.h"
#include "CoreWidgets/CBaseHighPerformanceTable.h"
#include "CoreWidgets/CBaseTableView.h"
#include "CoreWidgets/TableText.h"

namespace {

int g_nRows = 1000000;
int g_nLiveSeconds = 5;
int g_nRepeat = 3;
// Column order is one contract shared by kHeaders, the switch in raw(), the column types and
// setters in Library::build() and the loop in plainExport(). Moving a column means changing all of
// them, and kPriceColumn and kCodeColumn too.
constexpr int kColumns = 10;
constexpr int kCodes = 3000;
constexpr int kPageScrolls = 100;
constexpr int kUpdatesPerSecond = 10000;
// One timer tick carries 10000 * 10 / 1000 = 100 updates. A change to either figure should keep
// that integer division exact, or the real rate drops below kUpdatesPerSecond.
constexpr int kUpdateTickMs = 10;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kRowHeight = 22;
const int kPriceColumn = 2;
const int kCodeColumn = 0;

const QStringList kHeaders = { "代码",   "名称",   "最新价",   "涨跌幅", "买一价",
                               "卖一价", "成交量", "成交笔数", "时间",   "序号" };

// The ticks as plain vectors, the source of both sides.
struct Ticks
{
    QVector<QString> codes, names;
    QVector<double> price, change, bid, ask;
    QVector<qint64> volume, trades, time, seq;

    // Draws each row's code and name together from a pool of kCodes pairs, so a code keeps the
    // same name throughout. The fixed seed repeats the same ticks from run to run, which keeps
    // results comparable. Rows assigned from one pool entry share its QString buffer, since
    // QString is implicitly shared.
    void generate(int nRows)
    {
        std::mt19937 rng(20270102);
        std::uniform_int_distribution<int> code(0, kCodes - 1);
        std::uniform_real_distribution<double> move(-0.1, 0.1);
        QVector<QString> vecCodes, vecNames;
        for (int i = 0; i < kCodes; ++i) {
            // The pool runs from 600000 to 600000 + 2999 * 7 = 620993, so each code has six
            // digits.
            vecCodes << QStringLiteral("%1").arg(600000 + i * 7, 6, 10, QLatin1Char('0'));
            vecNames << QStringLiteral("证券%1").arg(i);
        }
        for (QVector<QString> *p : { &codes, &names })
            p->resize(nRows);
        for (QVector<double> *p : { &price, &change, &bid, &ask })
            p->resize(nRows);
        for (QVector<qint64> *p : { &volume, &trades, &time, &seq })
            p->resize(nRows);
        for (int i = 0; i < nRows; ++i) {
            const int c = code(rng);
            codes[i] = vecCodes.at(c);
            names[i] = vecNames.at(c);
            // The base price follows the code and only the small move is random: code index 1000
            // gives 15.0 plus or minus 0.1. Equal codes therefore cluster in price, and the whole
            // column lies between about 4.9 and 35.1.
            price[i] = 5.0 + c * 0.01 + move(rng);
            change[i] = move(rng) * 100.0;
            bid[i] = price[i] - 0.01;
            ask[i] = price[i] + 0.01;
            volume[i] = 100 * (1 + (i * 37) % 997);
            trades[i] = 1 + i % 50;
            time[i] = 93000 + (i / 100) % 60000;
            seq[i] = i;
        }
    }

    // Bytes of the cells as plain data: 8 per number, UTF-8 bytes per text.
    qint64 rawBytes() const
    {
        // The eight number columns make 64 bytes a row. A row with code 620993 and name 证券2999
        // adds 6 and 10 bytes (each Chinese character takes 3 in UTF-8), 80 in all. The
        // multiplication is done in qint64 because codes.size() is an int.
        qint64 n = qint64(codes.size()) * 8 * 8;
        for (int i = 0; i < codes.size(); ++i)
            n += codes.at(i).toUtf8().size() + names.at(i).toUtf8().size();
        return n;
    }
};

// Filled once by main() after the options are read and before either side is built; each build()
// starts again from it.
Ticks g_ticks;

// ---- baseline --------------------------------------------------------------

struct Tick
{
    QString code, name;
    double price, change, bid, ask;
    qint64 volume, trades, time, seq;
};

class CTickModel : public QAbstractTableModel
{
public:
    std::vector<Tick> rows;
    int rowCount(const QModelIndex &p = QModelIndex()) const override
    {
        // The table is flat: a valid parent is a cell, and cells have no children.
        return p.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &p = QModelIndex()) const override
    {
        return p.isValid() ? 0 : kColumns;
    }
    // The unformatted value, served under Qt::UserRole. The proxy sorts on that role, so prices
    // compare as numbers; as display text, "10.20" would come before "9.50".
    QVariant raw(const Tick &t, int c) const
    {
        switch (c) {
        case 0:
            return t.code;
        case 1:
            return t.name;
        case 2:
            return t.price;
        case 3:
            return t.change;
        case 4:
            return t.bid;
        case 5:
            return t.ask;
        case 6:
            return t.volume;
        case 7:
            return t.trades;
        case 8:
            return t.time;
        default:
            return t.seq;
        }
    }
    QString text(const Tick &t, int c) const
    {
        // Columns 2 to 5 are the doubles, shown with two decimals as in plainExport(): 10.456
        // becomes "10.46". Integers and texts use QVariant's own conversion.
        if (c >= 2 && c <= 5)
            return QString::number(raw(t, c).toDouble(), 'f', 2);
        return raw(t, c).toString();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const Tick &t = rows[size_t(index.row())];
        if (role == Qt::DisplayRole)
            return text(t, index.column());
        if (role == Qt::UserRole)
            return raw(t, index.column());
        if (role == Qt::TextAlignmentRole)
            return index.column() >= 2 ? int(Qt::AlignRight | Qt::AlignVCenter)
                                       : int(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (role == Qt::DisplayRole && o == Qt::Horizontal)
            return kHeaders.value(s);
        return QAbstractTableModel::headerData(s, o, role);
    }
    // Takes a source row, not a proxy row. The two agree in the live run because the baseline has
    // just been rebuilt, with neither sort nor filter. The signal names a single cell, so the view
    // need not refresh more than that.
    void setPrice(int nRow, double d)
    {
        rows[size_t(nRow)].price = d;
        const QModelIndex i = index(nRow, kPriceColumn);
        emit dataChanged(i, i, { Qt::DisplayRole });
    }
};

class CCodeFilter : public QSortFilterProxyModel
{
public:
    CTickModel *pSource = nullptr;
    QSet<QString> setCodes;
    void setCodes_(const QSet<QString> &set)
    {
        setCodes = set;
        // A wholesale change: one layout change, not a removal per range.
        invalidate();
    }

protected:
    bool filterAcceptsRow(int nRow, const QModelIndex &) const override
    {
        // An empty set means no filter and accepts every row; this also keeps pSource untouched
        // until a set is given. Reading the struct directly avoids a data() call and a QVariant
        // for each of the source rows.
        return setCodes.isEmpty() || setCodes.contains(pSource->rows[size_t(nRow)].code);
    }
};

struct Baseline
{
    std::unique_ptr<QTableView> pView;
    CTickModel *pModel = nullptr;
    CCodeFilter *pProxy = nullptr;
    std::unique_ptr<WgBench::CPaintWaiter> pWaiter;

    void build()
    {
        pView = std::make_unique<QTableView>();
        pView->resize(kWidth, kHeight);
        pView->verticalHeader()->hide();
        // Fixed sections of one default size spare the header from measuring rows by their
        // contents, which would swamp the fill time at a million rows.
        pView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        pView->verticalHeader()->setDefaultSectionSize(kRowHeight);
        pModel = new CTickModel;
        pModel->setParent(pView.get());
        // The rows are written without any model reset signals. That is correct only because
        // neither the proxy nor the view is attached yet; filling after setSourceModel() would
        // leave both with a stale row count.
        pModel->rows.resize(size_t(g_ticks.codes.size()));
        for (int i = 0; i < g_ticks.codes.size(); ++i) {
            Tick &t = pModel->rows[size_t(i)];
            t = { g_ticks.codes.at(i),  g_ticks.names.at(i),  g_ticks.price.at(i),
                  g_ticks.change.at(i), g_ticks.bid.at(i),    g_ticks.ask.at(i),
                  g_ticks.volume.at(i), g_ticks.trades.at(i), g_ticks.time.at(i),
                  g_ticks.seq.at(i) };
        }
        pProxy = new CCodeFilter;
        // Model and proxy are children of the view, so destroy() frees them with it and the raw
        // pointers stay valid only until then.
        pProxy->setParent(pView.get());
        pProxy->pSource = pModel;
        pProxy->setSortRole(Qt::UserRole);
        pProxy->setSourceModel(pModel);
        pView->setModel(pProxy);
        // Created before show() so that the very first paint is already being watched; wait() then
        // ends the fill phase on it.
        pWaiter = std::make_unique<WgBench::CPaintWaiter>(pView->viewport());
        pView->show();
        pWaiter->wait();
    }
    // Waiting after each step keeps Qt from merging several moves into one repaint. The bar clamps
    // at its maximum, so all 100 steps move only if there are enough rows: about 31 rows of 22 px
    // fit into 700 px, which makes roughly 3,100 rows.
    void scroll()
    {
        QScrollBar *pBar = pView->verticalScrollBar();
        for (int i = 0; i < kPageScrolls; ++i) {
            pBar->setValue(pBar->value() + pBar->pageStep());
            pWaiter->wait();
        }
    }
    void sort(Qt::SortOrder order)
    {
        pView->sortByColumn(kPriceColumn, order);
        pWaiter->wait();
    }
    void unsort()
    {
        // Column -1 puts the proxy back into source order. Without it the filter phase would also
        // pay for sorting, since invalidate() sorts and filters anew.
        pProxy->sort(-1);
        pWaiter->wait();
    }
    void filter(const QSet<QString> &set)
    {
        pProxy->setCodes_(set);
        pWaiter->wait();
    }
    void destroy()
    {
        // The waiter was made for the view's viewport, so it goes first, while the viewport still
        // exists.
        pWaiter.reset();
        pView.reset();
    }
};

// ---- library ---------------------------------------------------------------

struct Library
{
    std::unique_ptr<Wg::CBaseHighPerformanceTable> pTable;
    std::unique_ptr<WgBench::CPaintWaiter> pWaiter;

    void build()
    {
        using Type = Wg::CBaseHpfTableModel::EColumnType;
        pTable = std::make_unique<Wg::CBaseHighPerformanceTable>(1);
        pTable->resize(kWidth, kHeight);
        pTable->setItemHeight(kRowHeight);
        const QVector<Type> vecTypes
            = { Type::Column_Text,   Type::Column_Text,   Type::Column_Double, Type::Column_Double,
                Type::Column_Double, Type::Column_Double, Type::Column_Int,    Type::Column_Int,
                Type::Column_Int,    Type::Column_Int };
        // The columns are declared before the data, and the setters below follow these types: text
        // for 0 and 1, double for 2 to 5, integer for 6 to 9. All of them stand between
        // beginFill() and endFill(), which must stay paired.
        pTable->setColumns(kHeaders, vecTypes);
        pTable->beginFill();
        pTable->setTextColumn(0, g_ticks.codes);
        pTable->setTextColumn(1, g_ticks.names);
        pTable->setDoubleColumn(2, g_ticks.price);
        pTable->setDoubleColumn(3, g_ticks.change);
        pTable->setDoubleColumn(4, g_ticks.bid);
        pTable->setDoubleColumn(5, g_ticks.ask);
        pTable->setIntColumn(6, g_ticks.volume);
        pTable->setIntColumn(7, g_ticks.trades);
        pTable->setIntColumn(8, g_ticks.time);
        pTable->setIntColumn(9, g_ticks.seq);
        pTable->endFill();
        pWaiter = std::make_unique<WgBench::CPaintWaiter>(pTable->view()->viewport());
        pTable->show();
        pWaiter->wait();
    }
    void scroll()
    {
        QScrollBar *pBar = pTable->view()->verticalScrollBar();
        for (int i = 0; i < kPageScrolls; ++i) {
            pBar->setValue(pBar->value() + pBar->pageStep());
            pWaiter->wait();
        }
    }
    void sort(Qt::SortOrder order)
    {
        pTable->sortByColumn(kPriceColumn, order);
        pWaiter->wait();
    }
    void unsort()
    {
        pTable->clearSort();
        pWaiter->wait();
    }
    void filter(const QSet<QString> &set)
    {
        Wg::CBaseTableColumnFilter filter;
        // Carries the same set of codes that the baseline's proxy gets, as a filter on the code
        // column alone, so both sides keep the same rows.
        filter.setValues = set;
        pTable->setColumnFilter(kCodeColumn, filter);
        pWaiter->wait();
    }
    void destroy()
    {
        pWaiter.reset();
        pTable.reset();
    }
};

// The plain export loop: the same cells through a QTextStream.
bool plainExport(const QString &qsPath)
{
    QFile file(qsPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Declared after the file and so destroyed before it: the stream's destructor writes out its
    // buffer while the file is still open. This happens inside the timed call, so that writing
    // counts too.
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(true);
    stream << kHeaders.join(QLatin1Char(',')) << "\r\n";
    const QChar comma = QLatin1Char(',');
    for (int i = 0; i < g_ticks.codes.size(); ++i) {
        // Cells are written without quoting, which suits this data: neither the generated codes
        // and names nor the numbers contain a comma, a quote or a line break.
        stream << g_ticks.codes.at(i) << comma << g_ticks.names.at(i) << comma
               << QString::number(g_ticks.price.at(i), 'f', 2) << comma
               << QString::number(g_ticks.change.at(i), 'f', 2) << comma
               << QString::number(g_ticks.bid.at(i), 'f', 2) << comma
               << QString::number(g_ticks.ask.at(i), 'f', 2) << comma << g_ticks.volume.at(i)
               << comma << g_ticks.trades.at(i) << comma << g_ticks.time.at(i) << comma
               << g_ticks.seq.at(i) << "\r\n";
    }
    return stream.status() == QTextStream::Ok;
}

long residentKb()
{
    QFile file(QStringLiteral("/proc/self/statm"));
    // Where there is no /proc the result is 0, and liveRun() then prints a spread of 0 instead of
    // dividing by it.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident set, counted in pages.
    const QList<QByteArray> parts = file.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLong() * 4 : 0; // pages of 4 KiB
}

double threadCpuMs()
{
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
#else
    return std::clock() * 1000.0 / CLOCKS_PER_SEC;
#endif
}

// Runs updates at 10,000 a second and a scroll step every 100 ms for the
// given time; returns the GUI thread's CPU ms per second and prints RSS.
double liveRun(const char *szName, const std::function<void(int, double)> &update, QScrollBar *pBar)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> row(0, g_nRows - 1);
    QTimer timer;
    int nTicks = 0;
    // 10000 * 10 / 1000 gives 100 updates for each timeout, with 100 timeouts a second.
    const int nUpdatesPerTick = kUpdatesPerSecond * kUpdateTickMs / 1000;
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        ++nTicks;
        // Half of the updates land in view, as a live quote board's do.
        const int nTop = pBar->value() / kRowHeight;
        for (int i = 0; i < nUpdatesPerTick; ++i) {
            const int nRow = (i & 1) ? row(rng) : qMin(g_nRows - 1, nTop + i % 30);
            // The price rises by 0.01 a tick from 5.00 to 5.99 and starts over, so a cell updated
            // on successive ticks gets a different two-decimal text each time and has to be drawn
            // anew.
            update(nRow, 5.0 + (nTicks % 100) * 0.01);
        }
        if (nTicks % 10 == 0)
            pBar->setValue((pBar->value() + kRowHeight) % qMax(1, pBar->maximum()));
    });
    timer.start(kUpdateTickMs);
    std::vector<long> vecRss;
    const double dCpuStart = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    for (int s = 0; s < g_nLiveSeconds; ++s) {
        // An idle event loop: only the timer's and the paints' work counts.
        QEventLoop loop;
        // Each wait runs to a deadline counted from the start, so delays do not add up: if the
        // first second ended at 1030 ms, the next wait lasts 970 ms. A deadline already past still
        // gets 1 ms, which lets the loop run and quit.
        QTimer::singleShot(int(qMax<qint64>(1, (s + 1) * 1000 - wall.elapsed())), &loop,
                           &QEventLoop::quit);
        loop.exec();
        vecRss.push_back(residentKb());
    }
    // Updates and paints both run in this thread's event loop, so the difference covers both,
    // while idle waiting costs no CPU time. For example, 250 ms used over 5 seconds gives 50 ms
    // per second.
    const double dCpuPerSecond = (threadCpuMs() - dCpuStart) / g_nLiveSeconds;
    timer.stop();
    long nMin = vecRss.front(), nMax = vecRss.front();
    std::printf("  %s live RSS (KiB) per second:", szName);
    for (long n : vecRss) {
        std::printf(" %ld", n);
        nMin = std::min(nMin, n);
        nMax = std::max(nMax, n);
    }
    std::printf("  (spread %.1f %%)\n", nMin > 0 ? 100.0 * (nMax - nMin) / nMin : 0.0);
    return dCpuPerSecond;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Stops one short of the end because each option reads the argument after it; an option given
    // last, without a value, is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--rows"))
            g_nRows = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--live-seconds"))
            g_nLiveSeconds = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--repeat"))
            g_nRepeat = args.at(i + 1).toInt();
    }
    g_ticks.generate(g_nRows);
    std::printf("hpf table: %d rows x %d columns\n", g_nRows, kColumns);
    bool bOk = true;
    Library lib;
    Baseline base;
    QSet<QString> setCodes;
    // Takes the codes from the data itself, 97 rows apart, so the filter always leaves something
    // to show. Repeated codes collapse in the set: at most 30 of 3000, or about 1 % of the rows.
    for (int i = 0; i < 30; ++i)
        setCodes.insert(g_ticks.codes.at(i * 97 % g_ticks.codes.size()));

    std::vector<double> fillL, fillB, scrollL, scrollB, sortL, sortB, filterL, filterB, killL,
        killB;
    // Every round builds both sides from nothing, so no sort, filter or scroll position carries
    // over. One side is destroyed before the other is built, so two full tables never compete for
    // memory. The unsort() calls stay outside the timing.
    for (int r = 0; r < g_nRepeat; ++r) {
        fillL.push_back(WgBench::timeMs([&] { lib.build(); }));
        scrollL.push_back(WgBench::timeMs([&] { lib.scroll(); }));
        sortL.push_back(WgBench::timeMs([&] { lib.sort(Qt::DescendingOrder); }));
        lib.unsort();
        filterL.push_back(WgBench::timeMs([&] { lib.filter(setCodes); }));
        killL.push_back(WgBench::timeMs([&] { lib.destroy(); }));
        fillB.push_back(WgBench::timeMs([&] { base.build(); }));
        scrollB.push_back(WgBench::timeMs([&] { base.scroll(); }));
        sortB.push_back(WgBench::timeMs([&] { base.sort(Qt::DescendingOrder); }));
        base.unsort();
        filterB.push_back(WgBench::timeMs([&] { base.filter(setCodes); }));
        killB.push_back(WgBench::timeMs([&] { base.destroy(); }));
    }
    auto result = [](const std::vector<double> &l, const std::vector<double> &b) {
        return WgBench::Result { WgBench::median(l), WgBench::median(b) };
    };
    bOk &= WgBench::report("hpftable fill", result(fillL, fillB), 1.0);
    bOk &= WgBench::report("hpftable 100 page scrolls", result(scrollL, scrollB), 1.0);
    // A target of 0.5 asks the library to take at most half the baseline's time.
    bOk &= WgBench::report("hpftable sort by price", result(sortL, sortB), 0.5);
    bOk &= WgBench::report("hpftable filter by codes", result(filterL, filterB), 0.5);
    // The result is dropped on purpose of the exit code: destruction is printed for information
    // and cannot fail the run.
    WgBench::report("hpftable destroy", result(killL, killB), 1.0);

    // Export of every row against the plain loop.
    QTemporaryDir dir;
    // A fresh table, unsorted and unfiltered, so the export covers the same rows in the same order
    // as plainExport(). It also serves the memory figure and the library's live run below.
    lib.build();
    std::vector<double> expL, expB;
    for (int r = 0; r < g_nRepeat; ++r) {
        // A failed export clears bOk and so fails the whole benchmark, even if its time looks
        // good.
        expL.push_back(WgBench::timeMs(
            [&] { bOk &= lib.pTable->exportData(dir.filePath(QStringLiteral("lib.csv"))); }));
        expB.push_back(
            WgBench::timeMs([&] { bOk &= plainExport(dir.filePath(QStringLiteral("base.csv"))); }));
    }
    bOk &= WgBench::report("hpftable CSV export", result(expL, expB), 1.0);

    // Memory: the store's cells against the raw data.
    const double dRaw = double(g_ticks.rawBytes()) / g_nRows;
    const double dCells = double(lib.pTable->hpfModel()->cellBytes()) / g_nRows;
    std::printf("bench hpftable memory per row: cells %.1f bytes, raw data %.1f bytes, ratio %.2f "
                "(target <= 1.5)\n",
                dCells, dRaw, dCells / dRaw);
    bOk &= dCells / dRaw <= 1.5;

    // Live updates while shown and scrolling.
    const double dLibCpu = liveRun(
        "library", [&](int nRow, double d) { lib.pTable->setDouble(nRow, kPriceColumn, d); },
        lib.pTable->view()->verticalScrollBar());
    // The library's table goes before the baseline is built, so that it does no work during the
    // baseline's live run.
    lib.destroy();
    base.build();
    const double dBaseCpu = liveRun(
        "baseline", [&](int nRow, double d) { base.pModel->setPrice(nRow, d); },
        base.pView->verticalScrollBar());
    base.destroy();
    // These are CPU milliseconds per second from one run of each side, not medians; report() only
    // needs two comparable figures and their ratio.
    bOk &= WgBench::report("hpftable live GUI ms per second", { dLibCpu, dBaseCpu }, 1.0);
    return bOk ? 0 : 1;
}
