#pragma once

// Number texts for cells, tables and tips. Without flags every text reads back
// with QString::toDouble / QString::toInt (C locale: '.' as the point, no
// grouping). Text made with FormatNumber_Group reads back after
// formatNumberString, which removes the separators.
// Rounding is half away from zero on the shortest decimal form of the value,
// so 2.675 at 2 decimals gives "2.68" although its binary value lies below.
// Non-finite values (and long doubles beyond the double range) cannot be read
// back, so they give the caller's invalid text instead.

#include <QString>
#include <QtGlobal>

#include "BaseUtils/EFormatNumberFlag.h"

namespace Wg {

// Most decimals a formatter writes; larger counts are cut to this.
constexpr int kMaxFormatDecimals = 30;

// ldValue with exactly nDecimals decimals (negative counts as 0). bTruncate
// cuts the further digits toward zero instead of rounding. Flags: see
// EFormatNumberFlag. qsInvalid is returned for NaN and infinities.
QString formatDoubleNumber(long double ldValue, int nDecimals = 2, FormatNumberFlags flags = {},
                           bool bTruncate = false, const QString &qsInvalid = QStringLiteral("--"));

// A price with exactly the decimals of the tick (see tickDecimals), rounded
// half away from zero; qsInvalid for NaN and infinities.
QString formatPriceDoubleNumber(long double ldValue, double dTick,
                                const QString &qsInvalid = QStringLiteral("--"));

// Decimals a tick shows: 0.01 -> 2, 0.005 -> 3, 0.25 -> 2, 1 and 100 -> 0.
// A tick of 0, a negative tick's magnitude counts; 0 and non-finite ticks give
// 2, the precision callers use when a value has no tick.
int tickDecimals(double dTick);

// Integer text with at least nMinDigits digits (zero-padded; 0 = none).
// FormatNumber_Group and FormatNumber_Sign apply; FormatNumber_TrimZeros does
// nothing here.
QString formatIntNumber(qint64 nValue, int nMinDigits = 0, FormatNumberFlags flags = {});

// Turns a displayed number back into plain number text: surrounding and inner
// white space and the ',' grouping separators are removed, full-width digits,
// signs, points and commas (from Chinese input methods) become ASCII. A text
// that is no number after that is returned trimmed and otherwise unchanged, so
// a validator still sees what the user typed.
QString formatNumberString(const QString &qsText);

} // namespace Wg
