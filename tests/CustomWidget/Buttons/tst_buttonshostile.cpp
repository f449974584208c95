// What a careless host does to the button family: ids and indices that do
// not exist, zero and negative sizes, huge and broken texts, emptying or
// deleting a widget from inside its own record or signal, theme and scale
// changes and destruction with a menu open. Each ends in a neutral value,
// never a crash.

#include <QtTest>

#include <QPointer>

#include <limits>

#include "CoreWidgets/CBaseTabPage.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CRadioButton.h"
#include "CustomWidget/Buttons/CButtonWidgetList.h"
#include "CustomWidget/Buttons/CComboPushButton.h"
#include "CustomWidget/Buttons/CDropDownButtonGroup.h"
#include "CustomWidget/Buttons/CDropDownWidget.h"
#include "CustomWidget/Buttons/CRadioButtonGroup.h"
#include "CustomWidget/Buttons/CStandardTabControl.h"
#include "CustomWidget/Buttons/CTabButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CParameterAction.h"
#include "common/CActingRecorder.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kMegabyte = 1024 * 1024;
constexpr int kListId = 31;
constexpr int kComboId = 32;

// Used both as ids and as positions, so the values must not match a real one: the widgets here use
// small ids, or 100 and up, which leaves 99 free. The int limits catch overflow in index
// arithmetic.
const QList<int> kHostileIndices = { -1, 99, kIntMin, kIntMax };

// Builds the combo that several tests share; the parent owns it. They rely on its ids:
// currentIndex() is 1 right after the build, the menu test picks 2, and the text test adds 4 and
// 5.
CComboPushButton *makeCombo(QWidget *pParent)
{
    auto *pCombo = new CComboPushButton(QStringLiteral("img_btn_small_nonormal"), kComboId, 4, 4, 4,
                                        4, pParent, true);
    pCombo->addItem(1, QStringLiteral("限价"));
    pCombo->addItem(2, QStringLiteral("市价"));
    pCombo->addItem(3, QStringLiteral("对手价"));
    return pCombo;
}

// A drop-down group of five period buttons in a 150 px wide group, so that
// some of them live in the drop-down list.
CDropDownButtonGroup *makeDropDownGroup(QWidget *pParent)
{
    static const QStringList s_listPeriods
        = { QStringLiteral("日线"), QStringLiteral("周线"), QStringLiteral("月线"),
            QStringLiteral("季线"), QStringLiteral("年线") };
    auto *pGroup = new CDropDownButtonGroup(Qt::Horizontal, pParent);
    // Five buttons of 60 px need 300 px, so at most two fit into 150 and the others have to move
    // to the list.
    pGroup->resize(150, 30);
    for (int i = 0; i < s_listPeriods.size(); ++i) {
        // Ids run from 100 to 104.
        auto *pButton = new CPushButton(QStringLiteral("img_btn_small_nonormal"), 100 + i, 4, 4, 4,
                                        4, pGroup);
        pButton->setText(s_listPeriods.at(i));
        pButton->setFixedWidth(60);
        pGroup->addButton(pButton);
    }
    return pGroup;
}

// Finds an item by its id and returns null when there is none. The caller below uses the result
// unchecked, so it must ask for an id that makeCombo() has added.
CParameterAction *itemOf(const CComboPushButton &combo, int nId)
{
    for (CParameterAction *pAction : combo.items()) {
        if (pAction->id() == nId)
            return pAction;
    }
    return nullptr;
}

} // namespace

class tst_ButtonsHostile : public QObject
{
    Q_OBJECT

private slots:
    // Theme and scale belong to the process, not to a widget, so one test's changes would
    // otherwise reach the next.
    void init() { WgTest::resetTheme(); }
    void cleanup() { WgTest::resetTheme(); }

    void outOfRangeIdsAndIndices();
    void hostileSizesAndTexts();
    void comboDeletedOrClearedInsideChosen_data();
    void comboDeletedOrClearedInsideChosen();
    void listDeletedInsideCurrentChanged();
    void tabControlEmptiedOrDeletedInsideActivation_data();
    void tabControlEmptiedOrDeletedInsideActivation();
    void radioGroupDeletedInsideCheckedChanged();
    void themeAndScaleWithMenuOpen();
    void destroyWithMenuOpen();
    void dropDownListThemeScaleAndDestroy();
    void dropDownGroupDeletedInsideListChoice();
};

void tst_ButtonsHostile::outOfRangeIdsAndIndices()
{
    WgTest::CRecordingWidget owner;
    // The list, the group and the tab control are stack objects declared after their parent, so
    // they are destroyed before it and the owner does not delete them again. The combo lives on
    // the heap and is left to the owner.
    CButtonWidgetList list(kListId, &owner);
    list.addButton(QStringLiteral("沪A"), 1, true, 60, 24);
    CComboPushButton *pCombo = makeCombo(&owner);
    CRadioButtonGroup group(&owner, 33);
    group.addButton(QStringLiteral("买入"), 1, true);
    CStandardTabControl tabs(&owner);
    tabs.addTabWidget(QStringLiteral("委托"), new QWidget);
    // Forgets the records of the setup, so that the count at the end covers the hostile calls
    // alone.
    owner.clear();
    for (const int nIndex : kHostileIndices) {
        list.setButtonCheckedByID(nIndex);
        QCOMPARE(list.buttonAt(nIndex), nullptr);
        pCombo->setCurrentItem(nIndex);
        QCOMPARE(group.buttonAt(nIndex), nullptr);
        // Checking an id that does not exist must not uncheck the present choice either; the id
        // read after the loop is still 1.
        group.setButtonChecked(nIndex);
        group.setButtonChecked(nIndex, false);
        group.setButtonEnabled(nIndex, false);
        group.setButtonVisible(nIndex, false);
        QCOMPARE(tabs.getTabWidget(nIndex), nullptr);
        QCOMPARE(tabs.tabPage(nIndex), nullptr);
        tabs.activateTab(nIndex);
    }
    // Each widget still has the choice it had before the loop: ids 1 for the list, the combo and
    // the group, position 0 for the tabs.
    QCOMPARE(list.currentID(), 1);
    QCOMPARE(pCombo->currentIndex(), 1);
    QCOMPARE(group.getCheckedButtonID(), 1);
    QCOMPARE(tabs.currentTabID(), 0);
    tabs.setTabVisible(nullptr, false);
    // A live widget that was not added to the control, as opposed to the null one before it.
    QWidget foreign;
    tabs.setTabVisible(&foreign, false);
    QCOMPARE(tabs.currentTabID(), 0);
    // Out-of-range insert positions append.
    tabs.insertTabWidget(kIntMax, QStringLiteral("成交"), new QWidget);
    tabs.insertTabWidget(kIntMin, QStringLiteral("持仓"), new QWidget);
    QCOMPARE(tabs.tabCount(), 3);
    // Calls that changed nothing must not report a change.
    QCOMPARE(owner.count(CButtonWidgetList::Event_CurrentChanged), 0);
}

// Zero, negative and huge sizes and offsets, a megabyte caption and lone
// surrogates: every widget keeps a size it can paint.
void tst_ButtonsHostile::hostileSizesAndTexts()
{
    WgTest::CRecordingWidget owner;
    owner.resize(600, 200);
    CButtonWidgetList list(kListId, &owner);
    list.resize(400, 30);
    const QString qsHuge(kMegabyte, QLatin1Char('M'));
    // A high surrogate at the end of its pair's order and a low one after it, with normal text
    // between, so neither completes a pair.
    const QString qsBroken = QString(QChar(0xD800)) + QStringLiteral("深A") + QChar(0xDFFF);
    // The megabyte caption meets a size of zero, the broken one a negative size.
    list.addButton(qsHuge, 1, true, 0, 0);
    list.addButton(qsBroken, 2, false, -5, -5);
    for (const int nValue : { kIntMin, -1, 0, kIntMax }) {
        list.setOffSet(nValue);
        // Whatever is passed, the stored offset must not be negative.
        QVERIFY(list.offSet() >= 0);
        list.setButtonsWidth(nValue);
    }
    CComboPushButton *pCombo = makeCombo(&owner);
    pCombo->addItem(4, qsHuge);
    pCombo->addItem(5, qsBroken);
    // Makes the megabyte item current first, then replaces its text with the broken one, which
    // must come back unchanged at the end.
    pCombo->setCurrentItem(4);
    pCombo->setCurrentText(qsBroken);
    pCombo->setAdjustPopWidth(true);
    CStandardTabControl tabs(&owner);
    tabs.addTabWidget(qsHuge, new QWidget);
    tabs.addTabWidget(qsBroken, new QWidget);
    tabs.addTabWidget(QString(), nullptr);
    tabs.setHeaderFixedSize(-1, kIntMin);
    tabs.setHeaderSpace(kIntMin, kIntMax);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Returns to the event loop, so that the painting happens before the checks.
    QTest::qWait(1); // everything painted once
    QVERIFY(pCombo->width() > 0);
    QCOMPARE(pCombo->currentText(), qsBroken);
    // Two tabs have content and the third was given a null widget; the check leaves open whether
    // that one is accepted.
    QVERIFY(tabs.tabCount() >= 2);
}

void tst_ButtonsHostile::comboDeletedOrClearedInsideChosen_data()
{
    QTest::addColumn<bool>("del");
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("delete, menu item") << true << true;
    QTest::newRow("delete, click") << true << false;
    QTest::newRow("clear, menu item") << false << true;
    QTest::newRow("clear, click") << false << false;
}

// A host that closes the form or rebuilds the list when a price type is
// chosen, from the menu or by clicking the button.
void tst_ButtonsHostile::comboDeletedOrClearedInsideChosen()
{
    QFETCH(bool, del);
    QFETCH(bool, fromMenu);
    WgTest::CActingRecorder owner;
    owner.resize(300, 100);
    QPointer<CComboPushButton> pCombo = makeCombo(&owner);
    int nCallbacks = 0;
    // A second way of being told about a choice, next to the record. It counts the calls so the
    // test can see how the two work together.
    pCombo->setChangeIndexCallback([&nCallbacks](int, QString) { ++nCallbacks; });
    // The combo is deleted or emptied while it is still sending the record, so it must not rely on
    // itself or on its items once the handler returns.
    owner.actOn(CComboPushButton::Event_Chosen, [&pCombo, del]() {
        if (del)
            delete pCombo.data();
        else
            pCombo->clear();
    });
    QVERIFY(owner.showExposed());
    // Item 2 is not the current one, so the menu path is a real change; the click takes the button
    // with its present choice.
    if (fromMenu)
        itemOf(*pCombo, 2)->trigger();
    else
        QTest::mouseClick(pCombo.data(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(1);
    QCOMPARE(owner.count(CComboPushButton::Event_Chosen), 1);
    // One comparison for both cases: the pointer is null exactly when the handler deleted the
    // combo.
    QCOMPARE(pCombo.isNull(), del);
    if (!del) {
        QCOMPARE(pCombo->itemCount(), 0);
        // After clear() the combo still lives, so its callback must have come, and just once,
        // although the chosen item is gone.
        QCOMPARE(nCallbacks, 1);
    }
}

void tst_ButtonsHostile::listDeletedInsideCurrentChanged()
{
    WgTest::CActingRecorder owner;
    owner.resize(400, 60);
    QPointer<CButtonWidgetList> pList = new CButtonWidgetList(kListId, &owner);
    pList->resize(400, 30);
    // Already checked, so that the click on the second button is a change and sends the record.
    pList->addButton(QStringLiteral("沪A"), 1, true, 60, 24);
    // Belongs to the list and dies with it; it is not used after the click.
    CTabButton *pSecond = pList->addButton(QStringLiteral("深A"), 2, false, 60, 24);
    owner.actOn(CButtonWidgetList::Event_CurrentChanged, [&pList]() { delete pList.data(); });
    QVERIFY(owner.showExposed());
    QTest::mouseClick(pSecond, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(1);
    QVERIFY(!pList);
    QCOMPARE(owner.count(CButtonWidgetList::Event_CurrentChanged), 1);
}

// The numbers are the cases of the switch in the test; 3 is its default branch.
void tst_ButtonsHostile::tabControlEmptiedOrDeletedInsideActivation_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("clear") << 0;
    QTest::newRow("take the page") << 1;
    QTest::newRow("delete the page's widget") << 2;
    QTest::newRow("delete the control") << 3;
}

// The host reacts to a click on a tab header by emptying the control,
// taking the page out, deleting its content or deleting the control.
void tst_ButtonsHostile::tabControlEmptiedOrDeletedInsideActivation()
{
    QFETCH(int, action);
    WgTest::CRecordingWidget owner;
    owner.resize(400, 300);
    QPointer<CStandardTabControl> pTabs = new CStandardTabControl(&owner);
    pTabs->resize(400, 300);
    pTabs->addTabWidget(QStringLiteral("委托"), new QWidget);
    CBaseTabPage *pSecond = pTabs->addTabWidget(QStringLiteral("成交"), new QWidget);
    // Position 1 is the second tab's content. A QPointer, since the handler may delete it and may
    // run again later.
    QPointer<QWidget> pContent = pTabs->getTabWidget(1);
    // Connected after both tabs were added, so that activation during the setup does not run it.
    // All objects live in one thread, so it is called directly, inside the control's emit.
    QObject::connect(pTabs.data(), &CBaseTabControl::sigTabActivated, &owner, [&, action]() {
        switch (action) {
        case 0:
            pTabs->clear();
            break;
        case 1: {
            CBaseTabPage *pPage = pTabs->tabPage(1);
            // Only a page that was really taken out is the host's to delete. deleteLater() puts
            // this off until the activation that is still handling the page has finished.
            if (pTabs->takeTabPage(pPage))
                pPage->deleteLater();
            break;
        }
        case 2:
            delete pContent.data();
            break;
        default:
            delete pTabs.data();
        }
    });
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The press below aims at the middle of this rectangle, so the header must have been laid out
    // first.
    QVERIFY(!pSecond->headerRect().isEmpty());
    // The press activates (a click's release would reach a deleted control).
    QTest::mousePress(pTabs.data(), Qt::LeftButton, Qt::NoModifier, pSecond->headerRect().center());
    QTest::qWait(1);
    if (action == 3) {
        QVERIFY(!pTabs);
        return;
    }
    QVERIFY(pTabs->tabCount() <= 2);
    // After clear() there are no tabs, so the current id must be below 0; with one page left it
    // can be at most 0.
    QVERIFY(pTabs->currentTabID() < pTabs->tabCount());
    // Checks that the control still works. The handler is still connected and may run once more:
    // deleting through an empty QPointer does nothing.
    pTabs->activateTab(0);
    QTest::qWait(1);
}

void tst_ButtonsHostile::radioGroupDeletedInsideCheckedChanged()
{
    WgTest::CActingRecorder owner;
    owner.resize(300, 60);
    QPointer<CRadioButtonGroup> pGroup = new CRadioButtonGroup(&owner, 34);
    // Starts as the checked one, so that clicking the other button changes the group's choice.
    pGroup->addButton(QStringLiteral("买入"), 1, true);
    CRadioButton *pSell = pGroup->addButton(QStringLiteral("卖出"), 2);
    // The click lands on a radio button inside the group, so the delete also destroys the button
    // that is still handling the mouse.
    owner.actOn(CRadioButtonGroup::Event_CheckedChanged, [&pGroup]() { delete pGroup.data(); });
    QVERIFY(owner.showExposed());
    QTest::mouseClick(pSell, Qt::LeftButton, Qt::NoModifier, QPoint(4, pSell->height() / 2));
    QTest::qWait(1);
    QVERIFY(!pGroup);
}

void tst_ButtonsHostile::themeAndScaleWithMenuOpen()
{
    WgTest::CRecordingWidget owner;
    owner.resize(300, 100);
    CComboPushButton *pCombo = makeCombo(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // popup() returns at once, unlike exec(), so the changes below happen while the menu is open.
    pCombo->menu()->popup(pCombo->mapToGlobal(QPoint(0, pCombo->height())));
    for (const double dScale : { 1.5, 1.25, 1.0 }) {
        WgTest::res()->setScale(dScale);
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("light")));
    }
    QVERIFY(pCombo->width() > 0);
    // The choice survives the reloads: still the first item.
    QCOMPARE(pCombo->currentIndex(), 1);
    pCombo->menu()->close();
}

void tst_ButtonsHostile::destroyWithMenuOpen()
{
    auto *pOwner = new QWidget;
    pOwner->resize(300, 100);
    CComboPushButton *pCombo = makeCombo(pOwner);
    pOwner->show();
    QVERIFY(QTest::qWaitForWindowExposed(pOwner));
    // The menu must go with its combo, open or not; the QPointer shows that it did.
    QPointer<CMenu> pMenu = pCombo->menu();
    pMenu->popup(pCombo->mapToGlobal(QPoint(0, pCombo->height())));
    delete pOwner;
    QVERIFY(!pMenu);
    // A theme change goes out to the widgets, and the destroyed combo and menu must no longer be
    // among them.
    QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
}

// The drop-down list stays usable through theme and scale changes and goes
// with its group.
void tst_ButtonsHostile::dropDownListThemeScaleAndDestroy()
{
    auto *pOwner = new WgTest::CRecordingWidget;
    pOwner->resize(300, 100);
    CDropDownButtonGroup *pGroup = makeDropDownGroup(pOwner);
    pOwner->show();
    QVERIFY(QTest::qWaitForWindowExposed(pOwner));
    // Opens the list the way a user does; QTRY_VERIFY below waits for it to appear.
    pGroup->dropDownButton()->click();
    QPointer<CDropDownWidget> pList = pGroup->dropDownList();
    QTRY_VERIFY(pList->isVisible());
    for (const double dScale : { 1.5, 1.25, 1.0 }) {
        WgTest::res()->setScale(dScale);
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("dark")));
        QVERIFY(WgTest::res()->loadTheme(QStringLiteral("light")));
    }
    // The width leaves room for two buttons at most, so the list has entries; it must not have
    // lost them in the reloads.
    QVERIFY(pList->count() > 0);
    for (const int nIndex : kHostileIndices) {
        QCOMPARE(pList->checkBoxAt(nIndex), nullptr);
        pList->setChecked(nIndex);
    }
    // The group's real ids run from 100 to 104, so these calls find no button, and the name asked
    // for is an empty string.
    pGroup->setCheckedByID(kIntMin);
    pGroup->setVisibleByID(kIntMax, false);
    QCOMPARE(pGroup->getBtnNameByID(kIntMin), QString());
    delete pOwner;
    QVERIFY(!pList);
}

// A host that closes the form when the periods picked in the list are
// applied (the list closing), with one more period ticked.
void tst_ButtonsHostile::dropDownGroupDeletedInsideListChoice()
{
    WgTest::CActingRecorder owner;
    owner.resize(300, 100);
    QPointer<CDropDownButtonGroup> pGroup = makeDropDownGroup(&owner);
    QVERIFY(owner.showExposed());
    pGroup->dropDownButton()->click();
    CDropDownWidget *pList = pGroup->dropDownList();
    QTRY_VERIFY(pList->isVisible());
    QVERIFY(pList->count() > 0);
    // The last entry of the list; ticking it is the one change that is waiting to be applied.
    CCheckBox *pBox = pList->checkBoxAt(pList->count() - 1);
    QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(4, pBox->height() / 2));
    // Arms the handler only after the tick and drops the earlier records, so the delete and the
    // count both belong to the closing of the list.
    owner.clear();
    owner.actOn(CDropDownButtonGroup::Event_Clicked, [&pGroup]() { delete pGroup.data(); });
    // Hiding applies the picked periods and sends the record. The group is thus deleted while its
    // list is still inside hide().
    pList->hide();
    QTest::qWait(1);
    QVERIFY(!pGroup);
    QCOMPARE(owner.count(CDropDownButtonGroup::Event_Clicked), 1);
}

QTEST_MAIN(tst_ButtonsHostile)
#include "tst_buttonshostile.moc"
