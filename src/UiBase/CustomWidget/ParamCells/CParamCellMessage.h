#pragma once

// What the parameter cells (plain, check, range, time period) tell the user
// about a refused value, and the check a finished entry goes through, kept in
// one place so that every cell words, shows and corrects values alike.
// Texts are translated in the context the caller passes, its own class name
// (staticMetaObject.className()), so they read as the cell's own tr() would.

#include <QString>

#include <functional>

class QObject;
class QValidator;
class QWidget;

namespace Wg {

class CDoubleValidator;
class CIntValidator;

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

    // The passing bubble at an edit field; callers decide whether tips are on.
    static void showTip(QWidget *pAnchor, const QString &qsText);

    // --- Validators ----------------------------------------------------------
    // Owned by pParent; a min step only for a step CParamCellUnitInfo counts.
    static CIntValidator *newIntValidator(QObject *pParent, int nMin, int nMax, int nStep);
    // Owned by pParent; a min step only for a step CParamCellUnitInfo counts;
    // decimals left as they are for a negative count.
    static CDoubleValidator *newDoubleValidator(QObject *pParent, double dMin, double dMax,
                                                double dStep, int nDecimals = -1);
    // A decimal validator with a new step on the range of pCurrent when that
    // is a QDoubleValidator, else unbounded; decimals left as they are.
    static CDoubleValidator *newTickValidator(QObject *pParent, const QValidator *pCurrent,
                                              double dStep);

    // --- Finished entries ------------------------------------------------------
    // What a text left unacceptable after fix-up becomes when the nearer end
    // of a decimal range is infinite.
    enum EOpenEnd {
        OpenEnd_Write, // the bound as QString::number writes it
        OpenEnd_Keep, // the text stays, and no range tip is shown
    };
    // Range tips a correction shows; an empty function shows none.
    using IntRangeTip = std::function<void(int, int)>;
    using DoubleRangeTip = std::function<void(double, double)>;

    // The text after validation, fix-up and, for a text still unacceptable
    // (empty, a lone sign, no number), the nearer end of the range of a
    // CIntValidator or CDoubleValidator, after its range tip. Compared as a
    // double, so an overflowing entry counts as above the top.
    static QString validatedText(QString qsText, const QValidator *pValidator,
                                 const IntRangeTip &intTip, const DoubleRangeTip &doubleTip,
                                 EOpenEnd eOpenEnd);
};

} // namespace Wg
