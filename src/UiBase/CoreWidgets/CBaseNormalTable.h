#pragma once

// The ordinary table engine: rows of values (CBaseNormalTableModel) shown with
// the engine's headers, look, setting menu, sorting, value filters, copy and
// CSV export. For tables of up to some ten thousand rows; larger data belongs
// in CBaseHighPerformanceTable.

#include <QVariant>
#include <QVector>

#include "CoreWidgets/CBaseTableEngine.h"

namespace Wg {

class CBaseNormalTableModel;

class CBaseNormalTable : public CBaseTableEngine
{
    Q_OBJECT
public:
    CBaseNormalTable(int nId, QWidget *pParent = nullptr,
                     EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags(MenuFlag_All));
    ~CBaseNormalTable() override;

    CBaseNormalTableModel *normalModel() const { return m_pNormalModel; }

    // Rows are data rows: their numbers stay as given through sorting and
    // filtering.
    void setRows(const QVector<QVector<QVariant>> &vecRows);
    void appendRow(const QVector<QVariant> &vecRow);
    void removeRow(int nDataRow);
    void clearRows();
    int dataRowCount() const;
    QVariant value(int nDataRow, int nColumn) const;
    bool setValue(int nDataRow, int nColumn, const QVariant &value);
    void setCellColor(int nDataRow, int nColumn, const QColor &color);
    void setColumnDecimals(int nColumn, int nDecimals);
    void setColumnAlignment(int nColumn, Qt::Alignment alignment);

private:
    CBaseNormalTableModel *m_pNormalModel;
};

} // namespace Wg
