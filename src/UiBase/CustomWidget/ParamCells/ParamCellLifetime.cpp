/*
 * Lets a cell be destroyed while its children are still at work. One part cuts the children's ties
 * to their owner; the other delivers a child's event by hand and queues the owner's actions until
 * the outermost event is done.
 */
#include "ParamCells/ParamCellLifetime.h"

#include <QEvent>
#include <QObject>

namespace Wg {
namespace ParamCellLifetime {

void detachChildren(QObject *pOwner)
{
    if (!pOwner)
        return;
    const QList<QObject *> listDescendants = pOwner->findChildren<QObject *>();
    for (QObject *pChild : listDescendants) {
        QObject::disconnect(pChild, nullptr, pOwner, nullptr);
        pChild->removeEventFilter(pOwner);
    }
}

} // namespace ParamCellLifetime

bool CChildEventGate::dispatch(QObject *pOwner, QObject *pTarget, QEvent *pEvent)
{
    QPointer<QObject> pGuard(pOwner);
    ++m_nDepth;
    pTarget->event(pEvent);
    // The gate belongs to pOwner: nothing of it is touched once pOwner died.
    if (!pGuard) {
        pEvent->accept();
        return true;
    }
    // An event nested inside another leaves its actions queued; the outermost dispatch runs them.
    if (--m_nDepth > 0)
        return true;
    // Moved to a local because an action may delete the gate, or start another dispatch that fills
    // and drains the member during this loop.
    const QList<std::function<void()>> listActions = std::move(m_listDeferred);
    m_listDeferred.clear();
    for (const std::function<void()> &fnAction : listActions) {
        fnAction();
        if (!pGuard) {
            pEvent->accept();
            return true;
        }
    }
    return true;
}

bool CChildEventGate::mayToggleButton(const QEvent *pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

void CChildEventGate::runOrDefer(const std::function<void()> &fnAction)
{
    if (m_nDepth > 0)
        m_listDeferred.append(fnAction);
    else
        fnAction();
}

} // namespace Wg
