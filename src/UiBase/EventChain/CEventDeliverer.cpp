#include "EventChain/CEventDeliverer.h"

#include <QWidget>

namespace Wg {

CEventDeliverer::CEventDeliverer(CEventDeliverer *pParent)
    : m_pParentDeliverer(pParent)
{
}

CEventDeliverer::~CEventDeliverer() = default;

void CEventDeliverer::setParentDeliverer(CEventDeliverer *pParent)
{
    m_pParentDeliverer = pParent == this ? nullptr : pParent;
}

CEventDeliverer *CEventDeliverer::parentDeliverer() const
{
    return m_pParentDeliverer;
}

bool CEventDeliverer::dispatchEvent(int nEventID, int nParam1, int nParam2,
                                    const QString &qsText, void *pData)
{
    if (handleEvent(nEventID, nParam1, nParam2, qsText, pData))
        return true;
    return deliverEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CEventDeliverer::deliverEvent(int nEventID, int nParam1, int nParam2,
                                   const QString &qsText, void *pData)
{
    // Bounded walk: a mis-linked cycle must not hang the GUI thread.
    int nGuard = 0;
    for (CEventDeliverer *p = parentDeliverer(); p && nGuard < 4096; p = p->parentDeliverer(), ++nGuard) {
        if (p->handleEvent(nEventID, nParam1, nParam2, qsText, pData))
            return true;
    }
    return false;
}

bool CEventDeliverer::handleEvent(int, int, int, const QString &, void *)
{
    return false;
}

CEventDeliverer *castEventDeliverer(QWidget *pWidget)
{
    return dynamic_cast<CEventDeliverer *>(pWidget);
}

CEventDeliverer *nearestAncestorDeliverer(const QWidget *pWidget)
{
    for (QWidget *p = pWidget ? pWidget->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (CEventDeliverer *pDeliverer = castEventDeliverer(p))
            return pDeliverer;
    }
    return nullptr;
}

} // namespace Wg
