#pragma once

// Delegate of the delete column of a parameter table with delete column: its
// (persistent) editor is a CDeleteButtonCell carrying the id the delegate holds
// when the editor is made, whose click is relayed as sigDelBtnClicked.

#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CDeleteButtonDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CDeleteButtonDelegate(QObject *pParent, int nId);
    ~CDeleteButtonDelegate() override;

    void setId(int nId) { m_nCurrentId = nId; }
    // The id the next delete button gets.
    int getId() const { return m_nCurrentId; }

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

signals:
    void sigDelBtnClicked(int nId);

private:
    int m_nCurrentId;
};

} // namespace Wg
