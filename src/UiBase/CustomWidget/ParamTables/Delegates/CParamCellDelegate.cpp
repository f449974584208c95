#include "ParamTables/Delegates/CParamCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>
#include <QStyleOptionViewItem>

#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParameterCell.h"

namespace Wg {

CParamCellDelegate::CParamCellDelegate(QObject *pParent, int nId,
                                       QList<CParamCellUnitInfo> listUnits, double dValue,
                                       int nPrecision)
    : CParamUnitDelegateBase(pParent, nId, listUnits, nPrecision)
{
    Q_UNUSED(dValue)
}

CParamCellDelegate::~CParamCellDelegate() = default;

QWidget *CParamCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *pCell
        = new CParameterCell(getId(), QString(), QStringList(unitRecords().keys()), pParent);
    const QString qsFontKey = isFontScale() ? QStringLiteral("fnt_parameter_cell_text")
                                            : QStringLiteral("fnt_default_normal_fix");
    pCell->setTextFontKey(qsFontKey);
    pCell->setEditFontKey(qsFontKey);
    pCell->setPrecision(precision());
    pCell->setSpacing(0);
    setUpEditor(pCell);
    return pCell;
}

void CParamCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    if (auto *pCell = qobject_cast<CParameterCell *>(pEditor))
        loadEditor(pCell, index);
}

void CParamCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                      const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CParameterCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    const QValidator *pValidator = pCell->getEditor() ? pCell->getEditor()->validator() : nullptr;
    pModel->setData(index, committedText(pCell->toString(), pValidator, true), Qt::EditRole);
}

} // namespace Wg
