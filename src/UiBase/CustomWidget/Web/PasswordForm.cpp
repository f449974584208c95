/*
 * Builds the shared pieces of password dialogs and handles their focus, closing and Return key, as
 * free functions that keep no state: the widgets stay with the caller. prepareDialog comes first,
 * since the column it returns is what the row and button builders append to, and the order of
 * those calls is the order of the rows. The remaining functions work on the dialog, edits and
 * button handed back to them.
 */
#include "Web/PasswordForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CWidgetList.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {
namespace PasswordForm {

namespace {
// How long a tip asks to stay; the tip keeps its own minimum on screen.
const int kTipMsec = 300;
const int kLabelStretch = 1;
const int kEditStretch = 3;
const int kRowStretch = 1;
const int kColumnMargin = 5;
} // namespace

CLineEdit *addFieldRow(CWidgetList *pColumn, const QString &qsLabel, int nEditId,
                       CWidgetList **ppRow)
{
    auto *pRow = new CWidgetList(Qt::Horizontal, pColumn);
    pRow->setMargin(0, 0, 0, 0);
    auto *pLabel = new CSimpleTextWidget(qsLabel, pRow);
    pRow->addStretchWidget(pLabel, kLabelStretch, WidgetListAnchor_Center);
    auto *pEdit = new CLineEdit(nEditId, pRow);
    pEdit->setEchoMode(QLineEdit::Password);
    pRow->addStretchWidget(pEdit, kEditStretch, WidgetListAnchor_Center);
    pColumn->addStretchWidget(pRow, kRowStretch, WidgetListAnchor_Fill);
    // Handing out the row lets a caller act on label and edit together, such as hiding both; null
    // means the caller has no use for it.
    if (ppRow)
        *ppRow = pRow;
    return pEdit;
}

void showEmptyTip(QWidget *pAnchor, const QString &qsText)
{
    CMessageTip::showTip(pAnchor, TipPlacement_BelowCenter, qsText, TipStyle_Error, kTipMsec);
}

void showMismatchTip(QWidget *pAnchor, const QString &qsText)
{
    CMessageTip::showTip(pAnchor, TipPlacement_BelowLeft, qsText, TipStyle_Error, kTipMsec);
}

void clear(const QList<CLineEdit *> &listEdits)
{
    for (CLineEdit *pEdit : listEdits)
        if (pEdit)
            pEdit->clear();
}

void closeIfFocusLeft(QWidget *pDialog)
{
    // focusWidget() is null when no widget of this application has the focus, so switching to
    // another application also closes the dialog. isAncestorOf() stops at window borders: focus in
    // a separate window parented to the dialog counts as having left.
    QWidget *pFocus = QApplication::focusWidget();
    if (pFocus == pDialog || (pFocus && pDialog->isAncestorOf(pFocus)))
        return;
    pDialog->close();
}

CWidgetList *prepareDialog(QWidget *pDialog)
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    pDialog->setFixedSize(pRes->getSize(QStringLiteral("siz_modify_password_dialog_width")),
                          pRes->getSize(QStringLiteral("siz_modify_password_dialog_height")));
    // With StrongFocus a click on the bare dialog area puts the focus on the dialog itself, which
    // closeIfFocusLeft accepts as still inside.
    pDialog->setFocusPolicy(Qt::StrongFocus);
    auto *pColumn = new CWidgetList(Qt::Vertical, pDialog);
    pColumn->setMargin(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    return pColumn;
}

CSimpleTextWidget *addHintRow(CWidgetList *pColumn, const QString &qsText, CWidgetList **ppRow)
{
    auto *pRow = new CWidgetList(Qt::Horizontal, pColumn);
    pRow->setMargin(0, 0, 0, 0);
    auto *pLabel = new CSimpleTextWidget(qsText, pRow);
    pLabel->setColorKey(QStringLiteral("clr_global_rise"));
    pRow->addStretchWidget(pLabel, 1, WidgetListAnchor_Center);
    pColumn->addStretchWidget(pRow, kRowStretch, WidgetListAnchor_Start);
    if (ppRow)
        *ppRow = pRow;
    return pLabel;
}

CMediumNormalButton *addOkButton(CWidgetList *pColumn, QWidget *pDialog, int nId)
{
    auto *pButton = new CMediumNormalButton(nId, true, pDialog);
    pButton->setText(QCoreApplication::translate("Wg::PasswordForm", "确定"));
    // A click on OK leaves the focus in the edit being typed in.
    pButton->setFocusPolicy(Qt::NoFocus);
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    pButton->setFixedSize(pRes->getSize(QStringLiteral("siz_modify_password_dialog_btn_width")),
                          pRes->getSize(QStringLiteral("siz_modify_password_dialog_btn_height")));
    pColumn->addFixedWidget(pButton, WidgetListAnchor_End);
    return pButton;
}

void focusFirstField(QWidget *pDialog, const QList<CLineEdit *> &listEdits)
{
    pDialog->activateWindow();
    for (CLineEdit *pEdit : listEdits) {
        // isVisibleTo() asks whether the field would show along with the dialog, so a field in a
        // hidden row is passed over whatever the state of the dialog's own window.
        if (pEdit && pEdit->isVisibleTo(pDialog)) {
            pEdit->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

bool submitOnReturn(QKeyEvent *pEvent, CMediumNormalButton *pOkButton)
{
    const bool bReturn = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (!bReturn || !pOkButton || !pOkButton->isEnabled())
        return false;
    pEvent->accept();
    // The dialog may be deleted by its owner from the record the click sends.
    pOkButton->click();
    // Nothing of the dialog is touched after the click; a caller that gets true has to keep to the
    // same rule.
    return true;
}

} // namespace PasswordForm
} // namespace Wg
