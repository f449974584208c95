#pragma once

// A Qt widget class T that can deliver event records: its deliverer is the
// nearest ancestor widget that has one, found afresh on each delivery, so a
// re-parented widget delivers to its new ancestors.

#include <QEvent>
#include <QWidget>

#include <type_traits>

#include "EventChain/CEventDeliverer.h"

class QTableView;

namespace Wg {

template<typename T> class CEventWidgetT : public T, public CEventDeliverer
{
public:
    explicit CEventWidgetT(QWidget *pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : T(pParent)
    {
        if (flags)
            T::setWindowFlags(flags);
        // No deliverer is stored: parentDeliverer() finds it in the widget
        // tree on each use, so creating and re-parenting cost no look-up.
    }

    // True when pWidget is a proper descendant of this widget.
    bool hasChildWidget(const QWidget *pWidget) const
    {
        return pWidget && pWidget != this && T::isAncestorOf(pWidget);
    }

    // Resolved from the widget tree on each use, so a record never reaches a
    // parent that is being destroyed or one the widget has left.
    CEventDeliverer *parentDeliverer() const override { return nearestAncestorDeliverer(this); }
    QObject *guardObject() const override { return const_cast<CEventWidgetT *>(this); }

protected:
    bool event(QEvent *pEvent) override { return T::event(pEvent); }
    void changeEvent(QEvent *pEvent) override { T::changeEvent(pEvent); }
    void showEvent(QShowEvent *pEvent) override { T::showEvent(pEvent); }
    void hideEvent(QHideEvent *pEvent) override { T::hideEvent(pEvent); }
    void focusInEvent(QFocusEvent *pEvent) override { T::focusInEvent(pEvent); }
    void resizeEvent(QResizeEvent *pEvent) override { T::resizeEvent(pEvent); }
};

// The table view has a form of its own, defined in CoreWidgets/CEventTableView.h.
// Declared here so that naming CEventWidgetT<QTableView> without that header
// fails to compile instead of silently making a second, different class.
template<> class CEventWidgetT<QTableView>;

} // namespace Wg
