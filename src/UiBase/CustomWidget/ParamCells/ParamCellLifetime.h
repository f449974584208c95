#pragma once

// What the parameter cells do so that a host may destroy them at any moment,
// written once for every cell kind.
// - Qt deletes a widget's children only in ~QWidget, after the cell's own part
//   is gone; a child that still has the focus then loses it, its edit runs
//   the validator's fix-up, and the validator's signals would reach slots of
//   a half-destroyed cell. detachChildren() in the destructors cuts them.
// - Qt reports a check box toggle or an edited text from inside its own
//   handlers and goes on using the widget afterwards, so a host that deletes
//   the cell from the record would pull the widget from under Qt. A cell
//   lets its children handle such events through a CChildEventGate, which
//   holds the cell's records back until Qt is done with the event.

#include <QList>
#include <QPointer>

#include <functional>

class QEvent;
class QObject;

namespace Wg {
namespace ParamCellLifetime {

// Disconnects every signal of pOwner's descendants (validators, edits, time
// edits, buttons, lists) from pOwner, and takes pOwner off their event
// filters, so nothing a child does while it dies reaches pOwner.
void detachChildren(QObject *pOwner);

} // namespace ParamCellLifetime

// Held by a cell; used from the cell's event filter on a child.
class CChildEventGate
{
public:
    // pTarget handles pEvent at once; what runOrDefer() held back meanwhile
    // runs afterwards, while pOwner lives. When pOwner (and so pTarget) did
    // not survive, the event is marked accepted so Qt hands it to no parent
    // of the deleted widget. True: the event was handled.
    bool dispatch(QObject *pOwner, QObject *pTarget, QEvent *pEvent);
    // Runs fnAction now, or after the child's event when inside one.
    void runOrDefer(const std::function<void()> &fnAction);
    bool isInside() const { return m_nDepth > 0; }
    // The events by which Qt toggles or clicks a button from inside its own
    // handler: mouse release, key press and release.
    static bool mayToggleButton(const QEvent *pEvent);

private:
    int m_nDepth = 0;
    QList<std::function<void()>> m_listDeferred;
};

} // namespace Wg
