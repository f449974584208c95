/*
 * Tests a cell that puts a check box in front of a nested parameter cell, which holds the value
 * and its switchable unit. The work is split: the inner cell validates and corrects the value,
 * then the outer cell commits it and reports under its own id. UnitHost shows one such cell next
 * to a foreign edit and records signals and numbered records, so the tests can tell outer reports
 * from inner ones that should have been held back. Further tests check that the outer cell's
 * setters reach the inner cell, using a bare cell without a host.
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

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamCells/CParameterCell.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"
#include "common/CellFixture.h"
#include "common/TestCommon.h"

using Wg::CCheckParamUnitCell;
using WgTest::clickCenter;
using WgTest::res;
using WgTest::tipText;

namespace {

// Not 0, because the inner cell has id 0 and ownCount() tells the two apart by this number.
const int kCellId = 6;

// A shown, active host with one cell (a stop distance in 元 or %) and an
// edit outside it, with spies on the cell's signals.
struct UnitHost : WgTest::CEditorHost
{
    // With bCheckable false the box is still there but cannot be ticked, as
    // notCheckable_boxStaysOff() checks.
    explicit UnitHost(bool bCheckable = true)
    {
        host.resize(420, 90);
        cell = new CCheckParamUnitCell(kCellId, QStringLiteral("止损"), QStringLiteral("启用"),
                                       bCheckable, { QStringLiteral("元"), QStringLiteral("%") },
                                       -1.0, &host);
        cell->resize(320, cell->height());
        cell->move(10, 10);
        show(cell);
    }

    Wg::CParameterCell *inner() const { return cell->innerCell(); }
    // The edit belongs to the inner cell, two levels below the outer one, so its events pass the
    // inner cell before they reach the outer.
    Wg::CLineEdit *edit() const { return inner()->getEditor(); }
    Wg::CCheckBox *box() const { return cell->checkBox(); }

    // Types qsText over the value, leaving the focus in it.
    void type(const QString &qsText) { WgTest::typeOver(edit(), qsText, Qt::Key_unknown); }
    // Records of one id sent by the outer cell itself.
    int ownCount(int nEventID) const
    {
        // If the host had received two records of one id, with nParam1 6 and 0, this would give 1
        // while host.count() gives 2. Comparing both numbers exposes records of the inner cell
        // that slipped through.
        int n = 0;
        for (const WgTest::Record &rec : host.recordsOf(nEventID))
            n += rec.nParam1 == kCellId ? 1 : 0;
        return n;
    }

    // A child of host, which deletes it; the fixture only keeps the pointer.
    CCheckParamUnitCell *cell = nullptr;
};

} // namespace

class tst_CCheckParamUnitCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void construction_layout();
    void notCheckable_boxStaysOff();
    void setChecked_touchesOnlyTheBox();
    void focusOnCell_goesToTheBox();

    void focusLeavingCell_innerCorrectsThenOuterCommits();
    void focusMovesBetweenBoxAndValue_commitsWithoutClosing();
    void boxToggle_endsEntry();
    void returnInValue_endsTheEntryUnderTheCellsId();
    void unitSwitch_passesSigUnitClickedOn();

    void forwarders_reachTheInnerCell();
    void tipsOff_innerCorrectsSilently();
    void look_fontAndColour();
    void paint_fillsWithOwnBackground();
};

void tst_CCheckParamUnitCell::initTestCase()
{
    WgTest::initCellTestCase();
}

void tst_CCheckParamUnitCell::cleanup()
{
    WgTest::cleanupCellTest();
}

// The unit adds no item of its own to the outer cell: it belongs to the inner one, so the count
// stops at four.
void tst_CCheckParamUnitCell::construction_layout()
{
    CCheckParamUnitCell cell(3, QStringLiteral("止损"), QStringLiteral("启用"), true,
                             { QStringLiteral("元"), QStringLiteral("%") }, 0.0, nullptr);
    // name, box, gap, inner cell
    QCOMPARE(cell.count(), 4);
    QCOMPARE(qobject_cast<Wg::CSimpleTextWidget *>(cell.widgetAt(0))->getText(),
             QStringLiteral("止损"));
    QCOMPARE(cell.widgetAt(1), static_cast<QWidget *>(cell.checkBox()));
    QCOMPARE(cell.getItem(2)->length(), 5);
    QCOMPARE(cell.widgetAt(3), static_cast<QWidget *>(cell.innerCell()));
    QVERIFY(!cell.isFixedSize(3));

    QCOMPARE(cell.checkBox()->id(), 0);
    QCOMPARE(cell.checkBox()->text(), QStringLiteral("启用"));
    QVERIFY(cell.checkBox()->isCheckable());
    // Being checkable is not being checked: the constructor flag permits ticking, but the box
    // starts off.
    QVERIFY(!cell.checked());
    QCOMPARE(cell.checkBox()->focusPolicy(), Qt::StrongFocus);

    Wg::CParameterCell *pInner = cell.innerCell();
    QCOMPARE(pInner->id(), 0);
    // The first unit of the list becomes the current one. The keys below come in sorted order
    // instead, "%" before "元", so they do not show which unit was passed first.
    QCOMPARE(pInner->unit(), QStringLiteral("元"));
    QCOMPARE(pInner->getUnitsInfos().keys(),
             QStringList({ QStringLiteral("%"), QStringLiteral("元") }));
    // The outer cell already shows the name, so the inner one must not repeat it.
    QVERIFY(pInner->nameText().isEmpty());

    const int nHeight = res()->getSize(QStringLiteral("siz_operation_editor_height"));
    QCOMPARE(cell.checkBox()->height(), nHeight);
    QCOMPARE(pInner->height(), nHeight);
    QCOMPARE(cell.size(), WgTest::themeCellSize());
    QCOMPARE(cell.margin(), QMargins(2, 0, 2, 0));
    QCOMPARE(cell.focusPolicy(), Qt::NoFocus);
}

void tst_CCheckParamUnitCell::notCheckable_boxStaysOff()
{
    UnitHost h(false);
    clickCenter(h.box());
    QVERIFY(!h.cell->checked());
    QCOMPARE(h.host.count(67), 0);
}

// Differs from CCheckParameterCell, where unchecking disables the value; here the tick and the
// value are independent, and setting the tick from code ends no entry.
void tst_CCheckParamUnitCell::setChecked_touchesOnlyTheBox()
{
    UnitHost h;
    h.cell->setChecked(true);
    QVERIFY(h.cell->checked());
    h.cell->setChecked(false);
    QVERIFY(!h.cell->checked());
    // The value stays editable either way.
    QVERIFY(h.edit()->isEnabled());
    QVERIFY(!h.edit()->isReadOnly());
    QCOMPARE(h.spies->finished.count(), 0);
}

// The box gets the focus although the value is enabled and could take it.
void tst_CCheckParamUnitCell::focusOnCell_goesToTheBox()
{
    UnitHost h;
    h.focus(h.other);
    h.cell->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.box()));
}

// The order matters: the inner cell has to correct 500 to 100 before the outer one reads the
// value, or the finished signal would carry "500".
void tst_CCheckParamUnitCell::focusLeavingCell_innerCorrectsThenOuterCommits()
{
    UnitHost h;
    // Validators are kept per unit, so the range is set for 元, the unit this cell starts with.
    h.cell->setIntValidator(QStringLiteral("元"), 1, 100, 1);
    h.type(QStringLiteral("500"));
    h.clear();
    Wg::CMessageTip::hideTip();
    clickCenter(h.other);

    QCOMPARE(h.cell->toInt(), 100);
    QCOMPARE(tipText(), QStringLiteral("请输入 1 到 100 之间的整数"));
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->finished.first().first().toString(), QStringLiteral("100"));
    QCOMPARE(h.spies->commit.count(), 1);
    QCOMPARE(h.spies->commit.first().first().value<QWidget *>(), static_cast<QWidget *>(h.cell));
    // The focus has left the whole cell, so the editor is closed as well as committed.
    QCOMPARE(h.spies->close.count(), 1);
    QCOMPARE(h.spies->close.first().at(1).value<QAbstractItemDelegate::EndEditHint>(),
             QAbstractItemDelegate::NoHint);
    // One report, with the cell's id: the inner cell's own (id 0) stays inside.
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.ownCount(112), 1);
    QCOMPARE(h.host.count(120), 0);
    QCOMPARE(h.host.count(102), 0);
}

void tst_CCheckParamUnitCell::focusMovesBetweenBoxAndValue_commitsWithoutClosing()
{
    UnitHost h;
    h.type(QStringLiteral("12"));
    h.clear();
    // The value's entry ends as it loses the focus, even to the cell's box.
    h.box()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.ownCount(112), 1);
    QCOMPARE(h.spies->close.count(), 0);
    QTest::keyClick(h.box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit()));
    // Still 1: going from the box to the value stays inside the cell and ends nothing.
    QCOMPARE(h.spies->finished.count(), 1);

    // Leaving the box for the outside ends the entry and closes the editor.
    h.focus(h.box());
    QTest::keyClick(h.box(), Qt::Key_Backtab);
    QVERIFY(!h.cell->isAncestorOf(QApplication::focusWidget()));
    // The count is 1 and not higher because focus() started it afresh; this finish belongs to the
    // Backtab alone.
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->close.count(), 1);
}

void tst_CCheckParamUnitCell::boxToggle_endsEntry()
{
    UnitHost h;
    h.inner()->setString(QStringLiteral("8"));
    // Puts the focus on the box beforehand, so that the click only toggles it and causes no end of
    // entry through a focus change.
    h.focus(h.box());
    clickCenter(h.box());
    QVERIFY(h.cell->checked());
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->finished.first().first().toString(), QStringLiteral("8"));
    QCOMPARE(h.spies->commit.count(), 1);
    // The focus is still on the box inside the cell, so the toggle commits without closing.
    QCOMPARE(h.spies->close.count(), 0);
    QCOMPARE(h.ownCount(112), 1);
    QCOMPARE(h.host.count(67), 0);
}

// 0 lies below the range of 1 to 100, so Return must first lead to the correction to 1 and then to
// one commit of that value.
void tst_CCheckParamUnitCell::returnInValue_endsTheEntryUnderTheCellsId()
{
    UnitHost h;
    h.cell->setIntValidator(QStringLiteral("元"), 1, 100, 1);
    h.type(QStringLiteral("0"));
    h.clear();
    QTest::keyClick(h.edit(), Qt::Key_Return);
    // The inner cell corrects; the cell commits and asks to move on, with
    // its own id, the editor staying open while the focus is inside.
    QCOMPARE(h.cell->toInt(), 1);
    QCOMPARE(h.host.count(120), 0);
    QCOMPARE(h.host.recordsOf(235).size(), 1);
    QCOMPARE(h.host.recordsOf(235).first().nParam1, kCellId);
    QCOMPARE(h.host.recordsOf(235).first().nParam2, 1);
    QCOMPARE(h.spies->finished.count(), 1);
    QCOMPARE(h.spies->close.count(), 0);
    // The total and the cell's own count are both 1, so no second report with the inner id 0 got
    // out.
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.ownCount(112), 1);
}

void tst_CCheckParamUnitCell::unitSwitch_passesSigUnitClickedOn()
{
    UnitHost h;
    QSignalSpy units(h.cell, &CCheckParamUnitCell::sigUnitClicked);
    // The unit is switched by a button inside the edit; with two units each click moves to the
    // other, here from 元 to %.
    QAbstractButton *pButton = h.edit()->labelButton();
    QVERIFY(pButton && pButton->isVisible());
    clickCenter(pButton);
    QCOMPARE(h.cell->unit(), QStringLiteral("%"));
    QCOMPARE(units.count(), 1);
    QCOMPARE(units.first().first().toString(), QStringLiteral("%"));
}

// The calls build on each other, so their order counts: each step starts from the unit and value
// the previous one left.
void tst_CCheckParamUnitCell::forwarders_reachTheInnerCell()
{
    CCheckParamUnitCell cell(1, QString(), QStringLiteral("启用"), true,
                             { QStringLiteral("股"), QStringLiteral("手") }, 0.0, nullptr);
    cell.setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    QCOMPARE(qobject_cast<const Wg::CIntValidator *>(cell.getValidator())->minStep(), 100);
    cell.setInt(500);
    QCOMPARE(cell.toInt(), 500);
    QCOMPARE(cell.toString(), QStringLiteral("500"));

    // The precision becomes the decimals of the validator set next: 2, although a step of 0.5
    // needs only one.
    cell.setPrecision(2);
    // 手 is not the current unit yet, so this validator only takes effect with the setUnit() below.
    cell.setDoubleValidator(QStringLiteral("手"), 1.0, 100.0, 0.5);
    cell.setUnit(QStringLiteral("手"));
    QCOMPARE(cell.unit(), QStringLiteral("手"));
    const auto *pDouble = qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator());
    QVERIFY(pDouble);
    QCOMPARE(pDouble->decimals(), 2);
    QCOMPARE(pDouble->top(), 100.0);
    // Switching to 手 corrected 500 to the top of its range.
    QCOMPARE(cell.toDouble(), 100.0);
    // Changes the step alone for the named unit.
    cell.setDoubleValidatorTick(QStringLiteral("手"), 0.25);
    QCOMPARE(qobject_cast<const Wg::CDoubleValidator *>(cell.getValidator())->minStep(), 0.25);

    // Switched off, the cell reports no validator at all.
    cell.enableValidator(false);
    QVERIFY(!cell.getValidator());
    QVERIFY(!cell.innerCell()->isValidatorEnabled());
    cell.enableValidator(true);
    // Marks the unit as text, so that letters such as "abc" are accepted where the numeric range
    // applied before.
    cell.setStringValidator(QStringLiteral("手"));
    QCOMPARE(cell.innerCell()->getUnitsInfos().value(QStringLiteral("手")).m_nType,
             int(QVariant::String));
    cell.setString(QStringLiteral("abc"));
    QCOMPARE(cell.toString(), QStringLiteral("abc"));

    cell.setEditEnable(false);
    QVERIFY(cell.innerCell()->getEditor()->isReadOnly());

    // The current unit 手 is not in the new list, so the cell moves to 元, and the old units are
    // gone from the inner cell.
    cell.resetUnits({ QStringLiteral("元") });
    QCOMPARE(cell.unit(), QStringLiteral("元"));
    QCOMPARE(cell.innerCell()->getUnitsInfos().keys(), QStringList(QStringLiteral("元")));
}

void tst_CCheckParamUnitCell::tipsOff_innerCorrectsSilently()
{
    UnitHost h;
    h.cell->setIntValidator(QStringLiteral("元"), 1, 100, 1);
    h.cell->setShowTip(false);
    h.type(QStringLiteral("500"));
    // Clears tips after the typing, so a tip found below could only come from leaving the value.
    Wg::CMessageTip::hideTip();
    clickCenter(h.other);
    QCOMPARE(h.cell->toInt(), 100);
    QVERIFY(!Wg::CMessageTip::currentTip());
}

void tst_CCheckParamUnitCell::look_fontAndColour()
{
    UnitHost h;
    // One call has to reach both parts, the box and the inner cell.
    h.cell->setFontKey(QStringLiteral("fnt_default_normal_fix"));
    QCOMPARE(h.box()->font(), *res()->getFont(QStringLiteral("fnt_default_normal_fix")));
    QCOMPARE(h.inner()->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    h.cell->setColorKey(QStringLiteral("clr_lineedit_label_text"));
    QCOMPARE(qobject_cast<Wg::CSimpleTextWidget *>(h.cell->widgetAt(0))->colorKey(),
             QStringLiteral("clr_lineedit_label_text"));
}

void tst_CCheckParamUnitCell::paint_fillsWithOwnBackground()
{
    // Names the theme, so that the grabbed pixel and the colour it is compared with come from the
    // same known palette.
    WgTest::resetTheme(QStringLiteral("dark"));
    CCheckParamUnitCell cell(1, QString(), QStringLiteral("启用"), true, { QStringLiteral("元") },
                             0.0, nullptr);
    // grab() renders the cell without showing it. The pixel at x = 0 lies in the left margin of 2,
    // where no child covers the background.
    const QImage image = cell.grab().toImage();
    QCOMPARE(image.pixelColor(0, image.height() / 2),
             *res()->getColor(QStringLiteral("clr_checkparam_background")));
}

// Defines main(), so this test has to be a program of its own, separate from the other cell's
// test.
QTEST_MAIN(tst_CCheckParamUnitCell)
#include "tst_ccheckparamunitcell.moc"
