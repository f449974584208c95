/*
 * Checks that a menu action carries a number and a string and passes both on, with its checked
 * state, when it is triggered. Three tests fire the action directly and read the arguments from
 * signal spies. The fourth opens a real menu, clicks the middle item and reads what a receiver
 * object recorded. Each test builds its own actions, so the tests share no state and can run in
 * any order.
 */
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "UiHelpers/CParameterAction.h"

using Wg::CParameterAction;

// Receives the action's signal through a string-based connection, as menu owners
// with a slotTriggered(bool, int, QString) slot connect it.
class CReceiver : public QObject
{
    Q_OBJECT
public:
    // One entry per call, in order of arrival; the last element is the object that emitted the
    // signal.
    QList<std::tuple<bool, int, QString, QObject *>> calls;

public slots:
    void slotTriggered(bool bChecked, int nId, QString qsParam)
    {
        // sender() is only meaningful while the slot is running, so it has to be stored here and
        // cannot be asked for later by the test.
        calls.append({ bChecked, nId, qsParam, sender() });
    }
};

class TestCParameterAction : public QObject
{
    Q_OBJECT
private slots:
    void carriesIdAndPayload();
    void checkedStateFollows();
    void changedIdAndPayload();
    void chosenFromMenu();
};

void TestCParameterAction::carriesIdAndPayload()
{
    CParameterAction action(QStringLiteral("Limit"), 7, QStringLiteral("payload"));
    QCOMPARE(action.text(), QStringLiteral("Limit"));
    QCOMPARE(action.id(), 7);
    QCOMPARE(action.param(), QStringLiteral("payload"));

    // Both signals are named triggered. Qualifying each with its class picks the one with three
    // arguments or QAction's own with one.
    QSignalSpy spyOwn(&action, &CParameterAction::triggered);
    QSignalSpy spyPlain(&action, &QAction::triggered);
    action.trigger();
    QCOMPARE(spyOwn.count(), 1);
    // The action is not checkable, so the flag stays false.
    QCOMPARE(spyOwn.at(0).at(0).toBool(), false);
    QCOMPARE(spyOwn.at(0).at(1).toInt(), 7);
    QCOMPARE(spyOwn.at(0).at(2).toString(), QStringLiteral("payload"));
    // QAction's own signal still fires for plain connections.
    QCOMPARE(spyPlain.count(), 1);
}

void TestCParameterAction::checkedStateFollows()
{
    CParameterAction action(QStringLiteral("A"), 1, QStringLiteral("a"));
    action.setCheckable(true);
    QSignalSpy spy(&action, &CParameterAction::triggered);
    // Triggering a checkable action flips its state before the signal goes out, so the argument is
    // the new state: true the first time, false the second.
    action.trigger();
    action.trigger();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

void TestCParameterAction::changedIdAndPayload()
{
    CParameterAction action(QStringLiteral("A"), 1, QStringLiteral("a"));
    // Changed after construction but before the trigger; the signal must carry the values current
    // at that moment, not those given to the constructor.
    action.setId(42);
    action.setParam(QStringLiteral("b"));
    QSignalSpy spy(&action, &CParameterAction::triggered);
    action.trigger();
    QCOMPARE(spy.at(0).at(1).toInt(), 42);
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("b"));
}

void TestCParameterAction::chosenFromMenu()
{
    // Several items of one menu share one slot and tell themselves apart by id.
    QMenu menu;
    CReceiver receiver;
    QList<CParameterAction *> actions;
    const QStringList texts { QStringLiteral("Market"), QStringLiteral("Limit"),
                              QStringLiteral("Stop") };
    for (int i = 0; i < texts.size(); ++i) {
        // The menu is the parent and deletes the actions. Ids run from 100 to 102, so position and
        // id cannot be confused.
        auto *pAction = new CParameterAction(texts[i], 100 + i, texts[i], &menu);
        // A string-based connection is matched by its signature text at run time. A mismatch would
        // only make connect() return false, hence the check.
        QVERIFY(connect(pAction, SIGNAL(triggered(bool, int, QString)), &receiver,
                        SLOT(slotTriggered(bool, int, QString))));
        pAction->setCheckable(true);
        menu.addAction(pAction);
        actions.append(pAction);
    }

    menu.popup(QPoint(0, 0));
    // popup() returns at once, unlike exec(). The menu must be on screen before its item geometry
    // is used and a click is sent to it.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QRect rect = menu.actionGeometry(actions[1]);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, rect.center());

    // Exactly one call: the two neighbours share the slot and must stay silent.
    QCOMPARE(receiver.calls.size(), 1);
    const auto &call = receiver.calls.first();
    QCOMPARE(std::get<0>(call), true);
    // The second item, 100 + 1.
    QCOMPARE(std::get<1>(call), 101);
    QCOMPARE(std::get<2>(call), QStringLiteral("Limit"));
    QCOMPARE(std::get<3>(call), static_cast<QObject *>(actions[1]));
}

// Supplies the application object that QMenu needs before any widget is created.
QTEST_MAIN(TestCParameterAction)
#include "tst_cparameteraction.moc"
