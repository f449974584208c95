#pragma once

// The registry of event-record ids. Every id is declared once, by its sender,
// as a named constant (the sender's `EEventId` enumeration); receivers use
// that constant, never the bare number. This list names the whole id space
// so that logs and tools can print a name and a meaning beside a number. One
// number may mean different things for different senders (95, 112, 113 ...):
// such ids have one entry per sender, and a receiver tells them apart by who
// sent the record.

#include <QList>
#include <QString>

namespace Wg {

struct EventIdInfo
{
    int nEventID = 0;
    const char *pszSender = ""; // class that declares and sends it
    const char *pszName = ""; // the sender's constant
    const char *pszMeaning = ""; // one line: what param1, param2, text carry
};

namespace EventIds {

// Every registered entry, ordered by id, then by sender.
const QList<EventIdInfo> &all();
// The entries of one id (empty for an unknown id).
QList<EventIdInfo> entriesOf(int nEventID);
// "Sender::Name" joined by " / " for ids with several senders; empty when unknown.
QString nameOf(int nEventID);

} // namespace EventIds
} // namespace Wg
