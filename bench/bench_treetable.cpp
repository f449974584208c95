// The tree table against QTreeView over a QStandardItemModel holding the same
// tree: accounts > markets > securities (three levels), each row with a name
// and five cells. The library's cells are filled lazily by updateItem as rows
// come into view (the tree table's design); the baseline holds every cell.
// Both are shown and every phase ends when the view has painted again.
// Phases: build 100,100 rows with appendItem (depth first) and show them;
// fold every top-level branch; expand every top-level branch; scroll from
// top to bottom in 100 equal steps; destruction. Then one build of about
// 1,000,000 rows on each side (--no-large skips it).
// Options: --repeat N (default 3), --no-large.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <cstdio>
#include <memory>

#include "BenchCommon.h"
#include "bench_tablepaint.h"
#include "TreeTables/CTreeTable.h"
#include "TreeTables/CTreeTableItem.h"

namespace {

int g_nRepeat = 3;
constexpr int kCells = 5;
constexpr int kScrollSteps = 100;
constexpr int kWidth = 900;
constexpr int kHeight = 700;

struct Shape
{
    int nAccounts;
    int nMarkets; // per account
    int nSecurities; // per market
    int rows() const { return nAccounts * (1 + nMarkets * (1 + nSecurities)); }
};
const Shape kTypical = { 100, 10, 99 }; // 100,100 rows
const Shape kLarge = { 100, 10, 999 }; // 1,000,100 rows

QString cellText(int nRow, int nCell)
{
    return QString::number((nRow * 31 + nCell * 7) % 100000 / 100.0, 'f', 2);
}

class CBenchTree : public Wg::CTreeTable
{
public:
    int nFilled = 0;

protected:
    void updateItem(int nRow) override
    {
        for (int c = 0; c < kCells; ++c)
            setCellData(nRow, c, cellText(nRow, c));
        itemAt(nRow)->data()->updated = true;
        ++nFilled;
    }
    void adjustColumnWidth(bool) override { }
};

void scrollThrough(QScrollBar *pBar, WgBench::CPaintWaiter *pWaiter)
{
    const int nMax = pBar->maximum();
    for (int i = 1; i <= kScrollSteps; ++i) {
        pBar->setValue(int(qint64(nMax) * i / kScrollSteps));
        pWaiter->wait();
    }
}

struct Library
{
    std::unique_ptr<CBenchTree> pTable;
    std::unique_ptr<WgBench::CPaintWaiter> pWaiter;
    QVector<Wg::CTreeTableItem *> vecTop;

    void build(const Shape &shape)
    {
        pTable = std::make_unique<CBenchTree>();
        pTable->resize(kWidth, kHeight);
        pTable->itemModel()->setColumnCount(kCells);
        vecTop.clear();
        for (int a = 0; a < shape.nAccounts; ++a) {
            Wg::CTreeTableItem *pAccount = pTable->appendItem(nullptr);
            pAccount->setName(QStringLiteral("账户 %1").arg(8800000 + a));
            vecTop.append(pAccount);
            for (int m = 0; m < shape.nMarkets; ++m) {
                Wg::CTreeTableItem *pMarket = pTable->appendItem(pAccount);
                pMarket->setName(QStringLiteral("市场 %1").arg(m));
                for (int s = 0; s < shape.nSecurities; ++s) {
                    Wg::CTreeTableItem *pItem = pTable->appendItem(pMarket);
                    pItem->setName(QStringLiteral("证券 %1").arg(600000 + s));
                    pItem->setData(new Wg::CTreeTableItemData);
                }
            }
        }
        pWaiter = std::make_unique<WgBench::CPaintWaiter>(pTable->viewport());
        pTable->show();
        pTable->updateVisibleItems(false);
        pWaiter->wait();
    }
    void fold()
    {
        for (Wg::CTreeTableItem *pItem : qAsConst(vecTop))
            pTable->foldItem(pItem);
        pWaiter->wait();
    }
    void expand()
    {
        for (Wg::CTreeTableItem *pItem : qAsConst(vecTop))
            pTable->expandItem(pItem);
        pWaiter->wait();
    }
    int nRowsInPage = 0;
    void scroll()
    {
        nRowsInPage = pTable->viewport()->height() / pTable->rowHeight(0);
        scrollThrough(pTable->verticalScrollBar(), pWaiter.get());
    }
    void destroy()
    {
        pWaiter.reset();
        pTable.reset();
    }
};

// Rows as high as the tree table's default, so that a page of the baseline
// holds as many rows as a page of the library.
class CTableHighRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(),
                     Wg::CTreeTable::kDefaultRowHeight);
    }
};

struct Baseline
{
    std::unique_ptr<QTreeView> pView;
    std::unique_ptr<QStandardItemModel> pModel;
    std::unique_ptr<WgBench::CPaintWaiter> pWaiter;
    bool bTableRowHeight = false;

    void build(const Shape &shape)
    {
        pView = std::make_unique<QTreeView>();
        pView->resize(kWidth, kHeight);
        pView->setUniformRowHeights(true);
        if (bTableRowHeight)
            pView->setItemDelegate(new CTableHighRows(pView.get()));
        pModel = std::make_unique<QStandardItemModel>(0, kCells + 1);
        int nRow = 0;
        auto row = [&](const QString &qsName, bool bCells) {
            QList<QStandardItem *> list { new QStandardItem(qsName) };
            for (int c = 0; c < kCells; ++c)
                list << new QStandardItem(bCells ? cellText(nRow, c) : QString());
            ++nRow;
            return list;
        };
        QStandardItem *pRoot = pModel->invisibleRootItem();
        for (int a = 0; a < shape.nAccounts; ++a) {
            QList<QStandardItem *> account = row(QStringLiteral("账户 %1").arg(8800000 + a), false);
            pRoot->appendRow(account);
            for (int m = 0; m < shape.nMarkets; ++m) {
                QList<QStandardItem *> market = row(QStringLiteral("市场 %1").arg(m), false);
                account.first()->appendRow(market);
                for (int s = 0; s < shape.nSecurities; ++s)
                    market.first()->appendRow(row(QStringLiteral("证券 %1").arg(600000 + s), true));
            }
        }
        pView->setModel(pModel.get());
        pView->expandAll();
        pWaiter = std::make_unique<WgBench::CPaintWaiter>(pView->viewport());
        pView->show();
        pWaiter->wait();
    }
    void fold()
    {
        for (int a = 0; a < pModel->rowCount(); ++a)
            pView->collapse(pModel->index(a, 0));
        pWaiter->wait();
    }
    void expand()
    {
        // As the tree table's expandItem: the branch and its children open.
        for (int a = 0; a < pModel->rowCount(); ++a)
            pView->expand(pModel->index(a, 0));
        pWaiter->wait();
    }
    int nRowsInPage = 0;
    void scroll()
    {
        nRowsInPage = pView->viewport()->height() / pView->visualRect(pModel->index(0, 0)).height();
        scrollThrough(pView->verticalScrollBar(), pWaiter.get());
    }
    void destroy()
    {
        pWaiter.reset();
        pView.reset();
        pModel.reset();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool bLarge = !args.contains(QStringLiteral("--no-large"));
    const int nRepeatAt = args.indexOf(QStringLiteral("--repeat"));
    if (nRepeatAt > 0 && nRepeatAt + 1 < args.size())
        g_nRepeat = args.at(nRepeatAt + 1).toInt();
    std::printf("tree table: %d rows in three levels, %d cells a row\n", kTypical.rows(), kCells);
    Library lib;
    Baseline base;
    // The baseline's rows follow its font and are higher than the table's,
    // so its pages hold fewer rows; this one scrolls pages of as many rows.
    Baseline baseSameRows;
    baseSameRows.bTableRowHeight = true;
    std::vector<double> vb[2], vf[2], ve[2], vs[2], vd[2], vsSame;
    for (int r = 0; r < g_nRepeat; ++r) {
        vb[0].push_back(WgBench::timeMs([&] { lib.build(kTypical); }));
        vf[0].push_back(WgBench::timeMs([&] { lib.fold(); }));
        ve[0].push_back(WgBench::timeMs([&] { lib.expand(); }));
        vs[0].push_back(WgBench::timeMs([&] { lib.scroll(); }));
        vd[0].push_back(WgBench::timeMs([&] { lib.destroy(); }));
        vb[1].push_back(WgBench::timeMs([&] { base.build(kTypical); }));
        vf[1].push_back(WgBench::timeMs([&] { base.fold(); }));
        ve[1].push_back(WgBench::timeMs([&] { base.expand(); }));
        vs[1].push_back(WgBench::timeMs([&] { base.scroll(); }));
        vd[1].push_back(WgBench::timeMs([&] { base.destroy(); }));
        baseSameRows.build(kTypical);
        vsSame.push_back(WgBench::timeMs([&] { baseSameRows.scroll(); }));
        baseSameRows.destroy();
    }
    auto result = [](const std::vector<double> *v) {
        return WgBench::Result { WgBench::median(v[0]), WgBench::median(v[1]) };
    };
    bool bOk = true;
    bOk &= WgBench::report("treetable build 100k", result(vb), 1.0);
    bOk &= WgBench::report("treetable fold every branch", result(vf), 1.0);
    bOk &= WgBench::report("treetable expand every branch", result(ve), 1.0);
    bOk &= WgBench::report("treetable scroll top to bottom", result(vs), 1.0);
    std::printf("  (rows a page: library %d, baseline %d)\n", lib.nRowsInPage, base.nRowsInPage);
    WgBench::report("treetable scroll, baseline rows of the table's height",
                    { WgBench::median(vs[0]), WgBench::median(vsSame) }, 1.0);
    WgBench::report("treetable destroy 100k", result(vd), 1.0);
    if (bLarge) {
        std::printf("tree table: %d rows\n", kLarge.rows());
        const double dLib = WgBench::timeMs([&] { lib.build(kLarge); });
        WgBench::timeMs([&] { lib.destroy(); });
        const double dBase = WgBench::timeMs([&] { base.build(kLarge); });
        WgBench::timeMs([&] { base.destroy(); });
        bOk &= WgBench::report("treetable build 1M", { dLib, dBase }, 1.0);
    }
    return bOk ? 0 : 1;
}
