#include "ParamTables/Delegates/CTimePointDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QTimeEdit>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"
#include "FormatKit/TimeFormat.h"
#include "ParamTables/ParamTableText.h"

namespace Wg {

CTimePointDelegate::CTimePointDelegate(QObject *pParent, int nId, const QTime &time)
    : CMultiParamsTableItem(pParent, nId)
    , m_time(time)
{
}

CTimePointDelegate::~CTimePointDelegate() = default;

void CTimePointDelegate::setTime(const QTime &time)
{
    m_time = time;
}

QWidget *CTimePointDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *pEdit = new QTimeEdit(pParent);
    pEdit->setFont(*uiResource()->getFont(isFontScale()
                                              ? QStringLiteral("fnt_default_normal")
                                              : QStringLiteral("fnt_default_normal_fix")));
    pEdit->setDisplayFormat(ParamTableText::timeFormat());
    pEdit->setTime(m_time);
    m_session.open(pEdit);
    connect(pEdit, &QTimeEdit::editingFinished, this, &CTimePointDelegate::slotEditingFinished);
    // Any change makes the next end of editing a new one.
    connect(pEdit, &QTimeEdit::timeChanged, this, [this, pEdit]() { m_session.changed(pEdit); });
    return pEdit;
}

void CTimePointDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<QTimeEdit *>(pEditor);
    if (!pEdit)
        return;
    // The owner may have written the cell without the stored time (a plain
    // text write); the user must edit what the cell shows.
    const QTime shown
        = QTime::fromString(index.data(Qt::DisplayRole).toString(), ParamTableText::timeFormat());
    pEdit->setTime(shown.isValid() ? shown : m_time);
}

void CTimePointDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                      const QModelIndex &index) const
{
    auto *pEdit = qobject_cast<QTimeEdit *>(pEditor);
    if (!pEdit || !pModel)
        return;
    m_time = pEdit->time();
    pModel->setData(index, pEdit->time().toString(ParamTableText::timeFormat()), Qt::EditRole);
}

void CTimePointDelegate::slotEditingFinished()
{
    // Qt 5 repeats editingFinished on the focus loss after Enter (the editor
    // closing); report an unchanged time only once.
    if (sender() && !m_session.takeFinish(sender()))
        return;
    emit editingFinished(getId());
}

} // namespace Wg
