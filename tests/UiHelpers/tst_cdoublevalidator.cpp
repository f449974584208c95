/*
 * Runs a decimal validator through judging text as it is typed, correcting it when editing ends,
 * and deriving a precision from the decimals and the step. A slot ending in _data fills a table,
 * and the slot of the same name without that ending replays it row by row. Each test builds its
 * own validator, so settings cannot leak from one row to the next. The default locale is the one
 * process-wide setting touched here, and the test that changes it puts it back.
 */
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

#include "UiHelpers/CDoubleValidator.h"
#include "common/CLogCapture.h"
#include "common/ValidatorChecks.h"

using Wg::CDoubleValidator;

// QTest::addColumn() and QFETCH handle values by meta-type, so the enum is declared as one before
// it serves as a column type.
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// In rows that go through apply(), this value means that setMinStep() is not called.
const double kNo = CDoubleValidator::kNoStep;
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Set up as the parameter cells do: decimals, bottom, top, then the step.
void apply(CDoubleValidator &validator, double dBottom, double dTop, int nDecimals, double dStep,
           bool bValidateStep = true)
{
    validator.setDecimals(nDecimals);
    validator.setBottom(dBottom);
    validator.setTop(dTop);
    validator.setValidateStepEnabled(bValidateStep);
    // Without a step the validator keeps its initial state. NaN compares unequal to everything, so
    // the NaN rows do reach setMinStep().
    if (dStep != kNo)
        validator.setMinStep(dStep);
}

} // namespace

// Qt Test calls each private slot as a test, once per row where a _data slot exists and once where
// none does.
class TestCDoubleValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void validateNeverEmits();
    void fixup_data();
    void fixup();
    void fixupToLargestBound();
    void precisionAndStep_data();
    void precisionAndStep();
    void defaultLocaleIgnored();
    void invertedRangeWarnsOnce();
    void typingIntoLineEdit_data();
    void typingIntoLineEdit();
};

void TestCDoubleValidator::validate_data()
{
    // Rows stream their values in column order and with exactly these types: a bound written as 0
    // instead of 0.0 would be an int and stop the run.
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("validateStep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("expected");

    // Acceptable text may be committed, Intermediate text may stay in the edit but is not final,
    // and Invalid makes a line edit refuse the keystroke.
    const auto A = QValidator::Acceptable;
    const auto M = QValidator::Intermediate;
    const auto X = QValidator::Invalid;

    // Still being typed.
    QTest::newRow("empty") << 0.0 << 100.0 << 2 << kNo << true << "" << M;
    // A lone sign is tolerated even though this range holds no negative number.
    QTest::newRow("minus") << 0.0 << 100.0 << 2 << kNo << true << "-" << M;
    QTest::newRow("point") << 0.0 << 100.0 << 2 << kNo << true << "." << M;
    // Reads as 5, yet counts as unfinished because decimals may follow. fixup() later drops the
    // point.
    QTest::newRow("trailing point") << 0.0 << 100.0 << 2 << kNo << true << "5." << M;
    // In range.
    QTest::newRow("integer") << 0.0 << 100.0 << 2 << kNo << true << "5" << A;
    QTest::newRow("leading point") << 0.0 << 100.0 << 2 << kNo << true << ".5" << A;
    QTest::newRow("two decimals") << 0.0 << 100.0 << 2 << kNo << true << "5.25" << A;
    // The top itself belongs to the range, and padding zeros within the two decimals do no harm.
    QTest::newRow("top") << 0.0 << 100.0 << 2 << kNo << true << "100.00" << A;
    QTest::newRow("grouped") << 0.0 << 1e6 << 2 << kNo << true << "12,345.5" << A;
    // Out of range but finishable.
    QTest::newRow("just above") << 0.0 << 100.0 << 2 << kNo << true << "100.01" << M;
    // Has three integer digits like the top, so it stays in the edit for fixup() to correct.
    // "1000" below has four and is refused.
    QTest::newRow("above, same width") << 0.0 << 100.0 << 2 << kNo << true << "150" << M;
    QTest::newRow("negative") << 0.0 << 100.0 << 2 << kNo << true << "-1" << M;
    // More typing can still bring this into range, as "1.5" would.
    QTest::newRow("below") << 1.5 << 100.0 << 2 << kNo << true << "1" << M;
    QTest::newRow("misplaced separator") << 0.0 << 100.0 << 2 << kNo << true << "5,5" << M;
    // Refused keystrokes.
    QTest::newRow("too many decimals") << 0.0 << 100.0 << 2 << kNo << true << "5.255" << X;
    QTest::newRow("wider than any bound") << 0.0 << 100.0 << 2 << kNo << true << "1000" << X;
    // 100000 would lie inside this range, so it is the notation that is refused and not the value.
    QTest::newRow("exponent") << 0.0 << 1e9 << 2 << kNo << true << "1e5" << X;
    QTest::newRow("two points") << 0.0 << 100.0 << 2 << kNo << true << "1.2.3" << X;
    QTest::newRow("separator in fraction") << 0.0 << 100.0 << 4 << kNo << true << "1.2,5" << X;
    QTest::newRow("letters") << 0.0 << 100.0 << 2 << kNo << true << "abc" << X;
    QTest::newRow("blank") << 0.0 << 100.0 << 2 << kNo << true << " 5" << X;
    // With no decimals allowed nothing could follow the point, so the point itself is refused.
    // With two decimals the same text is Intermediate.
    QTest::newRow("point with 0 decimals") << 0.0 << 100.0 << 0 << kNo << true << "5." << X;
    // DBL_MAX has 309 integer digits, so 400 nines fit no finite double, even where the range sets
    // no limit.
    QTest::newRow("huge, no limits")
        << -kInf << kInf << 2 << kNo << true << QString(400, QLatin1Char('9')) << X;
    // The decimals setting governs what may be typed, so 900 digits pass here, while precision()
    // reports 15 for the same setting.
    QTest::newRow("many decimals, default")
        << -kInf << kInf << 1000 << kNo << true << "0." + QString(900, QLatin1Char('3')) << A;
    // Decimal steps are checked on the typed digits, not in binary.
    QTest::newRow("0.01: on") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.23" << A;
    // Neither 0.3 nor 0.01 is exact in binary. Taken as decimal digits, 0.30 is exactly 30 steps.
    QTest::newRow("0.01: 0.3") << 0.0 << 1000.0 << 4 << 0.01 << true << "0.3" << A;
    // Zeros beyond the step's decimals do not change the value: this is still 123 steps.
    QTest::newRow("0.01: zeros past") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.2300" << A;
    // 123.5 steps, but within the four decimals, so the keystroke is allowed and the rounding is
    // left to fixup().
    QTest::newRow("0.01: off") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.235" << M;
    QTest::newRow("0.01: off late") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.2301" << M;
    QTest::newRow("0.01: 1.005") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.005" << M;
    // Doubles of this size lie 1/64 apart, which is wider than the step, so a check on the
    // converted value could not tell on from off.
    QTest::newRow("0.01: big") << 0.0 << kInf << 4 << 0.01 << true << "123456789012345.67" << A;
    QTest::newRow("0.005: 0.015") << 0.0 << 10.0 << 4 << 0.005 << true << "0.015" << A;
    // The text that was off the 0.01 grid above is 201 steps of 0.005.
    QTest::newRow("0.005: 1.005") << 0.0 << 10.0 << 4 << 0.005 << true << "1.005" << A;
    QTest::newRow("0.005: 0.017") << 0.0 << 10.0 << 4 << 0.005 << true << "0.017" << M;
    QTest::newRow("0.05: 0.35") << 0.0 << 10.0 << 4 << 0.05 << true << "0.35" << A;
    QTest::newRow("0.05: 0.36") << 0.0 << 10.0 << 4 << 0.05 << true << "0.36" << M;
    // 0.1 * 3 gives 0.30000000000000004 in binary. The step has to be taken as 0.3 for 0.9 to
    // count as three steps.
    QTest::newRow("0.1*3 step") << 0.0 << 10.0 << 4 << 0.1 * 3 << true << "0.9" << A;
    QTest::newRow("2.5 step") << 0.0 << 10.0 << 4 << 2.5 << true << "7.5" << A;
    QTest::newRow("5 step, off") << 0.0 << 100.0 << 4 << 5.0 << true << "12" << M;
    // The grid runs through zero to both sides: -1.75 is -7 steps.
    QTest::newRow("negative multiple") << -10.0 << 10.0 << 4 << 0.25 << true << "-1.75" << A;
    // The sign of the step is dropped. 1.3 is 5.2 steps of 0.25 and so off the grid.
    QTest::newRow("negative step") << 0.0 << 10.0 << 4 << -0.25 << true << "1.3" << M;
    // A step finer than the decimals widens them to the step's.
    QTest::newRow("step widens decimals") << 0.0 << 10.0 << 1 << 0.01 << true << "1.25" << A;
    // The step 0.01 raises the limit from one decimal to two and no further, so a third is
    // refused.
    QTest::newRow("widened, still capped") << 0.0 << 10.0 << 1 << 0.01 << true << "1.255" << X;
    // Step validation off or no step.
    QTest::newRow("check off") << 0.0 << 10.0 << 4 << 0.01 << false << "1.2345" << A;
    // Turning the step check off leaves the decimals limit in force: five digits exceed four.
    QTest::newRow("check off, decimals") << 0.0 << 10.0 << 4 << 0.01 << false << "1.23456" << X;
    // With this step and the next three, infinity, NaN and zero, 1.2345 is accepted, so none of
    // them forms a grid.
    QTest::newRow("DBL_MAX step") << 0.0 << 10.0 << 4 << DBL_MAX << true << "1.2345" << A;
    QTest::newRow("infinite step") << 0.0 << 10.0 << 4 << kInf << true << "1.2345" << A;
    QTest::newRow("NaN step") << 0.0 << 10.0 << 4 << kNaN << true << "1.2345" << A;
    QTest::newRow("zero step") << 0.0 << 10.0 << 4 << 0.0 << true << "1.2345" << A;
    // A step without a short decimal form is checked within a tolerance.
    QTest::newRow("1/3 step, on") << 0.0 << 10.0 << 4 << 1.0 / 3 << true << "1" << A;
    // 0.5 is 1.5 steps, far beyond what a rounding tolerance may forgive.
    QTest::newRow("1/3 step, off") << 0.0 << 10.0 << 4 << 1.0 / 3 << true << "0.5" << M;
    // 1.5 divided by 1e-320 overflows to infinity, so the number of steps cannot be worked out and
    // the text has to pass.
    QTest::newRow("step below resolution") << 0.0 << 10.0 << 4 << 1e-320 << true << "1.5" << A;
    // Bounds: rounding noise, inversion, NaN.
    QTest::newRow("noisy top") << 0.0 << 0.7 - 0.4 << 2 << kNo << true << "0.3" << A;
    // Bottom above top acts as the range between them, here 1..10.
    QTest::newRow("inverted inside") << 10.0 << 1.0 << 2 << kNo << true << "5" << A;
    QTest::newRow("inverted outside") << 10.0 << 1.0 << 2 << kNo << true << "0.5" << M;
    // A NaN bottom sets no lower limit, so neither the value nor its six digits are held against
    // the 100 at the other end.
    QTest::newRow("NaN bottom") << kNaN << 100.0 << 2 << kNo << true << "-123456" << A;
    // 1e300 is below DBL_MAX, about 1.8e308, so it is in range and its 301 digits are not too
    // wide.
    QTest::newRow("DBL_MAX top") << 0.0 << DBL_MAX << 2 << kNo << true << "1" + QString(300, '0')
                                 << A;
}

void TestCDoubleValidator::validate()
{
    // QFETCH finds a column by the variable's name, so renaming one without the other fails at run
    // time.
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(bool, validateStep);
    QFETCH(QString, text);
    QFETCH(QValidator::State, expected);

    CDoubleValidator validator;
    apply(validator, bottom, top, decimals, step, validateStep);
    WgTest::checkValidate(validator, text, expected);
}

// validate() runs on each keystroke, so it has to stay silent about text the user is still working
// on; the signals belong to fixup().
void TestCDoubleValidator::validateNeverEmits()
{
    CDoubleValidator validator;
    apply(validator, 0.0, 100.0, 4, 0.01);
    // Attached after the setup, so that only what validateEach() causes is counted.
    WgTest::CValidatorSpies<CDoubleValidator> spies(&validator);
    // Above the top, below the bottom, off the step, too wide, and not a number.
    WgTest::validateEach(validator, { "150", "-5", "1.005", "1000", "abc" });
    QCOMPARE(spies.range.count(), 0);
    QCOMPARE(spies.step.count(), 0);
}

void TestCDoubleValidator::fixup_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("validateStep");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // No row expects both signals: an out-of-range value is reported as that alone, even when the
    // bound is then moved onto the step grid.
    QTest::addColumn<int>("rangeSignals");
    QTest::addColumn<int>("stepSignals");

    // Out of range: the nearest bound, on the grid of the step or the decimals.
    QTest::newRow("above") << 0.0 << 100.0 << 2 << kNo << true << "150"
                           << "100" << 1 << 0;
    QTest::newRow("below") << 0.0 << 100.0 << 2 << kNo << true << "-1"
                           << "0" << 1 << 0;
    // Without a step the bound is written in its short form, not padded to "1.50".
    QTest::newRow("below, decimal bound") << 1.5 << 100.0 << 2 << kNo << true << "1"
                                          << "1.5" << 1 << 0;
    // Rounding 0.004 to two decimals would give 0.00, below the bottom, so the bound is rounded
    // inward to 0.01.
    QTest::newRow("bound finer than decimals") << 0.004 << 1.0 << 2 << kNo << true << "0"
                                               << "0.01" << 1 << 0;
    // With a step the result carries the step's decimals, hence "1000.00".
    QTest::newRow("above, 0.01") << 0.0 << 1000.0 << 4 << 0.01 << true << "1500"
                                 << "1000.00" << 1 << 0;
    // The bottom is 10.1 steps and goes up to 11, the first multiple inside the range.
    QTest::newRow("bottom onto grid") << 0.101 << 10.0 << 4 << 0.01 << true << "0.05"
                                      << "0.11" << 1 << 0;
    // The top is 999.9 steps. The nearest multiple, 10.00, would lie above it, so it goes down to
    // 999.
    QTest::newRow("top onto grid") << 0.0 << 9.999 << 4 << 0.01 << true << "12"
                                   << "9.99" << 1 << 0;
    // The double for 0.1 lies slightly above 0.1. Rounding its exact value up would skip to 0.11,
    // so the noise has to be ignored.
    QTest::newRow("noisy bound on grid") << 0.1 << 10.0 << 4 << 0.01 << true << "0"
                                         << "0.10" << 1 << 0;
    QTest::newRow("inverted") << 10.0 << 1.0 << 2 << kNo << true << "20"
                              << "10" << 1 << 0;
    // Too large for a double, but still plainly above the top, so it is corrected like any other
    // value.
    QTest::newRow("huge above") << 0.0 << 100.0 << 2 << kNo << true
                                << QString(400, QLatin1Char('9')) << "100" << 1 << 0;
    // Off step: nearest multiple from every digit, halves away from zero.
    QTest::newRow("0.01 up") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.235"
                             << "1.24" << 0 << 1;
    QTest::newRow("0.01 down") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.234"
                               << "1.23" << 0 << 1;
    // 100.49 steps, so 100. Rounding to three decimals first would make it 1.005 and then 1.01.
    QTest::newRow("0.01 from all digits") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.0049"
                                          << "1.00" << 0 << 1;
    // Cutting to the four allowed decimals first would give 1.0050, a half, and end at 1.01. All
    // digits together give 100.499 steps and 1.00.
    QTest::newRow("0.01 beyond decimals") << 0.0 << 1000.0 << 4 << 0.01 << true << "1.00499"
                                          << "1.00" << 0 << 1;
    QTest::newRow("0.01 to zero") << 0.0 << 1000.0 << 4 << 0.01 << true << "0.001"
                                  << "0.00" << 0 << 1;
    // -123.5 steps go to -124, away from zero.
    QTest::newRow("0.01 negative") << -10.0 << 10.0 << 4 << 0.01 << true << "-1.235"
                                   << "-1.24" << 0 << 1;
    QTest::newRow("0.005 down") << 0.0 << 10.0 << 4 << 0.005 << true << "0.017"
                                << "0.015" << 0 << 1;
    // 3.5 steps go to 4, written with the step's three decimals.
    QTest::newRow("0.005 half") << 0.0 << 10.0 << 4 << 0.005 << true << "0.0175"
                                << "0.020" << 0 << 1;
    QTest::newRow("5 step") << 0.0 << 100.0 << 4 << 5.0 << true << "12.5"
                            << "15" << 0 << 1;
    // 199.6 steps round to 200, which is 10.00 and above the top, so the result falls back to 199
    // steps.
    QTest::newRow("nearest leaves range") << 0.0 << 9.98 << 4 << 0.05 << true << "9.98"
                                          << "9.95" << 0 << 1;
    // The neighbouring multiples 0 and 0.05 both lie outside the range. The text stays as it is,
    // but the step signal is still sent.
    QTest::newRow("no multiple in range") << 0.01 << 0.04 << 4 << 0.05 << true << "0.03"
                                          << "0.03" << 0 << 1;
    // 1.5 steps go to 2. This step has no short decimal form, so the result is written with 15
    // digits instead of four decimals.
    QTest::newRow("1/3 step") << 0.0 << 10.0 << 4 << 1.0 / 3 << true << "0.5"
                              << "0.666666666666667" << 0 << 1;
    // Spelling only: silent.
    QTest::newRow("acceptable untouched") << 0.0 << 100.0 << 2 << kNo << true << "5.5"
                                          << "5.5" << 0 << 0;
    QTest::newRow("grouped untouched") << 0.0 << 1e6 << 2 << kNo << true << "1,234.5"
                                       << "1,234.5" << 0 << 0;
    QTest::newRow("too many decimals") << 0.0 << 100.0 << 2 << kNo << true << "5.255"
                                       << "5.26" << 0 << 0;
    // The carry adds an integer digit, and the two decimals are kept as zeros.
    QTest::newRow("rounding carries") << 0.0 << 100.0 << 2 << kNo << true << "9.999"
                                      << "10.00" << 0 << 0;
    // Rounds to the four decimals and not to the step, and reports nothing.
    QTest::newRow("check off rounds") << 0.0 << 10.0 << 4 << 0.01 << false << "1.23456"
                                      << "1.2346" << 0 << 0;
    // The input is above the top, so the range signal is sent. The top itself has three decimals
    // and is cut to 9.99, since 10.00 would exceed it.
    QTest::newRow("rounding past top") << 0.0 << 9.995 << 2 << kNo << true << "9.9951"
                                       << "9.99" << 1 << 0;
    QTest::newRow("trailing point") << 0.0 << 100.0 << 2 << kNo << true << "5."
                                    << "5" << 0 << 0;
    // validate() refuses blanks as keystrokes, while fixup() trims them.
    QTest::newRow("blanks") << 0.0 << 100.0 << 2 << kNo << true << " 5.5 "
                            << "5.5" << 0 << 0;
    // Rounding to zero drops the sign, so "-0.00" does not appear.
    QTest::newRow("negative zero") << -1.0 << 1.0 << 2 << kNo << true << "-0.001"
                                   << "0.00" << 0 << 0;
    // Not a number to correct: left alone.
    QTest::newRow("empty") << 0.0 << 100.0 << 2 << kNo << true << ""
                           << "" << 0 << 0;
    QTest::newRow("sign") << 0.0 << 100.0 << 2 << kNo << true << "-"
                          << "-" << 0 << 0;
    // The readable start of the text is not taken for the number.
    QTest::newRow("garbage") << 0.0 << 100.0 << 2 << kNo << true << "1.5abc"
                             << "1.5abc" << 0 << 0;
    // Neither read as 1.5 nor as 15: a misplaced separator is not guessed at.
    QTest::newRow("decimal comma") << 0.0 << 100.0 << 2 << kNo << true << "1,5"
                                   << "1,5" << 0 << 0;
    // The same digits as in "huge above", but with no top there is no bound to come back to.
    QTest::newRow("huge, no top") << 0.0 << kInf << 2 << kNo << true
                                  << QString(400, QLatin1Char('9'))
                                  << QString(400, QLatin1Char('9')) << 0 << 0;
}

// The bounds are passed on in ascending order, so the inverted row 10..1 is checked as 1..10.
// Where output equals input, nothing was corrected and the finality check is not asked for.
void TestCDoubleValidator::fixup()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(bool, validateStep);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, rangeSignals);
    QFETCH(int, stepSignals);

    CDoubleValidator validator;
    apply(validator, bottom, top, decimals, step, validateStep);
    // A corrected value is final, except where the range holds no multiple.
    WgTest::checkFixup(validator, input, output, rangeSignals, stepSignals, qMin(bottom, top),
                       qMax(bottom, top), std::fabs(step), output != input);
}

void TestCDoubleValidator::fixupToLargestBound()
{
    // "No upper limit" written as DBL_MAX is still a bound a too large value
    // comes back to, spelled so that it reads back as the same double.
    CDoubleValidator validator;
    apply(validator, 0.0, DBL_MAX, 2, kNo);
    QSignalSpy spyRange(&validator, &CDoubleValidator::sigInvalidate);
    // 1e400, beyond what a double can hold.
    QString qsText = "1" + QString(400, QLatin1Char('0'));
    validator.fixup(qsText);
    QCOMPARE(spyRange.count(), 1);
    // Exact equality on purpose: cut to 15 digits, DBL_MAX would round up to 1.79769313486232e308,
    // which no longer fits a double.
    QCOMPARE(qsText.toDouble(), DBL_MAX);
}

void TestCDoubleValidator::precisionAndStep_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("validateStep");
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("minStep");

    QTest::newRow("no step") << 4 << kNo << true << 4 << kNo;
    // The reported precision is capped, although far more decimals may be typed.
    QTest::newRow("default decimals") << 1000 << kNo << true << 15 << kNo;
    // The step's own decimals replace the setting, here lowering it from 4 to 2.
    QTest::newRow("0.01") << 4 << 0.01 << true << 2 << 0.01;
    QTest::newRow("0.005") << 4 << 0.005 << true << 3 << 0.005;
    QTest::newRow("0.011") << 4 << 0.011 << true << 3 << 0.011;
    QTest::newRow("5") << 4 << 5.0 << true << 0 << 5.0;
    // The step can also raise the precision, from 1 to 3.
    QTest::newRow("finer than decimals") << 1 << 0.001 << true << 3 << 0.001;
    // With the check off the decimals setting counts again, but the step is remembered and still
    // reported.
    QTest::newRow("check off") << 4 << 0.01 << false << 4 << 0.01;
    // A step that is not finite is not stored: minStep() goes on reporting kNoStep.
    QTest::newRow("infinite step") << 4 << kInf << true << 4 << kNo;
    QTest::newRow("NaN step") << 4 << kNaN << true << 4 << kNo;
}

void TestCDoubleValidator::precisionAndStep()
{
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(bool, validateStep);
    QFETCH(int, precision);
    QFETCH(double, minStep);

    CDoubleValidator validator;
    // A new validator has no step, yet its step check is already on, so setting a step is enough
    // to activate it.
    QCOMPARE(validator.minStep(), kNo);
    QVERIFY(validator.isValidateStepEnabled());
    validator.setDecimals(decimals);
    validator.setValidateStepEnabled(validateStep);
    // Unlike apply(), this passes kNoStep on as well, so setting "no step" explicitly is covered
    // too.
    validator.setMinStep(step);
    QCOMPARE(validator.precision(), precision);
    QCOMPARE(validator.minStep(), minStep);
}

void TestCDoubleValidator::defaultLocaleIgnored()
{
    // Values are written back with QString::number, so they are read the same way
    // whatever the application's default locale says.
    const QLocale saved;
    // German writes a decimal comma and groups with points, the reverse of what the validator
    // expects. It is set before construction so that a locale picked up there would show as well.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CDoubleValidator validator(0.0, 100.0, 2);
    QString qsPoint = QStringLiteral("1.5");
    QString qsComma = QStringLiteral("1,5");
    int nPos = -1;
    const QValidator::State point = validator.validate(qsPoint, nPos);
    const QValidator::State comma = validator.validate(qsComma, nPos);
    validator.fixup(qsComma);
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave German
    // in force for the tests that follow.
    QLocale::setDefault(saved);

    QCOMPARE(point, QValidator::Acceptable);
    QCOMPARE(comma, QValidator::Intermediate);
    QCOMPARE(qsComma, QStringLiteral("1,5"));
}

void TestCDoubleValidator::invertedRangeWarnsOnce()
{
    // The capture starts before the validator exists, because the constructor already receives the
    // inverted range.
    WgTest::CLogCapture capture("HwStdFile");
    CDoubleValidator validator(10.0, 1.0, 2);
    WgTest::validateEach(validator, { "5", "50", "0.5" });
    // Three validations, one warning: the log must not fill up with one entry per keystroke.
    QCOMPARE(capture.count(QStringLiteral("above top"), 30000), 1);
}

void TestCDoubleValidator::typingIntoLineEdit_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("keys");
    // The text after the keys went in, refused ones left out, and then the text once editing has
    // ended.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<int>("rangeSignals");
    QTest::addColumn<int>("stepSignals");

    // The edit holds a price in 0.01..100.00 with 4 decimals, as a cell sets it up.
    QTest::newRow("fifth decimal refused") << kNo << "12.34567"
                                           << "12.3456"
                                           << "12.3456" << 0 << 0;
    // Three integer digits are as wide as the top, so typing goes through and the correction waits
    // until the end.
    QTest::newRow("above") << 0.01 << "150"
                           << "150"
                           << "100.00" << 1 << 0;
    QTest::newRow("below") << 0.01 << "0"
                           << "0"
                           << "0.01" << 1 << 0;
    // 1234.5 steps, rounded away from zero to 1235.
    QTest::newRow("off tick") << 0.01 << "12.345"
                              << "12.345"
                              << "12.35" << 0 << 1;
    QTest::newRow("on tick") << 0.01 << "12.34"
                             << "12.34"
                             << "12.34" << 0 << 0;
    QTest::newRow("letters refused") << 0.01 << "1a2"
                                     << "12"
                                     << "12" << 0 << 0;
}

void TestCDoubleValidator::typingIntoLineEdit()
{
    QFETCH(double, step);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, finished);
    QFETCH(int, rangeSignals);
    QFETCH(int, stepSignals);

    QLineEdit edit;
    // The edit is the parent and deletes the validator, so no delete is needed here.
    auto *pValidator = new CDoubleValidator(&edit);
    apply(*pValidator, 0.01, 100.0, 4, step);
    WgTest::checkTyping(edit, pValidator, keys, typed, finished, rangeSignals, stepSignals);
}

// In a widgets build this main creates a QApplication, which QLineEdit needs. The moc output is
// included below because the Q_OBJECT class lives in a .cpp.
QTEST_MAIN(TestCDoubleValidator)
#include "tst_cdoublevalidator.moc"
