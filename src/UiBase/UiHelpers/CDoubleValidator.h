#pragma once

// A decimal validator with a minimum step (a price tick of 0.01, 0.005 ...). While
// the user types, a well-formed number that is out of range or off step is
// Intermediate, so it can be finished; fixup() then corrects it and reports why.
// Text: optional sign, digits with optional ',' grouping, optional '.' and fraction;
// C locale whatever the default locale is, no exponent (the notation is forced to
// StandardNotation). Typing is refused for other characters, for more integer digits
// than the widest bound has and for more decimals than allowed: decimals(), widened
// to the step's decimals when the step is finer. The step check reads the text's
// decimal digits against the step's shortest decimal form, so 0.3 is a multiple of
// 0.1 and 0.015 of 0.005; multiples count from 0. Bounds are compared within a few
// ulps. Bottom above top: the range between the two is used, ordered (one warning
// logged). A NaN bound is no bound on its side. A step of 0, kNoStep (DBL_MAX),
// +infinity or NaN means no step; a negative step counts as its magnitude.
// validate() never emits; fixup() emits when it corrects a value.

#include <cfloat>

#include <QDoubleValidator>
#include <QString>

namespace Wg {

class CDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    static constexpr double kNoStep = DBL_MAX;

    explicit CDoubleValidator(QObject *pParent = nullptr);
    CDoubleValidator(double dBottom, double dTop, int nDecimals, QObject *pParent = nullptr);
    ~CDoubleValidator() override;

    // kNoStep until set; a non-finite step reads back as kNoStep.
    void setMinStep(double dStep);
    double minStep() const { return m_dMinStep; }
    // Whether minStep() is a step at all.
    bool hasMinStep() const { return m_dStep > 0.0; }

    // On by default; off accepts any value in range whatever the step.
    void setValidateStepEnabled(bool bEnabled);
    bool isValidateStepEnabled() const { return m_bValidateStep; }

    // Decimals a finished value is written with: the step's decimals while the step
    // is validated, else decimals() (at most 15).
    int precision() const;

    // Acceptable only for a value in range and, with step validation on, on step.
    QValidator::State validate(QString &qsInput, int &nPos) const override;
    // Leaves acceptable, empty and sign-only text alone (bar surrounding blanks), and
    // text that is no number or has badly placed separators ("1,5" may be meant as a
    // decimal comma). Otherwise: out of range -> the nearest bound (moved inward onto
    // the step grid), sigInvalidate; off step -> the nearest multiple in range
    // (halves away from zero), sigInvalidMinStep; too many decimals or a trailing '.'
    // -> rounded plain text, silently.
    void fixup(QString &qsInput) const override;

signals:
    // The range a finished value fell outside, lower bound first.
    void sigInvalidate(double dBottom, double dTop);
    // The step a finished value was no multiple of.
    void sigInvalidMinStep(double dStep);

private:
    struct Range
    {
        double lo;
        double hi;
    };
    struct Grid
    {
        qint64 nScaled; // one grid step in units of 10^-nDecimals
        int nDecimals;
    };
    Range effectiveRange() const;
    bool stepActive() const { return m_bValidateStep && hasMinStep(); }
    int allowedDecimals() const;
    // The grid finished values snap to: the step, or 10^-precision() without one.
    // False when the step has no short decimal form.
    bool grid(Grid &out) const;
    QString snapInward(double dBound, bool bUp, const Range &range) const;
    QString formatValue(double dValue) const;

    double m_dMinStep = kNoStep;
    double m_dStep = 0.0; // magnitude of the step; 0 = no step
    qint64 m_nStepScaled = 0; // the step in units of 10^-m_nStepDecimals; 0 = no short form
    int m_nStepDecimals = 0;
    bool m_bValidateStep = true;
    mutable double m_dWarnedBottom = 0.0;
    mutable double m_dWarnedTop = 0.0;
    mutable bool m_bWarned = false;
};

} // namespace Wg
