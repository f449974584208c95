#pragma once

// The host object a page reaches through the web channel as "wgHost": page
// scripts call invokeMethod(name, args) and query(id, request); answers go
// back as the queryReply signal, which the injected page script turns into
// resolved or rejected promises. Internal to QCefView.

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>

namespace Wg {

class QCefView;

class CCefBridge : public QObject
{
    Q_OBJECT
public:
    explicit CCefBridge(QCefView *pView);

    // Called by QCefQuery::reply; a query is answered once.
    void answer(qint64 nId, bool bSuccess, const QString &qsResponse, int nError);

    Q_INVOKABLE void invokeMethod(const QString &qsMethod, const QVariantList &listArguments);
    Q_INVOKABLE void query(qint64 nId, const QString &qsRequest);

signals:
    void queryReply(qint64 nId, bool bSuccess, const QString &qsResponse, int nError);

private:
    QCefView *m_pView;
    QSet<qint64> m_setOpen;
};

} // namespace Wg
