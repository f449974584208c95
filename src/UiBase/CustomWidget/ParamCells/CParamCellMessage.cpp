#include "ParamCells/CParamCellMessage.h"

#include <QCoreApplication>
#include <QDoubleValidator>

#include <cfloat>
#include <climits>
#include <cmath>

#include "CoreWidgets/CMessageTip.h"
#include "FormatKit/NumberFormat.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {

constexpr int kTipPlacement = 65;
constexpr int kTipStyle = 1;
constexpr int kTipTime = 300;

QString translated(const char *pContext, const char *pText)
{
    return QCoreApplication::translate(pContext, pText);
}

} // namespace

QString CParamCellMessage::intRange(const char *pContext, int nMin, int nMax)
{
    if (nMin == nMax)
        return translated(pContext, "只能输入整数 ") + QString::number(nMin);
    if (nMax == INT_MAX)
        return translated(pContext, "请输入不小于 ") + QString::number(nMin)
            + translated(pContext, " 的整数");
    return translated(pContext, "请输入 ") + QString::number(nMin) + translated(pContext, " 到 ")
        + QString::number(nMax) + translated(pContext, " 之间的整数");
}

QString CParamCellMessage::doubleRange(const char *pContext, double dMin, double dMax,
                                       const QValidator *pValidator)
{
    int nDecimals = 2;
    if (const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator))
        nDecimals = decimalsOfStep(pDouble->minStep());
    const QString qsInvalid = translated(pContext, "非法值");
    const QString qsMin = formatDoubleNumber(dMin, nDecimals, {}, false, qsInvalid);
    if (!CParamCellUnitInfo::isDoubleUpperLimit(dMax))
        return translated(pContext, "请输入不小于 ") + qsMin + translated(pContext, " 的浮点数");
    const QString qsMax = formatDoubleNumber(dMax, nDecimals, {}, false, qsInvalid);
    return translated(pContext, "请输入 ") + qsMin + translated(pContext, " 到 ") + qsMax
        + translated(pContext, " 之间的浮点数");
}

QString CParamCellMessage::intStep(const char *pContext, int nStep)
{
    return translated(pContext, "您输入的数据必须是 %1 的整数倍").arg(nStep);
}

QString CParamCellMessage::doubleStep(const char *pContext, double dStep)
{
    return translated(pContext, "您输入的数据必须是 %1 的整数倍")
        .arg(QString::asprintf("%.3f", dStep));
}

int CParamCellMessage::decimalsOfStep(double dStep)
{
    dStep = std::fabs(dStep);
    if (!CParamCellUnitInfo::isDoubleStep(dStep))
        return 2;
    const double dTolerance = dStep <= 1e-5 ? 1e-6 : 1e-5;
    // The first power of ten that makes the step a whole number, compared with
    // the nearest integer so that 0.011 * 1000 = 11.000000000000002 counts.
    // The product must not round to 0, or tiny steps would count as whole.
    double dScaled = dStep;
    int n = 0;
    for (; n <= 10; ++n) {
        const double dNearest = std::round(dScaled);
        if (dNearest != 0.0 && std::fabs(dScaled - dNearest) < dTolerance)
            return n;
        dScaled *= 10.0;
    }
    return qMin(n, 11);
}

void CParamCellMessage::showTip(QWidget *pAnchor, const QString &qsText)
{
    CMessageTip::showTip(pAnchor, kTipPlacement, qsText, kTipStyle, kTipTime);
}

CIntValidator *CParamCellMessage::newIntValidator(QObject *pParent, int nMin, int nMax, int nStep)
{
    auto *pValidator = new CIntValidator(pParent);
    pValidator->setBottom(nMin);
    pValidator->setTop(nMax);
    if (CParamCellUnitInfo::isIntStep(nStep))
        pValidator->setMinStep(nStep);
    return pValidator;
}

CDoubleValidator *CParamCellMessage::newDoubleValidator(QObject *pParent, double dMin, double dMax,
                                                        double dStep, int nDecimals)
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

CDoubleValidator *CParamCellMessage::newTickValidator(QObject *pParent, const QValidator *pCurrent,
                                                      double dStep)
{
    double dMin = -HUGE_VAL;
    double dMax = HUGE_VAL;
    if (const auto *pDouble = qobject_cast<const QDoubleValidator *>(pCurrent)) {
        dMin = pDouble->bottom();
        dMax = pDouble->top();
    }
    return newDoubleValidator(pParent, dMin, dMax, dStep);
}

QString CParamCellMessage::validatedText(QString qsText, const QValidator *pValidator,
                                         const IntRangeTip &intTip, const DoubleRangeTip &doubleTip,
                                         EOpenEnd eOpenEnd)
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

} // namespace Wg
