// Combo push button: the current item and its caption, the record and the
// callback of every choice and click, items that do not become current, one
// exclusive check mark, clear() and its caption, and clearing from inside a
// choice's own callback.

#include <QtTest>

#include <memory>

#include "CoreWidgets/CMenu.h"
#include "CustomWidget/Buttons/CComboPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CParameterAction.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;
using WgTest::res;

namespace {

// Comes back as nParam2 of a record. It lies outside the item ids 1 to 4, so a record with its two
// parameters swapped would fail the comparisons.
const int kButtonId = 61;

// The ids start at 1, which leaves 0 free as "not called yet" in a test's local variable and -1
// for "no current item".
enum EPriceType { Price_Limit = 1, Price_Market = 2, Price_Counterparty = 3, Price_OwnBest = 4 };

// The checked actions of the button's items.
QList<int> checkedIds(const CComboPushButton &button)
{
    QList<int> list;
    for (CParameterAction *pAction : button.items()) {
        if (pAction->isChecked())
            list << pAction->id();
    }
    return list;
}

// Gives a null pointer for an id that was not added. The tests use the result directly, so the
// item has to be added first.
CParameterAction *itemOf(const CComboPushButton &button, int nId)
{
    for (CParameterAction *pAction : button.items()) {
        if (pAction->id() == nId)
            return pAction;
    }
    return nullptr;
}

} // namespace

class tst_CComboPushButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstItem_isCurrent_laterCurrentTakesOver();
    void choosing_sendsRecordAndCallsBack();
    void unselectableItem_reportsButKeepsCurrent();
    void checkMarks_areExclusive_onCurrent();
    void setCurrent_unknown_changesNothing_data();
    void setCurrent_unknown_changesNothing();
    void clear_keepsCaption();
    void click_reportsCurrent_evenWithoutItems();
    void click_opensMenu();
    void clearFromCallback_isSafe();
    void groups_holdTheirItems();
    void scaleChange_takesThemedSize();
    void dropDownMark_isTheThemeArrowAlone();

private:
    std::unique_ptr<CRecordingWidget> m_pRecorder;
    CComboPushButton *m_pButton = nullptr;
};

void tst_CComboPushButton::init()
{
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(300, 100);
    // The recorder is the button's parent; it collects what the button reports and takes the
    // button down with it in cleanup().
    m_pButton = new CComboPushButton(QStringLiteral("img_btn_small_nonormal"), kButtonId, 4, 4, 4,
                                     4, m_pRecorder.get(), true);
}

void tst_CComboPushButton::cleanup()
{
    m_pRecorder.reset();
    // Undoes the scale of 1.5 that scaleChange_takesThemedSize() sets, once the button is gone and
    // no longer reacts to it.
    WgTest::resetTheme();
}

void tst_CComboPushButton::firstItem_isCurrent_laterCurrentTakesOver()
{
    // The third argument asks for the item to become current. It is false here, yet the item
    // becomes current because it is the first one.
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"), false);
    QCOMPARE(m_pButton->currentIndex(), int(Price_Limit));
    QCOMPARE(m_pButton->text(), QStringLiteral("限价"));
    m_pButton->addItem(Price_Market, QStringLiteral("市价"), false);
    QCOMPARE(m_pButton->currentIndex(), int(Price_Limit));
    // With the flag true a later item takes over from the current one, and the caption follows it.
    m_pButton->addItem(Price_Counterparty, QStringLiteral("对手方最优"), true);
    QCOMPARE(m_pButton->currentIndex(), int(Price_Counterparty));
    QCOMPARE(m_pButton->currentText(), QStringLiteral("对手方最优"));
    QCOMPARE(m_pButton->text(), QStringLiteral("对手方最优"));
    // Adding items, even one that takes over as current, is silent. Records come from choices and
    // clicks.
    QVERIFY(m_pRecorder->records.isEmpty());
}

void tst_CComboPushButton::choosing_sendsRecordAndCallsBack()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    m_pButton->addItem(Price_Market, QStringLiteral("市价"));
    // The callback holds this list by reference, so no item may be chosen once the function has
    // returned.
    QList<QPair<int, QString>> calls;
    m_pButton->setChangeIndexCallback([&calls](int nId, QString qsText) {
        calls.append({ nId, qsText });
    });
    // trigger() runs the action's handlers before it returns, so a choice can be tested without
    // opening the menu.
    itemOf(*m_pButton, Price_Market)->trigger();
    QCOMPARE(m_pButton->currentIndex(), int(Price_Market));
    QCOMPARE(m_pButton->text(), QStringLiteral("市价"));
    QCOMPARE(m_pRecorder->records.size(), 1);
    const WgTest::Record r = m_pRecorder->records.first();
    QCOMPARE(r.nEventID, int(CComboPushButton::Event_Chosen));
    QCOMPARE(r.nParam1, int(Price_Market));
    QCOMPARE(r.nParam2, kButtonId);
    QCOMPARE(r.qsText, QStringLiteral("市价"));
    // The record carries the button itself as an untyped pointer, so a receiver can tell which
    // button was used.
    QCOMPARE(r.pData, static_cast<void *>(m_pButton));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().first, int(Price_Market));
    QCOMPARE(calls.first().second, QStringLiteral("市价"));
}

void tst_CComboPushButton::unselectableItem_reportsButKeepsCurrent()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    // The fourth argument, false, makes an item that can be chosen and is reported, but never
    // becomes current.
    m_pButton->addItem(Price_OwnBest, QStringLiteral("本方最优"), false, false);
    // Zero is no item id, so a callback that never ran cannot pass the comparison below.
    int nCalledId = 0;
    m_pButton->setChangeIndexCallback([&nCalledId](int nId, QString) { nCalledId = nId; });
    itemOf(*m_pButton, Price_OwnBest)->trigger();
    QCOMPARE(m_pRecorder->records.size(), 1);
    QCOMPARE(m_pRecorder->records.first().nParam1, int(Price_OwnBest));
    QCOMPARE(m_pRecorder->records.first().qsText, QStringLiteral("本方最优"));
    QCOMPARE(nCalledId, int(Price_OwnBest));
    QCOMPARE(m_pButton->currentIndex(), int(Price_Limit));
    QCOMPARE(m_pButton->text(), QStringLiteral("限价"));
    // Triggering the action must not leave a check mark on it either; the mark stays with the item
    // that is still current.
    QCOMPARE(checkedIds(*m_pButton), QList<int>({ Price_Limit }));
}

void tst_CComboPushButton::checkMarks_areExclusive_onCurrent()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    // The returned submenu is handed to addItem() as its last argument. One item stays in the main
    // menu and two go into the group, so the marks are exclusive across both menus.
    CMenu *pGroup = m_pButton->addGroup(QStringLiteral("最优价"));
    m_pButton->addItem(Price_Counterparty, QStringLiteral("对手方最优"), false, true, pGroup);
    m_pButton->addItem(Price_OwnBest, QStringLiteral("本方最优"), false, true, pGroup);
    QCOMPARE(checkedIds(*m_pButton), QList<int>({ Price_Limit }));
    itemOf(*m_pButton, Price_OwnBest)->trigger();
    QCOMPARE(checkedIds(*m_pButton), QList<int>({ Price_OwnBest }));
    // Setting the current item from code moves the mark just as a choice does.
    m_pButton->setCurrentItem(Price_Counterparty);
    QCOMPARE(checkedIds(*m_pButton), QList<int>({ Price_Counterparty }));
    // Triggering the current item again keeps its mark.
    itemOf(*m_pButton, Price_Counterparty)->trigger();
    // Triggering a lone checkable action would switch it off; the exclusive mark has to survive
    // that.
    QCOMPARE(checkedIds(*m_pButton), QList<int>({ Price_Counterparty }));
}

void tst_CComboPushButton::setCurrent_unknown_changesNothing_data()
{
    QTest::addColumn<bool>("byText");
    QTest::newRow("id") << false;
    QTest::newRow("text") << true;
}

// Each row tries an unknown key first and then a known one through the same setter, so a setter
// that ignores everything fails too.
void tst_CComboPushButton::setCurrent_unknown_changesNothing()
{
    QFETCH(bool, byText);
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    m_pButton->addItem(Price_Market, QStringLiteral("市价"));
    if (byText)
        m_pButton->setCurrentText(QStringLiteral("市价剩余撤销"));
    else
        m_pButton->setCurrentItem(99);
    QCOMPARE(m_pButton->currentIndex(), int(Price_Limit));
    if (byText)
        m_pButton->setCurrentText(QStringLiteral("市价"));
    else
        m_pButton->setCurrentItem(Price_Market);
    QCOMPARE(m_pButton->currentIndex(), int(Price_Market));
    QCOMPARE(m_pButton->text(), QStringLiteral("市价"));
    // Neither the refused call nor the accepted one sends a record, because both come from code
    // and not from the user.
    QVERIFY(m_pRecorder->records.isEmpty());
}

void tst_CComboPushButton::clear_keepsCaption()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    m_pButton->clear();
    // Without items the current index is -1, while the caption of the last current item stays on
    // the button.
    QCOMPARE(m_pButton->currentIndex(), -1);
    QCOMPARE(m_pButton->itemCount(), 0);
    QVERIFY(m_pButton->items().isEmpty());
    QVERIFY(m_pButton->menu()->actions().isEmpty());
    QCOMPARE(m_pButton->text(), QStringLiteral("限价"));
    // After clear() the next item counts as the first again, so it becomes current without the
    // flag.
    m_pButton->addItem(Price_Market, QStringLiteral("市价"));
    QCOMPARE(m_pButton->currentIndex(), int(Price_Market));
    QCOMPARE(m_pButton->text(), QStringLiteral("市价"));
}

void tst_CComboPushButton::click_reportsCurrent_evenWithoutItems()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // A click is reported even with nothing to choose: the index is -1 and the text is empty, but
    // the button id is still filled in.
    m_pButton->click();
    QCOMPARE(m_pRecorder->records.size(), 1);
    QCOMPARE(m_pRecorder->records.first().nParam1, -1);
    QCOMPARE(m_pRecorder->records.first().nParam2, kButtonId);
    QVERIFY(m_pRecorder->records.first().qsText.isEmpty());
    // An open popup takes the mouse and keyboard input, so it is closed before the button is
    // clicked a second time.
    m_pButton->menu()->hide();

    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    // Drops the record of the first click, so that records.first() below belongs to the second.
    m_pRecorder->clear();
    m_pButton->click();
    QCOMPARE(m_pRecorder->records.first().nParam1, int(Price_Limit));
    QCOMPARE(m_pRecorder->records.first().qsText, QStringLiteral("限价"));
    m_pButton->menu()->hide();
}

void tst_CComboPushButton::click_opensMenu()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    // Makes the menu take the button's width, which is compared once the menu is open.
    m_pButton->setAdjustPopWidth(true);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // Sends a real press and release through the event system, where the test above calls click().
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    // QTRY_VERIFY keeps the event loop running until the menu shows, so the test holds even if it
    // opens a little later.
    QTRY_VERIFY(m_pButton->menu()->isVisible());
    QCOMPARE(m_pButton->menu()->width(), m_pButton->width());
    m_pButton->menu()->hide();
}

// The callback removes the very action whose trigger() is still running. Deleting it at once would
// pull the object from under that call, so the button has to put the deletion off.
void tst_CComboPushButton::clearFromCallback_isSafe()
{
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"));
    m_pButton->addItem(Price_Market, QStringLiteral("市价"));
    m_pButton->setChangeIndexCallback([this](int, QString) {
        m_pButton->clear();
        m_pButton->addItem(Price_OwnBest, QStringLiteral("本方最优"));
    });
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching the freed action.
    QPointer<CParameterAction> pAction = itemOf(*m_pButton, Price_Market);
    pAction->trigger();
    // The item added after clear() is the first one, so it is current, and the rest of the choice
    // must not bring Price_Market back.
    QCOMPARE(m_pButton->currentIndex(), int(Price_OwnBest));
    // The removed action goes away only once the event loop runs, hence the waiting form.
    QTRY_VERIFY(pAction.isNull());
}

void tst_CComboPushButton::groups_holdTheirItems()
{
    CMenu *pGroup = m_pButton->addGroup(QStringLiteral("最优价"));
    m_pButton->addSeperator();
    m_pButton->addItem(Price_Counterparty, QStringLiteral("对手方最优"), false, true, pGroup);
    // The item went into the submenu and not beside it, which is why the main menu still counts
    // two entries below.
    QCOMPARE(pGroup->actions().size(), 1);
    QCOMPARE(m_pButton->menu()->actions().size(), 2); // the group and the line
    QVERIFY(m_pButton->menu()->actions().at(1)->isSeparator());
}

void tst_CComboPushButton::scaleChange_takesThemedSize()
{
    res()->setScale(1.5);
    // No events are processed after setScale(), so the button has to resize within that call. The
    // expected size is read from the theme at the new scale, so no pixel numbers are fixed here.
    QCOMPARE(m_pButton->size(),
             QSize(res()->getSize(QStringLiteral("siz_small_nonormal_button")),
                   res()->getSize(QStringLiteral("siz_combo_pushbutton_height"))));
}

void tst_CComboPushButton::dropDownMark_isTheThemeArrowAlone()
{
    // The same button drawn with and without its menu: the theme's arrow is
    // the only drop-down mark, so the menu adds no second one.
    m_pButton->addItem(Price_Limit, QStringLiteral("限价"), true);
    m_pButton->addItem(Price_Market, QStringLiteral("市价"), false);
    // Without a menu at this point both pictures would be alike and the test would prove nothing.
    QVERIFY(m_pButton->popupMenu());
    // grab() renders the widget off screen, so the window need not be shown.
    const QImage withMenu = m_pButton->grab().toImage();
    m_pButton->setPopupMenu(nullptr);
    const QImage withoutMenu = m_pButton->grab().toImage();
    // Two null images compare equal, so an empty grab has to be ruled out first.
    QVERIFY(!withMenu.isNull());
    QCOMPARE(withMenu, withoutMenu);
}

QTEST_MAIN(tst_CComboPushButton)
#include "tst_ccombopushbutton.moc"
