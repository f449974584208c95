/*
 * Checks a web view against a real page engine: how it finds its blank page, loads HTML and
 * addresses, and passes keys and calls from the page on as signals. Most tests show a view, attach
 * a spy before starting the load and then wait for the signal, because loading is asynchronous.
 * Page content is read back by running script in the page. The key test needs no page, as it hands
 * an event straight to the view's callback.
 */
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>

#include "Web/CCefWebView.h"
#include "common/WebTestMain.h"

using Wg::CCefWebView;

namespace {

// An upper limit for a slow engine start. The waits end as soon as the signal or condition
// arrives.
const int kTimeoutMs = 15000;

// Opens the protected callback to the tests.
class CTestWebView : public CCefWebView
{
public:
    using CCefWebView::CCefWebView;
    using CCefWebView::cefHandleEvent;

    QVariant evaluate(const QString &qsScript) { return WgTest::evaluate(this, qsScript); }
};

// Creates the folders first, since opening a file for writing does not. True means that the file
// exists and has content.
bool touch(const QString &qsPath)
{
    QDir().mkpath(QFileInfo(qsPath).absolutePath());
    QFile file(qsPath);
    return file.open(QIODevice::WriteOnly) && file.write("<html></html>") > 0;
}

} // namespace

class tst_CCefWebView : public QObject
{
    Q_OBJECT

private slots:
    void blankPageAddress_data()
    {
        // In a URL, # starts the fragment, ? starts the query and %20 decodes to a space. An
        // address made by plain joining of strings would lose or change part of such a folder
        // name.
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << QStringLiteral("App");
        QTest::newRow("hash percent question") << QStringLiteral("A#1 %20?x");
        QTest::newRow("chinese and space") << QStringLiteral("交易 终端");
    }
    void blankPageAddress()
    {
        QFETCH(QString, folder);
        QTemporaryDir tmp;
        const QString qsRoot = tmp.filePath(folder);
        const QString qsPage = qsRoot + QStringLiteral("/charts/emptyPage.html");
        QVERIFY(touch(qsPage));
        // The page is looked up from the program folder: for root/bin it is
        // root/charts/emptyPage.html. The bin folder itself is not created here, only its path is
        // used.
        const QString qsUrl = CCefWebView::blankPageUrlFor(qsRoot + QStringLiteral("/bin"));
        QVERIFY(qsUrl.startsWith(QStringLiteral("file:///")));
        // Going back from URL to path must give the very same name, which proves the escaping of
        // the special characters.
        QCOMPARE(QUrl(qsUrl).toLocalFile(), qsPage);
    }

    void missingBlankPageFallsBack()
    {
        QTemporaryDir tmp;
        // Nothing was created beside bin, so the result is an empty string instead of an address
        // that cannot load.
        QVERIFY(CCefWebView::blankPageUrlFor(tmp.filePath(QStringLiteral("bin"))).isEmpty());
    }

    void shippedBlankPageIsFound()
    {
        CTestWebView view;
        QVERIFY2(view.blankPageUrl().endsWith(QStringLiteral("/charts/emptyPage.html")),
                 qPrintable(view.blankPageUrl()));
    }

    void lastHtmlBeforeLoadWins()
    {
        CTestWebView view;
        view.resize(300, 200);
        view.show();
        QSignalSpy loaded(&view, &CCefWebView::loadFinished);
        view.setHtml(QStringLiteral("<body><p id='p'>first</p></body>"));
        // Set before the first page could load, so it must replace it and not queue behind it.
        view.setHtml(QStringLiteral("<body><p id='p'>second</p></body>"));
        QVERIFY(loaded.wait(kTimeoutMs));
        // A late second loadFinished would arrive in this pause. Without it the count of 1 could
        // pass too early.
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(view.evaluate(QStringLiteral("document.getElementById('p').textContent")),
                 QVariant(QStringLiteral("second")));
        QVERIFY(loaded.at(0).at(0).toBool());
        // Shown at the blank page's address, so relative links resolve beside it.
        QCOMPARE(view.evaluate(QStringLiteral("location.href")).toString(), view.blankPageUrl());
    }

    void failedLoadIsReported()
    {
        QTemporaryDir tmp;
        CTestWebView view;
        view.show();
        QSignalSpy loaded(&view, &CCefWebView::loadFinished);
        view.load(QUrl::fromLocalFile(tmp.filePath(QStringLiteral("missing.html"))));
        QVERIFY(loaded.wait(kTimeoutMs));
        // A failed load still emits the signal, with false, so callers waiting for the end of a
        // load are not left hanging.
        QCOMPARE(loaded.first().first().toBool(), false);
    }

    void keysOfOneStroke_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<int>("emitted");
        QTest::newRow("one key") << QKeySequence(Qt::CTRL + Qt::Key_F) << 1;
        // A sequence of two strokes cannot be given as a single key code, so no signal is expected
        // for it.
        QTest::newRow("two keys") << QKeySequence(Qt::CTRL + Qt::Key_K, Qt::Key_C) << 0;
    }
    void keysOfOneStroke()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(int, emitted);
        CTestWebView view;
        QSignalSpy keys(&view, &CCefWebView::keyPressed);
        Wg::StCefBrowserEventParam param;
        param.keySequence = sequence;
        // The event is handed to the callback directly, which avoids depending on focus and on a
        // loaded page.
        view.cefHandleEvent(Wg::CefEvent_KeyPressed, param);
        QCOMPARE(keys.count(), emitted);
        if (emitted)
            QCOMPARE(keys.first().first().toInt(), sequence[0]);
    }

    void pageCallsAreRelayed()
    {
        CTestWebView view;
        view.show();
        QSignalSpy invoked(&view, &CCefWebView::sigInvokeMethodNotify);
        QSignalSpy queried(&view, &CCefWebView::sigCefQueryRequestNotify);
        view.setHtml(QStringLiteral("<script>wgHost.invokeMethod('refresh', 1);"
                                    "wgHost.query('positions');</script>"));
        // The script runs while the page loads and its two calls arrive as separate signals, so
        // the wait ends only when both are there.
        QVERIFY(QTest::qWaitFor([&] { return invoked.count() && queried.count(); }, kTimeoutMs));
        // The method name is the third argument of the signal. The query comes wrapped in an
        // object that holds the request text.
        QCOMPARE(invoked.first().at(2).toString(), QStringLiteral("refresh"));
        QCOMPARE(queried.first().first().value<Wg::QCefQuery>().request(),
                 QStringLiteral("positions"));
    }
};

WG_WEB_TEST_MAIN(tst_CCefWebView)
#include "tst_ccefwebview.moc"
