/*
 * Joins the columnar model to the table engine: the constructor creates the model and hands it to
 * the base class, and the data calls go straight through to it. Cell changes come back by
 * sigCellChanged, which repaints the single cell. Row numbers here are the model's data rows.
 */
#include "CoreWidgets/CBaseHighPerformanceTable.h"

namespace Wg {

CBaseHighPerformanceTable::CBaseHighPerformanceTable(int nId, QWidget *pParent,
                                                     EBaseTableMenuFlags menuFlags)
    : CBaseTableEngine(nId, menuFlags, new CBaseHpfTableModel, pParent)
    , m_pHpfModel(static_cast<CBaseHpfTableModel *>(tableModel()))
{
    setObjectName(QStringLiteral("base_high_performance_table"));
    connect(m_pHpfModel, &CBaseHpfTableModel::sigCellChanged, this,
            &CBaseHighPerformanceTable::repaintDataCell);
}

CBaseHighPerformanceTable::~CBaseHighPerformanceTable()
{
    // Cut before the base destructor runs, so that no late cell change reaches a half-destroyed
    // table.
    disconnect(m_pHpfModel, nullptr, this, nullptr);
}

void CBaseHighPerformanceTable::setColumns(const QStringList &listHeaders,
                                           const QVector<CBaseHpfTableModel::EColumnType> &vecTypes)
{
    // The model gets its new columns before the engine gets the titles, so the headers describe
    // columns that exist.
    m_pHpfModel->setColumns(listHeaders, vecTypes);
    setHeaders(listHeaders);
}

void CBaseHighPerformanceTable::setColumnDecimals(int nColumn, int nDecimals)
{
    m_pHpfModel->setColumnDecimals(nColumn, nDecimals);
}

void CBaseHighPerformanceTable::setIntColumn(int nColumn, const QVector<qint64> &vecValues)
{
    m_pHpfModel->setIntColumn(nColumn, vecValues);
}

void CBaseHighPerformanceTable::setDoubleColumn(int nColumn, const QVector<double> &vecValues)
{
    m_pHpfModel->setDoubleColumn(nColumn, vecValues);
}

void CBaseHighPerformanceTable::setTextColumn(int nColumn, const QVector<QString> &vecValues)
{
    m_pHpfModel->setTextColumn(nColumn, vecValues);
}

void CBaseHighPerformanceTable::appendRow(const QVariantList &listValues)
{
    m_pHpfModel->appendRow(listValues);
}

void CBaseHighPerformanceTable::appendRows(const QVector<QVariantList> &vecRows)
{
    m_pHpfModel->appendRows(vecRows);
}

void CBaseHighPerformanceTable::clearRows()
{
    m_pHpfModel->clearRows();
}

int CBaseHighPerformanceTable::dataRowCount() const
{
    return m_pHpfModel->dataRowCount();
}

bool CBaseHighPerformanceTable::setValue(int nDataRow, int nColumn, const QVariant &value)
{
    return m_pHpfModel->setValue(nDataRow, nColumn, value);
}

bool CBaseHighPerformanceTable::setDouble(int nDataRow, int nColumn, double dValue)
{
    // Takes the number as a double, so frequent updates need no QVariant at this call.
    return m_pHpfModel->setDouble(nDataRow, nColumn, dValue);
}

QVariant CBaseHighPerformanceTable::value(int nDataRow, int nColumn) const
{
    return m_pHpfModel->value(nDataRow, nColumn);
}

} // namespace Wg
