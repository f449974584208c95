#include "Navigation/NavigationPolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace Wg {
namespace NavigationPolish {

bool defer(const QWidget *pWidget, const QEvent *pEvent, bool *pbPending)
{
    if (pEvent->type() != QEvent::Polish || *pbPending || pWidget->isVisible())
        return false;
    *pbPending = true;
    return true;
}

void runPending(QWidget *pWidget, bool *pbPending)
{
    if (!*pbPending)
        return;
    *pbPending = false;
    // The same event Qt would have sent, now let through to the base.
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(pWidget, &polish);
}

} // namespace NavigationPolish
} // namespace Wg
