#include "UiHelpers/CDoubleValidator.h"

#include <cmath>
#include <limits>

#include "BaseUtils/WgLog.h"
#include "FormatKit/NumberText.h"

namespace Wg {

namespace {

// Caps the decimals used for formatting and for the scaled step, so powers of ten up to this one
// fit a qint64 and stay below kMaxExact.
constexpr int kMaxPrecision = 15;
// Four units in the last place, relative; kept as one factor so DBL_MAX * it stays finite.
constexpr double kUlps4 = 4 * DBL_EPSILON;
// Largest grid count kept in 64-bit arithmetic, well inside qint64 and exact in a double.
constexpr double kMaxExact = 9.0e15;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Integer digits the widest bound has; a text with more is out of range for good.
int integerDigitCap(double dLo, double dHi)
{
    // Only the larger magnitude matters: bounds of -20 and 1500 allow four digits. An infinite
    // bound allows as many as the largest double has, and bounds below 1 still allow one.
    const double dWidest = qMax(std::fabs(dLo), std::fabs(dHi));
    if (!std::isfinite(dWidest))
        return DBL_MAX_10_EXP + 1;
    if (dWidest < 1.0)
        return 1;
    return QString::number(std::floor(dWidest), 'f', 0).size();
}

// Room left for rounding noise of bounds computed by the caller (0.7 - 0.4). Written
// as differences so that a bound of DBL_MAX does not overflow into infinity.
double boundSlack(double dBound)
{
    // A top of 0.7 - 0.4 is slightly less than 0.3, yet a typed 0.3 must pass. The slack is
    // relative, so a bound of zero gets none and is compared exactly.
    return std::isfinite(dBound) ? std::fabs(dBound) * kUlps4 : 0.0;
}

bool belowBound(double dValue, double dLo)
{
    return dValue < dLo && dLo - dValue > boundSlack(dLo);
}

bool aboveBound(double dValue, double dHi)
{
    return dValue > dHi && dValue - dHi > boundSlack(dHi);
}

// Only a finite value counts as in range: an open end admits every number
// but never infinity, which no edit can show or read back.
bool isWithin(double dValue, double dLo, double dHi)
{
    return std::isfinite(dValue) && !belowBound(dValue, dLo) && !aboveBound(dValue, dHi);
}

// n must not exceed 18, the largest power of ten a qint64 holds.
qint64 pow10i(int n)
{
    qint64 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

// "-12.345" from -12345 and 3 decimals.
QString formatScaled(qint64 nScaled, int nDecimals)
{
    const bool bNegative = nScaled < 0;
    // Zeros are added until one digit stands before the dot: 5 with 3 decimals becomes "0005",
    // then "0.005".
    QString qsDigits = QString::number(bNegative ? -nScaled : nScaled);
    if (qsDigits.size() <= nDecimals)
        qsDigits.prepend(QString(nDecimals - qsDigits.size() + 1, QLatin1Char('0')));
    if (nDecimals > 0)
        qsDigits.insert(qsDigits.size() - nDecimals, QLatin1Char('.'));
    if (bNegative)
        qsDigits.prepend(QLatin1Char('-'));
    return qsDigits;
}

QString stripTrailingZeros(QString qs)
{
    // Without this test a whole number such as "100" would shrink to "1".
    if (!qs.contains(QLatin1Char('.')))
        return qs;
    while (qs.endsWith(QLatin1Char('0')))
        qs.chop(1);
    if (qs.endsWith(QLatin1Char('.')))
        qs.chop(1);
    return qs;
}

// The text rounded half away from zero to nKeep decimals, digits only.
void roundDigits(NumberText &text, int nKeep)
{
    if (text.qsFrac.size() <= nKeep)
        return;
    const bool bUp = text.qsFrac[nKeep] >= QLatin1Char('5');
    QString qsAll = text.qsInt + text.qsFrac.left(nKeep);
    if (bUp) {
        int i = qsAll.size() - 1;
        for (; i >= 0; --i) {
            if (qsAll[i] == QLatin1Char('9')) {
                qsAll[i] = QLatin1Char('0');
            } else {
                qsAll[i] = QChar(qsAll[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            qsAll.prepend(QLatin1Char('1'));
    }
    text.qsInt = qsAll.left(qsAll.size() - nKeep);
    text.qsFrac = qsAll.right(nKeep);
}

// Whether the text is a whole multiple of the step. With a short decimal form the
// digits up to the step's decimals are taken modulo the scaled step, and nothing but
// zeros may follow; otherwise a tolerance relative to the step.
bool isOnStep(const NumberText &text, double dValue, double dStep, qint64 nStepScaled,
              int nStepDecimals)
{
    if (nStepScaled > 0) {
        const QString qsDigits = text.qsInt + text.qsFrac.left(nStepDecimals)
            + QString(qMax(0, nStepDecimals - text.qsFrac.size()), QLatin1Char('0'));
        qint64 nRest = 0;
        for (const QChar c : qsDigits)
            nRest = (nRest * 10 + (c.unicode() - '0')) % nStepScaled;
        for (int i = nStepDecimals; i < text.qsFrac.size(); ++i) {
            if (text.qsFrac[i] != QLatin1Char('0'))
                return false;
        }
        return nRest == 0;
    }
    const double dCount = std::fabs(dValue) / dStep;
    if (!(dCount < kMaxExact))
        return true; // the step is finer than the value's own resolution
    const double dSlack = qMax(1e-9, dCount * kUlps4);
    return std::fabs(dCount - std::round(dCount)) <= dSlack;
}

} // namespace

CDoubleValidator::CDoubleValidator(QObject *pParent)
    : QDoubleValidator(pParent)
{
    // Matches the scanner, which has no exponent form.
    setNotation(StandardNotation);
}

CDoubleValidator::CDoubleValidator(double dBottom, double dTop, int nDecimals, QObject *pParent)
    : QDoubleValidator(dBottom, dTop, nDecimals, pParent)
{
    setNotation(StandardNotation);
}

CDoubleValidator::~CDoubleValidator() = default;

void CDoubleValidator::setMinStep(double dStep)
{
    // NaN and both infinities are stored as kNoStep, which also keeps the equality test below
    // meaningful, since NaN never equals itself.
    const double dStored = std::isfinite(dStep) ? dStep : kNoStep;
    if (dStored == m_dMinStep)
        return;
    m_dMinStep = dStored;

    const double dMagnitude = std::fabs(dStored);
    // The working step is the magnitude; zero here means there is no usable step.
    m_dStep = (dMagnitude > 0.0 && dMagnitude < kNoStep) ? dMagnitude : 0.0;
    // The step's short decimal form: the fewest decimals that write it exactly up to
    // rounding noise, so 0.1 * 3 counts as the step 0.3; 1 / 3 has none.
    m_nStepScaled = 0;
    // Holds when no short form is found; a scaled step of zero marks that case for grid(),
    // isOnStep() and fixup().
    m_nStepDecimals = kMaxPrecision;
    if (m_dStep > 0.0) {
        double dPow = 1.0;
        for (int n = 0; n <= kMaxPrecision; ++n, dPow *= 10.0) {
            const double dScaled = m_dStep * dPow;
            if (dScaled > kMaxExact)
                break;
            const double dRounded = std::round(dScaled);
            // 0.25 fails as 0.25 and 2.5 and matches as 25 with 2 decimals. The lower limit of 1
            // matters for tiny steps: 1e-8 lies within 1e-6 of zero and would otherwise match at
            // once with a scaled step of zero.
            if (dRounded >= 1.0 && std::fabs(dScaled - dRounded) <= qMax(1e-6, dScaled * kUlps4)) {
                m_nStepScaled = qint64(dRounded);
                m_nStepDecimals = n;
                break;
            }
        }
    }
    emit changed();
}

void CDoubleValidator::setValidateStepEnabled(bool bEnabled)
{
    if (m_bValidateStep == bEnabled)
        return;
    m_bValidateStep = bEnabled;
    emit changed();
}

int CDoubleValidator::precision() const
{
    // An active step overrides decimals(), so results show the decimals of the step.
    if (stepActive())
        return qMin(m_nStepDecimals, kMaxPrecision);
    return qBound(0, decimals(), kMaxPrecision);
}

int CDoubleValidator::allowedDecimals() const
{
    const int nDecimals = qMax(0, decimals());
    // The larger count wins, so that with decimals() at 1 and a step of 0.25 the text "1.75" can
    // still be typed.
    return stepActive() ? qMax(nDecimals, m_nStepDecimals) : nDecimals;
}

// Describes the spacing of writable values as nScaled / 10^nDecimals: 25 and 2 for a step of 0.25,
// 1 and 3 for three decimals without a step. Returns false when the active step has no short form,
// and the caller must then compute in doubles.
bool CDoubleValidator::grid(Grid &out) const
{
    if (stepActive()) {
        if (m_nStepScaled == 0)
            return false;
        out = { m_nStepScaled, m_nStepDecimals };
        return true;
    }
    out = { 1, precision() };
    return true;
}

CDoubleValidator::Range CDoubleValidator::effectiveRange() const
{
    // A NaN bound means no bound on that side. It has to be replaced before the comparison below,
    // which would be false for NaN and lead to the swap.
    const double dBottom = std::isnan(bottom()) ? -kInf : bottom();
    const double dTop = std::isnan(top()) ? kInf : top();
    if (dBottom <= dTop)
        return { dBottom, dTop };
    // Remembers the last reversed pair, so that validating at each keystroke does not repeat the
    // same warning.
    if (!m_bWarned || m_dWarnedBottom != dBottom || m_dWarnedTop != dTop) {
        m_bWarned = true;
        m_dWarnedBottom = dBottom;
        m_dWarnedTop = dTop;
        WG_LOG_WARN(this, "bottom %1% above top %2%; validating %2% to %1%", dBottom, dTop);
    }
    return { dTop, dBottom };
}

QValidator::State CDoubleValidator::validate(QString &qsInput, int &nPos) const
{
    Q_UNUSED(nPos)
    NumberText text;
    if (!scanNumberText(qsInput, text))
        return Invalid;
    const int nAllowed = allowedDecimals();
    if ((text.bPoint && nAllowed == 0) || text.qsFrac.size() > nAllowed)
        return Invalid;
    if (!text.hasDigits())
        return Intermediate;

    const Range range = effectiveRange();
    if (text.significantIntDigits() > integerDigitCap(range.lo, range.hi))
        return Invalid;
    // Overflow reads as infinity (refused), underflow as zero.
    const double dValue = text.plain().toDouble();
    if (!std::isfinite(dValue))
        return Invalid;
    if (belowBound(dValue, range.lo) || aboveBound(dValue, range.hi))
        return Intermediate;
    if (!text.wellGrouped() || (text.bPoint && text.qsFrac.isEmpty()))
        return Intermediate;

    if (stepActive() && !isOnStep(text, dValue, m_dStep, m_nStepScaled, m_nStepDecimals))
        return Intermediate;
    return Acceptable;
}

QString CDoubleValidator::formatValue(double dValue) const
{
    const QString qs = QString::number(dValue, 'f', precision());
    // With a 0.25 step 1.5 is written "1.50"; without a step, zeros at the end are dropped.
    return stepActive() ? qs : stripTrailingZeros(qs);
}

QString CDoubleValidator::snapInward(double dBound, bool bUp, const Range &range) const
{
    const auto inRange = [&range](double d) { return isWithin(d, range.lo, range.hi); };
    Grid g;
    if (grid(g)) {
        const double dCount = dBound * double(pow10i(g.nDecimals)) / double(g.nScaled);
        if (std::fabs(dCount) < kMaxExact / double(g.nScaled)) {
            const qint64 nCount
                = qint64(bUp ? std::ceil(dCount - 1e-9) : std::floor(dCount + 1e-9));
            const qint64 nScaled = nCount * g.nScaled;
            if (inRange(double(nScaled) / double(pow10i(g.nDecimals)))) {
                const QString qs = formatScaled(nScaled, g.nDecimals);
                return stepActive() ? qs : stripTrailingZeros(qs);
            }
        }
    } else {
        const double dCount = dBound / m_dStep;
        if (std::fabs(dCount) < kMaxExact) {
            const double dOnGrid
                = (bUp ? std::ceil(dCount - 1e-9) : std::floor(dCount + 1e-9)) * m_dStep;
            if (inRange(dOnGrid))
                return formatValue(dOnGrid);
        }
    }
    return formatValue(dBound);
}

void CDoubleValidator::fixup(QString &qsInput) const
{
    const QString qsTrimmed = qsInput.trimmed();
    NumberText text;
    if (!scanNumberText(qsTrimmed, text))
        return;
    if (!text.wellGrouped())
        return; // "1,5" may be a decimal comma: no guessing
    QString qsCopy = qsTrimmed;
    int nPos = -1;
    if (!text.hasDigits() || validate(qsCopy, nPos) == Acceptable) {
        qsInput = qsTrimmed;
        return;
    }

    const Range range = effectiveRange();
    const auto inRange = [&range](double d) { return isWithin(d, range.lo, range.hi); };
    auto *pSelf = const_cast<CDoubleValidator *>(this);

    // Overflow reads as infinity, underflow as zero.
    double dValue = text.bNegative ? -kInf : kInf;
    if (text.significantIntDigits() <= integerDigitCap(range.lo, range.hi))
        dValue = text.plain().toDouble();
    if (std::isnan(dValue))
        return;
    if (!std::isfinite(dValue) && !std::isfinite(dValue < 0 ? range.lo : range.hi))
        return; // beyond every double with no bound on that side: nothing sound to write

    if (!inRange(dValue)) {
        const bool bBelow = dValue < range.lo;
        const double dBound = bBelow ? range.lo : range.hi;
        // A range that holds no finite value on that side ([+inf, +inf] ...):
        // there is nothing sound to write, so the text stays as typed.
        if (!std::isfinite(dBound))
            return;
        qsInput = snapInward(dBound, bBelow, range);
        emit pSelf->sigInvalidate(range.lo, range.hi);
        return;
    }

    if (stepActive() && !isOnStep(text, dValue, m_dStep, m_nStepScaled, m_nStepDecimals)) {
        // Nearest multiple, halves away from zero, judged on every digit typed (1.00499
        // goes to 1.00 on a 0.01 step); the other neighbour when the nearest leaves the
        // range.
        QString qsTarget;
        const int nDecimals = m_nStepDecimals;
        if (m_nStepScaled > 0 && text.significantIntDigits() + nDecimals <= 17) {
            const QString qsPadding(qMax(0, nDecimals - text.qsFrac.size()), QLatin1Char('0'));
            const qint64 nMagnitude
                = (text.qsInt + text.qsFrac.left(nDecimals) + qsPadding).toLongLong();
            const QString qsTail = text.qsFrac.mid(nDecimals);
            const qint64 nRest = nMagnitude % m_nStepScaled;
            const qint64 nDown = nMagnitude - nRest;
            const qint64 nUp = nDown + m_nStepScaled;
            bool bUpFirst = 2 * nRest >= m_nStepScaled;
            if (!bUpFirst && 2 * nRest + 1 == m_nStepScaled && !qsTail.isEmpty())
                bUpFirst = qsTail[0] >= QLatin1Char('5');
            const qint64 nSign = text.bNegative ? -1 : 1;
            const qint64 nFirst = nSign * (bUpFirst ? nUp : nDown);
            const qint64 nSecond = nSign * (bUpFirst ? nDown : nUp);
            const double dScale = double(pow10i(nDecimals));
            if (inRange(double(nFirst) / dScale))
                qsTarget = formatScaled(nFirst, nDecimals);
            else if (inRange(double(nSecond) / dScale))
                qsTarget = formatScaled(nSecond, nDecimals);
        } else {
            const double dCount = std::floor(std::fabs(dValue) / m_dStep);
            const double dSign = dValue < 0 ? -1.0 : 1.0;
            const double dDown = dCount * m_dStep * dSign;
            const double dUp = (dCount + 1.0) * m_dStep * dSign;
            const bool bUpFirst = std::fabs(dValue) / m_dStep - dCount >= 0.5;
            const double dFirst = bUpFirst ? dUp : dDown;
            const double dSecond = bUpFirst ? dDown : dUp;
            if (inRange(dFirst))
                qsTarget = formatValue(dFirst);
            else if (inRange(dSecond))
                qsTarget = formatValue(dSecond);
        }
        if (qsTarget.isEmpty()) {
            // No multiple in range: keep the value, spelled plainly.
            roundDigits(text, allowedDecimals());
            qsTarget = text.plain();
        }
        qsInput = qsTarget;
        emit pSelf->sigInvalidMinStep(m_dStep);
        return;
    }

    // In range and on step: only the spelling was off (decimals, trailing '.').
    roundDigits(text, allowedDecimals());
    QString qsPlain = text.plain();
    const double dRounded = qsPlain.toDouble();
    if (!inRange(dRounded)) {
        const double dBound = dRounded < range.lo ? range.lo : range.hi;
        if (!std::isfinite(dBound))
            return;
        qsPlain = snapInward(dBound, dRounded < range.lo, range);
    }
    qsInput = qsPlain;
}

} // namespace Wg
