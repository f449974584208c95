/*
 * Gives QTableView the event-delivering behaviour through a specialisation of CEventWidgetT, and
 * keeps one optional inner widget placed over the table. The setters store the widget and its
 * placement mode, and resetInnerWidgetGeometry() applies them at once and again on each resize.
 * Records go to a parent deliverer, taken from the parent at construction and looked up again when
 * the parent changes.
 */
#include "CoreWidgets/CEventTableView.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace Wg {

CEventWidgetT<QTableView>::CEventWidgetT(QWidget *pParent, Qt::WindowFlags flags)
    : QTableView(pParent)
    , CEventDeliverer(castEventDeliverer(pParent))
{
    // QTableView's constructor takes no window flags, so they are set afterwards, and only if
    // there are some.
    if (flags)
        setWindowFlags(flags);
}

CEventWidgetT<QTableView>::~CEventWidgetT() = default;

void CEventWidgetT<QTableView>::setInnerFixWidget(QWidget *pWidget)
{
    m_pInnerWidget = pWidget;
    // A fixed widget keeps its own size and is centred; the margins are not used in this mode. A
    // null pWidget ends the placement of the former widget but does not hide it.
    m_nLeft = m_nTop = m_nRight = m_nBottom = -1;
    m_bStretch = false;
    setChild(pWidget);
    resetInnerWidgetGeometry(size());
}

void CEventWidgetT<QTableView>::setInnerStretchWidget(QWidget *pWidget, int nLeft, int nTop,
                                                      int nRight, int nBottom)
{
    m_pInnerWidget = pWidget;
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nRight = nRight;
    m_nBottom = nBottom;
    m_bStretch = true;
    setChild(pWidget);
    resetInnerWidgetGeometry(size());
}

void CEventWidgetT<QTableView>::resetInnerWidgetGeometry(QSize size)
{
    QWidget *pWidget = m_pInnerWidget.data();
    if (!pWidget)
        return;
    if (m_bStretch) {
        // In a view of 200 by 100 with margins of 10, the widget gets 180 by 80 at 10, 10. A fixed
        // widget 50 wide is centred at x 75.
        pWidget->setGeometry(m_nLeft, m_nTop, size.width() - m_nRight - m_nLeft,
                             size.height() - m_nBottom - m_nTop);
    } else {
        pWidget->move((size.width() - pWidget->width()) / 2,
                      (size.height() - pWidget->height()) / 2);
    }
    // Over the viewport and the scroll bars, which are children too.
    pWidget->raise();
}

void CEventWidgetT<QTableView>::setChild(QWidget *pWidget)
{
    // setParent() hides the widget, so a re-parented one must be shown again by the caller. The
    // check avoids that for a widget already in the view.
    if (pWidget && pWidget->parentWidget() != this && pWidget != this)
        pWidget->setParent(this);
}

void CEventWidgetT<QTableView>::grabMouseSafely()
{
    // Qt lets only a visible widget grab the mouse.
    if (isVisible())
        grabMouse();
}

bool CEventWidgetT<QTableView>::hasChildWidget(const QWidget *pWidget) const
{
    return hasChildWidget(this, pWidget);
}

bool CEventWidgetT<QTableView>::hasChildWidget(const QWidget *pParent, const QWidget *pWidget)
{
    if (!pParent || !pWidget)
        return false;
    // The walk starts at the parent, so a widget does not count as its own child, while deeper
    // descendants do.
    for (const QWidget *p = pWidget->parentWidget(); p; p = p->parentWidget()) {
        if (p == pParent)
            return true;
    }
    return false;
}

void CEventWidgetT<QTableView>::enumChildrenRecursive(QWidget *pWidget,
                                                      boost::function<void(QWidget *)> fn)
{
    if (!pWidget || !fn)
        return;
    // A parent is visited before its children, so children that fn adds here are visited too. fn
    // must not delete widgets of the tree, since their pointers are used after it returns.
    fn(pWidget);
    // A copy of the list: fn may create or re-parent children.
    const QObjectList children = pWidget->children();
    for (QObject *pChild : children) {
        if (pChild->isWidgetType())
            enumChildrenRecursive(static_cast<QWidget *>(pChild), fn);
    }
}

CEventDeliverer *CEventWidgetT<QTableView>::parentDeliverer() const
{
    return nearestAncestorDeliverer(this);
}

void CEventWidgetT<QTableView>::changeEvent(QEvent *pEvent)
{
    QTableView::changeEvent(pEvent);
    // Without this, records would still go to the former parent's deliverer after the view is
    // moved.
    if (pEvent->type() == QEvent::ParentChange)
        setParentDeliverer(nearestAncestorDeliverer(this));
}

void CEventWidgetT<QTableView>::showEvent(QShowEvent *pEvent)
{
    QTableView::showEvent(pEvent);
    m_bInShow = true;
}

void CEventWidgetT<QTableView>::hideEvent(QHideEvent *pEvent)
{
    QTableView::hideEvent(pEvent);
    m_bInShow = false;
}

void CEventWidgetT<QTableView>::focusInEvent(QFocusEvent *pEvent)
{
    QTableView::focusInEvent(pEvent);
    deliverEvent(Event_FocusIn, 0, 0, QString(), this);
}

void CEventWidgetT<QTableView>::resizeEvent(QResizeEvent *pEvent)
{
    QTableView::resizeEvent(pEvent);
    // The event is the viewport's; the inner widget lives in the view's
    // coordinates, so it takes the view's own size.
    resetInnerWidgetGeometry(size());
}

} // namespace Wg
