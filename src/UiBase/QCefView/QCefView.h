#pragma once

// A widget showing a web page in a real browser engine (Qt WebEngine). It
// navigates, shows HTML text at a given address, runs script in the page,
// reports load, address, title and key events to one registered callback and
// lets page scripts call the host:
//     wgHost.invokeMethod("name", arg1, arg2 ...)   -> onInvokeMethodNotify
//     wgHost.query("request").then(answer, error)    -> onQCefQueryRequest
// wgHost exists in every page from the start (no script to include).
// Browser and frame ids passed to onInvokeMethodNotify: 1 and 0 (one browser
// per view, calls come from the main frame).

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

#include "QCefView/CefBrowserEvent.h"
#include "QCefView/QCefQuery.h"

class QWebEngineView;
class QWebChannel;

namespace Wg {

class CCefBridge;

class QCefView : public QWidget
{
    Q_OBJECT
public:
    QCefView(const QString &qsUrl, QWidget *pParent = nullptr);
    ~QCefView() override;

    void loadUrl(const QString &qsUrl);
    // Shows qsHtml as the content of the address qsUrl (relative links in the
    // HTML resolve against it).
    void loadLocalHtmlCode(const QString &qsHtml, const QString &qsUrl);
    // Runs script in the page; the result, if wanted, arrives asynchronously.
    void executeJavaScript(const QString &qsScript);
    void executeJavaScript(const QString &qsScript, std::function<void(const QVariant &)> result);
    void setCefHandleEventFunc(CefHandleEventFunc func);

    QString currentUrl() const;
    // The engine's view, for hosts that need more than the calls above.
    QWebEngineView *webEngineView() const { return m_pView; }

protected:
    // A page called wgHost.invokeMethod(method, args...).
    virtual void onInvokeMethodNotify(int nBrowserId, int nFrameId, const QString &qsMethod,
                                      const QList<QVariant> &listArguments);
    // A page called wgHost.query(text); answer with query.reply(...). The
    // default answers nothing, so the page's promise stays pending.
    virtual void onQCefQueryRequest(const QCefQuery &query);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    friend class CCefBridge;
    void notify(ECefBrowserEventDef eEvent, const StCefBrowserEventParam &param);
    void watchFocusProxy();

    QWebEngineView *m_pView;
    QWebChannel *m_pChannel;
    CCefBridge *m_pBridge;
    CefHandleEventFunc m_funcEvent;
    QObject *m_pWatchedProxy = nullptr;
    // False from the start of destruction on; script answers check it.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};

} // namespace Wg
