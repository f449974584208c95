#pragma once

// Narrow-text integer formatting for log lines and other byte-string uses.

#include <cstdint>
#include <string>

#include "BaseUtils/EFormatNumberFlag.h"

namespace Wg {
namespace BaseUtils {

// Decimal text of nValue; with bGroup, thousands are separated by commas
// ("-1,234,567"). The result always parses back with std::stoll once the
// commas are removed.
std::string formatIntNumber(std::int64_t nValue, bool bGroup = false);

// Decimal text of nValue with at least nMinDigits digits (zero-padded, 0 or
// less = no padding; at most 32). Flags: FormatNumber_Group separates
// thousands with ',', FormatNumber_Sign puts '+' before positive values;
// FormatNumber_TrimZeros has no effect on integers. Without FormatNumber_Group
// the text parses back with std::stoll and QString::toLongLong.
std::string formatIntNumber(std::int64_t nValue, int nMinDigits, FormatNumberFlags flags);

} // namespace BaseUtils
} // namespace Wg
