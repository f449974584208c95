#include "FormatKit/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

#include "BaseUtils/NarrowFormat.h"
#include "FormatKit/NumberText.h"

namespace Wg {

namespace {

// Decimal digits of a finite non-negative double in its shortest round-trip
// form: value = 0.DIGITS x 10^nPoint.
struct DecimalDigits
{
    QString qsDigits;
    int nPoint = 0;
};

DecimalDigits shortestDigits(double dMagnitude)
{
    // "d.ddde+xx": the shortest text that reads back as the same double.
    const QString qsE = QString::number(dMagnitude, 'e', QLocale::FloatingPointShortest);
    const int nE = qsE.indexOf(QLatin1Char('e'));
    DecimalDigits d;
    d.qsDigits = qsE.left(nE).remove(QLatin1Char('.'));
    d.nPoint = qsE.mid(nE + 1).toInt() + 1;
    // Trailing zeros carry no value ("0e+00", "1e+02").
    while (d.qsDigits.size() > 1 && d.qsDigits.endsWith(QLatin1Char('0')))
        d.qsDigits.chop(1);
    return d;
}

// Adds one unit in the last place of a string of decimal digits; returns
// whether a carry came out of the first digit.
bool incrementDigits(QString &qsDigits)
{
    for (int i = qsDigits.size() - 1; i >= 0; --i) {
        if (qsDigits[i] != QLatin1Char('9')) {
            qsDigits[i] = QChar(qsDigits[i].unicode() + 1);
            return false;
        }
        qsDigits[i] = QLatin1Char('0');
    }
    return true;
}

} // namespace

QString formatDoubleNumber(long double ldValue, int nDecimals, FormatNumberFlags flags,
                           bool bTruncate, const QString &qsInvalid)
{
    // A long double beyond the double range could not be read back by the
    // callers' toDouble; checked before the cast, which would be undefined.
    if (!std::isfinite(ldValue)
        || std::fabs(ldValue) > static_cast<long double>(std::numeric_limits<double>::max()))
        return qsInvalid;
    const double dValue = static_cast<double>(ldValue);
    nDecimals = std::clamp(nDecimals, 0, kMaxFormatDecimals);

    const DecimalDigits d = shortestDigits(std::fabs(dValue));
    QString qsInt;
    QString qsFrac;
    if (d.nPoint <= 0) {
        qsInt = QStringLiteral("0");
        qsFrac = QString(-d.nPoint, QLatin1Char('0')) + d.qsDigits;
    } else if (d.nPoint >= d.qsDigits.size()) {
        qsInt = d.qsDigits + QString(d.nPoint - d.qsDigits.size(), QLatin1Char('0'));
    } else {
        qsInt = d.qsDigits.left(d.nPoint);
        qsFrac = d.qsDigits.mid(d.nPoint);
    }

    if (qsFrac.size() > nDecimals) {
        // Working on the magnitude, rounding half up is half away from zero.
        const bool bUp = !bTruncate && qsFrac[nDecimals] >= QLatin1Char('5');
        qsFrac.truncate(nDecimals);
        if (bUp) {
            QString qsAll = qsInt + qsFrac;
            if (incrementDigits(qsAll))
                qsAll.prepend(QLatin1Char('1'));
            qsInt = qsAll.left(qsAll.size() - nDecimals);
            qsFrac = qsAll.right(nDecimals);
        }
    } else {
        qsFrac += QString(nDecimals - qsFrac.size(), QLatin1Char('0'));
    }

    if (flags.testFlag(FormatNumber_TrimZeros)) {
        while (qsFrac.endsWith(QLatin1Char('0')))
            qsFrac.chop(1);
    }

    // "-0.00" would read back fine but looks like a bug to the user.
    const auto isZero = [](const QString &qs) {
        return std::all_of(qs.begin(), qs.end(), [](QChar c) { return c == QLatin1Char('0'); });
    };
    const bool bZero = isZero(qsInt) && isZero(qsFrac);

    QString qs;
    if (dValue < 0 && !bZero)
        qs += QLatin1Char('-');
    else if (dValue > 0 && !bZero && flags.testFlag(FormatNumber_Sign))
        qs += QLatin1Char('+');
    qs += flags.testFlag(FormatNumber_Group) ? groupThousands(qsInt) : qsInt;
    if (!qsFrac.isEmpty())
        qs += QLatin1Char('.') + qsFrac;
    return qs;
}

int tickDecimals(double dTick)
{
    if (!std::isfinite(dTick) || dTick == 0.0)
        return 2;
    const DecimalDigits d = shortestDigits(std::fabs(dTick));
    return std::clamp(static_cast<int>(d.qsDigits.size()) - d.nPoint, 0, kMaxFormatDecimals);
}

QString formatPriceDoubleNumber(long double ldValue, double dTick, const QString &qsInvalid)
{
    return formatDoubleNumber(ldValue, tickDecimals(dTick), FormatNumber_None, false, qsInvalid);
}

QString formatIntNumber(qint64 nValue, int nMinDigits, FormatNumberFlags flags)
{
    return QString::fromStdString(BaseUtils::formatIntNumber(nValue, nMinDigits, flags.toInt()));
}

QString formatNumberString(const QString &qsText)
{
    QString qs;
    qs.reserve(qsText.size());
    for (QChar c : qsText) {
        const ushort u = c.unicode();
        // Full-width forms U+FF01..U+FF5E map onto ASCII 0x21..0x7E.
        if (u >= 0xFF01 && u <= 0xFF5E)
            c = QChar(u - 0xFF01 + 0x21);
        if (c.isSpace() || c == QLatin1Char(','))
            continue;
        qs += c;
    }
    NumberText number;
    if (scanNumberText(qs, number, NumberScan_Exponent) && number.hasDigits())
        return qs;
    return qsText.trimmed();
}

} // namespace Wg
