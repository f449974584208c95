#pragma once

// A web view for the library's dialogs: the browser's event callback as Qt
// signals, HTML text shown inside a local blank page (so relative paths and
// page scripts behave as in a file), and page-to-host calls relayed as
// signals. The blank page is "charts/emptyPage.html" one folder above the
// application's; when that file is missing, "about:blank" is used and a WARN
// line says so.

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "QCefView/QCefView.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CCefWebView : public QCefView, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    CCefWebView(const QString &qsUrl, QWidget *pParent);
    explicit CCefWebView(QWidget *pParent = nullptr);
    ~CCefWebView() override;

    void load(const QUrl &url);
    void loadPage(const QString &qsUrl);
    // Shows qsHtml as the content of the blank page's address (relative
    // links resolve beside it); a later call replaces a text still loading.
    // One load, one loadFinished. A text whose percent-encoded UTF-8 passes
    // 2 MB (the engine's limit: about 2 M ASCII letters, 230 k CJK
    // characters) does not show: a WARN line says so and loadFinished
    // reports false.
    void setHtml(const QString &qsHtml);

    QString blankPageUrl() const { return m_qsBlankPageUrl; }
    // The blank page address for an application in qsAppDir: the file
    // "charts/emptyPage.html" in the folder above, as a file URL (folders
    // with '#', '%' or '?' stay intact). Empty when the file does not exist.
    static QString blankPageUrlFor(const QString &qsAppDir);

signals:
    void loadFinished(bool bOk);
    void titleChanged(const QString &qsTitle);
    void urlChanged(const QUrl &url);
    void keyPressed(int nKey);
    void sigInvokeMethodNotify(int nBrowserId, int nFrameId, const QString &qsMethod,
                               const QList<QVariant> &listArguments);
    void sigCefQueryRequestNotify(const QCefQuery &query);

protected:
    void init();
    void cefHandleEvent(ECefBrowserEventDef eEvent, StCefBrowserEventParam param);
    void onInvokeMethodNotify(int nBrowserId, int nFrameId, const QString &qsMethod,
                              const QList<QVariant> &listArguments) override;
    void onQCefQueryRequest(const QCefQuery &query) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void computeBlankPage();

    QString m_qsBlankPageUrl;
};

} // namespace Wg
