// The web view and its dialogs used as a careless host uses them: megabyte
// texts and texts beyond what the engine takes, broken UTF-16 in the reserved
// message, page queries answered late or twice, views deleted from their own
// signals, a password dialog deleted under its tip, and theme and scale
// changes while the dialogs are open. Each case ends with a clear result (a
// WARN line, a failed load, an ignored reply), never a hang, a crash or a
// sanitizer report.

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "ThemeStore/CUiResource.h"
#include "Web/CCefWebView.h"
#include "Web/CCheckPasswordWidget.h"
#include "Web/CModifyPasswordWidget.h"
#include "Web/CReservedMessageDialog.h"
#include "common/CLogCapture.h"
#include "common/TestCommon.h"
#include "common/WebTestMain.h"

using Wg::CCefWebView;
using Wg::QCefQuery;

namespace {

const int kTimeoutMs = 15000;
const int kWarn = 30000;

// UTF-16 code units of a text as the page sees them, comma separated, so that
// no conversion on the way back can mend a broken text.
QString unitsOf(const QString &qs)
{
    QStringList list;
    for (QChar c : qs)
        list << QString::number(c.unicode());
    return list.join(QLatin1Char(','));
}

const char kUnitsScript[]
    = "(function (s) { var a = []; for (var i = 0; i < s.length; ++i) a.push(s.charCodeAt(i));"
      " return a.join(','); })";

// A host page keeping what initData got, as code units.
const char kHostPage[] = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
function units(s) { var a = []; for (var i = 0; i < s.length; ++i) a.push(s.charCodeAt(i));
    return a.join(','); }
function initData(title, time, content) { window.got = [units(title), units(time),
    units(content)]; }
</script></head><body></body></html>)";

// Waits for one loadFinished and gives its value; false as well when none came.
bool loadResult(QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(kTimeoutMs))
        return false;
    return spy.first().first().toBool();
}

} // namespace

class tst_WebHostile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WgTest::resetTheme();
        Wg::CMessageTip::hideTip();
    }

    void bigHtml_showsOrFailsWithAWarning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 MB of ASCII") << QString(1 << 20, QLatin1Char('x')) << true;
        QTest::newRow("200 k CJK") << QString(200000, QChar(0x4EA4)) << true;
        QTest::newRow("4 MB of ASCII") << QString(4 << 20, QLatin1Char('x')) << false;
        // Nine address characters each once encoded: beyond the limit.
        QTest::newRow("300 k CJK") << QString(300000, QChar(0x4EA4)) << false;
    }
    // A text the engine can take shows whole; one beyond its limit gives a
    // WARN line and exactly one loadFinished(false), promptly.
    void bigHtml_showsOrFailsWithAWarning()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        CCefWebView view;
        view.resize(300, 200);
        view.show();
        QSignalSpy loaded(&view, &CCefWebView::loadFinished);
        WgTest::CLogCapture log("HwStdFile");
        const QString qsHtml
            = QStringLiteral("<body><p id='p'>") + text + QStringLiteral("</p></body>");
        view.setHtml(qsHtml);
        QCOMPARE(loadResult(loaded), shown);
        QTest::qWait(200);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(log.count(QStringLiteral("beyond what the engine shows"), kWarn), shown ? 0 : 1);
        if (shown)
            QCOMPARE(WgTest::evaluate(&view,
                                      QStringLiteral("document.getElementById('p')"
                                                     ".textContent.length"))
                         .toInt(),
                     text.size());
        // The view is still usable afterwards.
        loaded.clear();
        view.setHtml(QStringLiteral("<body><p id='p'>ok</p></body>"));
        QVERIFY(loadResult(loaded));
    }

    void loneSurrogates_reachInitDataExactly_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("content");
        // One row per kind of text: a file page takes the engine seconds to load.
        QTest::newRow("lone and reversed surrogates")
            << (QStringLiteral("停牌") + QChar(0xD83D))
            << (QString(QChar(0xDC00)) + QStringLiteral("08:30"))
            << (QStringLiteral("a") + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral("b")
                + QChar(0xD800));
        QTest::newRow("whole pairs")
            << (QString(QChar(0xD83D)) + QChar(0xDE00)) << QStringLiteral("08:30")
            << (QString(QChar(0xD83C)) + QChar(0xDF89));
    }
    // Title, time and content reach the host page's initData exactly, broken
    // UTF-16 included.
    void loneSurrogates_reachInitDataExactly()
    {
        QFETCH(QString, title);
        QFETCH(QString, time);
        QFETCH(QString, content);
        QTemporaryDir dir;
        const QString qsPage = dir.filePath(QStringLiteral("notice.html"));
        QFile file(qsPage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHostPage);
        file.close();
        Wg::CReservedMessageDialog dialog(false, nullptr);
        dialog.show();
        dialog.setMessage(title, time, content);
        dialog.load(QUrl::fromLocalFile(qsPage));
        CCefWebView *pView = dialog.webView();
        QVERIFY(QTest::qWaitFor(
            [&] {
                return WgTest::evaluate(pView, QStringLiteral("window.got !== undefined")).toBool();
            },
            kTimeoutMs));
        const QStringList got
            = WgTest::evaluate(pView, QStringLiteral("window.got")).toStringList();
        QCOMPARE(got, QStringList({ unitsOf(title), unitsOf(time), unitsOf(content) }));
        // The generated page shows the same texts as text.
        QSignalSpy loaded(pView, &CCefWebView::loadFinished);
        dialog.setMessage(title, time, content);
        QVERIFY(loadResult(loaded));
        const QString qsTitle
            = WgTest::evaluate(pView,
                               QLatin1String(kUnitsScript)
                                   + QStringLiteral("(document.querySelector('.title')"
                                                    ".textContent)"))
                  .toString();
        // A markup page is UTF-8: a lone surrogate there becomes one stand-in
        // character, whole pairs stay.
        QCOMPARE(qsTitle.count(QLatin1Char(',')), unitsOf(title).count(QLatin1Char(',')));
        if (QString::fromUtf8(title.toUtf8()) == title)
            QCOMPARE(qsTitle, unitsOf(title));
    }

    // A query answered after its view is gone, and a query answered twice:
    // the late and the second reply are ignored.
    void queryReplies_lateAndTwice_ignored()
    {
        QCefQuery kept;
        {
            CCefWebView view;
            view.show();
            QSignalSpy queried(&view, &CCefWebView::sigCefQueryRequestNotify);
            view.setHtml(QStringLiteral(
                "<script>window.answers = [];"
                "wgHost.query('positions').then(function (r) { window.answers.push(r); },"
                " function (e) { window.answers.push('error ' + e.code); });</script>"));
            QVERIFY(queried.wait(kTimeoutMs));
            kept = queried.first().first().value<QCefQuery>();
            QVERIFY(kept.isValid());
            kept.reply(true, QStringLiteral("first"));
            kept.reply(false, QStringLiteral("second"), 7);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return WgTest::evaluate(&view, QStringLiteral("window.answers.length")).toInt()
                        > 0;
                },
                kTimeoutMs));
            QTest::qWait(200);
            QCOMPARE(WgTest::evaluate(&view, QStringLiteral("window.answers")).toStringList(),
                     QStringList({ QStringLiteral("first") }));
            // A second query kept past the view's end.
            queried.clear();
            view.executeJavaScript(QStringLiteral("wgHost.query('orders');"));
            QVERIFY(queried.wait(kTimeoutMs));
            kept = queried.first().first().value<QCefQuery>();
        }
        kept.reply(true, QStringLiteral("too late"));
        kept.reply(false, QStringLiteral("again"), 1);
        QCOMPARE(kept.request(), QStringLiteral("orders"));
    }

    void viewDeletedFromItsOwnSignal_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("loadFinished") << QStringLiteral("loadFinished");
        QTest::newRow("titleChanged") << QStringLiteral("titleChanged");
        QTest::newRow("invoke method") << QStringLiteral("invoke");
        QTest::newRow("query") << QStringLiteral("query");
    }
    // The host deletes the view from a handler of its own signal; the page's
    // later calls and the engine's later reports find nothing dangling.
    void viewDeletedFromItsOwnSignal()
    {
        QFETCH(QString, signal);
        QPointer<CCefWebView> pView = new CCefWebView;
        pView->show();
        int nSeen = 0;
        const auto drop = [&] {
            ++nSeen;
            delete pView.data();
        };
        if (signal == QLatin1String("loadFinished"))
            connect(pView, &CCefWebView::loadFinished, this, drop);
        else if (signal == QLatin1String("titleChanged"))
            connect(pView, &CCefWebView::titleChanged, this, drop);
        else if (signal == QLatin1String("invoke"))
            connect(pView, &CCefWebView::sigInvokeMethodNotify, this, drop);
        else
            connect(pView, &CCefWebView::sigCefQueryRequestNotify, this,
                    [&](const QCefQuery &query) {
                        drop();
                        query.reply(true, QStringLiteral("after the view"));
                    });
        pView->setHtml(
            QStringLiteral("<head><title>行情</title></head><body><script>"
                           "wgHost.invokeMethod('refresh', 1); wgHost.invokeMethod('refresh', 2);"
                           "wgHost.query('a'); wgHost.query('b');</script></body>"));
        QVERIFY(QTest::qWaitFor([&] { return pView.isNull(); }, kTimeoutMs));
        QTest::qWait(300);
        QCOMPARE(nSeen, 1);
    }

    void passwordDialogDeletedWhileItsTipShows_data()
    {
        QTest::addColumn<bool>("check"); // the check dialog, else the change dialog
        QTest::newRow("change dialog") << false;
        QTest::newRow("check dialog") << true;
    }
    // A dialog deleted while its tip is up takes the tip with it.
    void passwordDialogDeletedWhileItsTipShows()
    {
        QFETCH(bool, check);
        WgTest::CRecordingWidget owner;
        owner.resize(400, 300);
        owner.show();
        QPointer<QWidget> pDialog;
        if (check)
            pDialog = new Wg::CCheckPasswordWidget(&owner);
        else
            pDialog = new Wg::CModifyPasswordWidget(&owner);
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(pDialog));
        auto *pOk = pDialog->findChild<Wg::CMediumNormalButton *>();
        QVERIFY(pOk);
        QTest::mouseClick(pOk, Qt::LeftButton); // empty fields: a tip
        QPointer<Wg::CMessageTip> pTip = Wg::CMessageTip::currentTip();
        QVERIFY(pTip);
        delete pDialog.data();
        QCoreApplication::processEvents();
        QVERIFY(!Wg::CMessageTip::currentTip() || !Wg::CMessageTip::currentTip()->isVisible());
        QTest::qWait(50);
        owner.grab();
    }

    // Theme and scale change while every dialog is open, a tip shown and a
    // page loaded: the dialogs follow and still work.
    void themeAndScaleChanges_withDialogsOpen()
    {
        WgTest::CRecordingWidget owner;
        owner.resize(400, 300);
        owner.show();
        auto *pCheck = new Wg::CCheckPasswordWidget(&owner);
        auto *pChange = new Wg::CModifyPasswordWidget(&owner);
        Wg::CReservedMessageDialog message(true, nullptr);
        pCheck->show();
        pChange->show();
        message.show();
        QSignalSpy loaded(message.webView(), &CCefWebView::loadFinished);
        message.setMessage(QStringLiteral("系统公告"), QStringLiteral("08:30"),
                           QStringLiteral("今日休市"));
        QVERIFY(loadResult(loaded));
        QTest::mouseClick(pCheck->findChild<Wg::CMediumNormalButton *>(), Qt::LeftButton);
        const QSize checkSize = pCheck->size();
        for (double dScale : { 1.5, 1.25, 1.0 }) {
            WgTest::res()->loadTheme(QStringLiteral("dark"));
            WgTest::res()->setScale(dScale);
            QCoreApplication::processEvents();
            owner.grab();
            message.grab();
            WgTest::res()->loadTheme(QStringLiteral("light"));
        }
        QCOMPARE(pCheck->size(), checkSize);
        // The message still reaches the page in the new theme.
        loaded.clear();
        message.setMessage(QStringLiteral("系统公告"), QStringLiteral("09:00"),
                           QStringLiteral("恢复交易"));
        QVERIFY(loadResult(loaded));
        QCOMPARE(WgTest::evaluate(message.webView(),
                                  QStringLiteral("document.querySelector('.update-time')"
                                                 ".textContent"))
                     .toString(),
                 QStringLiteral("09:00"));
    }
};

WG_WEB_TEST_MAIN(tst_WebHostile)
#include "tst_web_hostile.moc"
