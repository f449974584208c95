#pragma once

// Delegate of a text-button row of a parameter table: its editor is a
// CTextButtonCell, which the table keeps open for good, and whose clicks are
// passed on as sigTextBtnClicked (record id, sender id, the cell, item id).

#include <QString>

#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CTextButtonDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CTextButtonDelegate(QObject *pParent, int nId, const QString &qsText);
    ~CTextButtonDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    QString text() const { return m_qsText; }

signals:
    void sigTextBtnClicked(int nEventID, int nSenderID, void *pParam, int nCellId);

private:
    QString m_qsText;
};

} // namespace Wg
