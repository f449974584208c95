/*
 * Drives a real web view and checks what reaches the host: load, title and address events, calls
 * and queries from page script, and key presses. A probe subclass records these and gives fixed
 * answers to queries. Page work is asynchronous, so a test shows the view, loads a page, waits on
 * a condition while events are processed, and only then compares.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QWebEngineView>

#include "QCefView/QCefView.h"
#include "common/WebTestMain.h"

using Wg::ECefBrowserEventDef;
using Wg::QCefQuery;
using Wg::QCefView;
using Wg::StCefBrowserEventParam;

namespace {

// An upper limit, not a delay: the waits return as soon as their condition holds.
const int kLoadTimeoutMs = 15000;

struct Event
{
    ECefBrowserEventDef eEvent;
    StCefBrowserEventParam param;
};

// A view that notes its events and page calls, and answers queries with the
// request turned upper case (or an error for "fail").
class CProbeView : public QCefView
{
public:
    explicit CProbeView(const QString &qsUrl = QString())
        : QCefView(qsUrl)
    {
        // Set after the base constructor has been given the address, so an event sent
        // synchronously from that constructor would not be recorded. The lambda holds a plain
        // pointer to this view.
        setCefHandleEventFunc([this](ECefBrowserEventDef e, StCefBrowserEventParam p) {
            m_listEvents.append({ e, p });
        });
        resize(400, 300);
    }

    QList<Event> m_listEvents;
    QString m_qsMethod;
    QList<QVariant> m_listArguments;
    int m_nQueries = 0;

    // Returns copies in order of arrival, so first() is the earliest event of that kind and last()
    // the most recent.
    QList<Event> eventsOf(ECefBrowserEventDef e) const
    {
        QList<Event> list;
        for (const Event &ev : m_listEvents)
            if (ev.eEvent == e)
                list << ev;
        return list;
    }
    // Counts finished loads since the view was made, failed ones included, so callers check bOk
    // themselves. Returns false if the limit passes first.
    bool waitLoads(int nCount)
    {
        return QTest::qWaitFor([&] { return eventsOf(Wg::CefEvent_LoadFinished).size() >= nCount; },
                               kLoadTimeoutMs);
    }
    QVariant evaluate(const QString &qsScript) { return WgTest::evaluate(this, qsScript); }

protected:
    // Keeps only the latest call. Name and arguments are stored in one go, so a test that waits
    // for the name finds the arguments set as well.
    void onInvokeMethodNotify(int, int, const QString &qsMethod,
                              const QList<QVariant> &listArguments) override
    {
        m_qsMethod = qsMethod;
        m_listArguments = listArguments;
    }
    // Replies twice on purpose. The request "quote" is answered with "QUOTE", "fail" with code 7
    // and "refused", and the later reply must not change what the page sees.
    void onQCefQueryRequest(const QCefQuery &query) override
    {
        ++m_nQueries;
        if (query.request() == QLatin1String("fail"))
            query.reply(false, QStringLiteral("refused"), 7);
        else
            query.reply(true, query.request().toUpper());
        query.reply(true, QStringLiteral("a second answer is ignored"));
    }
};

// The file is closed when the local QFile goes out of scope, so the content is on disk before the
// returned path is loaded. The folder belongs to the caller and has to outlive the page.
QString writePage(QTemporaryDir &dir, const QString &qsName, const QString &qsHtml)
{
    const QString qsPath = dir.filePath(qsName);
    QFile file(qsPath);
    file.open(QIODevice::WriteOnly);
    file.write(qsHtml.toUtf8());
    return qsPath;
}

} // namespace

class tst_QCefView : public QObject
{
    Q_OBJECT

private slots:
    void localFileLoadsWithAddressAndTitle()
    {
        QTemporaryDir dir;
        const QString qsPath = writePage(
            dir, QStringLiteral("quote.html"),
            QStringLiteral("<html><head><title>行情</title></head><body>600000</body></html>"));
        CProbeView view(QUrl::fromLocalFile(qsPath).toString());
        view.show();
        QVERIFY(view.waitLoads(1));
        const Event loaded = view.eventsOf(Wg::CefEvent_LoadFinished).first();
        QVERIFY(loaded.param.bOk);
        // Compared as local paths, so a different spelling of the same file address does not fail
        // the test.
        QCOMPARE(QUrl(loaded.param.qsUrl).toLocalFile(), qsPath);
        // The title is reported by an event of its own, which need not have arrived when the load
        // finishes.
        QVERIFY(QTest::qWaitFor([&] { return !view.eventsOf(Wg::CefEvent_TitleChanged).isEmpty(); },
                                kLoadTimeoutMs));
        // Takes the latest title, as an earlier one may have been reported while the page was
        // still loading.
        QCOMPARE(view.eventsOf(Wg::CefEvent_TitleChanged).last().param.qsTitle,
                 QStringLiteral("行情"));
        QVERIFY(!view.eventsOf(Wg::CefEvent_UrlChanged).isEmpty());
    }

    void missingFileReportsFailure()
    {
        QTemporaryDir dir;
        CProbeView view(QUrl::fromLocalFile(dir.filePath(QStringLiteral("none.html"))).toString());
        view.show();
        QVERIFY(view.waitLoads(1));
        // A failed load still sends the finished event; only bOk tells it apart from a good one.
        QVERIFY(!view.eventsOf(Wg::CefEvent_LoadFinished).first().param.bOk);
    }

    void htmlTextShowsAtItsAddress()
    {
        CProbeView view;
        view.show();
        // The test creates no such file. The address merely labels the given text, and the page
        // must report it as its own location.
        view.loadLocalHtmlCode(QStringLiteral("<body><p id='p'>限价 10.25</p></body>"),
                               QStringLiteral("file:///orders/ticket.html"));
        QVERIFY(view.waitLoads(1));
        QCOMPARE(view.evaluate(QStringLiteral("document.getElementById('p').textContent")),
                 QVariant(QStringLiteral("限价 10.25")));
        QCOMPARE(view.evaluate(QStringLiteral("location.href")),
                 QVariant(QStringLiteral("file:///orders/ticket.html")));
    }

    void pageCallsReachTheHost()
    {
        CProbeView view;
        view.show();
        view.loadLocalHtmlCode(
            QStringLiteral("<script>wgHost.invokeMethod('placeOrder', '600000', 100, true);"
                           "</script>"),
            QStringLiteral("file:///host.html"));
        // The script runs while the page loads and its call comes over asynchronously, so the test
        // waits for the call itself and not for the load.
        QVERIFY(QTest::qWaitFor([&] { return !view.m_qsMethod.isEmpty(); }, kLoadTimeoutMs));
        QCOMPARE(view.m_qsMethod, QStringLiteral("placeOrder"));
        QCOMPARE(view.m_listArguments.size(), 3);
        QCOMPARE(view.m_listArguments.at(0).toString(), QStringLiteral("600000"));
        // Converted before comparing, because the value matters here and not which numeric type
        // the script number arrives as.
        QCOMPARE(view.m_listArguments.at(1).toInt(), 100);
        QCOMPARE(view.m_listArguments.at(2).toBool(), true);
    }

    void queriesAreAnsweredOnce_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("pageSees");
        QTest::newRow("answered") << QStringLiteral("quote") << QStringLiteral("ok:QUOTE");
        // Matches the probe's reply to "fail": the page joins the code and the message it receives
        // in the rejection.
        QTest::newRow("refused") << QStringLiteral("fail") << QStringLiteral("error:7:refused");
    }

    void queriesAreAnsweredOnce()
    {
        QFETCH(QString, request);
        QFETCH(QString, pageSees);
        CProbeView view;
        view.show();
        view.loadLocalHtmlCode(
            QStringLiteral(
                "<script>window.answer = '';"
                "wgHost.query('%1').then(function (r) { window.answer = 'ok:' + r; },"
                " function (e) { window.answer = 'error:' + e.code + ':' + e.message; });"
                "</script>")
                .arg(request),
            QStringLiteral("file:///query.html"));
        QVERIFY(view.waitLoads(1));
        // The page sets window.answer to an empty text first and fills it only when the promise
        // settles, which can be after the load has finished. Each round of the wait asks the page
        // again.
        QVERIFY(QTest::qWaitFor(
            [&] { return !view.evaluate(QStringLiteral("window.answer")).toString().isEmpty(); },
            kLoadTimeoutMs));
        QCOMPARE(view.evaluate(QStringLiteral("window.answer")).toString(), pageSees);
        // One request must reach the host once, although the probe replies to it twice.
        QCOMPARE(view.m_nQueries, 1);
    }

    void keysReachTheCallback()
    {
        CProbeView view;
        view.show();
        // The window has to be on screen before it can take keyboard input.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.loadLocalHtmlCode(QStringLiteral("<body><input id='i' autofocus></body>"),
                               QStringLiteral("file:///keys.html"));
        QVERIFY(view.waitLoads(1));
        // The web view hands its focus to an inner widget, and that widget receives the keys. It
        // is fetched after the load, when the page's widget exists, and a null pointer ends the
        // test here.
        QWidget *pProxy = view.webEngineView()->focusProxy();
        QVERIFY(pProxy);
        QTest::keyClick(pProxy, Qt::Key_F5);
        const QList<Event> keys = view.eventsOf(Wg::CefEvent_KeyPressed);
        // keyClick() sends a press and a release, but only the press may be reported.
        QCOMPARE(keys.size(), 1);
        QCOMPARE(keys.first().param.keySequence, QKeySequence(Qt::Key_F5));
    }

    void destroyedWhileLoading()
    {
        auto *pView = new CProbeView;
        pView->show();
        pView->loadLocalHtmlCode(QStringLiteral("<body>x</body>"),
                                 QStringLiteral("file:///x.html"));
        bool bCalled = false;
        // The callback writes to a local variable by reference, which is harmless only as long as
        // that variable lives.
        pView->executeJavaScript(QStringLiteral("1 + 1"),
                                 [&](const QVariant &) { bCalled = true; });
        delete pView;
        // Gives a late answer 200 ms to arrive. Deleting the view must drop the pending callback
        // instead of running it afterwards.
        QTest::qWait(200);
        QVERIFY(!bCalled);
    }
};

WG_WEB_TEST_MAIN(tst_QCefView)
#include "tst_qcefview.moc"
