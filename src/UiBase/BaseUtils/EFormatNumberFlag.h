#pragma once

// Options of FormatKit's number formatters; BaseUtils::ENumberFlag uses the
// same bits. With no flags a number text reads back with QString::toDouble /
// toInt; FormatNumber_Group text reads back once FormatKit's formatNumberString
// has removed the separators.

#include "BaseUtils/CFlags.h"

namespace Wg {

enum EFormatNumberFlag {
    FormatNumber_None = 0x0,
    // Thousands separated by ',' in the integer part: "1,234,567.5".
    FormatNumber_Group = 0x1,
    // A '+' in front of positive non-zero numbers: "+12.50".
    FormatNumber_Sign = 0x2,
    // Trailing zeros of the decimals dropped, and the point with them: "12.5", "12".
    FormatNumber_TrimZeros = 0x4,
};

using FormatNumberFlags = CFlags<EFormatNumberFlag>;

} // namespace Wg
