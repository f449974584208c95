#include "ParamCells/ParamCellRules.h"

#include <QDoubleValidator>
#include <QLocale>
#include <QWidget>

#include <cmath>

#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {
namespace ParamCellRules {

namespace {

// A decimal bound in its shortest form that reads back as the same number,
// padded to nDecimals: 9.8 on a 0.01 tick is "9.80", a top of 0.009 there
// stays "0.009" (the tick's "0.01" would leave the range), and a huge bound
// is not spelled out with the binary value's every digit.
QString boundText(double dBound, int nDecimals)
{
    QString qsText = QString::number(dBound, 'f', QLocale::FloatingPointShortest);
    const int nPoint = qsText.indexOf(QLatin1Char('.'));
    const int nHave = nPoint < 0 ? 0 : qsText.size() - nPoint - 1;
    if (nDecimals > nHave) {
        if (nPoint < 0)
            qsText += QLatin1Char('.');
        qsText += QString(nDecimals - nHave, QLatin1Char('0'));
    }
    return qsText;
}

} // namespace

CIntValidator *newIntValidator(QObject *pParent, int nMin, int nMax, int nStep)
{
    auto *pValidator = new CIntValidator(pParent);
    pValidator->setBottom(nMin);
    pValidator->setTop(nMax);
    if (CParamCellUnitInfo::isIntStep(nStep))
        pValidator->setMinStep(nStep);
    return pValidator;
}

CDoubleValidator *newDoubleValidator(QObject *pParent, double dMin, double dMax, double dStep,
                                     int nDecimals)
{
    auto *pValidator = new CDoubleValidator(pParent);
    if (nDecimals >= 0)
        pValidator->setDecimals(nDecimals);
    pValidator->setBottom(dMin);
    pValidator->setTop(dMax);
    if (CParamCellUnitInfo::isDoubleStep(dStep))
        pValidator->setMinStep(dStep);
    return pValidator;
}

CDoubleValidator *newTickValidator(QObject *pParent, const QValidator *pCurrent, double dStep)
{
    double dMin = -HUGE_VAL;
    double dMax = HUGE_VAL;
    if (const auto *pDouble = qobject_cast<const QDoubleValidator *>(pCurrent)) {
        dMin = pDouble->bottom();
        dMax = pDouble->top();
    }
    return newDoubleValidator(pParent, dMin, dMax, dStep);
}

QString validatedText(QString qsText, const QValidator *pValidator, const IntRangeTip &intTip,
                      const DoubleRangeTip &doubleTip, EOpenEnd eOpenEnd)
{
    int nPos = qsText.size();
    if (pValidator->validate(qsText, nPos) == QValidator::Acceptable)
        return qsText;
    const QString qsTyped = qsText;
    pValidator->fixup(qsText);
    nPos = qsText.size();
    const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator);
    if (pValidator->validate(qsText, nPos) == QValidator::Acceptable) {
        // A fix-up onto a bound writes it as the cells write bounds.
        if (pDouble && qsText != qsTyped) {
            const double dFixed = qsText.toDouble();
            if (dFixed == pDouble->top() || dFixed == pDouble->bottom())
                return boundText(dFixed, pDouble->precision());
        }
        return qsText;
    }

    // The side is the one the user's number lies on; the fixed-up text only
    // stands in when the typed one is no number.
    bool bOk = false;
    double dValue = qsTyped.trimmed().toDouble(&bOk);
    if (!bOk && !std::isinf(dValue))
        dValue = qsText.toDouble();
    if (const auto *pInt = qobject_cast<const CIntValidator *>(pValidator)) {
        if (intTip)
            intTip(pInt->bottom(), pInt->top());
        return QString::number(dValue > pInt->top() ? pInt->top() : pInt->bottom());
    }
    if (pDouble) {
        const double dBound = dValue > pDouble->top() ? pDouble->top() : pDouble->bottom();
        // An open end has no number to fall back on.
        if (eOpenEnd == OpenEnd_Keep && !std::isfinite(dBound))
            return qsText;
        if (doubleTip)
            doubleTip(pDouble->bottom(), pDouble->top());
        return boundText(dBound, pDouble->precision());
    }
    return qsText;
}

void writeDouble(CLineEdit *pEdit, double dValue)
{
    if (!pEdit)
        return;
    const auto *pDouble = qobject_cast<const CDoubleValidator *>(pEdit->validator());
    if (!std::isfinite(dValue) || !pDouble || !pDouble->hasMinStep()
        || !pDouble->isValidateStepEnabled()) {
        pEdit->setDouble(dValue);
        return;
    }
    QString qsText = boundText(dValue, pDouble->precision());
    if (qsText.startsWith(QLatin1Char('-')) && qsText.toDouble() == 0.0)
        qsText.remove(0, 1);
    pEdit->setString(qsText);
}

bool mayShowTip(bool bTipsOn, const QWidget *pField)
{
    return bTipsOn && pField && pField->isEnabled() && pField->isVisible()
        && pField->isActiveWindow();
}

} // namespace ParamCellRules
} // namespace Wg
