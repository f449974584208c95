#pragma once

// Narrow-text integer formatting for log lines and other byte-string uses.

#include <cstdint>
#include <string>

namespace Wg {
namespace BaseUtils {

// Number flags of edit fields and formatters: how a number is displayed. The
// bits are those of Wg::EFormatNumberFlag (BaseUtils/EFormatNumberFlag.h).
enum ENumberFlag {
    NumberFlag_None = 0, // plain digits
    NumberFlag_Thousands = 1, // thousands separated by commas: "1,234,567"
    NumberFlag_Sign = 2, // '+' in front of positive numbers: "+25"
};

// Decimal text of nValue, left-padded with zeros to nMinDigits digits (at most
// 32), with thousands separators when nNumberFlag has NumberFlag_Thousands and
// a '+' before positive values with NumberFlag_Sign. Other bits are ignored.
// The result parses back with std::stoll once the commas are removed.
std::string formatIntNumber(std::int64_t nValue, int nMinDigits = 0, int nNumberFlag = 0);

} // namespace BaseUtils
} // namespace Wg
