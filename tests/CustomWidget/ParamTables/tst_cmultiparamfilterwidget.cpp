/*
 * Tests the filter pop-up of a parameter table, mainly its Default button and the record 239 it
 * sends to its owner. PopupHost shows an owner and a pop-up with one of four names ticked, then
 * clears the owner's log so that a test sees just what its own clicks cause. The owner can reply
 * to 239 by calling setFilter on the pop-up while the record is still being handled. The final
 * choice travels another way, through the callback given to showFilter, whose calls are gathered
 * in answers.
 */
#include <QSignalSpy>
#include <QTest>

#include "CoreWidgets/CBaseHpfColumnDrawListWidget.h"
#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSmallNoNormalButton.h"
#include "CoreWidgets/CWidgetList.h"
#include "ParamTables/CMultiParamFilterWidget.h"
#include "common/TestCommon.h"

using Wg::CMultiParamFilterWidget;

namespace {

const QList<QString> kNames = { QStringLiteral("开始时间"), QStringLiteral("结束时间"),
                                QStringLiteral("参与率"), QStringLiteral("限价") };

// An owner that answers 239 the way a table owner does: it ticks its default
// rows (set in m_setDefaults) in the pop-up that sent it.
class COwner : public WgTest::CRecordingWidget
{
public:
    CMultiParamFilterWidget *m_pPopup = nullptr;
    QSet<QString> m_setDefaults;
    // Off by default, so that tests can watch the record without the ticks changing in reply.
    bool m_bAnswer239 = false;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // The reply happens inside the event, before it is logged, so the ticks have changed by
        // the time the click returns.
        if (nEventID == CMultiParamFilterWidget::Event_FilterButton && m_bAnswer239 && m_pPopup)
            m_pPopup->setFilter(m_setDefaults);
        // The base class still logs the record and decides the return value, whether or not a
        // reply was made.
        return WgTest::CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

struct PopupHost
{
    explicit PopupHost(QList<QString> names = kNames,
                       QList<QString> checked = { QStringLiteral("开始时间") })
    {
        owner.resize(300, 200);
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
        popup = new CMultiParamFilterWidget(&owner);
        owner.m_pPopup = popup;
        // The callback captures this, so a PopupHost must stay at the address where it was built.
        popup->showFilter(
            owner.mapToGlobal(QPoint(10, 10)), 0, false, names, checked,
            [this](int, int nMode, QSet<QString> &set) {
                // The set comes in by reference; the pair keeps a copy that outlasts the call.
                answers.append({ nMode, set });
            },
            QList<QString>());
        if (!QTest::qWaitForWindowExposed(popup))
            qWarning("pop-up not exposed");
        // Drops whatever was logged while the windows were being shown, so the counts in the tests
        // start from zero.
        owner.clear();
    }

    void click(QWidget *pWidget)
    {
        QTest::mouseClick(pWidget, Qt::LeftButton, Qt::NoModifier, pWidget->rect().center());
    }

    COwner owner;
    CMultiParamFilterWidget *popup = nullptr;
    QList<QPair<int, QSet<QString>>> answers;
};

} // namespace

class TestCMultiParamFilterWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void defaultButtonEndsTheBar();
    void defaultButtonSendsRecord239();
    void selectAllFollowsTheCountOfNames_data();
    void selectAllFollowsTheCountOfNames();
    void ownerAnswersDefaultByTicking();
    void okAlsoSends239AndAnswers();
    void otherRecordsStayInside();
    void setFilterTicksExactly();
};

void TestCMultiParamFilterWidget::defaultButtonEndsTheBar()
{
    PopupHost host;
    Wg::CSmallNoNormalButton *pDefault = host.popup->defaultButton();
    QVERIFY(pDefault);
    QCOMPARE(pDefault->text(), QStringLiteral("默认"));
    QCOMPARE(pDefault->getID(), 0);
    QCOMPARE(pDefault->width(), 30);
    Wg::CWidgetList *pBar = host.popup->buttonBar();
    QCOMPARE(pBar->widgetAt(pBar->count() - 1), pDefault);
    QVERIFY(!pBar->isFixedSize(pBar->count() - 2)); // the stretch before it
    // Right-aligned: it ends where the bar ends.
    QCOMPARE(pDefault->geometry().right(), pBar->width() - 1 - pBar->margin().right());
    QVERIFY(pDefault->x() > host.popup->cancelButton()->geometry().right());
}

void TestCMultiParamFilterWidget::defaultButtonSendsRecord239()
{
    PopupHost host;
    host.click(host.popup->defaultButton());
    QCOMPARE(host.owner.count(239), 1);
    const WgTest::Record r = host.owner.recordsOf(239).first();
    QCOMPARE(r.nParam1, 0);
    QCOMPARE(r.nParam2, 0);
    QVERIFY(r.qsText.isEmpty());
    QVERIFY(!r.pData);
    // The click itself is the pop-up's.
    QCOMPARE(host.owner.count(5), 0);
    // Default neither gives an answer nor closes the pop-up; the user goes on choosing.
    QVERIFY(host.answers.isEmpty());
    QVERIFY(host.popup->isVisible());
}

void TestCMultiParamFilterWidget::selectAllFollowsTheCountOfNames_data()
{
    QTest::addColumn<QList<QString>>("names");
    QTest::addColumn<QList<QString>>("checked");
    QTest::addColumn<bool>("selectAll");
    QTest::newRow("all ticked") << kNames << kNames << true;
    // Three of the four names are ticked, which must leave the select-all box clear.
    QTest::newRow("some ticked") << kNames << kNames.mid(1) << false;
    // Two rows of one name are one entry.
    QTest::newRow("repeated name, all ticked")
        << (kNames + QList<QString>({ QStringLiteral("限价") })) << kNames << true;
}

void TestCMultiParamFilterWidget::selectAllFollowsTheCountOfNames()
{
    QFETCH(QList<QString>, names);
    QFETCH(QList<QString>, checked);
    QFETCH(bool, selectAll);
    PopupHost host(names, checked);
    // The owner does not reply here, so the state of the select-all box comes from the pop-up
    // alone.
    host.click(host.popup->defaultButton());
    QCOMPARE(host.popup->selectAllCheckBox()->isChecked(), selectAll);
}

void TestCMultiParamFilterWidget::ownerAnswersDefaultByTicking()
{
    PopupHost host;
    host.owner.m_bAnswer239 = true;
    host.owner.m_setDefaults = QSet<QString>(kNames.begin(), kNames.end());
    QVERIFY(!host.popup->selectAllCheckBox()->isChecked());
    host.click(host.popup->defaultButton());
    QCOMPARE(host.popup->checkList()->getCheckList(), host.owner.m_setDefaults);
    QVERIFY(host.popup->selectAllCheckBox()->isChecked());

    // Goes from four ticks to one, which shows that a reply replaces the ticks instead of adding
    // to them, and that the select-all box follows downwards too.
    host.owner.m_setDefaults = { QStringLiteral("参与率") };
    host.click(host.popup->defaultButton());
    QCOMPARE(host.popup->checkList()->getCheckList(), host.owner.m_setDefaults);
    QVERIFY(!host.popup->selectAllCheckBox()->isChecked());
}

void TestCMultiParamFilterWidget::okAlsoSends239AndAnswers()
{
    PopupHost host;
    // One name is ticked at the start, so this click ticks the other three.
    host.click(host.popup->selectAllCheckBox());
    host.click(host.popup->okButton());
    // OK sends the same record as Default, but it also calls the callback once and hides the
    // pop-up.
    QCOMPARE(host.owner.count(239), 1);
    QCOMPARE(host.answers.size(), 1);
    QCOMPARE(host.answers.first().first, 0);
    QCOMPARE(host.answers.first().second, QSet<QString>(kNames.begin(), kNames.end()));
    QVERIFY(!host.popup->isVisible());
}

void TestCMultiParamFilterWidget::otherRecordsStayInside()
{
    PopupHost host;
    host.click(host.popup->selectAllCheckBox());
    QTest::mouseClick(host.popup->checkList(), Qt::LeftButton, Qt::NoModifier,
                      host.popup->checkList()->rowRect(0).center());
    host.click(host.popup->cancelButton());
    // Comparing the whole list of ids proves that the three clicks together let exactly one record
    // out.
    QCOMPARE(host.owner.ids(), QList<int>({ 239 }));
    // Cancelling throws away the changed ticks, and the callback is not called.
    QVERIFY(host.answers.isEmpty());
}

void TestCMultiParamFilterWidget::setFilterTicksExactly()
{
    PopupHost host;
    // The name ticked at the start is not in this set, so it must lose its tick.
    host.popup->setFilter({ QStringLiteral("结束时间"), QStringLiteral("限价") });
    QCOMPARE(host.popup->checkList()->getCheckList(),
             QSet<QString>({ QStringLiteral("结束时间"), QStringLiteral("限价") }));
    // An empty set is a valid filter and clears every tick; it does not mean "leave as is".
    host.popup->setFilter({});
    QVERIFY(host.popup->checkList()->getCheckList().isEmpty());
}

QTEST_MAIN(TestCMultiParamFilterWidget)
#include "tst_cmultiparamfilterwidget.moc"
