/*
 * Tests how event records climb the widget tree. A record starts at the nearest ancestor of its
 * sender that is a deliverer and goes on upwards until a handler returns true or no deliverer is
 * left; the sender gets back whether it was consumed. CChainWidget plays the sender and the links
 * in between, CRecordingNode the top that keeps what arrives. The tests then reparent or destroy
 * widgets between and even during deliveries to see which chain a record follows. Root widgets
 * live on the stack and delete the children created with new.
 */
#include <QtTest>

#include <QPointer>
#include <QWidget>

#include <functional>

#include "EventChain/CEventDeliverer.h"
#include "common/EventRecord.h"

namespace {

// A plain widget that is a node of the chain, its parent found through the
// widget tree on each use as the library's widgets do.
class CNodeWidget : public QWidget, public Wg::CEventDeliverer
{
public:
    explicit CNodeWidget(QWidget *pParent = nullptr)
        : QWidget(pParent)
    {
    }
    // The parent is worked out anew at each call and nothing is cached, so setParent on this
    // widget or on a plain one above it needs no update here.
    Wg::CEventDeliverer *parentDeliverer() const override
    {
        return Wg::nearestAncestorDeliverer(this);
    }
};

using WgTest::Record;

// The top of a chain: keeps what reaches it, consumes the ids it is told to.
class CRecordingNode : public CNodeWidget
{
public:
    using CNodeWidget::CNodeWidget;

    // In order of arrival. pData is kept as the bare pointer, so it may be followed only while the
    // sender's data is alive.
    QList<Record> records;
    // Empty unless a test fills it, in which case the node records everything and consumes
    // nothing.
    QList<int> m_listConsume;

    QList<int> ids() const
    {
        QList<int> list;
        for (const Record &r : records)
            list << r.nEventID;
        return list;
    }
    int count(int nEventID) const { return ids().count(nEventID); }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // Recording comes before the decision, so a consumed record is in the list too.
        records.append({ nEventID, nParam1, nParam2, qsText, pData });
        return m_listConsume.contains(nEventID);
    }
};

// The smallest event-capable widget: sends records on request, notes what
// reaches its own handler and lets a test decide what the handler does.
class CChainWidget : public CNodeWidget
{
public:
    using Handler = std::function<bool(CChainWidget *, int nEventID, int nParam2)>;

    explicit CChainWidget(QWidget *pParent = nullptr)
        : CNodeWidget(pParent)
    {
    }

    // Delivery begins above this widget: its own handler is not called. The result is true if a
    // handler further up consumed the record, and false also when there is no deliverer above.
    bool send(int nEventID, int nParam1 = 0, int nParam2 = 0, const QString &qsText = QString(),
              void *pData = nullptr)
    {
        return deliverEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

    // Ids that reached this widget's own handler, in order; what it sends itself does not show up
    // here.
    QList<int> m_listSeen;
    // Decides whether a record is consumed. Left empty, the decision falls to the base class's
    // handleEvent.
    Handler m_handler;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // Noted before the handler runs, so the id is listed whatever the handler then does,
        // including sending further records.
        m_listSeen << nEventID;
        if (m_handler)
            return m_handler(this, nEventID, nParam2);
        return CNodeWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
};

} // namespace

class tst_CEventDeliverer : public QObject
{
    Q_OBJECT

private slots:
    void castEventDeliverer();
    void climbsToNearestDeliverer_data();
    void climbsToNearestDeliverer();
    void passOnOrConsume_data();
    void passOnOrConsume();
    void neverToTheSender();
    void noDelivererAbove();
    void relinksAfterSetParent();
    void followsAnAncestorMovedToAnotherTree();
    void handlerDeliversSameId_data();
    void handlerDeliversSameId();
    void ancestorDestroyedByAHandler();
    void dispatchStartsAtOwnHandler();
};

void tst_CEventDeliverer::castEventDeliverer()
{
    QWidget plain;
    CChainWidget chain;
    QCOMPARE(Wg::castEventDeliverer(&plain), static_cast<Wg::CEventDeliverer *>(nullptr));
    // CEventDeliverer is the second base after QWidget, so its part of the object need not start
    // at the widget's address. The static_cast gives the adjusted pointer that the function has to
    // return.
    QCOMPARE(Wg::castEventDeliverer(&chain), static_cast<Wg::CEventDeliverer *>(&chain));
    QCOMPARE(Wg::castEventDeliverer(nullptr), static_cast<Wg::CEventDeliverer *>(nullptr));
}

void tst_CEventDeliverer::climbsToNearestDeliverer_data()
{
    QTest::addColumn<int>("nPlainBetween");
    QTest::newRow("direct child") << 0;
    QTest::newRow("one plain widget between") << 1;
    QTest::newRow("three plain widgets between") << 3;
}

void tst_CEventDeliverer::climbsToNearestDeliverer()
{
    QFETCH(int, nPlainBetween);
    CRecordingNode top;
    QWidget *pParent = &top;
    // With 3 the tree is top, three plain widgets, sender; the plain ones have to be skipped
    // without ending the climb.
    for (int i = 0; i < nPlainBetween; ++i)
        pParent = new QWidget(pParent);
    auto *pSender = new CChainWidget(pParent);

    int nData = 0;
    // False because top has no ids to consume. The arguments all differ, one of them negative, so
    // a swapped or dropped parameter would show below.
    QVERIFY(!pSender->send(42, 7, -3, QStringLiteral("文本"), &nData));

    QCOMPARE(top.records.size(), 1);
    const Record &r = top.records.front();
    QCOMPARE(r.nEventID, 42);
    QCOMPARE(r.nParam1, 7);
    QCOMPARE(r.nParam2, -3);
    QCOMPARE(r.qsText, QStringLiteral("文本"));
    QCOMPARE(r.pData, static_cast<void *>(&nData));
}

void tst_CEventDeliverer::passOnOrConsume_data()
{
    QTest::addColumn<bool>("bMiddleConsumes");
    QTest::addColumn<bool>("bTopConsumes");
    QTest::addColumn<bool>("bConsumed");
    QTest::addColumn<int>("nTopCount");
    QTest::newRow("middle passes, top passes") << false << false << false << 1;
    QTest::newRow("middle passes, top consumes") << false << true << true << 1;
    // Once the middle consumes the record the climb stops, so top counts 0 and its own setting no
    // longer matters.
    QTest::newRow("middle consumes") << true << false << true << 0;
}

void tst_CEventDeliverer::passOnOrConsume()
{
    QFETCH(bool, bMiddleConsumes);
    QFETCH(bool, bTopConsumes);
    QFETCH(bool, bConsumed);
    QFETCH(int, nTopCount);

    CRecordingNode top;
    if (bTopConsumes)
        top.m_listConsume << 5;
    // A plain widget is put between each pair of links, so every step of the chain also has to
    // skip one.
    auto *pMiddle = new CChainWidget(new QWidget(&top));
    pMiddle->m_handler = [bMiddleConsumes](CChainWidget *, int, int) { return bMiddleConsumes; };
    auto *pSender = new CChainWidget(new QWidget(pMiddle));

    QCOMPARE(pSender->send(5), bConsumed);
    QCOMPARE(pMiddle->m_listSeen, QList<int> { 5 });
    QCOMPARE(top.count(5), nTopCount);
}

void tst_CEventDeliverer::neverToTheSender()
{
    CRecordingNode top;
    auto *pSender = new CChainWidget(&top);
    // Even a sender that would consume its own record never sees it.
    pSender->m_handler = [](CChainWidget *, int, int) { return true; };
    // The handler above would return true, so a result of false proves that it was not asked.
    QVERIFY(!pSender->send(9));
    QVERIFY(pSender->m_listSeen.isEmpty());
    QCOMPARE(top.count(9), 1);
}

void tst_CEventDeliverer::noDelivererAbove()
{
    QWidget plainTop;
    auto *pSender = new CChainWidget(new QWidget(&plainTop));
    // With only plain widgets above, or no parent at all as for the orphan below, nobody can
    // consume the record and the answer is false.
    QVERIFY(!pSender->send(9));
    CChainWidget orphan;
    QVERIFY(!orphan.send(9));
}

void tst_CEventDeliverer::relinksAfterSetParent()
{
    CRecordingNode first;
    CRecordingNode second;
    auto *pSender = new CChainWidget(&first);
    pSender->send(1);

    // The new parent is a plain widget inside second, so the link has to be found by climbing
    // again from the new place.
    pSender->setParent(new QWidget(&second));
    pSender->send(2);
    QCOMPARE(first.ids(), QList<int> { 1 });
    QCOMPARE(second.ids(), QList<int> { 2 });

    // Without a parent the record goes nowhere.
    pSender->setParent(nullptr);
    QVERIFY(!pSender->send(3));
    QCOMPARE(first.ids(), QList<int> { 1 });
    QCOMPARE(second.ids(), QList<int> { 2 });
    // After setParent(nullptr) no widget owns the sender any more, so the test has to delete it.
    delete pSender;
}

void tst_CEventDeliverer::followsAnAncestorMovedToAnotherTree()
{
    // The sender itself gets no ParentChange when a plain ancestor moves; the
    // chain must still follow the widget tree as it is now.
    CRecordingNode first;
    CRecordingNode second;
    auto *pPlain = new QWidget(&first);
    auto *pSender = new CChainWidget(pPlain);
    // Only pPlain changes its parent; the sender stays its child and moves along.
    pPlain->setParent(&second);
    pSender->send(4);
    QCOMPARE(first.records.size(), 0);
    QCOMPARE(second.ids(), QList<int> { 4 });
}

void tst_CEventDeliverer::handlerDeliversSameId_data()
{
    QTest::addColumn<bool>("bConsumeOriginal");
    QTest::addColumn<QList<int>>("topParam2");
    // The middle sends its own record with nParam2 raised from 0 to 1 and stops the original, so
    // top sees only 1.
    QTest::newRow("re-sent, original consumed") << true << QList<int> { 1 };
    // The nested delivery runs to its end inside the handler, before the original goes on. Top
    // therefore gets 1 first and the original 0 second.
    QTest::newRow("re-sent, original passed on") << false << QList<int> { 1, 0 };
}

void tst_CEventDeliverer::handlerDeliversSameId()
{
    QFETCH(bool, bConsumeOriginal);
    QFETCH(QList<int>, topParam2);

    CRecordingNode top;
    auto *pMiddle = new CChainWidget(&top);
    // A composite turns its child's record into one of its own with the same id.
    pMiddle->m_handler = [bConsumeOriginal](CChainWidget *pSelf, int nEventID, int nParam2) {
        // Sending the same id from within the handler does not recurse, because the new record
        // starts above pSelf.
        pSelf->send(nEventID, 0, nParam2 + 1);
        return bConsumeOriginal;
    };
    auto *pSender = new CChainWidget(pMiddle);
    pSender->send(112, 0, 0);

    // The middle widget saw only the child's record, not its own.
    QCOMPARE(pMiddle->m_listSeen, QList<int> { 112 });
    QList<int> listParam2;
    for (const Record &r : top.records)
        listParam2 << r.nParam2;
    QCOMPARE(listParam2, topParam2);
}

void tst_CEventDeliverer::ancestorDestroyedByAHandler()
{
    CRecordingNode top;
    CRecordingNode other;
    auto *pUpper = new CChainWidget(&top);
    // QPointer turns null when its object is destroyed, which lets the test confirm the deletion
    // without touching the dangling pUpper.
    QPointer<CChainWidget> upperGuard(pUpper);
    auto *pMiddle = new CChainWidget(pUpper);
    auto *pSender = new CChainWidget(pMiddle);
    // The handler moves its own branch elsewhere and destroys the old ancestor.
    pMiddle->m_handler = [&](CChainWidget *pSelf, int, int) {
        // The move has to come before the delete: as a child of pUpper, pSelf would be destroyed
        // with it while its handler is still running.
        pSelf->setParent(&other);
        delete pUpper;
        return false;
    };
    // The handler returned false, so the climb had to continue past the destroyed pUpper to top,
    // which consumes nothing.
    QVERIFY(!pSender->send(6));
    QVERIFY(upperGuard.isNull());
    // The record finished the chain it was sent on, minus the destroyed link.
    QCOMPARE(top.ids(), QList<int> { 6 });
    QCOMPARE(other.records.size(), 0);
    // Later records follow the new tree.
    pMiddle->m_handler = nullptr;
    // The handler has been cleared first, as a second run would delete pUpper again. The record
    // now climbs from pMiddle to its new parent.
    pSender->send(8);
    QCOMPARE(other.ids(), QList<int> { 8 });
}

// Unlike a sent record, a dispatched one is offered to the widget itself first. Id 1 is consumed
// there and never reaches top; id 2 is refused and climbs on, and since top does not consume it
// either the result is false.
void tst_CEventDeliverer::dispatchStartsAtOwnHandler()
{
    CRecordingNode top;
    auto *pWidget = new CChainWidget(&top);
    pWidget->m_handler = [](CChainWidget *, int nEventID, int) { return nEventID == 1; };
    QVERIFY(pWidget->dispatchEvent(1, 0, 0, QString(), nullptr));
    QVERIFY(!pWidget->dispatchEvent(2, 0, 0, QString(), nullptr));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(pWidget->m_listSeen, (QList<int> { 1, 2 }));
    QCOMPARE(top.ids(), QList<int> { 2 });
}

QTEST_MAIN(tst_CEventDeliverer)
#include "tst_ceventdeliverer.moc"
