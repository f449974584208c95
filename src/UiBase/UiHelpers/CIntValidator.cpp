/*
 * Checks typed integers against a range and a step, and repairs finished text. validate() and
 * fixup() parse with the same scanner and take their limits from effectiveRange() and
 * activeStep(), so they agree on what is acceptable. fixup() first asks validate(), then corrects
 * the range, and only for a value in range the step, emitting one signal at most. Values are
 * computed in qint64, so negating INT_MIN or stepping past an int bound can't overflow.
 */
#include "UiHelpers/CIntValidator.h"

#include "BaseUtils/WgLog.h"
#include "FormatKit/NumberText.h"

namespace Wg {

namespace {

// Expects a magnitude of zero or more; 0 counts as one digit.
int digitCount(qint64 nMagnitude)
{
    int n = 1;
    while (nMagnitude >= 10) {
        nMagnitude /= 10;
        ++n;
    }
    return n;
}

// Needs b > 0. C++ division truncates toward zero, so a negative quotient with a remainder goes
// one lower: -7 / 5 is -1, floored to -2. ceilDiv() mirrors it and gives -1.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

} // namespace

CIntValidator::CIntValidator(QObject *pParent)
    : QIntValidator(pParent)
{
}

CIntValidator::CIntValidator(int nBottom, int nTop, QObject *pParent)
    : QIntValidator(nBottom, nTop, pParent)
{
}

CIntValidator::~CIntValidator() = default;

void CIntValidator::setMinStep(int nStep)
{
    if (m_nMinStep == nStep)
        return;
    m_nMinStep = nStep;
    emit changed();
}

bool CIntValidator::hasMinStep() const
{
    // INT_MIN is excluded because its magnitude doesn't fit the int that sigInvalidMinStep()
    // carries.
    return m_nMinStep != 0 && m_nMinStep != kNoStep && m_nMinStep != INT_MIN;
}

void CIntValidator::setValidateStepEnabled(bool bEnabled)
{
    if (m_bValidateStep == bEnabled)
        return;
    m_bValidateStep = bEnabled;
    emit changed();
}

CIntValidator::Range CIntValidator::effectiveRange() const
{
    const qint64 nBottom = bottom();
    const qint64 nTop = top();
    if (nBottom <= nTop)
        return { nBottom, nTop };
    // Runs on each validation, so the pair warned about is remembered and logged again only when
    // the bounds differ.
    if (!m_bWarned || m_nWarnedBottom != nBottom || m_nWarnedTop != nTop) {
        m_bWarned = true;
        m_nWarnedBottom = nBottom;
        m_nWarnedTop = nTop;
        WG_LOG_WARN(this, "bottom %1% above top %2%; validating %2% to %1%", nBottom, nTop);
    }
    return { nTop, nBottom };
}

// The step's magnitude, or 0 when no step is to be checked.
qint64 CIntValidator::activeStep() const
{
    if (!m_bValidateStep || !hasMinStep())
        return 0;
    return m_nMinStep < 0 ? -qint64(m_nMinStep) : qint64(m_nMinStep);
}

QValidator::State CIntValidator::validate(QString &qsInput, int &nPos) const
{
    Q_UNUSED(nPos)
    NumberText text;
    if (!scanNumberText(qsInput, text, NumberScan_Integer))
        return Invalid;
    if (text.qsInt.isEmpty())
        return Intermediate;

    const Range range = effectiveRange();
    const qint64 nWidest = qMax(qAbs(range.lo), qAbs(range.hi));
    // More digits than the widest bound can only grow further out of range.
    if (text.significantIntDigits() > digitCount(nWidest))
        return Invalid;

    // The digit limit above keeps this conversion in range: an int bound has at most ten digits.
    qint64 nValue = text.qsInt.toLongLong();
    if (text.bNegative)
        nValue = -nValue;
    // Out of range may just be unfinished: with 10 to 20, "1" must pass on the way to 15.
    if (nValue < range.lo || nValue > range.hi || !text.wellGrouped())
        return Intermediate;
    const qint64 nStep = activeStep();
    if (nStep > 0 && nValue % nStep != 0)
        return Intermediate;
    return Acceptable;
}

void CIntValidator::fixup(QString &qsInput) const
{
    const QString qsTrimmed = qsInput.trimmed();
    NumberText text;
    if (!scanNumberText(qsTrimmed, text, NumberScan_Integer) || !text.wellGrouped())
        return; // badly placed separators may be a decimal comma: no guessing
    // validate() takes its arguments by non-const reference, so it gets a copy. Acceptable text
    // keeps its own spelling, grouping included, and loses only the surrounding blanks.
    QString qsCopy = qsTrimmed;
    int nPos = -1;
    if (text.qsInt.isEmpty() || validate(qsCopy, nPos) == Acceptable) {
        qsInput = qsTrimmed;
        return;
    }

    const Range range = effectiveRange();
    const qint64 nStep = activeStep();
    const qint64 nWidest = qMax(qAbs(range.lo), qAbs(range.hi));
    bool bBelow = false;
    bool bAbove = false;
    qint64 nValue = 0;
    // Too long to convert without risking overflow; the sign alone tells which bound was passed.
    if (text.significantIntDigits() > digitCount(nWidest)) {
        (text.bNegative ? bBelow : bAbove) = true;
    } else {
        nValue = text.qsInt.toLongLong();
        if (text.bNegative)
            nValue = -nValue;
        bBelow = nValue < range.lo;
        bAbove = nValue > range.hi;
    }

    // fixup() is const but the signals are not.
    auto *pSelf = const_cast<CIntValidator *>(this);
    if (bBelow || bAbove) {
        // With range 3 to 20 and step 5, "1" becomes 5 and "25" becomes 20. A range of 6 to 9
        // holds no multiple, so "1" becomes the plain bound 6.
        qint64 nTarget = bBelow ? range.lo : range.hi;
        if (nStep > 0) {
            // Move the bound inward onto the grid when the range holds a multiple.
            const qint64 nOnGrid
                = bBelow ? ceilDiv(range.lo, nStep) * nStep : floorDiv(range.hi, nStep) * nStep;
            if (nOnGrid >= range.lo && nOnGrid <= range.hi)
                nTarget = nOnGrid;
        }
        qsInput = QString::number(nTarget);
        emit pSelf->sigInvalidate(int(range.lo), int(range.hi));
        return;
    }

    if (nStep > 0 && nValue % nStep != 0) {
        // Nearest multiple, halves away from zero; the other neighbour when the
        // nearest leaves the range; the value itself when neither fits.
        const qint64 nMagnitude = qAbs(nValue);
        const qint64 nDown = nMagnitude - nMagnitude % nStep;
        const qint64 nUp = nDown + nStep;
        // Working on the magnitude makes both signs round alike: with step 5, 13 gives 15 and -13
        // gives -15. With step 10, 15 goes to 20, or to 10 if the top is 18; in 12 to 18 neither
        // fits and 15 stays, though the signal is still sent.
        const bool bUpFirst = (nMagnitude - nDown) * 2 >= nStep;
        const qint64 nSign = nValue < 0 ? -1 : 1;
        const qint64 nFirst = nSign * (bUpFirst ? nUp : nDown);
        const qint64 nSecond = nSign * (bUpFirst ? nDown : nUp);
        qint64 nTarget = nValue;
        if (nFirst >= range.lo && nFirst <= range.hi)
            nTarget = nFirst;
        else if (nSecond >= range.lo && nSecond <= range.hi)
            nTarget = nSecond;
        qsInput = QString::number(nTarget);
        emit pSelf->sigInvalidMinStep(int(nStep));
        return;
    }

    // In range and on step: nothing left to correct.
    qsInput = QString::number(nValue);
}

} // namespace Wg
