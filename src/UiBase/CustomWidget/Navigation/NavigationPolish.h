#pragma once

// Polish on first show for the rows of the navigation widgets. Qt polishes a
// whole widget tree when its window is first shown, hidden rows included; a
// tree of thousands of rows mostly out of view or in folded branches then
// pays for rows nobody sees. A row keeps its polish pending while hidden and
// takes it just before it is first shown.

class QEvent;
class QWidget;

namespace Wg {
namespace NavigationPolish {

// Call first from the row's event(): true when pEvent is a polish that now
// waits (*pbPending set); the row then returns true without base handling.
bool defer(const QWidget *pWidget, const QEvent *pEvent, bool *pbPending);
// Call from the row's setVisible(true) and showEvent(): runs a waiting
// polish once.
void runPending(QWidget *pWidget, bool *pbPending);

} // namespace NavigationPolish
} // namespace Wg
