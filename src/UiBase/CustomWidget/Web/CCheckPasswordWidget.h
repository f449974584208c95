#pragma once

// A small floating dialog asking for the password held at the broker's
// counter, typed twice, so that the owner can verify it: matching entries go
// to the owner as record 159 with a CModifyPasswordParam whose sender is this
// dialog; the owner answers with showCheckMsg. Typed passwords are cleared
// after delivery and whenever the dialog hides, and are never logged.

#include <QString>

#include "CoreWidgets/CFloatWidget.h"

namespace Wg {

class CLineEdit;
class CMediumNormalButton;
class CSimpleTextWidget;
class CWidgetList;

class CCheckPasswordWidget : public CFloatWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_CheckPassword = 159, // data: the CModifyPasswordParam, valid during the call
    };
    enum EEditId {
        EditId_New = 1,
        EditId_Confirm = 2,
    };
    static const int kOkButtonId = 0;

    explicit CCheckPasswordWidget(QWidget *pParent = nullptr);
    ~CCheckPasswordWidget() override;

    void setAccountKey(QString qsAccountKey);
    QString accountKey() const { return m_qsAccountKey; }
    // The owner's answer: a non-empty message as a tip at OK; close if asked.
    void showCheckMsg(QString qsMessage, bool bClose);

protected:
    void createUi();
    void clearEditorText();
    bool testNewPasswordTheSame(CLineEdit *pNewEdit, CLineEdit *pConfirmEdit);
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    CSimpleTextWidget *m_pHintLabel = nullptr;
    CLineEdit *m_pNewEdit = nullptr;
    CLineEdit *m_pConfirmEdit = nullptr;
    CMediumNormalButton *m_pOkButton = nullptr;
    QString m_qsAccountKey;
};

} // namespace Wg
