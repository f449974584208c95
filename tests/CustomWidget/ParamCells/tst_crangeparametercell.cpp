/*
 * Tests a range cell, two line edits with texts around them, by typing into a field, ending the
 * entry with Return, Tab or a focus change, and then reading field text, validator limits, tips,
 * signals and host records. RangeHost supplies the active window, the cell and an outside edit
 * that can take the focus. Two rules run through the cases: finishing the first field sets the
 * second field's lower limit, and a commit is due only once the focus is outside the cell. Tests
 * that count signals or records attach spies and clear the host after setup, so that setup is not
 * counted.
 */
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <climits>
#include <limits>
#include <memory>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CRangeParameterCell;
using WgTest::res;
using WgTest::tipAnchor;
using WgTest::tipText;

// unacceptableText_becomesNearerEnd has a Qt::Key column, and addColumn and QFETCH pass their
// values through the meta-type system.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Passed as a step, this means that the field has none.
const double kInf = std::numeric_limits<double>::infinity();
// Differs from the field ids 0 and 1, so a record that carries 9 must have taken its id from the
// cell.
const int kCellId = 9;

// A shown, active host window with one range cell and an edit outside it.
struct RangeHost
{
    explicit RangeHost(int nType = CRangeParameterCell::RangeType_Int,
                       const QString &qsUnit = QStringLiteral("元"))
    {
        host.resize(520, 90);
        // The cell is created before the window is shown, because Qt shows existing children with
        // their parent while a child added later stays hidden until it is shown itself.
        cell = new CRangeParameterCell(kCellId, QStringLiteral("价格区间"), qsUnit, nType, &host,
                                       QStringLiteral("-"));
        cell->move(10, 10);
        other = WgTest::showWithOutsideEdit(&host);
    }

    // True gives the field with id 0, false the one with id 1.
    Wg::CLineEdit *edit(bool bFirst) const { return cell->getEditor(bFirst); }

    // Types qsText over the field's text, then presses nKey in it.
    void type(bool bFirst, const QString &qsText, Qt::Key nKey = Qt::Key_Return)
    {
        // Return and Tab end the entry. Tests pass Qt::Key_unknown to leave the text in the field
        // with the entry still open.
        WgTest::typeOver(edit(bFirst), qsText, nKey);
    }

    // Moves the focus out of the cell with a click on the other edit.
    void clickOutside() { QTest::mouseClick(other, Qt::LeftButton); }

    WgTest::CRecordingWidget host;
    // Owned by host as its Qt parent. The pointer is not cleared when a test deletes the cell
    // itself, so such a test has to watch it through a QPointer.
    CRangeParameterCell *cell = nullptr;
    QLineEdit *other = nullptr;
};

// Null when the field has no validator or one of another class, so a test that reads limits
// without a check first relies on the matching setter having run.
const Wg::CIntValidator *intValidator(const CRangeParameterCell *pCell, bool bFirst)
{
    return qobject_cast<const Wg::CIntValidator *>(pCell->getValidator(bFirst));
}

const Wg::CDoubleValidator *doubleValidator(const CRangeParameterCell *pCell, bool bFirst)
{
    return qobject_cast<const Wg::CDoubleValidator *>(pCell->getValidator(bFirst));
}

} // namespace

class tst_CRangeParameterCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction_layoutAndSizes_data();
    void construction_layoutAndSizes();
    void focusOnCell_goesToFirstField();

    void firstValue_raisesSecondLowerLimit_int();
    void firstValue_raisesSecondLowerLimit_double();
    void firstValue_movesStaleSecondValueUp();
    void firstValue_neverBelowSecondOwnMinimum();
    void firstValueWithoutNumber_leavesSecondAlone();
    void setFirstValue_keepsSecondTopAndStep();
    void storedStep_followsTheSettersThatTakeOne_data();
    void storedStep_followsTheSettersThatTakeOne();
    void tickSetter_keepsRange();

    void returnInAField_finishesThatField();
    void tabToSecondField_noCommit();
    void record99_withoutFocus_finishesTheField_data();
    void record99_withoutFocus_finishesTheField();
    void focusLeavingCell_commitsAndClosesOnce();
    void finishedText_isPlainNumber();

    void rangeMessage_data();
    void rangeMessage();
    void stepMessage_data();
    void stepMessage();
    void unacceptableText_becomesNearerEnd_data();
    void unacceptableText_becomesNearerEnd();
    void tipsOff_correctsSilently();

    void missingUnitLabels_unitIsEmpty();
    void look_fontColourEchoMode();
    void setFixFont_takesUnscaledSizes();
    void paint_fillsWithEditBackground();
    void deletingCellInCommit_isSafe();
    void closingWindowDuringEntry_isSafe();
};

void tst_CRangeParameterCell::initTestCase()
{
    WgTest::initCellTestCase();
}

// Qt Test calls this after each test function and after each row of a data-driven one, also when
// the row failed.
void tst_CRangeParameterCell::cleanup()
{
    WgTest::cleanupCellTest();
}

void tst_CRangeParameterCell::construction_layoutAndSizes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("children");
    // The five items are a leading text, a field, the separator, a field and the unit. An empty
    // unit drops only the last, so the indexes 0 to 3 used below hold in both rows.
    QTest::newRow("with unit") << QStringLiteral("元") << 5;
    QTest::newRow("without unit") << QString() << 4;
}

void tst_CRangeParameterCell::construction_layoutAndSizes()
{
    QFETCH(QString, unit);
    QFETCH(int, children);
    CRangeParameterCell cell(3, QStringLiteral("区间"), unit, 2, nullptr, QStringLiteral("至"));
    QCOMPARE(cell.count(), children);
    // Two items are fields and the rest are texts: 3 with a unit, 2 without.
    QCOMPARE(cell.findChildren<Wg::CSimpleTextWidget *>().size(), children - 2);

    QCOMPARE(cell.getEditor(true)->id(), 0);
    QCOMPARE(cell.getEditor(false)->id(), 1);
    QCOMPARE(cell.widgetAt(1), static_cast<QWidget *>(cell.getEditor(true)));
    QCOMPARE(cell.widgetAt(3), static_cast<QWidget *>(cell.getEditor(false)));
    QVERIFY(!cell.isFixedSize(1));
    QVERIFY(!cell.isFixedSize(3));
    auto *pSeparator = qobject_cast<Wg::CSimpleTextWidget *>(cell.widgetAt(2));
    QVERIFY(pSeparator);
    QCOMPARE(pSeparator->getText(), QStringLiteral("至"));
    if (!unit.isEmpty())
        QCOMPARE(qobject_cast<Wg::CSimpleTextWidget *>(cell.widgetAt(4))->getText(), unit);

    QCOMPARE(cell.size(), WgTest::themeCellSize());
    const int nEditorHeight = res()->getSize(QStringLiteral("siz_operation_editor_height"));
    QCOMPARE(cell.getEditor(true)->height(), nEditorHeight);
    QCOMPARE(cell.getEditor(false)->height(), nEditorHeight);
    QCOMPARE(cell.margin(), QMargins(2, 0, 2, 0));
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
    QCOMPARE(cell.type(), 2);
    // Both fields start without validation.
    QVERIFY(!cell.getValidator(true));
    QVERIFY(!cell.getValidator(false));
}

void tst_CRangeParameterCell::focusOnCell_goesToFirstField()
{
    RangeHost h;
    // Puts the focus outside the cell first, so the final check cannot pass on focus left over
    // from showing the window.
    h.other->setFocus();
    // The cell's NoFocus policy rules out Tab and clicks but not a call to setFocus(). The focus
    // has to land in a field, or a view that focuses its editor would leave the user unable to
    // type.
    h.cell->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit(true)));
}

void tst_CRangeParameterCell::firstValue_raisesSecondLowerLimit_int()
{
    RangeHost h;
    h.cell->setIntValidator(true, 0, 100, 1);
    h.cell->setIntValidator(false, 0, 100, 1);
    // Ending the first entry with 10 turns the second field's 0..100 into 10..100; the top is not
    // touched.
    h.type(true, QStringLiteral("10"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit(false)));
    const Wg::CIntValidator *pSecond = intValidator(h.cell, false);
    QVERIFY(pSecond);
    QCOMPARE(pSecond->bottom(), 10);
    QCOMPARE(pSecond->top(), 100);

    // Entering the range backwards is corrected to the new lower limit.
    h.type(false, QStringLiteral("5"));
    QCOMPARE(h.cell->toInt(false), 10);
    QCOMPARE(tipText(), QStringLiteral("请输入 10 到 100 之间的整数"));
    QCOMPARE(tipAnchor(), static_cast<QWidget *>(h.edit(false)));
    h.type(false, QStringLiteral("60"));
    QCOMPARE(h.cell->toInt(false), 60);
}

void tst_CRangeParameterCell::firstValue_raisesSecondLowerLimit_double()
{
    RangeHost h(CRangeParameterCell::RangeType_Double);
    h.cell->setDoubleValidator(true, 9.8, 10.2, 0.01);
    h.cell->setDoubleValidator(false, 9.8, 10.2, 0.01);
    h.type(true, QStringLiteral("10.05"), Qt::Key_Tab);
    const Wg::CDoubleValidator *pSecond = doubleValidator(h.cell, false);
    QVERIFY(pSecond);
    QCOMPARE(pSecond->bottom(), 10.05);
    QCOMPARE(pSecond->top(), 10.2);
    QCOMPARE(pSecond->minStep(), 0.01);
    // The validator's decimals do not come from the step of 0.01. Without a setPrecision() call
    // they are 4, while the message below prints the limits with the two decimals of the step.
    QCOMPARE(pSecond->decimals(), 4);

    h.type(false, QStringLiteral("9.9"));
    QCOMPARE(h.cell->toDouble(false), 10.05);
    QCOMPARE(tipText(), QStringLiteral("请输入 10.05 到 10.20 之间的浮点数"));
}

void tst_CRangeParameterCell::firstValue_movesStaleSecondValueUp()
{
    RangeHost h;
    h.cell->setIntValidator(true, 0, 100, 1);
    h.cell->setIntValidator(false, 0, 100, 1);
    h.cell->setInt(false, 20);
    // 20 fitted 0..100 when it was set, but an entry of 50 narrows the second range to 50..100.
    // The stale 20 moves up to 50, and the tip is anchored to the second field although the entry
    // was made in the first.
    h.type(true, QStringLiteral("50"));
    QCOMPARE(h.cell->toInt(false), 50);
    QCOMPARE(tipText(), QStringLiteral("请输入 50 到 100 之间的整数"));
    QCOMPARE(tipAnchor(), static_cast<QWidget *>(h.edit(false)));

    // A second value that still fits is left alone.
    h.cell->setInt(false, 80);
    h.type(true, QStringLiteral("60"));
    QCOMPARE(h.cell->toInt(false), 80);
}

void tst_CRangeParameterCell::firstValue_neverBelowSecondOwnMinimum()
{
    RangeHost h;
    h.cell->setIntValidator(true, 0, 100, 1);
    h.cell->setIntValidator(false, 50, 200, 1);
    // The lower limit is the larger of the first value and the second field's own minimum of 50:
    // 10 gives 50, 70 gives 70, and 20 gives 50 again. The cell therefore has to remember the
    // minimum it was given; comparing with the last raised limit would leave it stuck at 70.
    h.type(true, QStringLiteral("10"));
    QCOMPARE(intValidator(h.cell, false)->bottom(), 50);
    h.type(true, QStringLiteral("70"));
    QCOMPARE(intValidator(h.cell, false)->bottom(), 70);
    h.type(true, QStringLiteral("20"));
    QCOMPARE(intValidator(h.cell, false)->bottom(), 50);
    QCOMPARE(intValidator(h.cell, false)->top(), 200);
}

void tst_CRangeParameterCell::firstValueWithoutNumber_leavesSecondAlone()
{
    // No validator on the first field: an empty entry sets no lower limit.
    RangeHost h;
    h.cell->setIntValidator(false, -50, 50, 1);
    h.type(true, QString());
    // Reading the empty text as 0 would raise the limit from -50 to 0. The -20 typed next is a
    // number and does raise it.
    QCOMPARE(intValidator(h.cell, false)->bottom(), -50);
    h.type(true, QStringLiteral("-20"));
    QCOMPARE(intValidator(h.cell, false)->bottom(), -20);
}

void tst_CRangeParameterCell::setFirstValue_keepsSecondTopAndStep()
{
    // What a table's editor does when it loads "20-100": lower end 0..50,
    // upper end 0..200 in steps of 5.
    RangeHost h;
    h.cell->setIntValidator(true, 0, 50, 5);
    h.cell->setIntValidator(false, 0, 200, 5);
    // Setting the first value in code moves the limit just as typing does: the larger of 0 and 20
    // is 20. The top of 200 has to stay the second field's own, since the first field's top of 50
    // would rule out the 100 set next.
    h.cell->setInt(true, 20);
    h.cell->setInt(false, 100);
    QCOMPARE(h.cell->toInt(true), 20);
    QCOMPARE(h.cell->toInt(false), 100);
    const Wg::CIntValidator *pSecond = intValidator(h.cell, false);
    QCOMPARE(pSecond->bottom(), 20);
    QCOMPARE(pSecond->top(), 200);
    QCOMPARE(pSecond->minStep(), 5);

    RangeHost d(CRangeParameterCell::RangeType_Double);
    d.cell->setDoubleValidator(true, 9.8, 10.2, 0.01);
    d.cell->setDoubleValidator(false, 9.8, 10.5, 0.01);
    d.cell->setDouble(true, 10.0);
    QCOMPARE(doubleValidator(d.cell, false)->bottom(), 10.0);
    QCOMPARE(doubleValidator(d.cell, false)->top(), 10.5);
    QCOMPARE(doubleValidator(d.cell, false)->minStep(), 0.01);

    // The second value alone moves nothing.
    d.cell->setDouble(false, 10.3);
    QCOMPARE(doubleValidator(d.cell, false)->bottom(), 10.0);
    QCOMPARE(d.cell->toDouble(false), 10.3);
}

void tst_CRangeParameterCell::storedStep_followsTheSettersThatTakeOne_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("secondStep");
    // The second field starts with step 5 in each row. The rows show which setters on the first
    // field replace the step that the cell applies when it renews the second field's limits.
    QTest::newRow("soft keyboard step is not stored") << "keyboard" << 5;
    QTest::newRow("tick is stored") << "tick" << 2;
    QTest::newRow("int validator on the first field") << "int" << 10;
}

// The cell stores one step for both fields. A later setter call on the first field can therefore
// change the step of the second, which becomes visible when the first entry ends and the second
// field's limits are renewed.
void tst_CRangeParameterCell::storedStep_followsTheSettersThatTakeOne()
{
    QFETCH(QString, setter);
    QFETCH(int, secondStep);
    RangeHost h;
    // This has to come before the setter under test, because it stores a step too and would
    // overwrite the one being checked.
    h.cell->setIntValidator(false, 0, 100, 5);
    if (setter == QLatin1String("keyboard"))
        h.cell->setSoftKeyboardMinStep(true, 2);
    else if (setter == QLatin1String("tick"))
        h.cell->setDoubleValidatorTick(true, 2);
    else
        h.cell->setIntValidator(true, 0, 100, 10);
    // 10 is a multiple of 2, 5 and 10, so no step correction changes the value that becomes the
    // lower limit.
    h.type(true, QStringLiteral("10"));
    QCOMPARE(intValidator(h.cell, false)->bottom(), 10);
    QCOMPARE(intValidator(h.cell, false)->minStep(), secondStep);
}

void tst_CRangeParameterCell::tickSetter_keepsRange()
{
    CRangeParameterCell cell(1, QString(), QString(), 6, nullptr);
    // The precision is set before the validator, which then takes it as its number of decimals.
    cell.setPrecision(3);
    cell.setDoubleValidator(true, 1.5, 8.5, 0.5);
    QCOMPARE(doubleValidator(&cell, true)->decimals(), 3);
    // Replaces only the step, 0.5 by 0.25; the limits 1.5 and 8.5 set above must survive.
    cell.setDoubleValidatorTick(true, 0.25);
    const Wg::CDoubleValidator *pTick = doubleValidator(&cell, true);
    QCOMPARE(pTick->bottom(), 1.5);
    QCOMPARE(pTick->top(), 8.5);
    QCOMPARE(pTick->minStep(), 0.25);
    // No validator has been set on the second field at this point, yet the call leaves one there
    // that carries the step.
    cell.setSoftKeyboardMinStep(false, 0.1);
    QCOMPARE(doubleValidator(&cell, false)->minStep(), 0.1);
    // Infinity is no step.
    cell.setDoubleValidator(false, 0.0, 1.0, kInf);
    QVERIFY(!doubleValidator(&cell, false)->hasMinStep());
}

void tst_CRangeParameterCell::returnInAField_finishesThatField()
{
    RangeHost h;
    WgTest::CEditorSpies spies(h.cell);
    // Showing and activating the window may already have left records, so the counts start from
    // here.
    h.host.clear();

    h.type(true, QStringLiteral("12"));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.at(0).at(0).toBool(), true);
    QCOMPARE(spies.finished.at(0).at(1).toString(), QStringLiteral("12"));
    // Moving on to the second field ends the first once more, by focus loss.
    h.type(false, QStringLiteral("34"));
    QCOMPARE(spies.finished.count(), 3);
    QCOMPARE(spies.finished.at(1).at(0).toBool(), true);
    QCOMPARE(spies.finished.at(2).at(0).toBool(), false);
    QCOMPARE(spies.finished.at(2).at(1).toString(), QStringLiteral("34"));

    // The focus stays in the cell: nothing is committed yet.
    QCOMPARE(spies.commit.count(), 0);
    QCOMPARE(spies.close.count(), 0);
    // One 112 goes out with each of the three finished signals.
    QCOMPARE(h.host.count(112), 3);
    // The record for the first entry carries the cell's id but no text and no data, so a host that
    // wants the value has to take it from the signal or from the cell.
    const WgTest::Record rec = h.host.recordsOf(112).first();
    QCOMPARE(rec.nParam1, kCellId);
    QCOMPARE(rec.nParam2, 0);
    QVERIFY(rec.qsText.isEmpty());
    QVERIFY(!rec.pData);
    // The fields' own records stop at the cell.
    QCOMPARE(h.host.count(99), 0);
    QCOMPARE(h.host.count(102), 0);
}

void tst_CRangeParameterCell::tabToSecondField_noCommit()
{
    RangeHost h;
    QSignalSpy finished(h.cell, &CRangeParameterCell::sigEditingFinished);
    QSignalSpy commit(h.cell, &CRangeParameterCell::commitData);
    h.host.clear();
    // The focus moves but stays inside the cell. That ends the first field's entry, with one
    // signal and one 112, but not the editing of the cell, so there is no commit.
    h.type(true, QStringLiteral("7"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit(false)));
    QCOMPARE(commit.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(h.host.count(112), 1);
}

void tst_CRangeParameterCell::record99_withoutFocus_finishesTheField_data()
{
    QTest::addColumn<bool>("bFirst");
    QTest::newRow("first field") << true;
    QTest::newRow("second field") << false;
}

void tst_CRangeParameterCell::record99_withoutFocus_finishesTheField()
{
    // A 99 that reaches the cell after the focus went elsewhere still ends
    // the field's entry: formatted, committed, and the lower limit raised.
    QFETCH(bool, bFirst);
    RangeHost h;
    h.cell->setIntValidator(true, 0, 100, 1);
    h.cell->setIntValidator(false, 0, 100, 1);
    // With the focus already outside, no focus change is left to end the entry, so the 99 alone
    // has to do the work.
    h.other->setFocus();
    h.edit(bFirst)->setText(QStringLiteral("1,5"));
    WgTest::CEditorSpies spies(h.cell);
    h.host.clear();
    // The parameter 0 or 1 is the id of the field whose entry ended, as the field itself would
    // report it.
    h.cell->dispatchEvent(Wg::CLineEdit::Event_EditingFinished, bFirst ? 0 : 1, 0, QString(),
                          h.edit(bFirst));
    // The comma is dropped as a grouping mark, not read as a decimal point, so 1,5 becomes 15.
    // That 15 is also the limit checked for the second field.
    QCOMPARE(h.edit(bFirst)->text(), QStringLiteral("15"));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toBool(), bFirst);
    // Return inside the cell does not commit, but here the focus is outside, so the same record
    // leads to a commit.
    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(h.host.count(112), 1);
    if (bFirst)
        QCOMPARE(intValidator(h.cell, false)->bottom(), 15);
}

void tst_CRangeParameterCell::focusLeavingCell_commitsAndClosesOnce()
{
    RangeHost h;
    // The entry is left open, so the click below is what ends it.
    h.type(false, QStringLiteral("30"), Qt::Key_unknown);
    WgTest::CEditorSpies spies(h.cell);
    h.host.clear();
    h.clickOutside();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.other));
    QCOMPARE(spies.finished.count(), 1);
    QCOMPARE(spies.finished.first().at(0).toBool(), false);
    // The click ends both the field's entry and the editing of the cell, yet a view must be told
    // to store the value and close the editor only once.
    QCOMPARE(spies.commit.count(), 1);
    QCOMPARE(spies.commit.first().first().value<QWidget *>(), static_cast<QWidget *>(h.cell));
    QCOMPARE(spies.close.count(), 1);
    // NoHint tells a view to close the editor without moving on to another item.
    QCOMPARE(spies.close.first().at(1).value<QAbstractItemDelegate::EndEditHint>(),
             QAbstractItemDelegate::NoHint);
    QCOMPARE(h.host.count(112), 1);
}

void tst_CRangeParameterCell::finishedText_isPlainNumber()
{
    RangeHost h;
    // Full-width digits from a Chinese input method.
    h.type(false, QString(), Qt::Key_unknown);
    // insert() puts the full-width characters in at the cursor. Return then ends the entry, which
    // rewrites them as ASCII digits.
    h.edit(false)->insert(QStringLiteral("１２"));
    QTest::keyClick(h.edit(false), Qt::Key_Return);
    QCOMPARE(h.edit(false)->text(), QStringLiteral("12"));
    h.type(true, QStringLiteral("1,000"));
    QCOMPARE(h.edit(true)->text(), QStringLiteral("1000"));
}

void tst_CRangeParameterCell::rangeMessage_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // When both limits are the same, the message names the one value instead of a range.
    QTest::newRow("single value") << true << 2 << 5.0 << 5.0 << 1.0 << "7"
                                  << QStringLiteral("只能输入整数 5");
    // INT_MAX as the maximum stands for no upper limit, so only the lower end is named. DBL_MAX
    // does the same for doubles.
    QTest::newRow("no upper limit") << false << 2 << 1.0 << double(INT_MAX) << 1.0 << "0"
                                    << QStringLiteral("请输入不小于 1 的整数");
    QTest::newRow("int range") << true << 2 << 1.0 << 100.0 << 1.0 << "150"
                               << QStringLiteral("请输入 1 到 100 之间的整数");
    QTest::newRow("price band, tick 0.01") << true << 6 << 9.8 << 10.2 << 0.01 << "10.5"
                                           << QStringLiteral("请输入 9.80 到 10.20 之间的浮点数");
    // The limits are printed with as many decimals as the tick has: 0.01 gives 9.80, 0.011 gives
    // 9.800 and 0.5 gives 10.0.
    QTest::newRow("tick 0.011 has three decimals")
        << false << 6 << 9.8 << 10.2 << 0.011 << "11"
        << QStringLiteral("请输入 9.800 到 10.200 之间的浮点数");
    QTest::newRow("tick 0.5") << true << 6 << 0.5 << 10.0 << 0.5 << "20"
                              << QStringLiteral("请输入 0.5 到 10.0 之间的浮点数");
    QTest::newRow("no decimal upper limit")
        << false << 6 << 1.0 << DBL_MAX << 1.0 << "0" << QStringLiteral("请输入不小于 1 的浮点数");
    // An infinite step gives no tick to take the decimals from, and two are used.
    QTest::newRow("no step: two decimals") << true << 6 << 1.0 << 2.0 << kInf << "3"
                                           << QStringLiteral("请输入 1.00 到 2.00 之间的浮点数");
}

void tst_CRangeParameterCell::rangeMessage()
{
    QFETCH(bool, first);
    QFETCH(int, type);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RangeHost h(type);
    if (type == 2)
        h.cell->setIntValidator(first, int(min), int(max), int(step));
    else
        h.cell->setDoubleValidator(first, min, max, step);
    // Removes a tip that setup may have raised, so the text read below belongs to this entry.
    Wg::CMessageTip::hideTip();
    h.type(first, typed);
    QCOMPARE(tipText(), message);
    QCOMPARE(tipAnchor(), static_cast<QWidget *>(h.edit(first)));
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    QCOMPARE(pTip->placement(), 65);
    QCOMPARE(pTip->tipStyle(), 1);
}

void tst_CRangeParameterCell::stepMessage_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    // The value goes to the nearest multiple, not always down: 1530 is 15.3 lots and becomes 1500,
    // while 10.3 is 20.6 ticks of 0.5 and becomes 10.5.
    QTest::newRow("lots of 100") << true << 2 << 100.0 << "1530" << 1500.0
                                 << QStringLiteral("您输入的数据必须是 100 的整数倍");
    // For doubles the step is printed with three decimals, 0.010 or 0.500, whatever the tick; the
    // range message follows the tick instead.
    QTest::newRow("tick 0.01 on the second field")
        << false << 6 << 0.01 << "10.004" << 10.0
        << QStringLiteral("您输入的数据必须是 0.010 的整数倍");
    QTest::newRow("tick 0.5") << true << 6 << 0.5 << "10.3" << 10.5
                              << QStringLiteral("您输入的数据必须是 0.500 的整数倍");
}

void tst_CRangeParameterCell::stepMessage()
{
    QFETCH(bool, first);
    QFETCH(int, type);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, message);
    RangeHost h(type);
    // The limits are wide enough for every typed value, so the step is the only rule broken and
    // the range message cannot appear.
    if (type == 2)
        h.cell->setIntValidator(first, 0, 1000000, int(step));
    else
        h.cell->setDoubleValidator(first, 0.0, 100.0, step);
    Wg::CMessageTip::hideTip();
    h.type(first, typed);
    QCOMPARE(tipText(), message);
    QCOMPARE(tipAnchor(), static_cast<QWidget *>(h.edit(first)));
    QCOMPARE(h.cell->toDouble(first), value);
}

void tst_CRangeParameterCell::unacceptableText_becomesNearerEnd_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString qsInt = QStringLiteral("请输入 1 到 100 之间的整数");
    const QString qsDouble = QStringLiteral("请输入 9.80 到 10.20 之间的浮点数");
    // Text above the range becomes the upper end; text below it, or no text, becomes the lower
    // end. Return and Tab correct alike.
    QTest::newRow("int above, Return") << 2 << "500" << Qt::Key_Return << "100" << qsInt;
    QTest::newRow("int below, Tab") << 2 << "0" << Qt::Key_Tab << "1" << qsInt;
    QTest::newRow("int empty") << 2 << "" << Qt::Key_Return << "1" << qsInt;
    // An accepted value raises no tip, so the expected message is empty.
    QTest::newRow("int in range") << 2 << "42" << Qt::Key_Return << "42" << QString();
    // The correction is written with the decimals of the tick, so the field shows 10.20 and not
    // 10.2.
    QTest::newRow("double above") << 6 << "11" << Qt::Key_Return << "10.20" << qsDouble;
    QTest::newRow("double below, Tab") << 6 << "9.5" << Qt::Key_Tab << "9.80" << qsDouble;
    QTest::newRow("double empty") << 6 << "" << Qt::Key_Return << "9.80" << qsDouble;
}

void tst_CRangeParameterCell::unacceptableText_becomesNearerEnd()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(QString, message);
    RangeHost h(type);
    if (type == 2)
        h.cell->setIntValidator(true, 1, 100, 1);
    else
        h.cell->setDoubleValidator(true, 9.8, 10.2, 0.01);
    QSignalSpy finished(h.cell, &CRangeParameterCell::sigEditingFinished);
    Wg::CMessageTip::hideTip();
    h.type(true, typed, key);
    QCOMPARE(h.edit(true)->text(), text);
    QCOMPARE(tipText(), message);
    // The signal comes once and after the correction, so a listener gets the corrected text and
    // not what was typed.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toString(), text);
}

void tst_CRangeParameterCell::tipsOff_correctsSilently()
{
    RangeHost h;
    h.cell->setIntValidator(true, 1, 100, 1);
    h.cell->setIntValidator(false, 1, 100, 5);
    h.cell->setShowTip(false);
    Wg::CMessageTip::hideTip();
    h.type(true, QStringLiteral("500"));
    QCOMPARE(h.cell->toInt(true), 100);
    // The empty entry becomes 1. This also takes the second field's lower limit back from 100 to
    // 1, without which the 12 typed next would be out of range.
    h.type(true, QString());
    QCOMPARE(h.cell->toInt(true), 1);
    // 12 lies in 1..100 but is 2.4 steps of 5, so it becomes 10. Range and step corrections both
    // stay silent.
    h.type(false, QStringLiteral("12"));
    QCOMPARE(h.cell->toInt(false), 10);
    QVERIFY(!Wg::CMessageTip::currentTip());
}

void tst_CRangeParameterCell::missingUnitLabels_unitIsEmpty()
{
    // The unit is a text beside the fields; the fields have no unit labels.
    RangeHost h;
    QVERIFY(h.cell->unit(true).isEmpty());
    // setUnit() does not create a label, so on a field without any it has no effect.
    h.cell->setUnit(true, QStringLiteral("元"));
    QVERIFY(h.cell->unit(true).isEmpty());
    // Once the field has labels for both units, setUnit() can switch between them.
    h.edit(false)->setLabels({ Wg::LabelData(false, QString(), QStringLiteral("元")),
                               Wg::LabelData(false, QString(), QStringLiteral("%")) });
    h.cell->setUnit(false, QStringLiteral("%"));
    QCOMPARE(h.cell->unit(false), QStringLiteral("%"));
    QCOMPARE(h.cell->toString(true), QString());
}

void tst_CRangeParameterCell::look_fontColourEchoMode()
{
    RangeHost h;
    h.cell->setFontKey(true, QStringLiteral("fnt_default_normal_fix"));
    QCOMPARE(h.edit(true)->font(), *res()->getFont(QStringLiteral("fnt_default_normal_fix")));
    h.cell->setColorKey(false, QStringLiteral("clr_lineedit_label_text"));
    // findChild() returns a text widget here, not a field: the colour key reaches the texts beside
    // the fields.
    QCOMPARE(h.cell->findChild<Wg::CSimpleTextWidget *>()->colorKey(),
             QStringLiteral("clr_lineedit_label_text"));
    // The echo mode is set for each field on its own, so the first one stays readable.
    h.cell->setEditorEchoMode(false, QLineEdit::Password);
    QCOMPARE(h.edit(false)->echoMode(), QLineEdit::Password);
    QCOMPARE(h.edit(true)->echoMode(), QLineEdit::Normal);
}

void tst_CRangeParameterCell::setFixFont_takesUnscaledSizes()
{
    // The scale is set before the cell is built, so the cell starts with scaled sizes.
    res()->setScale(1.5);
    CRangeParameterCell cell(1, QStringLiteral("区间"), QStringLiteral("元"), 2, nullptr);
    const int nScaled = res()->getSize(QStringLiteral("siz_operation_editor_height"));
    const int nOriginal = res()->getOriginalSize(QStringLiteral("siz_operation_editor_height"));
    // If both sizes were equal, the comparisons below would pass without showing anything.
    QVERIFY(nScaled > nOriginal);
    QCOMPARE(cell.getEditor(true)->height(), nScaled);

    // The existing cell has to react to this at once; it is not built again.
    res()->setFixFont(true);
    QCOMPARE(cell.getEditor(true)->height(), nOriginal);
    QCOMPARE(cell.getEditor(false)->height(), nOriginal);
    QCOMPARE(cell.size(),
             QSize(res()->getOriginalSize(QStringLiteral("siz_operation_cell_width")),
                   res()->getOriginalSize(QStringLiteral("siz_operation_cell_height"))));
    // A later scale change keeps the pinned sizes.
    res()->setScale(1.25);
    QCOMPARE(cell.getEditor(true)->height(), nOriginal);
    // The setting belongs to the resource object and not to this cell, so it is switched off for
    // the tests that follow.
    res()->setFixFont(false);
}

void tst_CRangeParameterCell::paint_fillsWithEditBackground()
{
    // As an item-view editor the cell hides the table cell under it; in a
    // form it lets the form's own background show around its fields.
    WgTest::checkEditorBackground([](QWidget *pParent) {
        // A factory is passed so that the helper can create the cell under a parent of its own.
        return new CRangeParameterCell(1, QString(), QString(), 2, pParent);
    });
}

void tst_CRangeParameterCell::deletingCellInCommit_isSafe()
{
    RangeHost h;
    // Becomes null when the cell is deleted, while h.cell would keep the old address.
    QPointer<CRangeParameterCell> pCell(h.cell);
    QSignalSpy finished(h.cell, &CRangeParameterCell::sigEditingFinished);
    // The slot runs directly inside the emit, so the cell is destroyed while its own code is still
    // on the call stack. After commitData it must not touch its members without checking that it
    // still exists.
    connect(h.cell, &CRangeParameterCell::commitData, h.cell, [&h]() { delete h.cell; });
    h.type(true, QStringLiteral("5"), Qt::Key_unknown);
    h.clickOutside();
    QVERIFY(!pCell);
    // The commit comes before the finished signal, so a cell deleted in the commit never sends the
    // latter. The spy outlives the cell and can still be read.
    QCOMPARE(finished.count(), 0);
}

void tst_CRangeParameterCell::closingWindowDuringEntry_isSafe()
{
    // The window goes while a field holds a value its validator corrects on
    // focus loss: the correction happens, no tip is raised over the dying
    // window.
    auto h = std::make_unique<RangeHost>();
    h->cell->setIntValidator(false, 1, 100, 1);
    // The second field is left empty, which 1..100 does not accept, with the entry still open.
    h->type(false, QString(), Qt::Key_unknown);
    QSignalSpy finished(h->cell, &CRangeParameterCell::sigEditingFinished);
    // Destroys the window and the cell together. The field loses the focus on the way, its empty
    // text becomes the lower end 1, and the finished signal is still sent, so slots connected to
    // it can run during teardown.
    h.reset();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("1"));
    QVERIFY(!Wg::CMessageTip::currentTip());
}

// Creates the QApplication that widgets need and runs the test slots. The moc file is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_CRangeParameterCell)
#include "tst_crangeparametercell.moc"
