#pragma once

// Text rules shared by the parameter tables and their delegates: the display
// text a row starts with, the unit suffix, and the number helpers the value
// cells are written and read with. Every number text here reads back with
// QString::toDouble / QString::toInt.

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTime>
#include <QVariant>

#include <climits>
#include <cmath>
#include <limits>

#include "BaseUtils/CLogCenter.h"
#include "ParamCells/CParamCellUnitInfo.h"

class QValidator;

namespace Wg {
namespace ParamTableText {

// The debug-log category of the delegates' fix-up lines.
constexpr int kLogCategory = kParamCellLogCategory;

// The most decimals a delegate's precision may ask for: what a double carries.
constexpr double kMaxPrecision = 15.0;

// The precision a delegate takes for dPrecision: NaN is refused (dCurrent
// stays), other values are clamped into 0..kMaxPrecision; either with one
// WARN line naming the item.
double checkedPrecision(double dPrecision, double dCurrent, const QObject *pDelegate, int nId);

// The value text of a switched-off row.
QString offText();
// How time rows write a time.
const QString &timeFormat();
// A time in the time rows' format.
QString timeText(const QTime &time);

// The invalid text the tables write for a number FormatKit cannot render.
QString invalidNumberText();

// v rounded half away from zero: 2.5 -> 3, -2.5 -> -3.
double roundHalfAway(double dValue);
// v truncated toward zero into the int range (NaN gives 0), so huge bounds
// such as DBL_MAX never overflow.
int truncToInt(double dValue);
// roundHalfAway, then into the int range.
int roundToInt(double dValue);

// " unit", or empty for an empty unit.
QString unitSuffix(const QString &qsUnit);
// qsText up to the first occurrence of qsMarker; the whole text when the
// marker is empty or absent.
QString cutBefore(const QString &qsText, const QString &qsMarker);

// Display text of a numeric row: QVariant type 2 (int) rounds half away from
// zero, 6 (double) renders to the step's precision or with 2 decimals when the
// step counts as zero; any other type shows the suffix alone. A step counts as
// zero when |step| <= 1e-5, or only when it is exactly 0 with bExactZeroStep.
QString numericText(int nType, double dValue, double dStep, const QString &qsUnit,
                    bool bExactZeroStep = false);
// Display text of a range row: the value to the value plus one, joined by the
// separator, then the suffix. Type 2 truncates; type 6 renders to the tick's
// precision (2 decimals for tick 0); other types show the suffix alone.
QString rangeText(int nType, double dValue, double dTick, const QString &qsUnit,
                  const QString &qsSeparator);

// --- Numeric delegate hooks (one unit record's type and step) ----------------

// formatIntNumber of the value, then the suffix.
QString formatIntText(int nValue, const QString &qsUnit);
// Type 2: 2 decimals of the value rounded half away from zero; type 6: the
// step's precision, 2 decimals when the step is exactly 0; then the suffix.
// Other types give an empty text.
QString formatDoubleText(int nType, double dValue, double dStep, const QString &qsUnit);
// The text before the first occurrence of the unit (the space before it stays).
QString textBeforeUnit(const QString &qsText, const QString &qsUnit);
// The number before the first occurrence of the unit, read with toDouble
// (textBeforeUnit(...).toDouble() without the copy).
double numberBeforeUnit(const QString &qsText, const QString &qsUnit);

// The two ends of a range text: exactly one separator (case-sensitive), the
// lower end trimmed, the upper end with every occurrence of the unit removed
// and trimmed. False, with both ends empty, for any other text.
bool splitRange(const QString &qsText, const QString &qsSeparator, const QString &qsUnit,
                QString *pqsLower, QString *pqsUpper);
// Both ends read as integers, (0, 0) for a text that is no range.
QPair<int, int> rangeInts(const QString &qsText, const QString &qsSeparator, const QString &qsUnit);
// Both ends read as decimals rounded to nDecimals (as QString::number(v, 'f',
// nDecimals) reads back), (0, 0) for a text that is no range.
QPair<double, double> rangeDoubles(const QString &qsText, const QString &qsSeparator,
                                   const QString &qsUnit, int nDecimals);

// The number of a value text: the part before " unit", read with toDouble.
double editorNumber(const QString &qsText, const QString &qsUnit);

// The unit's record, created with defaults (type 2, no limits) when missing.
CParamCellUnitInfo &unitRecord(QMap<QString, CParamCellUnitInfo> &mapUnits, const QString &qsUnit);

// qsValue after the validator's fix-up (none without a validator); when the
// delegates' debug-log category is on, the value before and after goes to
// the debug log with the validator and the item id.
QString fixUpLogged(QString qsValue, const QValidator *pValidator, int nId);

// The step a validator is given for a record or a bare tick: the step itself,
// or the "no step" marker (INT_MAX, +infinity) where the cells' rules see none.
int validatorIntStep(const CParamCellUnitInfo &info);
double validatorDoubleStep(const CParamCellUnitInfo &info);
int validatorIntStep(double dTick);
double validatorDoubleStep(double dTick);

// Puts one validator per unit record on a cell whose validator setters take
// the unit; records of other types than int and double get none.
template<typename Cell>
void installUnitValidators(Cell *pCell, const QMap<QString, CParamCellUnitInfo> &mapUnits)
{
    for (auto it = mapUnits.constBegin(); it != mapUnits.constEnd(); ++it) {
        const CParamCellUnitInfo &info = it.value();
        if (info.m_nType == QVariant::Int)
            pCell->setIntValidator(it.key(), info.minInt(), info.maxInt(), validatorIntStep(info));
        else if (info.m_nType == QVariant::Double)
            pCell->setDoubleValidator(it.key(), info.minDouble(), info.maxDouble(),
                                      validatorDoubleStep(info));
    }
}

} // namespace ParamTableText
} // namespace Wg
