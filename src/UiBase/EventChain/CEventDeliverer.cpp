/*
 * Carries an event record from one deliverer to the next until a handler consumes it.
 * dispatchEvent tries the object's own handler and then falls through to deliverEvent, which first
 * records the ancestors and only then calls their handlers. The two free functions find deliverers
 * by walking the widget tree instead of the stored parent link.
 */
#include "EventChain/CEventDeliverer.h"

#include <QPointer>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>

namespace Wg {

namespace {
// Deeper chains than any real widget tree; guards against mis-linked cycles.
constexpr int kMaxChainDepth = 4096;
} // namespace

CEventDeliverer::CEventDeliverer(CEventDeliverer *pParent)
    : m_pParentDeliverer(pParent)
{
}

CEventDeliverer::~CEventDeliverer() = default;

void CEventDeliverer::setParentDeliverer(CEventDeliverer *pParent)
{
    // Linking an object to itself stores null; longer loops are cut in deliverEvent.
    m_pParentDeliverer = pParent == this ? nullptr : pParent;
}

CEventDeliverer *CEventDeliverer::parentDeliverer() const
{
    return m_pParentDeliverer;
}

QObject *CEventDeliverer::guardObject() const
{
    return dynamic_cast<QObject *>(const_cast<CEventDeliverer *>(this));
}

bool CEventDeliverer::dispatchEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    // A handler that returns false must leave this object alive, because deliverEvent runs on it
    // next.
    if (handleEvent(nEventID, nParam1, nParam2, qsText, pData))
        return true;
    return deliverEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CEventDeliverer::deliverEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    // Take the chain before any handler runs: a handler may delete or
    // re-parent widgets on it. Widgets are watched so one destroyed meanwhile
    // is skipped; a mis-linked cycle ends the chain instead of hanging.
    struct Link
    {
        CEventDeliverer *pDeliverer;
        QPointer<QObject> guard;
        bool bWatched;
    };
    QVarLengthArray<Link, 16> chain;
    for (CEventDeliverer *p = parentDeliverer(); p && p != this && chain.size() < kMaxChainDepth;
         p = p->parentDeliverer()) {
        // Catches loops that bypass the sender: with parents B, C, B the chain ends as B, C.
        if (std::any_of(chain.begin(), chain.end(),
                        [p](const Link &link) { return link.pDeliverer == p; }))
            break;
        QObject *pObject = p->guardObject();
        // The flag separates a deliverer that never had a QObject, which is still called, from one
        // whose QObject is gone; the guard is null in both cases.
        chain.append({ p, QPointer<QObject>(pObject), pObject != nullptr });
    }
    for (const Link &link : chain) {
        if (link.bWatched && !link.guard)
            continue;
        if (link.pDeliverer->handleEvent(nEventID, nParam1, nParam2, qsText, pData))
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
    // Starts at the parent, so pWidget itself is never the answer.
    for (QWidget *p = pWidget ? pWidget->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (CEventDeliverer *pDeliverer = castEventDeliverer(p))
            return pDeliverer;
    }
    return nullptr;
}

} // namespace Wg
