#pragma once

// The row store of the normal table engine: each row a vector of values
// (numbers, text, times ...), shown as text; numbers with the column's count
// of decimals when one is set. Numbers sort as numbers, everything else as
// text in natural order. A cell may carry its own text colour.

#include <QColor>
#include <QHash>
#include <QVariant>
#include <QVector>

#include "CoreWidgets/CBaseTableModel.h"

namespace Wg {

class CBaseNormalTableModel : public CBaseTableModel
{
    Q_OBJECT
public:
    explicit CBaseNormalTableModel(QObject *pParent = nullptr);
    ~CBaseNormalTableModel() override;

    // Replaces every row.
    void setRows(const QVector<QVector<QVariant>> &vecRows);
    // Appends one row (missing cells are empty, surplus ones dropped); shown at once.
    void appendRow(const QVector<QVariant> &vecRow);
    void removeDataRow(int nDataRow);
    void clearRows();
    QVariant value(int nDataRow, int nColumn) const;
    // Sets one cell; false for a cell the table does not hold.
    bool setValue(int nDataRow, int nColumn, const QVariant &value);
    void setCellColor(int nDataRow, int nColumn, const QColor &color);
    // Decimals of a number column's text; -1 (or any negative) = as the
    // number prints; more than kMaxDecimals are kMaxDecimals.
    static constexpr int kMaxDecimals = 15;
    void setColumnDecimals(int nColumn, int nDecimals);

    int dataRowCount() const override { return m_vecRows.size(); }
    QString cellText(int nDataRow, int nColumn) const override;
    QColor cellColor(int nDataRow, int nColumn) const override;

protected:
    bool lessThan(int nColumn, int nLeft, int nRight) const override;
    void sortDataRows(int nColumn, Qt::SortOrder order, QVector<int> &vecRows) const override;

private:
    static bool isNumber(const QVariant &value);
    static quint64 cellKey(int nDataRow, int nColumn);

    QVector<QVector<QVariant>> m_vecRows;
    QHash<quint64, QColor> m_hashColors;
    QHash<int, int> m_hashDecimals;
};

} // namespace Wg
