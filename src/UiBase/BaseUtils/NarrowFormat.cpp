/*
 * Builds the decimal text of an integer backwards, lowest digit first, and reverses it at the end,
 * so separators can be placed by counting digits from the right.
 */
#include "BaseUtils/NarrowFormat.h"

#include <algorithm>

#include "BaseUtils/EFormatNumberFlag.h"

namespace Wg {
namespace BaseUtils {

static_assert(int(NumberFlag_Thousands) == int(FormatNumber_Group)
                  && int(NumberFlag_Sign) == int(FormatNumber_Sign),
              "edit-field number flags and formatter flags share their bits");

namespace {
constexpr int kMaxMinDigits = 32;
}

std::string formatIntNumber(std::int64_t nValue, int nMinDigits, int nNumberFlag)
{
    const bool bGroup = (nNumberFlag & NumberFlag_Thousands) != 0;
    const bool bNegative = nValue < 0;
    // The lower bound of 1 makes the loop run once for zero, giving "0" instead of an empty text.
    nMinDigits = std::clamp(nMinDigits, 1, kMaxMinDigits);
    // Work on the unsigned magnitude so INT64_MIN does not overflow.
    std::uint64_t nMag
        = bNegative ? 0u - static_cast<std::uint64_t>(nValue) : static_cast<std::uint64_t>(nValue);
    std::string digits;
    int nCount = 0;
    while (nMag != 0 || nCount < nMinDigits) {
        // Padding zeros are grouped as well: 5 with four digits collects "500,0" and is returned
        // as "0,005".
        if (bGroup && nCount > 0 && nCount % 3 == 0)
            digits.push_back(',');
        digits.push_back(static_cast<char>('0' + nMag % 10));
        nMag /= 10;
        ++nCount;
    }
    // Appended last to come out first, and not counted as a digit.
    if (bNegative)
        digits.push_back('-');
    else if (nValue > 0 && (nNumberFlag & NumberFlag_Sign) != 0)
        digits.push_back('+');
    return std::string(digits.rbegin(), digits.rend());
}

} // namespace BaseUtils
} // namespace Wg
