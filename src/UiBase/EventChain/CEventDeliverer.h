#pragma once

// Carries event records (id, param1, param2, text, data) up an ownership chain.
// deliverEvent() offers a record to the parent deliverer, then to its parent
// and so on, until some handleEvent() returns true. A handler that returns
// false, whether or not it called its base class, lets the record climb on.
// The chain is taken when the record is sent: a handler that re-parents or
// deletes widgets changes where later records go, not this one, and widgets
// destroyed meanwhile are skipped. A handler may delete the sender itself (a
// host closing a form on "committed"): senders touch nothing of themselves
// after a delivery that may have destroyed them, and records that Qt's own
// handling would outlive (a toggle, a typed character) are sent once Qt is
// done with the widget.

#include <QString>

class QObject;
class QWidget;

namespace Wg {

class CEventDeliverer
{
public:
    explicit CEventDeliverer(CEventDeliverer *pParent = nullptr);
    virtual ~CEventDeliverer();

    void setParentDeliverer(CEventDeliverer *pParent);
    // The deliverer a record goes to first; widgets re-resolve it from the
    // widget tree so it is never stale.
    virtual CEventDeliverer *parentDeliverer() const;
    // The object whose destruction takes this deliverer with it (watched
    // while a record climbs), or null. By default found by a type search;
    // widget deliverers answer directly.
    virtual QObject *guardObject() const;

    // Public entry for callers outside the chain (tests, hosts); same as
    // deliverEvent but starts at this object's own handler.
    bool dispatchEvent(int nEventID, int nParam1, int nParam2, const QString &qsText, void *pData);

protected:
    // Offers the record to the ancestors, never to this object's own handler.
    // True when some ancestor consumed it.
    bool deliverEvent(int nEventID, int nParam1 = 0, int nParam2 = 0,
                      const QString &qsText = QString(), void *pData = nullptr);
    // True = consumed. The base consumes nothing.
    virtual bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                             void *pData);

private:
    CEventDeliverer *m_pParentDeliverer;
};

// The deliverer of a widget, or null when the widget has none.
CEventDeliverer *castEventDeliverer(QWidget *pWidget);
// The deliverer of the nearest proper ancestor of pWidget that has one.
CEventDeliverer *nearestAncestorDeliverer(const QWidget *pWidget);

} // namespace Wg
