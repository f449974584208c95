/*
 * Runs an integer validator through judging typed text, correcting it when editing ends, and its
 * step settings. Tables filled by the _data slots are replayed one row at a time, each on a new
 * validator. Out-of-range or off-step text is tolerated while typing if it is no wider than the
 * bounds, and is then moved to a bound or to a multiple of the step, with one signal saying which.
 * The last tests send keys through a real line edit to show both phases together.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

#include "UiHelpers/CIntValidator.h"
#include "common/CLogCapture.h"
#include "common/ValidatorChecks.h"

using Wg::CIntValidator;

// Needed before the enum can be the type of a test column.
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// A validator set up as the parameter cells do: bottom, top, then the step.
struct Setup
{
    // May lie above nTop: the inverted rows do this on purpose.
    int nBottom;
    int nTop;
    int nStep;
    bool bValidateStep;
};

void apply(CIntValidator &validator, const Setup &setup)
{
    validator.setBottom(setup.nBottom);
    validator.setTop(setup.nTop);
    validator.setValidateStepEnabled(setup.bValidateStep);
    // kNoStep is left unset. Other values that mean no step, such as 0, are passed on, so that the
    // validator has to recognise them itself.
    if (setup.nStep != CIntValidator::kNoStep)
        validator.setMinStep(setup.nStep);
}

} // namespace

// Slots with a _data partner run once per row, the others once.
class TestCIntValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void validateNeverEmits();
    void fixup_data();
    void fixup();
    void stepSettings();
    void invertedRangeWarnsOnce();
    void typingIntoLineEdit_data();
    void typingIntoLineEdit();
};

void TestCIntValidator::validate_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("validateStep");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("expected");

    const int kNo = CIntValidator::kNoStep;
    // Final, unfinished, and refused as a keystroke, in that order.
    const auto A = QValidator::Acceptable;
    const auto M = QValidator::Intermediate;
    const auto X = QValidator::Invalid;

    // Still being typed.
    QTest::newRow("empty") << 1 << 100 << kNo << true << "" << M;
    // Kept although the range is all positive; fixup() deals with what follows the sign.
    QTest::newRow("minus alone") << 1 << 100 << kNo << true << "-" << M;
    QTest::newRow("plus alone") << 1 << 100 << kNo << true << "+" << M;
    // In range.
    QTest::newRow("inside") << 1 << 100 << kNo << true << "5" << A;
    QTest::newRow("bottom") << 1 << 100 << kNo << true << "1" << A;
    QTest::newRow("top") << 1 << 100 << kNo << true << "100" << A;
    QTest::newRow("plus sign") << 1 << 100 << kNo << true << "+5" << A;
    // Leading zeros do not count towards the width: these four digits pass where "1000" is
    // refused.
    QTest::newRow("leading zeros") << 1 << 100 << kNo << true << "0005" << A;
    // Out of range but finishable, so fixup can correct it at the end.
    QTest::newRow("below") << 1 << 100 << kNo << true << "0" << M;
    // As wide as the top, so it may stand until editing ends.
    QTest::newRow("above, same width") << 1 << 100 << kNo << true << "150" << M;
    QTest::newRow("negative below") << 1 << 100 << kNo << true << "-5" << M;
    // Refused keystrokes.
    QTest::newRow("wider than any bound") << 1 << 100 << kNo << true << "1000" << X;
    QTest::newRow("letters") << 1 << 100 << kNo << true << "abc" << X;
    QTest::newRow("trailing letter") << 1 << 100 << kNo << true << "5a" << X;
    QTest::newRow("blank") << 1 << 100 << kNo << true << " 5" << X;
    // Refused although its value is whole: an integer field takes no point.
    QTest::newRow("decimal point") << 1 << 100 << kNo << true << "5.0" << X;
    QTest::newRow("two signs") << 1 << 100 << kNo << true << "--5" << X;
    QTest::newRow("huge") << 1 << 100 << kNo << true << QString(5000, QLatin1Char('9')) << X;
    // 5000 zeros leave the value at 7, so length alone is no reason to refuse.
    QTest::newRow("many leading zeros")
        << 1 << 100 << kNo << true << QString(5000, QLatin1Char('0')) + "7" << A;
    // Grouping separators.
    QTest::newRow("grouped") << 0 << 100000 << kNo << true << "12,345" << A;
    // Read as 1500, above the top but with the same four digits.
    QTest::newRow("grouped above") << 0 << 1000 << kNo << true << "1,500" << M;
    // One more digit can complete the group, as in "1,234", so the text is only unfinished.
    QTest::newRow("misplaced separator") << 0 << 100000 << kNo << true << "1,23" << M;
    QTest::newRow("leading separator") << 0 << 100000 << kNo << true << ",123" << M;
    // Steps count from 0.
    QTest::newRow("on step") << 0 << 100 << 5 << true << "10" << A;
    QTest::newRow("off step") << 0 << 100 << 5 << true << "12" << M;
    // "1" is off the grid but is on the way to "10". Refusing it would make the valid number
    // impossible to type.
    QTest::newRow("prefix of on-step") << 0 << 100 << 5 << true << "1" << M;
    QTest::newRow("off step, check off") << 0 << 100 << 5 << false << "12" << A;
    // The sign of the step is ignored, and 12 is no multiple of 5.
    QTest::newRow("negative step") << 0 << 100 << -5 << true << "12" << M;
    // -75 is -3 steps of 25.
    QTest::newRow("negative on step") << -100 << 100 << 25 << true << "-75" << A;
    QTest::newRow("step 0 is no step") << 0 << 100 << 0 << true << "7" << A;
    QTest::newRow("INT_MAX is no step") << 0 << 100 << INT_MAX << true << "7" << A;
    // INT_MIN has no positive counterpart in int, so its magnitude cannot be used as a step.
    QTest::newRow("INT_MIN is no step") << 0 << 100 << INT_MIN << true << "7" << A;
    // A cell whose units never got limits: range 0..0, step 0.
    QTest::newRow("empty limits, 0") << 0 << 0 << 0 << true << "0" << A;
    // The range 0..0 is taken literally and not as "no limits".
    QTest::newRow("empty limits, 1") << 0 << 0 << 0 << true << "1" << M;
    // Bottom above top: the range between them.
    QTest::newRow("inverted inside") << 100 << 1 << kNo << true << "50" << A;
    QTest::newRow("inverted outside") << 100 << 1 << kNo << true << "150" << M;
    // Negative ranges.
    QTest::newRow("negative inside") << -100 << -10 << kNo << true << "-50" << A;
    QTest::newRow("negative above") << -100 << -10 << kNo << true << "-5" << M;
    // Four digits against the three of -100; the sign is not what makes it too wide.
    QTest::newRow("negative too wide") << -100 << -10 << kNo << true << "-5000" << X;
    // The full int range.
    QTest::newRow("INT_MAX") << INT_MIN << INT_MAX << kNo << true << "2147483647" << A;
    QTest::newRow("INT_MIN") << INT_MIN << INT_MAX << kNo << true << "-2147483648" << A;
    // One past INT_MAX but still ten digits wide, so it must be recognised as a number that no int
    // can hold and kept as unfinished.
    QTest::newRow("past INT_MAX") << INT_MIN << INT_MAX << kNo << true << "2147483648" << M;
    QTest::newRow("11 digits") << INT_MIN << INT_MAX << kNo << true << "99999999999" << X;
}

void TestCIntValidator::validate()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(int, step);
    QFETCH(bool, validateStep);
    QFETCH(QString, text);
    QFETCH(QValidator::State, expected);

    CIntValidator validator;
    apply(validator, { bottom, top, step, validateStep });
    WgTest::checkValidate(validator, text, expected);
}

// Reporting is left to fixup(), so text that is merely being typed must not raise a signal.
void TestCIntValidator::validateNeverEmits()
{
    CIntValidator validator(1, 100);
    validator.setMinStep(5);
    WgTest::CValidatorSpies<CIntValidator> spies(&validator);
    // Above, below, too wide, off the step, and not a number.
    WgTest::validateEach(validator, { "150", "-5", "1000", "12", "abc" });
    QCOMPARE(spies.range.count(), 0);
    QCOMPARE(spies.step.count(), 0);
}

void TestCIntValidator::fixup_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // At most one of the two counts is 1 in a row: being out of range takes precedence over being
    // off the step.
    QTest::addColumn<int>("rangeSignals");
    QTest::addColumn<int>("stepSignals");
    // Whether the output is acceptable; not when the range holds no multiple of the step.
    QTest::addColumn<bool>("settles");

    const int kNo = CIntValidator::kNoStep;

    QTest::newRow("above -> top") << 1 << 100 << kNo << "1000"
                                  << "100" << 1 << 0 << true;
    QTest::newRow("negative -> bottom") << 1 << 100 << kNo << "-5"
                                        << "1" << 1 << 0 << true;
    QTest::newRow("huge -> top") << 1 << 100 << kNo << QString(400, QLatin1Char('9')) << "100" << 1
                                 << 0 << true;
    // No int holds this number, but the sign still tells which bound it belongs to.
    QTest::newRow("huge negative -> bottom")
        << 1 << 100 << kNo << "-" + QString(400, QLatin1Char('9')) << "1" << 1 << 0 << true;
    // Acceptable text is not respelled, so the plus sign survives.
    QTest::newRow("acceptable untouched") << 1 << 100 << kNo << "+50"
                                          << "+50" << 0 << 0 << true;
    QTest::newRow("blanks trimmed") << 1 << 100 << kNo << "  50 "
                                    << "50" << 0 << 0 << true;
    QTest::newRow("empty untouched") << 1 << 100 << kNo << ""
                                     << "" << 0 << 0 << true;
    QTest::newRow("sign untouched") << 1 << 100 << kNo << "-"
                                    << "-" << 0 << 0 << true;
    QTest::newRow("garbage untouched") << 1 << 100 << kNo << "12abc"
                                       << "12abc" << 0 << 0 << true;
    QTest::newRow("misplaced separator untouched") << 0 << 100000 << kNo << "1,5"
                                                   << "1,5" << 0 << 0 << true;
    // The separator is understood on input, but the bound is written back without one.
    QTest::newRow("grouped above -> top") << 0 << 1000 << kNo << "1,500"
                                          << "1000" << 1 << 0 << true;
    // Off step: nearest multiple, halves away from zero.
    QTest::newRow("round down") << 0 << 100 << 5 << "12"
                                << "10" << 0 << 1 << true;
    // 2.6 steps, so 3.
    QTest::newRow("round up") << 0 << 100 << 5 << "13"
                              << "15" << 0 << 1 << true;
    // -1.5 steps go to -2.
    QTest::newRow("half away from zero") << -100 << 100 << 10 << "-15"
                                         << "-20" << 0 << 1 << true;
    // 19.6 steps round to 20, which is 100 and above the top, so the result is the multiple below,
    // 95.
    QTest::newRow("nearest leaves range") << 0 << 98 << 5 << "98"
                                          << "95" << 0 << 1 << true;
    // 0 and 5 both miss 3..4, so the text stays, yet the step signal is sent and the value remains
    // off the step.
    QTest::newRow("no multiple in range") << 3 << 4 << 5 << "3"
                                          << "3" << 0 << 1 << false;
    // Out of range with a step: the bound moved inward onto the grid.
    QTest::newRow("above -> top on grid") << 0 << 98 << 5 << "102"
                                          << "95" << 1 << 0 << true;
    // The bottom 1 moves up to 5, the first multiple inside the range.
    QTest::newRow("below -> bottom on grid") << 1 << 100 << 5 << "0"
                                             << "5" << 1 << 0 << true;
    // -99 is -9.9 steps. Inward means towards zero here, so -90 and not -100, which would be out
    // of range.
    QTest::newRow("negative bottom on grid") << -99 << 0 << 10 << "-150"
                                             << "-90" << 1 << 0 << true;
    // No multiple of 5 lies in 1..4, so the plain top is used. It is in range but still off the
    // step, hence not settled.
    QTest::newRow("grid misses range") << 1 << 4 << 5 << "7"
                                       << "4" << 1 << 0 << false;
    QTest::newRow("inverted -> top") << 100 << 1 << kNo << "150"
                                     << "100" << 1 << 0 << true;
    QTest::newRow("inverted -> bottom") << 100 << 1 << kNo << "0"
                                        << "1" << 1 << 0 << true;
    // One past INT_MAX has to be seen as too large and not wrap round to a negative number.
    QTest::newRow("INT_MAX top") << 1 << INT_MAX << kNo << "2147483648"
                                 << "2147483647" << 1 << 0 << true;
}

void TestCIntValidator::fixup()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(int, step);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, rangeSignals);
    QFETCH(int, stepSignals);
    QFETCH(bool, settles);

    CIntValidator validator;
    // The step check is on in each row, so the table needs no column for it.
    apply(validator, { bottom, top, step, true });
    // The range is reported lower bound first, whichever way it was set, and
    // a corrected value is final unless the range holds no multiple.
    WgTest::checkFixup(validator, input, output, rangeSignals, stepSignals, qMin(bottom, top),
                       qMax(bottom, top), qAbs(step), settles);
}

void TestCIntValidator::stepSettings()
{
    CIntValidator validator(1, 86400);
    QCOMPARE(validator.bottom(), 1);
    QCOMPARE(validator.top(), 86400);
    QCOMPARE(validator.minStep(), CIntValidator::kNoStep);
    QVERIFY(!validator.hasMinStep());
    QVERIFY(validator.isValidateStepEnabled());

    // Consumers re-validate on changed().
    QSignalSpy spyChanged(&validator, &QValidator::changed);
    validator.setMinStep(100);
    QCOMPARE(validator.minStep(), 100);
    QVERIFY(validator.hasMinStep());
    // Setting the same step again changes nothing and must not emit.
    validator.setMinStep(100);
    validator.setValidateStepEnabled(false);
    QVERIFY(!validator.isValidateStepEnabled());
    // One for the new step and one for switching the check off.
    QCOMPARE(spyChanged.count(), 2);

    // A step of 0 clears the earlier one.
    validator.setMinStep(0);
    QVERIFY(!validator.hasMinStep());
}

void TestCIntValidator::invertedRangeWarnsOnce()
{
    WgTest::CLogCapture capture("HwStdFile");
    CIntValidator validator;
    // Set one after the other, so the range becomes inverted only with the second call.
    validator.setBottom(100);
    validator.setTop(1);
    WgTest::validateEach(validator, { "5", "50", "500" });
    // Three validations of the same inverted range log one warning between them.
    QCOMPARE(capture.count(QStringLiteral("above top"), 30000), 1);

    validator.setRange(1, 100);
    QString qs = QStringLiteral("50");
    int nPos = -1;
    QCOMPARE(validator.validate(qs, nPos), QValidator::Acceptable);
    // The count is still the one from before: a range in order adds no warning.
    QCOMPARE(capture.count(QStringLiteral("above top"), 30000), 1);
}

void TestCIntValidator::typingIntoLineEdit_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<int>("rangeSignals");
    QTest::addColumn<int>("stepSignals");

    const int kNo = CIntValidator::kNoStep;
    // The fourth digit cannot fit 1..100 and is refused outright.
    QTest::newRow("1000") << kNo << "1000"
                          << "100"
                          << "100" << 0 << 0;
    // The bottom is 1, but a negative number may be typed. It is corrected when editing ends.
    QTest::newRow("-5") << kNo << "-5"
                        << "-5"
                        << "1" << 1 << 0;
    QTest::newRow("150") << kNo << "150"
                         << "150"
                         << "100" << 1 << 0;
    // The refused letter leaves no gap, and the digit after it still goes in.
    QTest::newRow("letters refused") << kNo << "4x2"
                                     << "42"
                                     << "42" << 0 << 0;
    // 8.4 steps, so 8. Within 1..100 the edit accepts the typing and corrects it at the end.
    QTest::newRow("off step") << 5 << "42"
                              << "42"
                              << "40" << 0 << 1;
}

void TestCIntValidator::typingIntoLineEdit()
{
    QFETCH(int, step);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QFETCH(QString, finished);
    QFETCH(int, rangeSignals);
    QFETCH(int, stepSignals);

    QLineEdit edit;
    // Owned by the edit, which deletes it when the test returns.
    auto *pValidator = new CIntValidator(1, 100, &edit);
    if (step != CIntValidator::kNoStep)
        pValidator->setMinStep(step);
    WgTest::checkTyping(edit, pValidator, keys, typed, finished, rangeSignals, stepSignals);
}

// Supplies the application object that QLineEdit needs. The include below brings in the moc code
// for the class defined here.
QTEST_MAIN(TestCIntValidator)
#include "tst_cintvalidator.moc"
