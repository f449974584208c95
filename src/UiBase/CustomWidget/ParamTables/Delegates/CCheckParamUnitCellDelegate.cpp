#include "ParamTables/Delegates/CCheckParamUnitCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QValidator>

#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamTables/ParamTableText.h"

namespace Wg {

CCheckParamUnitCellDelegate::CCheckParamUnitCellDelegate(QObject *pParent, int nId,
                                                         QList<CParamCellUnitInfo> listUnits,
                                                         double dValue, QString qsCheckText,
                                                         bool bChecked)
    : CMultiParamsTableItem(pParent, nId)
    , m_bChecked(bChecked)
    , m_qsCheckText(qsCheckText)
{
    Q_UNUSED(dValue)
    if (listUnits.isEmpty()) {
        CParamCellUnitInfo info;
        info.m_nType = QVariant::Int;
        info.m_varMin = QVariant();
        info.m_varMax = QVariant();
        info.m_varStep = QVariant();
        listUnits.append(info);
    }
    for (const CParamCellUnitInfo &info : qAsConst(listUnits))
        m_mapUnits.insert(info.m_qsUnit, info);
    m_nDataType = listUnits.first().m_nType;
    m_qsUnit = listUnits.first().m_qsUnit;
}

CCheckParamUnitCellDelegate::~CCheckParamUnitCellDelegate() = default;

QWidget *CCheckParamUnitCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                                   const QModelIndex &) const
{
    // The box is always checkable: a row added unchecked must still be
    // switchable on in its editor. setEditorData sets the state.
    auto *pCell = new CCheckParamUnitCell(getId(), QString(), m_qsCheckText, true,
                                          QStringList(m_mapUnits.keys()), -1.0, pParent);
    pCell->setPrecision(m_dPrecision);
    pCell->setSpacing(0);
    ParamTableText::installUnitValidators(pCell, m_mapUnits);
    pCell->setUnit(m_qsUnit);

    connect(pCell, &CCheckParamUnitCell::sigEditingFinished, this,
            &CCheckParamUnitCellDelegate::slotEditingFinished);
    connect(pCell, &CCheckParamUnitCell::sigUnitClicked, this,
            &CCheckParamUnitCellDelegate::slotUnitClicked);
    connect(pCell, &CCheckParamUnitCell::commitData, this,
            &CCheckParamUnitCellDelegate::commitData);
    // Before the relay: the view hides the editor while handling it.
    connect(pCell, &CCheckParamUnitCell::closeEditor, this,
            [pCell](QWidget *, QAbstractItemDelegate::EndEditHint) {
                ParamTableText::markEditorClosed(pCell);
            });
    connect(pCell, &CCheckParamUnitCell::closeEditor, this,
            &CCheckParamUnitCellDelegate::closeEditor);
    return pCell;
}

void CCheckParamUnitCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParamUnitCell *>(pEditor);
    if (!pCell)
        return;
    const double dValue
        = ParamTableText::editorNumber(index.data(Qt::DisplayRole).toString(), m_qsUnit);
    if (m_nDataType == QVariant::Int)
        pCell->setInt(ParamTableText::roundToInt(dValue));
    else if (m_nDataType == QVariant::Double)
        pCell->setDouble(dValue);
    pCell->setUnit(m_qsUnit);
    pCell->setChecked(m_bChecked);
}

void CCheckParamUnitCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                               const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParamUnitCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    m_bChecked = pCell->checked();
    QString qsValue = pCell->toString();
    if (const QValidator *pValidator = pCell->getValidator())
        pValidator->fixup(qsValue);
    pModel->setData(index, qsValue + ParamTableText::unitSuffix(m_qsUnit), Qt::EditRole);
}

void CCheckParamUnitCellDelegate::setUnit(QString qsUnit)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, qsUnit);
    info.m_qsUnit = qsUnit;
    m_qsUnit = qsUnit;
    m_nDataType = info.m_nType;
}

void CCheckParamUnitCellDelegate::setTick(QString qsUnit, double dTick)
{
    ParamTableText::unitRecord(m_mapUnits, qsUnit).m_varStep = dTick;
}

QPair<double, double> CCheckParamUnitCellDelegate::range() const
{
    const auto it = m_mapUnits.constFind(m_qsUnit);
    if (it == m_mapUnits.constEnd())
        return qMakePair(0.0, 0.0);
    return qMakePair(it->minDouble(), it->maxDouble());
}

void CCheckParamUnitCellDelegate::resetRange(double dMin, double dMax)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, m_qsUnit);
    info.m_varMin = dMin;
    info.m_varMax = dMax;
}

void CCheckParamUnitCellDelegate::removeUnits()
{
    m_mapUnits.clear();
}

QString CCheckParamUnitCellDelegate::formatString(QString qsValue)
{
    return qsValue + ParamTableText::unitSuffix(m_qsUnit);
}

QString CCheckParamUnitCellDelegate::formatInt(int nValue)
{
    return ParamTableText::formatIntText(nValue, m_qsUnit);
}

QString CCheckParamUnitCellDelegate::formatDouble(double dValue)
{
    const double dStep = ParamTableText::unitRecord(m_mapUnits, m_qsUnit).stepDouble();
    return ParamTableText::formatDoubleText(m_nDataType, dValue, dStep, m_qsUnit);
}

QString CCheckParamUnitCellDelegate::toString(QString qsText)
{
    return ParamTableText::textBeforeUnit(qsText, m_qsUnit);
}

int CCheckParamUnitCellDelegate::toInt(QString qsText)
{
    return ParamTableText::truncToInt(ParamTableText::numberBeforeUnit(qsText, m_qsUnit));
}

double CCheckParamUnitCellDelegate::toDouble(QString qsText)
{
    return ParamTableText::numberBeforeUnit(qsText, m_qsUnit);
}

void CCheckParamUnitCellDelegate::slotEditingFinished(QString)
{
    if (ParamTableText::takeEditorFinish(sender()))
        emit editingFinished(getId());
}

void CCheckParamUnitCellDelegate::slotUnitClicked(QString qsUnit)
{
    m_qsUnit = qsUnit;
}

} // namespace Wg
