#pragma once

// The table engine for large data: a columnar store (CBaseHpfTableModel: one
// typed vector per column, no object per cell), uniform row heights, only the
// rows in view painted; sorting and filtering build a vector of row numbers.
// Fill it from column vectors (setIntColumn ... between beginFill/endFill) or
// by rows; update single cells and append rows while it is shown: a changed
// cell is repainted only when it is in view. A million rows of ten columns
// sort by a number column in a fraction of a second on the GUI thread, so
// sorting and filtering run there under a wait cursor; exports of many rows
// show a cancellable progress dialog.

#include <QStringList>
#include <QVariant>
#include <QVector>

#include "CoreWidgets/CBaseHpfTableModel.h"
#include "CoreWidgets/CBaseTableEngine.h"

namespace Wg {

class CBaseHighPerformanceTable : public CBaseTableEngine
{
    Q_OBJECT
public:
    CBaseHighPerformanceTable(int nId, QWidget *pParent = nullptr,
                              EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags(MenuFlag_All));
    ~CBaseHighPerformanceTable() override;

    CBaseHpfTableModel *hpfModel() const { return m_pHpfModel; }

    // Columns with their titles and types; drops every row.
    void setColumns(const QStringList &listHeaders,
                    const QVector<CBaseHpfTableModel::EColumnType> &vecTypes);
    void setColumnDecimals(int nColumn, int nDecimals);

    void beginFill() { m_pHpfModel->beginFill(); }
    void endFill() { m_pHpfModel->endFill(); }
    void setIntColumn(int nColumn, const QVector<qint64> &vecValues);
    void setDoubleColumn(int nColumn, const QVector<double> &vecValues);
    void setTextColumn(int nColumn, const QVector<QString> &vecValues);
    void appendRow(const QVariantList &listValues);
    void appendRows(const QVector<QVariantList> &vecRows);
    void clearRows();

    int dataRowCount() const;
    bool setValue(int nDataRow, int nColumn, const QVariant &value);
    bool setDouble(int nDataRow, int nColumn, double dValue);
    QVariant value(int nDataRow, int nColumn) const;

private:
    CBaseHpfTableModel *m_pHpfModel;
};

} // namespace Wg
