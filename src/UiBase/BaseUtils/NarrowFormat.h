#pragma once

// Narrow-text integer formatting for log lines and other byte-string uses.

#include <cstdint>
#include <string>

namespace Wg {
namespace BaseUtils {

// Number flags of edit fields and formatters: how a number is displayed.
enum ENumberFlag {
    NumberFlag_None = 0,      // plain digits
    NumberFlag_Thousands = 1, // thousands separated by commas: "1,234,567"
};

// Decimal text of nValue, left-padded with zeros to nMinDigits digits, with
// thousands separators when nNumberFlag has NumberFlag_Thousands. The result
// parses back with std::stoll once the commas are removed.
std::string formatIntNumber(std::int64_t nValue, int nMinDigits = 0, int nNumberFlag = 0);

} // namespace BaseUtils
} // namespace Wg
