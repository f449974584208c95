#include "ParamCells/CParamCellUnitInfo.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "BaseUtils/WgLog.h"

namespace Wg {

namespace {

// A decimal maximum this close to DBL_MAX means "no upper limit".
constexpr double kNoMaxTolerance = 1e-5;

// v rounded half away from zero, as QVariant reads a double as int, into the
// int range; NaN gives 0.
int clampToInt(double dValue)
{
    if (std::isnan(dValue))
        return 0;
    dValue = std::round(dValue);
    if (dValue >= double(INT_MAX))
        return INT_MAX;
    if (dValue <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(dValue);
}

// A variant read as int without overflow: decimals go through clampToInt.
int readInt(const QVariant &var)
{
    if (var.userType() == QMetaType::Double || var.userType() == QMetaType::Float)
        return clampToInt(var.toDouble());
    bool bOk = false;
    const qlonglong nValue = var.toLongLong(&bOk);
    if (bOk)
        return static_cast<int>(qBound<qlonglong>(INT_MIN, nValue, INT_MAX));
    return clampToInt(var.toDouble());
}

} // namespace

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

CParamCellUnitInfo CParamCellUnitInfo::create(const QString &qsUnit, int nType, double dMin,
                                              double dMax, double dStep)
{
    CParamCellUnitInfo info;
    info.m_qsUnit = qsUnit;
    info.m_bUseValidator = true;
    info.m_nType = nType;
    if (std::isnan(dMin) || std::isnan(dMax) || std::isnan(dStep)) {
        WG_LOG_WARN(nullptr, "unit \"%1%\": a limit that is not a number counts as 0", qsUnit);
        dMin = std::isnan(dMin) ? 0.0 : dMin;
        dMax = std::isnan(dMax) ? 0.0 : dMax;
        dStep = std::isnan(dStep) ? 0.0 : dStep;
    }
    if (nType == QVariant::Int) {
        info.m_varMin = clampToInt(dMin);
        info.m_varMax = isDoubleUpperLimit(dMax) ? clampToInt(dMax) : kNoIntMax;
        info.m_varStep = dStep == DBL_MAX || std::isinf(dStep) ? kNoIntStep : clampToInt(dStep);
    } else if (nType == QVariant::Double) {
        info.m_varMin = dMin;
        info.m_varMax = dMax;
        info.m_varStep = dStep;
    }
    return info;
}

bool CParamCellUnitInfo::isIntStep(int nStep)
{
    return nStep != 0 && nStep != kNoIntStep && nStep != INT_MIN;
}

bool CParamCellUnitInfo::isDoubleStep(double dStep)
{
    return std::isfinite(dStep) && dStep != 0.0 && std::fabs(dStep) != DBL_MAX;
}

bool CParamCellUnitInfo::isIntUpperLimit(int nMax)
{
    return nMax != kNoIntMax;
}

bool CParamCellUnitInfo::isDoubleUpperLimit(double dMax)
{
    if (std::isnan(dMax) || (std::isinf(dMax) && dMax > 0))
        return false;
    return std::fabs(dMax - DBL_MAX) >= kNoMaxTolerance;
}

bool CParamCellUnitInfo::hasStep() const
{
    if (m_nType == QVariant::Int)
        return isIntStep(stepInt());
    if (m_nType == QVariant::Double)
        return isDoubleStep(stepDouble());
    return false;
}

bool CParamCellUnitInfo::hasUpperLimit() const
{
    if (m_nType == QVariant::Int)
        return isIntUpperLimit(maxInt());
    if (m_nType == QVariant::Double)
        return isDoubleUpperLimit(maxDouble());
    return false;
}

int CParamCellUnitInfo::minInt() const
{
    return readInt(m_varMin);
}

int CParamCellUnitInfo::maxInt() const
{
    return readInt(m_varMax);
}

int CParamCellUnitInfo::stepInt() const
{
    return readInt(m_varStep);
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
