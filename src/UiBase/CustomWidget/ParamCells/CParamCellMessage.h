#pragma once

// What the parameter cells (plain, check, range, time period) tell the user
// about a refused value, kept in one place so that every cell words and shows
// it alike; the rules that decide when to say it are ParamCellRules'.
// Texts are translated in the context the caller passes, its own class name
// (staticMetaObject.className()), so they read as the cell's own tr() would.

#include <QString>

class QValidator;
class QWidget;

namespace Wg {

class CParamCellMessage
{
public:
    // --- Messages ------------------------------------------------------------
    // "只能输入整数 5", "请输入不小于 1 的整数" (no top: INT_MAX) or
    // "请输入 1 到 9 之间的整数".
    static QString intRange(const char *pContext, int nMin, int nMax);
    // "请输入不小于 0.01 的浮点数" (no top) or "请输入 0.01 到 9.99 之间的浮点数";
    // the bounds carry the decimals of pValidator's min step, 2 unless it is
    // a CDoubleValidator.
    static QString doubleRange(const char *pContext, double dMin, double dMax,
                               const QValidator *pValidator);
    // "您输入的数据必须是 5 的整数倍", the decimal step with three decimals.
    static QString intStep(const char *pContext, int nStep);
    static QString doubleStep(const char *pContext, double dStep);

    // Decimals a step is written with in messages: 0.01 -> 2, 0.011 -> 3,
    // 0.5 -> 1, 5 -> 0, at most 11; 2 for a value that is no step (0, the
    // largest double, infinity, NaN).
    static int decimalsOfStep(double dStep);

    // The passing bubble at an edit field; ParamCellRules::mayShowTip says
    // whether it may show.
    static void showTip(QWidget *pAnchor, const QString &qsText);
};

} // namespace Wg
