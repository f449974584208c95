/*
 * Fills a positions tree with sample holdings in two stages. build() creates the account, market
 * and security rows plus a vector of positions, but writes only names. The number cells stay empty
 * until updateItem() runs for a row and finds its position through the index kept in the item's
 * data. applyLook() sets font and sizes from the current theme and scale, from the constructor and
 * from both change handlers.
 */
#include "PageTreeTablesPositions.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStandardItemModel>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CTreeTableItem.h"

namespace {

struct Security
{
    const char *szCode;
    const char *szName;
    double dPrice;
};

// build() reads exactly twelve entries from this table and from kShenzhen, so neither may get
// shorter; further entries would go unused.
const Security kShanghai[] = {
    { "600000", "浦发银行", 7.42 },    { "600036", "招商银行", 33.15 },
    { "600519", "贵州茅台", 1688.00 }, { "601318", "中国平安", 45.60 },
    { "600900", "长江电力", 23.08 },   { "601888", "中国中免", 78.35 },
    { "600030", "中信证券", 20.11 },   { "601166", "兴业银行", 16.72 },
    { "600276", "恒瑞医药", 44.90 },   { "601012", "隆基绿能", 21.36 },
    { "600309", "万华化学", 86.40 },   { "601398", "工商银行", 5.31 },
};
const Security kShenzhen[] = {
    { "000001", "平安银行", 10.86 },  { "000002", "万科A", 8.93 },
    { "000858", "五粮液", 142.30 },   { "300750", "宁德时代", 182.66 },
    { "002594", "比亚迪", 238.12 },   { "000333", "美的集团", 62.75 },
    { "002415", "海康威视", 31.48 },  { "300059", "东方财富", 14.27 },
    { "000651", "格力电器", 38.04 },  { "002475", "立讯精密", 29.66 },
    { "300760", "迈瑞医疗", 276.50 }, { "000725", "京东方A", 4.12 },
};
const char *const kAccounts[] = { "普通账户 8800123456", "信用账户 8800654321",
                                  "期权账户 8800777001", "产品账户 沪深300增强" };
const int kAccountCount = 4;
const int kRowHeight = 22;
const int kColumnWidth = 86;
// The order is that of listCells in updateItem(), which also colours column 5, the last one here,
// by sign.
const QStringList kColumns = { "持仓数量", "可用数量", "成本价", "最新价", "市值", "浮动盈亏" };

} // namespace

CPositionsTree::CPositionsTree(QWidget *pParent)
    : Wg::CTreeTable(pParent)
{
    // The labels give the model its six columns, so they come before applyLook() sets the widths.
    itemModel()->setHorizontalHeaderLabels(kColumns);
    build();
    applyLook();
}

void CPositionsTree::themeChanged()
{
    Wg::CTreeTable::themeChanged();
    applyLook();
}

void CPositionsTree::scaleChanged()
{
    Wg::CTreeTable::scaleChanged();
    applyLook();
}

void CPositionsTree::applyLook()
{
    // The cell font, rows, header and columns follow the theme and the display
    // scale, at start-up and on every switch alike.
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    setFont(*pRes->getFont(QStringLiteral("fnt_table_text_default")));
    // Sizes are kept for a scale of 1 and multiplied afresh on each call: at 1.25 a 22 px row
    // becomes 27.5, rounded to 28.
    setItemHeight(qRound(kRowHeight * pRes->scale()), -1);
    setHeaderHeight(qRound(kRowHeight * pRes->scale()));
    for (int i = 0; i < kColumns.size(); ++i)
        setColumnWidth(i, qRound(kColumnWidth * pRes->scale()));
}

void CPositionsTree::build()
{
    for (int a = 0; a < kAccountCount; ++a) {
        Wg::CTreeTableItem *pAccount = appendItem(nullptr);
        pAccount->setName(QString::fromUtf8(kAccounts[a]));
        pAccount->setStyle(new Wg::CTreeTableItemStyle(Wg::TitleItem, QString(),
                                                       QStringLiteral("fnt_default_bold")));
        for (int m = 0; m < 2; ++m) {
            Wg::CTreeTableItem *pMarket = appendItem(pAccount);
            pMarket->setName(m == 0 ? QStringLiteral("沪市 A 股") : QStringLiteral("深市 A 股"));
            const Security *pList = m == 0 ? kShanghai : kShenzhen;
            for (int s = 0; s < 12; ++s) {
                const Security &sec = pList[s];
                Wg::CTreeTableItem *pItem = appendItem(pMarket);
                pItem->setName(QStringLiteral("%1 %2").arg(QString::fromUtf8(sec.szName),
                                                           QString::fromLatin1(sec.szCode)));
                Position pos;
                pos.qsCode = QString::fromLatin1(sec.szCode);
                // Varied but repeatable lots of 100, from 100 to 4000. For a = 1, m = 1, s = 2 the
                // sum is 7 + 3 + 10 = 20, which gives 2100.
                pos.nQuantity = 100 * (1 + (a * 7 + m * 3 + s * 5) % 40);
                pos.nAvailable = pos.nQuantity - 100 * ((s + a) % 3);
                // The cost lies within 10 % of the price either way. The very first security gets
                // the factor 0.90, so 7.42 gives 6.678, and its 100 shares show a profit of 74.20.
                pos.dCost = sec.dPrice * (1.0 + ((s * 13 + a) % 21 - 10) / 100.0);
                pos.dLast = sec.dPrice;
                auto *pData = new Wg::CTreeTableItemData;
                // The size before the append is the index the position is about to get, so
                // append() has to come after this line.
                pData->userData = m_vecPositions.size();
                pItem->setData(pData);
                m_vecPositions.append(pos);
            }
        }
    }
    // The second account starts folded.
    foldItem(itemAt(0 + 1 + 2 * 13));
}

void CPositionsTree::updateItem(int nRow)
{
    Wg::CTreeTableItem *pItem = itemAt(nRow);
    const Position &pos = m_vecPositions.at(int(pItem->data()->userData));
    const double dValue = pos.nQuantity * pos.dLast;
    const double dProfit = pos.nQuantity * (pos.dLast - pos.dCost);
    const QStringList listCells
        = { QString::number(pos.nQuantity),     QString::number(pos.nAvailable),
            QString::number(pos.dCost, 'f', 3), QString::number(pos.dLast, 'f', 2),
            QString::number(dValue, 'f', 2),    QString::number(dProfit, 'f', 2) };
    for (int c = 0; c < listCells.size(); ++c) {
        setCellData(nRow, c, listCells.at(c));
        setCellData(nRow, c, int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // A gain or an exact zero is red and a loss green, as is usual on Chinese markets.
    setCellData(nRow, 5, dProfit >= 0 ? QColor(0xe0, 0x3a, 0x3a) : QColor(0x1a, 0x9e, 0x55),
                Qt::ForegroundRole);
    pItem->data()->updated = true;
    ++m_nFilled;
    if (m_onFilled)
        m_onFilled(m_nFilled);
}

void CPositionsTree::adjustColumnWidth(bool)
{
    resizeColumnsToContents();
}

void CPositionsTree::copyData()
{
    // The selected rows' names and cells, tab-separated.
    QStringList listLines;
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        QStringList listCells = { itemAt(index.row())->name() };
        for (int c = 0; c < itemModel()->columnCount(); ++c)
            listCells << itemModel()->index(index.row(), c).data().toString();
        listLines << listCells.join(QLatin1Char('\t'));
    }
    // With nothing selected the clipboard keeps what it had.
    if (!listLines.isEmpty())
        QApplication::clipboard()->setText(listLines.join(QLatin1Char('\n')));
}
