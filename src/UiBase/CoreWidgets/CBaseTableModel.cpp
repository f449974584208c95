/*
 * Presents data rows stored by a subclass as a sorted and filtered table without moving them. A
 * change of sort or filter passes through rebuild(), which wraps buildOrder() in a model reset;
 * buildOrder() lists data-row numbers, lets the filters strike some out and then sorts the rest.
 * Views ask in display rows, and dataRow() translates through that list before cellText() is
 * called. Subclasses replace rows between beginDataReset() and endDataReset(), or add them at the
 * end and then call dataRowsAppended(), which places the new rows without a reset.
 */
#include "CoreWidgets/CBaseTableModel.h"

#include "CoreWidgets/TableText.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace Wg {

namespace {

// Marks a run of digits in a sort key; the code after it is the run's length,
// so that a longer number (without leading zeros) sorts after a shorter one.
const ushort kDigitRunBase = 0xE000;

} // namespace

CBaseTableModel::CBaseTableModel(QObject *pParent)
    : QAbstractTableModel(pParent)
{
}

CBaseTableModel::~CBaseTableModel() = default;

void CBaseTableModel::setHeaders(const QStringList &listHeaders)
{
    if (listHeaders == m_listHeaders)
        return;
    beginResetModel();
    m_listHeaders = listHeaders;
    // Filters and sort of columns that no longer exist are dropped.
    for (auto it = m_mapFilters.begin(); it != m_mapFilters.end();) {
        if (it.key() >= m_listHeaders.size())
            it = m_mapFilters.erase(it);
        else
            ++it;
    }
    if (m_nSortColumn >= m_listHeaders.size())
        m_nSortColumn = -1;
    buildOrder();
    endResetModel();
}

void CBaseTableModel::setColumnAlignment(int nColumn, Qt::Alignment alignment)
{
    // Kept even when the column does not exist yet, so alignments can be set before the headers;
    // the signal goes out just when there are cells to repaint.
    m_mapAlignment[nColumn] = alignment;
    if (nColumn >= 0 && nColumn < columnCount() && rowCount() > 0)
        emit dataChanged(index(0, nColumn), index(rowCount() - 1, nColumn),
                         { Qt::TextAlignmentRole });
}

Qt::Alignment CBaseTableModel::columnAlignment(int nColumn) const
{
    return m_mapAlignment.value(nColumn, Qt::AlignLeft | Qt::AlignVCenter);
}

int CBaseTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_bIdentity ? dataRowCount() : m_vecOrder.size();
}

int CBaseTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_listHeaders.size();
}

QVariant CBaseTableModel::data(const QModelIndex &index, int nRole) const
{
    if (!index.isValid())
        return QVariant();
    switch (nRole) {
    case Qt::DisplayRole:
        return shownText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(columnAlignment(index.column()));
    case Qt::ForegroundRole: {
        const QColor color = cellColor(dataRow(index.row()), index.column());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant CBaseTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (nRole != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return nSection + 1;
    return m_listHeaders.value(nSection);
}

QColor CBaseTableModel::cellColor(int, int) const
{
    return QColor();
}

int CBaseTableModel::dataRow(int nRow) const
{
    if (nRow < 0 || nRow >= rowCount())
        return -1;
    return m_bIdentity ? nRow : m_vecOrder.at(nRow);
}

int CBaseTableModel::displayRow(int nDataRow) const
{
    if (nDataRow < 0 || nDataRow >= dataRowCount())
        return -1;
    if (m_bIdentity)
        return nDataRow;
    // Inverts m_vecOrder on the first request after a change. With three data rows and the order
    // {2, 0}, the positions become {1, -1, 0}: data row 1 is filtered out.
    if (!m_bPositionValid) {
        m_vecPosition.fill(-1, dataRowCount());
        for (int i = 0; i < m_vecOrder.size(); ++i)
            m_vecPosition[m_vecOrder.at(i)] = i;
        m_bPositionValid = true;
    }
    return m_vecPosition.value(nDataRow, -1);
}

void CBaseTableModel::setSort(int nColumn, Qt::SortOrder order)
{
    if (nColumn < 0 || nColumn >= columnCount())
        nColumn = -1;
    // Without a sort column the direction has no effect, so a change of direction alone causes no
    // reset then.
    if (nColumn == m_nSortColumn && (nColumn < 0 || order == m_sortOrder))
        return;
    m_nSortColumn = nColumn;
    m_sortOrder = order;
    rebuild();
}

// Leaves m_vecOrder and m_bIdentity as they were, so it belongs between beginDataReset() and
// endDataReset(), which rebuilds them.
void CBaseTableModel::forgetSortAndFilters()
{
    m_mapFilters.clear();
    m_nSortColumn = -1;
}

void CBaseTableModel::setColumnFilter(int nColumn, const CBaseTableColumnFilter &filter)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return;
    if (filter.setValues.isEmpty()) {
        if (!m_mapFilters.contains(nColumn))
            return;
        m_mapFilters.remove(nColumn);
    } else {
        m_mapFilters[nColumn] = filter;
    }
    rebuild();
}

void CBaseTableModel::clearFilters()
{
    if (m_mapFilters.isEmpty())
        return;
    m_mapFilters.clear();
    rebuild();
}

void CBaseTableModel::rebuild()
{
    beginResetModel();
    buildOrder();
    endResetModel();
}

void CBaseTableModel::endDataReset()
{
    // The order is rebuilt before the reset ends, so that views reading rows afterwards do not
    // meet old data-row numbers.
    buildOrder();
    endResetModel();
}

void CBaseTableModel::buildOrder()
{
    m_bPositionValid = false;
    m_vecPosition.clear();
    bool bActive = m_nSortColumn >= 0;
    for (auto it = m_mapFilters.cbegin(); it != m_mapFilters.cend(); ++it)
        bActive = bActive || !it.value().setValues.isEmpty();
    m_bIdentity = !bActive;
    // With the identity order no list is kept: rowCount() and dataRow() go straight to the data
    // rows, and squeeze() gives the memory back.
    if (m_bIdentity) {
        m_vecOrder.clear();
        m_vecOrder.squeeze();
        return;
    }
    m_vecOrder.resize(dataRowCount());
    // Starts from the given order, narrows it filter by filter, then sorts what is left, so rows
    // with equal keys stay in the order they were given.
    std::iota(m_vecOrder.begin(), m_vecOrder.end(), 0);
    // Filters and sort of columns that went meanwhile are skipped.
    for (auto it = m_mapFilters.cbegin(); it != m_mapFilters.cend(); ++it) {
        if (!it.value().setValues.isEmpty() && it.key() < columnCount())
            filterDataRows(it.key(), it.value(), m_vecOrder);
    }
    if (m_nSortColumn >= 0 && m_nSortColumn < columnCount())
        sortDataRows(m_nSortColumn, m_sortOrder, m_vecOrder);
}

void CBaseTableModel::dataRowsAppended(int nFirst, int nLast)
{
    if (nLast < nFirst)
        return;
    m_bPositionValid = false;
    if (m_bIdentity) {
        // The data rows are there already: announce them as shown rows.
        beginInsertRows(QModelIndex(), nFirst, nLast);
        endInsertRows();
        return;
    }
    QVector<int> vecNew(nLast - nFirst + 1);
    std::iota(vecNew.begin(), vecNew.end(), nFirst);
    for (auto it = m_mapFilters.cbegin(); it != m_mapFilters.cend(); ++it) {
        if (!it.value().setValues.isEmpty())
            filterDataRows(it.key(), it.value(), vecNew);
    }
    for (const int nRow : qAsConst(vecNew)) {
        int nAt = m_vecOrder.size();
        if (m_nSortColumn >= 0) {
            const int nColumn = m_nSortColumn;
            const bool bAscending = m_sortOrder == Qt::AscendingOrder;
            // After every equal row, so the sort stays stable.
            auto pos = std::upper_bound(m_vecOrder.begin(), m_vecOrder.end(), nRow,
                                        [&](int nLeft, int nRight) {
                                            // Descending order swaps the arguments, as
                                            // sortDataRows() does. The search relies on lessThan()
                                            // agreeing with the order sortDataRows() produced, so
                                            // a subclass that overrides one must keep the other in
                                            // step.
                                            return bAscending ? lessThan(nColumn, nLeft, nRight)
                                                              : lessThan(nColumn, nRight, nLeft);
                                        });
            nAt = int(pos - m_vecOrder.begin());
        }
        // Rows are announced one at a time, as neighbours in the data may land far apart. With 10
        // and 30 shown ascending, a new 20 goes in at 1 and a new 40 then at 3.
        beginInsertRows(QModelIndex(), nAt, nAt);
        m_vecOrder.insert(nAt, nRow);
        endInsertRows();
    }
}

// Each digit run becomes '0', a length mark and the digits without leading zeros. "a9" gives a, 0,
// U+E001, 9 and "a10" gives a, 0, U+E002, 10, so the mark decides before the digits are compared.
// "007" and "7" get equal keys, and the stable sort leaves such rows in their given order.
QString CBaseTableModel::naturalSortKey(const QString &qsText)
{
    QString qsKey;
    qsKey.reserve(qsText.size() + 4);
    for (int i = 0; i < qsText.size();) {
        if (!qsText.at(i).isDigit()) {
            qsKey += qsText.at(i).toCaseFolded();
            ++i;
            continue;
        }
        int nEnd = i;
        while (nEnd < qsText.size() && qsText.at(nEnd).isDigit())
            ++nEnd;
        int nStart = i;
        // Stops one short of the end so that a run of zeros keeps one: "000" becomes a run of
        // length 1 holding "0".
        while (nStart < nEnd - 1 && qsText.at(nStart) == QLatin1Char('0'))
            ++nStart;
        // '0' first: digits sort before letters, as in plain text order.
        qsKey += QLatin1Char('0');
        // The length is capped at 4096, which keeps the mark within 16 bits (at most U+F000);
        // longer runs share that mark and compare digit by digit.
        qsKey += QChar(ushort(kDigitRunBase + qMin(nEnd - nStart, 0x1000)));
        qsKey += qsText.midRef(nStart, nEnd - nStart);
        i = nEnd;
    }
    return qsKey;
}

void CBaseTableModel::sortDataRows(int nColumn, Qt::SortOrder order, QVector<int> &vecRows) const
{
    // Keys are made once per row rather than in each comparison. The vector spans all data rows so
    // that it can be indexed by data-row number; rows filtered out keep empty entries.
    QVector<QString> vecKeys(dataRowCount());
    for (const int nRow : qAsConst(vecRows))
        vecKeys[nRow] = naturalSortKey(cellText(nRow, nColumn));
    const bool bAscending = order == Qt::AscendingOrder;
    std::stable_sort(vecRows.begin(), vecRows.end(), [&](int nLeft, int nRight) {
        // Swapping the operands, instead of reversing an ascending result, keeps equal rows in
        // their given order in both directions.
        return bAscending ? vecKeys.at(nLeft) < vecKeys.at(nRight)
                          : vecKeys.at(nRight) < vecKeys.at(nLeft);
    });
}

bool CBaseTableModel::lessThan(int nColumn, int nLeft, int nRight) const
{
    // Builds both keys anew on each call, which suits the few comparisons of a binary search but
    // would be slow for sorting a whole column.
    return naturalSortKey(cellText(nLeft, nColumn)) < naturalSortKey(cellText(nRight, nColumn));
}

QStringList CBaseTableModel::lowerFragments(const CBaseTableColumnFilter &filter)
{
    QStringList list;
    if (filter.nMode == CBaseTableColumnFilter::Mode_Search) {
        for (const QString &qsFragment : filter.setValues)
            list.append(qsFragment.toLower());
    }
    return list;
}

bool CBaseTableModel::textAccepted(const QString &qsText, const CBaseTableColumnFilter &filter,
                                   const QStringList &listLowerFragments)
{
    // Value mode compares the whole text exactly, case included; search mode needs one matching
    // fragment, already lower-cased by lowerFragments().
    if (filter.nMode != CBaseTableColumnFilter::Mode_Search)
        return filter.setValues.contains(qsText);
    const QString qsLower = qsText.toLower();
    for (const QString &qsFragment : listLowerFragments) {
        if (qsLower.contains(qsFragment))
            return true;
    }
    return false;
}

void CBaseTableModel::filterDataRows(int nColumn, const CBaseTableColumnFilter &filter,
                                     QVector<int> &vecRows) const
{
    const QStringList listFragments = lowerFragments(filter);
    auto end = std::remove_if(vecRows.begin(), vecRows.end(), [&](int nRow) {
        return !textAccepted(cellText(nRow, nColumn), filter, listFragments);
    });
    vecRows.erase(end, vecRows.end());
}

bool CBaseTableModel::columnHoldsText(int) const
{
    return true;
}

void CBaseTableModel::appendCsvField(QByteArray &baOut, int nDataRow, int nColumn, bool bQuote,
                                     char chSeparator) const
{
    TableText::appendUtf8Field(baOut, cellText(nDataRow, nColumn), chSeparator, bQuote);
}

QStringList CBaseTableModel::distinctTexts(int nColumn, int nLimit) const
{
    QStringList list;
    if (nColumn < 0 || nColumn >= columnCount())
        return list;
    QSet<QString> setSeen;
    // Texts come in order of first appearance, whatever the filters hide; reading stops once
    // nLimit are found, and a limit of 0 gives an empty list.
    for (int i = 0; i < dataRowCount() && list.size() < nLimit; ++i) {
        const QString qsText = cellText(i, nColumn);
        if (!setSeen.contains(qsText)) {
            setSeen.insert(qsText);
            list.append(qsText);
        }
    }
    return list;
}

} // namespace Wg
