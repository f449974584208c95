#include "ParamTables/Delegates/CCheckCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QValidator>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "BaseUtils/CLogCenter.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/LogSafeText.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamTables/ParamTableText.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

namespace Wg {

namespace {
using ParamTableText::offText;

// The entered value as the INFO line may show it: the library-wide rule
// (logSafeText) applied to the cell's edit.
QString loggableValue(const QObject *pEditor, const QString &qsValue)
{
    const auto *pCell = qobject_cast<const CCheckParameterCell *>(pEditor);
    return logSafeText(pCell ? pCell->getEditor() : nullptr, qsValue);
}
} // namespace

CCheckCellDelegate::CCheckCellDelegate(QObject *pParent, int nId, QString qsCheckText,
                                       bool bChecked, CParamCellUnitInfo info, double dValue,
                                       bool bTrigger)
    : CMultiParamsTableItem(pParent, nId)
    , m_qsCheckText(qsCheckText)
    , m_bChecked(bChecked)
    , m_info(info)
    , m_bTrigger(bTrigger)
{
    Q_UNUSED(dValue)
}

CCheckCellDelegate::~CCheckCellDelegate() = default;

QWidget *CCheckCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *pCell = new CCheckParameterCell(getId(), QString(), m_qsCheckText, m_bChecked,
                                          m_info.m_qsUnit, m_info.m_nType, pParent, m_bTrigger);
    pCell->setFontKey(isFontScale() ? QStringLiteral("fnt_default_normal")
                                    : QStringLiteral("fnt_default_normal_fix"));
    pCell->setSpacing(0);
    // No tip before the row's value is loaded (setEditorData turns them on).
    pCell->setShowTip(false);
    if (m_info.m_nType == QVariant::Int)
        pCell->setIntValidator(m_info.minInt(), m_info.maxInt(),
                               ParamTableText::validatorIntStep(m_info));
    else if (m_info.m_nType == QVariant::Double)
        pCell->setDoubleValidator(m_info.minDouble(), m_info.maxDouble(),
                                  ParamTableText::validatorDoubleStep(m_info));
    m_session.open(pCell);
    connect(pCell, &CCheckParameterCell::sigEditingFinished, this,
            &CCheckCellDelegate::slotEditingFinished);
    connect(pCell, &CCheckParameterCell::commitData, this, &CCheckCellDelegate::commitData);
    // Before the relay: the view hides the editor while handling it.
    connect(
        pCell, &CCheckParameterCell::closeEditor, this,
        [this, pCell](QWidget *, QAbstractItemDelegate::EndEditHint) { m_session.close(pCell); });
    connect(pCell, &CCheckParameterCell::closeEditor, this, &CCheckCellDelegate::closeEditor);
    return pCell;
}

void CCheckCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParameterCell *>(pEditor);
    if (!pCell)
        return;
    QString qsText = index.data(Qt::DisplayRole).toString();
    // Loading shows no tip: the text is the row's own value.
    pCell->setShowTip(false);
    loadText(pCell, qsText);
    pCell->setShowTip(true);
}

void CCheckCellDelegate::loadText(CCheckParameterCell *pCell, QString qsText) const
{
    if (qsText == offText()) {
        pCell->setChecked(false);
        return;
    }
    const QString &qsUnit = m_info.m_qsUnit;
    if (pCell->isTrigger()) {
        // "prefix sign number[ unit]". The unit goes first, so a trigger text
        // with a unit loads like one without; a bare number (as the table
        // writes before the first edit) loads without touching the sign.
        const QString qsBare = qsUnit.isEmpty()
            ? qsText
            : ParamTableText::cutBefore(qsText, ParamTableText::unitSuffix(qsUnit));
        const QStringList listParts = qsBare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (listParts.size() == 3)
            pCell->setBtnText(listParts.at(1));
        else if (listParts.size() != 1 && listParts.size() != 2)
            return;
        qsText = listParts.isEmpty() ? QString() : listParts.last();
    }
    const double dValue = ParamTableText::editorNumber(qsText, qsUnit);
    if (m_info.m_nType == QVariant::Int)
        pCell->setInt(ParamTableText::roundToInt(dValue));
    else if (m_info.m_nType == QVariant::Double)
        pCell->setDouble(dValue);
    // The cell shows its one unit in a label of its own (given at creation);
    // its edit field has no unit labels to switch.
}

void CCheckCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                      const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CCheckParameterCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    if (m_bChecked != pCell->checked()) {
        m_bChecked = pCell->checked();
        parseChanged();
    }
    QString qsValue = pCell->toString();
    if (m_bChecked) {
        qsValue = ParamTableText::fixUpLogged(qsValue, pCell->getValidator(), getId());
        qsValue += ParamTableText::unitSuffix(m_info.m_qsUnit);
        if (m_bTrigger) {
            qsValue = pCell->extraString() + qsValue;
            m_qsTriggerType = pCell->getBtnText();
        }
    } else {
        qsValue = offText();
        m_qsTriggerType.clear();
    }
    pModel->setData(index, qsValue, Qt::EditRole);
}

void CCheckCellDelegate::setChecked(bool bChecked)
{
    if (m_bChecked == bChecked)
        return;
    m_bChecked = bChecked;
    // The own parsers read "不启用" and the numbers by the state.
    parseChanged();
}

QPair<double, double> CCheckCellDelegate::range() const
{
    return qMakePair(m_info.minDouble(), m_info.maxDouble());
}

void CCheckCellDelegate::resetRange(double dMin, double dMax)
{
    m_info.m_varMin = dMin;
    m_info.m_varMax = dMax;
}

QString CCheckCellDelegate::numberPart(const QString &qsText) const
{
    const QString qsBare = ParamTableText::textBeforeUnit(qsText, m_info.m_qsUnit);
    if (!m_bTrigger)
        return qsBare;
    // Any run of spaces separates: cutting at the unit leaves the space before
    // it, and a trigger type not yet chosen leaves two spaces.
    const QStringList listParts = qsBare.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return listParts.size() == 3 || listParts.size() == 2 ? listParts.last() : qsBare;
}

QString CCheckCellDelegate::toString(QString qsText) const
{
    if (!m_bChecked)
        return offText();
    return ParamTableText::textBeforeUnit(qsText, m_info.m_qsUnit);
}

int CCheckCellDelegate::toInt(QString qsText) const
{
    if (!m_bChecked)
        return INT_MAX;
    return ParamTableText::truncToInt(ParamTableText::numberBeforeUnit(qsText, m_info.m_qsUnit));
}

double CCheckCellDelegate::toDouble(QString qsText) const
{
    if (!m_bChecked)
        return DBL_MAX;
    if (!m_bTrigger)
        return ParamTableText::numberBeforeUnit(qsText, m_info.m_qsUnit);
    return numberPart(qsText).toDouble();
}

QString CCheckCellDelegate::formatString(QString qsValue)
{
    return qsValue + ParamTableText::unitSuffix(m_info.m_qsUnit);
}

QString CCheckCellDelegate::formatInt(int nValue)
{
    return ParamTableText::formatIntText(nValue, m_info.m_qsUnit);
}

QString CCheckCellDelegate::formatDouble(double dValue)
{
    return ParamTableText::formatDoubleText(m_info.m_nType, dValue, m_info.stepDouble(),
                                            m_info.m_qsUnit);
}

void CCheckCellDelegate::slotEditingFinished(QString qsValue)
{
    if (!m_session.takeFinish(sender()))
        return;
    WG_LOG_INFO(this, "%s %s %s value is %s", m_info.m_qsSecondText, m_qsCheckText,
                m_bChecked ? "checked" : "unchecked", loggableValue(sender(), qsValue));
    emit editingFinished(getId());
}

} // namespace Wg
