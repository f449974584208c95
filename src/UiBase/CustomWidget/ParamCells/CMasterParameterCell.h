#pragma once

// A parameter cell that keeps its slave cell (CSlaveParameterCell) inside the
// slave's own validator range: whenever the master's value is set or its entry
// is finished, a slave value below or above that range is brought back to the
// nearer end. The slave's range itself is the owner's to set.
// The slave-link switch is stored only; clamping runs whatever it says.

#include <QFlags>
#include <QPointer>
#include <QString>

#include "ParamCells/CParameterCell.h"
#include "ParamCells/CSlaveParameterCell.h"

namespace Wg {

class CMasterParameterCell : public CParameterCell
{
    Q_OBJECT
public:
    CMasterParameterCell(int nId, QString qsName, QString qsUnit, QWidget *pParent);
    ~CMasterParameterCell() override;

    // The slave is not owned; it may be destroyed before the master.
    void setSlaveParameterCell(CSlaveParameterCell *pSlave, QFlags<EParameterCellSlaveFlag> flags);
    // Stores the switch and brings the slave into its range once.
    void setEnableSlave(bool bEnable);

    void setInt(int nValue) override;
    void setDouble(double dValue) override;
    void setString(QString qsValue) override;

protected:
    void resetSlaveValidator();
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    bool m_bEnableSlave = true;
    QPointer<CSlaveParameterCell> m_pSlave;
    QFlags<EParameterCellSlaveFlag> m_flags;
};

} // namespace Wg
