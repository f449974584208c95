#include "Web/CCefWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResizeEvent>

#include <boost/bind/bind.hpp>

#include "BaseUtils/WgLog.h"

namespace Wg {

namespace {
const char kAboutBlank[] = "about:blank";
} // namespace

CCefWebView::CCefWebView(const QString &qsUrl, QWidget *pParent)
    : QCefView(qsUrl, pParent)
{
    init();
}

CCefWebView::CCefWebView(QWidget *pParent)
    : QCefView(QString(), pParent)
{
    init();
}

CCefWebView::~CCefWebView()
{
    setCefHandleEventFunc(CefHandleEventFunc());
}

QString CCefWebView::blankPageUrlFor(const QString &qsAppDir)
{
    QDir dir(qsAppDir);
    const QString qsFile
        = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../charts/emptyPage.html")));
    if (!QFileInfo::exists(qsFile))
        return QString();
    return QUrl::fromLocalFile(qsFile).toString(QUrl::FullyEncoded);
}

void CCefWebView::computeBlankPage()
{
    m_qsBlankPageUrl = blankPageUrlFor(QCoreApplication::applicationDirPath());
    if (m_qsBlankPageUrl.isEmpty()) {
        WG_LOG_WARN(this, "the blank page charts/emptyPage.html is missing beside %1%; using %2%",
                    QCoreApplication::applicationDirPath(), QString::fromLatin1(kAboutBlank));
        m_qsBlankPageUrl = QString::fromLatin1(kAboutBlank);
    }
}

void CCefWebView::init()
{
    computeBlankPage();
    setCefHandleEventFunc(boost::bind(&CCefWebView::cefHandleEvent, this, boost::placeholders::_1,
                                      boost::placeholders::_2));
}

void CCefWebView::load(const QUrl &url)
{
    m_bBlankLoading = false;
    loadUrl(url.toString());
}

void CCefWebView::loadPage(const QString &qsUrl)
{
    m_bBlankLoading = false;
    loadUrl(qsUrl);
}

void CCefWebView::setHtml(const QString &qsHtml)
{
    if (m_qsBlankPageUrl.isEmpty())
        computeBlankPage();
    m_qsPendingHtml = qsHtml;
    // One navigation serves every text set before it finishes.
    if (m_bBlankLoading)
        return;
    m_bBlankLoading = true;
    loadUrl(m_qsBlankPageUrl);
}

void CCefWebView::cefHandleEvent(ECefBrowserEventDef eEvent, StCefBrowserEventParam param)
{
    switch (eEvent) {
    case CefEvent_LoadFinished: {
        const bool bShowPending = m_bBlankLoading;
        m_bBlankLoading = false;
        emit loadFinished(param.bOk);
        if (bShowPending && !m_qsPendingHtml.isEmpty()) {
            const QString qsHtml = m_qsPendingHtml;
            m_qsPendingHtml.clear();
            loadLocalHtmlCode(qsHtml, m_qsBlankPageUrl);
        }
        break;
    }
    case CefEvent_UrlChanged:
        emit urlChanged(QUrl(param.qsUrl));
        break;
    case CefEvent_TitleChanged:
        emit titleChanged(param.qsTitle);
        break;
    case CefEvent_KeyPressed:
        if (param.keySequence.count() == 1)
            emit keyPressed(param.keySequence[0]);
        break;
    }
}

void CCefWebView::onInvokeMethodNotify(int nBrowserId, int nFrameId, const QString &qsMethod,
                                       const QList<QVariant> &listArguments)
{
    emit sigInvokeMethodNotify(nBrowserId, nFrameId, qsMethod, listArguments);
}

void CCefWebView::onQCefQueryRequest(const QCefQuery &query)
{
    emit sigCefQueryRequestNotify(query);
}

void CCefWebView::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
}

} // namespace Wg
