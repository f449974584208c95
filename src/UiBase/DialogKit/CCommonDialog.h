#pragma once

// The library's titled dialog frame: a CCustomDialog with a title, an inner
// widget above an optional row of themed standard buttons. A button of the
// accept or yes role accepts the dialog, the reject or no role rejects it, a
// destructive one closes it with its own value as the result; apply, reset and
// help buttons leave it open. clickedButton() tells which was clicked.
// Buttons carry no stock icons and stand in one order on every platform: help
// and reset at the left, then accepting buttons before rejecting ones (确定
// before 取消, 是 before 否).

#include <QDialogButtonBox>
#include <QString>

#include "CoreWidgets/CCustomDialog.h"

class QPushButton;
class QVBoxLayout;

namespace Wg {

class CCommonDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CCommonDialog(QWidget *pParent = nullptr);
    CCommonDialog(const QString &qsTitle, QWidget *pParent);
    ~CCommonDialog() override;

    // The dialog's own content; it becomes a child of the dialog. A replaced
    // inner widget stays a hidden child.
    void setInnerWidget(QWidget *pWidget);
    QWidget *innerWidget() const { return m_pInner; }

    // Buttons below the inner widget, texts in the library's language. No
    // buttons hides the row.
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    QDialogButtonBox::StandardButtons standardButtons() const;
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    // The button Enter presses; NoButton for none.
    void setDefaultButton(QDialogButtonBox::StandardButton which);
    QDialogButtonBox::StandardButton defaultButton() const { return m_eDefault; }
    // The button the user clicked last; NoButton after the close button or
    // Escape, and before any click.
    QDialogButtonBox::StandardButton clickedButton() const { return m_eClicked; }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigButtonClicked(int nStandardButton);

protected:
    // Styles one button; primary buttons take the accent colour.
    virtual void styleButton(QPushButton *pButton, bool bPrimary);
    // Whether a button is drawn as the primary one; the default button is.
    virtual bool isPrimaryButton(QDialogButtonBox::StandardButton which) const;
    void restyleButtons();
    void showEvent(QShowEvent *pEvent) override;

private:
    void build();
    void onButtonClicked(QAbstractButton *pButton);

    QWidget *m_pBody = nullptr;
    QVBoxLayout *m_pBodyLayout = nullptr;
    QWidget *m_pInner = nullptr;
    QDialogButtonBox *m_pButtonBox = nullptr;
    QDialogButtonBox::StandardButton m_eDefault = QDialogButtonBox::NoButton;
    QDialogButtonBox::StandardButton m_eClicked = QDialogButtonBox::NoButton;
};

} // namespace Wg
