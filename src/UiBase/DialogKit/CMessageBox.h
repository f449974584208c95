#pragma once

// A themed modal message box on the library's dialog frame: an icon, a text
// and standard buttons. The static functions show it, wait until it closes
// and return the button clicked; closing it by its close button or Escape
// returns the escape button (the cancel-like button, or the only button).
// Button style: 0 draws the default button in the accent colour; 1 also the
// first accepting button when no default button is given.

#include <QMessageBox>
#include <QString>

#include "DialogKit/CCommonDialog.h"

class QLabel;

namespace Wg {

enum EMessageButtonStyle {
    MsgButtonStyle_None = 0,
    MsgButtonStyle_Primary = 1,
};

enum EMessageIcon {
    MsgIcon_None = 0,
    MsgIcon_Information = 1,
    MsgIcon_Warning = 2,
    MsgIcon_Critical = 3,
    MsgIcon_Question = 4,
};

class CMessageBox : public CCommonDialog
{
    Q_OBJECT
public:
    CMessageBox(EMessageIcon eIcon, const QString &qsTitle, const QString &qsText,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok, QWidget *pParent = nullptr);
    ~CMessageBox() override;

    void setText(const QString &qsText);
    QString text() const;
    void setIconType(EMessageIcon eIcon);
    EMessageIcon iconType() const { return m_eIcon; }
    void setButtonStyle(int nButtonStyle);
    int buttonStyle() const { return m_nButtonStyle; }

    // The answer after the box closed: the button clicked, else the escape button.
    QMessageBox::StandardButton answer() const;
    QMessageBox::StandardButton escapeButton() const;

    static QMessageBox::StandardButton
    information(QWidget *pParent, const QString &qsTitle, const QString &qsText,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    information(int nButtonStyle, QWidget *pParent, const QString &qsTitle, const QString &qsText,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    warning(QWidget *pParent, const QString &qsTitle, const QString &qsText,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    critical(QWidget *pParent, const QString &qsTitle, const QString &qsText,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget *pParent, const QString &qsTitle, const QString &qsText,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    bool isPrimaryButton(QDialogButtonBox::StandardButton which) const override;

private:
    static QMessageBox::StandardButton run(EMessageIcon eIcon, int nButtonStyle, QWidget *pParent,
                                           const QString &qsTitle, const QString &qsText,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
    void refreshLook();

    EMessageIcon m_eIcon;
    int m_nButtonStyle = MsgButtonStyle_None;
    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pTextLabel = nullptr;
};

} // namespace Wg
