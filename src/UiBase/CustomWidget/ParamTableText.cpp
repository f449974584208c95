/*
 * Builds the texts that show a number with its unit, and reads the number back from an editor's
 * text. The value's QVariant type picks whole-number or decimal formatting, and a step of zero
 * picks plain decimals over step-based ones. The unit is appended after one space, and
 * editorNumber() cuts at that same suffix. Two properties set on an editor let a closed one report
 * its finish only once.
 */
#include "CustomWidget/ParamTableText.h"

#include "FormatKit/NumberFormat.h"

namespace Wg {
namespace ParamTableText {

namespace {
// A double step at most this far from zero counts as no step.
constexpr double kZeroStep = 1e-5;
} // namespace

QString invalidNumberText()
{
    return QStringLiteral("非法值");
}

double roundHalfAway(double dValue)
{
    // 2.5 becomes 3 and -2.5 becomes -3; NaN fails the comparison and stays NaN through ceil().
    return dValue > 0 ? std::floor(dValue + 0.5) : std::ceil(dValue - 0.5);
}

int truncToInt(double dValue)
{
    // NaN fails both limit checks below, so it has to be caught first. The limits come before the
    // cast because converting a double outside the int range is undefined; infinities end at
    // INT_MAX or INT_MIN.
    if (std::isnan(dValue))
        return 0;
    if (dValue >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (dValue <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(dValue);
}

int roundToInt(double dValue)
{
    return truncToInt(roundHalfAway(dValue));
}

QString unitSuffix(const QString &qsUnit)
{
    return qsUnit.isEmpty() ? QString() : QLatin1Char(' ') + qsUnit;
}

QString cutBefore(const QString &qsText, const QString &qsMarker)
{
    // indexOf() finds an empty marker at position 0, which would cut the whole text away.
    if (qsMarker.isEmpty())
        return qsText;
    const int nPos = qsText.indexOf(qsMarker);
    return nPos < 0 ? qsText : qsText.left(nPos);
}

QString numericText(int nType, double dValue, double dStep, const QString &qsUnit,
                    bool bExactZeroStep)
{
    const QString qsSuffix = unitSuffix(qsUnit);
    if (nType == QVariant::Int) {
        const double dRounded = roundHalfAway(dValue);
        // Out of the 64-bit range the digits mean nothing; keep the text finite.
        if (!std::isfinite(dRounded))
            return invalidNumberText() + qsSuffix;
        // Just below 2^63 (about 9.22e18), so the cast stays defined: 1e19 shows as
        // 9200000000000000000.
        const double dLimit = 9.2e18;
        const qlonglong nValue = static_cast<qlonglong>(
            dRounded > dLimit ? dLimit : (dRounded < -dLimit ? -dLimit : dRounded));
        return QString::number(nValue) + qsSuffix;
    }
    if (nType == QVariant::Double) {
        // A step of 0.000005 counts as a real step when bExactZeroStep is set; otherwise it falls
        // under kZeroStep and the value is formatted without a step.
        const bool bZero = bExactZeroStep ? dStep == 0.0 : std::fabs(dStep) <= kZeroStep;
        if (bZero)
            return formatDoubleNumber(dValue, 2, {}, false, invalidNumberText()) + qsSuffix;
        return formatPriceDoubleNumber(dValue, dStep, invalidNumberText()) + qsSuffix;
    }
    return qsSuffix;
}

QString rangeText(int nType, double dValue, double dTick, const QString &qsUnit,
                  const QString &qsSeparator)
{
    const QString qsSuffix = unitSuffix(qsUnit);
    if (nType == QVariant::Int) {
        // Cuts toward zero: 7.9 gives 7 and 8, -7.9 gives -7 and -6. The upper end is computed in
        // 64 bits because adding 1 to INT_MAX would overflow an int.
        const int nLower = truncToInt(dValue);
        return formatIntNumber(nLower) + qsSeparator
            + formatIntNumber(static_cast<qint64>(nLower) + 1) + qsSuffix;
    }
    if (nType == QVariant::Double) {
        if (dTick != 0.0)
            return formatPriceDoubleNumber(dValue, dTick, invalidNumberText()) + qsSeparator
                + formatPriceDoubleNumber(dValue + 1, dTick, invalidNumberText()) + qsSuffix;
        return formatDoubleNumber(dValue, 2, {}, false, invalidNumberText()) + qsSeparator
            + formatDoubleNumber(dValue + 1, 2, {}, false, invalidNumberText()) + qsSuffix;
    }
    return qsSuffix;
}

QString formatIntText(int nValue, const QString &qsUnit)
{
    return formatIntNumber(nValue) + unitSuffix(qsUnit);
}

QString formatDoubleText(int nType, double dValue, double dStep, const QString &qsUnit)
{
    if (nType == QVariant::Int)
        return formatDoubleNumber(roundHalfAway(dValue), 2, {}, false, invalidNumberText())
            + unitSuffix(qsUnit);
    if (nType == QVariant::Double) {
        if (dStep != 0.0)
            return formatPriceDoubleNumber(dValue, dStep, invalidNumberText()) + unitSuffix(qsUnit);
        return formatDoubleNumber(dValue, 2, {}, false, invalidNumberText()) + unitSuffix(qsUnit);
    }
    // Another type gives an empty text without the unit, whereas numericText() and rangeText()
    // still return the suffix.
    return QString();
}

QString textBeforeUnit(const QString &qsText, const QString &qsUnit)
{
    // Cuts at the bare unit, so the space before it stays: "12 kg" with "kg" gives "12 ".
    return cutBefore(qsText, qsUnit);
}

double editorNumber(const QString &qsText, const QString &qsUnit)
{
    const QString qsNumber = qsUnit.isEmpty() ? qsText : cutBefore(qsText, unitSuffix(qsUnit));
    return qsNumber.toDouble();
}

CParamCellUnitInfo &unitRecord(QMap<QString, CParamCellUnitInfo> &mapUnits, const QString &qsUnit)
{
    auto it = mapUnits.find(qsUnit);
    if (it == mapUnits.end()) {
        CParamCellUnitInfo info;
        info.m_qsUnit = qsUnit;
        info.m_nType = QVariant::Int;
        it = mapUnits.insert(qsUnit, info);
    }
    // The reference points into mapUnits, so a caller's changes land in the stored record; it must
    // not be used once that entry is removed.
    return it.value();
}

namespace {
const char *const kClosedProperty = "_wg_editor_closed";
const char *const kReportedProperty = "_wg_editor_reported";
} // namespace

void markEditorClosed(QObject *pEditor)
{
    if (pEditor)
        pEditor->setProperty(kClosedProperty, true);
}

bool takeEditorFinish(QObject *pEditor)
{
    // An editor not marked closed may finish any number of times. After markEditorClosed() the
    // first call returns true and sets the second property, and later calls return false. A null
    // editor also gets true.
    if (!pEditor || !pEditor->property(kClosedProperty).toBool())
        return true;
    if (pEditor->property(kReportedProperty).toBool())
        return false;
    pEditor->setProperty(kReportedProperty, true);
    return true;
}

} // namespace ParamTableText
} // namespace Wg
