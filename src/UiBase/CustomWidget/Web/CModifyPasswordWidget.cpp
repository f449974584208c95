#include "Web/CModifyPasswordWidget.h"

#include <QPointer>
#include <QShowEvent>
#include <QSignalBlocker>

#include "BaseUtils/CSingletonT.h"
#include "Buttons/CStandardRadioButton.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CRadioButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"
#include "Web/CModifyPasswordParam.h"
#include "Web/PasswordForm.h"

namespace Wg {

namespace {
const int kHintMaxWidth = 100000;
// Between the two password type buttons.
const int kTypeButtonGap = 16;
// Height given up by hideWidget: the rows it hides, less the hint row when shown.
const int kShrinkWithHint = 30;
const int kShrinkWithoutHint = 50;
// The hint label's text before any hint is set.
const int kHintPlaceholderSpaces = 19;
} // namespace

CModifyPasswordWidget::CModifyPasswordWidget(QWidget *pParent)
    : CFloatWidget(false, pParent)
{
    createUi();
}

CModifyPasswordWidget::~CModifyPasswordWidget()
{
    clearEditorText();
}

void CModifyPasswordWidget::createUi()
{
    m_pColumn = PasswordForm::prepareDialog(this);

    m_pTypeRow = new CWidgetList(Qt::Horizontal, m_pColumn);
    m_pTypeRow->setMargin(0, 0, 0, 0);
    m_pTypeRow->setSpacing(kTypeButtonGap);
    m_pTradeButton = new CStandardRadioButton(tr("交易密码"),
                                              CModifyPasswordParam::PasswordType_Trade, m_pTypeRow);
    m_pFundButton = new CStandardRadioButton(tr("资金密码"),
                                             CModifyPasswordParam::PasswordType_Fund, m_pTypeRow);
    for (CStandardRadioButton *pButton : { m_pTradeButton, m_pFundButton }) {
        pButton->setFocusPolicy(Qt::NoFocus);
        m_pTypeRow->addFixedWidget(pButton, WidgetListAnchor_Center);
    }
    selectTradeButton();
    m_pColumn->addStretchWidget(m_pTypeRow, 1, WidgetListAnchor_Fill);

    m_pHintLabel = PasswordForm::addHintRow(
        m_pColumn, QString(kHintPlaceholderSpaces, QLatin1Char(' ')), &m_pHintRow);
    m_pColumn->setWidgetVisible(m_pHintRow, false);

    m_pOldEdit = PasswordForm::addFieldRow(m_pColumn, tr("旧 密 码"), EditId_Old, &m_pOldRow);
    m_pNewEdit = PasswordForm::addFieldRow(m_pColumn, tr("新 密 码"), EditId_New);
    m_pConfirmEdit = PasswordForm::addFieldRow(m_pColumn, tr("确认密码"), EditId_Confirm);

    m_pOkButton = PasswordForm::addOkButton(m_pColumn, this, kOkButtonId);

    setContentWidget(m_pColumn);
}

void CModifyPasswordWidget::setAccountKey(QString qsAccountKey)
{
    m_qsAccountKey = qsAccountKey;
    clearEditorText();
}

void CModifyPasswordWidget::setEnableModFund(bool bEnable)
{
    m_pTypeRow->setWidgetVisible(m_pFundButton, bEnable);
    if (!bEnable)
        selectTradeButton();
}

void CModifyPasswordWidget::selectTradeButton()
{
    m_nPasswordType = CModifyPasswordParam::PasswordType_Trade;
    // A choice made by the program, not the user: no radio records.
    const QSignalBlocker blockTrade(m_pTradeButton);
    const QSignalBlocker blockFund(m_pFundButton);
    m_pTradeButton->setChecked(true);
    m_pFundButton->setChecked(false);
}

void CModifyPasswordWidget::setPasswordHint(const QString &qsHint)
{
    m_pHintLabel->setText(qsHint, kHintMaxWidth);
}

void CModifyPasswordWidget::hideWidget(bool bShowHint)
{
    m_pColumn->setWidgetVisible(m_pTypeRow, false);
    m_pColumn->setWidgetVisible(m_pOldRow, false);
    m_pColumn->setWidgetVisible(m_pHintRow, bShowHint);
    const int nHeight = CSingletonT<CUiResource>::instance()->getSize(
        QStringLiteral("siz_modify_password_dialog_height"));
    setFixedSize(width(), nHeight - (bShowHint ? kShrinkWithHint : kShrinkWithoutHint));
}

void CModifyPasswordWidget::clearEditorText()
{
    PasswordForm::clear({ m_pOldEdit, m_pNewEdit, m_pConfirmEdit });
}

bool CModifyPasswordWidget::testNewPasswordTheSame(CLineEdit *pEdit)
{
    if (!m_pNewEdit || !m_pConfirmEdit) {
        if (pEdit && pEdit == m_pConfirmEdit)
            PasswordForm::showMismatchTip(pEdit, tr("两次输入密码不一致"));
        return false;
    }
    const QString qsNew = m_pNewEdit->text();
    const QString qsConfirm = m_pConfirmEdit->text();
    if (qsNew.isEmpty() && pEdit == m_pNewEdit) {
        PasswordForm::showEmptyTip(pEdit, tr("新密码不能为空"));
        return false;
    }
    if (qsConfirm.isEmpty() && pEdit == m_pConfirmEdit) {
        PasswordForm::showEmptyTip(pEdit, tr("确认密码不能为空"));
        return false;
    }
    if (qsNew.isEmpty() || qsConfirm.isEmpty() || qsNew == qsConfirm)
        return true;
    if (pEdit == m_pConfirmEdit)
        PasswordForm::showMismatchTip(pEdit, tr("两次输入密码不一致"));
    return false;
}

bool CModifyPasswordWidget::testOldPassword()
{
    // Without the old-password row (hideWidget) there is nothing to ask for.
    if (!m_pOldEdit || m_pOldRow->isHidden())
        return true;
    if (!m_pOldEdit->text().isEmpty())
        return true;
    PasswordForm::showEmptyTip(m_pOldEdit, tr("旧密码不能为空"));
    return false;
}

bool CModifyPasswordWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                        const QString &qsText, void *pData)
{
    switch (nEventID) {
    case CPushButton::Event_Clicked: {
        m_bLastCheck = testNewPasswordTheSame(m_pConfirmEdit) && testNewPasswordTheSame(m_pNewEdit)
            && testOldPassword();
        if (nParam1 != kOkButtonId || !m_bLastCheck || !m_pOldEdit || !m_pNewEdit
            || !m_pConfirmEdit)
            return true;
        CModifyPasswordParam param;
        param.passwordType = m_nPasswordType;
        param.accountKey = m_qsAccountKey;
        param.newPassword = m_pNewEdit->text();
        param.oldPassword = m_pOldRow->isHidden() ? QString() : m_pOldEdit->text();
        QPointer<CModifyPasswordWidget> pSelf(this);
        deliverEvent(Event_ModifyPassword, 0, 0, QString(), &param);
        // The owner may have deleted the dialog while handling the record.
        if (pSelf)
            clearEditorText();
        return true;
    }
    case CRadioButton::Event_CheckedChanged:
        if (nParam2 != 0
            && (nParam1 == CModifyPasswordParam::PasswordType_Trade
                || nParam1 == CModifyPasswordParam::PasswordType_Fund))
            m_nPasswordType = nParam1;
        return true;
    case CLineEdit::Event_FocusOut:
        PasswordForm::closeIfFocusLeft(this);
        return true;
    default:
        return CFloatWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
}

void CModifyPasswordWidget::showEvent(QShowEvent *pEvent)
{
    CFloatWidget::showEvent(pEvent);
    PasswordForm::focusFirstField(this, { m_pOldEdit, m_pNewEdit, m_pConfirmEdit });
}

void CModifyPasswordWidget::hideEvent(QHideEvent *pEvent)
{
    clearEditorText();
    CFloatWidget::hideEvent(pEvent);
}

void CModifyPasswordWidget::keyPressEvent(QKeyEvent *pEvent)
{
    if (!PasswordForm::submitOnReturn(pEvent, m_pOkButton))
        CFloatWidget::keyPressEvent(pEvent);
}

} // namespace Wg
