#pragma once

// Narrow-text integer formatting for log lines and other byte-string uses.

#include <cstdint>
#include <string>

namespace Wg {
namespace BaseUtils {

// Decimal text of nValue; with bGroup, thousands are separated by commas
// ("-1,234,567"). The result always parses back with std::stoll once the
// commas are removed.
std::string formatIntNumber(std::int64_t nValue, bool bGroup = false);

} // namespace BaseUtils
} // namespace Wg
