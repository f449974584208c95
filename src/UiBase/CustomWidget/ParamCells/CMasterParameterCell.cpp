#include "ParamCells/CMasterParameterCell.h"

#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

CMasterParameterCell::CMasterParameterCell(int nId, QString qsName, QString qsUnit,
                                           QWidget *pParent)
    : CParameterCell(nId, qsName, qsUnit, pParent)
{
    // Every finished entry, whether by key, by focus loss or by a keyboard
    // pick, ends here.
    connect(this, &CParameterCell::sigEditingFinished, this, [this] { resetSlaveValidator(); });
}

CMasterParameterCell::~CMasterParameterCell() = default;

void CMasterParameterCell::setSlaveParameterCell(CSlaveParameterCell *pSlave,
                                                 QFlags<EParameterCellSlaveFlag> flags)
{
    m_pSlave = pSlave;
    m_flags = flags;
}

void CMasterParameterCell::setEnableSlave(bool bEnable)
{
    m_bEnableSlave = bEnable;
    resetSlaveValidator();
}

void CMasterParameterCell::setInt(int nValue)
{
    CParameterCell::setInt(nValue);
    resetSlaveValidator();
}

void CMasterParameterCell::setDouble(double dValue)
{
    CParameterCell::setDouble(dValue);
    resetSlaveValidator();
}

void CMasterParameterCell::setString(QString qsValue)
{
    CParameterCell::setString(qsValue);
    resetSlaveValidator();
}

void CMasterParameterCell::resetSlaveValidator()
{
    if (!getEditor() || !m_pSlave)
        return;
    const QValidator *pValidator = m_pSlave->getValidator();
    if (m_flags.testFlag(ParameterCellSlave_Int)) {
        if (const auto *pInt = qobject_cast<const CIntValidator *>(pValidator)) {
            const int nValue = m_pSlave->toInt();
            if (nValue < pInt->bottom())
                m_pSlave->setInt(pInt->bottom());
            else if (nValue > pInt->top())
                m_pSlave->setInt(pInt->top());
        }
    } else if (m_flags.testFlag(ParameterCellSlave_Double)) {
        if (const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator)) {
            const double dValue = m_pSlave->toDouble();
            if (dValue < pDouble->bottom())
                m_pSlave->setDouble(pDouble->bottom());
            else if (dValue > pDouble->top())
                m_pSlave->setDouble(pDouble->top());
        }
    }
}

bool CMasterParameterCell::handleEvent(int nEventID, int nParam1, int nParam2,
                                       const QString &qsText, void *pData)
{
    // Record 99 (the edit finished its input, focus loss included) runs the
    // cell's own editing-finished step, whose signal clamps the slave: a
    // master left by a click elsewhere is validated and committed like one
    // left by Return.
    return CParameterCell::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
