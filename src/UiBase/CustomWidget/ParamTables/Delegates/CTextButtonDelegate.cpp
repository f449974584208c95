#include "ParamTables/Delegates/CTextButtonDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>

#include "ParamTables/CTextButtonCell.h"

namespace Wg {

CTextButtonDelegate::CTextButtonDelegate(QObject *pParent, int nId, const QString &qsText)
    : CMultiParamsTableItem(pParent, nId)
    , m_qsText(qsText)
{
}

CTextButtonDelegate::~CTextButtonDelegate() = default;

QWidget *CTextButtonDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *pCell = new CTextButtonCell(getId(), m_qsText, pParent);
    connect(pCell, &CTextButtonCell::sigCellClicked, this, &CTextButtonDelegate::sigTextBtnClicked);
    return pCell;
}

void CTextButtonDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    if (auto *pCell = qobject_cast<CTextButtonCell *>(pEditor))
        pCell->setText(index.data(Qt::DisplayRole).toString());
}

void CTextButtonDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                       const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CTextButtonCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    pModel->setData(index, pCell->getText(), Qt::EditRole);
}

} // namespace Wg
