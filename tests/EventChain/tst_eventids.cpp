// The event-id registry: ordered, complete entries, names by id.

#include <QtTest>

#include <cstring>

#include "EventChain/EventIds.h"

using Wg::EventIdInfo;

class tst_EventIds : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreOrderedAndComplete();
    void eachSenderNamesAnIdOnce();
    void nameOf_data();
    void nameOf();
};

// The list must be sorted by id and, within one id, by sender name. Each entry is checked only
// against the one before it, which is enough to prove the whole order.
void tst_EventIds::entriesAreOrderedAndComplete()
{
    const QList<EventIdInfo> &list = Wg::EventIds::all();
    QVERIFY(!list.isEmpty());
    for (int i = 0; i < list.size(); ++i) {
        const EventIdInfo &info = list[i];
        QVERIFY2(std::strlen(info.pszSender) > 0 && std::strlen(info.pszName) > 0
                     && std::strlen(info.pszMeaning) > 0,
                 qPrintable(QString::number(info.nEventID)));
        QVERIFY2(QByteArray(info.pszName).startsWith("Event_"), info.pszName);
        if (i == 0)
            continue;
        const EventIdInfo &prev = list[i - 1];
        // Equal id and sender pass here because of the <=; such doubles are caught by
        // eachSenderNamesAnIdOnce.
        QVERIFY(prev.nEventID < info.nEventID
                || (prev.nEventID == info.nEventID
                    && std::strcmp(prev.pszSender, info.pszSender) <= 0));
    }
}

void tst_EventIds::eachSenderNamesAnIdOnce()
{
    // One sender, one row per id: a second row would be a copy or a clash.
    QSet<QPair<int, QByteArray>> seen;
    for (const EventIdInfo &info : Wg::EventIds::all()) {
        // The sender is copied into a QByteArray so that keys compare by content; bare char
        // pointers would compare by address.
        const QPair<int, QByteArray> key(info.nEventID, QByteArray(info.pszSender));
        QVERIFY2(!seen.contains(key), info.pszSender);
        seen.insert(key);
    }
}

void tst_EventIds::nameOf_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("button") << 5 << "CPushButton::Event_Clicked";
    QTest::newRow("line edit") << 99 << "CLineEdit::Event_EditingFinished";
    // An id without entries has an empty name, and nameOf takes its early exit for this row.
    QTest::newRow("unknown") << 100000 << "";
}

void tst_EventIds::nameOf()
{
    // Every sender of an id is named, joined by " / ".
    QFETCH(int, id);
    QFETCH(QString, expected);
    const QString qsName = Wg::EventIds::nameOf(id);
    if (expected.isEmpty()) {
        QVERIFY(qsName.isEmpty());
        return;
    }
    // Other senders may share the id, so the expected name only has to be one of the joined parts.
    QVERIFY2(qsName.split(QStringLiteral(" / ")).contains(expected), qPrintable(qsName));
    // A name for n entries holds n - 1 separators: two senders give one " / ", a single sender
    // none.
    QCOMPARE(qsName.count(QStringLiteral(" / ")), Wg::EventIds::entriesOf(id).size() - 1);
}

QTEST_APPLESS_MAIN(tst_EventIds)
#include "tst_eventids.moc"
