#pragma once

// The one reader of number texts in the library: edits, validators and
// formatNumberString all take a typed or shown number apart with
// scanNumberText and then apply their own rules to the pieces (whether
// grouping must be well formed, whether a lone sign is a number yet).
// Text: optional '+'/'-', integer digits with optional ',' separators,
// optional '.' and fraction digits, optionally an exponent; ASCII digits only,
// no blanks (callers trim), C locale whatever the default locale is.

#include <QString>

#include "BaseUtils/CFlags.h"

namespace Wg {

enum ENumberScanFlag {
    NumberScan_None = 0x0,
    // No point and no fraction: an integer text.
    NumberScan_Integer = 0x1,
    // An exponent "e[+-]digits" may follow the number.
    NumberScan_Exponent = 0x2,
};
using NumberScanFlags = CFlags<ENumberScanFlag>;

struct NumberText
{
    bool bNegative = false;
    QString qsInt; // integer digits without separators, leading zeros kept
    bool bPoint = false;
    QString qsFrac; // fraction digits
    QString qsExp; // exponent with its sign, without the 'e'; empty without one
    bool bGrouped = false; // ',' separators among the integer digits
    // Separators in groups of three, the first group one to three digits.
    bool bGroupsOk = true;
    bool bLeadingSeparator = false; // a ',' before the first digit

    bool hasDigits() const { return !qsInt.isEmpty() || !qsFrac.isEmpty(); }
    bool wellGrouped() const { return !bGrouped || bGroupsOk; }
    bool isZero() const;
    // Integer digits after the leading zeros.
    int significantIntDigits() const;
    // Canonical text for QString::toDouble / toLongLong: no separators, "0"
    // for missing integer digits, no negative zero, no empty fraction.
    QString plain() const;
    // The text as typed minus its separators and a '+': a '-', the point and
    // zeros kept ("-0.", "007").
    QString joined() const;
};

// Reads qsText into out; false (out then undefined) for any other character,
// a second point, a separator after the point, a point with
// NumberScan_Integer, or a malformed exponent.
bool scanNumberText(const QString &qsText, NumberText &out, NumberScanFlags flags = {});

// Integer digits grouped by ',' in threes: "1234567" -> "1,234,567".
QString groupThousands(const QString &qsDigits);

} // namespace Wg
