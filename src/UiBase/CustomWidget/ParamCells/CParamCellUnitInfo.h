#pragma once

// The validation record of one unit of a parameter cell: whether the unit is
// validated, the kind of number (QVariant::Int, QVariant::Double, or
// QVariant::String for free text) and its minimum, maximum and smallest step.

#include <QString>
#include <QVariant>

namespace Wg {

class CParamCellUnitInfo
{
public:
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
