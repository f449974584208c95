#pragma once

// Delegate of an optional numeric parameter with units: it edits the value cell
// in a CCheckParamUnitCell (a check box in front of a parameter cell). The
// text holds the number and unit only; the check state is kept here. The
// font-scale switch is kept but unused: this editor has no font keys.

#include <QList>
#include <QString>

#include "ParamTables/Delegates/CParamUnitDelegateBase.h"

namespace Wg {

class CCheckParamUnitCellDelegate : public CParamUnitDelegateBase
{
    Q_OBJECT
public:
    CCheckParamUnitCellDelegate(QObject *pParent, int nId, QList<CParamCellUnitInfo> listUnits,
                                double dValue, QString qsCheckText, bool bChecked);
    ~CCheckParamUnitCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    bool checked() const { return m_bChecked; }
    void setChecked(bool bChecked) { m_bChecked = bChecked; }
    QString checkText() const { return m_qsCheckText; }

private:
    // Mutable: committing an edit stores the editor's check state.
    mutable bool m_bChecked;
    QString m_qsCheckText;
};

} // namespace Wg
