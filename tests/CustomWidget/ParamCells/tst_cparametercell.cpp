/*
 * Drives real parameter cells through keys, mouse clicks, focus changes and theme switches, and
 * checks what the user sees and what the host window receives. CellHost shows a recording window
 * with one focused cell; input goes to the cell's edit field, and the numbered records that climb
 * to the host are compared by id, order and content. Several tests share process-wide state: the
 * theme resource, the bold-digit switch, the frame list, the cell registry and the one keyboard
 * popup. cleanup() puts back much of it after each test, and the tests that change theme or scale
 * reset that themselves.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <climits>
#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ParamCells/CConstKeyboard.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CParameterCellManager.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CIntValidator.h"
#include "common/TestCommon.h"

using Wg::CParameterCell;

// QTest::addColumn() and QFETCH store values in a QVariant, which needs these types declared as
// metatypes. The macro must stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// A shown host window with one cell whose edit field has the focus.
struct CellHost
{
    // The defaults give a cell with two units, so that the unit button has something to switch to,
    // and the id 7 that the record checks look for.
    explicit CellHost(const QStringList &listUnits = { QStringLiteral("股"), QStringLiteral("手") },
                      int nId = 7)
    {
        host.resize(420, 80);
        // The cell and the second edit are children of the host and are destroyed with it; this
        // struct must not delete them.
        cell = new CParameterCell(nId, QStringLiteral("数量"), listUnits, &host);
        cell->move(10, 10);
        other = new QLineEdit(&host);
        other->move(10, 50);
        host.show();
        QApplication::setActiveWindow(&host);
        // A widget has the keyboard focus only in an active window, so the edit is focused after
        // this wait. A timeout is just logged, and a test that needs the focus then fails at its
        // own check.
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("host window not active");
        cell->getEditor()->setFocus();
    }

    Wg::CLineEdit *edit() const { return cell->getEditor(); }

    // Stands above the cell as its parent, so a record that the cell does not consume ends up here
    // and can be counted.
    WgTest::CRecordingWidget host;
    CParameterCell *cell = nullptr;
    QLineEdit *other = nullptr;
};

Wg::CPushButton *lockButton(CParameterCell *pCell)
{
    // Finds the first button of this type below the cell and returns null when there is none,
    // which the tests also use to prove that a cell has no lock button.
    return pCell->findChild<Wg::CPushButton *>();
}

void clickUnitButton(CParameterCell *pCell)
{
    // Clicks the centre of the button inside the edit that shows the unit. Whether the unit really
    // changes depends on the lock state, so callers check unit() afterwards.
    QAbstractButton *pButton = pCell->getEditor()->labelButton();
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, pButton->rect().center());
}

// A cell that asks for its name as a label widget, as a subclass may.
class CLabelledNameCell : public CParameterCell
{
public:
    CLabelledNameCell(const QString &qsName, QWidget *pParent)
        : CParameterCell(2, qsName, QStringList { QStringLiteral("股"), QStringLiteral("手") },
                         pParent)
    {
        // Asking for the label in the constructor puts the cell in label mode before it is first
        // laid out or shown. The using line below opens the same method to the test.
        QVERIFY(nameLabel());
    }
    using CParameterCell::nameLabel;
};

} // namespace

// Deletes a widget when the watched object's font changes.
class CDeleteOnFontChange : public QObject
{
public:
    // The victim is deleted from inside the event delivery, so the caller that changed the font is
    // still running at that moment. This imitates a host that rebuilds its widgets on a font
    // change.
    CDeleteOnFontChange(QObject *pWatched, QWidget *pVictim)
        : m_pVictim(pVictim)
    {
        pWatched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::FontChange)
            delete m_pVictim;
        // The event itself is passed on, so the watched widget still handles its font change as
        // usual.
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    // A QPointer turns null once the widget is gone, so a second font change deletes nothing.
    QPointer<QWidget> m_pVictim;
};

class tst_CParameterCell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void construction_namesUnitsAndSize();
    void paintedName_looksAsItsLabelWidget_data();
    void paintedName_looksAsItsLabelWidget();
    void setCellName_showsTheWholeNewName();
    void registry_listsLiveCellsOnly();

    void navigationKeys_finishAndDeliver235_data();
    void navigationKeys_finishAndDeliver235();
    void otherKeys_passToTheEdit();
    void focusLoss_finishesTheEntry();
    void editingFinished_signalsInOrder();
    void textEdit_delivers116();

    void unitButton_switchesUnitAndValidator();
    void lockFlag_startsLockedAndTogglesOnClick();
    void lockFlag_fixedUnitFlagKeepsButtonOff();
    void setLabelLock_withoutLockButton();

    void keyboardFlag_checkBoxReplacesNameLabel();
    void keyboardFlag_boxStoresTheSharedSwitch();
    void keyboard_opensOnPressAndPickCommits();
    void keyboard_neverForPercentUnit();
    void keyboard_hiddenOnFocusLossUnlessHovered();
    void keyboard_attachedByAnyone_closesOnUnitChangeAndFocusLoss();
    void keyboard_followsTheEditWhenTheWindowMoves();

    void boldDigits_onlyCellsWithBoldKey();
    void boldDigits_skipCellsDestroyedOnTheWay();
    void boldDigits_reachEveryCellOfAFreshRegistry();
    void themeScaleAndFontChanges_endAsAFreshCell();
    void scaleChangeInALayout_endsAsAFreshCell_data();
    void scaleChangeInALayout_endsAsAFreshCell();
    void boldDigits_cellSizeHintFollows();
    void fixedFonts_switchTheStoredKeys();
    void changeAllLabel_keepsFixedCurrentUnit();
    void changeLabel_framesWhiteListedUnits();
    void setValidator_nullKeepsCurrent();
    void setCellName_updatesLabelNotStoredName();
    void focusOnCell_goesToEdit();
    void deletingCellInSignal_isSafe();

private:
    // Plays the shared keyboard switch that m_pKbCheckStatus points to. It is a member, not a
    // local, so it outlives the cells of a test; cleanup() clears the pointer again.
    int m_nKbStatus = 0;
};

void tst_CParameterCell::initTestCase()
{
    WgTest::resetTheme();
    Wg::CMessageTip::setMinimumShowTime(0);
}

// Runs after each test function and after each data row, also when a check failed, so the static
// switches of one test do not leak into the next.
void tst_CParameterCell::cleanup()
{
    Wg::CMessageTip::hideTip();
    CParameterCell::setBoldOnDigitCell(false);
    CParameterCell::setDrawRectWhiteList({});
    Wg::CConstKeyboard::m_pKbCheckStatus = nullptr;
    // A null parent asks for the existing popup; the result is tested because there may be none.
    if (Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr))
        pKeyboard->hide();
}

void tst_CParameterCell::cleanupTestCase()
{
    // The popup is a widget and has to go while the QApplication still exists, which is the case
    // here. Deleting a null pointer would do nothing.
    delete Wg::CConstKeyboard::instance(nullptr);
}

void tst_CParameterCell::construction_namesUnitsAndSize()
{
    WgTest::CRecordingWidget host;
    // The cells on the stack are declared after their parent, so they are destroyed first and take
    // themselves off its child list. In the reverse order the host would delete a stack object.
    CParameterCell one(3, QStringLiteral("价格"), QStringLiteral("元"), &host);
    QCOMPARE(one.id(), 3);
    QCOMPARE(one.unit(), QStringLiteral("元"));
    QCOMPARE(one.getEditor()->id(), 3);
    QCOMPARE(one.flag(), 0);
    // A new cell counts as locked although it has no lock button; its unit button still works
    // until setLabelLock() or a lock button turns it off.
    QVERIFY(one.isLabelLock());
    QVERIFY(one.isValidatorEnabled());
    QCOMPARE(one.nameText(), QStringLiteral("价格"));
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    QCOMPARE(one.size(),
             QSize(pRes->getSize(QStringLiteral("siz_operation_cell_width")),
                   pRes->getSize(QStringLiteral("siz_operation_cell_height"))));
    QCOMPARE(one.focusPolicy(), Qt::StrongFocus);
    // The name sits left of the edit field.
    QVERIFY(!one.nameRect().isEmpty());
    QVERIFY(one.nameRect().right() < one.getEditor()->geometry().left());

    CParameterCell several(4, QStringLiteral("数量"), QStringList { "股", "手" }, &host);
    QCOMPARE(several.unit(), QStringLiteral("股"));
    // The unit map is sorted by key, not by the order given: 手 (U+624B) comes before 股 (U+80A1).
    // The current unit is still the first of the list, 股.
    QCOMPARE(several.getUnitsInfos().keys(), (QList<QString> { "手", "股" }));
    // No validator until a unit is made current or given limits.
    QVERIFY(!several.getValidator());
    QCOMPARE(several.spin(), qMakePair(false, 0.0));
}

void tst_CParameterCell::paintedName_looksAsItsLabelWidget_data()
{
    QTest::addColumn<QString>("qsTheme");
    QTest::addColumn<double>("dScale");
    QTest::addColumn<QString>("qsName");
    QTest::addColumn<int>("nLineHeight");
    QTest::addColumn<bool>("bEnabled");
    for (const char *szTheme : { "light", "dark" }) {
        // qRound() keeps the row names exact, so 1.25 gives "light 125 %"; the doubled percent
        // sign in the format prints a single one.
        for (double dScale : { 1.0, 1.25, 1.5 })
            QTest::addRow("%s %d %%", szTheme, qRound(dScale * 100))
                << QString::fromLatin1(szTheme) << dScale << QStringLiteral("委托数量") << 0
                << true;
        QTest::addRow("%s disabled", szTheme)
            << QString::fromLatin1(szTheme) << 1.0 << QStringLiteral("委托数量") << 0 << false;
    }
    // The line height 11 is set by hand here, while the 0 in the other rows leaves the cell to its
    // own choice.
    QTest::newRow("two lines, own line height")
        << QStringLiteral("light") << 1.0 << QStringLiteral("止损\n价格") << 11 << true;
    QTest::newRow("empty name") << QStringLiteral("light") << 1.0 << QString() << 0 << true;
}

void tst_CParameterCell::paintedName_looksAsItsLabelWidget()
{
    // The cell paints its name itself: pixel for pixel what the label widget
    // a subclass may ask for shows, at the same place.
    QFETCH(QString, qsTheme);
    QFETCH(double, dScale);
    QFETCH(QString, qsName);
    QFETCH(int, nLineHeight);
    QFETCH(bool, bEnabled);
    // Theme and scale are set before either cell is built, so both start from the same sizes and
    // fonts and a difference can come only from the way the name is drawn.
    WgTest::resetTheme(qsTheme);
    WgTest::res()->setScale(dScale);
    QWidget host;
    host.resize(600, 120);
    auto *pPainted = new CParameterCell(1, qsName, QStringList { "股", "手" }, &host);
    auto *pLabelled = new CLabelledNameCell(qsName, &host);
    pLabelled->move(0, 60);
    // The focus sits elsewhere, so neither field draws a cursor.
    auto *pOther = new QLineEdit(&host);
    pOther->move(300, 0);
    // The cast gives both entries the same type, without which the compiler could not deduce the
    // list. Both cells get the same line height and enabled state.
    for (CParameterCell *pCell : { pPainted, static_cast<CParameterCell *>(pLabelled) }) {
        pCell->setLabelNameHeight(nLineHeight);
        pCell->setEnabled(bEnabled);
    }
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    pOther->setFocus();
    // Makes sure that the first cell really paints its name. Had it created a label as well, the
    // image comparison below would compare a label with a label.
    QVERIFY(!pPainted->findChild<Wg::CSimpleTextWidget *>());
    // The places are compared before the pixels, so a layout difference is reported as such and
    // not just as two unequal images.
    QCOMPARE(pPainted->nameRect(), pLabelled->nameLabel()->geometry());
    QCOMPARE(pPainted->getEditor()->geometry(), pLabelled->getEditor()->geometry());
    QCOMPARE(pPainted->grab().toImage(), pLabelled->grab().toImage());
    WgTest::resetTheme();
}

void tst_CParameterCell::setCellName_showsTheWholeNewName()
{
    // A longer name is measured anew and pushes the edit field right, as in a
    // cell made with that name.
    QWidget host;
    host.resize(600, 60);
    auto *pCell = new CParameterCell(1, QStringLiteral("价格"), QStringLiteral("元"), &host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Changed after the window is on screen, so the cell has already measured and placed the short
    // name and has to do it again.
    pCell->setCellName(QStringLiteral("委托价格"));
    auto *pOther = new QLineEdit(&host);
    pOther->move(300, 0);
    pOther->show();
    // Takes the focus away from the cells, so no cursor or focus look differs between them.
    pOther->setFocus();
    CParameterCell fresh(2, QStringLiteral("委托价格"), QStringLiteral("元"), &host);
    fresh.move(0, 30);
    fresh.show();
    // Lets pending layout and show events run, so both cells have their final geometry before it
    // is compared.
    QCoreApplication::processEvents();
    QCOMPARE(pCell->nameRect(), fresh.nameRect());
    QCOMPARE(pCell->getEditor()->x(), fresh.getEditor()->x());
    const QRect name = pCell->nameRect();
    // Grabs just the name area; a name still clipped to its old width would differ from the fresh
    // cell here.
    QCOMPARE(pCell->grab(name).toImage(), fresh.grab(name).toImage());
}

void tst_CParameterCell::registry_listsLiveCellsOnly()
{
    auto *pManager = Wg::CSingletonT<Wg::CParameterCellManager>::instance();
    auto pCell
        = std::make_unique<CParameterCell>(1, QStringLiteral("a"), QStringLiteral("元"), nullptr);
    // Kept as an address for the lookup after the cell is gone; it is compared with the registry's
    // entries and must not be dereferenced then.
    CParameterCell *pRaw = pCell.get();
    QVERIFY(pManager->getCells().contains(pRaw));
    pCell.reset();
    QVERIFY(!pManager->getCells().contains(pRaw));
}

void tst_CParameterCell::navigationKeys_finishAndDeliver235_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("direction");
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << 1;
    // The keypad Enter carries the keypad modifier, so the cell must accept the key in spite of
    // it. The explicit conversion matters because the column type is the flag set, not the single
    // enum value.
    QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << 1;
    // Backward tabbing may arrive as Tab with Shift or as Backtab; both rows have to give
    // direction 0, the same as Up.
    QTest::newRow("Shift+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("Backtab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
}

void tst_CParameterCell::navigationKeys_finishAndDeliver235()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, direction);
    CellHost h;
    QSignalSpy finished(h.cell, &CParameterCell::sigEditingFinished);
    QTest::keyClicks(h.edit(), QStringLiteral("300"));
    // Typing 300 has already sent records of its own; they are dropped so that the list below
    // holds just what the navigation key caused.
    h.host.clear();
    QTest::keyClick(h.edit(), key, modifiers);

    // The order is part of the contract: first 120 with the raw text, then 112 for the finished
    // entry, and 235 for the navigation at the end, so a host moves on after the value is settled.
    QCOMPARE(h.host.ids(), (QList<int> { 120, 112, 235 }));
    const WgTest::Record nav = h.host.recordsOf(235).first();
    QCOMPARE(nav.nParam1, 7);
    QCOMPARE(nav.nParam2, direction);
    // The record carries the cell itself, which lets a host find the neighbour to move to; the
    // cast only matches the pointer type for the comparison.
    QCOMPARE(nav.pData, static_cast<void *>(h.cell));
    const WgTest::Record raw = h.host.recordsOf(120).first();
    QCOMPARE(raw.nParam1, 7);
    QCOMPARE(raw.qsText, QStringLiteral("300"));
    QCOMPARE(h.host.recordsOf(112).first().nParam2, 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), QStringLiteral("300"));
    // The key is consumed: the focus stays in the edit.
    QVERIFY(h.edit()->hasFocus());
}

void tst_CParameterCell::otherKeys_passToTheEdit()
{
    CellHost h;
    QTest::keyClicks(h.edit(), QStringLiteral("12"));
    h.host.clear();
    QTest::keyClick(h.edit(), Qt::Key_Left);
    // After typing 12 the cursor stands at 2; Left moves it to 1 and Right back to 2, which shows
    // that the edit received both keys.
    QCOMPARE(h.edit()->cursorPosition(), 1);
    QTest::keyClick(h.edit(), Qt::Key_Right);
    QCOMPARE(h.edit()->cursorPosition(), 2);
    QVERIFY(!h.host.ids().contains(235));
    QVERIFY(!h.host.ids().contains(112));
}

void tst_CParameterCell::focusLoss_finishesTheEntry()
{
    CellHost h;
    // Allows 100 to 10000 in steps of 100, so the 20000 typed below is too high and has to be
    // corrected on leaving.
    h.cell->setIntValidator(QStringLiteral("股"), 100, 10000, 100);
    h.edit()->setFocus();
    QTest::keyClicks(h.edit(), QStringLiteral("20000"));
    h.host.clear();
    // setFocus() delivers the focus-out event before it returns, so the records can be counted
    // right away. Leaving by focus finishes the entry once but sends no 235, since no navigation
    // key was pressed.
    h.other->setFocus();
    QCOMPARE(h.host.count(120), 1);
    QCOMPARE(h.host.count(112), 1);
    QCOMPARE(h.host.count(235), 0);
    // 20000 is cut down to the top of the range, not dropped.
    QCOMPARE(h.cell->toInt(), 10000);
}

void tst_CParameterCell::editingFinished_signalsInOrder()
{
    // Declared before the host and the context object, so it still exists whenever a connected
    // lambda may write to it.
    QStringList order;
    CellHost h;
    // Dies before the host, whose closing ends the entry once more.
    QObject context;
    connect(h.cell, &CParameterCell::commitData, &context, [&](QWidget *pEditor) {
        // A failing check inside a lambda marks the test as failed but returns from the lambda
        // alone; the test body goes on.
        QCOMPARE(pEditor, static_cast<QWidget *>(h.cell));
        order << "commit";
    });
    connect(h.cell, &CParameterCell::closeEditor, &context,
            [&](QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint) {
                QCOMPARE(pEditor, static_cast<QWidget *>(h.cell));
                QCOMPARE(hint, QAbstractItemDelegate::NoHint);
                order << "close";
            });
    connect(h.cell, &CParameterCell::sigEditingFinished, &context, [&](const QString &qsValue) {
        order << "finished " + qsValue;
        // 112 comes last.
        QCOMPARE(h.host.count(112), 0);
    });
    QTest::keyClicks(h.edit(), QStringLiteral("5"));
    QTest::keyClick(h.edit(), Qt::Key_Return);
    QCOMPARE(order, (QStringList { "commit", "close", "finished 5" }));
    QCOMPARE(h.host.count(112), 1);
}

void tst_CParameterCell::textEdit_delivers116()
{
    CellHost h;
    h.host.clear();
    QTest::keyClick(h.edit(), Qt::Key_4);
    // One typed digit gives one change record. It carries the cell id 7 and neither text nor
    // pointer, so a host has to ask the cell for the new value.
    QCOMPARE(h.host.count(116), 1);
    const WgTest::Record r = h.host.recordsOf(116).first();
    QCOMPARE(r.nParam1, 7);
    QCOMPARE(r.nParam2, 0);
    QVERIFY(r.qsText.isEmpty());
    QVERIFY(!r.pData);
    // The edit's own record stops at the cell.
    QCOMPARE(h.host.count(98), 0);
}

void tst_CParameterCell::unitButton_switchesUnitAndValidator()
{
    CellHost h;
    // Releases the unit button first, whatever the starting lock state is.
    h.cell->setLabelLock(false);
    // Each unit has its own limits: 股 runs from 100 to 1000000 in steps of 100, 手 from 1 to 10000
    // in steps of 1. A unit switch has to exchange the validator as well as the label.
    h.cell->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    h.cell->setIntValidator(QStringLiteral("手"), 1, 10000, 1);
    h.cell->setInt(500);
    QSignalSpy unitSpy(h.cell, &CParameterCell::sigUnitClicked);
    h.host.clear();

    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("手"));
    QCOMPARE(unitSpy.count(), 1);
    QCOMPARE(unitSpy.first().first().toString(), QStringLiteral("手"));
    // The host is told of the switch by a single 117 with the cell id, and no 113 may reach it.
    QCOMPARE(h.host.count(117), 1);
    QCOMPARE(h.host.recordsOf(117).first().nParam1, 7);
    QCOMPARE(h.host.count(113), 0);
    // The cast fails for a foreign validator type, and the top of 10000 below proves that the
    // limits of 手 are in force.
    auto *pValidator = qobject_cast<const Wg::CIntValidator *>(h.cell->getValidator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->top(), 10000);
    QCOMPARE(pValidator->minStep(), 1);
    // 500 lots fit the new range: nothing to fix, no commit.
    QCOMPARE(h.cell->toInt(), 500);
    QCOMPARE(h.host.count(112), 0);

    // Back to shares: 500 is on the step of 100 as well; a value off the new
    // step is fixed and committed.
    h.cell->setInt(550);
    h.host.clear();
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("股"));
    QCOMPARE(h.cell->toInt() % 100, 0);
    QCOMPARE(h.host.count(112), 1);
}

void tst_CParameterCell::lockFlag_startsLockedAndTogglesOnClick()
{
    CellHost h;
    h.cell->setFlag(CParameterCell::Flag_LockButton);
    // Pins the numeric value of the flag, so code that passes plain numbers keeps its meaning.
    QCOMPARE(h.cell->flag(), 2);
    Wg::CPushButton *pLock = lockButton(h.cell);
    QVERIFY(pLock);
    QCOMPARE(pLock->image(), QStringLiteral("img_param_cell_lock"));
    // The lock works by disabling the unit button inside the edit, so picture, lock state and
    // button state have to change together at each click.
    QVERIFY(!h.edit()->isLableBtnEnable());
    // The lock sits right of the edit.
    QVERIFY(pLock->geometry().left() > h.edit()->geometry().left());

    // Locked: the unit button does not switch.
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("股"));

    // Drops what the locked click and the setup produced, so the counts below belong to the click
    // on the lock.
    h.host.clear();
    QTest::mouseClick(pLock, Qt::LeftButton);
    QVERIFY(!h.cell->isLabelLock());
    QCOMPARE(pLock->image(), QStringLiteral("img_param_cell_unlock"));
    QVERIFY(h.edit()->isLableBtnEnable());
    // The button's own click record is used up by the cell and must not climb to the host.
    QCOMPARE(h.host.count(5), 0);
    // The click does not end the entry.
    QCOMPARE(h.host.count(112), 0);
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("手"));

    QTest::mouseClick(pLock, Qt::LeftButton);
    QVERIFY(h.cell->isLabelLock());
    QCOMPARE(pLock->image(), QStringLiteral("img_param_cell_lock"));
    QVERIFY(!h.edit()->isLableBtnEnable());
}

void tst_CParameterCell::lockFlag_fixedUnitFlagKeepsButtonOff()
{
    CellHost h;
    // With both flags set, the lock button still toggles its state and picture, but the fixed unit
    // wins: the unit button stays disabled even when unlocked.
    h.cell->setFlag(CParameterCell::Flag_LockButton | CParameterCell::Flag_FixedUnit);
    QTest::mouseClick(lockButton(h.cell), Qt::LeftButton);
    QVERIFY(!h.cell->isLabelLock());
    QCOMPARE(lockButton(h.cell)->image(), QStringLiteral("img_param_cell_unlock"));
    QVERIFY(!h.edit()->isLableBtnEnable());
}

void tst_CParameterCell::setLabelLock_withoutLockButton()
{
    CellHost h;
    // A new cell without a lock button can switch its unit.
    QVERIFY(h.edit()->isLableBtnEnable());
    // setLabelLock() acts on the unit button directly, so it works for cells that have no lock
    // button to show the state.
    h.cell->setLabelLock(true);
    QVERIFY(!h.edit()->isLableBtnEnable());
    h.cell->setLabelLock(false);
    QVERIFY(h.edit()->isLableBtnEnable());
    QVERIFY(!lockButton(h.cell));
    // A stray click record is consumed without a lock button.
    h.host.clear();
    // Sends by hand the record that a lock button would cause, which the cell has to survive with
    // no such button present.
    h.edit()->dispatchEvent(5, 0, 0, QString(), nullptr);
    QCOMPARE(h.host.count(5), 0);
}

void tst_CParameterCell::keyboardFlag_checkBoxReplacesNameLabel()
{
    m_nKbStatus = 1;
    // The switch is connected before the flag is set, because the box takes its checked state from
    // it when it is created.
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h;
    QVERIFY(!h.cell->nameText().isEmpty());
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    auto *pBox = h.cell->findChild<Wg::CCheckBox *>();
    QVERIFY(pBox);
    // The box carries the cell's id and name, so it can stand in for the painted name completely.
    QCOMPARE(pBox->id(), 7);
    QCOMPARE(pBox->text(), QStringLiteral("数量"));
    QVERIFY(pBox->isChecked());
    QCOMPARE(pBox->uncheckedImage(), QStringLiteral("img_num_checkbox_uncheck"));
    QCOMPARE(pBox->checkedImage(), QStringLiteral("img_num_checkbox_check"));
    QVERIFY(pBox->geometry().right() < h.edit()->geometry().left());
    // Wide enough for the picture and the whole name.
    QVERIFY(pBox->width() >= pBox->sizeHint().width());
    // Once the box shows the name, the cell must stop painting it, or the text would appear twice.
    // Text and rectangle are therefore both empty.
    QVERIFY(h.cell->nameText().isEmpty());
    QCOMPARE(h.cell->nameRect(), QRect());

    // From now on a new name has to go to the box, because the painted name no longer exists.
    h.cell->setCellName(QStringLiteral("委托数量"));
    QCOMPARE(pBox->text(), QStringLiteral("委托数量"));
}

void tst_CParameterCell::keyboardFlag_boxStoresTheSharedSwitch()
{
    m_nKbStatus = 0;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h;
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    auto *pBox = h.cell->findChild<Wg::CCheckBox *>();
    QVERIFY(!pBox->isChecked());
    QTest::mouseClick(pBox, Qt::LeftButton);
    QVERIFY(pBox->isChecked());
    QCOMPARE(m_nKbStatus, 1);
    // The box's own click record is handled by the cell and does not reach the host.
    QCOMPARE(h.host.count(68), 0);
    QTest::mouseClick(pBox, Qt::LeftButton);
    QCOMPARE(m_nKbStatus, 0);

    // Another cell's box takes the switch when its edit is shown.
    m_nKbStatus = 1;
    CParameterCell second(8, QStringLiteral("b"), QStringLiteral("股"), nullptr);
    second.setFlag(CParameterCell::Flag_KeyboardCheckBox);
    auto *pSecondBox = second.findChild<Wg::CCheckBox *>();
    // The box started checked because the switch was 1, so this is a real change and writes 0
    // back, even without a mouse click.
    pSecondBox->setChecked(false);
    QCOMPARE(m_nKbStatus, 0);
    // Changed behind the box's back; the box is expected to notice at show time and not before.
    m_nKbStatus = 1;
    second.show();
    QVERIFY(pSecondBox->isChecked());

    // Without the switch the box starts unchecked and stores nothing.
    Wg::CConstKeyboard::m_pKbCheckStatus = nullptr;
    CParameterCell third(9, QStringLiteral("c"), QStringLiteral("股"), nullptr);
    third.setFlag(CParameterCell::Flag_KeyboardCheckBox);
    QVERIFY(!third.findChild<Wg::CCheckBox *>()->isChecked());
}

void tst_CParameterCell::keyboard_opensOnPressAndPickCommits()
{
    m_nKbStatus = 1;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h;
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    h.cell->setIntValidator(QStringLiteral("股"), 100, 1000000, 100);
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    // Fills the popup with two rows, so that the search for 500 below cannot succeed by taking the
    // first button.
    pKeyboard->setConstsNums({ 200, 500 });

    QTest::mousePress(h.edit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(h.edit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(pKeyboard->isVisible());
    QCOMPARE(pKeyboard->getAttachEdit(), h.edit());
    // The popup is as wide as the edit and begins at its lower left corner in screen coordinates,
    // so it looks like a drop-down list.
    QCOMPARE(pKeyboard->width(), h.edit()->width());
    QCOMPARE(pKeyboard->pos(), h.edit()->mapToGlobal(QPoint(0, h.edit()->height())));

    QPushButton *pRow = nullptr;
    // The row text is trimmed before the comparison because it may carry padding around the
    // number.
    for (QPushButton *pButton : pKeyboard->findChildren<QPushButton *>())
        if (pButton->text().trimmed() == QLatin1String("500"))
            pRow = pButton;
    QVERIFY(pRow);
    h.host.clear();
    // The press alone makes the choice, and it closes the popup; no release is sent.
    QTest::mousePress(pRow, Qt::LeftButton);
    QVERIFY(!pKeyboard->isVisible());
    QCOMPARE(h.cell->toString(), QStringLiteral("500"));
    // The field keeps the focus, so Return still submits.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(h.edit()));
    // A pick ends the entry the way a typed value does: one 120 with the text and one 112, with no
    // further key needed.
    QCOMPARE(h.host.count(120), 1);
    QCOMPARE(h.host.recordsOf(120).first().qsText, QStringLiteral("500"));
    QCOMPARE(h.host.count(112), 1);

    // A second cell takes the keyboard over; a pick then ends only its entry.
    CParameterCell second(8, QStringLiteral("b"), QStringLiteral("股"), &h.host);
    second.setFlag(CParameterCell::Flag_KeyboardCheckBox);
    second.move(10, 40);
    second.show();
    QTest::mousePress(second.getEditor(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // There is one popup for all cells, so pressing in the second edit moves it there instead of
    // opening another.
    QCOMPARE(pKeyboard->getAttachEdit(), second.getEditor());
    QSignalSpy firstFinished(h.cell, &CParameterCell::sigEditingFinished);
    QSignalSpy secondFinished(&second, &CParameterCell::sigEditingFinished);
    // The row button is still valid, since the popup and its numbers were not rebuilt in between.
    QTest::mousePress(pRow, Qt::LeftButton);
    QCOMPARE(second.toString(), QStringLiteral("500"));
    QCOMPARE(secondFinished.count(), 1);
    // The first cell must have let go of the popup; if it still listened, this pick would finish
    // its entry too.
    QCOMPARE(firstFinished.count(), 0);
}

void tst_CParameterCell::keyboard_neverForPercentUnit()
{
    m_nKbStatus = 1;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h({ QStringLiteral("%"), QStringLiteral("元") });
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    h.cell->setLabelLock(false);
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    pKeyboard->hide();
    // The switch is on, so it is the percent unit and nothing else that keeps the popup closed in
    // the next lines.
    QVERIFY(h.cell->findChild<Wg::CCheckBox *>()->isChecked());
    QTest::mousePress(h.edit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!pKeyboard->isVisible());

    // Switching to 元 opens it, back to % hides it.
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("元"));
    QVERIFY(pKeyboard->isVisible());
    clickUnitButton(h.cell);
    QVERIFY(!pKeyboard->isVisible());
}

void tst_CParameterCell::keyboard_hiddenOnFocusLossUnlessHovered()
{
    m_nKbStatus = 1;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h;
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    pKeyboard->setConstsNums({ 100 });
    QTest::mousePress(h.edit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(pKeyboard->isVisible());

    // The pointer over a row: focus loss keeps the keyboard for the press.
    QPushButton *pRow = pKeyboard->findChildren<QPushButton *>().first();
    // A synthetic enter event stands in for the mouse pointer, so the test does not depend on
    // where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pRow, &enter);
    // While a row is hovered the popup reports that it must not be hidden. Otherwise the focus
    // change caused by pressing a row would close it before the pick arrives.
    QVERIFY(!pKeyboard->getBoolHide());
    h.other->setFocus();
    QVERIFY(pKeyboard->isVisible());
    // 102 climbs on past the cell.
    QCOMPARE(h.host.count(102), 1);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pRow, &leave);
    // Hiding is tied to losing the focus, so the edit needs the focus back before it can lose it
    // again, this time with no row hovered.
    h.edit()->setFocus();
    h.other->setFocus();
    QVERIFY(!pKeyboard->isVisible());
}

void tst_CParameterCell::keyboard_attachedByAnyone_closesOnUnitChangeAndFocusLoss()
{
    // The keyboard was opened for this field by someone else (a delegate, the
    // host): the cell still closes it when the user leaves the field or
    // switches to a unit without keyboard.
    CellHost h({ QStringLiteral("元"), QStringLiteral("%") });
    h.cell->setLabelLock(false);
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    pKeyboard->setConstsNums({ 100 });
    // Opens the popup without the cell's help: no keyboard flag is set and no mouse press is sent.
    // The edit has to be attached before display().
    const auto openForTheField = [&]() {
        pKeyboard->setAttachWidget(h.edit());
        pKeyboard->display();
        QVERIFY(pKeyboard->isVisible());
    };
    openForTheField();
    clickUnitButton(h.cell);
    QCOMPARE(h.cell->unit(), QStringLiteral("%"));
    QVERIFY(!pKeyboard->isVisible());

    h.edit()->setFocus();
    // The unit is % by now, for which the cell would not open the popup itself. It still has to
    // close one that somebody else opened.
    openForTheField();
    h.other->setFocus();
    QVERIFY(!pKeyboard->isVisible());
}

void tst_CParameterCell::keyboard_followsTheEditWhenTheWindowMoves()
{
    m_nKbStatus = 1;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CellHost h;
    h.cell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
    Wg::CConstKeyboard *pKeyboard = Wg::CConstKeyboard::instance(nullptr);
    QTest::mousePress(h.edit(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QPoint ptBefore = pKeyboard->pos();

    h.cell->move(h.cell->pos() + QPoint(7, 3));
    // Moving the cell inside its window shifts the popup at once by the same 7 and 3 pixels.
    QCOMPARE(pKeyboard->pos(), ptBefore + QPoint(7, 3));
    h.host.move(h.host.pos() + QPoint(20, 10));
    // The window's own move adds 20 and 10, which makes 27 and 13 in all. The window system may
    // report it late, so the check is repeated until it holds or times out.
    QTRY_COMPARE(pKeyboard->pos(), ptBefore + QPoint(27, 13));
}

void tst_CParameterCell::boldDigits_onlyCellsWithBoldKey()
{
    CParameterCell withBold(1, "a", QStringLiteral("元"), nullptr);
    CParameterCell withoutBold(2, "b", QStringLiteral("元"), nullptr);
    withBold.setEditFontKey(QStringLiteral("fnt_default_normal"),
                            QStringLiteral("fnt_default_bold"));
    // An empty bold key means that this cell has no bold variant, so the global switch must leave
    // its font alone.
    withoutBold.setEditFontKey(QStringLiteral("fnt_default_normal"), QString());
    QCOMPARE(withBold.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));

    // The switch is static: it walks the registered cells and is also remembered for cells that
    // get their keys later.
    CParameterCell::setBoldOnDigitCell(true);
    QCOMPARE(withBold.getEditor()->textFontKey(), QStringLiteral("fnt_default_bold"));
    QVERIFY(withBold.getEditor()->font().bold());
    // The unit label takes the same font.
    QVERIFY(withBold.getEditor()->labelButton()->font().bold());
    QCOMPARE(withoutBold.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));
    QVERIFY(!withoutBold.getEditor()->font().bold());

    // A cell given its keys while bold digits are on starts bold.
    CParameterCell later(3, "c", QStringLiteral("元"), nullptr);
    later.setEditFontKey(QStringLiteral("fnt_default_normal"), QStringLiteral("fnt_default_bold"));
    QVERIFY(later.getEditor()->font().bold());

    CParameterCell::setBoldOnDigitCell(false);
    QCOMPARE(withBold.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));
    QVERIFY(!withBold.getEditor()->font().bold());
    QVERIFY(!withBold.getEditor()->labelButton()->font().bold());
    QVERIFY(!later.getEditor()->font().bold());

    // Per cell, and nothing without a bold key.
    withBold.setCellBoldFont(true);
    QVERIFY(withBold.getEditor()->font().bold());
    withoutBold.setCellBoldFont(true);
    QCOMPARE(withoutBold.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));
}

void tst_CParameterCell::boldDigits_skipCellsDestroyedOnTheWay()
{
    // The first cell's font change destroys the second one before the walk
    // reaches it; the walk goes on with the cells after it.
    auto *pFirst = new CParameterCell(1, "a", QStringLiteral("元"), nullptr);
    // Watched by a QPointer because the hook deletes it during the walk; the check below then sees
    // null instead of a dangling pointer.
    QPointer<CParameterCell> pSecond = new CParameterCell(2, "b", QStringLiteral("元"), nullptr);
    auto *pThird = new CParameterCell(3, "c", QStringLiteral("元"), nullptr);
    for (CParameterCell *pCell : { pFirst, pSecond.data(), pThird })
        pCell->setEditFontKey(QStringLiteral("fnt_default_normal"),
                              QStringLiteral("fnt_default_bold"));
    // Installed after the font keys were set, so the first font change it sees is the one made by
    // the bold switch, not one from the setup.
    CDeleteOnFontChange hook(pFirst->getEditor(), pSecond);

    CParameterCell::setBoldOnDigitCell(true);
    QVERIFY(pSecond.isNull());
    QVERIFY(pFirst->getEditor()->font().bold());
    QVERIFY(pThird->getEditor()->font().bold());
    // These cells have no parent and must be deleted by hand; the second one is already gone.
    delete pFirst;
    delete pThird;
}

void tst_CParameterCell::boldDigits_reachEveryCellOfAFreshRegistry()
{
    // Earlier tests' cells must not stand in for these: a fresh registry
    // holds exactly the cells made here, the first one registered included.
    Wg::CSingletonT<Wg::CParameterCellManager>::release();
    QList<CParameterCell *> listCells;
    QWidget host;
    for (int i = 0; i < 3; ++i) {
        auto *pCell = new CParameterCell(i, QStringLiteral("价格"), QStringLiteral("元"), &host);
        pCell->setEditFontKey(QStringLiteral("fnt_default_normal"),
                              QStringLiteral("fnt_default_bold"));
        listCells << pCell;
    }
    QCOMPARE(Wg::CSingletonT<Wg::CParameterCellManager>::instance()->getCells().size(), 3);
    CParameterCell::setBoldOnDigitCell(true);
    // qAsConst() keeps the range loop from detaching the list, that is, from making a copy of it.
    for (CParameterCell *pCell : qAsConst(listCells))
        QCOMPARE(pCell->getEditor()->textFontKey(), QStringLiteral("fnt_default_bold"));
    CParameterCell::setBoldOnDigitCell(false);
    for (CParameterCell *pCell : qAsConst(listCells))
        QCOMPARE(pCell->getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));
}

void tst_CParameterCell::themeScaleAndFontChanges_endAsAFreshCell()
{
    // Made at 125 %, then dark, 150 % with fixed fonts on and off, and 100 %:
    // the cell ends with the sizes and fonts of one made fresh at 100 %.
    Wg::CUiResource *pRes = WgTest::res();
    // Starts at a scale other than the final one, so a size or font kept from construction shows
    // up as a difference at the end.
    pRes->setScale(1.25);
    QWidget host;
    host.resize(600, 120);
    auto *pCell = new CParameterCell(1, QStringLiteral("委托价"), QStringLiteral("元"), &host);
    pCell->setEditFontKey(QStringLiteral("fnt_default_normal"), QStringLiteral("fnt_default_bold"));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    pRes->loadTheme(QStringLiteral("dark"));
    pRes->setScale(1.5);
    pRes->setFixFont(true);
    pRes->setFixFont(false);
    pRes->setScale(1.0);
    // Lets delayed layout and font events finish; without it the old cell could be measured
    // halfway through its update.
    QCoreApplication::processEvents();

    // Built after the last switch, so it shows what the final settings give. The dark theme is
    // still loaded, and it applies to both cells alike.
    CParameterCell fresh(2, QStringLiteral("委托价"), QStringLiteral("元"), &host);
    fresh.setEditFontKey(QStringLiteral("fnt_default_normal"), QStringLiteral("fnt_default_bold"));
    fresh.move(0, 60);
    fresh.show();
    QCoreApplication::processEvents();
    QCOMPARE(pCell->size(), fresh.size());
    QCOMPARE(pCell->getEditor()->height(), fresh.getEditor()->height());
    QCOMPARE(pCell->getEditor()->font(), fresh.getEditor()->font());
    QCOMPARE(pCell->nameRect(), fresh.nameRect());
    WgTest::resetTheme();
}

void tst_CParameterCell::scaleChangeInALayout_endsAsAFreshCell_data()
{
    QTest::addColumn<double>("dFrom");
    QTest::addColumn<double>("dTo");
    QTest::addColumn<bool>("bKeyboardBox");
    // Both directions are covered because a height that is held back shows differently when
    // growing and when shrinking.
    QTest::newRow("100 -> 150") << 1.0 << 1.5 << false;
    QTest::newRow("100 -> 125") << 1.0 << 1.25 << false;
    QTest::newRow("150 -> 100") << 1.5 << 1.0 << false;
    QTest::newRow("keyboard box, 100 -> 150") << 1.0 << 1.5 << true;
    QTest::newRow("keyboard box, 150 -> 100") << 1.5 << 1.0 << true;
}

void tst_CParameterCell::scaleChangeInALayout_endsAsAFreshCell()
{
    // A layout that gives the cell its size hint, as a form does: after a
    // switch the cell is as high as one made at the new scale (the edit's
    // height, which follows the cell's, must not hold the old one).
    QFETCH(double, dFrom);
    QFETCH(double, dTo);
    QFETCH(bool, bKeyboardBox);
    // Builds the same window twice, once before and once after the switch, so both cells pass
    // through the same layout code. The window owns the cell and its layout.
    struct Form
    {
        QWidget window;
        CParameterCell *pCell;
        explicit Form(bool bKeyboardBox)
        {
            auto *pLayout = new QHBoxLayout(&window);
            pCell = new CParameterCell(1, QStringLiteral("委托价"), QStringLiteral("元"), &window);
            if (bKeyboardBox)
                pCell->setFlag(CParameterCell::Flag_KeyboardCheckBox);
            // Centred alignment gives the cell the height of its size hint; without it the layout
            // could stretch the cell over the 120 pixel window and hide a wrong hint.
            pLayout->addWidget(pCell, 0, Qt::AlignVCenter);
            window.resize(500, 120);
            window.show();
            QCoreApplication::processEvents();
        }
    };
    Wg::CUiResource *pRes = WgTest::res();
    pRes->setScale(dFrom);
    Form switched(bKeyboardBox);
    pRes->setScale(dTo);
    // A scale change makes the layout post a request to itself. Posted events are delivered first,
    // so the new size hints are in use before anything is measured.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    Form fresh(bKeyboardBox);
    QCOMPARE(switched.pCell->sizeHint(), fresh.pCell->sizeHint());
    QCOMPARE(switched.pCell->height(), fresh.pCell->height());
    QCOMPARE(switched.pCell->getEditor()->height(), fresh.pCell->getEditor()->height());
    WgTest::resetTheme();
}

void tst_CParameterCell::boldDigits_cellSizeHintFollows()
{
    // Bold digits are wider: a cell that is not shown asks for the room at
    // once, as wide as its edit field grew.
    CParameterCell cell(1, "a", QStringList { "股", "手" }, nullptr);
    cell.setEditFontKey(QStringLiteral("fnt_default_normal"), QStringLiteral("fnt_default_bold"));
    const int nCell = cell.sizeHint().width();
    const int nEdit = cell.getEditor()->sizeHint().width();
    CParameterCell::setBoldOnDigitCell(true);
    const int nEditBold = cell.getEditor()->sizeHint().width();
    QVERIFY(nEditBold > nEdit);
    // Compares the growth, not the totals: if the edit asks for 6 pixels more, the cell has to ask
    // for exactly 6 more as well.
    QCOMPARE(cell.sizeHint().width() - nCell, nEditBold - nEdit);
    CParameterCell::setBoldOnDigitCell(false);
    // Back to the exact starting width, so no rounding or old maximum remains from the bold state.
    QCOMPARE(cell.sizeHint().width(), nCell);
}

void tst_CParameterCell::fixedFonts_switchTheStoredKeys()
{
    Wg::CUiResource *pRes = Wg::CSingletonT<Wg::CUiResource>::instance();
    CParameterCell cell(1, "a", QStringLiteral("元"), nullptr);
    cell.setEditFontKey(QStringLiteral("fnt_default_normal"), QStringLiteral("fnt_default_bold"));
    // Fixed fonts use keys with the ending _fix. Bold and fixed are separate switches, so the test
    // goes through their four combinations to show that neither one loses the other.
    pRes->setFixFont(true);
    CParameterCell::setBoldOnDigitCell(true);
    QCOMPARE(cell.getEditor()->textFontKey(), QStringLiteral("fnt_default_bold_fix"));
    CParameterCell::setBoldOnDigitCell(false);
    QCOMPARE(cell.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    pRes->setFixFont(false);
    // Turning fixed fonts off has to bring back the stored key without the ending, with no new
    // setEditFontKey() call.
    QCOMPARE(cell.getEditor()->textFontKey(), QStringLiteral("fnt_default_normal"));
    CParameterCell::setBoldOnDigitCell(true);
    QCOMPARE(cell.getEditor()->textFontKey(), QStringLiteral("fnt_default_bold"));
}

void tst_CParameterCell::changeAllLabel_keepsFixedCurrentUnit()
{
    CParameterCell cell(1, "a", QStringList { "元", "%" }, nullptr);
    cell.setFixedUnits({ QStringLiteral("元") });
    // The current unit 元 is in the fixed list, so the request to show 美元 leaves it as it is.
    cell.changeAllLabel(QStringLiteral("美元"));
    QCOMPARE(cell.unit(), QStringLiteral("元"));
    QVERIFY(cell.getEditor()->curLabel() == QStringLiteral("元"));

    CParameterCell other(2, "b", QStringList { "元", "%" }, nullptr);
    other.setFixedUnits({ QStringLiteral("%") });
    // Here just % is fixed while the current unit is 元, so the current one does change to 港币.
    other.changeAllLabel(QStringLiteral("港币"));
    QCOMPARE(other.unit(), QStringLiteral("港币"));
}

void tst_CParameterCell::changeLabel_framesWhiteListedUnits()
{
    // The list is static and is read when a label changes, so it has to be set before the
    // changeLabel() calls. cleanup() empties it again.
    CParameterCell::setDrawRectWhiteList({ QStringLiteral("港币") });
    CParameterCell cell(1, "a", QStringList { "元", "%" }, nullptr);
    cell.changeLabel(QStringLiteral("元"), QStringLiteral("港币"));
    // The second label is replaced too, by a unit outside the list, which shows that the frame
    // depends on the new text and not on the change as such.
    cell.changeLabel(QStringLiteral("%"), QStringLiteral("‰"));
    const QList<Wg::LabelData> labels = cell.getEditor()->labels();
    QCOMPARE(labels.at(0).qsUnit, QStringLiteral("港币"));
    QVERIFY(labels.at(0).bDrawRect);
    QCOMPARE(labels.at(1).qsUnit, QStringLiteral("‰"));
    QVERIFY(!labels.at(1).bDrawRect);
}

void tst_CParameterCell::setValidator_nullKeepsCurrent()
{
    CParameterCell cell(1, "a", QStringLiteral("股"), nullptr);
    QIntValidator own(1, 5);
    cell.setValidator(&own);
    cell.setValidator(nullptr);
    QCOMPARE(cell.getValidator(), static_cast<const QValidator *>(&own));
    // The local validator is destroyed before the cell, so the edit is detached from it first.
    // This goes through the edit because a null passed to the cell is ignored, as just shown.
    cell.getEditor()->setValidator(nullptr);
}

void tst_CParameterCell::setCellName_updatesLabelNotStoredName()
{
    m_nKbStatus = 0;
    Wg::CConstKeyboard::m_pKbCheckStatus = &m_nKbStatus;
    CParameterCell cell(1, QStringLiteral("价格"), QStringLiteral("元"), nullptr);
    cell.setCellName(QStringLiteral("委托价格"));
    QCOMPARE(cell.nameText(), QStringLiteral("委托价格"));
    // The check box made later still shows the name given at construction.
    cell.setFlag(CParameterCell::Flag_KeyboardCheckBox);
    QCOMPARE(cell.findChild<Wg::CCheckBox *>()->text(), QStringLiteral("价格"));
}

void tst_CParameterCell::focusOnCell_goesToEdit()
{
    CellHost h;
    h.other->setFocus();
    // The cell itself keeps no focus; a Tab that lands on it has to end in the edit, or typing
    // would go nowhere.
    h.cell->setFocus(Qt::TabFocusReason);
    QVERIFY(h.edit()->hasFocus());
    h.other->setFocus();
    h.cell->setParameterCellFocus();
    QVERIFY(h.edit()->hasFocus());
}

void tst_CParameterCell::deletingCellInSignal_isSafe()
{
    CellHost h;
    // A host may destroy the cell while it reacts to the signal. The pointer is cleared so that
    // the check below can see it; the host window drops the deleted child by itself.
    connect(h.cell, &CParameterCell::commitData, h.cell, [&] {
        delete h.cell;
        h.cell = nullptr;
    });
    // Fetched beforehand, because edit() goes through the cell pointer, which is null after the
    // key press.
    Wg::CLineEdit *pEdit = h.edit();
    QTest::keyClicks(pEdit, QStringLiteral("1"));
    h.host.clear();
    // Press only: the edit is gone before a release could reach it.
    QTest::keyPress(pEdit, Qt::Key_Return);
    QVERIFY(!h.cell);
    // Nothing is delivered for the vanished cell after its commit signal.
    QCOMPARE(h.host.ids().value(0), 120);
    QVERIFY(!h.host.ids().contains(112));
}

// Supplies main() with a QApplication for the widgets and runs the private slots in the order of
// their declaration.
QTEST_MAIN(tst_CParameterCell)
#include "tst_cparametercell.moc"
