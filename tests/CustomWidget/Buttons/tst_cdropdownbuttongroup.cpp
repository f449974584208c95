// Drop-down button group: the parameter string both ways, setParam finishing
// like an applied choice but silent, the list keeping one box checked, the
// choice applied when the list hides (record 5), the help button (240), the
// row hiding buttons that do not fit, and buttons deleted by their owner.

#include <QtTest>

#include <memory>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CDropDownButtonGroup.h"
#include "CustomWidget/Buttons/CDropDownWidget.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;

namespace {

// A caption's position here is its button's index in the parameter string, and its id is kFirstId
// plus that index: the third caption has index 2 and id 103.
const QStringList kPeriods = { QStringLiteral("分时"), QStringLiteral("日K"), QStringLiteral("周K"),
                               QStringLiteral("月K") };
const int kFirstId = 101;
const int kButtonWidth = 40;

} // namespace

class tst_CDropDownButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addButton_firstIsCurrentAndShown();
    void getParam_setParam_data();
    void getParam_setParam();
    void setParam_finishesLikeAChoice_withoutRecord();
    void list_keepsOneBoxChecked();
    void hidingList_appliesChoice_andSends5();
    void dropDownButton_opensListUnderGroup();
    void helpButton_sends240();
    void buttonClick_checksIt_andClimbsOn();
    void layout_hidesWhatDoesNotFit();
    void setVisibleByID_rebuildsRow();
    void showSelectButton_addsToRow();
    void names_andIds();
    void deletedButton_isForgotten();

private:
    // Pointers only: the buttons are children of the group and are deleted with it.
    QList<CPushButton *> m_listButtons;
    std::unique_ptr<CRecordingWidget> m_pRecorder;
    CDropDownButtonGroup *m_pGroup = nullptr;
};

void tst_CDropDownButtonGroup::init()
{
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(400, 100);
    m_pGroup = new CDropDownButtonGroup(Qt::Horizontal, m_pRecorder.get());
    m_pGroup->resize(300, 30);
    m_listButtons.clear();
    for (int i = 0; i < kPeriods.size(); ++i) {
        // The four buttons get the ids 101 to 104. The group is their parent from the start,
        // before addButton() registers them.
        auto *pButton = new CPushButton(QStringLiteral("img_btn_small_nonormal"), kFirstId + i, 4,
                                        4, 4, 4, m_pGroup);
        pButton->setText(kPeriods.at(i));
        pButton->setFixedWidth(kButtonWidth);
        // addButton() returns the new button's index. A failed comparison in init() keeps the test
        // function from running on a half-built group.
        QCOMPARE(m_pGroup->addButton(pButton), i);
        m_listButtons << pButton;
    }
}

void tst_CDropDownButtonGroup::cleanup()
{
    m_pRecorder.reset();
    WgTest::resetTheme();
}

void tst_CDropDownButtonGroup::addButton_firstIsCurrentAndShown()
{
    // A null button is refused with -1 and leaves no trace: the list below still counts four.
    QCOMPARE(m_pGroup->addButton(nullptr), -1);
    QCOMPARE(m_pGroup->currentID(), kFirstId);
    // All four buttons are registered but only the first is in the row; the others wait for
    // setParam(), the list or showSelectButton().
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ kFirstId }));
    QCOMPARE(m_pGroup->getParam(), QStringLiteral("0"));
    QCOMPARE(m_pGroup->dropDownList()->count(), kPeriods.size());
    // init() does not ask for this style, yet a registered button has it, so it stays down while
    // it is the current one.
    QCOMPARE(m_listButtons.at(0)->buttonDownStyle(), int(CPushButton::DownStyle_Latch));
}

// "param" goes in, "read" is what getParam() gives back after cleaning, and "shown" holds the
// button ids, each 101 plus its index.
void tst_CDropDownButtonGroup::getParam_setParam_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QList<int>>("shown");
    // Indexes 0, 2 and 3 give the ids 101, 103 and 104.
    QTest::newRow("three") << "0*2*3"
                           << "0*2*3" << QList<int>({ 101, 103, 104 });
    QTest::newRow("empty reads as 0") << ""
                                      << "0" << QList<int>({ 101 });
    // Valid indexes run from 0 to 3, so the 9 is dropped and the 1 stays.
    QTest::newRow("beyond the buttons") << "1*9"
                                        << "1" << QList<int>({ 102 });
    // A part that is not a number counts as 0 and is not dropped, so the first button appears.
    QTest::newRow("not a number") << "x*3"
                                  << "0*3" << QList<int>({ 101, 104 });
    // A negative index is dropped, unlike text, which turns into 0.
    QTest::newRow("negative") << "-1*2"
                              << "2" << QList<int>({ 103 });
    // A repeated index shows its button once.
    QTest::newRow("twice") << "2*2"
                           << "2" << QList<int>({ 103 });
}

void tst_CDropDownButtonGroup::getParam_setParam()
{
    QFETCH(QString, param);
    QFETCH(QString, read);
    QFETCH(QList<int>, shown);
    m_pGroup->setParam(param);
    QCOMPARE(m_pGroup->getParam(), read);
    QCOMPARE(m_pGroup->getButtonList(), shown);
}

void tst_CDropDownButtonGroup::setParam_finishesLikeAChoice_withoutRecord()
{
    // isVisible() is true only when the whole chain of parents is shown, so the window has to be
    // up before the visibility checks.
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    m_pGroup->setParam(QStringLiteral("1*3"));
    // The old current button is gone: the first shown one takes over.
    QCOMPARE(m_pGroup->currentID(), kFirstId + 1);
    QVERIFY(m_listButtons.at(1)->isChecked());
    QVERIFY(!m_listButtons.at(0)->isChecked());
    QVERIFY(m_listButtons.at(1)->isVisible());
    QVERIFY(m_listButtons.at(3)->isVisible());
    QVERIFY(!m_listButtons.at(0)->isVisible());
    // right() is the last pixel inside a button, so + 1 is the first free one and + 3 is the gap.
    // With the first button at 3 and 40 wide: 42 + 1 + 3 = 46.
    QCOMPARE(m_listButtons.at(3)->x(), m_listButtons.at(1)->geometry().right() + 1 + 3);
    QCOMPARE(m_pRecorder->count(CDropDownButtonGroup::Event_Clicked), 0);
}

void tst_CDropDownButtonGroup::list_keepsOneBoxChecked()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    CDropDownWidget *pList = m_pGroup->dropDownList();
    pList->show();
    CCheckBox *pOnly = pList->checkBoxAt(0);
    QVERIFY(pOnly->isChecked());
    pOnly->click(); // the user unchecks the only checked box
    // The list checks the last box again by itself, so the row can never be left without a button.
    QVERIFY(pOnly->isChecked());
    // With a second box checked the first may be unchecked, which leaves index 2 alone.
    pList->checkBoxAt(2)->click();
    pOnly->click();
    QVERIFY(!pOnly->isChecked());
    QCOMPARE(pList->returnChecked(), QList<int>({ 2 }));
    pList->hide();
}

void tst_CDropDownButtonGroup::hidingList_appliesChoice_andSends5()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    CDropDownWidget *pList = m_pGroup->dropDownList();
    pList->show();
    pList->checkBoxAt(2)->click();
    pList->checkBoxAt(3)->click();
    // Cleared after the box clicks, so what is counted below comes from hiding the list.
    m_pRecorder->clear();
    pList->hide();
    // Boxes 2 and 3 join box 0, which was checked from the start. The current button is still in
    // the row and so stays current.
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ 101, 103, 104 }));
    QCOMPARE(m_pGroup->currentID(), kFirstId);
    const QList<WgTest::Record> records
        = m_pRecorder->recordsOf(CDropDownButtonGroup::Event_Clicked);
    // Two boxes changed, but the choice is applied as a whole and reported once.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().nParam1, kFirstId);
    QCOMPARE(records.first().pData, static_cast<void *>(m_pGroup));
    QVERIFY(m_listButtons.at(2)->isVisible());
}

void tst_CDropDownButtonGroup::dropDownButton_opensListUnderGroup()
{
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    m_pGroup->dropDownButton()->click();
    CDropDownWidget *pList = m_pGroup->dropDownList();
    QTRY_VERIFY(pList->isVisible());
    // There has to be room for four rows plus the padding. It is a lower bound, so the list may be
    // taller.
    QVERIFY(pList->height() >= kPeriods.size() * CDropDownButtonGroup::kBoxRowHeight
                + CDropDownButtonGroup::kListPadding);
    // Every box shows whole.
    for (int i = 0; i < pList->count(); ++i) {
        CCheckBox *pBox = pList->checkBoxAt(i);
        // The box is measured by its size hint and not its real size, so a box squeezed by the
        // list is caught. mapTo() brings its corner into the list's coordinates.
        const QRect box(pBox->mapTo(pList, QPoint(0, 0)), pBox->sizeHint());
        QVERIFY2(pList->rect().contains(box), qPrintable(pBox->text()));
    }
    const QPoint groupTopLeft = m_pGroup->mapToGlobal(QPoint(0, 0));
    QCOMPARE(pList->y(), groupTopLeft.y() + m_pGroup->height());
    // The list is aligned to the group's right edge. right() is inclusive, hence the - 1.
    QCOMPARE(pList->geometry().right(), groupTopLeft.x() + m_pGroup->width() - 1);
    // While it is open no button is checked.
    QVERIFY(!m_listButtons.at(0)->isChecked());
    // Hiding the list gives the check mark back to the current button.
    pList->hide();
    QVERIFY(m_listButtons.at(0)->isChecked());
}

void tst_CDropDownButtonGroup::helpButton_sends240()
{
    m_pGroup->setHelpButtonVisible(true);
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QVERIFY(m_pGroup->helpButton()->isVisible());
    // Beside the drop-down button, clear of it.
    QVERIFY(m_pGroup->helpButton()->geometry().right() < m_pGroup->dropDownButton()->x());
    m_pGroup->helpButton()->click();
    QCOMPARE(m_pRecorder->count(CDropDownButtonGroup::Event_HelpClicked), 1);
    // The help button is a push button too, but its plain click must not reach the recorder; the
    // group sends its own event instead.
    QCOMPARE(m_pRecorder->count(CPushButton::Event_Clicked), 0);
    m_pGroup->setHelpButtonCritical(true);
    QCOMPARE(m_pGroup->helpButton()->image(), QStringLiteral("img_btn_medium_error"));
}

void tst_CDropDownButtonGroup::buttonClick_checksIt_andClimbsOn()
{
    // Only the first button is in the row after init(), so the second has to be shown before it
    // can be clicked.
    m_pGroup->setParam(QStringLiteral("0*1"));
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    QTest::mouseClick(m_listButtons.at(1), Qt::LeftButton);
    QVERIFY(m_listButtons.at(1)->isChecked());
    QVERIFY(!m_listButtons.at(0)->isChecked());
    QCOMPARE(m_pGroup->currentID(), kFirstId + 1);
    // The group updates its current button and still lets the click through to its parent.
    QCOMPARE(m_pRecorder->count(CPushButton::Event_Clicked), 1);
    QCOMPARE(m_pRecorder->records.last().nParam1, kFirstId + 1);
}

void tst_CDropDownButtonGroup::layout_hidesWhatDoesNotFit()
{
    m_listButtons.at(1)->setFixedWidth(100);
    m_pGroup->setParam(QStringLiteral("0*1*2"));
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    // Room for 40 and then 40 more, not for the 100 px button between them.
    const int nAvail = 3 + kButtonWidth + 3 + kButtonWidth + 3;
    // The drop-down button's width comes on top of the row, plus 5 px to spare.
    m_pGroup->resize(nAvail + m_pGroup->dropDownButton()->width() + 5, 30);
    QVERIFY(m_listButtons.at(0)->isVisible());
    QVERIFY(!m_listButtons.at(1)->isVisible());
    QVERIFY(m_listButtons.at(2)->isVisible());
    // The skipped button leaves no hole: the third one stands at 46, where the second would have
    // been.
    QCOMPARE(m_listButtons.at(2)->x(), 3 + kButtonWidth + 3);
    // The row keeps 3 px free above and below its buttons.
    QCOMPARE(m_listButtons.at(0)->height(), 30 - 6);
}

void tst_CDropDownButtonGroup::setVisibleByID_rebuildsRow()
{
    m_pGroup->setParam(QStringLiteral("0*1"));
    // The button being hidden is the current one, so the next shown button takes over. This change
    // is reported, while setParam() stays silent.
    m_pGroup->setVisibleByID(kFirstId, false);
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ kFirstId + 1 }));
    QCOMPARE(m_pGroup->currentID(), kFirstId + 1);
    QCOMPARE(m_pRecorder->count(CDropDownButtonGroup::Event_Clicked), 1);
    QCOMPARE(m_pRecorder->records.last().nParam1, kFirstId + 1);
    // The window is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the box itself was hidden.
    QVERIFY(m_pGroup->dropDownList()->checkBoxAt(0)->isHidden());
    // Made visible again, the button returns to its old place in the row.
    m_pGroup->setVisibleByID(kFirstId, true);
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ kFirstId, kFirstId + 1 }));
}

void tst_CDropDownButtonGroup::showSelectButton_addsToRow()
{
    // Puts the button into the row beside those already there and makes it current in one step.
    m_pGroup->showSelectButton(kFirstId + 3);
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ kFirstId, kFirstId + 3 }));
    QCOMPARE(m_pGroup->currentID(), kFirstId + 3);
    QCOMPARE(m_pGroup->getParam(), QStringLiteral("0*3"));
    // This button is already in the row, so it only becomes current and the count stays at two.
    m_pGroup->showSelectButton(kFirstId);
    QCOMPARE(m_pGroup->currentID(), kFirstId);
    QCOMPARE(m_pGroup->getButtonList().size(), 2);
}

void tst_CDropDownButtonGroup::names_andIds()
{
    QCOMPARE(m_pGroup->getBtnIDByName(QStringLiteral("周K")), kFirstId + 2);
    QCOMPARE(m_pGroup->getBtnIDByName(QStringLiteral("年K")), -1);
    QCOMPARE(m_pGroup->getBtnNameByID(kFirstId + 3), QStringLiteral("月K"));
    QVERIFY(m_pGroup->getBtnNameByID(7).isEmpty());
    // No button has the id 7, so the call changes nothing and the first button stays current.
    m_pGroup->setCheckedByID(7);
    QCOMPARE(m_pGroup->currentID(), kFirstId);
}

void tst_CDropDownButtonGroup::deletedButton_isForgotten()
{
    m_pGroup->setParam(QStringLiteral("0*1*2"));
    // takeAt() removes the pointer from the test's own list before the delete. Later entries move
    // down by one, so ids and positions no longer match here.
    delete m_listButtons.takeAt(1);
    // Compared right after the delete, with no events processed, so the group has to drop the
    // button while it is being destroyed.
    QCOMPARE(m_pGroup->getButtonList(), QList<int>({ kFirstId, kFirstId + 2 }));
    // These calls make the group use its buttons again after the deletion; a pointer it had kept
    // would be touched here.
    m_pGroup->resetLayout();
    m_pGroup->setCheckedByID(kFirstId + 2);
    m_pGroup->setJiuGongImage(QStringLiteral("img_btn_small_nonormal"), 4, 4, 4, 4);
    QCOMPARE(m_pGroup->currentID(), kFirstId + 2);
}

QTEST_MAIN(tst_CDropDownButtonGroup)
#include "tst_cdropdownbuttongroup.moc"
