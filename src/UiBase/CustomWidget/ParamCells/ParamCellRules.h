#pragma once

// The validation rules every parameter cell (plain, check, unit, range, time
// period) applies, written once: the validators a cell puts on its fields,
// what a finished entry becomes, and when a tip may show. The texts of the
// tips are CParamCellMessage's; the limit markers ("no step", "no upper
// limit") are CParamCellUnitInfo's.

#include <QString>

#include <functional>

class QObject;
class QValidator;
class QWidget;

namespace Wg {

class CDoubleValidator;
class CIntValidator;
class CLineEdit;
class CSimpleTextWidget;

namespace ParamCellRules {

// --- Validators ------------------------------------------------------------------
// Owned by pParent; a min step only for a step CParamCellUnitInfo counts.
CIntValidator *newIntValidator(QObject *pParent, int nMin, int nMax, int nStep);
// Owned by pParent; a min step only for a step CParamCellUnitInfo counts;
// decimals left as they are for a negative count. A NaN bound is left open.
CDoubleValidator *newDoubleValidator(QObject *pParent, double dMin, double dMax, double dStep,
                                     int nDecimals = -1);
// A decimal validator with a new step on the range of pCurrent when that is a
// QDoubleValidator, else unbounded; decimals left as they are.
CDoubleValidator *newTickValidator(QObject *pParent, const QValidator *pCurrent, double dStep);

// --- Finished entries --------------------------------------------------------------
// What a text left unacceptable after fix-up becomes when the nearer end of a
// decimal range is infinite.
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
// double, so an overflowing entry counts as above the top. A decimal bound is
// written in its shortest form that reads back as the same number, padded to
// the validator's precision (9.80 on a 0.01 tick, but 0.009 as it is).
QString validatedText(QString qsText, const QValidator *pValidator, const IntRangeTip &intTip,
                      const DoubleRangeTip &doubleTip, EOpenEnd eOpenEnd);

// --- Values -------------------------------------------------------------------------
// Writes a double into pEdit as a typed entry would end: on a step-checked
// CDoubleValidator with at least the step's decimals (10.5 on a 0.01 tick
// shows 10.50, 11 shows 11.00; 0.005 stays 0.005, as a bound does), otherwise
// as CLineEdit::setDouble writes it. Zero never shows a minus sign.
void writeDouble(CLineEdit *pEdit, double dValue);

// --- Look ----------------------------------------------------------------------------
// The style sheet of the cells' time edits, from the theme: the edit fields'
// border, background and text colours, and the theme's arrows on the spin
// buttons in place of the platform's bevelled ones.
QString timeEditSheet();
// Gives a label of a cell the font key the fixed-font setting asks for (the
// key's "_fix" twin while fixed fonts are on) and refits it to its text, so
// names and captions keep their pixel size at every scale as the field does.
void followFixedFont(CSimpleTextWidget *pLabel);
// Whether a cell fills itself with "clr_lineedit_bg": as an item-view editor
// it must hide the table cell under it; standing in a form it lets the form's
// own background show around its fields.
bool fillsEditorBackground(const QWidget *pCell);

// --- Tips ---------------------------------------------------------------------------
// Whether a cell may show a tip at pField now: its tips are on, and the field
// is enabled, visible and in the active window. A field being destroyed, one
// in a window the user left, or a hidden editor shows none.
bool mayShowTip(bool bTipsOn, const QWidget *pField);

} // namespace ParamCellRules
} // namespace Wg
