#pragma once

// A CBaseDialog that holds one content widget filling the face below its title
// bar, inside the border and the content margins. Without a fixed size the
// dialog follows the content's size hint and minimum size. A replaced content
// widget stays a hidden child of the dialog, so pointers to it stay valid.

#include <QMargins>
#include <QPointer>

#include "CoreWidgets/CBaseDialog.h"

class QVBoxLayout;

namespace Wg {

class CCustomDialog : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CCustomDialog(QWidget *pParent = nullptr,
                           Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint);
    ~CCustomDialog() override;

    // Makes pWidget the content (and a child of the dialog); null clears it.
    void setContentWidget(QWidget *pWidget);
    QWidget *contentWidget() const { return m_pContent; }
    // Hands the content back to the caller: no longer shown nor owned here.
    QWidget *takeContentWidget();

    // Space between the face's edge and the content, unscaled pixels.
    void setContentMargins(const QMargins &margins);
    QMargins contentMargins() const { return m_contentMargins; }

protected:
    void relayout() override;

private:
    QVBoxLayout *m_pLayout;
    QPointer<QWidget> m_pContent;
    QMargins m_contentMargins;
};

} // namespace Wg
