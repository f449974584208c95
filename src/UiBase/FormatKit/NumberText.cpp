/*
 * Splits a number text into sign, integer, fraction and exponent pieces, and puts such pieces back
 * together as text. scanNumberText makes one pass over the characters and notes grouping faults in
 * flags instead of rejecting them, which leaves that decision to the caller. plain() and joined()
 * then rebuild the text from the pieces, the first normalised and the second close to what was
 * typed.
 */
#include "FormatKit/NumberText.h"

#include <algorithm>

namespace Wg {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allZeros(const QString &qs)
{
    return std::all_of(qs.begin(), qs.end(), [](QChar c) { return c == QLatin1Char('0'); });
}

} // namespace

bool NumberText::isZero() const
{
    return allZeros(qsInt) && allZeros(qsFrac);
}

int NumberText::significantIntDigits() const
{
    int nLead = 0;
    while (nLead < qsInt.size() && qsInt[nLead] == QLatin1Char('0'))
        ++nLead;
    return qsInt.size() - nLead;
}

QString NumberText::plain() const
{
    // "-0.0" becomes "0.0", while "-0.5" keeps its sign.
    QString qs = bNegative && !isZero() ? QStringLiteral("-") : QString();
    qs += qsInt.isEmpty() ? QStringLiteral("0") : qsInt;
    if (!qsFrac.isEmpty())
        qs += QLatin1Char('.') + qsFrac;
    if (!qsExp.isEmpty())
        qs += QLatin1Char('e') + qsExp;
    return qs;
}

QString NumberText::joined() const
{
    QString qs = bNegative ? QStringLiteral("-") : QString();
    qs += qsInt;
    if (bPoint)
        qs += QLatin1Char('.') + qsFrac;
    if (!qsExp.isEmpty())
        qs += QLatin1Char('e') + qsExp;
    return qs;
}

bool scanNumberText(const QString &qsText, NumberText &out, NumberScanFlags flags)
{
    out = NumberText();
    const int nSize = qsText.size();
    int i = 0;
    if (i < nSize && (qsText[i] == QLatin1Char('+') || qsText[i] == QLatin1Char('-'))) {
        out.bNegative = qsText[i] == QLatin1Char('-');
        ++i;
    }
    int nGroup = 0; // digits since the last separator
    int nGroups = 0; // separators seen
    for (; i < nSize; ++i) {
        const QChar c = qsText[i];
        if (isAsciiDigit(c)) {
            (out.bPoint ? out.qsFrac : out.qsInt).append(c);
            ++nGroup;
        } else if (c == QLatin1Char(',') && !out.bPoint) {
            // The first group may have one to three digits, later ones exactly three: "1234,567"
            // fails at its comma, "1,23,456" at the second.
            if (nGroups == 0 ? (nGroup < 1 || nGroup > 3) : nGroup != 3)
                out.bGroupsOk = false;
            if (out.qsInt.isEmpty())
                out.bLeadingSeparator = true;
            out.bGrouped = true;
            ++nGroups;
            nGroup = 0;
        } else if (c == QLatin1Char('.') && !out.bPoint && !flags.testFlag(NumberScan_Integer)) {
            // Checks the last integer group now, because nGroup goes on counting through the
            // fraction.
            if (out.bGrouped && nGroup != 3)
                out.bGroupsOk = false;
            out.bPoint = true;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E'))
                   && flags.testFlag(NumberScan_Exponent) && out.hasDigits()) {
            // Leaves i on the 'e', which is how the code after the loop knows an exponent follows.
            break;
        } else {
            return false;
        }
    }
    if (out.bGrouped && !out.bPoint && nGroup != 3)
        out.bGroupsOk = false;
    if (i < nSize) {
        // The exponent: 'e', an optional sign, at least one digit.
        int j = i + 1;
        if (j < nSize && (qsText[j] == QLatin1Char('+') || qsText[j] == QLatin1Char('-')))
            ++j;
        if (j == nSize)
            return false;
        for (int k = j; k < nSize; ++k) {
            if (!isAsciiDigit(qsText[k]))
                return false;
        }
        out.qsExp = qsText.mid(i + 1);
    }
    // Success does not mean there are digits: an empty text, "-" and "." also get here, so callers
    // check hasDigits().
    return true;
}

QString groupThousands(const QString &qsDigits)
{
    QString qs;
    const int nSize = qsDigits.size();
    qs.reserve(nSize + nSize / 3);
    for (int i = 0; i < nSize; ++i) {
        // Counts from the right: with seven digits, commas go before indexes 1 and 4.
        if (i > 0 && (nSize - i) % 3 == 0)
            qs += QLatin1Char(',');
        qs += qsDigits[i];
    }
    return qs;
}

} // namespace Wg
