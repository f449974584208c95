/*
 * Builds the editors of a delete column: the cell made here copies the delegate's current id, so a
 * later setId() reaches just the editors made after it, and a click leaves through the delegate's
 * own signal.
 */
#include "ParamTables/CDeleteButtonDelegate.h"

#include "ParamTables/CDeleteButtonCell.h"

namespace Wg {

CDeleteButtonDelegate::CDeleteButtonDelegate(QObject *pParent, int nId)
    : CMultiParamsTableItem(pParent, nId)
    , m_nCurrentId(nId)
{
}

CDeleteButtonDelegate::~CDeleteButtonDelegate() = default;

QWidget *CDeleteButtonDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    auto *pCell = new CDeleteButtonCell(m_nCurrentId, pParent);
    connect(pCell, &CDeleteButtonCell::sigBtnClicked, this,
            &CDeleteButtonDelegate::sigDelBtnClicked);
    return pCell;
}

// The button shows no model value, so nothing is loaded here or stored below.
void CDeleteButtonDelegate::setEditorData(QWidget *, const QModelIndex &) const { }

void CDeleteButtonDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
}

} // namespace Wg
