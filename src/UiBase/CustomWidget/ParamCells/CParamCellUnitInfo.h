#pragma once

// The validation record of one unit of a parameter cell: whether the unit is
// validated, the kind of number (QVariant::Int, QVariant::Double, or
// QVariant::String for free text) and its minimum, maximum and smallest step.
// It also holds the one rule every cell, delegate and table applies to such
// limits: which step counts as "no step" and which maximum as "no upper limit"
// (the static is*() functions, for callers that hold bare numbers).
// A step counts by its size, as the validators take it. Integer reads round
// as QVariant does and clamp into the int range (NaN reads 0), so a record
// built from doubles such as DBL_MAX never overflows.

#include <QString>
#include <QVariant>

namespace Wg {

class CParamCellUnitInfo
{
public:
    // Step and maximum that stand for "none" (a step of 0 is none too).
    static constexpr int kNoIntStep = 2147483647;
    static constexpr int kNoIntMax = 2147483647;

    CParamCellUnitInfo();
    // A whole record at once, in member order.
    CParamCellUnitInfo(const QString &qsUnit, const QString &qsSecondText, bool bUseValidator,
                       int nType, const QVariant &varMin, const QVariant &varMax,
                       const QVariant &varStep);
    CParamCellUnitInfo(const CParamCellUnitInfo &other);
    CParamCellUnitInfo(CParamCellUnitInfo &&other) noexcept;
    CParamCellUnitInfo &operator=(const CParamCellUnitInfo &other);
    CParamCellUnitInfo &operator=(CParamCellUnitInfo &&other) noexcept;
    ~CParamCellUnitInfo();

    // The factory for validated unit records. QVariant::Int stores the limits
    // as ints (rounded half away from zero into the int range; DBL_MAX or +inf as a
    // step or maximum becomes the integer "none"), QVariant::Double as doubles,
    // any other type (free text) no limits. A NaN limit becomes 0 with one
    // WARN line.
    static CParamCellUnitInfo create(const QString &qsUnit, int nType, double dMin, double dMax,
                                     double dStep);

    // --- The limit rules -------------------------------------------------------
    // An integer step is a step unless it is 0, kNoIntStep or INT_MIN.
    static bool isIntStep(int nStep);
    // A decimal step is a step unless it is 0, +-DBL_MAX, infinite or NaN.
    static bool isDoubleStep(double dStep);
    // An integer maximum other than kNoIntMax is an upper limit.
    static bool isIntUpperLimit(int nMax);
    // A decimal maximum is an upper limit unless it is within 1e-5 of DBL_MAX,
    // +infinity or NaN.
    static bool isDoubleUpperLimit(double dMax);

    // The rules applied to this record by its type; false for text units.
    bool hasStep() const;
    bool hasUpperLimit() const;

    int minInt() const;
    int maxInt() const;
    int stepInt() const;
    double minDouble() const;
    double maxDouble() const;
    double stepDouble() const;

    QString m_qsUnit;
    // Carried along with the record for the caller; the cells never read it.
    QString m_qsSecondText;
    bool m_bUseValidator = false;
    int m_nType = QVariant::Int;
    QVariant m_varMin;
    QVariant m_varMax;
    QVariant m_varStep;
};

} // namespace Wg
