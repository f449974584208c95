#include "ParamTables/Delegates/CParamCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QValidator>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CLineEdit.h"
#include "ParamCells/CParameterCell.h"
#include "ParamTables/ParamTableText.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {
constexpr int kLogCategory = 44;

bool debugLogOn()
{
    return CLogCenter::instance()->fileLogEnabled(kLogCategory) && dbgLogger()->isDebugEnabled();
}
} // namespace

CParamCellDelegate::CParamCellDelegate(QObject *pParent, int nId,
                                       QList<CParamCellUnitInfo> listUnits, double dValue,
                                       int nPrecision)
    : CMultiParamsTableItem(pParent, nId)
    , m_dPrecision(nPrecision)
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

CParamCellDelegate::~CParamCellDelegate() = default;

QWidget *CParamCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *pCell = new CParameterCell(getId(), QString(), QStringList(m_mapUnits.keys()), pParent);
    const QString qsFontKey = m_bFontScale ? QStringLiteral("fnt_parameter_cell_text")
                                           : QStringLiteral("fnt_default_normal_fix");
    pCell->setTextFontKey(qsFontKey);
    pCell->setEditFontKey(qsFontKey);
    pCell->setPrecision(m_dPrecision);
    pCell->setSpacing(0);
    ParamTableText::installUnitValidators(pCell, m_mapUnits);
    pCell->setUnit(m_qsUnit);

    connect(pCell, &CParameterCell::sigEditingFinished, this,
            &CParamCellDelegate::slotEditingFinished);
    connect(pCell, &CParameterCell::sigUnitClicked, this, &CParamCellDelegate::slotUnitClicked);
    connect(pCell, &CParameterCell::commitData, this, &CParamCellDelegate::commitData);
    // Before the relay: the view hides the editor while handling it.
    connect(pCell, &CParameterCell::closeEditor, this,
            [pCell](QWidget *, QAbstractItemDelegate::EndEditHint) {
                ParamTableText::markEditorClosed(pCell);
            });
    connect(pCell, &CParameterCell::closeEditor, this, &CParamCellDelegate::closeEditor);
    return pCell;
}

void CParamCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CParameterCell *>(pEditor);
    if (!pCell)
        return;
    const double dValue
        = ParamTableText::editorNumber(index.data(Qt::DisplayRole).toString(), m_qsUnit);
    if (m_nDataType == QVariant::Int)
        pCell->setInt(ParamTableText::roundToInt(dValue));
    else if (m_nDataType == QVariant::Double)
        pCell->setDouble(dValue);
    pCell->setUnit(m_qsUnit);
}

void CParamCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                      const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CParameterCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    QString qsValue = pCell->toString();
    const QValidator *pValidator = pCell->getEditor() ? pCell->getEditor()->validator() : nullptr;
    if (debugLogOn())
        wgDebugLog(kLogCategory,
                   "Cell (%p) %d (is_int_validator=%d, is_double_validator=%d) value before fixup "
                   ": %s",
                   static_cast<const void *>(pValidator), getId(),
                   qobject_cast<const CIntValidator *>(pValidator) ? 1 : 0,
                   qobject_cast<const CDoubleValidator *>(pValidator) ? 1 : 0,
                   qsValue.toUtf8().constData());
    if (pValidator)
        pValidator->fixup(qsValue);
    if (debugLogOn())
        wgDebugLog(kLogCategory, "Cell (%p) %d value after fixup : %s",
                   static_cast<const void *>(pValidator), getId(), qsValue.toUtf8().constData());
    pModel->setData(index, qsValue + ParamTableText::unitSuffix(m_qsUnit), Qt::EditRole);
}

void CParamCellDelegate::setUnit(QString qsUnit)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, qsUnit);
    info.m_qsUnit = qsUnit;
    m_qsUnit = qsUnit;
    m_nDataType = info.m_nType;
}

void CParamCellDelegate::setTick(QString qsUnit, double dTick)
{
    ParamTableText::unitRecord(m_mapUnits, qsUnit).m_varStep = dTick;
}

QPair<double, double> CParamCellDelegate::range() const
{
    const auto it = m_mapUnits.constFind(m_qsUnit);
    if (it == m_mapUnits.constEnd())
        return qMakePair(0.0, 0.0);
    return qMakePair(it->minDouble(), it->maxDouble());
}

void CParamCellDelegate::resetRange(double dMin, double dMax)
{
    CParamCellUnitInfo &info = ParamTableText::unitRecord(m_mapUnits, m_qsUnit);
    info.m_varMin = dMin;
    info.m_varMax = dMax;
}

void CParamCellDelegate::removeUnits()
{
    m_mapUnits.clear();
}

QString CParamCellDelegate::formatString(QString qsValue)
{
    return qsValue + ParamTableText::unitSuffix(m_qsUnit);
}

QString CParamCellDelegate::formatInt(int nValue)
{
    return ParamTableText::formatIntText(nValue, m_qsUnit);
}

QString CParamCellDelegate::formatDouble(double dValue)
{
    const double dStep = ParamTableText::unitRecord(m_mapUnits, m_qsUnit).stepDouble();
    return ParamTableText::formatDoubleText(m_nDataType, dValue, dStep, m_qsUnit);
}

QString CParamCellDelegate::toString(QString qsText)
{
    return ParamTableText::textBeforeUnit(qsText, m_qsUnit);
}

int CParamCellDelegate::toInt(QString qsText)
{
    return ParamTableText::truncToInt(ParamTableText::numberBeforeUnit(qsText, m_qsUnit));
}

double CParamCellDelegate::toDouble(QString qsText)
{
    return ParamTableText::numberBeforeUnit(qsText, m_qsUnit);
}

void CParamCellDelegate::slotEditingFinished(QString)
{
    if (ParamTableText::takeEditorFinish(sender()))
        emit editingFinished(getId());
}

void CParamCellDelegate::slotUnitClicked(QString qsUnit)
{
    m_qsUnit = qsUnit;
}

} // namespace Wg
