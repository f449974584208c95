#pragma once

// Delegate of a numeric parameter row with one or more units: it edits the value
// cell in a CParameterCell validated per unit, and writes the value back as
// "number unit". The unit records live here between editing sessions; the
// unit the user picks in the editor becomes the row's unit.

#include <QList>

#include "ParamTables/Delegates/CParamUnitDelegateBase.h"

namespace Wg {

class CParamCellDelegate : public CParamUnitDelegateBase
{
    Q_OBJECT
public:
    // The value is not kept: the table writes the row's first text itself.
    CParamCellDelegate(QObject *pParent, int nId, QList<CParamCellUnitInfo> listUnits,
                       double dValue, int nPrecision);
    ~CParamCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;
};

} // namespace Wg
