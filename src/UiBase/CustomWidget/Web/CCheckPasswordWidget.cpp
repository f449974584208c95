#include "Web/CCheckPasswordWidget.h"

#include <QPointer>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "Web/CModifyPasswordParam.h"
#include "Web/PasswordForm.h"

namespace Wg {

CCheckPasswordWidget::CCheckPasswordWidget(QWidget *pParent)
    : CFloatWidget(false, pParent)
{
    createUi();
}

CCheckPasswordWidget::~CCheckPasswordWidget()
{
    clearEditorText();
}

void CCheckPasswordWidget::createUi()
{
    CWidgetList *pColumn = PasswordForm::prepareDialog(this);
    m_pNewEdit = PasswordForm::addFieldRow(pColumn, tr("新 密 码"), EditId_New);
    m_pConfirmEdit = PasswordForm::addFieldRow(pColumn, tr("确认密码"), EditId_Confirm);
    m_pHintLabel = PasswordForm::addHintRow(pColumn, tr("请输入柜台密码进行校验"));
    m_pOkButton = PasswordForm::addOkButton(pColumn, this, kOkButtonId);
    setContentWidget(pColumn);
}

void CCheckPasswordWidget::setAccountKey(QString qsAccountKey)
{
    m_qsAccountKey = qsAccountKey;
    clearEditorText();
}

void CCheckPasswordWidget::showCheckMsg(QString qsMessage, bool bClose)
{
    if (!qsMessage.isEmpty())
        PasswordForm::showMismatchTip(m_pOkButton, qsMessage);
    if (bClose)
        close();
}

void CCheckPasswordWidget::clearEditorText()
{
    PasswordForm::clear({ m_pNewEdit, m_pConfirmEdit });
}

bool CCheckPasswordWidget::testNewPasswordTheSame(CLineEdit *pNewEdit, CLineEdit *pConfirmEdit)
{
    if (!pNewEdit || !pConfirmEdit)
        return false;
    if (pNewEdit->text().isEmpty()) {
        PasswordForm::showEmptyTip(pNewEdit, tr("新密码不能为空"));
        return false;
    }
    if (pConfirmEdit->text().isEmpty()) {
        PasswordForm::showEmptyTip(pConfirmEdit, tr("确认密码不能为空"));
        return false;
    }
    if (pNewEdit->text() != pConfirmEdit->text()) {
        PasswordForm::showMismatchTip(pConfirmEdit, tr("两次输入密码不一致"));
        return false;
    }
    return true;
}

bool CCheckPasswordWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                       const QString &qsText, void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Clicked: {
        const bool bValid = testNewPasswordTheSame(m_pNewEdit, m_pConfirmEdit);
        if (nParam1 != kOkButtonId || !bValid)
            return true;
        CModifyPasswordParam param;
        param.passwordType = CModifyPasswordParam::PasswordType_Trade;
        param.accountKey = m_qsAccountKey;
        param.newPassword = m_pNewEdit->text();
        param.sender = this;
        QPointer<CCheckPasswordWidget> pSelf(this);
        deliverEvent(Event_CheckPassword, 0, 0, QString(), &param);
        if (pSelf)
            clearEditorText();
        return true;
    }
    case CLineEdit::Event_FocusOut:
        PasswordForm::closeIfFocusLeft(this);
        return true;
    default:
        return CFloatWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
}

void CCheckPasswordWidget::showEvent(QShowEvent *pEvent)
{
    CFloatWidget::showEvent(pEvent);
    PasswordForm::focusFirstField(this, { m_pNewEdit, m_pConfirmEdit });
}

void CCheckPasswordWidget::hideEvent(QHideEvent *pEvent)
{
    clearEditorText();
    CFloatWidget::hideEvent(pEvent);
}

void CCheckPasswordWidget::keyPressEvent(QKeyEvent *pEvent)
{
    if (!PasswordForm::submitOnReturn(pEvent, m_pOkButton))
        CFloatWidget::keyPressEvent(pEvent);
}

} // namespace Wg
