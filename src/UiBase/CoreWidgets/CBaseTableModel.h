#pragma once

// The cell model under both table engines: a subclass stores the rows (its
// "data rows", which keep their numbers through sorting and filtering); this
// class keeps the shown order as a vector of data-row numbers built from the
// per-column value filters and the sort column, never copying a row. With no
// filter and no sort the order is the identity and costs nothing.
// A filter keeps a row when its cell text is one of the accepted values (mode
// 0) or contains one of the fragments, ignoring case (mode 1); filters of
// several columns all have to keep the row. Sorting is stable; text sorts in
// natural order ("9" before "10", other characters by code). A changed cell keeps its row's place
// until the next sort or filter run; appended rows are filtered and put at their sorted place at
// once.

#include <QAbstractTableModel>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Wg {

// One column's value filter.
struct CBaseTableColumnFilter
{
    enum EMode {
        Mode_Values = 0,
        Mode_Search = 1,
    };
    int nMode = Mode_Values;
    QSet<QString> setValues; // accepted values (mode 0) or fragments (mode 1)
};

class CBaseTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CBaseTableModel(QObject *pParent = nullptr);
    ~CBaseTableModel() override;

    // Column titles; their number is the column count.
    void setHeaders(const QStringList &listHeaders);
    QStringList headers() const { return m_listHeaders; }
    // Right-aligned columns (numbers); others are left-aligned.
    void setColumnAlignment(int nColumn, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int nColumn) const;

    // Shown rows.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

    // Data rows, whether shown or not.
    virtual int dataRowCount() const = 0;
    virtual QString cellText(int nDataRow, int nColumn) const = 0;
    // Colour of a cell's text; invalid = the table's text colour.
    virtual QColor cellColor(int nDataRow, int nColumn) const;

    // Display row -> data row; -1 outside.
    int dataRow(int nRow) const;
    // Data row -> display row; -1 when filtered out. Rebuilt lazily (O(rows)
    // once after each change of the order).
    int displayRow(int nDataRow) const;
    QString shownText(int nRow, int nColumn) const { return cellText(dataRow(nRow), nColumn); }

    // Sorting: column -1 = the order the rows were given in.
    void setSort(int nColumn, Qt::SortOrder order);
    int sortColumn() const { return m_nSortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Filters by column; an empty value set removes the column's filter.
    void setColumnFilter(int nColumn, const CBaseTableColumnFilter &filter);
    void clearFilters();
    const QMap<int, CBaseTableColumnFilter> &columnFilters() const { return m_mapFilters; }
    // Runs filters and sort again over the current cells.
    void rebuild();

    // False when every cell of the column is a number (its text needs no quoting).
    virtual bool columnHoldsText(int nColumn) const;
    // Appends a cell's text as a CSV field in UTF-8 (quoted when bQuote and
    // it needs it); a store may write its values' bytes without the text.
    virtual void appendCsvField(QByteArray &baOut, int nDataRow, int nColumn, bool bQuote,
                                char chSeparator) const;

    // The distinct texts of a column over every data row, at most nLimit.
    virtual QStringList distinctTexts(int nColumn, int nLimit) const;

protected:
    // Subclasses call these around their own changes of the data rows.
    void beginDataReset() { beginResetModel(); }
    // Drops the sort and every filter without rebuilding the order; for a
    // store whose columns are replaced inside a data reset.
    void forgetSortAndFilters();
    // Re-applies filters and sort after the rows were replaced.
    void endDataReset();
    // Data rows [nFirst, nLast] were appended at the end.
    void dataRowsAppended(int nFirst, int nLast);

    // Stable in-place sort of data-row numbers by a column.
    virtual void sortDataRows(int nColumn, Qt::SortOrder order, QVector<int> &vecRows) const;
    // Keeps the data rows the filter accepts, in their order.
    virtual void filterDataRows(int nColumn, const CBaseTableColumnFilter &filter,
                                QVector<int> &vecRows) const;
    // Ordering of two data rows by a column (ascending); the default compares
    // the texts naturally.
    virtual bool lessThan(int nColumn, int nLeft, int nRight) const;

    // Shared test of one text against a filter (fragments lower-cased).
    static bool textAccepted(const QString &qsText, const CBaseTableColumnFilter &filter,
                             const QStringList &listLowerFragments);
    static QStringList lowerFragments(const CBaseTableColumnFilter &filter);

public:
    // A key whose plain comparison is the natural order of the texts: digit
    // runs by value ("9" before "10"), letters ignoring case.
    static QString naturalSortKey(const QString &qsText);

private:
    bool isIdentity() const { return m_bIdentity; }
    void buildOrder();

    QStringList m_listHeaders;
    QMap<int, Qt::Alignment> m_mapAlignment;
    QMap<int, CBaseTableColumnFilter> m_mapFilters;
    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_bIdentity = true;
    QVector<int> m_vecOrder; // display row -> data row, unless identity
    mutable QVector<int> m_vecPosition; // data row -> display row, lazily
    mutable bool m_bPositionValid = false;
};

} // namespace Wg
