#include "ParamTables/Delegates/CLineEditDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QRegExp>
#include <QRegExpValidator>

#include "CoreWidgets/CLineEdit.h"

namespace Wg {

CLineEditDelegate::CLineEditDelegate(QObject *pParent, int nId, QString qsRegExp, bool bUseRegExp)
    : CMultiParamsTableItem(pParent, nId)
    , m_qsRegExp(qsRegExp)
    , m_bUseRegExp(bUseRegExp)
{
}

CLineEditDelegate::~CLineEditDelegate() = default;

QWidget *CLineEditDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                         const QModelIndex &) const
{
    auto *pEdit = new CLineEdit(getId(), pParent, false);
    m_session.open(pEdit);
    connect(pEdit, &QLineEdit::editingFinished, this, &CLineEditDelegate::slotEditingFinished);
    // Any change makes the next end of editing a new one.
    connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit]() { m_session.changed(pEdit); });
    if (!isFontScale())
        pEdit->setTextFontKey(QStringLiteral("fnt_default_normal_fix"));
    if (m_bUseRegExp) {
        auto *pValidator
            = new QRegExpValidator(QRegExp(m_qsRegExp, Qt::CaseSensitive, QRegExp::RegExp), pEdit);
        pEdit->setValidator(pValidator);
    }
    return pEdit;
}

void CLineEditDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<CLineEdit *>(pEditor);
    if (!pEdit)
        return;
    pEdit->setText(index.data(Qt::DisplayRole).toString());
}

void CLineEditDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                     const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<CLineEdit *>(pEditor);
    if (!pEdit || !pModel)
        return;
    pModel->setData(index, pEdit->toString(), Qt::EditRole);
}

QString CLineEditDelegate::toString(QString qsText)
{
    return qsText;
}

void CLineEditDelegate::slotEditingFinished()
{
    auto *pEdit = qobject_cast<CLineEdit *>(sender());
    // Qt 5 repeats editingFinished on the focus loss after Enter (the editor
    // closing); an unchanged text is reported once.
    if (sender() && !m_session.takeFinish(sender()))
        return;
    emit editingFinished(getId(), pEdit ? pEdit->text() : QString());
}

} // namespace Wg
