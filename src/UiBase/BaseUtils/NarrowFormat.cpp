#include "BaseUtils/NarrowFormat.h"

#include <algorithm>

namespace Wg {
namespace BaseUtils {

namespace {
constexpr int kMaxMinDigits = 32;
}

std::string formatIntNumber(std::int64_t nValue, bool bGroup)
{
    return formatIntNumber(nValue, 0, bGroup ? FormatNumber_Group : FormatNumber_None);
}

std::string formatIntNumber(std::int64_t nValue, int nMinDigits, FormatNumberFlags flags)
{
    const bool bNegative = nValue < 0;
    const bool bGroup = flags.testFlag(FormatNumber_Group);
    nMinDigits = std::clamp(nMinDigits, 1, kMaxMinDigits);
    // Work on the unsigned magnitude so INT64_MIN does not overflow.
    std::uint64_t nMag
        = bNegative ? 0u - static_cast<std::uint64_t>(nValue) : static_cast<std::uint64_t>(nValue);
    std::string digits;
    int nCount = 0;
    while (nMag != 0 || nCount < nMinDigits) {
        if (bGroup && nCount > 0 && nCount % 3 == 0)
            digits.push_back(',');
        digits.push_back(static_cast<char>('0' + nMag % 10));
        nMag /= 10;
        ++nCount;
    }
    if (bNegative)
        digits.push_back('-');
    else if (nValue > 0 && flags.testFlag(FormatNumber_Sign))
        digits.push_back('+');
    return std::string(digits.rbegin(), digits.rend());
}

} // namespace BaseUtils
} // namespace Wg
