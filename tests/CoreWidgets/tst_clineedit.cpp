/*
 * Drives two edits in one recording host with keys, clicks, wheel events and program calls, then
 * checks their text, their look and the records that reach the host. init() builds the window anew
 * for each test and waits until it is active, because focus decides between plain and formatted
 * numbers. Records of the edit under test carry its id 7 in nParam1: 98 for a text changed by the
 * user, 99 for Return or leaving, 102 for lost focus and 113 for another unit chosen. The theme,
 * scale and fixed-font switch are shared between tests, so init() starts with resetTheme().
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleValidator>
#include <QImage>
#include <QIntValidator>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <limits>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/EFormatNumberFlag.h"
#include "CoreWidgets/CLineEdit.h"
#include "FormatKit/NumberFormat.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using Wg::CLineEdit;
using Wg::LabelData;

namespace {

// Makes labels that have only a unit: no frame and an empty label text. Tests that need those
// fields build LabelData themselves.
QList<LabelData> labelsOf(const QStringList &listUnits)
{
    QList<LabelData> list;
    for (const QString &qsUnit : listUnits)
        list << LabelData(false, QString(), qsUnit);
    return list;
}

// Reduces a label list to its units in the same order, so that a list can be compared in one
// check.
QStringList unitsOf(const QList<LabelData> &list)
{
    QStringList units;
    for (const LabelData &label : list)
        units << label.qsUnit;
    return units;
}

} // namespace

class tst_CLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unitButton_twoUnitsSwitchToTheOther();
    void unitButton_moreUnitsPopAMenu();
    void unitButton_doesNotSwitch_data();
    void unitButton_doesNotSwitch();
    void unitButton_sitsInsideAtTheRight();
    void unitButton_growsWithTheScale();
    void setCurLabel_ignoresUnknownUnits();
    void setLabels_dropsRepeatedUnits();
    void changeLabel_renamesInPlace();
    void changeAllLabel_keepsFixedUnits_data();
    void changeAllLabel_keepsFixedUnits();

    void spinKeys_data();
    void spinKeys();
    void spin_followsTheCurrentUnit();
    void spinWheel_onlyWithFocus();
    void intOnly_refusesDecimals();

    void numberFlag_roundTrip_data();
    void numberFlag_roundTrip();
    void numberFlag_plainWhileFocused();
    void setDouble_text_data();
    void setDouble_text();
    void numbers_badText_data();
    void numbers_badText();

    void records_typingAndReturn();
    void records_focusLoss();
    void records_notSentForOwnMenu();
    void ignoreTabKey_keepsFocus();

    void theme_recoloursButKeepsOwnersSheet();
    void look_amongOtherStyleSheets();
    void font_keyAndDirectFont();

private:
    // These helpers use QtTest checks, which on failure return from the helper only. The test is
    // marked as failed but its next line still runs.
    void focusEdit();
    void focusOther();
    void clickUnitButton();

    // Parent of both edits. Deleting it deletes them, so cleanup() deletes nothing else.
    WgTest::CRecordingWidget *m_pHost = nullptr;
    CLineEdit *m_pEdit = nullptr;
    // Gives focus somewhere to go and serves as a second edit whose look can differ from that of
    // the first.
    CLineEdit *m_pOther = nullptr;
};

void tst_CLineEdit::init()
{
    WgTest::resetTheme();
    m_pHost = new WgTest::CRecordingWidget;
    m_pHost->resize(400, 120);
    // The id 7 is what the tests look for in nParam1; the other edit has 8, so the sender can be
    // told apart.
    m_pEdit = new CLineEdit(7, m_pHost);
    m_pEdit->setGeometry(10, 10, 180, 26);
    m_pOther = new CLineEdit(8, m_pHost);
    m_pOther->setGeometry(10, 50, 180, 26);
    m_pHost->show();
    // Without an active window setFocus() would not give the edit focus, and the key and focus
    // tests would fail for that reason alone.
    QApplication::setActiveWindow(m_pHost);
    QVERIFY(QTest::qWaitForWindowActive(m_pHost));
}

void tst_CLineEdit::cleanup()
{
    delete m_pHost;
    m_pHost = nullptr;
    // The edits went with the host, so both pointers are cleared together with it.
    m_pEdit = m_pOther = nullptr;
}

void tst_CLineEdit::focusEdit()
{
    m_pEdit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_pEdit->hasFocus());
}

void tst_CLineEdit::focusOther()
{
    m_pOther->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(m_pOther->hasFocus());
}

// Checks that the button is there and visible, then clicks its middle. It does not expect the unit
// to change, so it also serves the tests where the click must have no effect.
void tst_CLineEdit::clickUnitButton()
{
    QAbstractButton *pButton = m_pEdit->labelButton();
    QVERIFY(pButton);
    QVERIFY(pButton->isVisible());
    QTest::mouseClick(pButton, Qt::LeftButton, {}, pButton->rect().center());
}

// --- Unit labels -------------------------------------------------------------

void tst_CLineEdit::unitButton_twoUnitsSwitchToTheOther()
{
    // The first label becomes current. With exactly two units a click goes straight to the other
    // one without a menu, and a second click comes back.
    m_pEdit->setLabels(labelsOf({ "股", "手" }));
    QSignalSpy spy(m_pEdit, &CLineEdit::sigLabelChanged);
    QCOMPARE(m_pEdit->curLabel(), QString("股"));

    clickUnitButton();
    QCOMPARE(m_pEdit->curLabel(), QString("手"));
    QCOMPARE(m_pHost->count(113), 1);
    // The choice is reported twice over, as a record to the host and as a signal, and both carry
    // the new unit.
    const WgTest::Record record = m_pHost->recordsOf(113).first();
    QCOMPARE(record.nParam1, 7);
    QCOMPARE(record.qsText, QString("手"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QString("手"));

    clickUnitButton();
    QCOMPARE(m_pEdit->curLabel(), QString("股"));
    QCOMPARE(m_pHost->count(113), 2);
}

void tst_CLineEdit::unitButton_moreUnitsPopAMenu()
{
    m_pEdit->setLabels(labelsOf({ "元", "万元", "%" }));
    // Makes the middle unit current, so the check marks below cannot be right merely because the
    // first entry is marked by default.
    m_pEdit->setCurLabel("万元");
    clickUnitButton();

    // The menu is a child of the edit and is found that way. It is the same object on the second
    // click, as pMenu is used again there.
    QMenu *pMenu = m_pEdit->findChild<QMenu *>();
    QVERIFY(pMenu);
    QTRY_VERIFY(pMenu->isVisible());
    QCOMPARE(m_pHost->count(113), 0); // nothing chosen yet
    const QList<QAction *> actions = pMenu->actions();
    QCOMPARE(actions.size(), 3);
    QVERIFY(actions.at(1)->isChecked());
    QVERIFY(!actions.at(0)->isChecked());

    // actionGeometry() is in the menu's coordinates, which is what a click sent to the menu needs.
    QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(actions.at(2)).center());
    QTRY_VERIFY(!pMenu->isVisible());
    QCOMPARE(m_pEdit->curLabel(), QString("%"));
    QCOMPARE(m_pHost->count(113), 1);
    QCOMPARE(m_pHost->recordsOf(113).first().nParam1, 7);

    // Choosing the unit that is already current reports nothing.
    clickUnitButton();
    QTRY_VERIFY(pMenu->isVisible());
    QTest::mouseClick(pMenu, Qt::LeftButton, {},
                      pMenu->actionGeometry(pMenu->actions().at(2)).center());
    QTRY_VERIFY(!pMenu->isVisible());
    // Still the one record from before: the unit chosen was already current.
    QCOMPARE(m_pHost->count(113), 1);
}

void tst_CLineEdit::unitButton_doesNotSwitch_data()
{
    QTest::addColumn<QStringList>("units");
    // Names what blocks the switch; it is empty where the single unit itself leaves nothing to
    // switch to.
    QTest::addColumn<QString>("state");
    QTest::newRow("single unit") << QStringList { "股" } << "";
    QTest::newRow("button disabled") << QStringList { "股", "手" } << "buttonOff";
    QTest::newRow("read-only edit") << QStringList { "股", "手" } << "readOnly";
    // Has three units, so an unblocked click would open a menu instead of switching. That makes
    // the menu check in the test count.
    QTest::newRow("disabled edit") << QStringList { "股", "手", "张" } << "disabled";
}

void tst_CLineEdit::unitButton_doesNotSwitch()
{
    QFETCH(QStringList, units);
    QFETCH(QString, state);
    m_pEdit->setLabels(labelsOf(units));
    if (state == "buttonOff")
        m_pEdit->setLableBtnEnable(false);
    else if (state == "readOnly")
        m_pEdit->setReadOnly(true);
    else if (state == "disabled")
        m_pEdit->setEnabled(false);

    // clickUnitButton() insists on a visible button, so this also checks that a blocked button
    // stays on show.
    clickUnitButton();
    QCOMPARE(m_pEdit->curLabel(), units.first());
    QCOMPARE(m_pHost->count(113), 0);
    QMenu *pMenu = m_pEdit->findChild<QMenu *>();
    // The menu may not have been created at all, or it may exist but be hidden; both are fine.
    QVERIFY(!pMenu || !pMenu->isVisible());

    // Switching works again once the block is lifted.
    if (state == "buttonOff") {
        m_pEdit->setLableBtnEnable(true);
        clickUnitButton();
        QCOMPARE(m_pEdit->curLabel(), units.at(1));
    }
}

void tst_CLineEdit::unitButton_sitsInsideAtTheRight()
{
    QAbstractButton *pButton = m_pEdit->labelButton();
    QVERIFY(!pButton->isVisible()); // no labels, no button
    QCOMPARE(m_pEdit->textMargins().right(), 0);

    m_pEdit->setLabels(labelsOf({ "股", "手" }));
    QVERIFY(pButton->isVisible());
    const QRect rc = pButton->geometry();
    QVERIFY(m_pEdit->rect().contains(rc));
    // right() is the last column inside. The edit is 180 wide, so the button has to reach column
    // 177 or further, which leaves at most two columns up to 179.
    QVERIFY(rc.right() >= m_pEdit->width() - 3);
    QVERIFY(rc.width() > QFontMetrics(pButton->font()).horizontalAdvance("股"));
    // Typing stays clear of the button.
    QVERIFY(m_pEdit->textMargins().right() >= rc.width());
    // Sixty digits do not fit into 180 pixels. With the cursor at the end, the text scrolls until
    // the cursor is as far right as it can get, and even then it must end before the button.
    m_pEdit->setText(QString(60, QLatin1Char('8')));
    m_pEdit->end(false);
    m_pEdit->grab(); // the edit scrolls its text when it paints
    QVERIFY(m_pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() < rc.left());

    // An empty list undoes everything: the button hides, the margin returns to 0 and there is no
    // current unit.
    m_pEdit->setLabels({});
    QVERIFY(!pButton->isVisible());
    QCOMPARE(m_pEdit->textMargins().right(), 0);
    QCOMPARE(m_pEdit->curLabel(), QString());
}

void tst_CLineEdit::unitButton_growsWithTheScale()
{
    m_pEdit->setLabels(labelsOf({ "万股", "手" }));
    const int nWidth = m_pEdit->labelButton()->width();
    Wg::uiResource()->setScale(1.5);
    QVERIFY(m_pEdit->labelButton()->width() > nWidth);
    Wg::uiResource()->setScale(1.0);
    // Back at scale 1.0 the width has to be exactly the old one, so it must be worked out afresh
    // and not multiplied up and down.
    QCOMPARE(m_pEdit->labelButton()->width(), nWidth);
}

void tst_CLineEdit::setCurLabel_ignoresUnknownUnits()
{
    m_pEdit->setLabels(labelsOf({ "股", "手" }));
    QVERIFY(m_pEdit->setCurLabel("手"));
    QCOMPARE(m_pEdit->curLabel(), QString("手"));
    // An unknown unit is refused with false and leaves the current unit alone. With no labels at
    // all, any unit is unknown.
    QVERIFY(!m_pEdit->setCurLabel("张"));
    QCOMPARE(m_pEdit->curLabel(), QString("手"));
    QCOMPARE(m_pHost->count(113), 0); // a program change is no user action

    m_pEdit->setLabels({});
    QVERIFY(!m_pEdit->setCurLabel("股"));
    QCOMPARE(m_pEdit->curLabel(), QString());
}

void tst_CLineEdit::setLabels_dropsRepeatedUnits()
{
    // The first label with a given unit wins. "B" repeats unit "a" and is dropped along with its
    // frame flag, which leaves "A" and the label for "b".
    m_pEdit->setLabels({ LabelData(false, "A", "a"), LabelData(true, "B", "a"),
                         LabelData(false, QString(), "b") });
    QCOMPARE(unitsOf(m_pEdit->labels()), QStringList({ "a", "b" }));
    QCOMPARE(m_pEdit->labels().first().qsLabel, QString("A"));
}

void tst_CLineEdit::changeLabel_renamesInPlace()
{
    m_pEdit->setLabels(labelsOf({ "元", "%" }));
    // The label keeps its place and takes the new unit and frame flag. It was the current one, so
    // the current unit changes with it.
    m_pEdit->changeLabel("元", "美元", true);
    QCOMPARE(unitsOf(m_pEdit->labels()), QStringList({ "美元", "%" }));
    QVERIFY(m_pEdit->labels().first().bDrawRect);
    QCOMPARE(m_pEdit->curLabel(), QString("美元"));

    // Refused: an unknown old unit, a new unit that another label has.
    m_pEdit->changeLabel("港元", "日元");
    // Accepting this would give two labels the unit "%", and units have to stay unique in the
    // list.
    m_pEdit->changeLabel("美元", "%");
    QCOMPARE(unitsOf(m_pEdit->labels()), QStringList({ "美元", "%" }));
}

void tst_CLineEdit::changeAllLabel_keepsFixedUnits_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("fixed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("expectedUnits");
    QTest::addColumn<QString>("expectedCurrent");
    QTest::newRow("current follows") << QStringList { "元", "%" } << QStringList { "%" } << "元"
                                     << QStringList { "美元", "%" } << "美元";
    QTest::newRow("fixed current stays") << QStringList { "元", "%" } << QStringList { "%" } << "%"
                                         << QStringList { "美元", "%" } << "%";
    // Both currency units turn into the same new unit, so three labels become two. The current
    // unit was one of those merged and follows to the new name.
    QTest::newRow("equal labels merge") << QStringList { "元", "港元", "%" } << QStringList { "%" }
                                        << "港元" << QStringList { "美元", "%" } << "美元";
    QTest::newRow("all fixed") << QStringList { "元", "%" } << QStringList { "元", "%" } << "元"
                               << QStringList { "元", "%" } << "元";
}

void tst_CLineEdit::changeAllLabel_keepsFixedUnits()
{
    QFETCH(QStringList, units);
    QFETCH(QStringList, fixed);
    QFETCH(QString, current);
    QFETCH(QStringList, expectedUnits);
    QFETCH(QString, expectedCurrent);
    m_pEdit->setLabels(labelsOf(units));
    // The fixed units have to be known before changeAllLabel() runs, as it renames the labels
    // whose unit is not in this list.
    m_pEdit->setFixedUnit(fixed);
    QVERIFY(m_pEdit->setCurLabel(current));
    m_pEdit->changeAllLabel("美元");
    QCOMPARE(unitsOf(m_pEdit->labels()), expectedUnits);
    QCOMPARE(m_pEdit->curLabel(), expectedCurrent);
}

// --- Input -------------------------------------------------------------------

void tst_CLineEdit::spinKeys_data()
{
    // One row is one run of spinKeys. The result has as many decimals as the longer of the start
    // text and the step, and a validator's range limits it.
    QTest::addColumn<QString>("start");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("intOnly");
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QString>("keys"); // u = Up, d = Down
    QTest::addColumn<QString>("expected");
    // The step has more decimals than the text, so the result takes two: 1.5 + 0.01 = 1.51.
    QTest::newRow("decimal up") << "1.5" << 0.01 << false << ""
                                << "u"
                                << "1.51";
    // Here the text has more decimals than the step, and the third one survives: 1.235 + 0.02 =
    // 1.255.
    QTest::newRow("keeps longer decimals") << "1.235" << 0.01 << false << ""
                                           << "uu"
                                           << "1.255";
    // The step's two decimals are kept even when the last is a zero: 0 - 0.05 - 0.05 shows as
    // -0.10.
    QTest::newRow("down below zero") << "0" << 0.05 << false << ""
                                     << "dd"
                                     << "-0.10";
    QTest::newRow("empty counts as zero") << "" << 5.0 << false << ""
                                          << "u"
                                          << "5";
    // In whole-number mode a step of 0.5 counts as 1, so two presses lead from 5 to 7.
    QTest::newRow("whole steps when int only") << "5" << 0.5 << true << ""
                                               << "uu"
                                               << "7";
    // The first press reaches the top of the range, 10, and the other two stay there.
    QTest::newRow("int validator top") << "9" << 1.0 << false << "int0-10"
                                       << "uuu"
                                       << "10";
    // 0.2 goes to 0.1 and then 0.0; the third press would leave the range and changes nothing. The
    // one decimal is kept.
    QTest::newRow("double validator bottom") << "0.2" << 0.1 << false << "dbl0-5"
                                             << "ddd"
                                             << "0.0";
    // Text that is not a number is left as it stands and is not treated as zero, unlike an empty
    // edit.
    QTest::newRow("text is no number") << "abc" << 1.0 << false << ""
                                       << "u"
                                       << "abc";
}

void tst_CLineEdit::spinKeys()
{
    QFETCH(QString, start);
    QFETCH(double, step);
    QFETCH(bool, intOnly);
    QFETCH(QString, validator);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    if (validator == "int0-10")
        m_pEdit->setValidator(new QIntValidator(0, 10, m_pEdit));
    else if (validator == "dbl0-5")
        m_pEdit->setValidator(new QDoubleValidator(0, 5, 2, m_pEdit));
    m_pEdit->setIntOnlyMode(intOnly);
    // Setting the text from the program sends no record 98, so the records counted at the end come
    // from the key presses alone.
    m_pEdit->setText(start);
    m_pEdit->setSpin(true, step);
    focusEdit();
    for (QChar c : keys)
        QTest::keyClick(m_pEdit, c == 'u' ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(m_pEdit->text(), expected);
    // A record is expected exactly when the presses changed the text, and the last one has to
    // carry the final text.
    QCOMPARE(m_pHost->count(98) > 0, expected != start);
    if (expected != start)
        QCOMPARE(m_pHost->recordsOf(98).last().qsText, expected);
}

void tst_CLineEdit::spin_followsTheCurrentUnit()
{
    m_pEdit->setLabels(labelsOf({ "股", "手" }));
    // Each unit has its own pair of an on/off switch and a step. With the first unit current, Up
    // adds 100 and turns 200 into 300.
    m_pEdit->setSpin("股", qMakePair(true, 100.0));
    m_pEdit->setSpin("手", qMakePair(false, 1.0));
    QCOMPARE(m_pEdit->curSpin(), qMakePair(true, 100.0));
    m_pEdit->setText("200");
    focusEdit();
    QTest::keyClick(m_pEdit, Qt::Key_Up);
    QCOMPARE(m_pEdit->text(), QString("300"));

    clickUnitButton();
    QCOMPARE(m_pEdit->curSpin(), qMakePair(false, 1.0));
    // The second unit has spinning switched off, so the same key now leaves the text at 300.
    QTest::keyClick(m_pEdit, Qt::Key_Up);
    QCOMPARE(m_pEdit->text(), QString("300"));

    // A negative or non-finite step is refused; the unit keeps its spin.
    m_pEdit->setSpin("手", qMakePair(true, -1.0));
    m_pEdit->setSpin("手", qMakePair(true, std::numeric_limits<double>::quiet_NaN()));
    QCOMPARE(m_pEdit->curSpin(), qMakePair(false, 1.0));

    // Without any spin the keys are left to the parent.
    CLineEdit plain(1);
    QCOMPARE(plain.curSpin(), qMakePair(false, 0.0));
}

void tst_CLineEdit::spinWheel_onlyWithFocus()
{
    m_pEdit->setText("10");
    m_pEdit->setSpin(true, 2.0);
    // Sends a wheel event straight to the edit and tells whether it was accepted. One that is not
    // accepted is free to scroll something around the edit. A delta of 120 is one notch.
    auto wheel = [this](int nDelta) {
        const QPointF pos(20, 10);
        QWheelEvent event(pos, m_pEdit->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, nDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_pEdit, &event);
        return event.isAccepted();
    };
    focusOther();
    QVERIFY(!wheel(120)); // scrolling past an edit never changes it
    QCOMPARE(m_pEdit->text(), QString("10"));

    focusEdit();
    // One notch is one step of 2: 10 becomes 12. The two notches down that follow lead from 12 to
    // 8.
    QVERIFY(wheel(120));
    QCOMPARE(m_pEdit->text(), QString("12"));
    QVERIFY(wheel(-240));
    QCOMPARE(m_pEdit->text(), QString("8"));
    wheel(60); // half a notch waits for the other half
    QCOMPARE(m_pEdit->text(), QString("8"));
    // 60 + 60 completes one notch, so this call moves 8 to 10. The edit has to remember the rest
    // between events.
    wheel(60);
    QCOMPARE(m_pEdit->text(), QString("10"));
}

void tst_CLineEdit::intOnly_refusesDecimals()
{
    // Sets the number and the whole-number mode in one call.
    m_pEdit->setIntOnly(12);
    QVERIFY(m_pEdit->isIntOnly());
    QCOMPARE(m_pEdit->text(), QString("12"));
    focusEdit();
    m_pEdit->end(false);
    // The keys are judged one at a time: "3" and "5" are taken, while "." and "x" are refused, so
    // "12" becomes "1235".
    QTest::keyClicks(m_pEdit, "3.5x");
    QCOMPARE(m_pEdit->text(), QString("1235"));
    QCOMPARE(m_pEdit->toInt(), 1235);

    // Setting a decimal number ends the whole-number mode by itself, and the decimals can be typed
    // on.
    m_pEdit->setDouble(2.5);
    QVERIFY(!m_pEdit->isIntOnly());
    QTest::keyClicks(m_pEdit, "5");
    QCOMPARE(m_pEdit->text(), QString("2.55"));
}

// --- Number flag and values ----------------------------------------------------

void tst_CLineEdit::numberFlag_roundTrip_data()
{
    QTest::addColumn<int>("flag");
    // The text handed to the edit; "shown" is what it has to display for it while it has no focus.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("group") << int(Wg::FormatNumber_Group) << "1234567.25"
                           << "1,234,567.25";
    QTest::newRow("group negative") << int(Wg::FormatNumber_Group) << "-1000"
                                    << "-1,000";
    QTest::newRow("group short") << int(Wg::FormatNumber_Group) << "999"
                                 << "999";
    // Twenty-one digits are more than a 64-bit integer or a double can hold exactly. The expected
    // text keeps all of them, so the grouping cannot go through such a number.
    QTest::newRow("group huge") << int(Wg::FormatNumber_Group) << "123456789012345678901"
                                << "123,456,789,012,345,678,901";
    QTest::newRow("sign") << int(Wg::FormatNumber_Sign) << "12.5"
                          << "+12.5";
    QTest::newRow("sign zero") << int(Wg::FormatNumber_Sign) << "0"
                               << "0";
    // Flags combine: trimming turns 12000.500 into 12000.5, and grouping then gives 12,000.5.
    QTest::newRow("trim zeros") << int(Wg::FormatNumber_TrimZeros | Wg::FormatNumber_Group)
                                << "12000.500"
                                << "12,000.5";
    QTest::newRow("no number") << int(Wg::FormatNumber_Group) << "abc1234"
                               << "abc1234";
}

void tst_CLineEdit::numberFlag_roundTrip()
{
    QFETCH(int, flag);
    QFETCH(QString, plain);
    QFETCH(QString, shown);
    focusOther(); // the edit shows formatted numbers while it has no focus
    m_pEdit->setNumberFlag(flag);
    QCOMPARE(m_pEdit->numberFlag(), flag);
    QCOMPARE(m_pEdit->getNumberFlagText(plain), shown);
    QCOMPARE(m_pEdit->getNumberFlagText(shown), shown); // formatting twice changes nothing

    m_pEdit->setString(plain);
    QCOMPARE(m_pEdit->text(), shown);
    // In the table, the rows that hold a number start with a digit or a minus. The remaining row
    // has to come back unchanged as text.
    const bool bNumber = plain.at(0).isDigit() || plain.at(0) == '-';
    if (bNumber) {
        // Reading the value must see through commas and the plus sign, so the number matches the
        // plain text although the edit shows the formatted one.
        QCOMPARE(m_pEdit->toDouble(), plain.toDouble());
        QCOMPARE(Wg::formatNumberString(shown).toDouble(), plain.toDouble());
        QCOMPARE(m_pEdit->getOriginalText().toDouble(), plain.toDouble());
    } else {
        QCOMPARE(m_pEdit->getOriginalText(), plain);
    }
}

void tst_CLineEdit::numberFlag_plainWhileFocused()
{
    focusOther();
    m_pEdit->setNumberFlag(Wg::FormatNumber_Group);
    m_pEdit->setInt(1234567);
    QCOMPARE(m_pEdit->text(), QString("1,234,567"));
    focusEdit();
    // Gaining focus takes the commas out, so the key below appends to plain digits. 1234567
    // becomes 12345670 and is grouped again once focus leaves.
    QCOMPARE(m_pEdit->text(), QString("1234567"));
    m_pEdit->end(false);
    QTest::keyClick(m_pEdit, Qt::Key_0);
    focusOther();
    QCOMPARE(m_pEdit->text(), QString("12,345,670"));
    QCOMPARE(m_pEdit->toInt(), 12345670);

    // Formatted text set while the user edits shows plain digits to type into.
    focusEdit();
    m_pEdit->setString("1,234");
    QCOMPARE(m_pEdit->text(), QString("1234"));
    QTest::keyClick(m_pEdit, Qt::Key_5);
    focusOther();
    QCOMPARE(m_pEdit->text(), QString("12,345"));

    // Loose commas count as grouping only in an edit that groups.
    m_pEdit->setText("1,2345");
    QCOMPARE(m_pEdit->toInt(), 12345);
    m_pEdit->setNumberFlag(0);
    m_pEdit->setText("1,2345");
    // Starts as true, so the check below passes only if toInt() really writes false.
    bool bOk = true;
    QCOMPARE(m_pEdit->toInt(&bOk), 0);
    QVERIFY(!bOk);
    // Failing to read a number does not touch the text.
    QCOMPARE(m_pEdit->toString(), QString("1,2345"));
    m_pEdit->setNumberFlag(Wg::FormatNumber_Group);

    // Text written by a pop-up keyboard (grouped, trailing space) reads back.
    m_pEdit->setText("1,000 ");
    QCOMPARE(m_pEdit->getOriginalText(), QString("1000"));
    m_pEdit->setNumberFlag(0);
    // Switching the flag off rewrites what is already shown, so the grouped text turns plain at
    // once.
    QCOMPARE(m_pEdit->text(), QString("1000"));
}

void tst_CLineEdit::setDouble_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals"); // of a QDoubleValidator, -1 = none
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 5.0 << -1 << "5";
    QTest::newRow("shortest") << 0.1 << -1 << "0.1";
    QTest::newRow("price") << 12345.678 << -1 << "12345.678";
    // With a validator of two decimals the value is rounded to them: 1.23456 becomes 1.23.
    QTest::newRow("validator decimals") << 1.23456 << 2 << "1.23";
    // Rounds to 2.00, and the zeros at the end are then dropped.
    QTest::newRow("rounded to whole") << 2.0004 << 2 << "2";
    QTest::newRow("negative zero") << -0.0 << -1 << "0";
    // Infinity has no text a user could edit, so the edit is left empty.
    QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << -1 << "";
}

void tst_CLineEdit::setDouble_text()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    // Where the table says -1 the edit gets no validator, and the shortest text that stands for
    // the value is expected.
    if (decimals >= 0)
        m_pEdit->setValidator(new QDoubleValidator(-1e9, 1e9, decimals, m_pEdit));
    m_pEdit->setDouble(value);
    QCOMPARE(m_pEdit->text(), expected);
}

void tst_CLineEdit::numbers_badText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("intValue");
    QTest::addColumn<bool>("intOk");
    QTest::addColumn<double>("doubleValue");
    QTest::addColumn<bool>("doubleOk");
    QTest::newRow("empty") << "" << 0 << false << 0.0 << false;
    QTest::newRow("letters") << "abc" << 0 << false << 0.0 << false;
    QTest::newRow("spaces around") << " 12 " << 12 << true << 12.0 << true;
    // The edit has no grouping flag here, yet correct groups of three are read as a number.
    // "1,2345" in numberFlag_plainWhileFocused is refused without the flag.
    QTest::newRow("grouped") << "1,234" << 1234 << true << 1234.0 << true;
    // A decimal is not cut down to 12 when read as an int; the read fails and gives 0.
    QTest::newRow("decimal") << "12.5" << 0 << false << 12.5 << true;
    // Above 2147483647 the int read fails instead of wrapping round, while the double read still
    // works.
    QTest::newRow("beyond int") << "99999999999" << 0 << false << 99999999999.0 << true;
    // Four hundred nines exceed the largest double, about 1.8e308, so both reads fail and give 0.
    QTest::newRow("beyond double") << QString(400, QLatin1Char('9')) << 0 << false << 0.0 << false;
    // Qt's own conversion accepts this word as a valid double, so the edit has to refuse it
    // itself.
    QTest::newRow("infinity") << "inf" << 0 << false << 0.0 << false;
}

void tst_CLineEdit::numbers_badText()
{
    QFETCH(QString, text);
    QFETCH(int, intValue);
    QFETCH(bool, intOk);
    QFETCH(double, doubleValue);
    QFETCH(bool, doubleOk);
    m_pEdit->setText(text);
    // The flag starts as the opposite of what is expected, so a read that leaves it unwritten
    // fails the test.
    bool bOk = !intOk;
    QCOMPARE(m_pEdit->toInt(&bOk), intValue);
    QCOMPARE(bOk, intOk);
    bOk = !doubleOk;
    QCOMPARE(m_pEdit->toDouble(&bOk), doubleValue);
    QCOMPARE(bOk, doubleOk);
}

// --- Records -----------------------------------------------------------------

void tst_CLineEdit::records_typingAndReturn()
{
    focusEdit();
    QTest::keyClicks(m_pEdit, "12");
    // There is one record for each key, carrying the whole text after that key and not just the
    // character typed.
    const QList<WgTest::Record> edits = m_pHost->recordsOf(98);
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0).qsText, QString("1"));
    QCOMPARE(edits.at(1).qsText, QString("12"));
    QCOMPARE(edits.at(1).nParam1, 7);
    m_pEdit->setText("program"); // not typed by the user
    QCOMPARE(m_pHost->count(98), 2);

    QTest::keyClick(m_pEdit, Qt::Key_Return);
    QCOMPARE(m_pHost->count(99), 1);
    QCOMPARE(m_pHost->recordsOf(99).first().nParam1, 7);
    // Enter on the keypad has another key code than Return and must be reported in the same way.
    QTest::keyClick(m_pEdit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(m_pHost->count(99), 2);
    // Return does not move focus, so no record of lost focus goes with it.
    QCOMPARE(m_pHost->count(102), 0);

    // A validator that does not accept the text does not stop the record.
    m_pEdit->setValidator(new QIntValidator(50, 60, m_pEdit));
    // 5 is outside 50 to 60. QLineEdit emits returnPressed only for acceptable text, so the record
    // cannot depend on that signal.
    m_pEdit->setText("5");
    QTest::keyClick(m_pEdit, Qt::Key_Return);
    QCOMPARE(m_pHost->count(99), 3);
}

void tst_CLineEdit::records_focusLoss()
{
    focusEdit();
    // Clears what came in while the edit gained focus, so that the list of ids below holds only
    // the records of leaving.
    m_pHost->clear();
    QTest::keyClick(m_pEdit, Qt::Key_Tab);
    QTRY_VERIFY(m_pOther->hasFocus());
    // The order matters: a listener gets the finished text with 99 before it hears with 102 that
    // focus has gone.
    QCOMPARE(m_pHost->ids(), QList<int>({ 99, 102 }));
    QCOMPARE(m_pHost->records.at(1).nParam1, 7);
    QCOMPARE(m_pHost->records.at(1).pData, static_cast<void *>(m_pEdit));
}

void tst_CLineEdit::records_notSentForOwnMenu()
{
    // Three units make the click open the menu. With two it would switch at once and send record
    // 113.
    m_pEdit->setLabels(labelsOf({ "a", "b", "c" }));
    focusEdit();
    m_pHost->clear();
    clickUnitButton();
    QMenu *pMenu = m_pEdit->findChild<QMenu *>();
    QTRY_VERIFY(pMenu && pMenu->isVisible());
    // Escape closes the menu without a choice. The pop-up took the keyboard for a while, but the
    // user never left the edit, so neither 99 nor 102 may be sent.
    QTest::keyClick(pMenu, Qt::Key_Escape);
    QTRY_VERIFY(!pMenu->isVisible());
    QCOMPARE(m_pHost->count(99), 0);
    QCOMPARE(m_pHost->count(102), 0);
    QCOMPARE(m_pHost->count(113), 0);
}

void tst_CLineEdit::ignoreTabKey_keepsFocus()
{
    m_pEdit->setIgnoreTabKey(true);
    focusEdit();
    QTest::keyClick(m_pEdit, Qt::Key_Tab);
    // The key is swallowed: focus stays, and no tab character gets into the text either.
    QVERIFY(m_pEdit->hasFocus());
    QCOMPARE(m_pEdit->text(), QString());
    QCOMPARE(m_pHost->count(102), 0);

    m_pEdit->setIgnoreTabKey(false);
    QTest::keyClick(m_pEdit, Qt::Key_Tab);
    QTRY_VERIFY(m_pOther->hasFocus());
}

// --- Look --------------------------------------------------------------------

void tst_CLineEdit::theme_recoloursButKeepsOwnersSheet()
{
    // What the edit shows: its face at the right (clear of the cursor) and
    // the middle of its top border.
    auto faceOf = [](QWidget *pEdit) {
        // grab() paints the edit into an image, so the test sees the final pixels and not just the
        // settings. For an edit of 180 x 26 this samples (174, 13), and the border sample below is
        // (90, 0).
        const QImage image = pEdit->grab().toImage();
        return image.pixelColor(image.width() - 6, image.height() / 2);
    };
    auto borderOf = [](QWidget *pEdit) {
        const QImage image = pEdit->grab().toImage();
        return image.pixelColor(image.width() / 2, 0);
    };
    // Picks the border colour by the edit's focus at that moment, so the checks hold whichever
    // edit has it.
    auto borderKey = [](QWidget *pEdit) {
        return pEdit->hasFocus() ? "clr_lineedit_border_focus" : "clr_lineedit_border";
    };
    // Copied by value, so the light colour is still there to compare with after the theme has
    // changed.
    const QColor lightBg = *Wg::uiResource()->getColor("clr_lineedit_bg");
    QCOMPARE(faceOf(m_pEdit), lightBg);
    QCOMPARE(borderOf(m_pEdit), *Wg::uiResource()->getColor(borderKey(m_pEdit)));
    // The owner's sheet removes the border on the other edit only. It has to survive the theme
    // change below, while the first edit takes on the dark colours.
    m_pOther->setStyleSheet("QLineEdit{border:none;}");
    QVERIFY(borderOf(m_pOther) != *Wg::uiResource()->getColor(borderKey(m_pOther)));

    Wg::uiResource()->loadTheme("dark");
    const QColor darkBg = *Wg::uiResource()->getColor("clr_lineedit_bg");
    QVERIFY(darkBg != lightBg);
    QCOMPARE(faceOf(m_pEdit), darkBg);
    QCOMPARE(borderOf(m_pEdit), *Wg::uiResource()->getColor(borderKey(m_pEdit)));
    QCOMPARE(m_pOther->styleSheet(), QString("QLineEdit{border:none;}"));
    QVERIFY(borderOf(m_pOther) != *Wg::uiResource()->getColor(borderKey(m_pOther)));

    m_pEdit->setColorKey("clr_rise");
    // A colour key resolves to the theme's colour and goes into the palette as the text colour.
    QCOMPARE(m_pEdit->palette().color(QPalette::Text), *Wg::uiResource()->getColor("clr_rise"));
    QCOMPARE(m_pEdit->colorKey(), QString("clr_rise"));

    // Without the owner's sheet the themed frame is back.
    m_pOther->setStyleSheet(QString());
    QCOMPARE(faceOf(m_pOther), darkBg);
    QCOMPARE(borderOf(m_pOther), *Wg::uiResource()->getColor(borderKey(m_pOther)));
}

void tst_CLineEdit::look_amongOtherStyleSheets()
{
    // An ancestor's style sheet, even one about other widgets, puts the edit
    // among style sheets: it keeps its themed face and border, and its unit
    // label keeps following its font.
    auto faceOf = [](QWidget *pEdit) {
        // The middle of the edit is a fair sample of its face here: the edit is empty, its cursor
        // is at the left and the unit button at the right.
        const QImage image = pEdit->grab().toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    };
    auto borderOf = [](QWidget *pEdit) {
        const QImage image = pEdit->grab().toImage();
        return image.pixelColor(image.width() / 2, 0);
    };
    auto borderKey = [](QWidget *pEdit) {
        return pEdit->hasFocus() ? "clr_lineedit_border_focus" : "clr_lineedit_border";
    };
    Wg::uiResource()->loadTheme("dark");
    m_pOther->setLabels(labelsOf({ "股", "手" }));
    // The second pass removes the ancestor's sheet again, so the look is checked both on entering
    // and on leaving the world of style sheets.
    for (const QString &qsSheet : { QString("QLabel{color:red;}"), QString() }) {
        m_pHost->setStyleSheet(qsSheet);
        QCOMPARE(faceOf(m_pOther), *Wg::uiResource()->getColor("clr_lineedit_bg"));
        QCOMPARE(borderOf(m_pOther), *Wg::uiResource()->getColor(borderKey(m_pOther)));
        // Goes to bold and back to normal, so that a label which caught only the first change
        // would be found out.
        m_pOther->setTextFontKey("fnt_default_bold");
        QCOMPARE(m_pOther->labelButton()->font(), m_pOther->font());
        QVERIFY(m_pOther->labelButton()->font().bold());
        m_pOther->setTextFontKey("fnt_default_normal");
        QCOMPARE(m_pOther->labelButton()->font(), m_pOther->font());
        QVERIFY(!m_pOther->labelButton()->font().bold());
    }
    // A font the owner sets directly reaches the label as well.
    m_pHost->setStyleSheet("QLabel{color:red;}");
    QFont font = m_pOther->font();
    font.setPixelSize(21);
    m_pOther->setFont(font);
    QCOMPARE(m_pOther->labelButton()->font().pixelSize(), 21);
}

void tst_CLineEdit::font_keyAndDirectFont()
{
    m_pEdit->setLabels(labelsOf({ "股", "手" }));
    m_pEdit->setTextFontKey("fnt_default_bold");
    QVERIFY(m_pEdit->font().bold());
    QVERIFY(m_pEdit->labelButton()->font().bold()); // the label follows without a key
    // Once the label has a font key of its own, it no longer follows the edit, which stays bold.
    m_pEdit->setLabelFont("fnt_default_normal");
    QVERIFY(!m_pEdit->labelButton()->font().bold());

    Wg::uiResource()->setScale(1.25);
    // The font is found through its key again after the scale change, so it equals the theme's
    // bold font at 1.25.
    QCOMPARE(m_pEdit->font(), *Wg::uiResource()->getFont("fnt_default_bold"));
    Wg::uiResource()->setFixFont(true);
    // The switch turns the key into its "_fix" form, and switching off brings back the key the
    // owner chose.
    QCOMPARE(m_pEdit->textFontKey(), QString("fnt_default_bold_fix"));
    Wg::uiResource()->setFixFont(false);
    QCOMPARE(m_pEdit->textFontKey(), QString("fnt_default_bold"));

    // A font the owner sets directly survives theme notices.
    QFont font = m_pOther->font();
    font.setPixelSize(21);
    m_pOther->setFont(font);
    // Both notices would load a font by key again. The 21 pixels set by the owner have to outlast
    // the scale change as well as the theme change.
    Wg::uiResource()->setScale(1.0);
    Wg::uiResource()->loadTheme("dark");
    QCOMPARE(m_pOther->font().pixelSize(), 21);
}

QTEST_MAIN(tst_CLineEdit)
#include "tst_clineedit.moc"
