#include "ParamTables/CMultiParamsWithDeleteTable.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QPainter>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CPushButton.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ParamTables/ParamTableText.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

CUiResource *theme()
{
    return CSingletonT<CUiResource>::instance();
}

constexpr int kValueColumnWidth = 150;
constexpr int kDeleteColumnWidth = 5;
constexpr int kRowHeight = 22;

} // namespace

// --- CDeleteButtonCell ----------------------------------------------------------------

CDeleteButtonCell::CDeleteButtonCell(int nId, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_nId(nId)
{
    CUiResource *pTheme = theme();
    resize(pTheme->getSize(QStringLiteral("siz_operation_cell_width")),
           pTheme->getSize(QStringLiteral("siz_operation_cell_height")));
    setMargin(0, 0, 0, 0);
    addFixedSpace(1);
    m_pButton = new CPushButton(QStringLiteral("tc_img_btn_basket_del"), 0, this);
    m_pButton->move((width() - m_pButton->width()) / 2, (height() - m_pButton->height()) / 2);
    addFixedWidget(m_pButton, WidgetListAnchor_Center);
    setFocusPolicy(Qt::NoFocus);
}

CDeleteButtonCell::~CDeleteButtonCell() = default;

bool CDeleteButtonCell::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    if (nEventID == Event_ButtonClicked) {
        emit sigBtnClicked(m_nId);
        return true;
    }
    return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CDeleteButtonCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), *theme()->getColor(QStringLiteral("clr_lineedit_bg")));
}

// --- CDeleteButtonDelegate ------------------------------------------------------------

CDeleteButtonDelegate::CDeleteButtonDelegate(QObject *pParent, int nId)
    : CMultiParamsTableItem(pParent, nId)
    , m_nCurrentId(nId)
{
}

CDeleteButtonDelegate::~CDeleteButtonDelegate() = default;

QWidget *CDeleteButtonDelegate::createEditor(QWidget *pParent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    auto *pCell = new CDeleteButtonCell(m_nCurrentId, pParent);
    connect(pCell, &CDeleteButtonCell::sigBtnClicked, this,
            &CDeleteButtonDelegate::sigDelBtnClicked);
    return pCell;
}

void CDeleteButtonDelegate::setEditorData(QWidget *, const QModelIndex &) const { }

void CDeleteButtonDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const
{
}

// --- CMultiParamsWithDeleteTable ----------------------------------------------------------

CMultiParamsWithDeleteTable::CMultiParamsWithDeleteTable(QWidget *pParent)
    : CEventWidgetT<QTableView>(pParent, Qt::WindowFlags())
{
    createUi();
}

CMultiParamsWithDeleteTable::~CMultiParamsWithDeleteTable() = default;

void CMultiParamsWithDeleteTable::createUi()
{
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_pModel = new QStandardItemModel(0, 2, this);
    setModel(m_pModel);
    setShowGrid(true);
    setWordWrap(false);
    setColumnWidth(Column_Value, kValueColumnWidth);
    setColumnWidth(Column_Delete, kDeleteColumnWidth);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setFrameStyle(0);
}

void CMultiParamsWithDeleteTable::keyboardSearch(const QString &) { }

CMultiParamsTableItem *CMultiParamsWithDeleteTable::valueDelegate() const
{
    return m_pValueDelegate.data();
}

void CMultiParamsWithDeleteTable::replaceValueDelegate(CMultiParamsTableItem *pDelegate)
{
    // Later, not now: the old delegate may be the one whose signal led here,
    // and an editor it opened may still be finishing.
    if (m_pValueDelegate)
        m_pValueDelegate->deleteLater();
    m_pValueDelegate = pDelegate;
    setItemDelegateForColumn(Column_Value, pDelegate);
}

int CMultiParamsWithDeleteTable::finishRow(int nId, int nRow, const QString &qsText)
{
    if (m_pDeleteDelegate) {
        m_pDeleteDelegate->setId(nId);
    } else {
        m_pDeleteDelegate = new CDeleteButtonDelegate(this, nId);
        connect(m_pDeleteDelegate, &CDeleteButtonDelegate::sigDelBtnClicked, this,
                &CMultiParamsWithDeleteTable::slotDeleteBtnClicked);
        setItemDelegateForColumn(Column_Delete, m_pDeleteDelegate);
    }
    openPersistentEditor(m_pModel->index(nRow, Column_Delete));

    QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    pItem->setData(qsText, Qt::EditRole);
    pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pItem->setFont(*theme()->getFont(QStringLiteral("fnt_default_normal_fix")));
    setColumnWidth(Column_Value, kValueColumnWidth);
    setRowHeight(nRow, kRowHeight);
    m_mapIdToRow.insert(nId, nRow);
    return nRow;
}

int CMultiParamsWithDeleteTable::addRangeCell(MultiParamsColumnType eType, int nId, int nDataType,
                                              double dLowerMin, double dLowerMax, double dUpperMin,
                                              double dUpperMax, double dTick, QString qsUnit,
                                              double dValue, int nPrecision, QString qsSeparator,
                                              bool bCanChangeUnit)
{
    m_eColumnType = eType;
    m_pModel->appendRow(QList<QStandardItem *>() << new QStandardItem << new QStandardItem);
    const int nRow = m_pModel->rowCount() - 1;

    auto *pDelegate = new CRangeCellDelegate(this, nId, nDataType, dLowerMin, dLowerMax, dUpperMin,
                                             dUpperMax, dTick, qsUnit, dValue, qsSeparator);
    if (nPrecision != -1)
        pDelegate->setPrecision(nPrecision);
    pDelegate->setIsFontScale(false);
    pDelegate->setCanChangeUnit(bCanChangeUnit);
    connect(this, &CMultiParamsWithDeleteTable::sigUnitChanging, pDelegate,
            &CRangeCellDelegate::slotUnitChanging);
    connect(pDelegate, &CRangeCellDelegate::editingFinished, this,
            &CMultiParamsWithDeleteTable::slotParamCellEditingFinished);
    connect(pDelegate, &CRangeCellDelegate::sigUnitChanged, this,
            &CMultiParamsWithDeleteTable::slotUnitChanged);
    replaceValueDelegate(pDelegate);
    return finishRow(nId, nRow,
                     ParamTableText::rangeText(nDataType, dValue, dTick, qsUnit, qsSeparator));
}

int CMultiParamsWithDeleteTable::addParamUnitCell(MultiParamsColumnType eType, int nId,
                                                  QList<CParamCellUnitInfo> listUnits,
                                                  double dValue, int nPrecision)
{
    m_eColumnType = eType;
    m_pModel->appendRow(QList<QStandardItem *>() << new QStandardItem << new QStandardItem);
    const int nRow = m_pModel->rowCount() - 1;

    const CParamCellUnitInfo first = listUnits.isEmpty() ? CParamCellUnitInfo() : listUnits.first();
    const int nType = listUnits.isEmpty() ? int(QVariant::Int) : first.m_nType;
    const double dStep = listUnits.isEmpty() ? 0.0 : first.stepDouble();
    auto *pDelegate = new CParamCellDelegate(this, nId, listUnits, dValue, 4);
    if (nPrecision != -1)
        pDelegate->setPrecision(nPrecision);
    connect(pDelegate, &CParamCellDelegate::editingFinished, this,
            &CMultiParamsWithDeleteTable::slotParamCellEditingFinished);
    replaceValueDelegate(pDelegate);
    return finishRow(nId, nRow,
                     ParamTableText::numericText(nType, dValue, dStep, first.m_qsUnit, false));
}

void CMultiParamsWithDeleteTable::clear()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setColumnCount(2);
    m_mapIdToRow.clear();
}

QList<CTrdTimeIntervalItemParam> CMultiParamsWithDeleteTable::getCurrentParam() const
{
    QList<CTrdTimeIntervalItemParam> listParams;
    for (auto it = m_mapIdToRow.constBegin(); it != m_mapIdToRow.constEnd(); ++it) {
        CTrdTimeIntervalItemParam param;
        param.m_nItemId = it.key();
        switch (m_eColumnType) {
        case MPCT_RANGE_DOUBLE:
        case MPCT_RANGE_DOUBLE_EX: {
            const QPair<double, double> range = itemRangeDouble(it.key());
            param.m_dLower = range.first;
            param.m_dUpper = range.second;
            break;
        }
        case MPCT_RANGE_INT: {
            const QPair<int, int> range = itemRangeInt(it.key());
            param.m_dLower = range.first;
            param.m_dUpper = range.second;
            param.m_dTick = itemRangeTick(it.key());
            param.m_qsUnit = itemRangeUnit(it.key());
            break;
        }
        case MPCT_VALUE_DOUBLE:
            param.m_dValue = itemDouble(it.key());
            break;
        }
        listParams.append(param);
    }
    return listParams;
}

int CMultiParamsWithDeleteTable::realHeight() const
{
    int nHeight = 0;
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow)
        nHeight += rowHeight(nRow);
    return nHeight;
}

void CMultiParamsWithDeleteTable::setEnabled(bool bEnabled)
{
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow) {
        const QModelIndex index = m_pModel->index(nRow, Column_Delete);
        if (QStandardItem *pItem = m_pModel->itemFromIndex(index))
            pItem->setEnabled(bEnabled);
        // The button is an editor over the item: the item's flags do not reach it.
        if (QWidget *pCell = indexWidget(index))
            pCell->setEnabled(bEnabled);
    }
}

void CMultiParamsWithDeleteTable::updateUnitForCode(QString qsUnit, int nUnit)
{
    emit sigUnitChanging(qsUnit, nUnit);
}

// --- Records -----------------------------------------------------------------------------

bool CMultiParamsWithDeleteTable::handleEvent(int nEventID, int nParam1, int nParam2,
                                              const QString &qsText, void *pData)
{
    if (!m_bOwnRecord && nEventID == Event_EditingFinished)
        return true;
    return CEventWidgetT<QTableView>::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CMultiParamsWithDeleteTable::closeEditor(QWidget *pEditor,
                                              QAbstractItemDelegate::EndEditHint hint)
{
    QPointer<CMultiParamsWithDeleteTable> pSelf(this);
    ++m_nClosingEditors;
    QTableView::closeEditor(pEditor, hint);
    if (pSelf)
        --m_nClosingEditors;
}

bool CMultiParamsWithDeleteTable::focusNextPrevChild(bool bNext)
{
    if (m_nClosingEditors > 0) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QTableView::focusNextPrevChild(bNext);
}

void CMultiParamsWithDeleteTable::sendRecord(int nEventID, int nParam1, int nParam2)
{
    QPointer<CMultiParamsWithDeleteTable> pSelf(this);
    const bool bWasOwn = m_bOwnRecord;
    m_bOwnRecord = true;
    const bool bHandled = handleEvent(nEventID, nParam1, nParam2, QString(), nullptr);
    if (!pSelf)
        return;
    m_bOwnRecord = bWasOwn;
    if (!bHandled)
        deliverEvent(nEventID, nParam1, nParam2, QString(), nullptr);
}

void CMultiParamsWithDeleteTable::slotParamCellEditingFinished(int nId)
{
    sendRecord(Event_EditingFinished, nId, 0);
}

void CMultiParamsWithDeleteTable::slotUnitChanged(int nID, double d1, double d2)
{
    setRangeDouble(nID, d1, d2);
}

void CMultiParamsWithDeleteTable::slotDeleteBtnClicked(int nId)
{
    const int nRow = m_mapIdToRow.value(nId, -1);
    WG_LOG_ERROR(this, "slotDeleteBtnClicked nId : %1%, nRowId: %2%", nId, nRow);
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    if (!m_pModel->removeRow(nRow))
        return;
    m_mapIdToRow.remove(nId);
    for (auto it = m_mapIdToRow.begin(); it != m_mapIdToRow.end(); ++it) {
        if (it.value() > nRow)
            --it.value();
    }
    sendRecord(Event_EntryDeleted, nRow, m_mapIdToRow.size());
}

// --- By item id ----------------------------------------------------------------------------

int CMultiParamsWithDeleteTable::rowOf(int nId) const
{
    const auto it = m_mapIdToRow.constFind(nId);
    if (it == m_mapIdToRow.constEnd())
        return -1;
    return it.value() >= 0 && it.value() < m_pModel->rowCount() ? it.value() : -1;
}

QString CMultiParamsWithDeleteTable::valueText(int nRow) const
{
    const QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    return pItem ? pItem->data(Qt::DisplayRole).toString() : QString();
}

void CMultiParamsWithDeleteTable::writeValue(int nRow, const QString &qsText)
{
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setData(qsText, Qt::EditRole);
}

template<typename T> T *CMultiParamsWithDeleteTable::valueDelegateFor(int nId, int *pRow) const
{
    const int nRow = rowOf(nId);
    if (pRow)
        *pRow = nRow;
    return nRow < 0 ? nullptr : qobject_cast<T *>(itemDelegateForColumn(Column_Value));
}

double CMultiParamsWithDeleteTable::itemDouble(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toDouble(valueText(nRow)) : 0.0;
}

int CMultiParamsWithDeleteTable::itemInt(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toInt(valueText(nRow)) : 0;
}

QString CMultiParamsWithDeleteTable::itemText(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toString(valueText(nRow)) : QString();
}

QString CMultiParamsWithDeleteTable::itemUnit(int nId) const
{
    const CParamCellDelegate *pItem = valueDelegateFor<CParamCellDelegate>(nId);
    return pItem ? pItem->unit() : QString();
}

QPair<double, double> CMultiParamsWithDeleteTable::itemRangeDouble(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toRangeDouble(valueText(nRow)) : qMakePair(0.0, 0.0);
}

QPair<int, int> CMultiParamsWithDeleteTable::itemRangeInt(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toRangeInt(valueText(nRow)) : qMakePair(0, 0);
}

double CMultiParamsWithDeleteTable::itemRangeTick(int nId) const
{
    const CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId);
    return pItem ? pItem->getTick() : 1.0;
}

QString CMultiParamsWithDeleteTable::itemRangeUnit(int nId) const
{
    const CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId);
    return pItem ? pItem->getUnit() : QString();
}

int CMultiParamsWithDeleteTable::itemHeight(int nId) const
{
    const int nRow = rowOf(nId);
    return nRow < 0 ? 0 : rowHeight(nRow);
}

QPoint CMultiParamsWithDeleteTable::itemPosition(int nId) const
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return QPoint(0, 0);
    return QPoint(columnViewportPosition(Column_Value), rowViewportPosition(nRow));
}

void CMultiParamsWithDeleteTable::setItemDouble(int nId, double dValue)
{
    int nRow = -1;
    if (CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow))
        writeValue(nRow, pItem->formatDouble(dValue));
}

void CMultiParamsWithDeleteTable::setItemInt(int nId, int nValue)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return;
    if (auto *pParam = qobject_cast<CParamCellDelegate *>(pItem)) {
        const QPair<double, double> range = pParam->range();
        const auto unset = [](double d) { return std::fabs(d - DBL_MAX) <= 1e-5; };
        if (!unset(range.first) && !unset(range.second)) {
            int nLow = ParamTableText::truncToInt(range.first);
            int nHigh = ParamTableText::truncToInt(range.second);
            if (nLow > nHigh)
                std::swap(nLow, nHigh);
            nValue = qBound(nLow, nValue, nHigh);
        }
    }
    writeValue(nRow, pItem->formatInt(nValue));
}

void CMultiParamsWithDeleteTable::setItemText(int nId, QString qsText)
{
    int nRow = -1;
    if (CMultiParamsTableItem *pItem = valueDelegateFor<CMultiParamsTableItem>(nId, &nRow))
        writeValue(nRow, pItem->formatString(qsText));
}

void CMultiParamsWithDeleteTable::setItemName(int nId, QString qsName)
{
    const int nRow = rowOf(nId);
    if (nRow >= 0)
        writeValue(nRow, qsName);
}

void CMultiParamsWithDeleteTable::setItemColor(int nId, QColor color)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    // The delete column's item as before, and the value text so the colour shows.
    for (int nColumn = Column_Value; nColumn <= Column_Delete; ++nColumn) {
        if (QStandardItem *pItem = m_pModel->item(nRow, nColumn))
            pItem->setForeground(QBrush(color));
    }
}

void CMultiParamsWithDeleteTable::setItemEnabled(int nId, bool bEnabled)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    const QModelIndex index = m_pModel->index(nRow, Column_Delete);
    QStandardItem *pItem = m_pModel->itemFromIndex(index);
    if (!pItem)
        return;
    pItem->setEnabled(bEnabled);
    pItem->setBackground(
        QBrush(*theme()->getColor(bEnabled ? QStringLiteral("clr_lineedit_bg")
                                           : QStringLiteral("clr_lineedit_bg_disabled"))));
    if (QWidget *pCell = indexWidget(index))
        pCell->setEnabled(bEnabled);
}

void CMultiParamsWithDeleteTable::setItemTick(int nId, QString qsUnit, double dTick)
{
    if (CParamCellDelegate *pItem = valueDelegateFor<CParamCellDelegate>(nId))
        pItem->setTick(qsUnit, dTick);
}

void CMultiParamsWithDeleteTable::setItemUnit(int nId, QString qsText)
{
    int nRow = -1;
    if (valueDelegateFor<CParamCellDelegate>(nId, &nRow))
        writeValue(nRow, qsText);
}

void CMultiParamsWithDeleteTable::setItemUnit(int nId, QString qsUnit, double dMin, double dMax,
                                              double dTick, bool bClear)
{
    CParamCellDelegate *pItem = valueDelegateFor<CParamCellDelegate>(nId);
    if (!pItem)
        return;
    if (bClear)
        pItem->removeUnits();
    pItem->setUnit(qsUnit);
    pItem->resetRange(dMin, dMax);
    pItem->setTick(qsUnit, dTick);
}

void CMultiParamsWithDeleteTable::setItemRangeTick(int nId, double dTick)
{
    if (CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId))
        pItem->setTick(dTick);
}

void CMultiParamsWithDeleteTable::setItemRangeUnit(int nId, QString qsUnit)
{
    if (CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId))
        pItem->setUnit(qsUnit);
}

void CMultiParamsWithDeleteTable::setRangeDouble(int nId, double dLower, double dUpper)
{
    int nRow = -1;
    if (CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId, &nRow))
        writeValue(nRow, pItem->formatRangeDouble(dLower, dUpper));
}

void CMultiParamsWithDeleteTable::setRangeInt(int nId, int nLower, int nUpper)
{
    int nRow = -1;
    if (CRangeCellDelegate *pItem = valueDelegateFor<CRangeCellDelegate>(nId, &nRow))
        writeValue(nRow, pItem->formatRangeInt(nLower, nUpper));
}

} // namespace Wg
