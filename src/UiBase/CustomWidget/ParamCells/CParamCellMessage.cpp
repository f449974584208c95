#include "ParamCells/CParamCellMessage.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

#include "CoreWidgets/CMessageTip.h"
#include "FormatKit/NumberFormat.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "UiHelpers/CDoubleValidator.h"

namespace Wg {

namespace {

constexpr int kTipPlacement = TipPlacement_BelowLeft;
constexpr int kTipStyle = TipStyle_Warning;
// Asked for; the tip stays at least CMessageTip::minimumShowTime().
constexpr int kTipTime = 300;

// A sentence is looked up in the asking cell's own context first, then in the
// context all cells share (the one the shipped translations fill).
const char kContext[] = "Wg::CParamCellMessage";

QString translated(const char *pContext, const char *pSentence)
{
    const QString qs = QCoreApplication::translate(pContext, pSentence);
    if (qs != QString::fromUtf8(pSentence))
        return qs;
    return QCoreApplication::translate(kContext, pSentence);
}

} // namespace

QString CParamCellMessage::intRange(const char *pContext, int nMin, int nMax)
{
    if (nMin == nMax)
        return translated(pContext, QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "只能输入整数 %1"))
            .arg(nMin);
    if (nMax == INT_MAX)
        return translated(pContext,
                          QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "请输入不小于 %1 的整数"))
            .arg(nMin);
    return translated(pContext,
                      QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "请输入 %1 到 %2 之间的整数"))
        .arg(nMin)
        .arg(nMax);
}

QString CParamCellMessage::doubleRange(const char *pContext, double dMin, double dMax,
                                       const QValidator *pValidator)
{
    int nDecimals = 2;
    if (const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator))
        nDecimals = decimalsOfStep(pDouble->minStep());
    const QString qsInvalid
        = translated(pContext, QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "非法值"));
    const QString qsMin = formatDoubleNumber(dMin, nDecimals, {}, false, qsInvalid);
    if (!CParamCellUnitInfo::isDoubleUpperLimit(dMax))
        return translated(pContext,
                          QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "请输入不小于 %1 的浮点数"))
            .arg(qsMin);
    const QString qsMax = formatDoubleNumber(dMax, nDecimals, {}, false, qsInvalid);
    return translated(pContext,
                      QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "请输入 %1 到 %2 之间的浮点数"))
        .arg(qsMin, qsMax);
}

QString CParamCellMessage::intStep(const char *pContext, int nStep)
{
    return translated(pContext,
                      QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "您输入的数据必须是 %1 的整数倍"))
        .arg(nStep);
}

QString CParamCellMessage::doubleStep(const char *pContext, double dStep)
{
    return translated(pContext,
                      QT_TRANSLATE_NOOP("Wg::CParamCellMessage", "您输入的数据必须是 %1 的整数倍"))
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

} // namespace Wg
