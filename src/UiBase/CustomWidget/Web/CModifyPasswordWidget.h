#pragma once

// A small floating dialog to change the trading or the fund password of an
// account: old password, new password twice, checked on OK with tips beside
// the offending field; valid entries go to the owner as record 158 with a
// CModifyPasswordParam. Typed passwords are cleared after delivery and
// whenever the dialog hides; they are never logged nor put in a record text.
// Choices: the password type starts as the selected button's (trading, 0);
// while the old-password row is shown, an empty old password is refused with
// the tip "旧密码不能为空", and the old password is delivered in the record.

#include <QString>

#include "CoreWidgets/CFloatWidget.h"

namespace Wg {

class CLineEdit;
class CMediumNormalButton;
class CSimpleTextWidget;
class CStandardRadioButton;
class CWidgetList;

class CModifyPasswordWidget : public CFloatWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ModifyPassword = 158, // data: the CModifyPasswordParam, valid during the call
    };
    enum EEditId {
        EditId_Old = 0,
        EditId_New = 1,
        EditId_Confirm = 2,
    };
    static const int kOkButtonId = 0;

    explicit CModifyPasswordWidget(QWidget *pParent = nullptr);
    ~CModifyPasswordWidget() override;

    void setAccountKey(QString qsAccountKey);
    QString accountKey() const { return m_qsAccountKey; }
    void setEnableModFund(bool bEnable);
    void setPasswordHint(const QString &qsHint);
    // Hides the type and old-password rows, shows the hint row when
    // bShowHint, and shortens the dialog accordingly.
    void hideWidget(bool bShowHint);

    int passwordType() const { return m_nPasswordType; }
    bool lastCheckResult() const { return m_bLastCheck; }

protected:
    void createUi();
    void clearEditorText();
    bool testNewPasswordTheSame(CLineEdit *pEdit);
    bool testOldPassword();
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    void selectTradeButton();

    bool m_bLastCheck = false;
    int m_nPasswordType = 0;
    QString m_qsAccountKey;
    CStandardRadioButton *m_pTradeButton = nullptr;
    CStandardRadioButton *m_pFundButton = nullptr;
    CWidgetList *m_pColumn = nullptr;
    CWidgetList *m_pTypeRow = nullptr;
    CWidgetList *m_pHintRow = nullptr;
    CWidgetList *m_pOldRow = nullptr;
    CSimpleTextWidget *m_pHintLabel = nullptr;
    CLineEdit *m_pOldEdit = nullptr;
    CLineEdit *m_pNewEdit = nullptr;
    CLineEdit *m_pConfirmEdit = nullptr;
    CMediumNormalButton *m_pOkButton = nullptr;
};

} // namespace Wg
