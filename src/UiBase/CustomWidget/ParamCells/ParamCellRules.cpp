#include "ParamCells/ParamCellRules.h"

#include <QDoubleValidator>
#include <QWidget>

#include <cmath>

#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {
namespace ParamCellRules {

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
    pValidator->fixup(qsText);
    nPos = qsText.size();
    if (pValidator->validate(qsText, nPos) == QValidator::Acceptable)
        return qsText;

    const double dValue = qsText.toDouble();
    if (const auto *pInt = qobject_cast<const CIntValidator *>(pValidator)) {
        if (intTip)
            intTip(pInt->bottom(), pInt->top());
        return QString::number(dValue > pInt->top() ? pInt->top() : pInt->bottom());
    }
    if (const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator)) {
        const double dBound = dValue > pDouble->top() ? pDouble->top() : pDouble->bottom();
        // An open end has no number to fall back on.
        if (eOpenEnd == OpenEnd_Keep && !std::isfinite(dBound))
            return qsText;
        if (doubleTip)
            doubleTip(pDouble->bottom(), pDouble->top());
        return QString::number(dBound, 'f', pDouble->precision());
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
    QString qsText = QString::number(dValue, 'f', pDouble->precision());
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
