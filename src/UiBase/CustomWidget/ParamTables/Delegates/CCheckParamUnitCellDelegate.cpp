#include "ParamTables/Delegates/CCheckParamUnitCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>
#include <QStyleOptionViewItem>

#include "ParamCells/CCheckParamUnitCell.h"

namespace Wg {

namespace {
// The precision this delegate starts with; the table may change it.
constexpr double kDefaultPrecision = 4.0;
} // namespace

CCheckParamUnitCellDelegate::CCheckParamUnitCellDelegate(QObject *pParent, int nId,
                                                         QList<CParamCellUnitInfo> listUnits,
                                                         double dValue, QString qsCheckText,
                                                         bool bChecked)
    : CParamUnitDelegateBase(pParent, nId, listUnits, kDefaultPrecision)
    , m_bChecked(bChecked)
    , m_qsCheckText(qsCheckText)
{
    Q_UNUSED(dValue)
}

CCheckParamUnitCellDelegate::~CCheckParamUnitCellDelegate() = default;

QWidget *CCheckParamUnitCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                                   const QModelIndex &) const
{
    // The box is always checkable: a row added unchecked must still be
    // switchable on in its editor. setEditorData sets the state.
    auto *pCell = new CCheckParamUnitCell(getId(), QString(), m_qsCheckText, true,
                                          QStringList(unitRecords().keys()), -1.0, pParent);
    pCell->setPrecision(precision());
    pCell->setSpacing(0);
    setUpEditor(pCell);
    return pCell;
}

void CCheckParamUnitCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParamUnitCell *>(pEditor);
    if (!pCell)
        return;
    loadEditor(pCell, index);
    pCell->setChecked(m_bChecked);
}

void CCheckParamUnitCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                               const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParamUnitCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    m_bChecked = pCell->checked();
    pModel->setData(index, committedText(pCell->toString(), pCell->getValidator(), false),
                    Qt::EditRole);
}

} // namespace Wg
