// Radio button groups: the user's choice arrives once as record 94 and through
// the callback, the program's setters stay silent, and the group's width is
// always the visible buttons plus the gaps between them, also after hiding
// buttons of a hidden group and after a scale change. Standard radio buttons
// rebuild their themed sheet on theme and scale changes.

#define QTEST_QPA_MOUSE_HANDLING

#include <QtTest>

#include <memory>

#include "CustomWidget/Buttons/CRadioButtonGroup.h"
#include "CustomWidget/Buttons/CStandardRadioButton.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;
using WgTest::CRecordingWidget;
using WgTest::res;

namespace {

const int kGroupId = 31;

// Width the group must have: the visible buttons and one gap between each two.
int expectedWidth(const CRadioButtonGroup &group, int nSpacing)
{
    int nWidth = 0;
    int nVisible = 0;
    for (int i = 0; i < group.count(); ++i) {
        if (group.buttonAt(i)->isHidden())
            continue;
        nWidth += group.buttonAt(i)->width();
        ++nVisible;
    }
    return nVisible > 1 ? nWidth + (nVisible - 1) * nSpacing : nWidth;
}

void clickButton(QAbstractButton *pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier,
                      QPoint(pButton->height() / 2, pButton->height() / 2));
}

} // namespace

class tst_CRadioButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void spacing_fromThemeWhenNotGiven_data();
    void spacing_fromThemeWhenNotGiven();
    void groupWidth_countsGapsBetweenButtons();

    void userClick_sends94AndCallsBack();
    void sameOrUncheckRecords_sendNothingButAreConsumed();
    void programSetters_areSilent();
    void setButtonCheckedByID_unknownIdUnchecksAll();
    void addingCheckedButton_unchecksPrevious();
    void indexSetters_ignoreOutOfRange_data();
    void indexSetters_ignoreOutOfRange();

    void setButtonVisible_appliesWhileHidden();
    void setButtonVisible_sameStateChangesNothing();
    void scaleChange_widthIsVisibleButtonsPlusGaps();

    void callbackDeletingGroup_isSafe();
    void standardButton_sheetFollowsThemeAndScale();

private:
    std::unique_ptr<CRecordingWidget> m_pRecorder;
};

void tst_CRadioButtonGroup::init()
{
    WgTest::resetTheme();
    m_pRecorder.reset(new CRecordingWidget);
    m_pRecorder->resize(600, 80);
}

void tst_CRadioButtonGroup::cleanup()
{
    m_pRecorder.reset();
    WgTest::resetTheme();
}

void tst_CRadioButtonGroup::spacing_fromThemeWhenNotGiven_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("fromTheme");
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("negative") << -3 << true;
    QTest::newRow("six") << 6 << false;
}

void tst_CRadioButtonGroup::spacing_fromThemeWhenNotGiven()
{
    QFETCH(int, given);
    QFETCH(bool, fromTheme);
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId, given);
    const int nExpected
        = fromTheme ? res()->getSize(QStringLiteral("siz_radio_btn_group_space")) : given;
    QVERIFY(nExpected > 0);
    QCOMPARE(group.spacing(), nExpected);
    QCOMPARE(group.height(), res()->getSize(QStringLiteral("siz_radio_btn_group_height")));
}

void tst_CRadioButtonGroup::groupWidth_countsGapsBetweenButtons()
{
    const int nSpacing = 7;
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId, nSpacing);
    CRadioButton *pFirst = group.addButton(QStringLiteral("限价单"), 1);
    QCOMPARE(group.getGroupWidth(), pFirst->width());
    CRadioButton *pSecond = group.addButton(QStringLiteral("市价单"), 2);
    QCOMPARE(group.getGroupWidth(), pFirst->width() + nSpacing + pSecond->width());
    QCOMPARE(group.width(), group.getGroupWidth());
    QCOMPARE(group.getID(), kGroupId);
}

void tst_CRadioButtonGroup::userClick_sends94AndCallsBack()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    group.addButton(QStringLiteral("限价单"), 11, true);
    CRadioButton *pMarket = group.addButton(QStringLiteral("市价单"), 12);
    QList<QPair<int, QString>> calls;
    group.setChangeStateCallbackFunc([&calls](int nId, QString qsText) {
        calls.append({ nId, qsText });
    });
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));

    clickButton(pMarket);
    QCOMPARE(group.getCheckedButtonID(), 12);
    const QList<WgTest::Record> records
        = m_pRecorder->recordsOf(CRadioButtonGroup::Event_CheckedChanged);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).nParam1, 12);
    QCOMPARE(records.at(0).nParam2, kGroupId);
    QVERIFY(records.at(0).qsText.isEmpty());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).first, 12);
    QCOMPARE(calls.at(0).second, QStringLiteral("市价单"));
    // The group consumes its buttons' 93 records.
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_ButtonToggled), 0);

    m_pRecorder->clear();
    clickButton(pMarket);
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_CheckedChanged), 0);
    QCOMPARE(calls.size(), 1);
}

void tst_CRadioButtonGroup::sameOrUncheckRecords_sendNothingButAreConsumed()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    CRadioButton *pFirst = group.addButton(QStringLiteral("限价单"), 11, true);
    int nCalls = 0;
    group.setChangeStateCallbackFunc([&nCalls](int, QString) { ++nCalls; });
    // A child delivering to the group as its buttons do.
    struct CSender : CBaseWidget
    {
        using CBaseWidget::CBaseWidget;
        using CBaseWidget::deliverEvent;
    } sender(QStringLiteral("sender"), false, &group);
    m_pRecorder->clear();
    sender.deliverEvent(CRadioButtonGroup::Event_ButtonToggled, 11, 1, QString(), pFirst);
    sender.deliverEvent(CRadioButtonGroup::Event_ButtonToggled, 12, 0, QString(), nullptr);
    QVERIFY(m_pRecorder->records.isEmpty());
    QCOMPARE(nCalls, 0);
}

void tst_CRadioButtonGroup::programSetters_areSilent()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    group.addButton(QStringLiteral("限价单"), 11, true);
    group.addButton(QStringLiteral("市价单"), 12);
    int nCalls = 0;
    group.setChangeStateCallbackFunc([&nCalls](int, QString) { ++nCalls; });

    group.setButtonChecked(1);
    QCOMPARE(group.getCheckedButtonID(), 12);
    group.setButtonCheckedByID(11);
    QCOMPARE(group.getCheckedButtonID(), 11);
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_CheckedChanged), 0);
    QCOMPARE(nCalls, 0);

    // The checked id followed, so a user click on the other button reports it.
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    clickButton(group.buttonAt(1));
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_CheckedChanged), 1);
    QCOMPARE(nCalls, 1);
}

void tst_CRadioButtonGroup::setButtonCheckedByID_unknownIdUnchecksAll()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    group.addButton(QStringLiteral("限价单"), 11, true);
    CRadioButton *pSecond = group.addButton(QStringLiteral("市价单"), 12);
    group.setButtonCheckedByID(99);
    QCOMPARE(group.getCheckedButtonID(), -1);
    // The remembered id is 99: a later check of 12 by the user is a change.
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    clickButton(pSecond);
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_CheckedChanged), 1);
}

void tst_CRadioButtonGroup::addingCheckedButton_unchecksPrevious()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    CRadioButton *pFirst = group.addButton(QStringLiteral("限价单"), 11, true);
    CRadioButton *pSecond = group.addButton(QStringLiteral("市价单"), 12, true);
    QVERIFY(!pFirst->isChecked());
    QVERIFY(pSecond->isChecked());
    QCOMPARE(group.getCheckedButtonID(), 12);
    QCOMPARE(m_pRecorder->count(CRadioButtonGroup::Event_CheckedChanged), 0);
}

void tst_CRadioButtonGroup::indexSetters_ignoreOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("negative") << -1;
    QTest::newRow("past end") << 2;
}

void tst_CRadioButtonGroup::indexSetters_ignoreOutOfRange()
{
    QFETCH(int, index);
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId);
    group.addButton(QStringLiteral("限价单"), 11, true);
    group.addButton(QStringLiteral("市价单"), 12);
    group.setButtonChecked(index);
    group.setButtonChecked(index, false);
    group.setButtonEnabled(index, false);
    QCOMPARE(group.getCheckedButtonID(), 11);
    QVERIFY(group.buttonAt(0)->isEnabled());
    QVERIFY(group.buttonAt(1)->isEnabled());
}

void tst_CRadioButtonGroup::setButtonVisible_appliesWhileHidden()
{
    const int nSpacing = 5;
    CRadioButtonGroup group(nullptr, kGroupId, nSpacing);
    group.addButton(QStringLiteral("限价单"), 11, true);
    group.addButton(QStringLiteral("市价单"), 12);
    group.addButton(QStringLiteral("止损单"), 13);
    QVERIFY(!group.isVisible());

    group.setButtonVisible(12, false);
    QVERIFY(group.buttonAt(1)->isHidden());
    QCOMPARE(group.getGroupWidth(), expectedWidth(group, nSpacing));
    QCOMPARE(group.width(), group.getGroupWidth());

    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QVERIFY(!group.buttonAt(1)->isVisible());
    // The third button sits right after the first, one gap away.
    QCOMPARE(group.buttonAt(2)->x(), group.buttonAt(0)->geometry().right() + 1 + nSpacing);

    group.setButtonVisible(12, true);
    QVERIFY(group.buttonAt(1)->isVisible());
    QCOMPARE(group.getGroupWidth(), expectedWidth(group, nSpacing));
}

void tst_CRadioButtonGroup::setButtonVisible_sameStateChangesNothing()
{
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId, 5);
    group.addButton(QStringLiteral("限价单"), 11, true);
    group.addButton(QStringLiteral("市价单"), 12);
    group.setButtonVisible(12, false);
    const int nWidth = group.getGroupWidth();
    group.setButtonVisible(12, false);
    group.setButtonVisible(77, false);
    QCOMPARE(group.getGroupWidth(), nWidth);
}

void tst_CRadioButtonGroup::scaleChange_widthIsVisibleButtonsPlusGaps()
{
    const int nSpacing = 4;
    CRadioButtonGroup group(m_pRecorder.get(), kGroupId, nSpacing, true);
    group.addButton(QStringLiteral("限价单"), 11, true, true);
    group.addButton(QStringLiteral("市价单"), 12, false, true);
    group.addButton(QStringLiteral("止损单"), 13, false, true);
    group.setButtonVisible(13, false);

    res()->setScale(1.5);
    const int nButton = res()->getSize(QStringLiteral("siz_std_radio_btn"));
    QCOMPARE(group.buttonAt(0)->width(), nButton);
    QCOMPARE(group.width(), 2 * nButton + nSpacing);
    QCOMPARE(group.getGroupWidth(), group.width());
    QCOMPARE(group.height(), res()->getSize(QStringLiteral("siz_combo_pushbutton_height")));
}

void tst_CRadioButtonGroup::callbackDeletingGroup_isSafe()
{
    QPointer<CRadioButtonGroup> pGroup = new CRadioButtonGroup(m_pRecorder.get(), kGroupId);
    pGroup->addButton(QStringLiteral("限价单"), 11, true);
    CRadioButton *pSecond = pGroup->addButton(QStringLiteral("市价单"), 12);
    pGroup->setChangeStateCallbackFunc([&pGroup](int, QString) { pGroup->deleteLater(); });
    m_pRecorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pRecorder.get()));
    clickButton(pSecond);
    QTRY_VERIFY(pGroup.isNull());
}

void tst_CRadioButtonGroup::standardButton_sheetFollowsThemeAndScale()
{
    CStandardRadioButton plain(QStringLiteral("限价单"), 1, m_pRecorder.get(), false);
    CStandardRadioButton scaled(QStringLiteral("市价单"), 2, m_pRecorder.get(), true);
    const QString qsLight = res()->getImagePath(QStringLiteral("img_radio_button_checked"));
    QVERIFY(plain.styleSheet().contains(qsLight));
    QVERIFY(
        plain.styleSheet().contains(QStringLiteral("QRadioButton::indicator:checked:disabled")));

    res()->loadTheme(QStringLiteral("dark"));
    const QString qsDark = res()->getImagePath(QStringLiteral("img_radio_button_checked"));
    QVERIFY(qsDark != qsLight);
    QVERIFY(plain.styleSheet().contains(qsDark));

    const QSize plainSize = plain.size();
    res()->setScale(1.25);
    QCOMPARE(plain.size(), plainSize);
    QCOMPARE(scaled.size(),
             QSize(res()->getSize(QStringLiteral("siz_std_radio_btn")),
                   res()->getSize(QStringLiteral("siz_std_radio_btn_height"))));
}

QTEST_MAIN(tst_CRadioButtonGroup)
#include "tst_cradiobuttongroup.moc"
