#include "QCefView/QCefQuery.h"

#include "QCefView/CCefBridge.h"

namespace Wg {

QCefQuery::QCefQuery(CCefBridge *pBridge, qint64 nId, const QString &qsRequest)
    : m_pBridge(pBridge)
    , m_nId(nId)
    , m_qsRequest(qsRequest)
{
}

void QCefQuery::reply(bool bSuccess, const QString &qsResponse, int nError) const
{
    if (m_pBridge)
        m_pBridge->answer(m_nId, bSuccess, qsResponse, nError);
}

} // namespace Wg
