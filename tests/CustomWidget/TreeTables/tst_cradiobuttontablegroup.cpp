/*
 * Checks that a CRadioButtonTableGroup shows one table at a time and that its radio buttons choose
 * which. GroupHost shows a group of 500 by 300 under a recording owner, adds titled tables and
 * clicks buttons by index. The tests then compare table visibility, button state and ids, also
 * after clear() and with tables that are null or already deleted.
 */
#include <QAbstractButton>
#include <QTest>

#include "CoreWidgets/CBaseNormalTable.h"
#include "CoreWidgets/CRadioButton.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "TreeTables/CRadioButtonTableGroup.h"
#include "common/TestCommon.h"

using namespace Wg;

namespace {

struct GroupHost
{
    GroupHost()
    {
        owner.resize(500, 300);
        group = new CRadioButtonTableGroup(&owner);
        group->setGeometry(owner.rect());
        // Shown before a table is added, because isVisible() is false for any child of a hidden
        // window and the tests rest on it.
        owner.show();
        if (!QTest::qWaitForWindowExposed(&owner))
            qWarning("owner not exposed");
    }

    CBaseNormalTable *add(const QString &qsTitle)
    {
        // count() is read before the table is added, so a table's id equals the index of its
        // button: 0 for the first, 1 for the second.
        auto *pTable = new CBaseNormalTable(group->count(), group);
        group->addTable(qsTitle, pTable);
        return pTable;
    }

    void click(int nIndex)
    {
        QAbstractButton *pButton = group->button(nIndex);
        QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, pButton->height() / 2));
    }

    WgTest::CRecordingWidget owner;
    CRadioButtonTableGroup *group = nullptr;
};

} // namespace

class TestCRadioButtonTableGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WgTest::resetTheme(); }

    void firstTableShowsAtOnce();
    void clickingAButtonSwitchesTables();
    void clearStartsOverAtIdZero();
    void nullOrDeletedTablesAreSkipped();
};

void TestCRadioButtonTableGroup::firstTableShowsAtOnce()
{
    GroupHost host;
    CBaseNormalTable *pOrders = host.add(QStringLiteral("当日委托"));
    CBaseNormalTable *pTrades = host.add(QStringLiteral("当日成交"));
    // No click is needed: adding the first table checks its button and shows it, and adding a
    // second one leaves that choice alone.
    QVERIFY(pOrders->isVisible());
    QVERIFY(!pTrades->isVisible());
    QVERIFY(host.group->button(0)->isChecked());
    QCOMPARE(static_cast<CRadioButton *>(host.group->button(1))->getID(), 1);
    const int nRow = WgTest::res()->getSize(QStringLiteral("siz_rbtn_table_group_top_height"));
    QCOMPARE(host.group->buttonRow()->height(), nRow);
}

void TestCRadioButtonTableGroup::clickingAButtonSwitchesTables()
{
    GroupHost host;
    QList<CBaseNormalTable *> tables;
    for (const char *szTitle : { "当日委托", "当日成交", "持仓" })
        tables << host.add(QString::fromUtf8(szTitle));
    host.click(2);
    QVERIFY(host.group->button(2)->isChecked());
    QVERIFY(!host.group->button(0)->isChecked());
    QVERIFY(!tables.at(0)->isVisible());
    QVERIFY(!tables.at(1)->isVisible());
    QVERIFY(tables.at(2)->isVisible());
    const int nRow = host.group->buttonRow()->height();
    // The shown table takes what is left under the button row: the full width of 500 and 300 minus
    // the row height.
    QCOMPARE(tables.at(2)->geometry(), QRect(0, nRow, 500, 300 - nRow));
    // Records of the buttons stay inside the group.
    QCOMPARE(host.owner.count(CRadioButton::Event_CheckedChanged), 0);
}

void TestCRadioButtonTableGroup::clearStartsOverAtIdZero()
{
    GroupHost host;
    // QPointer turns null when the table is destroyed, which is how the test sees the deletion
    // without touching freed memory.
    QPointer<CBaseNormalTable> pOld = host.add(QStringLiteral("当日委托"));
    host.add(QStringLiteral("当日成交"));
    host.group->clear();
    QCOMPARE(host.group->count(), 0);
    // The count drops at once, but the old tables may be deleted later through the event queue, so
    // pending deletions are carried out before pOld is checked.
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pOld);
    CBaseNormalTable *pNew = host.add(QStringLiteral("持仓"));
    // After clear() the next table counts as the first again: id 0, button checked, table visible.
    QCOMPARE(static_cast<CRadioButton *>(host.group->button(0))->getID(), 0);
    QVERIFY(host.group->button(0)->isChecked());
    QVERIFY(pNew->isVisible());
}

void TestCRadioButtonTableGroup::nullOrDeletedTablesAreSkipped()
{
    GroupHost host;
    CBaseNormalTable *pOrders = host.add(QStringLiteral("当日委托"));
    // A null table still gets a button and uses up an index, so button 1 belongs to it and button
    // 2 to the table added next.
    host.group->addTable(QStringLiteral("空"), nullptr);
    CBaseNormalTable *pGone = host.add(QStringLiteral("持仓"));
    // Choosing the null table hides the current one and shows nothing in its place.
    host.click(1);
    QVERIFY(!pOrders->isVisible());
    QVERIFY(!pGone->isVisible());
    delete pGone;
    // The button outlives its table. Clicking it must not reach the deleted object or bring
    // another table back.
    host.click(2);
    QVERIFY(!pOrders->isVisible());
    host.group->clear(); // skips the null and the deleted table
    // Deleting the group also takes it out of owner's children, so owner does not delete it a
    // second time.
    delete host.group; // and so does the destructor
}

QTEST_MAIN(TestCRadioButtonTableGroup)
#include "tst_cradiobuttontablegroup.moc"
