#include "ParamTables/ParamTableText.h"

#include <QCoreApplication>
#include <QValidator>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/WgTranslation.h"
#include "BaseUtils/WgLog.h"
#include "FormatKit/NumberFormat.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

#include <cmath>
#include <limits>

namespace Wg {
namespace ParamTableText {

namespace {
// A double step at most this far from zero counts as no step.
constexpr double kZeroStep = 1e-5;

// formatPriceDoubleNumber with the tick's decimals worked out once per tick:
// a table's rows mostly share one tick, and finding a tick's decimals costs
// as much as rendering the number.
// formatDoubleNumber's text of a value that is exactly a number of nDecimals
// decimals (as most prices are: 10.5 on the 0.01 tick), written from the
// integer count of 10^-nDecimals it holds; false for any other value, which
// goes the long way. Below kExactLimit units a double's step is under a
// tenth of a unit, so that count is the value's only text of nDecimals
// decimals, which its shortest text, padded with zeros, is too.
bool exactDecimalText(double dValue, int nDecimals, QString *pText)
{
    static constexpr double kPow10[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };
    constexpr int kMaxDecimals = 9;
    constexpr double kExactLimit = 1e15;
    if (nDecimals < 0 || nDecimals > kMaxDecimals)
        return false;
    const double dScaled = dValue * kPow10[nDecimals];
    if (!(std::fabs(dScaled) < kExactLimit))
        return false;
    const double dUnits = std::nearbyint(dScaled);
    // The division is exact to the last bit: the units read back as the value.
    if (dUnits / kPow10[nDecimals] != dValue)
        return false;
    const qint64 nUnits = static_cast<qint64>(dUnits);
    QString qsText = QString::number(nUnits < 0 ? -nUnits : nUnits);
    if (qsText.size() <= nDecimals)
        qsText.prepend(QString(nDecimals + 1 - qsText.size(), QLatin1Char('0')));
    if (nDecimals > 0)
        qsText.insert(qsText.size() - nDecimals, QLatin1Char('.'));
    // A zero has no sign ("-0.00" reads as a fault).
    if (nUnits < 0)
        qsText.prepend(QLatin1Char('-'));
    *pText = qsText;
    return true;
}

QString priceText(double dValue, double dTick)
{
    thread_local double tLastTick = std::numeric_limits<double>::quiet_NaN();
    thread_local int tLastDecimals = 2;
    if (!(dTick == tLastTick)) {
        tLastDecimals = tickDecimals(dTick);
        tLastTick = dTick;
    }
    QString qsText;
    if (exactDecimalText(dValue, tLastDecimals, &qsText))
        return qsText;
    return formatDoubleNumber(dValue, tLastDecimals, {}, false, invalidNumberText());
}
} // namespace

double checkedPrecision(double dPrecision, double dCurrent, const QObject *pDelegate, int nId)
{
    if (std::isnan(dPrecision)) {
        WG_LOG_WARN(pDelegate, "item %1%: a precision that is not a number is refused", nId);
        return dCurrent;
    }
    const double dClamped = qBound(0.0, dPrecision, kMaxPrecision);
    if (dClamped != dPrecision)
        WG_LOG_WARN(pDelegate, "item %1%: precision %2% taken as %3% decimals", nId, dPrecision,
                    dClamped);
    return dClamped;
}

QString offText()
{
    // Read back by the check rows' parsers on every value read, so the text
    // is looked up again only when Wg::installTranslator changes the language
    // (install it before the tables are made).
    static int s_nGeneration = -1;
    static QString s_qsOff;
    if (s_nGeneration != translationGeneration()) {
        s_qsOff = QCoreApplication::translate("Wg::ParamTableText", "不启用");
        s_nGeneration = translationGeneration();
    }
    return s_qsOff;
}

const QString &timeFormat()
{
    static const QString s_qsFormat = QStringLiteral("hh:mm:ss");
    return s_qsFormat;
}

QString timeText(const QTime &time)
{
    if (!time.isValid())
        return time.toString(timeFormat());
    // "hh:mm:ss" by hand: QTime::toString goes through the calendar's
    // formatter, which costs a large table's build a twentieth of its time.
    const auto digit = [](int n) { return QChar(QLatin1Char(char('0' + n))); };
    const QChar text[] = { digit(time.hour() / 10),   digit(time.hour() % 10),   QLatin1Char(':'),
                           digit(time.minute() / 10), digit(time.minute() % 10), QLatin1Char(':'),
                           digit(time.second() / 10), digit(time.second() % 10) };
    return QString(text, int(sizeof(text) / sizeof(text[0])));
}

QString invalidNumberText()
{
    return QCoreApplication::translate("Wg::ParamTableText", "非法值");
}

double roundHalfAway(double dValue)
{
    return dValue > 0 ? std::floor(dValue + 0.5) : std::ceil(dValue - 0.5);
}

int truncToInt(double dValue)
{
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
    if (qsUnit.isEmpty())
        return QString();
    QString qsSuffix;
    qsSuffix.reserve(qsUnit.size() + 1);
    qsSuffix += QLatin1Char(' ');
    qsSuffix += qsUnit;
    return qsSuffix;
}

QString cutBefore(const QString &qsText, const QString &qsMarker)
{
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
        const double dLimit = 9.2e18;
        const qlonglong nValue = static_cast<qlonglong>(
            dRounded > dLimit ? dLimit : (dRounded < -dLimit ? -dLimit : dRounded));
        return QString::number(nValue) + qsSuffix;
    }
    if (nType == QVariant::Double) {
        const bool bZero = bExactZeroStep ? dStep == 0.0 : std::fabs(dStep) <= kZeroStep;
        if (bZero)
            return formatDoubleNumber(dValue, 2, {}, false, invalidNumberText()) + qsSuffix;
        return priceText(dValue, dStep) + qsSuffix;
    }
    return qsSuffix;
}

QString rangeText(int nType, double dValue, double dTick, const QString &qsUnit,
                  const QString &qsSeparator)
{
    const QString qsSuffix = unitSuffix(qsUnit);
    if (nType == QVariant::Int) {
        const int nLower = truncToInt(dValue);
        return formatIntNumber(nLower) + qsSeparator
            + formatIntNumber(static_cast<qint64>(nLower) + 1) + qsSuffix;
    }
    if (nType == QVariant::Double) {
        if (dTick != 0.0)
            return priceText(dValue, dTick) + qsSeparator + priceText(dValue + 1, dTick) + qsSuffix;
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
            return priceText(dValue, dStep) + unitSuffix(qsUnit);
        return formatDoubleNumber(dValue, 2, {}, false, invalidNumberText()) + unitSuffix(qsUnit);
    }
    return QString();
}

QString textBeforeUnit(const QString &qsText, const QString &qsUnit)
{
    return cutBefore(qsText, qsUnit);
}

double numberBeforeUnit(const QString &qsText, const QString &qsUnit)
{
    const int nPos = qsUnit.isEmpty() ? -1 : qsText.indexOf(qsUnit);
    return nPos < 0 ? qsText.toDouble() : qsText.leftRef(nPos).toDouble();
}

namespace {

// The upper end without the unit: the usual "2.00 元" is cut in place; a unit
// elsewhere, or more than once, is removed from a copy.
QStringRef upperWithoutUnit(const QStringRef &upper, const QString &qsUnit, QString *pqsStorage)
{
    if (qsUnit.isEmpty())
        return upper;
    const int nPos = upper.indexOf(qsUnit);
    if (nPos < 0)
        return upper;
    const QStringRef rest = upper.mid(nPos + qsUnit.size());
    if (rest.trimmed().isEmpty())
        return upper.left(nPos);
    *pqsStorage = upper.toString();
    pqsStorage->remove(qsUnit);
    return QStringRef(pqsStorage);
}

// The two ends as text references into qsText (or into *pqsStorage).
bool rangeRefs(const QString &qsText, const QString &qsSeparator, const QString &qsUnit,
               QStringRef *pLower, QStringRef *pUpper, QString *pqsStorage)
{
    if (qsSeparator.isEmpty())
        return false;
    const int nPos = qsText.indexOf(qsSeparator);
    if (nPos < 0 || qsText.indexOf(qsSeparator, nPos + qsSeparator.size()) >= 0)
        return false;
    *pLower = qsText.leftRef(nPos).trimmed();
    *pUpper
        = upperWithoutUnit(qsText.midRef(nPos + qsSeparator.size()), qsUnit, pqsStorage).trimmed();
    return true;
}

// Decimals written in a plain number text; -1 for an exponent form.
int writtenDecimals(const QStringRef &number)
{
    const int nPoint = number.indexOf(QLatin1Char('.'));
    if (number.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return -1;
    return nPoint < 0 ? 0 : number.size() - nPoint - 1;
}

double roundedTo(const QStringRef &number, int nDecimals)
{
    const double dValue = number.toDouble();
    // A text with no more decimals than asked for reads back unchanged.
    const int nWritten = writtenDecimals(number);
    if (nWritten >= 0 && nDecimals >= 0 && nWritten <= nDecimals)
        return dValue;
    return QString::number(dValue, 'f', nDecimals).toDouble();
}

} // namespace

bool splitRange(const QString &qsText, const QString &qsSeparator, const QString &qsUnit,
                QString *pqsLower, QString *pqsUpper)
{
    QStringRef lower, upper;
    QString qsStorage;
    const bool bOk = rangeRefs(qsText, qsSeparator, qsUnit, &lower, &upper, &qsStorage);
    if (pqsLower)
        *pqsLower = bOk ? lower.toString() : QString();
    if (pqsUpper)
        *pqsUpper = bOk ? upper.toString() : QString();
    return bOk;
}

QPair<int, int> rangeInts(const QString &qsText, const QString &qsSeparator, const QString &qsUnit)
{
    QStringRef lower, upper;
    QString qsStorage;
    if (!rangeRefs(qsText, qsSeparator, qsUnit, &lower, &upper, &qsStorage))
        return qMakePair(0, 0);
    return qMakePair(lower.toInt(), upper.toInt());
}

QPair<double, double> rangeDoubles(const QString &qsText, const QString &qsSeparator,
                                   const QString &qsUnit, int nDecimals)
{
    QStringRef lower, upper;
    QString qsStorage;
    if (!rangeRefs(qsText, qsSeparator, qsUnit, &lower, &upper, &qsStorage))
        return qMakePair(0.0, 0.0);
    return qMakePair(roundedTo(lower, nDecimals), roundedTo(upper, nDecimals));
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
    return it.value();
}

QString fixUpLogged(QString qsValue, const QValidator *pValidator, int nId)
{
    const bool bLog
        = CLogCenter::instance()->fileLogEnabled(kLogCategory) && dbgLogger()->isDebugEnabled();
    if (bLog)
        wgDebugLog(kLogCategory,
                   "Cell (%p) %d (is_int_validator=%d, is_double_validator=%d) value before fixup "
                   ": %s",
                   static_cast<const void *>(pValidator), nId,
                   qobject_cast<const CIntValidator *>(pValidator) ? 1 : 0,
                   qobject_cast<const CDoubleValidator *>(pValidator) ? 1 : 0,
                   qsValue.toUtf8().constData());
    if (pValidator)
        pValidator->fixup(qsValue);
    if (bLog)
        wgDebugLog(kLogCategory, "Cell (%p) %d value after fixup : %s",
                   static_cast<const void *>(pValidator), nId, qsValue.toUtf8().constData());
    return qsValue;
}

int validatorIntStep(const CParamCellUnitInfo &info)
{
    return info.hasStep() ? info.stepInt() : CParamCellUnitInfo::kNoIntStep;
}

double validatorDoubleStep(const CParamCellUnitInfo &info)
{
    return info.hasStep() ? info.stepDouble() : std::numeric_limits<double>::infinity();
}

int validatorIntStep(double dTick)
{
    const int nStep = truncToInt(dTick);
    return CParamCellUnitInfo::isIntStep(nStep) ? nStep : CParamCellUnitInfo::kNoIntStep;
}

double validatorDoubleStep(double dTick)
{
    return CParamCellUnitInfo::isDoubleStep(dTick) ? dTick
                                                   : std::numeric_limits<double>::infinity();
}

} // namespace ParamTableText
} // namespace Wg
