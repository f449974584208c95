/*
 * Turns the limits of a cell into validators, settles a finished entry into a text to show, and
 * supplies the look and tip conditions the cells share. validatedText() tries the text as typed,
 * then its fix-up, then an end of the range. It and writeDouble() both format through boundText(),
 * so a corrected entry and a loaded value get the same decimals on a step-checked field.
 */
#include "ParamCells/ParamCellRules.h"

#include <QAbstractItemView>
#include <QDoubleValidator>
#include <QLocale>
#include <QWidget>

#include <cmath>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ThemeStore/CUiResource.h"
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
    // For "9.8" the point is at index 1 of 3 characters, so there is 1 decimal and a count of 2
    // adds one zero. "11" has no point, so it gets one first and becomes "11.00".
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
    // Infinite ends leave the range open when pCurrent is null or carries no decimal range.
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
    // Taken before fixup() rewrites the text: later steps need the entry to see whether the fix-up
    // changed it and on which side of the range it lay.
    const QString qsTyped = qsText;
    pValidator->fixup(qsText);
    nPos = qsText.size();
    const auto *pDouble = qobject_cast<const CDoubleValidator *>(pValidator);
    if (pValidator->validate(qsText, nPos) == QValidator::Acceptable) {
        // A fix-up onto a bound writes it as the cells write bounds.
        if (pDouble && qsText != qsTyped) {
            // With a top of 9.8 and a precision of 2, a fix-up to "9.8" leaves here as "9.80". An
            // entry that was acceptable as typed has already returned and keeps its own decimals.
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
        // Whatever is not above the top takes the bottom. If the text still reads as 0, a range of
        // 5 to 100 gives "5", while -10 to -5 gives "-5" because 0 lies above its top.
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
    // For a validator of another kind there is no known range, so the text stays as fixup() left
    // it.
    return qsText;
}

void writeDouble(CLineEdit *pEdit, double dValue)
{
    if (!pEdit)
        return;
    const auto *pDouble = qobject_cast<const CDoubleValidator *>(pEdit->validator());
    // Padding to the step's decimals needs a finite number and a validator whose step check is
    // both set and enabled; anything else goes to setDouble().
    if (!std::isfinite(dValue) || !pDouble || !pDouble->hasMinStep()
        || !pDouble->isValidateStepEnabled()) {
        pEdit->setDouble(dValue);
        return;
    }
    QString qsText = boundText(dValue, pDouble->precision());
    // Negative zero comes out as "-0.00" and loses its sign here. A small value such as -0.001
    // keeps it, since boundText() pads but does not round to the precision.
    if (qsText.startsWith(QLatin1Char('-')) && qsText.toDouble() == 0.0)
        qsText.remove(0, 1);
    pEdit->setString(qsText);
}

QString timeEditSheet()
{
    CUiResource *pRes = uiResource();
    const auto color
        = [pRes](const char *szKey) { return pRes->getColorSheetByKey(QLatin1String(szKey)); };
    // One arg() call fills all seven markers in a single pass, so a percent sign inside a theme
    // string is not taken for a later marker. Markers 6 and 7 stand for whole declarations, not
    // for single values.
    return QStringLiteral("QTimeEdit { border: 1px solid %1; background: %2; color: %3; "
                          "selection-background-color: %4; padding: 0px 2px; }"
                          "QTimeEdit:disabled { color: %5; }"
                          "QTimeEdit::up-button, QTimeEdit::down-button { border: none; "
                          "background: transparent; width: 14px; }"
                          "QTimeEdit::up-arrow { %6 width: 8px; height: 6px; }"
                          "QTimeEdit::down-arrow { %7 width: 8px; height: 6px; }")
        .arg(color("clr_lineedit_border"), color("clr_lineedit_bg"), color("clr_text_default"),
             color("clr_combo_list_item_hover_bg"), color("clr_disable_color"),
             pRes->getImageSheet(QStringLiteral("img_arrow_button_list_up")),
             pRes->getImageSheet(QStringLiteral("img_arrow_button_list_down")));
}

void followFixedFont(CSimpleTextWidget *pLabel)
{
    if (!pLabel)
        return;
    pLabel->setFontKey(uiResource()->registerCustomFontKey(pLabel->fontKey(), false));
    // Must follow the font change, because the size hint is measured with the new font.
    pLabel->resize(pLabel->minimumSizeHint());
}

bool fillsEditorBackground(const QWidget *pCell)
{
    // An item view parents its editors to its viewport, so the view is the cell's grandparent. A
    // cell nested one level deeper counts as standing in a form.
    const QWidget *pParent = pCell ? pCell->parentWidget() : nullptr;
    return pParent && qobject_cast<const QAbstractItemView *>(pParent->parentWidget());
}

bool mayShowTip(bool bTipsOn, const QWidget *pField)
{
    return bTipsOn && pField && pField->isEnabled() && pField->isVisible()
        && pField->isActiveWindow();
}

} // namespace ParamCellRules
} // namespace Wg
