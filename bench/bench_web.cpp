// Opening the reserved-message dialog until its page is painted with the
// message in it, against a plain QWebEngineView window loading the same
// HTML. The engine is warmed up first; each measure is a median.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cstdlib>
#include <functional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "BenchCommon.h"
#include "Web/CCefWebView.h"
#include "Web/CReservedMessageDialog.h"

namespace {

// Limits each waitFor call on its own, so waitPainted can take up to twice this: once for the
// load, once for the paint.
const int kTimeoutMs = 20000;

const char kTitle[] = "关于调整部分证券交易时间的通知";
const char kTime[] = "2027-01-04 08:30:00";

// Builds one numbered line per paragraph, counting from 1 and each ending in a newline; zero
// paragraphs give an empty string.
QString noticeBody(int nParagraphs)
{
    QString qs;
    for (int i = 0; i < nParagraphs; ++i)
        qs += QStringLiteral("第%1条：盘后固定价格交易时间调整为15:05至15:"
                             "30，申报数量应当为200股或其整数倍。\n")
                  .arg(i + 1);
    return qs;
}

// Counts paints of the engine's render widget once armed.
class CPaintWatch : public QObject
{
public:
    int m_nPaints = 0;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint || pEvent->type() == QEvent::UpdateRequest)
            ++m_nPaints;
        // The base class returns false, so the event still reaches the watched widget and it
        // paints as usual.
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// Polls the condition while running the event loop in slices of up to 5 ms. The condition is
// tested before the clock, so one that already holds returns true at once; false means the time
// ran out.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > kTimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Waits for nLoads finished loads of pView, then for its next paint.
bool waitPainted(QWebEngineView *pView, const int *pLoads, int nLoads)
{
    if (!waitFor([&] { return *pLoads >= nLoads; }))
        return false;
    CPaintWatch watch;
    // Fetched only after the load has finished. With no proxy there is nothing to watch, and the
    // finished load alone counts as success.
    QWidget *pProxy = pView->focusProxy();
    if (!pProxy)
        return true;
    pProxy->installEventFilter(&watch);
    // Requests a fresh paint: a static page may have painted before the filter was installed, and
    // the wait would then run to its timeout.
    pProxy->update();
    const bool bOk = waitFor([&] { return watch.m_nPaints > 0; });
    pProxy->removeEventFilter(&watch);
    return bOk;
}

double openDialog(int nParagraphs, bool *pOk)
{
    QElapsedTimer timer;
    timer.start();
    auto *pDialog = new Wg::CReservedMessageDialog(false, nullptr);
    int nLoads = 0;
    // Connected before setMessage so that no finished load is missed. The lambda holds a reference
    // to the local counter, so the dialog has to be deleted before this function returns.
    QObject::connect(pDialog->webView(), &Wg::CCefWebView::loadFinished, [&](bool) { ++nLoads; });
    pDialog->setMessage(QString::fromUtf8(kTitle), QString::fromUtf8(kTime),
                        noticeBody(nParagraphs));
    pDialog->show();
    *pOk = waitPainted(pDialog->webView()->webEngineView(), &nLoads, 1) && *pOk;
    // Read before the delete, so the returned time leaves out destruction.
    const double dMs = timer.nsecsElapsed() / 1.0e6;
    delete pDialog;
    return dMs;
}

double openPlainView(int nParagraphs, bool *pOk)
{
    // Built before the timer starts, so the returned time covers only the window, the load and the
    // paint.
    const QString qsHtml = Wg::CReservedMessageDialog::buildPage(
        QString::fromUtf8(kTitle), QString::fromUtf8(kTime),
        Wg::CReservedMessageDialog::convertContent(noticeBody(nParagraphs)));
    QElapsedTimer timer;
    timer.start();
    auto *pWindow = new QWidget;
    pWindow->setFixedSize(750, 540);
    auto *pLayout = new QVBoxLayout(pWindow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto *pView = new QWebEngineView(pWindow);
    pLayout->addWidget(pView);
    int nLoads = 0;
    QObject::connect(pView, &QWebEngineView::loadFinished, [&](bool) { ++nLoads; });
    // The base URL gives the page a local origin, against which relative references are resolved.
    pView->setHtml(qsHtml, QUrl(QStringLiteral("file:///")));
    pWindow->show();
    *pOk = waitPainted(pView, &nLoads, 1) && *pOk;
    const double dMs = timer.nsecsElapsed() / 1.0e6;
    delete pWindow;
    return dMs;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // Chromium refuses to start its sandbox as root. The variable must be set before the engine
    // starts.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    // A backend already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Has to be set before the QApplication is constructed to take effect.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    const int nRepeat = 20;
    // Can only go from true to false: each opening ANDs its result in, the warm-up ones included.
    bool bOk = true;
    // Warm the engine: its first page starts the browser processes.
    openPlainView(1, &bOk);
    openDialog(1, &bOk);

    bool bAll = true;
    for (int nParagraphs : { 5, 200 }) {
        const WgBench::Result r = WgBench::compare(
            nRepeat, [&] { openDialog(nParagraphs, &bOk); },
            [&] { openPlainView(nParagraphs, &bOk); });
        const QByteArray name
            = QStringLiteral("reserved message open, %1 paragraphs").arg(nParagraphs).toUtf8();
        // The report comes first in the expression, so it still runs and prints after an earlier
        // size has failed.
        bAll = WgBench::report(name.constData(), r, 1.2) && bAll;
    }
    if (!bOk)
        std::printf("bench reserved message: a page did not load or paint in time\n");
    return bAll && bOk ? EXIT_SUCCESS : EXIT_FAILURE;
}
