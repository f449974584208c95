#pragma once

// A parameter cell bound to a master cell (a stop price bound to the order
// price): its range message names the master instead of giving the plain
// range, saying that the value must not fall below, or must not exceed, the
// master's value, optionally in absolute terms.

#include <QFlags>
#include <QString>

#include "ParamCells/CParameterCell.h"

namespace Wg {

// Flags of a master and slave pair.
enum EParameterCellSlaveFlag {
    ParameterCellSlave_Int = 0x1, // the cells hold integers
    ParameterCellSlave_Double = 0x2, // the cells hold doubles
    ParameterCellSlave_NotBelow = 0x100, // the slave must not be below the master, else not above
    ParameterCellSlave_Absolute = 0x800, // compared in absolute value
};
Q_DECLARE_FLAGS(ParameterCellSlaveFlags, EParameterCellSlaveFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ParameterCellSlaveFlags)

class CSlaveParameterCell : public CParameterCell
{
    Q_OBJECT
public:
    CSlaveParameterCell(int nId, QString qsName, QString qsUnit, QWidget *pParent);
    ~CSlaveParameterCell() override;

    // The master's name as the message shows it ("委托价") and the pair's flags.
    void setMasterInfo(QString qsLabel, QFlags<EParameterCellSlaveFlag> flags);
    // Off: the plain range messages again.
    void setEnableMaster(bool bEnable);

protected:
    QString formatInvalidMessage(int nMin, int nMax) override;
    QString formatInvalidMessage(double dMin, double dMax) override;

private:
    // The message naming the master, or empty while the plain texts apply.
    QString masterMessage();

    bool m_bEnableMaster = true;
    QFlags<EParameterCellSlaveFlag> m_flags;
    QString m_qsMasterLabel;
};

} // namespace Wg
