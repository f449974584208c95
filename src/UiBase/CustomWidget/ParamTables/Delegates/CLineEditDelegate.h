#pragma once

// Delegate of a free-text row of a parameter table: a CLineEdit editor,
// optionally restricted by a regular expression, whose text is the value
// cell's text. The end of editing is reported with the edited text, once per
// edit: the focus loss that follows Enter as the editor closes is no new end.

#include <QString>

#include "ParamTables/CEditorSession.h"
#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CLineEditDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    // qsRegExp: a QRegExp pattern (case-sensitive), used when bUseRegExp.
    CLineEditDelegate(QObject *pParent, int nId, QString qsRegExp, bool bUseRegExp);
    ~CLineEditDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    QString regExp() const { return m_qsRegExp; }
    bool isUseRegExp() const { return m_bUseRegExp; }

    QString toString(QString qsText) override;

signals:
    void editingFinished(int nId, const QString &qsText);

protected slots:
    void slotEditingFinished();

private:
    mutable CEditorSession m_session { CEditorSession::Finish_OncePerChange };
    QString m_qsRegExp;
    bool m_bUseRegExp;
};

} // namespace Wg
