#include "ParamCells/CParamCellUnitInfo.h"

namespace Wg {

CParamCellUnitInfo::CParamCellUnitInfo()
    : m_varMin(0)
    , m_varMax(0)
    , m_varStep(0)
{
}

CParamCellUnitInfo::CParamCellUnitInfo(const QString &qsUnit, const QString &qsSecondText,
                                       bool bUseValidator, int nType, const QVariant &varMin,
                                       const QVariant &varMax, const QVariant &varStep)
    : m_qsUnit(qsUnit)
    , m_qsSecondText(qsSecondText)
    , m_bUseValidator(bUseValidator)
    , m_nType(nType)
    , m_varMin(varMin)
    , m_varMax(varMax)
    , m_varStep(varStep)
{
}

CParamCellUnitInfo::CParamCellUnitInfo(const CParamCellUnitInfo &other) = default;
CParamCellUnitInfo::CParamCellUnitInfo(CParamCellUnitInfo &&other) noexcept = default;
CParamCellUnitInfo &CParamCellUnitInfo::operator=(const CParamCellUnitInfo &other) = default;
CParamCellUnitInfo &CParamCellUnitInfo::operator=(CParamCellUnitInfo &&other) noexcept = default;
CParamCellUnitInfo::~CParamCellUnitInfo() = default;

int CParamCellUnitInfo::minInt() const
{
    return m_varMin.toInt();
}

int CParamCellUnitInfo::maxInt() const
{
    return m_varMax.toInt();
}

int CParamCellUnitInfo::stepInt() const
{
    return m_varStep.toInt();
}

double CParamCellUnitInfo::minDouble() const
{
    return m_varMin.toDouble();
}

double CParamCellUnitInfo::maxDouble() const
{
    return m_varMax.toDouble();
}

double CParamCellUnitInfo::stepDouble() const
{
    return m_varStep.toDouble();
}

} // namespace Wg
