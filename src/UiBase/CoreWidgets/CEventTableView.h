#pragma once

// The event-capable table view the library's tables stand on: a QTableView
// that is an event-chain node (record 0 on focus-in, data = the view), knows
// whether it is shown, can hold one widget laid over it, and has helpers for
// child widgets. It is CEventWidgetT made for QTableView; include this header
// wherever CEventWidgetT<QTableView> is named (CEventWidgetT.h declares the
// specialisation, so a use without this header does not compile).
// The laid-over widget is placed in the view's own rectangle (it is a child of
// the view, not of the viewport) at every resize; it keeps the visibility its
// owner gives it (re-parenting hides a shown widget, as in Qt).

#include <QPointer>
#include <QSize>
#include <QTableView>

#include <boost/function.hpp>

#include "CoreWidgets/CEventWidgetT.h"

namespace Wg {

template<> class CEventWidgetT<QTableView> : public QTableView, public CEventDeliverer
{
public:
    // Record delivered upward when the view takes the focus.
    enum EEventId { Event_FocusIn = 0 };

    explicit CEventWidgetT(QWidget *pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CEventWidgetT() override;

    // A widget centred over the view at its own size.
    void setInnerFixWidget(QWidget *pWidget);
    // A widget filling the view less the margins.
    void setInnerStretchWidget(QWidget *pWidget, int nLeft, int nTop, int nRight, int nBottom);
    QWidget *innerWidget() const { return m_pInnerWidget.data(); }

    // Makes pWidget a child of the view; null is ignored.
    void setChild(QWidget *pWidget);
    // True between a show event and the next hide event.
    bool isInShow() const { return m_bInShow; }
    // Grabs the mouse only while the view is visible: a hidden view holding
    // the grab would swallow every click of the application.
    void grabMouseSafely();

    // True when pWidget is a proper descendant of this view.
    bool hasChildWidget(const QWidget *pWidget) const;
    // True when pWidget is a proper descendant of pParent.
    static bool hasChildWidget(const QWidget *pParent, const QWidget *pWidget);
    // Calls fn on pWidget, then on every descendant widget, parents before
    // children, children in child order.
    static void enumChildrenRecursive(QWidget *pWidget, boost::function<void(QWidget *)> fn);

    // Resolved from the widget tree on each use, like every CEventWidgetT.
    CEventDeliverer *parentDeliverer() const override;

protected:
    // Places the inner widget for a view of the given size.
    void resetInnerWidgetGeometry(QSize size);

    void changeEvent(QEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QPointer<QWidget> m_pInnerWidget;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    bool m_bStretch = false;
    bool m_bInShow = false;
};

using CEventTableView = CEventWidgetT<QTableView>;

} // namespace Wg
