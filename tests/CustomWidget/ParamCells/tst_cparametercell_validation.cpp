/*
 * Tests how CParameterCell validates its text: which value it commits, which tip it shows, what
 * its host is told, and when its validator is built, replaced or removed. The typing tests go
 * through CellHost, which shows a window and sends key events to the cell's edit; Return triggers
 * the correction, and the outcome is read from the cell, the recording host and the current tip.
 * Other tests build a cell without a parent and inspect its unit records and validator directly.
 * Limits are stored per unit, and the record of the current unit shapes the active validator. The
 * tip and the log center are reached through static calls, so their state outlives a single test
 * and has to be reset.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "BaseUtils/CLogCenter.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "ParamCells/CParameterCell.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"

using Wg::CParameterCell;

namespace {

// Serves two purposes in the tables and calls below: as a step it means that there is no step, and
// as a range end it means that side is unbounded.
const double kInf = std::numeric_limits<double>::infinity();

// A shown host with one cell whose edit has the focus.
struct CellHost
{
    // The default gives a cell with one unit, which lets tests pass an empty unit to the validator
    // setters and still reach that unit. Pass a list to test a decimal unit or switching between
    // units.
    explicit CellHost(const QStringList &listUnits = { QStringLiteral("股") })
    {
        host.resize(420, 80);
        // The host is given as the parent and nothing here deletes the cell, so its lifetime rests
        // on Qt's parent ownership. The host must therefore outlive any use of the pointer.
        cell = new CParameterCell(5, QStringLiteral("数量"), listUnits, &host);
        cell->move(10, 10);
        host.show();
        // A widget gets keyboard focus only while its window is active, so activation is requested
        // and awaited before setFocus(). If the wait fails, the test goes on after a warning,
        // which helps to explain focus failures that follow.
        QApplication::setActiveWindow(&host);
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
        edit()->setFocus();
    }

    Wg::CLineEdit *edit() const { return cell->getEditor(); }

    // Types qsText over the current text and presses Return.
    void enter(const QString &qsText)
    {
        // Focus is taken again for each entry, because a test may have clicked elsewhere or
        // created another host since the constructor ran.
        edit()->setFocus();
        // Selecting and deleting first means that an empty qsText still clears the field:
        // keyClicks() with an empty string sends no keys, so the old text would otherwise remain
        // and be committed by Return.
        edit()->selectAll();
        QTest::keyClick(edit(), Qt::Key_Delete);
        QTest::keyClicks(edit(), qsText);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    WgTest::CRecordingWidget host;
    CParameterCell *cell = nullptr;
};

// Gives an empty string when no tip is up, so comparing it with an expected message fails cleanly
// instead of dereferencing a null pointer.
QString tipText()
{
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    return pTip ? pTip->text() : QString();
}

// Switches units the way a user does, by a left click in the middle of the label button inside the
// edit, rather than by calling setUnit().
void clickUnitButton(CParameterCell *pCell)
{
    QAbstractButton *pButton = pCell->getEditor()->labelButton();
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

} // namespace

// Qt Test finds the tests through the private slots. A slot named like a test plus _data fills the
// table first, and the test then runs once for each row. initTestCase() runs once before the tests
// and cleanup() after each test function or row.
class tst_CParameterCellValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void intRangeMessage_data();
    void intRangeMessage();
    void doubleRangeMessage_data();
    void doubleRangeMessage();
    void decimalsOfStep_data();
    void decimalsOfStep();
    void stepMessage_data();
    void stepMessage();

    void outOfRange_clampedToNearerEnd_data();
    void outOfRange_clampedToNearerEnd();
    void emptyText_becomesBottomWithTip();
    void typedOffStep_commitsTheNearestMultipleWithItsTip_data();
    void typedOffStep_commitsTheNearestMultipleWithItsTip();
    void clampedToAnAwkwardBound_writesItShortAndExact_data();
    void clampedToAnAwkwardBound_writesItShortAndExact();
    void emptyText_ofUnboundedDecimal_staysEmpty();
    void tipsOff_stillCorrectsSilently();
    void disabledEdit_showsNoTip();
    void customizedTip_showsWhateverShowTipSays();

    void setValidator_emptyUnitOfOneUnitCell();
    void setValidator_otherUnitLeavesCurrentValidator();
    void unitsWithoutLimits_acceptOnlyZeroAfterSwitch();
    void textUnit_keepsPreviousValidator();
    void missingRecord_removesValidation();
    void resetWithFixup_delivers112OnlyOnChange();
    void resetUnits_keepsLimitsOfKeptUnits();
    void setUnitsInfos_leavesValidatorUntilReset();
    void doubleValidatorTick_keepsRange();
    void enableValidator_removesAndRestores();
    void precisionAndStepSwitch_takeEffectAtNextReset();
    void unitInfo_defaultsAndReaders();

    void logLines_onDebugFileLoggerUnderCategory44();
};

void tst_CParameterCellValidation::initTestCase()
{
    WgTest::resetTheme();
    // Set once for the whole run, since many tests call hideTip() and then check currentTip() at
    // once, without waiting.
    Wg::CMessageTip::setMinimumShowTime(0);
}

// The current tip is global, so one left up by a test or row could satisfy or spoil the check of
// the next one.
void tst_CParameterCellValidation::cleanup()
{
    Wg::CMessageTip::hideTip();
}

// The typed numbers all lie outside their range, so each row must raise the range tip. Its wording
// depends on the limits: equal ends name one value, a maximum of INT_MAX drops the upper end, and
// other ranges name both ends. A custom text replaces these forms.
void tst_CParameterCellValidation::intRangeMessage_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("single value") << 5 << 5 << QString() << "6" << QStringLiteral("只能输入整数 5");
    QTest::newRow("no upper limit")
        << 1 << INT_MAX << QString() << "0" << QStringLiteral("请输入不小于 1 的整数");
    QTest::newRow("range") << 1 << 100 << QString() << "150"
                           << QStringLiteral("请输入 1 到 100 之间的整数");
    QTest::newRow("negative range")
        << -50 << -10 << QString() << "-5" << QStringLiteral("请输入 -50 到 -10 之间的整数");
    // The maximum is appended to the custom text, giving 最多可买 followed by 9. This holds even
    // though the typed 0 breaks the lower end.
    QTest::newRow("custom") << 1 << 9 << QStringLiteral("最多可买") << "0"
                            << QStringLiteral("最多可买9");
    // With both ends at 3 the single-value wording would fit too, so this row fixes the
    // precedence: the custom text wins.
    QTest::newRow("custom beats single value")
        << 3 << 3 << QStringLiteral("只能买") << "4" << QStringLiteral("只能买3");
}

void tst_CParameterCellValidation::intRangeMessage()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, custom);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CellHost h;
    h.cell->setIntValidator(QString(), min, max, 1);
    h.cell->setCustomMessage(custom);
    // Setting a validator can correct the current text at once and raise a tip of its own. Hiding
    // it here makes sure that the tip checked below comes from the typed entry.
    Wg::CMessageTip::hideTip();
    h.enter(typed);
    // The text is compared first on purpose: a failed QCOMPARE leaves the function, so a missing
    // tip is reported here and the lines below never dereference a null currentTip().
    QCOMPARE(tipText(), message);
    QCOMPARE(Wg::CMessageTip::currentTip()->anchor(), static_cast<QWidget *>(h.edit()));
    QCOMPARE(Wg::CMessageTip::currentTip()->placement(), 65);
    QCOMPARE(Wg::CMessageTip::currentTip()->tipStyle(), 1);
}

// The decimals of the limits in the message follow the step, not the limits themselves. With
// limits 9 and 11, a step of 0.01 gives 9.00 and 11.00, while 0.011 gives 9.000 and 11.000. A
// maximum of DBL_MAX drops the upper end, as INT_MAX does for integers.
void tst_CParameterCellValidation::doubleRangeMessage_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("price limits, tick 0.01")
        << 9.0 << 11.0 << 0.01 << "12" << QStringLiteral("请输入 9.00 到 11.00 之间的浮点数");
    QTest::newRow("no upper limit")
        << 0.5 << DBL_MAX << 0.5 << "0" << QStringLiteral("请输入不小于 0.5 的浮点数");
    QTest::newRow("tick 0.011 has three decimals")
        << 9.0 << 11.0 << 0.011 << "12" << QStringLiteral("请输入 9.000 到 11.000 之间的浮点数");
    QTest::newRow("whole step") << 10.0 << 100.0 << 5.0 << "200"
                                << QStringLiteral("请输入 10 到 100 之间的浮点数");
    QTest::newRow("no step: two decimals")
        << 1.0 << 2.0 << kInf << "3" << QStringLiteral("请输入 1.00 到 2.00 之间的浮点数");
}

void tst_CParameterCellValidation::doubleRangeMessage()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CellHost h({ QStringLiteral("元") });
    h.cell->setDoubleValidator(QStringLiteral("元"), min, max, step);
    // The custom message is for integers only.
    h.cell->setCustomMessage(QStringLiteral("不用"));
    Wg::CMessageTip::hideTip();
    h.enter(typed);
    QCOMPARE(tipText(), message);
}

// For an ordinary step the expected count is the smallest n for which step times 10^n is whole.
// For 0.25 that is 2.5 at n = 1 and 25 at n = 2, so 2. Values that mean no step give 2, and steps
// that need more than 11 decimals give 11.
void tst_CParameterCellValidation::decimalsOfStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("0.01") << 0.01 << 2;
    QTest::newRow("0.5") << 0.5 << 1;
    QTest::newRow("5") << 5.0 << 0;
    QTest::newRow("100") << 100.0 << 0;
    // In binary, 0.011 times 1000 may miss 11 by a tiny amount, so the whole-number test needs
    // some tolerance. Without it the count would run past 3.
    QTest::newRow("0.011 (binary noise above 11)") << 0.011 << 3;
    QTest::newRow("0.3 (binary noise)") << 0.3 << 1;
    QTest::newRow("0.05") << 0.05 << 2;
    QTest::newRow("0.001") << 0.001 << 3;
    QTest::newRow("0.25") << 0.25 << 2;
    QTest::newRow("0.005") << 0.005 << 3;
    QTest::newRow("1e-5") << 1e-5 << 5;
    QTest::newRow("1e-6") << 1e-6 << 6;
    QTest::newRow("5e-6") << 5e-6 << 6;
    // Guards the other side of that tolerance: 0.0000001 lies so close to 0 that a loose absolute
    // comparison would accept it as whole at once and give 0 decimals.
    QTest::newRow("1e-7 is not whole at n = 0") << 1e-7 << 7;
    QTest::newRow("negative step counts its size") << -0.01 << 2;
    QTest::newRow("largest double: no step") << DBL_MAX << 2;
    QTest::newRow("infinity: no step") << kInf << 2;
    QTest::newRow("zero: no step") << 0.0 << 2;
    QTest::newRow("NaN: no step") << std::nan("") << 2;
    QTest::newRow("capped at 11") << 0.123456789012345 << 11;
    // One third has no finite decimal form, so the search only ends at the cap.
    QTest::newRow("one third") << 1.0 / 3.0 << 11;
}

void tst_CParameterCellValidation::decimalsOfStep()
{
    QFETCH(double, step);
    QFETCH(int, decimals);
    // The count comes from a static function, so no cell or window is needed here.
    QCOMPARE(CParameterCell::decimalsOfStep(step), decimals);
}

void tst_CParameterCellValidation::stepMessage_data()
{
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("lots of 100") << true << 100.0 << "1530"
                                 << "1500" << QStringLiteral("您输入的数据必须是 100 的整数倍");
    QTest::newRow("tick 0.01") << false << 0.01 << "10.004"
                               << "10.00" << QStringLiteral("您输入的数据必须是 0.010 的整数倍");
    QTest::newRow("tick 0.5") << false << 0.5 << "10.3"
                              << "10.5" << QStringLiteral("您输入的数据必须是 0.500 的整数倍");
}

void tst_CParameterCellValidation::stepMessage()
{
    QFETCH(bool, isInt);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, message);
    CellHost h;
    // The step column is a double so that one table can serve both kinds. The integer rows hold
    // whole numbers, so the cast loses nothing.
    if (isInt)
        h.cell->setIntValidator(QString(), 100, 1000000, int(step));
    else
        h.cell->setDoubleValidator(QString(), 1.0, 100.0, step);
    Wg::CMessageTip::hideTip();
    h.enter(typed);
    QCOMPARE(tipText(), message);
    // Compared as numbers, so this test does not fix how many decimals the committed text has.
    // Other tests below compare the text itself.
    QCOMPARE(h.cell->toDouble(), value.toDouble());
}

// Input above the range becomes the top and input below it the bottom. The row with 42 is the
// control that must pass through unchanged, and a lone minus sign, which is no number, falls back
// to the bottom.
void tst_CParameterCellValidation::outOfRange_clampedToNearerEnd_data()
{
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::newRow("int above") << true << "500" << 100.0;
    QTest::newRow("int below") << true << "-5" << 1.0;
    QTest::newRow("int in range") << true << "42" << 42.0;
    QTest::newRow("double above") << false << "11.5" << 11.0;
    QTest::newRow("double below") << false << "8.99" << 9.0;
    QTest::newRow("double lone sign") << false << "-" << 9.0;
}

void tst_CParameterCellValidation::outOfRange_clampedToNearerEnd()
{
    QFETCH(bool, isInt);
    QFETCH(QString, typed);
    QFETCH(double, value);
    CellHost h;
    if (isInt)
        h.cell->setIntValidator(QString(), 1, 100, 1);
    else
        h.cell->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    QSignalSpy finished(h.cell, &CParameterCell::sigEditingFinished);
    // Drops what the setup has recorded, so the counts below cover the typed entry alone.
    h.host.clear();
    h.enter(typed);
    QCOMPARE(h.cell->toDouble(), value);
    QCOMPARE(finished.count(), 1);
    // The signal carries the value after correction: for a typed 500 in the range 1 to 100 its
    // argument reads 100.
    QCOMPARE(finished.first().first().toString().toDouble(), value);
    // 120 carries what the user typed, before the correction.
    QCOMPARE(h.host.recordsOf(120).first().qsText, typed);
    // One entry gives exactly one 112 record, for the in-range row as well as for the corrected
    // ones.
    QCOMPARE(h.host.count(112), 1);
}

void tst_CParameterCellValidation::typedOffStep_commitsTheNearestMultipleWithItsTip_data()
{
    QTest::addColumn<bool>("bDouble");
    QTest::addColumn<double>("dMin");
    QTest::addColumn<double>("dMax");
    QTest::addColumn<double>("dStep");
    QTest::addColumn<QString>("qsTyped");
    QTest::addColumn<QString>("qsCommitted");
    QTest::addColumn<QString>("qsTip");
    const QString qsStep100 = QStringLiteral("您输入的数据必须是 100 的整数倍");
    // Halves go away from zero.
    QTest::newRow("price half-way up")
        << true << 0.0 << 100.0 << 0.02 << "1.01"
        << "1.02" << QStringLiteral("您输入的数据必须是 0.020 的整数倍");
    // 15 is 1.5 steps of 10, an exact half, so it goes up to 2 steps or 20. The decimal row above
    // does the same with 1.01, which is 50.5 steps of 0.02 and becomes 51 steps or 1.02.
    QTest::newRow("int half-way up") << false << 0.0 << 1000.0 << 10.0 << "15"
                                     << "20" << QStringLiteral("您输入的数据必须是 10 的整数倍");
    QTest::newRow("shares off step") << false << 100.0 << 1e6 << 100.0 << "250"
                                     << "300" << qsStep100;
    // 30 is both off the step and below the minimum. The range decides here: the value becomes
    // 100, and the tip names the range instead of the step.
    QTest::newRow("shares below grid")
        << false << 100.0 << 1e6 << 100.0 << "30"
        << "100" << QStringLiteral("请输入 100 到 1000000 之间的整数");
}

void tst_CParameterCellValidation::typedOffStep_commitsTheNearestMultipleWithItsTip()
{
    QFETCH(bool, bDouble);
    QFETCH(double, dMin);
    QFETCH(double, dMax);
    QFETCH(double, dStep);
    QFETCH(QString, qsTyped);
    CellHost h;
    if (bDouble)
        h.cell->setDoubleValidator(QString(), dMin, dMax, dStep);
    else
        h.cell->setIntValidator(QString(), int(dMin), int(dMax), int(dStep));
    h.host.clear();
    h.enter(qsTyped);
    // QTEST compares with the named column of the current row, which is why qsCommitted and qsTip
    // are not fetched above.
    QTEST(h.cell->toString(), "qsCommitted");
    QTEST(tipText(), "qsTip");
    // Rounding to a multiple must not cause a second notice: a single entry is committed once,
    // with the corrected value already in place.
    QCOMPARE(h.host.count(CParameterCell::Event_ValueCommitted), 1);
}

// Covers bounds that the tick's own decimals cannot express or that are extreme. Between 0.005 and
// 0.009 there is no multiple of 0.01, since the neighbours are 0 and 0.01, so the bound is written
// with three decimals instead of two. The 320 nines exceed even the largest double, yet must end
// at the top of 1e300.
void tst_CParameterCellValidation::clampedToAnAwkwardBound_writesItShortAndExact_data()
{
    QTest::addColumn<double>("dMin");
    QTest::addColumn<double>("dMax");
    QTest::addColumn<double>("dStep");
    QTest::addColumn<QString>("qsTyped");
    QTest::addColumn<QString>("qsCommitted");
    // No multiple of the tick inside the range: the bound itself, exactly.
    QTest::newRow("no tick inside, above") << 0.005 << 0.009 << 0.01 << "5"
                                           << "0.009";
    QTest::newRow("no tick inside, below") << 0.005 << 0.009 << 0.01 << "0.001"
                                           << "0.005";
    // A huge top: its shortest digits, not the binary value's every digit.
    QTest::newRow("huge top") << 0.0 << 1e300 << 0.01 << QString(320, QLatin1Char('9'))
                              << QStringLiteral("1") + QString(300, QLatin1Char('0'))
            + QStringLiteral(".00");
    // 98.5 is itself a multiple of 0.01, so the usual two decimals apply and the text is 98.50.
    QTest::newRow("ordinary top keeps the tick") << 0.0 << 98.5 << 0.01 << "99"
                                                 << "98.50";
}

void tst_CParameterCellValidation::clampedToAnAwkwardBound_writesItShortAndExact()
{
    QFETCH(double, dMin);
    QFETCH(double, dMax);
    QFETCH(double, dStep);
    QFETCH(QString, qsTyped);
    CellHost h;
    h.cell->setDoubleValidator(QString(), dMin, dMax, dStep);
    h.enter(qsTyped);
    // Compared as text, since 98.5 and 98.50 are equal as numbers and a wrong number of digits
    // would go unnoticed.
    QTEST(h.edit()->getOriginalText(), "qsCommitted");
}

// An empty entry counts as out of range: it becomes the bottom and raises the same range tip as a
// number outside the limits. For decimals the bottom is written with the tick's decimals, so 9
// with a tick of 0.01 reads 9.00.
void tst_CParameterCellValidation::emptyText_becomesBottomWithTip()
{
    CellHost h;
    h.cell->setIntValidator(QString(), 100, 10000, 100);
    Wg::CMessageTip::hideTip();
    h.enter(QString());
    QCOMPARE(h.cell->toString(), QStringLiteral("100"));
    QCOMPARE(tipText(), QStringLiteral("请输入 100 到 10000 之间的整数"));

    CellHost d({ QStringLiteral("元") });
    d.cell->setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    d.enter(QString());
    QCOMPARE(d.cell->toString(), QStringLiteral("9.00"));
}

// With a bottom of minus infinity there is no finite number to fall back on, so the text stays
// empty instead of showing a printed infinity.
void tst_CParameterCellValidation::emptyText_ofUnboundedDecimal_staysEmpty()
{
    CellHost d({ QStringLiteral("元") });
    d.cell->setDoubleValidator(QString(), -kInf, kInf, 0.01);
    d.enter(QString());
    QCOMPARE(d.cell->toString(), QString());
    QVERIFY(!d.cell->toString().contains(QLatin1String("inf")));
}

// Checks both ways into a correction, a number above the range and an empty entry.
// setShowTip(false) suppresses the tip but not the change of the value.
void tst_CParameterCellValidation::tipsOff_stillCorrectsSilently()
{
    CellHost h;
    h.cell->setIntValidator(QString(), 1, 100, 1);
    h.cell->setShowTip(false);
    Wg::CMessageTip::hideTip();
    h.enter(QStringLiteral("1000"));
    QCOMPARE(h.cell->toInt(), 100);
    QVERIFY(!Wg::CMessageTip::currentTip());
    h.enter(QString());
    QCOMPARE(h.cell->toInt(), 1);
    QVERIFY(!Wg::CMessageTip::currentTip());
}

void tst_CParameterCellValidation::disabledEdit_showsNoTip()
{
    CellHost h;
    h.cell->setIntValidator(QString(), 1, 100, 1);
    h.cell->setString(QStringLiteral("500"));
    Wg::CMessageTip::hideTip();
    // The edit has to be disabled before the limits are narrowed, because the second
    // setIntValidator() is the call under test. It corrects the text to 50 immediately, without a
    // key press, and must do so without a tip.
    h.edit()->setEnabled(false);
    h.cell->setIntValidator(QString(), 1, 50, 1);
    QCOMPARE(h.cell->toInt(), 50);
    QVERIFY(!Wg::CMessageTip::currentTip());
}

// setShowTip() governs only the tips that validation raises. A tip requested by the caller appears
// regardless, unless its text is empty.
void tst_CParameterCellValidation::customizedTip_showsWhateverShowTipSays()
{
    CellHost h;
    h.cell->setShowTip(false);
    h.cell->showCustomizedTip(QString());
    QVERIFY(!Wg::CMessageTip::currentTip());
    h.cell->showCustomizedTip(QStringLiteral("超过可用资金"));
    QCOMPARE(tipText(), QStringLiteral("超过可用资金"));
    QCOMPARE(Wg::CMessageTip::currentTip()->anchor(), static_cast<QWidget *>(h.edit()));
}

void tst_CParameterCellValidation::setValidator_emptyUnitOfOneUnitCell()
{
    CParameterCell cell(1, "a", QStringLiteral("股"), nullptr);
    cell.setIntValidator(QString(), 1, 100, 1);
    // The call with an empty unit must file its limits under the cell's real unit, not under an
    // empty key.
    const auto infos = cell.getUnitsInfos();
    QCOMPARE(infos.size(), 1);
    QCOMPARE(infos.value(QStringLiteral("股")).maxInt(), 100);
    // qobject_cast gives null for a validator of another class, so this also proves that integer
    // limits produce an integer validator.
    auto *pValidator = qobject_cast<const Wg::CIntValidator *>(cell.getValidator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->bottom(), 1);
    QCOMPARE(pValidator->top(), 100);
    QCOMPARE(pValidator->minStep(), 1);

    // With several units an empty unit is a unit of its own.
    CParameterCell two(2, "b", QStringList { "股", "手" }, nullptr);
    two.setIntValidator(QString(), 1, 100, 1);
    QVERIFY(two.getUnitsInfos().contains(QString()));
    // The limits went to the empty unit, while the current unit is still 股, so no validator has
    // been set up for the cell.
    QVERIFY(!two.getValidator());
}

void tst_CParameterCellValidation::setValidator_otherUnitLeavesCurrentValidator()
{
    CParameterCell cell(1, "a", QStringList { "股", "手" }, nullptr);
    cell.setIntValidator(QStringLiteral("股"), 100, 1000, 100);
    const QValidator *pBefore = cell.getValidator();
    // 手 is not the current unit, so its limits are only stored. The same validator object staying
    // in place shows that no rebuild took place.
    cell.setIntValidator(QStringLiteral("手"), 1, 10, 1);
    QCOMPARE(cell.getValidator(), pBefore);
    // Step 2147483647 sets no step.
    cell.setIntValidator(QStringLiteral("股"), 100, 1000, INT_MAX);
    // Fetched anew, since setting limits for the current unit may replace the validator object.
    // The earlier pointer serves for comparison only.
    auto *pValidator = qobject_cast<const Wg::CIntValidator *>(cell.getValidator());
    QVERIFY(!pValidator->hasMinStep());
}

// A unit that was never given limits still has an integer record with validation on and both ends
// at 0. Switching to it therefore leaves 0 as the only valid value, and a typed 5 is clamped to 0.
// Set limits for each numeric unit before users can switch to it.
void tst_CParameterCellValidation::unitsWithoutLimits_acceptOnlyZeroAfterSwitch()
{
    CellHost h({ QStringLiteral("股"), QStringLiteral("手") });
    h.cell->setLabelLock(false);
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("手"));
    auto *pValidator = qobject_cast<const Wg::CIntValidator *>(h.cell->getValidator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->bottom(), 0);
    QCOMPARE(pValidator->top(), 0);
    h.enter(QStringLiteral("5"));
    QCOMPARE(h.cell->toString(), QStringLiteral("0"));
}

// A string record neither installs a validator nor removes the present one, so after the switch
// the integer validator of 股 is still in force although unit() already reports the text unit.
void tst_CParameterCellValidation::textUnit_keepsPreviousValidator()
{
    CParameterCell cell(1, "a", QStringList { "股", "备注" }, nullptr);
    cell.setIntValidator(QStringLiteral("股"), 1, 100, 1);
    cell.setStringValidator(QStringLiteral("备注"));
    const QValidator *pBefore = cell.getValidator();
    cell.setUnit(QStringLiteral("备注"));
    QCOMPARE(cell.unit(), QStringLiteral("备注"));
    QCOMPARE(cell.getValidator(), pBefore);
    QCOMPARE(cell.getUnitsInfos().value(QStringLiteral("备注")).m_nType, int(QVariant::String));
}

void tst_CParameterCellValidation::missingRecord_removesValidation()
{
    CParameterCell cell(1, "a", QStringList { "股", "手" }, nullptr);
    cell.setIntValidator(QStringLiteral("股"), 1, 100, 1);
    // Replacing the map does not touch the active validator. Only the reset below notices that the
    // record for 股 is gone, removes the validator and inserts a default record, in which
    // validation is off.
    cell.setUnitsInfos({});
    QVERIFY(cell.getValidator());
    cell.resetValidatorByUnit(true);
    QVERIFY(!cell.getValidator());
    // The reset added a default record for the unit.
    const Wg::CParamCellUnitInfo info = cell.getUnitsInfos().value(QStringLiteral("股"));
    QVERIFY(cell.getUnitsInfos().contains(QStringLiteral("股")));
    QVERIFY(!info.m_bUseValidator);
}

// A fix-up notifies the host only if it alters the text. 50 fits into 1 to 100, so there is no 112
// record; narrowing the range to 1 to 20 turns it into 20 and gives one.
void tst_CParameterCellValidation::resetWithFixup_delivers112OnlyOnChange()
{
    WgTest::CRecordingWidget host;
    auto *pCell = new CParameterCell(9, "a", QStringLiteral("股"), &host);
    pCell->setString(QStringLiteral("50"));
    host.clear();
    pCell->setIntValidator(QString(), 1, 100, 1);
    QCOMPARE(host.count(112), 0);
    pCell->setIntValidator(QString(), 1, 20, 1);
    QCOMPARE(pCell->toInt(), 20);
    QCOMPARE(host.count(112), 1);
    const WgTest::Record r = host.recordsOf(112).first();
    QCOMPARE(r.nParam1, 9);
    QCOMPARE(r.nParam2, 0);
    QVERIFY(!r.pData);

    // Without fix-up the text stays as it is.
    host.clear();
    pCell->setString(QStringLiteral("70"));
    pCell->resetValidatorByUnit(false);
    QCOMPARE(pCell->toInt(), 70);
    QCOMPARE(host.count(112), 0);

    // A decimal reset writes the value back with the validator's decimals.
    pCell->setString(QStringLiteral("10.123456"));
    // Cleared after setString(), so that only the reset is counted. Going from 10.123456 to 10.12
    // is a change of text and thus gives a 112 record, although the value was inside the range.
    host.clear();
    pCell->setDoubleValidator(QString(), 1.0, 100.0, 0.01);
    QCOMPARE(pCell->toString(), QStringLiteral("10.12"));
    QCOMPARE(host.count(112), 1);
}

// 手 is in both lists and keeps its record, 股 is dropped, and 元 is new and gets the default integer
// record from 0 to 0 with validation on. As the old current unit is gone, the first unit of the
// new list becomes current.
void tst_CParameterCellValidation::resetUnits_keepsLimitsOfKeptUnits()
{
    CParameterCell cell(1, "a", QStringList { "股", "手" }, nullptr);
    cell.setIntValidator(QStringLiteral("股"), 100, 1000, 100);
    cell.setDoubleValidator(QStringLiteral("手"), 1.0, 10.0, 0.5);
    cell.resetUnits(QStringList { "手", "元" });
    const auto infos = cell.getUnitsInfos();
    // The map sorts its keys by character code, so 元 comes before 手 here although the list passed
    // in has them the other way round.
    QCOMPARE(infos.keys(), (QList<QString> { "元", "手" }));
    QCOMPARE(infos.value("手").m_nType, int(QVariant::Double));
    QCOMPARE(infos.value("手").maxDouble(), 10.0);
    QCOMPARE(infos.value("手").stepDouble(), 0.5);
    QVERIFY(infos.value("手").m_bUseValidator);
    QCOMPARE(infos.value("手").m_qsUnit, QStringLiteral("手"));
    QCOMPARE(infos.value("元").m_nType, int(QVariant::Int));
    QCOMPARE(infos.value("元").maxInt(), 0);
    QVERIFY(infos.value("元").m_bUseValidator);
    QCOMPARE(cell.unit(), QStringLiteral("手"));
}

void tst_CParameterCellValidation::setUnitsInfos_leavesValidatorUntilReset()
{
    CParameterCell cell(1, "a", QStringLiteral("股"), nullptr);
    cell.setIntValidator(QString(), 1, 100, 1);
    const QValidator *pBefore = cell.getValidator();
    QMap<QString, Wg::CParamCellUnitInfo> infos;
    // The type is not set, so it stays at its default, the integer type. That is why an integer
    // validator is expected below.
    Wg::CParamCellUnitInfo info;
    info.m_qsUnit = QStringLiteral("股");
    info.m_bUseValidator = true;
    info.m_varMin = 5;
    info.m_varMax = 50;
    info.m_varStep = 5;
    infos.insert(info.m_qsUnit, info);
    cell.setUnitsInfos(infos);
    QCOMPARE(cell.getValidator(), pBefore);
    // Setting the unit that is already current still rebuilds the validator, and this is what puts
    // the new record into effect.
    cell.setUnit(QStringLiteral("股"));
    auto *pValidator = qobject_cast<const Wg::CIntValidator *>(cell.getValidator());
    QCOMPARE(pValidator->top(), 50);
    QCOMPARE(pValidator->minStep(), 5);
}

// Changing the tick replaces only the step of the stored record; the ends 9 and 11 must survive.
// The validator is fetched again after each call, because the object may have been replaced.
void tst_CParameterCellValidation::doubleValidatorTick_keepsRange()
{
    CParameterCell cell(1, "a", QStringLiteral("元"), nullptr);
    cell.setDoubleValidator(QString(), 9.0, 11.0, 0.01);
    cell.setDoubleValidatorTick(QString(), 0.05);
    auto *pValidator = qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->bottom(), 9.0);
    QCOMPARE(pValidator->top(), 11.0);
    QCOMPARE(pValidator->minStep(), 0.05);
    // +infinity and the largest double set no step.
    cell.setDoubleValidatorTick(QString(), kInf);
    pValidator = qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator());
    QVERIFY(!pValidator->hasMinStep());
}

void tst_CParameterCellValidation::enableValidator_removesAndRestores()
{
    CParameterCell cell(1, "a", QStringLiteral("股"), nullptr);
    cell.setIntValidator(QString(), 1, 100, 1);
    cell.enableValidator(false);
    QVERIFY(!cell.isValidatorEnabled());
    QVERIFY(!cell.getValidator());
    // With no validator in place, 500 can be set freely. Enabling validation again rebuilds the
    // validator from the stored limits and corrects the text to 100 in the same call.
    cell.setString(QStringLiteral("500"));
    cell.enableValidator(true);
    QVERIFY(qobject_cast<const Wg::CIntValidator *>(cell.getValidator()));
    QCOMPARE(cell.toInt(), 100);
}

// Both settings are stored in the cell and reach the validator when it is next built. Without a
// step the validator starts with 4 decimals, and a precision of 2.9 is cut to 2, not rounded to 3.
void tst_CParameterCellValidation::precisionAndStepSwitch_takeEffectAtNextReset()
{
    CParameterCell cell(1, "a", QStringLiteral("元"), nullptr);
    cell.setDoubleValidator(QString(), 0.0, 100.0, kInf);
    QCOMPARE(qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->decimals(), 4);
    cell.setPrecision(2.9);
    QCOMPARE(qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->decimals(), 4);
    cell.resetValidatorByUnit(false);
    QCOMPARE(qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->decimals(), 2);

    QVERIFY(cell.isValidateStepEnabled());
    cell.setValidateStep(false);
    QVERIFY(!cell.isValidateStepEnabled());
    // The cell already reports step checking as off, but the existing validator keeps the old
    // setting until the next setDoubleValidator() call.
    QVERIFY(
        qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->isValidateStepEnabled());
    cell.setDoubleValidator(QString(), 0.0, 100.0, 0.5);
    QVERIFY(
        !qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->isValidateStepEnabled());
}

void tst_CParameterCellValidation::unitInfo_defaultsAndReaders()
{
    const Wg::CParamCellUnitInfo info;
    QVERIFY(!info.m_bUseValidator);
    // 2 is the value of QVariant::Int, so a record counts as an integer one unless told otherwise.
    QCOMPARE(info.m_nType, 2);
    QCOMPARE(info.m_varMin, QVariant(0));
    QCOMPARE(info.m_varMax, QVariant(0));
    QCOMPARE(info.m_varStep, QVariant(0));

    Wg::CParamCellUnitInfo other;
    other.m_qsUnit = QStringLiteral("元");
    other.m_qsSecondText = QStringLiteral("价格");
    // The limits are QVariants and may hold different types. The readers convert on access: the
    // string 11 reads as the integer 11, and a step of 0.01 read as an integer gives 0, so decimal
    // steps must be read with stepDouble().
    other.m_varMin = 9.0;
    other.m_varMax = QStringLiteral("11");
    other.m_varStep = 0.01;
    const Wg::CParamCellUnitInfo copy = other;
    QCOMPARE(copy.m_qsSecondText, QStringLiteral("价格"));
    QCOMPARE(copy.minDouble(), 9.0);
    QCOMPARE(copy.minInt(), 9);
    QCOMPARE(copy.maxInt(), 11);
    QCOMPARE(copy.stepDouble(), 0.01);
    QCOMPARE(copy.stepInt(), 0);

    const Wg::CParamCellUnitInfo whole(QStringLiteral("手"), QString(), true, QVariant::Int, 1,
                                       10000, 1);
    QCOMPARE(whole.m_qsUnit, QStringLiteral("手"));
    QVERIFY(whole.m_bUseValidator);
    QCOMPARE(whole.maxInt(), 10000);
}

void tst_CParameterCellValidation::logLines_onDebugFileLoggerUnderCategory44()
{
    WgTest::CLogCapture capture("HwDbgFile");
    CParameterCell cell(1, "a", QStringList { "股", "元" }, nullptr);
    // The log lines contain the cell's address, so the expected text has to be formatted from the
    // same pointer with the same %p.
    const QString qsCell = QString::asprintf("%p", static_cast<void *>(&cell));

    // Category 44 off: nothing is written.
    Wg::CLogCenter::instance()->setFileLogEnabled(44, false);
    cell.setIntValidator(QStringLiteral("股"), 1, 100, 1);
    QVERIFY(capture.messages().isEmpty());

    Wg::CLogCenter::instance()->setFileLogEnabled(44, true);
    cell.setIntValidator(QStringLiteral("股"), 100, 10000, 100);
    // Fetched after the call, because the third line names the validator that this very call has
    // put in place.
    const auto *pInt = cell.getValidator();
    // Comparing the complete list fixes the number and order of the lines as well as their text:
    // one reset of an integer unit writes exactly three.
    QCOMPARE(capture.messages(),
             (QStringList {
                 QStringLiteral("Parameter cell %1 resetValidatorByUnit, m_unitsInfos size = 2, "
                                "unit = 股.")
                     .arg(qsCell),
                 QStringLiteral("Parameter cell %1 resetValidatorByUnit 1.").arg(qsCell),
                 QStringLiteral("Parameter cell %1 resetValidatorByUnit 11 : int_validator=%2, "
                                "min=100, max=10000, step=100.")
                     .arg(qsCell, QString::asprintf("%p", static_cast<const void *>(pInt))),
             }));
    QCOMPARE(capture.lines().first().nLevel, 10000);

    capture.clear();
    // Giving the same unit decimal limits takes the other branch, marked 12 instead of 11, and
    // prints the limits with the two decimals of the step 0.01.
    cell.setDoubleValidator(QStringLiteral("股"), 9.0, 11.0, 0.01);
    QCOMPARE(
        capture.messages().value(2),
        QStringLiteral("Parameter cell %1 resetValidatorByUnit 12 : double_validator=%2, "
                       "min=9.00, max=11.00, step=0.01.")
            .arg(qsCell, QString::asprintf("%p", static_cast<const void *>(cell.getValidator()))));

    capture.clear();
    cell.enableValidator(false);
    // The two flags are separate: m_bUseValidator=0 is the switch of the cell, while the record of
    // 股 keeps uservalidator=1 and its limits. This is what allows enableValidator(true) to restore
    // validation later. Type 6 is QVariant::Double.
    QCOMPARE(capture.messages().value(1),
             QStringLiteral("Parameter cell %1 resetValidatorByUnit 2, m_bUseValidator=0, "
                            "info=(uservalidator=1, unit=股, type=6, min=9.00, max=11.00, "
                            "step=0.01).")
                 .arg(qsCell));
    // The log center is a shared instance, so the category is switched off again to keep later
    // code in this process from writing to it.
    Wg::CLogCenter::instance()->setFileLogEnabled(44, false);
}

// Provides main() with the application object that widgets need before they can be created. The
// moc include that follows is required because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(tst_CParameterCellValidation)
#include "tst_cparametercell_validation.moc"
