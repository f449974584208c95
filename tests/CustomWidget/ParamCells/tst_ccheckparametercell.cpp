/*
 * Drives a check parameter cell (name, check box, optional sign button, numeric value, unit label)
 * through clicks, keys and focus moves, then checks what it reports. CheckHost places one cell in
 * a shown window beside a foreign edit; its spies count the finished, commit and close signals,
 * while the host collects the numbered records that pass the cell. Tests of layout, text and
 * validators build bare cells without a host. The interaction tests share one pattern: set the
 * focus, reset the counts where needed, act, then compare the counts. A commit hands over the
 * value, while a close also ends the item-view editor, so the two are counted apart.
 */
#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <climits>
#include <limits>
#include <memory>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CCheckParameterCell;
using WgTest::clickCenter;
using WgTest::res;
using WgTest::tipText;

// Without this declaration Qt::Key could not be the column type that focusMovesInsideCell_data()
// adds and QFETCH reads back.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Given as a step, infinity means "no step": tickSetters_keepRange() expects hasMinStep() to be
// false after it.
const double kInf = std::numeric_limits<double>::infinity();
// Must differ from 0, the id of the cell's own box and edit, so that nParam1 of a record proves
// the cell itself sent it.
const int kCellId = 4;
// The sign a new cell starts with; a click on the sign button swaps it with kAtLeast and back.
const QString kAtMost = QStringLiteral("≤");
const QString kAtLeast = QStringLiteral("≥");

// A shown, active host with one check cell ("最新价 ≤ 10.05 元") and an edit
// outside it, with spies on the cell's signals.
struct CheckHost : WgTest::CEditorHost
{
    // Both flags shape the starting state: bWithSign decides whether sign() is null, and bChecked
    // whether value and sign start enabled.
    explicit CheckHost(bool bWithSign = true, bool bChecked = true)
    {
        // The cell covers x 10 to 329 of the 420 pixel wide host, so clicks on the centre of its
        // children land on visible widgets.
        host.resize(420, 90);
        cell = new CCheckParameterCell(kCellId, QStringLiteral("触发"), QStringLiteral("最新价"),
                                       bChecked, QStringLiteral("元"), 6, &host, bWithSign);
        cell->resize(320, cell->height());
        cell->move(10, 10);
        show(cell);
    }

    Wg::CLineEdit *edit() const { return cell->getEditor(); }
    Wg::CCheckBox *box() const { return cell->checkBox(); }
    QAbstractButton *sign() const { return cell->signButton(); }

    // Types qsText over the value, then presses nKey in it.
    void type(const QString &qsText, Qt::Key nKey = Qt::Key_Return)
    {
        // Tests pass Qt::Key_unknown when the entry must stay unfinished, with the focus still in
        // the value, so that a later step ends it.
        WgTest::typeOver(edit(), qsText, nKey);
    }

    // Owned by host through the Qt parent relation, so the fixture does not delete it. The pointer
    // is not reset when the cell dies, which is why deletingCellInCommit_isSafe() watches a
    // QPointer instead.
    CCheckParameterCell *cell = nullptr;
};

} // namespace

// QTestLib runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test: it supplies the rows for the slot of the same name, which then runs once for each
// row.
class tst_CCheckParameterCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction_layout_data();
    void construction_layout();
    void sign_textAndExtraString_data();
    void sign_textAndExtraString();
    void focusOnCell_followsTheBox();
    void isFocusInCell_leavesOutTheSign();

    void signClick_flipsAndEndsEntry();
    void userUnchecks_withFocusElsewhere_endsEntryOnce();
    void clickOnBox_whileEditing_commitsButKeepsTheEditorOpen();
    void setChecked_enablesWithoutEndingEntry();

    void returnInValue_commitsWithoutClosing();
    void focusLeavingCell_endsEntryOnce();
    void focusMovesInsideCell_data();
    void focusMovesInsideCell();
    void childRecords_consumedOrPassedOn();
    void record99_withoutFocus_finishesTheEntry();
    void finishedText_isPlainNumber();

    void rangeMessage_data();
    void rangeMessage();
    void stepMessage_data();
    void stepMessage();
    void emptyValue_becomesBottomOnlyWhileChecked();
    void tipsOff_correctsSilently();
    void tickSetters_keepRange();

    void look_fontColourEchoMode();
    void paint_fillsWithEditBackground();
    void deletingCellInCommit_isSafe();
    void closingWindowDuringEntry_isSafe();
    void scaleChange_endsAsAFreshCell_data();
    void scaleChange_endsAsAFreshCell();
};

void tst_CCheckParameterCell::initTestCase()
{
    WgTest::initCellTestCase();
}

// Runs after each test function and after each data row, also when a failed check has made the
// test return early.
void tst_CCheckParameterCell::cleanup()
{
    WgTest::cleanupCellTest();
}

// The sign flag decides the number and position of the items; the checked flag decides only
// whether value and sign are enabled.
void tst_CCheckParameterCell::construction_layout_data()
{
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<bool>("checked");
    QTest::newRow("with sign, checked") << true << true;
    QTest::newRow("with sign, unchecked") << true << false;
    QTest::newRow("without sign") << false << true;
}

// Builds the cell without a parent and never shows it, so the checks cover what the constructor
// alone sets up.
void tst_CCheckParameterCell::construction_layout()
{
    QFETCH(bool, withSign);
    QFETCH(bool, checked);
    CCheckParameterCell cell(2, QStringLiteral("触发"), QStringLiteral("最新价"), checked,
                             QStringLiteral("元"), 6, nullptr, withSign);
    // name, box, gap, [sign, gap,] value, unit
    QCOMPARE(cell.count(), withSign ? 7 : 5);
    QCOMPARE(cell.widgetAt(1), static_cast<QWidget *>(cell.checkBox()));
    QVERIFY(cell.getItem(2)->isSpace());
    QCOMPARE(cell.getItem(2)->length(), 5);
    // The sign and its gap take indexes 3 and 4, which moves the value from 3 to 5 and the unit
    // label from 4 to 6.
    const int nEdit = withSign ? 5 : 3;
    QCOMPARE(cell.widgetAt(nEdit), static_cast<QWidget *>(cell.getEditor()));
    QVERIFY(!cell.isFixedSize(nEdit));
    QCOMPARE(qobject_cast<Wg::CSimpleTextWidget *>(cell.widgetAt(nEdit + 1))->getText(),
             QStringLiteral("元"));

    // Box and edit both have id 0, so an id alone cannot tell which child sent a record;
    // dispatchEvent() is given the sending widget as well.
    QCOMPARE(cell.checkBox()->id(), 0);
    QCOMPARE(cell.checkBox()->text(), QStringLiteral("最新价"));
    QCOMPARE(cell.checked(), checked);
    QCOMPARE(cell.getEditor()->id(), 0);
    QCOMPARE(cell.getEditor()->isEnabled(), checked);
    // The type is 6 in all rows, yet isTrigger() follows the sign flag: it depends on the button,
    // not on the type.
    QCOMPARE(cell.isTrigger(), withSign);
    QCOMPARE(cell.type(), 6);

    const int nHeight = res()->getSize(QStringLiteral("siz_operation_editor_height"));
    QCOMPARE(cell.checkBox()->height(), nHeight);
    QCOMPARE(cell.getEditor()->height(), nHeight);
    QCOMPARE(cell.checkBox()->focusPolicy(), Qt::StrongFocus);
    if (withSign) {
        QCOMPARE(cell.widgetAt(3), static_cast<QWidget *>(cell.signButton()));
        QCOMPARE(cell.signButton()->size(), QSize(20, nHeight));
        QCOMPARE(cell.signButton()->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(cell.signButton()->isEnabled(), checked);
        QCOMPARE(cell.getBtnText(), kAtMost);
    } else {
        QVERIFY(!cell.signButton());
    }
    QCOMPARE(cell.size(), WgTest::themeCellSize());
    QCOMPARE(cell.margin(), QMargins(2, 0, 2, 0));
    // The cell itself is no stop for Tab or clicks; its children take the focus. A call to
    // setFocus() on it is passed on, as focusOnCell_followsTheBox() shows.
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);

    // Without a unit text there is no unit label.
    CCheckParameterCell bare(2, QString(), QStringLiteral("启用"), true, QString(), 2, nullptr);
    // Four items are name, box, gap and value. The name keeps its place even with an empty text,
    // and leaving out the last argument gives no sign button.
    QCOMPARE(bare.count(), 4);
}

// An empty "set" means that setBtnText() is not called, so the first row checks the starting sign.
void tst_CCheckParameterCell::sign_textAndExtraString_data()
{
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extra");
    QTest::newRow("at most") << true << QString() << kAtMost << QStringLiteral("最新价 ≤ ");
    QTest::newRow("at least") << true << kAtLeast << kAtLeast << QStringLiteral("最新价 ≥ ");
    // Without a sign button setBtnText() has no effect, and both the button text and the extra
    // string stay empty.
    QTest::newRow("no sign button") << false << kAtLeast << QString() << QString();
}

// The extra string is the box text, a space, the sign and a closing space, so a value can be
// appended directly, as in "最新价 ≤ " followed by 10.05.
void tst_CCheckParameterCell::sign_textAndExtraString()
{
    QFETCH(bool, withSign);
    QFETCH(QString, set);
    QFETCH(QString, text);
    QFETCH(QString, extra);
    CCheckParameterCell cell(2, QString(), QStringLiteral("最新价"), true, QStringLiteral("元"), 6,
                             nullptr, withSign);
    if (!set.isEmpty())
        cell.setBtnText(set);
    QCOMPARE(cell.getBtnText(), text);
    QCOMPARE(cell.extraString(), extra);
}

// While checked, the focus given to the cell lands in the value. Unchecking disables the value,
// which then cannot take the focus, so the box gets it instead.
void tst_CCheckParameterCell::focusOnCell_followsTheBox()
{
    CheckHost h;
    h.focus(h.other);
    h.cell->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit()));
    h.cell->setChecked(false);
    // The focus has to leave the cell again first, or the second setFocus() would not start from
    // outside like the first one.
    h.focus(h.other);
    h.cell->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.box()));
}

// The sign button is a child of the cell and still does not count as inside. This matches
// focusMovesInsideCell(), where going from box to sign ends an entry but going from box to value
// does not.
void tst_CCheckParameterCell::isFocusInCell_leavesOutTheSign()
{
    CheckHost h;
    QVERIFY(h.cell->isFocusInCell(h.box()));
    QVERIFY(h.cell->isFocusInCell(h.edit()));
    const QList<Wg::CSimpleTextWidget *> labels = h.cell->findChildren<Wg::CSimpleTextWidget *>();
    for (Wg::CSimpleTextWidget *pLabel : labels)
        QVERIFY(h.cell->isFocusInCell(pLabel));
    QVERIFY(!h.cell->isFocusInCell(h.sign()));
    QVERIFY(!h.cell->isFocusInCell(h.other));
    QVERIFY(!h.cell->isFocusInCell(nullptr));
}

void tst_CCheckParameterCell::signClick_flipsAndEndsEntry()
{
    CheckHost h;
    h.cell->setString(QStringLiteral("10.05"));
    // With the focus already on the sign, the click moves no focus, so the one finish counted
    // below comes from the flip alone.
    h.focus(h.sign());
    clickCenter(h.sign());
    QCOMPARE(h.cell->getBtnText(), kAtLeast);
    QCOMPARE(h.cell->extraString(), QStringLiteral("最新价 ≥ "));
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->finished.first().first().toString(), QStringLiteral("10.05"));
    QCOMPARE(h.spies->commit.count(), 1);
    // The value is committed but the editor stays open, because the focus is still on a child of
    // the cell.
    QCOMPARE(h.spies->close.count(), 0);
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.host.count(5), 0);

    // The counts are not reset in between, so the second flip raises the finished count from 1 to
    // 2.
    clickCenter(h.sign());
    QCOMPARE(h.cell->getBtnText(), kAtMost);
    QCOMPARE(h.spies->finished.count(), 2);
}

// When the focus is outside the cell, no later focus loss could close the editor, so the toggle
// itself has to commit and close.
void tst_CCheckParameterCell::userUnchecks_withFocusElsewhere_endsEntryOnce()
{
    CheckHost h;
    h.cell->setBtnText(kAtLeast);
    h.focus(h.other);
    // click() works the box without giving it the focus, unlike the mouse click of clickCenter();
    // the focus stays on the outer edit.
    h.box()->click();
    QVERIFY(!h.cell->checked());
    QVERIFY(!h.edit()->isEnabled());
    QVERIFY(!h.sign()->isEnabled());
    // Unchecking disables the sign but keeps its choice, so "≥" is still there when the box is
    // ticked again.
    QCOMPARE(h.cell->getBtnText(), kAtLeast);
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->commit.count(), 1);
    QCOMPARE(h.spies->close.count(), 1);
    QCOMPARE(h.spies->close.first().at(1).value<QAbstractItemDelegate::EndEditHint>(),
             QAbstractItemDelegate::NoHint);
    QCOMPARE(h.host.count(112), 1);

    h.box()->click();
    QVERIFY(h.edit()->isEnabled());
    QVERIFY(h.sign()->isEnabled());
    QCOMPARE(h.spies->finished.count(), 2);
}

void tst_CCheckParameterCell::clickOnBox_whileEditing_commitsButKeepsTheEditorOpen()
{
    CheckHost h;
    h.type(QStringLiteral("10.05"), Qt::Key_unknown);
    // Dropping what the typing caused leaves only the effects of the click in the counts.
    h.clear();
    // The click takes the focus to the box: the value's entry ends (its 99
    // counts wherever the focus went), the editor stays open, and the toggle
    // with the focus inside the cell ends nothing more.
    clickCenter(h.box());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.box()));
    QVERIFY(!h.cell->checked());
    QVERIFY(!h.edit()->isEnabled());
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->commit.count(), 1);
    QCOMPARE(h.spies->close.count(), 0);
    QCOMPARE(h.host.count(112), 1);

    // Leaving the box for the outside ends it and closes the editor.
    QTest::keyClick(h.box(), Qt::Key_Tab);
    // Value and sign are disabled by now, so Tab skips both and leaves the cell directly from the
    // box.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.other));
    QCOMPARE(h.spies->finished.count(), 2);
    QCOMPARE(h.spies->close.count(), 1);
    // Unticking the box does not erase the typed value.
    QCOMPARE(h.cell->toString(), QStringLiteral("10.05"));
}

// Setting the state from code must look different from a user's click: filling the cell with
// stored data must not commit that data again. The cell starts unchecked so that the first call is
// a real change.
void tst_CCheckParameterCell::setChecked_enablesWithoutEndingEntry()
{
    CheckHost h(true, false);
    h.clear();
    h.cell->setChecked(true);
    QVERIFY(h.cell->checked());
    QVERIFY(h.edit()->isEnabled());
    QVERIFY(h.sign()->isEnabled());
    h.cell->setChecked(false);
    QVERIFY(!h.edit()->isEnabled());
    QVERIFY(!h.sign()->isEnabled());
    QCOMPARE(h.spies->finished.count(), 0);
    QCOMPARE(h.host.count(112), 0);
}

// Return ends the entry but leaves the focus where it is, so the value can be edited further.
void tst_CCheckParameterCell::returnInValue_commitsWithoutClosing()
{
    CheckHost h;
    h.focus(h.edit());
    QTest::keyClicks(h.edit(), QStringLiteral("10.05"));
    QTest::keyClick(h.edit(), Qt::Key_Return);
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->finished.first().first().toString(), QStringLiteral("10.05"));
    QCOMPARE(h.spies->commit.count(), 1);
    // The signal must name the cell and not the inner edit, since an item view knows its editor by
    // the widget the delegate created.
    QCOMPARE(h.spies->commit.first().first().value<QWidget *>(), static_cast<QWidget *>(h.cell));
    QCOMPARE(h.spies->close.count(), 0);
    QCOMPARE(h.host.count(112), 1);
    // The record says only which cell has finished. The other number is 0 and text and data are
    // empty, so a receiver has to read the value from the cell.
    const WgTest::Record rec = h.host.recordsOf(112).first();
    QCOMPARE(rec.nParam1, kCellId);
    QCOMPARE(rec.nParam2, 0);
    QVERIFY(rec.qsText.isEmpty());
    QVERIFY(!rec.pData);
}

// The edit's own end of entry and the cell's loss of focus happen in the same click and must add
// up to one finish, one commit and one close.
void tst_CCheckParameterCell::focusLeavingCell_endsEntryOnce()
{
    CheckHost h;
    h.type(QStringLiteral("9.99"), Qt::Key_unknown);
    h.clear();
    clickCenter(h.other);
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->commit.count(), 1);
    QCOMPARE(h.spies->close.count(), 1);
    QCOMPARE(h.host.count(112), 1);
}

// Without a sign, Tab goes straight from box to value; with one, the order is box, sign, value.
void tst_CCheckParameterCell::focusMovesInsideCell_data()
{
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("finishes");
    // The value's 99 ends its entry whether or not the focus stays in the cell.
    QTest::newRow("value to box") << false << "edit" << Qt::Key_Backtab << "box" << 1;
    // The only row with no finish: the box loses the focus to the value, which isFocusInCell()
    // counts as inside.
    QTest::newRow("box to value") << false << "box" << Qt::Key_Tab << "edit" << 0;
    QTest::newRow("value to sign") << true << "edit" << Qt::Key_Backtab << "sign" << 1;
    QTest::newRow("sign to value") << true << "sign" << Qt::Key_Tab << "edit" << 1;
    // The sign is not inside for isFocusInCell(), so leaving the box for it ends an entry, unlike
    // the move from box to value.
    QTest::newRow("box to sign") << true << "box" << Qt::Key_Tab << "sign" << 1;
}

void tst_CCheckParameterCell::focusMovesInsideCell()
{
    QFETCH(bool, withSign);
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);
    QFETCH(int, finishes);
    CheckHost h(withSign);
    // Names other than "edit" and "box" select the sign, which is null in a cell built without
    // one. Rows that use "sign" therefore need withSign set to true.
    const auto widget = [&h](const QString &qsName) -> QWidget * {
        if (qsName == QLatin1String("edit"))
            return h.edit();
        if (qsName == QLatin1String("box"))
            return h.box();
        return h.sign();
    };
    // focus() also starts the counts afresh, so only the key press below is measured.
    h.focus(widget(from));
    QTest::keyClick(widget(from), key);
    QCOMPARE(QApplication::focusWidget(), widget(to));
    QCOMPARE(h.spies->finished.count(), finishes);
    QCOMPARE(h.spies->commit.count(), finishes);
    // The focus stays in the cell: the editor is never closed.
    QCOMPARE(h.spies->close.count(), 0);
}

// Hands the record to the cell directly, so no focus change takes part. The finish must still
// clean the text, here by dropping the grouping comma: "1,005.5" becomes "1005.5".
void tst_CCheckParameterCell::record99_withoutFocus_finishesTheEntry()
{
    CheckHost h;
    h.focus(h.other);
    h.edit()->setText(QStringLiteral("1,005.5"));
    // Reset after setText(), so that whatever the change of text set off is not counted as part of
    // the finish.
    h.clear();
    h.cell->dispatchEvent(Wg::CLineEdit::Event_EditingFinished, 0, 0, QString(), h.edit());
    QCOMPARE(h.edit()->text(), QStringLiteral("1005.5"));
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->commit.count(), 1);
    QCOMPARE(h.host.count(112), 1);
}

// Uses value, sign and box in turn to make the children send their records, then looks at what got
// past the cell to the host.
void tst_CCheckParameterCell::childRecords_consumedOrPassedOn()
{
    CheckHost h;
    h.focus(h.edit());
    clickCenter(h.sign());
    h.box()->click();
    QTest::keyClick(h.box(), Qt::Key_Tab);
    // The records the cell acts on stop at it ...
    for (int nId : { 5, 8, 67, 68, 70, 99, 102 })
        QVERIFY2(h.host.count(nId) == 0, qPrintable(QString::number(nId)));
    // ... and the cell reports with its own id.
    QVERIFY(h.host.count(112) > 0);
    // The check above is needed because this loop would also pass on an empty list.
    for (const WgTest::Record &rec : h.host.recordsOf(112))
        QCOMPARE(rec.nParam1, kCellId);
}

// Spaces and grouping commas are dropped both from the text shown and from the text sent: " 1,000
// " ends as "1000".
void tst_CCheckParameterCell::finishedText_isPlainNumber()
{
    CheckHost h;
    h.type(QStringLiteral(" 1,000 "));
    QCOMPARE(h.edit()->text(), QStringLiteral("1000"));
    QCOMPARE(h.spies->finished.last().first().toString(), QStringLiteral("1000"));
}

// Bounds and step are doubles for both kinds of validator. A double holds INT_MAX exactly, so the
// cast back to int in rangeMessage() loses nothing.
void tst_CCheckParameterCell::rangeMessage_data()
{
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("single value") << true << 5.0 << 5.0 << 1.0 << "7"
                                  << "5" << QStringLiteral("只能输入整数 5");
    // INT_MAX as the upper bound counts as no limit, so the message names only the lower one;
    // DBL_MAX does the same for decimals.
    QTest::newRow("no upper limit") << true << 100.0 << double(INT_MAX) << 100.0 << "0"
                                    << "100" << QStringLiteral("请输入不小于 100 的整数");
    QTest::newRow("int range") << true << 1.0 << 100.0 << 1.0 << "500"
                               << "100" << QStringLiteral("请输入 1 到 100 之间的整数");
    // The step sets the decimals of the message: 0.01 has two, so 9.8 and 10.2 appear as 9.80 and
    // 10.20.
    QTest::newRow("trigger price, tick 0.01")
        << false << 9.8 << 10.2 << 0.01 << "10.5"
        << "10.20" << QStringLiteral("请输入 9.80 到 10.20 之间的浮点数");
    // The corrected value must fit the range and the step at once. 9.8 / 0.011 is about 890.9, so
    // the lowest multiple in range is 891 * 0.011 = 9.801, not 9.8 itself.
    QTest::newRow("tick 0.011 has three decimals")
        << false << 9.8 << 10.2 << 0.011 << "9"
        << "9.801" << QStringLiteral("请输入 9.800 到 10.200 之间的浮点数");
    QTest::newRow("no decimal upper limit") << false << 0.5 << DBL_MAX << 0.5 << "0"
                                            << "0.5" << QStringLiteral("请输入不小于 0.5 的浮点数");
    // An infinite step gives no decimals to go by, and the message falls back to two.
    QTest::newRow("no step: two decimals")
        << false << 1.0 << 2.0 << kInf << "3"
        << "2" << QStringLiteral("请输入 1.00 到 2.00 之间的浮点数");
}

void tst_CCheckParameterCell::rangeMessage()
{
    QFETCH(bool, isInt);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, message);
    CheckHost h;
    if (isInt)
        h.cell->setIntValidator(int(min), int(max), int(step));
    else
        h.cell->setDoubleValidator(min, max, step);
    // Removes any earlier tip, so the text read below can only come from this entry.
    Wg::CMessageTip::hideTip();
    h.type(typed);
    QCOMPARE(tipText(), message);
    Wg::CMessageTip *pTip = Wg::CMessageTip::currentTip();
    QCOMPARE(pTip->anchor(), static_cast<QWidget *>(h.edit()));
    QCOMPARE(pTip->placement(), 65);
    QCOMPARE(pTip->tipStyle(), 1);
    // Compared as numbers, so "10.20" and "10.2" are equal here;
    // emptyValue_becomesBottomOnlyWhileChecked() checks the padding of the text.
    QCOMPARE(h.cell->toDouble(), value.toDouble());
}

void tst_CCheckParameterCell::stepMessage_data()
{
    QTest::addColumn<bool>("isInt");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("lots of 100") << true << 100.0 << "1530" << 1500.0
                                 << QStringLiteral("您输入的数据必须是 100 的整数倍");
    QTest::newRow("tick 0.01") << false << 0.01 << "10.004" << 10.0
                               << QStringLiteral("您输入的数据必须是 0.010 的整数倍");
    QTest::newRow("tick 0.05") << false << 0.05 << "10.03" << 10.05
                               << QStringLiteral("您输入的数据必须是 0.050 的整数倍");
}

// The ranges are wide enough to hold all typed values, so the step is the only rule they can
// break.
void tst_CCheckParameterCell::stepMessage()
{
    QFETCH(bool, isInt);
    QFETCH(double, step);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, message);
    CheckHost h;
    if (isInt)
        h.cell->setIntValidator(0, 1000000, int(step));
    else
        h.cell->setDoubleValidator(0.0, 100.0, step);
    Wg::CMessageTip::hideTip();
    h.type(typed);
    QCOMPARE(tipText(), message);
    // QCOMPARE allows doubles a tiny relative difference, which a product such as 201 * 0.05 may
    // need to equal 10.05.
    QCOMPARE(h.cell->toDouble(), value);
}

void tst_CCheckParameterCell::emptyValue_becomesBottomOnlyWhileChecked()
{
    CheckHost h;
    h.cell->setDoubleValidator(9.8, 10.2, 0.01);
    Wg::CMessageTip::hideTip();
    h.type(QString());
    // The bottom is written with the two decimals of the step 0.01, hence "9.80".
    QCOMPARE(h.cell->toString(), QStringLiteral("9.80"));
    QCOMPARE(tipText(), QStringLiteral("请输入 9.80 到 10.20 之间的浮点数"));

    // A value that is switched off does not count and is left alone.
    h.focus(h.other);
    h.box()->click();
    QVERIFY(!h.cell->checked());
    h.cell->setString(QString());
    // focus() resets the counts, so the single finish below belongs to the Tab that leaves the
    // box, not to the earlier entry or toggle.
    h.focus(h.box());
    Wg::CMessageTip::hideTip();
    QTest::keyClick(h.box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.other));
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.cell->toString(), QString());
    QVERIFY(!Wg::CMessageTip::currentTip());
}

// Turning the tips off silences the message but not the correction: 500 still becomes 100 and an
// empty value still becomes 1.
void tst_CCheckParameterCell::tipsOff_correctsSilently()
{
    CheckHost h;
    h.cell->setIntValidator(1, 100, 1);
    h.cell->setShowTip(false);
    Wg::CMessageTip::hideTip();
    h.type(QStringLiteral("500"));
    QCOMPARE(h.cell->toInt(), 100);
    h.type(QString());
    QCOMPARE(h.cell->toInt(), 1);
    QVERIFY(!Wg::CMessageTip::currentTip());
}

// Changing the step must leave bottom and top alone, and the same holds whether it is changed
// through the tick setter or the soft keyboard setter.
void tst_CCheckParameterCell::tickSetters_keepRange()
{
    CCheckParameterCell cell(1, QString(), QStringLiteral("启用"), true, QString(), 6, nullptr);
    QVERIFY(!cell.getValidator());
    cell.setDoubleValidator(9.8, 10.2, 0.01);
    const int nDefaultDecimals = QDoubleValidator().decimals();
    // Fetches the validator anew for each check, because a setter may install another object. The
    // cast gives null when the current validator is not of the double kind.
    auto current
        = [&cell]() { return qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator()); };
    QCOMPARE(current()->bottom(), 9.8);
    QCOMPARE(current()->top(), 10.2);
    // The cell leaves the decimals to the step.
    QCOMPARE(current()->decimals(), nDefaultDecimals);

    cell.setDoubleValidatorTick(0.05);
    QCOMPARE(current()->bottom(), 9.8);
    QCOMPARE(current()->top(), 10.2);
    QCOMPARE(current()->minStep(), 0.05);
    cell.setSoftKeyboardMinStep(0.1);
    QCOMPARE(current()->top(), 10.2);
    QCOMPARE(current()->minStep(), 0.1);

    // INT_MAX plays the part for integers that infinity plays for decimals: no step at all. The
    // cast below also proves that the kind of validator has changed.
    cell.setIntValidator(0, 10, INT_MAX);
    const auto *pInt = qobject_cast<const Wg::CIntValidator *>(cell.getValidator());
    QVERIFY(pInt);
    QVERIFY(!pInt->hasMinStep());
    cell.setDoubleValidator(0.0, 1.0, kInf);
    QVERIFY(!current()->hasMinStep());
}

void tst_CCheckParameterCell::look_fontColourEchoMode()
{
    CheckHost h;
    const int nBoxWidth = h.box()->width();
    h.cell->setFontKey(QStringLiteral("fnt_default_normal_fix"));
    QCOMPARE(h.edit()->font(), *res()->getFont(QStringLiteral("fnt_default_normal_fix")));
    QCOMPARE(h.box()->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    QVERIFY(h.box()->width() > 0);
    Q_UNUSED(nBoxWidth)
    h.cell->setColorKey(QStringLiteral("clr_lineedit_label_text"));
    QCOMPARE(h.cell->findChild<Wg::CSimpleTextWidget *>()->colorKey(),
             QStringLiteral("clr_lineedit_label_text"));
    h.cell->setEditorEchoMode(QLineEdit::Password);
    QCOMPARE(h.edit()->echoMode(), QLineEdit::Password);
    // Although this cell was built with 元 as its unit label, unit() stays empty, even after
    // setUnit().
    h.cell->setUnit(QStringLiteral("元"));
    QVERIFY(h.cell->unit().isEmpty());
}

// The cell is made in a callback because the shared background check supplies the parent to build
// it under.
void tst_CCheckParameterCell::paint_fillsWithEditBackground()
{
    // As an item-view editor the cell hides the table cell under it; in a
    // form it lets the form's own background show around its fields.
    WgTest::checkEditorBackground([](QWidget *pParent) {
        return new CCheckParameterCell(1, QString(), QStringLiteral("启用"), true, QString(), 6,
                                       pParent);
    });
}

// A receiver may delete the editor while commitData is still being emitted. The cell must notice
// this and touch none of its members afterwards.
void tst_CCheckParameterCell::deletingCellInCommit_isSafe()
{
    CheckHost h;
    QPointer<CCheckParameterCell> pCell(h.cell);
    h.focus(h.edit());
    connect(h.cell, &CCheckParameterCell::commitData, h.cell, [&h]() { delete h.cell; });
    QTest::keyClick(h.edit(), Qt::Key_Return);
    QVERIFY(!pCell);
    // The commit comes before the finished signal, so a cell deleted during the commit never gets
    // to send the second one.
    QCOMPARE(h.spies->finished.count(), 0);
}

void tst_CCheckParameterCell::closingWindowDuringEntry_isSafe()
{
    // Held by pointer so that the whole window can be destroyed in the middle of the test.
    auto h = std::make_unique<CheckHost>();
    h->cell->setIntValidator(1, 100, 1);
    h->type(QString(), Qt::Key_unknown);
    // A spy of its own is needed, since those in the fixture belong to what is about to be
    // destroyed; this one keeps its recorded arguments after the cell has gone.
    QSignalSpy finished(h->cell, &CCheckParameterCell::sigEditingFinished);
    // Destroys the window while the emptied value still has the focus. The entry must end exactly
    // once, corrected to the bottom of 1, and without a tip for a window that is disappearing.
    h.reset();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), QStringLiteral("1"));
    QVERIFY(!Wg::CMessageTip::currentTip());
}

void tst_CCheckParameterCell::scaleChange_endsAsAFreshCell_data()
{
    WgTest::addScaleSwitchRows();
}

// Compares a cell that lived through the change of scale with one built afterwards, which serves
// as the reference.
void tst_CCheckParameterCell::scaleChange_endsAsAFreshCell()
{
    // The check box hears of a scale change after its cell: the cell must
    // measure it at the new scale, or its text is cut ("最…").
    QFETCH(double, dFrom);
    QFETCH(double, dTo);
    Wg::CUiResource *pRes = WgTest::res();
    pRes->setScale(dFrom);
    CheckHost switched;
    pRes->setScale(dTo);
    // Lets posted events, such as pending layout work, run before anything is measured.
    QCoreApplication::processEvents();
    CheckHost fresh;
    QCOMPARE(switched.box()->width(), fresh.box()->width());
    // Equal widths alone could mean that both boxes are cut; matching the size hint shows that the
    // text fits.
    QCOMPARE(switched.box()->width(), switched.box()->sizeHint().width());
    QCOMPARE(switched.edit()->x(), fresh.edit()->x());
    WgTest::resetTheme();
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included at the end, or the test
// does not link.
QTEST_MAIN(tst_CCheckParameterCell)
#include "tst_ccheckparametercell.moc"
