#include "ParamTables/Delegates/CParamUnitDelegateBase.h"

#include <QValidator>

#include <cmath>

#include "BaseUtils/WgLog.h"

namespace Wg {

namespace {

QList<CParamCellUnitInfo> withDefaultRecord(QList<CParamCellUnitInfo> listUnits)
{
    if (listUnits.isEmpty()) {
        CParamCellUnitInfo info;
        info.m_nType = QVariant::Int;
        listUnits.append(info);
    }
    return listUnits;
}

} // namespace

CParamUnitDelegateBase::CParamUnitDelegateBase(QObject *pParent, int nId,
                                               QList<CParamCellUnitInfo> listUnits,
                                               double dPrecision)
    : CMultiParamsTableItem(pParent, nId)
    , m_dPrecision(4.0)
{
    listUnits = withDefaultRecord(listUnits);
    for (const CParamCellUnitInfo &info : qAsConst(listUnits))
        m_mapUnits.insert(info.m_qsUnit, info);
    m_nDataType = listUnits.first().m_nType;
    m_qsUnit = listUnits.first().m_qsUnit;
    setPrecision(dPrecision);
}

CParamUnitDelegateBase::~CParamUnitDelegateBase() = default;

void CParamUnitDelegateBase::setPrecision(double dPrecision)
{
    m_dPrecision = ParamTableText::checkedPrecision(dPrecision, m_dPrecision, this, getId());
}

QString CParamUnitDelegateBase::committedText(QString qsValue, const QValidator *pValidator,
                                              bool bDebugLog) const
{
    if (bDebugLog)
        qsValue = ParamTableText::fixUpLogged(qsValue, pValidator, getId());
    else if (pValidator)
        pValidator->fixup(qsValue);
    // A decimal on a step shows the step's decimals, as the row's first text
    // does: "10.5" on the 0.01 tick is written "10.50".
    const auto it = m_mapUnits.constFind(m_qsUnit);
    if (m_nDataType == QVariant::Double && it != m_mapUnits.constEnd() && it->hasStep()) {
        bool bOk = false;
        const double dValue = qsValue.toDouble(&bOk);
        if (bOk && std::isfinite(dValue))
            return ParamTableText::formatDoubleText(m_nDataType, dValue, it->stepDouble(),
                                                    m_qsUnit);
    }
    return qsValue + ParamTableText::unitSuffix(m_qsUnit);
}

void CParamUnitDelegateBase::setUnit(QString qsUnit)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, qsUnit);
    info.m_qsUnit = qsUnit;
    m_nDataType = info.m_nType;
    if (m_qsUnit != qsUnit) {
        m_qsUnit = qsUnit;
        parseChanged();
    }
}

void CParamUnitDelegateBase::setTick(QString qsUnit, double dTick)
{
    ParamTableText::unitRecord(m_mapUnits, qsUnit).m_varStep = dTick;
}

QPair<double, double> CParamUnitDelegateBase::range() const
{
    const auto it = m_mapUnits.constFind(m_qsUnit);
    if (it == m_mapUnits.constEnd())
        return qMakePair(0.0, 0.0);
    return qMakePair(it->minDouble(), it->maxDouble());
}

void CParamUnitDelegateBase::resetRange(double dMin, double dMax)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, m_qsUnit);
    info.m_varMin = dMin;
    info.m_varMax = dMax;
}

void CParamUnitDelegateBase::removeUnits()
{
    m_mapUnits.clear();
}

QString CParamUnitDelegateBase::formatString(QString qsValue)
{
    return qsValue + ParamTableText::unitSuffix(m_qsUnit);
}

QString CParamUnitDelegateBase::formatInt(int nValue)
{
    return ParamTableText::formatIntText(nValue, m_qsUnit);
}

QString CParamUnitDelegateBase::formatDouble(double dValue)
{
    const double dStep = ParamTableText::unitRecord(m_mapUnits, m_qsUnit).stepDouble();
    return ParamTableText::formatDoubleText(m_nDataType, dValue, dStep, m_qsUnit);
}

QString CParamUnitDelegateBase::toString(QString qsText)
{
    return ParamTableText::textBeforeUnit(qsText, m_qsUnit);
}

int CParamUnitDelegateBase::toInt(QString qsText)
{
    return ParamTableText::truncToInt(ParamTableText::numberBeforeUnit(qsText, m_qsUnit));
}

double CParamUnitDelegateBase::toDouble(QString qsText)
{
    return ParamTableText::numberBeforeUnit(qsText, m_qsUnit);
}

void CParamUnitDelegateBase::slotEditingFinished(QString)
{
    if (m_session.takeFinish(sender()))
        emit editingFinished(getId());
}

void CParamUnitDelegateBase::slotUnitClicked(QString qsUnit)
{
    // The data type stays: the next commit writes the newly chosen unit.
    if (m_qsUnit == qsUnit)
        return;
    m_qsUnit = qsUnit;
    parseChanged();
}

} // namespace Wg
