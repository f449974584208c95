/*
 * Runs a table of parameter values in which each row carries a button that removes it. One value
 * delegate and one button delegate serve whole columns: an add appends a row, replaces the value
 * delegate, then writes the text, opens the button and maps the id to the row. Reads by id parse
 * the cell text through the current value delegate, so the rows of one table should be of one
 * kind. Removing a row shifts the mapped rows behind it, and the base is told through
 * idMapChanged() after each direct change of the map.
 */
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

// Plain pixels, not scaled with the display; the cells' "_fix" font goes with them.
constexpr int kValueColumnWidth = 150;
constexpr int kDeleteColumnWidth = 5;
constexpr int kRowHeight = 22;
// The precision the value delegates start with.
constexpr int kDefaultPrecision = 4;

} // namespace

// --- CMultiParamsWithDeleteTable ----------------------------------------------------------

CMultiParamsWithDeleteTable::CMultiParamsWithDeleteTable(QWidget *pParent)
    : CParamTableView(pParent, Column_Value)
{
    createUi();
}

CMultiParamsWithDeleteTable::~CMultiParamsWithDeleteTable() = default;

void CMultiParamsWithDeleteTable::createUi()
{
    // The button column is the last one, so it fills whatever width the value column leaves; the
    // width set for it below does not limit it.
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_pModel = new QStandardItemModel(0, 2, this);
    // The model has to be set before the column widths: without its two columns the header has no
    // sections to resize.
    setRowModel(m_pModel);
    setShowGrid(true);
    setWordWrap(false);
    setColumnWidth(Column_Value, kValueColumnWidth);
    setColumnWidth(Column_Delete, kDeleteColumnWidth);
    // Includes the change of the current cell, so merely moving to a value cell opens its editor.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setFrameStyle(0);
}

// The row does not matter, since the delegate of the latest add parses and edits the whole value
// column.
CMultiParamsTableItem *CMultiParamsWithDeleteTable::rowItem(int) const
{
    return m_pValueDelegate.data();
}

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
    // The view does not own its delegates, so the old one has to be released here; the member
    // moves on at once, and rowItem() never answers with the delegate waiting for deletion.
    m_pValueDelegate = pDelegate;
    setItemDelegateForColumn(Column_Value, pDelegate);
    // Every row now parses with the new delegate.
    dropParsedValues();
}

// The kind is kept once for the table, not per row: getCurrentParam() reads every row as the kind
// given with the latest add.
int CMultiParamsWithDeleteTable::appendEmptyRow(MultiParamsColumnType eType)
{
    m_eColumnType = eType;
    m_pModel->appendRow(QList<QStandardItem *>() << new QStandardItem << new QStandardItem);
    return m_pModel->rowCount() - 1;
}

// Completes a row that appendEmptyRow() made, after the value delegate is in place. Returns the
// row it was given, which the add operations pass on to their caller.
int CMultiParamsWithDeleteTable::finishRow(int nId, int nRow, const QString &qsText)
{
    // One delegate makes the buttons of all rows, so it gets this row's id before the row's button
    // is opened. On the first add it must also be on the column by then, or the view would open a
    // default editor instead.
    if (m_pDeleteDelegate) {
        m_pDeleteDelegate->setId(nId);
    } else {
        m_pDeleteDelegate = new CDeleteButtonDelegate(this, nId);
        connect(m_pDeleteDelegate, &CDeleteButtonDelegate::sigDelBtnClicked, this,
                &CMultiParamsWithDeleteTable::slotDeleteBtnClicked);
        setItemDelegateForColumn(Column_Delete, m_pDeleteDelegate);
    }
    // A persistent editor stays open without an edit being started, which keeps the button in
    // view.
    openPersistentEditor(m_pModel->index(nRow, Column_Delete));

    QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    pItem->setData(qsText, Qt::EditRole);
    pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The item holds a copy of the font, so a later change in the theme store does not reach this
    // cell by itself.
    pItem->setFont(*uiResource()->getFont(QStringLiteral("fnt_default_normal_fix")));
    setColumnWidth(Column_Value, kValueColumnWidth);
    setRowHeight(nRow, kRowHeight);
    // Mapped last, so the id leads to the row only once its text is in place.
    mapId(nId, nRow);
    return nRow;
}

int CMultiParamsWithDeleteTable::addRangeCell(MultiParamsColumnType eType, int nId, int nDataType,
                                              double dLowerMin, double dLowerMax, double dUpperMin,
                                              double dUpperMax, double dTick, QString qsUnit,
                                              double dValue, int nPrecision, QString qsSeparator,
                                              bool bCanChangeUnit)
{
    const int nRow = appendEmptyRow(eType);
    auto *pDelegate = new CRangeCellDelegate(this, nId, nDataType, dLowerMin, dLowerMax, dUpperMin,
                                             dUpperMax, dTick, qsUnit, dValue, qsSeparator);
    if (nPrecision != kKeepPrecision)
        pDelegate->setPrecision(nPrecision);
    // The editor takes the "_fix" fonts, matching the font finishRow() gives the cell.
    pDelegate->setIsFontScale(false);
    pDelegate->setCanChangeUnit(bCanChangeUnit);
    // Unit changes run both ways: the table's signal reaches the delegate, and the delegate's own
    // change reaches the table. These connections end with the delegate, so replacing it needs no
    // disconnect.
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
    const int nRow = appendEmptyRow(eType);
    // The first unit decides the type, step and unit of the starting text. An empty list still
    // gives a row, rendered as an integer with step 0 and a default unit record.
    const CParamCellUnitInfo first = listUnits.isEmpty() ? CParamCellUnitInfo() : listUnits.first();
    const int nType = listUnits.isEmpty() ? int(QVariant::Int) : first.m_nType;
    const double dStep = listUnits.isEmpty() ? 0.0 : first.stepDouble();
    auto *pDelegate = new CParamCellDelegate(this, nId, listUnits, dValue, kDefaultPrecision);
    if (nPrecision != kKeepPrecision)
        pDelegate->setPrecision(nPrecision);
    connect(pDelegate, &CParamCellDelegate::editingFinished, this,
            &CMultiParamsWithDeleteTable::slotParamCellEditingFinished);
    replaceValueDelegate(pDelegate);
    return finishRow(nId, nRow,
                     ParamTableText::numericText(nType, dValue, dStep, first.m_qsUnit, false));
}

// Both delegates outlive the rows: the button delegate is used again by the next add, the value
// delegate is replaced by it.
void CMultiParamsWithDeleteTable::clear()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setColumnCount(2);
    idMap().clear();
    idMapChanged();
}

// Gives one entry per mapped id, read back from the cells. Fields the table's kind does not fill
// keep their defaults; a kind without a case below yields the id alone.
QList<CTrdTimeIntervalItemParam> CMultiParamsWithDeleteTable::getCurrentParam() const
{
    QList<CTrdTimeIntervalItemParam> listParams;
    for (auto it = idMap().constBegin(); it != idMap().constEnd(); ++it) {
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
        // Integer ranges also carry tick and unit, unlike the double ranges above. The bounds go
        // into double fields, which hold any 32-bit int exactly.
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

// Reaches only the delete cells of the rows present now; the value cells and the table widget
// itself keep their state.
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

// --- Records -----------------------------------------------------------------------------

void CMultiParamsWithDeleteTable::slotParamCellEditingFinished(int nId)
{
    // Committed before the record goes out, so a receiver that reads the value by id gets the new
    // text.
    commitOpenEditor(nId);
    sendRecord(Event_EditingFinished, nId, 0, QString(), nullptr);
}

// Removes the row of the id and closes the gap in the map. With ids 7, 8, 9 on rows 0, 1, 2,
// deleting 8 leaves 7 on row 0 and 9 on row 1.
void CMultiParamsWithDeleteTable::slotDeleteBtnClicked(int nId)
{
    const int nRow = idMap().value(nId, -1);
    WG_LOG_ERROR(this, "slotDeleteBtnClicked nId : %1%, nRowId: %2%", nId, nRow);
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    // The map is touched only after the model gave up the row, so a refused removal leaves both in
    // step.
    if (!m_pModel->removeRow(nRow))
        return;
    idMap().remove(nId);
    for (auto it = idMap().begin(); it != idMap().end(); ++it) {
        if (it.value() > nRow)
            --it.value();
    }
    idMapChanged();
    // The first parameter is the removed row, not the item id, and the second the number of ids
    // left: 1 and 2 in the example above. Sent last, so receivers already see the shifted rows.
    sendRecord(Event_EntryDeleted, nRow, idMap().size(), QString(), nullptr);
}

// --- By item id ----------------------------------------------------------------------------

void CMultiParamsWithDeleteTable::setItemName(int nId, QString qsName)
{
    // There is no name column here, so the name goes out through writeValue(), as a value would.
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

// Unlike setEnabled(), this also recolours the delete cell of the one row.
void CMultiParamsWithDeleteTable::setItemEnabled(int nId, bool bEnabled)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    const QModelIndex index = m_pModel->index(nRow, Column_Delete);
    QStandardItem *pItem = m_pModel->itemFromIndex(index);
    if (!pItem)
        return;
    // Flag and colour are set on the item before the button is asked to repaint, so it paints the
    // new state.
    pItem->setEnabled(bEnabled);
    pItem->setBackground(QBrush(
        *uiResource()->getColor(bEnabled ? QStringLiteral("clr_lineedit_bg")
                                         : QStringLiteral("clr_param_table_delete_disabled"))));
    // The button cell over the item paints the same colour and takes no click.
    if (QWidget *pCell = indexWidget(index)) {
        pCell->setEnabled(bEnabled);
        pCell->update();
    }
}

void CMultiParamsWithDeleteTable::setItemUnit(int nId, QString qsUnit, double dMin, double dMax,
                                              double dTick, bool bClear)
{
    // Ids whose delegate is of another kind, such as a range delegate, are ignored. The delegate
    // serves the whole column, so the new unit, range and tick apply to every row, not just this
    // id's.
    CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId);
    if (!pItem)
        return;
    // Has to come first: clearing after setUnit() would take the new unit away again.
    if (bClear)
        pItem->removeUnits();
    pItem->setUnit(qsUnit);
    pItem->resetRange(dMin, dMax);
    pItem->setTick(qsUnit, dTick);
}

} // namespace Wg
