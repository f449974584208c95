#include "QCefView/QCefView.h"

#include <QChildEvent>
#include <QFile>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "QCefView/CCefBridge.h"

namespace Wg {

namespace {

// Defines window.wgHost in every page before its own scripts run. Calls made
// before the channel is up are queued and sent once it is.
const char kHostScript[] = R"JS(
(function () {
    if (window.wgHost) return;
    var bridge = null, queued = [], pending = {}, nextId = 1;
    function whenReady(call) { if (bridge) call(); else queued.push(call); }
    window.wgHost = {
        invokeMethod: function (name) {
            var args = Array.prototype.slice.call(arguments, 1);
            whenReady(function () { bridge.invokeMethod(String(name), args); });
        },
        query: function (request) {
            return new Promise(function (resolve, reject) {
                var id = nextId++;
                pending[id] = { resolve: resolve, reject: reject };
                whenReady(function () { bridge.query(id, String(request)); });
            });
        }
    };
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.wgHostBridge;
        bridge.queryReply.connect(function (id, ok, response, error) {
            var p = pending[id];
            if (!p) return;
            delete pending[id];
            if (ok) p.resolve(response); else p.reject({ code: error, message: response });
        });
        var calls = queued; queued = [];
        calls.forEach(function (call) { call(); });
    });
})();
)JS";

QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

QCefView::QCefView(const QString &qsUrl, QWidget *pParent)
    : QWidget(pParent)
    , m_pView(new QWebEngineView(this))
    , m_pChannel(new QWebChannel(this))
    , m_pBridge(new CCefBridge(this))
{
    // Queries travel in signals (also queued ones) under both spellings.
    static const bool s_bRegistered = [] {
        qRegisterMetaType<QCefQuery>("QCefQuery");
        qRegisterMetaType<QCefQuery>("Wg::QCefQuery");
        return true;
    }();
    Q_UNUSED(s_bRegistered)

    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pView);

    m_pChannel->registerObject(QStringLiteral("wgHostBridge"), m_pBridge);
    QWebEnginePage *pPage = m_pView->page();
    pPage->setWebChannel(m_pChannel);
    QWebEngineScript script;
    script.setName(QStringLiteral("wgHost"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(channelLibrary() + QLatin1String(kHostScript));
    pPage->scripts().insert(script);

    connect(m_pView, &QWebEngineView::loadFinished, this, [this](bool bOk) {
        StCefBrowserEventParam param;
        param.qsUrl = currentUrl();
        param.qsTitle = m_pView->title();
        param.bOk = bOk;
        watchFocusProxy();
        notify(CefEvent_LoadFinished, param);
    });
    connect(m_pView, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        StCefBrowserEventParam param;
        param.qsUrl = url.toString();
        notify(CefEvent_UrlChanged, param);
    });
    connect(m_pView, &QWebEngineView::titleChanged, this, [this](const QString &qsTitle) {
        StCefBrowserEventParam param;
        param.qsUrl = currentUrl();
        param.qsTitle = qsTitle;
        notify(CefEvent_TitleChanged, param);
    });
    m_pView->installEventFilter(this);

    // The first navigation starts once construction is over, so that a
    // subclass's callback sees its address and load events too.
    if (!qsUrl.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, qsUrl] { loadUrl(qsUrl); }, Qt::QueuedConnection);
}

QCefView::~QCefView()
{
    // The engine may still report a finishing load, or answer a script,
    // while the view dies.
    *m_pAlive = false;
    m_pView->disconnect(this);
    m_funcEvent.clear();
    delete m_pView;
}

void QCefView::loadUrl(const QString &qsUrl)
{
    m_pView->setUrl(QUrl::fromUserInput(qsUrl));
}

void QCefView::loadLocalHtmlCode(const QString &qsHtml, const QString &qsUrl)
{
    m_pView->setHtml(qsHtml, QUrl(qsUrl));
}

void QCefView::executeJavaScript(const QString &qsScript)
{
    m_pView->page()->runJavaScript(qsScript);
}

void QCefView::executeJavaScript(const QString &qsScript,
                                 std::function<void(const QVariant &)> result)
{
    std::shared_ptr<bool> pAlive = m_pAlive;
    m_pView->page()->runJavaScript(qsScript, [pAlive, result](const QVariant &value) {
        if (*pAlive && result)
            result(value);
    });
}

void QCefView::setCefHandleEventFunc(CefHandleEventFunc func)
{
    m_funcEvent = std::move(func);
}

QString QCefView::currentUrl() const
{
    return m_pView->url().toString();
}

void QCefView::onInvokeMethodNotify(int, int, const QString &, const QList<QVariant> &) { }

void QCefView::onQCefQueryRequest(const QCefQuery &) { }

void QCefView::notify(ECefBrowserEventDef eEvent, const StCefBrowserEventParam &param)
{
    if (m_funcEvent)
        m_funcEvent(eEvent, param);
}

void QCefView::watchFocusProxy()
{
    // Keys go to the engine's render widget, which appears after the first
    // load and may be replaced by later ones.
    QObject *pProxy = m_pView->focusProxy();
    if (!pProxy || pProxy == m_pWatchedProxy)
        return;
    if (m_pWatchedProxy)
        m_pWatchedProxy->removeEventFilter(this);
    m_pWatchedProxy = pProxy;
    pProxy->installEventFilter(this);
    connect(pProxy, &QObject::destroyed, this, [this, pProxy] {
        if (m_pWatchedProxy == pProxy)
            m_pWatchedProxy = nullptr;
    });
}

bool QCefView::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == m_pView && pEvent->type() == QEvent::ChildAdded) {
        watchFocusProxy();
    } else if (pWatched == m_pWatchedProxy && pEvent->type() == QEvent::KeyPress) {
        const auto *pKey = static_cast<QKeyEvent *>(pEvent);
        const int nKey = pKey->key();
        const bool bModifierOnly = nKey == Qt::Key_Shift || nKey == Qt::Key_Control
            || nKey == Qt::Key_Alt || nKey == Qt::Key_Meta || nKey == 0 || nKey == Qt::Key_unknown;
        if (!bModifierOnly) {
            StCefBrowserEventParam param;
            param.qsUrl = currentUrl();
            param.keySequence = QKeySequence(nKey | int(pKey->modifiers()));
            notify(CefEvent_KeyPressed, param);
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

} // namespace Wg
