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

namespace {
const int kColumnMargin = 5;
} // namespace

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
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    setFixedSize(pRes->getSize(QStringLiteral("siz_modify_password_dialog_width")),
                 pRes->getSize(QStringLiteral("siz_modify_password_dialog_height")));
    setFocusPolicy(Qt::StrongFocus);

    auto *pColumn = new CWidgetList(Qt::Vertical, this);
    pColumn->setMargin(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    m_pNewEdit = PasswordForm::addFieldRow(pColumn, tr("新 密 码"), EditId_New);
    m_pConfirmEdit = PasswordForm::addFieldRow(pColumn, tr("确认密码"), EditId_Confirm);

    auto *pHintRow = new CWidgetList(Qt::Horizontal, pColumn);
    pHintRow->setMargin(0, 0, 0, 0);
    m_pHintLabel = new CSimpleTextWidget(tr("请输入柜台密码进行校验"), pHintRow);
    m_pHintLabel->setColorKey(QStringLiteral("clr_global_rise"));
    pHintRow->addStretchWidget(m_pHintLabel, 1, WidgetListAnchor_Center);
    pColumn->addStretchWidget(pHintRow, 1, WidgetListAnchor_Start);

    m_pOkButton = new CMediumNormalButton(kOkButtonId, true, this);
    m_pOkButton->setText(tr("确定"));
    m_pOkButton->setFocusPolicy(Qt::NoFocus);
    PasswordForm::sizeOkButton(m_pOkButton);
    pColumn->addFixedWidget(m_pOkButton, WidgetListAnchor_End);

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

void CCheckPasswordWidget::hideEvent(QHideEvent *pEvent)
{
    clearEditorText();
    CFloatWidget::hideEvent(pEvent);
}

} // namespace Wg
