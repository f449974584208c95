#pragma once

// The columnar store of the high-performance table engine: each column one
// typed vector (64-bit integers, doubles with a count of decimals, or text
// kept as codes into a per-column dictionary, so a column of a few thousand
// distinct codes costs four bytes a row). There is no object per cell or row.
// Sorting and filtering work on the vectors directly (keys and codes, not
// texts) and produce the shown order as a vector of row numbers.
// Fill it column by column (setIntColumn ... inside beginFill/endFill, one
// model reset) or row by row (appendRow); change single cells with setValue.

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "CoreWidgets/CBaseTableModel.h"

namespace Wg {

class CBaseHpfTableModel : public CBaseTableModel
{
    Q_OBJECT
public:
    enum EColumnType {
        Column_Int = 0,
        Column_Double = 1,
        Column_Text = 2,
    };
    // Decimals given to double columns by default.
    static constexpr int kDefaultDecimals = 2;

    explicit CBaseHpfTableModel(QObject *pParent = nullptr);
    ~CBaseHpfTableModel() override;

    // The columns: titles and types; drops every row.
    void setColumns(const QStringList &listHeaders, const QVector<EColumnType> &vecTypes);
    EColumnType columnType(int nColumn) const;
    void setColumnDecimals(int nColumn, int nDecimals);
    int columnDecimals(int nColumn) const;

    void reserve(int nRows);
    // Column-wise filling: between beginFill and endFill the model is reset
    // once. The row count is the shortest column's length.
    void beginFill();
    void endFill();
    void setIntColumn(int nColumn, const QVector<qint64> &vecValues);
    void setDoubleColumn(int nColumn, const QVector<double> &vecValues);
    void setTextColumn(int nColumn, const QVector<QString> &vecValues);

    // Row-wise filling: values in column order, converted to the column's
    // type (a missing or unconvertible value becomes 0 or empty text).
    void appendRow(const QVariantList &listValues);
    void appendRows(const QVector<QVariantList> &vecRows);
    void clearRows();

    // Single cells of data rows; false outside the table.
    bool setValue(int nDataRow, int nColumn, const QVariant &value);
    bool setDouble(int nDataRow, int nColumn, double dValue);
    QVariant value(int nDataRow, int nColumn) const;
    double doubleValue(int nDataRow, int nColumn) const;

    int dataRowCount() const override { return m_nRows; }
    QString cellText(int nDataRow, int nColumn) const override;
    QStringList distinctTexts(int nColumn, int nLimit) const override;
    bool columnHoldsText(int nColumn) const override { return columnType(nColumn) == Column_Text; }
    // Numbers are written from their values, texts from the dictionary,
    // with the very characters cellText gives.
    void appendCsvField(QByteArray &baOut, int nDataRow, int nColumn, bool bQuote,
                        char chSeparator) const override;
    // Bytes held by the cells (vectors and dictionaries), for sizing.
    qint64 cellBytes() const;

signals:
    // A single cell changed (setValue, setDouble); the view repaints it when
    // it is in view, without the model looking for its display row.
    void sigCellChanged(int nDataRow, int nColumn);

protected:
    bool lessThan(int nColumn, int nLeft, int nRight) const override;
    void sortDataRows(int nColumn, Qt::SortOrder order, QVector<int> &vecRows) const override;
    void filterDataRows(int nColumn, const CBaseTableColumnFilter &filter,
                        QVector<int> &vecRows) const override;

private:
    struct Column;
    int codeOf(Column &column, const QString &qsText);
    void appendValue(Column &column, const QVariant &value);
    void recountRows();
    // Rank of each dictionary code in natural text order.
    QVector<int> textRanks(const Column &column) const;
    // Factor turning a double into the integer key of its shown text.
    static double keyScale(const Column &column);

    QVector<Column> m_vecColumns;
    int m_nRows = 0;
    bool m_bFilling = false;
};

} // namespace Wg
