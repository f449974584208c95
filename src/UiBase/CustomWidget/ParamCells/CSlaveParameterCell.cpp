#include "ParamCells/CSlaveParameterCell.h"

#include "CoreWidgets/CSimpleTextWidget.h"

namespace Wg {

CSlaveParameterCell::CSlaveParameterCell(int nId, QString qsName, QString qsUnit, QWidget *pParent)
    : CParameterCell(nId, qsName, qsUnit, pParent)
{
}

CSlaveParameterCell::~CSlaveParameterCell() = default;

void CSlaveParameterCell::setMasterInfo(QString qsLabel, QFlags<EParameterCellSlaveFlag> flags)
{
    m_qsMasterLabel = qsLabel;
    m_flags = flags;
}

void CSlaveParameterCell::setEnableMaster(bool bEnable)
{
    m_bEnableMaster = bEnable;
}

QString CSlaveParameterCell::masterMessage()
{
    if (m_qsMasterLabel.isEmpty() || !m_bEnableMaster)
        return QString();
    QString qsMessage = nameLabel() ? nameLabel()->getText() : QString();
    if (m_flags.testFlag(ParameterCellSlave_Absolute))
        qsMessage += tr("绝对值");
    qsMessage += tr("不能");
    qsMessage += m_flags.testFlag(ParameterCellSlave_NotBelow) ? tr("小于") : tr("超过");
    return qsMessage + m_qsMasterLabel;
}

QString CSlaveParameterCell::formatInvalidMessage(int nMin, int nMax)
{
    const QString qsMessage = masterMessage();
    return qsMessage.isEmpty() ? CParameterCell::formatInvalidMessage(nMin, nMax) : qsMessage;
}

QString CSlaveParameterCell::formatInvalidMessage(double dMin, double dMax)
{
    const QString qsMessage = masterMessage();
    return qsMessage.isEmpty() ? CParameterCell::formatInvalidMessage(dMin, dMax) : qsMessage;
}

} // namespace Wg
