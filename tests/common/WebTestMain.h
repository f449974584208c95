#pragma once

// main() for tests that start the browser engine: software rendering so they
// run on the offscreen platform, and the engine's sandbox turned off only when
// the tests run as root (the engine refuses to start as root otherwise).

#include <QApplication>
#include <QVariant>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace WgTest {

inline void prepareWebEngine()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The value of a script run in the page of pView (a QCefView or a view
// derived from it); invalid when the page gives no answer in time.
template<typename TView>
QVariant evaluate(TView *pView, const QString &qsScript, int nTimeoutMs = 15000)
{
    QVariant result;
    bool bDone = false;
    pView->executeJavaScript(qsScript, [&](const QVariant &v) {
        result = v;
        bDone = true;
    });
    if (!QTest::qWaitFor([&] { return bDone; }, nTimeoutMs))
        qWarning("no answer from the page to %s", qPrintable(qsScript));
    return result;
}

} // namespace WgTest

#define WG_WEB_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        WgTest::prepareWebEngine();                                                                \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
