/*
 * Stores the cells as one vector per row, with two hashes beside it: colours by cell and decimals
 * by column. Replacing, removing and clearing rows run between beginDataReset and endDataReset, an
 * append is reported after the row is stored, and edits of one cell look up the shown row and emit
 * dataChanged there. Row numbers in the store are data rows; sorting rearranges a vector of those
 * numbers and leaves the store alone.
 */
#include "CoreWidgets/CBaseNormalTableModel.h"

#include <algorithm>

namespace Wg {

CBaseNormalTableModel::CBaseNormalTableModel(QObject *pParent)
    : CBaseTableModel(pParent)
{
}

CBaseNormalTableModel::~CBaseNormalTableModel() = default;

void CBaseNormalTableModel::setRows(const QVector<QVector<QVariant>> &vecRows)
{
    beginDataReset();
    m_vecRows = vecRows;
    // Each row gets exactly columnCount() cells, short ones padded with invalid values; setValue
    // and sortDataRows index cells with at() and rely on it.
    for (QVector<QVariant> &vecRow : m_vecRows)
        vecRow.resize(columnCount());
    // Colours are keyed by row number and would otherwise land on the new rows; decimals belong to
    // columns and stay.
    m_hashColors.clear();
    endDataReset();
}

void CBaseNormalTableModel::appendRow(const QVector<QVariant> &vecRow)
{
    QVector<QVariant> vecCells = vecRow;
    vecCells.resize(columnCount());
    m_vecRows.append(vecCells);
    dataRowsAppended(m_vecRows.size() - 1, m_vecRows.size() - 1);
}

void CBaseNormalTableModel::removeDataRow(int nDataRow)
{
    if (nDataRow < 0 || nDataRow >= m_vecRows.size())
        return;
    beginDataReset();
    m_vecRows.remove(nDataRow);
    // Colours follow their rows.
    QHash<quint64, QColor> hashColors;
    // Removing row 2 drops its colours, moves one at row 5 to row 4 and leaves row 1 alone. A
    // second hash is filled because changing keys in place could overwrite entries not yet
    // visited.
    for (auto it = m_hashColors.cbegin(); it != m_hashColors.cend(); ++it) {
        const int nRow = int(it.key() >> 32);
        const int nColumn = int(it.key() & 0xffffffffu);
        if (nRow != nDataRow)
            hashColors.insert(cellKey(nRow > nDataRow ? nRow - 1 : nRow, nColumn), it.value());
    }
    m_hashColors = hashColors;
    endDataReset();
}

void CBaseNormalTableModel::clearRows()
{
    beginDataReset();
    m_vecRows.clear();
    m_hashColors.clear();
    endDataReset();
}

QVariant CBaseNormalTableModel::value(int nDataRow, int nColumn) const
{
    if (nDataRow < 0 || nDataRow >= m_vecRows.size())
        return QVariant();
    return m_vecRows.at(nDataRow).value(nColumn);
}

bool CBaseNormalTableModel::setValue(int nDataRow, int nColumn, const QVariant &value)
{
    if (nDataRow < 0 || nDataRow >= m_vecRows.size() || nColumn < 0 || nColumn >= columnCount())
        return false;
    if (m_vecRows.at(nDataRow).at(nColumn) == value)
        return true;
    m_vecRows[nDataRow][nColumn] = value;
    // Negative means the row is not shown now: the value is kept, but there is no cell to repaint.
    const int nRow = displayRow(nDataRow);
    if (nRow >= 0)
        emit dataChanged(index(nRow, nColumn), index(nRow, nColumn), { Qt::DisplayRole });
    return true;
}

void CBaseNormalTableModel::setCellColor(int nDataRow, int nColumn, const QColor &color)
{
    if (nDataRow < 0 || nDataRow >= m_vecRows.size() || nColumn < 0 || nColumn >= columnCount())
        return;
    if (color.isValid())
        m_hashColors.insert(cellKey(nDataRow, nColumn), color);
    else
        m_hashColors.remove(cellKey(nDataRow, nColumn));
    const int nRow = displayRow(nDataRow);
    if (nRow >= 0)
        emit dataChanged(index(nRow, nColumn), index(nRow, nColumn), { Qt::ForegroundRole });
}

void CBaseNormalTableModel::setColumnDecimals(int nColumn, int nDecimals)
{
    // A double carries some 16 significant digits: more decimals only make
    // long texts (a host's INT_MAX would ask for gigabytes).
    nDecimals = nDecimals < 0 ? -1 : qMin(nDecimals, kMaxDecimals);
    if (m_hashDecimals.value(nColumn, -1) == nDecimals)
        return;
    m_hashDecimals.insert(nColumn, nDecimals);
    if (rowCount() > 0 && nColumn >= 0 && nColumn < columnCount())
        emit dataChanged(index(0, nColumn), index(rowCount() - 1, nColumn), { Qt::DisplayRole });
}

QString CBaseNormalTableModel::cellText(int nDataRow, int nColumn) const
{
    const QVariant value = this->value(nDataRow, nColumn);
    const int nDecimals = m_hashDecimals.value(nColumn, -1);
    // With 2 decimals the number 3 shows as 3.00, while the text "3" stays as it is.
    if (nDecimals >= 0 && isNumber(value))
        return QString::number(value.toDouble(), 'f', nDecimals);
    return value.toString();
}

QColor CBaseNormalTableModel::cellColor(int nDataRow, int nColumn) const
{
    return m_hashColors.value(cellKey(nDataRow, nColumn));
}

bool CBaseNormalTableModel::isNumber(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

quint64 CBaseNormalTableModel::cellKey(int nDataRow, int nColumn)
{
    // Row 2, column 3 gives 0x0000000200000003. The column goes through quint32 so that a negative
    // one cannot spread sign bits over the row half; removeDataRow takes the key apart the same
    // way.
    return (quint64(quint32(nDataRow)) << 32) | quint32(nColumn);
}

bool CBaseNormalTableModel::lessThan(int nColumn, int nLeft, int nRight) const
{
    const QVariant left = value(nLeft, nColumn);
    const QVariant right = value(nRight, nColumn);
    const bool bLeftNumber = isNumber(left);
    const bool bRightNumber = isNumber(right);
    if (bLeftNumber && bRightNumber)
        return left.toDouble() < right.toDouble();
    // Numbers before text, text in natural order.
    if (bLeftNumber != bRightNumber)
        return bLeftNumber;
    return CBaseTableModel::lessThan(nColumn, nLeft, nRight);
}

void CBaseNormalTableModel::sortDataRows(int nColumn, Qt::SortOrder order,
                                         QVector<int> &vecRows) const
{
    bool bAllNumbers = true;
    for (const int nRow : qAsConst(vecRows))
        bAllNumbers = bAllNumbers && isNumber(m_vecRows.at(nRow).at(nColumn));
    // One cell that is not a number, an empty one included, sends the whole column to the base
    // sort.
    if (!bAllNumbers) {
        CBaseTableModel::sortDataRows(nColumn, order, vecRows);
        return;
    }
    const bool bAscending = order == Qt::AscendingOrder;
    // Descending order swaps the operands instead of negating the test: equal values then compare
    // false both ways, as stable_sort requires, and keep their incoming order in either direction.
    std::stable_sort(vecRows.begin(), vecRows.end(), [&](int nLeft, int nRight) {
        const double dLeft = m_vecRows.at(nLeft).at(nColumn).toDouble();
        const double dRight = m_vecRows.at(nRight).at(nColumn).toDouble();
        return bAscending ? dLeft < dRight : dRight < dLeft;
    });
}

} // namespace Wg
