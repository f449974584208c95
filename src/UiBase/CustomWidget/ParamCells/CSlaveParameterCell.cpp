/*
 * Builds the out-of-range text for a parameter cell tied to a master. Both formatInvalidMessage()
 * overloads ask masterMessage() first and use the base class's range text when it returns an empty
 * string. The label, flags and switch are read each time a message is built, so a change shows
 * from the next message on.
 */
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
    const QString qsName = nameText();
    // Two flags pick one of four sentences; the Int and Double flags play no part here.
    const bool bAbsolute = m_flags.testFlag(ParameterCellSlave_Absolute);
    const bool bNotBelow = m_flags.testFlag(ParameterCellSlave_NotBelow);
    // Whole sentences: %1 this cell's name, %2 the master's.
    QString qsSentence;
    if (bAbsolute)
        qsSentence = bNotBelow ? tr("%1绝对值不能小于%2") : tr("%1绝对值不能超过%2");
    else
        qsSentence = bNotBelow ? tr("%1不能小于%2") : tr("%1不能超过%2");
    // The two-argument arg() fills both places in one pass, so a "%2" inside the cell's name is
    // not replaced again.
    return qsSentence.arg(qsName, m_qsMasterLabel);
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
