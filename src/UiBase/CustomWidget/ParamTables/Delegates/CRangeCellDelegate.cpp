#include "ParamTables/Delegates/CRangeCellDelegate.h"

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QWidget>

#include <cmath>

#include "ParamCells/CRangeParameterCell.h"
#include "ParamTables/ParamTableText.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CLineEdit.h"
#include "FormatKit/NumberFormat.h"

namespace Wg {

namespace {
// The maximum both ends get when a unit broadcast resets the range.
constexpr double kBroadcastMax = 1e8;
} // namespace

CRangeCellDelegate::CRangeCellDelegate(QWidget *pParent, int nId, int nDataType, double dLowerMin,
                                       double dLowerMax, double dUpperMin, double dUpperMax,
                                       double dTick, QString qsUnit, double dValue,
                                       QString qsSeparator)
    : CMultiParamsTableItem(pParent, nId)
    , m_qsSeparator(qsSeparator)
    , m_nDataType(nDataType)
    , m_dLowerMin(dLowerMin)
    , m_dLowerMax(dLowerMax)
    , m_dUpperMin(dUpperMin)
    , m_dUpperMax(dUpperMax)
    , m_dTick(dTick)
    , m_qsUnit(qsUnit)
{
    Q_UNUSED(dValue)
}

CRangeCellDelegate::~CRangeCellDelegate() = default;

QWidget *CRangeCellDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *pCell = new CRangeParameterCell(getId(), QString(), QString(), m_nDataType, pParent,
                                          m_qsSeparator);
    pCell->setPrecision(m_dPrecision);
    if (!isFontScale()) {
        pCell->setFontKey(true, QStringLiteral("fnt_default_normal_fix"));
        pCell->setFontKey(false, QStringLiteral("fnt_default_normal_fix"));
        pCell->setFixFont();
    }
    pCell->setSpacing(0);
    pCell->setSoftKeyboardMinStep(true, m_dTick);
    pCell->setSoftKeyboardMinStep(false, m_dTick);
    // No tip before the row's value is loaded (setEditorData turns them on).
    pCell->setShowTip(false);
    using ParamTableText::truncToInt;
    if (m_nDataType == QVariant::Int) {
        const int nStep = ParamTableText::validatorIntStep(m_dTick);
        pCell->setIntValidator(true, truncToInt(m_dLowerMin), truncToInt(m_dLowerMax), nStep);
        pCell->setIntValidator(false, truncToInt(m_dUpperMin), truncToInt(m_dUpperMax), nStep);
    } else if (m_nDataType == QVariant::Double) {
        const double dStep = ParamTableText::validatorDoubleStep(m_dTick);
        pCell->setDoubleValidator(true, m_dLowerMin, m_dLowerMax, dStep);
        pCell->setDoubleValidator(false, m_dUpperMin, m_dUpperMax, dStep);
    }
    m_session.open(pCell);
    // A field changed after an earlier finish makes the next finish new.
    for (bool bFirst : { true, false }) {
        if (CLineEdit *pEdit = pCell->getEditor(bFirst))
            connect(pEdit, &QLineEdit::textChanged, this,
                    [this, pCell]() { m_session.changed(pCell); });
    }
    connect(pCell, &CRangeParameterCell::sigEditingFinished, this,
            &CRangeCellDelegate::slotEditingFinished);
    connect(pCell, &CRangeParameterCell::commitData, this, &CRangeCellDelegate::commitData);
    // Before the relay: the view hides the editor while handling it.
    connect(
        pCell, &CRangeParameterCell::closeEditor, this,
        [this, pCell](QWidget *, QAbstractItemDelegate::EndEditHint) { m_session.close(pCell); });
    connect(pCell, &CRangeParameterCell::closeEditor, this, &CRangeCellDelegate::closeEditor);
    return pCell;
}

void CRangeCellDelegate::setEditorData(QWidget *pEditor, const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CRangeParameterCell *>(pEditor);
    if (!pCell)
        return;
    QString qsText = index.data(Qt::DisplayRole).toString();
    if (!m_qsUnit.isEmpty())
        qsText = ParamTableText::cutBefore(qsText, ParamTableText::unitSuffix(m_qsUnit));
    // Loading shows no tip: the text is the row's own value.
    pCell->setShowTip(false);
    if (m_nDataType == QVariant::Int) {
        const QPair<int, int> range = toRangeInt(qsText);
        pCell->setInt(true, range.first);
        pCell->setInt(false, range.second);
    } else if (m_nDataType == QVariant::Double) {
        const QPair<double, double> range = toRangeDouble(qsText);
        pCell->setDouble(true, range.first);
        pCell->setDouble(false, range.second);
    }
    pCell->setShowTip(true);
}

void CRangeCellDelegate::setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                                      const QModelIndex &index) const
{
    auto *pCell = qobject_cast<CRangeParameterCell *>(pEditor);
    if (!pCell || !pModel)
        return;
    pModel->setData(index,
                    pCell->toString(true) + m_qsSeparator + pCell->toString(false)
                        + ParamTableText::unitSuffix(m_qsUnit),
                    Qt::EditRole);
}

void CRangeCellDelegate::setPrecision(double dPrecision)
{
    const double dTaken = ParamTableText::checkedPrecision(dPrecision, m_dPrecision, this, getId());
    if (dTaken == m_dPrecision)
        return;
    m_dPrecision = dTaken;
    parseChanged();
}

void CRangeCellDelegate::setUnit(QString qsUnit)
{
    if (qsUnit == m_qsUnit)
        return;
    m_qsUnit = qsUnit;
    parseChanged();
}

void CRangeCellDelegate::updateRange(double dLowerMin, double dLowerMax, double dUpperMin,
                                     double dUpperMax)
{
    m_dLowerMin = dLowerMin;
    m_dLowerMax = dLowerMax;
    m_dUpperMin = dUpperMin;
    m_dUpperMax = dUpperMax;
}

QString CRangeCellDelegate::formatRangeDouble(double dLower, double dUpper)
{
    const int nDecimals = ParamTableText::truncToInt(m_dPrecision);
    const QString qsInvalid = ParamTableText::invalidNumberText();
    return formatDoubleNumber(dLower, nDecimals, {}, false, qsInvalid) + m_qsSeparator
        + formatDoubleNumber(dUpper, nDecimals, {}, false, qsInvalid)
        + ParamTableText::unitSuffix(m_qsUnit);
}

QString CRangeCellDelegate::formatRangeInt(int nLower, int nUpper)
{
    return formatIntNumber(nLower) + m_qsSeparator + formatIntNumber(nUpper)
        + ParamTableText::unitSuffix(m_qsUnit);
}

QString CRangeCellDelegate::toString(QString qsText)
{
    // The value cell already ends with the suffix: appending it again would
    // read "1 - 2 元 元".
    const QString qsSuffix = ParamTableText::unitSuffix(m_qsUnit);
    if (qsSuffix.isEmpty() || qsText.endsWith(qsSuffix))
        return qsText;
    return qsText + qsSuffix;
}

QPair<int, int> CRangeCellDelegate::toRangeInt(QString qsText) const
{
    return ParamTableText::rangeInts(qsText, m_qsSeparator, m_qsUnit);
}

QPair<double, double> CRangeCellDelegate::toRangeDouble(QString qsText) const
{
    return ParamTableText::rangeDoubles(qsText, m_qsSeparator, m_qsUnit,
                                        ParamTableText::truncToInt(m_dPrecision));
}

void CRangeCellDelegate::slotEditingFinished(bool, QString)
{
    QObject *pEditor = sender();
    if (!m_session.takeFinish(pEditor))
        return;
    // The cell commits only as the focus leaves it; a field finished inside
    // it is committed here, so an owner reading the range on this signal
    // reads what the editor shows.
    if (auto *pWidget = qobject_cast<QWidget *>(pEditor))
        emit commitData(pWidget);
    emit editingFinished(getId());
}

void CRangeCellDelegate::slotUnitChanging(QString qsUnit, int nUnit)
{
    if (!m_bCanChangeUnit || qsUnit == m_qsUnit)
        return;
    m_dTick = nUnit;
    setUnit(qsUnit);
    m_dLowerMin = nUnit;
    m_dUpperMin = nUnit;
    m_dLowerMax = kBroadcastMax;
    m_dUpperMax = kBroadcastMax;
    emit sigUnitChanged(getId(), 0, 0);
}

} // namespace Wg
