#pragma once

// An integer validator with a minimum step, for edit fields whose values must be
// whole multiples of a step (lots of 100 shares, ...). While the user types, a
// well-formed number that is out of range or off step is Intermediate, so it can
// be finished; fixup() then corrects it and reports why through the signals.
// Text: optional sign, decimal digits, optional ',' grouping; read in the C locale
// whatever the default locale is, since values are written back with QString::number.
// Typing is refused (Invalid) for other characters and for more digits than the
// widest bound has. Steps are multiples of the step counted from 0.
// Bottom above top: the range between the two is used, ordered (one warning logged).
// A step of 0, INT_MAX (kNoStep) or INT_MIN means no step; a negative step counts as
// its magnitude. validate() never emits; fixup() emits when it corrects a value.

#include <climits>

#include <QIntValidator>
#include <QString>

namespace Wg {

class CIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    static constexpr int kNoStep = INT_MAX;

    explicit CIntValidator(QObject *pParent = nullptr);
    CIntValidator(int nBottom, int nTop, QObject *pParent = nullptr);
    ~CIntValidator() override;

    // kNoStep until set.
    void setMinStep(int nStep);
    int minStep() const { return m_nMinStep; }
    // Whether minStep() is a step at all (not 0, kNoStep or INT_MIN).
    bool hasMinStep() const;

    // On by default; off accepts any value in range whatever the step.
    void setValidateStepEnabled(bool bEnabled);
    bool isValidateStepEnabled() const { return m_bValidateStep; }

    // Acceptable only for a value in range and, with step validation on, on step.
    QValidator::State validate(QString &qsInput, int &nPos) const override;
    // Leaves acceptable, empty and sign-only text alone (bar surrounding blanks), and
    // text that is no number or has badly placed separators. Otherwise: out of range
    // -> the nearest bound (moved inward onto the step grid), sigInvalidate; off step
    // -> the nearest multiple in range (halves away from zero), sigInvalidMinStep.
    void fixup(QString &qsInput) const override;

signals:
    // The range a finished value fell outside, lower bound first.
    void sigInvalidate(int nBottom, int nTop);
    // The step a finished value was no multiple of.
    void sigInvalidMinStep(int nStep);

private:
    struct Range
    {
        qint64 lo;
        qint64 hi;
    };
    Range effectiveRange() const;
    qint64 activeStep() const;

    int m_nMinStep = kNoStep;
    bool m_bValidateStep = true;
    // Last inverted range warned about, so the warning is logged once per setting.
    mutable qint64 m_nWarnedBottom = 0;
    mutable qint64 m_nWarnedTop = 0;
    mutable bool m_bWarned = false;
};

} // namespace Wg
