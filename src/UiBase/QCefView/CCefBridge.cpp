#include "QCefView/CCefBridge.h"

#include "QCefView/QCefView.h"

namespace Wg {

namespace {
// One browser per view; page calls come from its main frame.
constexpr int kBrowserId = 1;
constexpr int kMainFrameId = 0;
} // namespace

CCefBridge::CCefBridge(QCefView *pView)
    : QObject(pView)
    , m_pView(pView)
{
}

void CCefBridge::answer(qint64 nId, bool bSuccess, const QString &qsResponse, int nError)
{
    if (!m_setOpen.remove(nId))
        return;
    emit queryReply(nId, bSuccess, qsResponse, nError);
}

void CCefBridge::invokeMethod(const QString &qsMethod, const QVariantList &listArguments)
{
    m_pView->onInvokeMethodNotify(kBrowserId, kMainFrameId, qsMethod, listArguments);
}

void CCefBridge::query(qint64 nId, const QString &qsRequest)
{
    if (nId <= 0 || m_setOpen.contains(nId))
        return;
    m_setOpen.insert(nId);
    m_pView->onQCefQueryRequest(QCefQuery(this, nId, qsRequest));
}

} // namespace Wg
