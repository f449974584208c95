#include "BaseUtils/NarrowFormat.h"

namespace Wg {
namespace BaseUtils {

std::string formatIntNumber(std::int64_t nValue, int nMinDigits, int nNumberFlag)
{
    const bool bGroup = (nNumberFlag & NumberFlag_Thousands) != 0;
    const bool bNegative = nValue < 0;
    // Work on the unsigned magnitude so INT64_MIN does not overflow.
    std::uint64_t nMag = bNegative ? 0u - static_cast<std::uint64_t>(nValue)
                                   : static_cast<std::uint64_t>(nValue);
    std::string digits;
    int nCount = 0;
    do {
        if (bGroup && nCount > 0 && nCount % 3 == 0)
            digits.push_back(',');
        digits.push_back(static_cast<char>('0' + nMag % 10));
        nMag /= 10;
        ++nCount;
    } while (nMag != 0 || nCount < nMinDigits);
    if (bNegative)
        digits.push_back('-');
    return std::string(digits.rbegin(), digits.rend());
}

} // namespace BaseUtils
} // namespace Wg
