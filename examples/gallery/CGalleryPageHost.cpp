#include "CGalleryPageHost.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "BaseUtils/WgLog.h"
#include "EventChain/EventIds.h"

CGalleryPageHost::CGalleryPageHost(QWidget *pParent)
    : Wg::CBaseWidget(QStringLiteral("gallery_page_host"), false, pParent)
{
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(this);
    pLayout->addWidget(m_pStack);
}

CGalleryPageHost::~CGalleryPageHost()
{
    // Pages go first, while this host is still whole: a widget that delivers
    // a record as it dies must find a live handler, not half a destroyed one.
    m_bTearingDown = true;
    for (Entry &entry : m_vecPages)
        delete entry.pWidget;
    m_vecPages.clear();
}

void CGalleryPageHost::addPage(const GalleryPageInfo &info)
{
    m_vecPages.append({ info, nullptr });
}

QWidget *CGalleryPageHost::page(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_vecPages.size())
        return nullptr;
    Entry &entry = m_vecPages[nIndex];
    if (!entry.pWidget) {
        // Built under the stack so its widgets find this host as they are made.
        {
            const QScopedValueRollback<bool> settingUp(m_bSettingUp, true);
            entry.pWidget = entry.info.pFactory ? entry.info.pFactory(m_pStack) : nullptr;
        }
        if (!entry.pWidget) {
            WG_LOG_ERROR(this, "page \"%1%\" has no widget; showing an empty page",
                         entry.info.qsTitle);
            entry.pWidget = new QLabel(entry.info.qsTitle, m_pStack);
        }
        m_pStack->addWidget(entry.pWidget);
        m_nUnsettled = nIndex;
    }
    return entry.pWidget;
}

void CGalleryPageHost::rebuildPages()
{
    const int nCurrent = m_nCurrent;
    {
        const QScopedValueRollback<bool> tearingDown(m_bTearingDown, true);
        for (Entry &entry : m_vecPages) {
            if (!entry.pWidget)
                continue;
            m_pStack->removeWidget(entry.pWidget);
            delete entry.pWidget;
        }
    }
    m_nCurrent = -1;
    m_nUnsettled = -1;
    showPage(nCurrent < 0 ? 0 : nCurrent);
}

void CGalleryPageHost::showPage(int nIndex)
{
    QWidget *pPage = page(nIndex);
    if (!pPage || nIndex == m_nCurrent)
        return;
    m_nCurrent = nIndex;
    if (m_nUnsettled == nIndex) {
        // First show: what the page does in its show events and the next
        // turn of the event loop is still its set-up.
        m_bSettingUp = true;
        QTimer::singleShot(0, this, [this] { m_bSettingUp = false; });
        m_nUnsettled = -1;
    }
    m_pStack->setCurrentWidget(pPage);
    emit sigPageShown(nIndex);
}

QString CGalleryPageHost::registeredSender(const QWidget *pWidget, int nEventID)
{
    const QList<Wg::EventIdInfo> entries = Wg::EventIds::entriesOf(nEventID);
    for (const QMetaObject *pMeta = pWidget->metaObject(); pMeta; pMeta = pMeta->superClass()) {
        const QString qsClass = QString::fromLatin1(pMeta->className());
        for (const Wg::EventIdInfo &info : entries) {
            if (qsClass == QStringLiteral("Wg::") + QLatin1String(info.pszSender))
                return qsClass;
        }
    }
    return QString();
}

bool CGalleryPageHost::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    if (m_bTearingDown || m_bSettingUp)
        return true;
    emit sigEventRecord(nEventID, nParam1, nParam2, qsText, describeData(pData, nEventID));
    return true;
}

QString CGalleryPageHost::describeData(void *pData, int nEventID) const
{
    if (!pData)
        return QStringLiteral("null");
    // Compared by address only: the pointer is never dereferenced, since it
    // need not point at a widget at all. Senders pass either their widget or
    // their deliverer part, which may sit at a different address.
    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.prepend(const_cast<CGalleryPageHost *>(this));
    for (QWidget *pWidget : widgets) {
        if (pData == static_cast<void *>(pWidget)
            || pData == static_cast<void *>(Wg::castEventDeliverer(pWidget))) {
            const QString qsName = pWidget->objectName();
            QString qsClass = QString::fromLatin1(pWidget->metaObject()->className());
            // A subclass of a registered sender names that sender too, so the
            // log can tell which of an id's senders it was.
            const QString qsSender = registeredSender(pWidget, nEventID);
            if (!qsSender.isEmpty() && qsSender != qsClass)
                qsClass += QStringLiteral(" < %1").arg(qsSender);
            return qsName.isEmpty() ? qsClass : QStringLiteral("%1 (%2)").arg(qsName, qsClass);
        }
    }
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(pData), 0, 16);
}
