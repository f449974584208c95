#pragma once

// One request a page sent to the host with wgHost.query(text). The host
// answers it once with reply(); the page's promise then resolves with the
// response (success) or rejects with the error code and response text.
// A query copied around keeps pointing at the same request; a reply after
// the view is gone, or a second reply, is ignored.

#include <QMetaType>
#include <QPointer>
#include <QString>

namespace Wg {

class CCefBridge;

class QCefQuery
{
public:
    QCefQuery() = default;
    QCefQuery(CCefBridge *pBridge, qint64 nId, const QString &qsRequest);

    qint64 id() const { return m_nId; }
    QString request() const { return m_qsRequest; }
    bool isValid() const { return m_nId > 0; }

    // Answers the page. nError is passed to a rejected promise.
    void reply(bool bSuccess, const QString &qsResponse, int nError = 0) const;

private:
    QPointer<CCefBridge> m_pBridge;
    qint64 m_nId = 0;
    QString m_qsRequest;
};

} // namespace Wg

Q_DECLARE_METATYPE(Wg::QCefQuery)
