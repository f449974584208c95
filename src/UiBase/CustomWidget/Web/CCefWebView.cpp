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
// The engine navigates to a text handed over directly as a data address of
// the percent-encoded UTF-8, and refuses addresses beyond 2 MB characters.
const qint64 kMaxAddressChars = 2 * 1024 * 1024;
// Room for the address's "data:text/html;charset=UTF-8," head.
const qint64 kAddressHeadChars = 64;
// A UTF-16 unit is at most three UTF-8 bytes, each at most "%XX".
const qint64 kMaxAddressCharsPerUnit = 9;

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
        || c == '.' || c == '_' || c == '~';
}

// Characters of the data address the engine builds for qsHtml.
qint64 encodedAddressChars(const QString &qsHtml)
{
    const QByteArray baUtf8 = qsHtml.toUtf8();
    qint64 nChars = kAddressHeadChars;
    for (char c : baUtf8)
        nChars += isUnreserved(c) ? 1 : 3;
    return nChars;
}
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
    loadUrl(url.toString());
}

void CCefWebView::loadPage(const QString &qsUrl)
{
    loadUrl(qsUrl);
}

void CCefWebView::setHtml(const QString &qsHtml)
{
    if (m_qsBlankPageUrl.isEmpty())
        computeBlankPage();
    // Only texts that might be too long are measured; the engine reports the
    // load of a text too long as failed.
    if (qint64(qsHtml.size()) * kMaxAddressCharsPerUnit + kAddressHeadChars > kMaxAddressChars
        && encodedAddressChars(qsHtml) > kMaxAddressChars)
        WG_LOG_WARN(this, "an HTML text of %1% characters is beyond what the engine shows directly",
                    qsHtml.size());
    // The engine takes a text together with its address, so the text shows
    // at the blank page's address in one load instead of a load of the blank
    // page followed by a second one with the text.
    loadLocalHtmlCode(qsHtml, m_qsBlankPageUrl);
}

void CCefWebView::cefHandleEvent(ECefBrowserEventDef eEvent, StCefBrowserEventParam param)
{
    switch (eEvent) {
    case CefEvent_LoadFinished:
        emit loadFinished(param.bOk);
        break;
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
