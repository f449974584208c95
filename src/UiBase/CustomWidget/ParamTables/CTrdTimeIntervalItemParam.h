#pragma once

// One entry of a parameter table with delete column as getCurrentParam()
// reports it: the item id, a range (lower, upper), a single value, and for
// integer ranges the tick and unit. The tick is set for integer ranges only;
// it and the id start at 0.

#include <QString>

namespace Wg {

class CTrdTimeIntervalItemParam
{
public:
    CTrdTimeIntervalItemParam() = default;
    CTrdTimeIntervalItemParam(const CTrdTimeIntervalItemParam &other) = default;
    CTrdTimeIntervalItemParam(CTrdTimeIntervalItemParam &&other) noexcept = default;
    CTrdTimeIntervalItemParam &operator=(const CTrdTimeIntervalItemParam &other) = default;
    CTrdTimeIntervalItemParam &operator=(CTrdTimeIntervalItemParam &&other) noexcept = default;
    ~CTrdTimeIntervalItemParam() = default;

    int m_nItemId = 0;
    double m_dLower = 0.0;
    double m_dUpper = 1.0;
    double m_dValue = 0.0;
    double m_dTick = 0.0;
    QString m_qsUnit;
};

} // namespace Wg
