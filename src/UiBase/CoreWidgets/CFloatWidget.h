#pragma once

// A frameless pop-up: a themed face and border, no title bar, one content
// widget (CCustomDialog::setContentWidget). It hides when the user clicks
// outside it, presses Escape or moves the focus to another window.
// Flag false: a Qt pop-up that grabs mouse and keyboard; the click outside
// only closes it. Flag true: a tool window that grabs nothing; the click
// outside also reaches the widget under the pointer.

#include <QPoint>
#include <QSize>

#include "CoreWidgets/CCustomDialog.h"

namespace Wg {

class CFloatWidget : public CCustomDialog
{
    Q_OBJECT
public:
    CFloatWidget(bool bFlag, QWidget *pParent = nullptr);
    ~CFloatWidget() override;

    bool flag() const { return m_bFlag; }

    // Shows the pop-up with its top-left corner at ptGlobal, moved as far as
    // needed to keep it on that screen.
    void showAt(const QPoint &ptGlobal);
    // Shows it under pAnchor, or above when there is no room below; aligned
    // with the anchor's left edge, or its right edge for Qt::AlignRight.
    void showBelow(QWidget *pAnchor, Qt::Alignment alignment = Qt::AlignLeft);

signals:
    // Emitted from the hide event, whatever hid the pop-up.
    void sigHidden();

protected:
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    void fitToContent();

    bool m_bFlag;
    bool m_bWasActive = false;
    // The size of our own last fit, to tell it from a size the caller set.
    QSize m_fittedSize;
};

} // namespace Wg
