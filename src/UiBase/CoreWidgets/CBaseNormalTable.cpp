/*
 * Gives the table widget its row, cell and column calls by handing each one to the row model made
 * in the constructor. The widget keeps no copy of the data; range checks and change signals come
 * from the model.
 */
#include "CoreWidgets/CBaseNormalTable.h"

#include "CoreWidgets/CBaseNormalTableModel.h"

namespace Wg {

// The model is made while the base is built and then fetched back with tableModel(); the cast
// holds only while the base returns the very model it was given here.
CBaseNormalTable::CBaseNormalTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags)
    : CBaseTableEngine(nId, menuFlags, new CBaseNormalTableModel, pParent)
    , m_pNormalModel(static_cast<CBaseNormalTableModel *>(tableModel()))
{
    setObjectName(QStringLiteral("base_normal_table"));
}

CBaseNormalTable::~CBaseNormalTable() = default;

void CBaseNormalTable::setRows(const QVector<QVector<QVariant>> &vecRows)
{
    m_pNormalModel->setRows(vecRows);
}

void CBaseNormalTable::appendRow(const QVector<QVariant> &vecRow)
{
    m_pNormalModel->appendRow(vecRow);
}

void CBaseNormalTable::removeRow(int nDataRow)
{
    m_pNormalModel->removeDataRow(nDataRow);
}

void CBaseNormalTable::clearRows()
{
    m_pNormalModel->clearRows();
}

int CBaseNormalTable::dataRowCount() const
{
    return m_pNormalModel->dataRowCount();
}

QVariant CBaseNormalTable::value(int nDataRow, int nColumn) const
{
    return m_pNormalModel->value(nDataRow, nColumn);
}

bool CBaseNormalTable::setValue(int nDataRow, int nColumn, const QVariant &value)
{
    return m_pNormalModel->setValue(nDataRow, nColumn, value);
}

void CBaseNormalTable::setCellColor(int nDataRow, int nColumn, const QColor &color)
{
    m_pNormalModel->setCellColor(nDataRow, nColumn, color);
}

void CBaseNormalTable::setColumnDecimals(int nColumn, int nDecimals)
{
    m_pNormalModel->setColumnDecimals(nColumn, nDecimals);
}

void CBaseNormalTable::setColumnAlignment(int nColumn, Qt::Alignment alignment)
{
    m_pNormalModel->setColumnAlignment(nColumn, alignment);
}

} // namespace Wg
