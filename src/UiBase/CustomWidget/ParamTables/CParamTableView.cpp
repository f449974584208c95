/*
 * Connects an item id to a model row, and that row's value cell to the delegate that parses and
 * formats it. A read by id goes through rowRead(), which reuses a parse result kept for the row or
 * parses the text and keeps the result; a write formats through the delegate and stores into the
 * model, whose change signals drop what was kept. A derived table hands over its model once with
 * setRowModel() before ids can resolve, and reports direct changes of the id map with
 * idMapChanged(). Records the table sends pass its own handler first, and wait in a queue while an
 * editor is closing. The closing count also steers focus handling, so that a close does not look
 * like a user's move.
 */
#include "ParamTables/CParamTableView.h"

#include <QFocusEvent>
#include <QStandardItem>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CoreWidgets/CMessageTip.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "ParamTables/Delegates/CCheckCellDelegate.h"
#include "ParamTables/Delegates/CCheckParamUnitCellDelegate.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "BaseUtils/WgTranslation.h"
#include "ParamTables/ParamTableText.h"

namespace Wg {

namespace {

// A bound this close to DBL_MAX counts as not set.
constexpr double kUnsetTolerance = 1e-5;

// Doubles next to DBL_MAX lie far more than the tolerance apart, so in effect just DBL_MAX itself
// matches. Minus DBL_MAX, infinity and NaN count as set bounds.
bool isUnsetBound(double dValue)
{
    return std::fabs(dValue - DBL_MAX) <= kUnsetTolerance;
}

} // namespace

// No model is attached yet. Until setRowModel() runs, rowOf() gives -1 for any id, so readers
// return their neutral values and writers do nothing.
CParamTableView::CParamTableView(QWidget *pParent, int nValueColumn)
    : CEventWidgetT<QTableView>(pParent, Qt::WindowFlags())
    , m_nValueColumn(nValueColumn)
{
}

CParamTableView::~CParamTableView()
{
    // The rows' texts go with the model; nothing is parsed any more.
    if (m_pRowModel)
        disconnect(m_pRowModel, nullptr, this, nullptr);
    m_mapIdToRow.clear();
    m_vecRowById.clear();
}

void CParamTableView::setRowModel(QStandardItemModel *pModel)
{
    // A second call would leave the first model's signals connected, and its changes would then
    // drop results kept for the new one.
    Q_ASSERT(!m_pRowModel);
    m_pRowModel = pModel;
    setModel(pModel);
    connect(pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // The changed block must span the value column. With value column 0, a change
                // confined to column 1 leaves the kept reads alone, because their text is the
                // same.
                if (topLeft.column() <= m_nValueColumn && bottomRight.column() >= m_nValueColumn)
                    dropParsedRows(topLeft.row(), bottomRight.row());
            });
    // Rows appended at the end keep every earlier row's number.
    connect(pModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int nFirst) {
                // With 5 slots kept, a row inserted at 5 shifts nothing and the results stay. One
                // inserted at 3 renumbers the rows behind it, so everything is dropped.
                if (nFirst < static_cast<int>(m_vecParsed.size()))
                    dropParsedValues();
            });
    // Slots are found by row number alone, so a change that can renumber rows invalidates the
    // whole array, not just the rows it names.
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CParamTableView::dropParsedValues);
    connect(pModel, &QAbstractItemModel::rowsMoved, this, &CParamTableView::dropParsedValues);
    connect(pModel, &QAbstractItemModel::modelReset, this, &CParamTableView::dropParsedValues);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, &CParamTableView::dropParsedValues);
}

// --- Rows ------------------------------------------------------------------------------

namespace {
// Ids below this many times the row count (plus a floor) go into the direct index.
constexpr int kDirectIdsPerRow = 4;
constexpr int kDirectIdFloor = 1024;
} // namespace

// Writes the id to the map, which holds every id, and to the flat index when the id is small
// enough. Mapping a known id again replaces its row in both.
void CParamTableView::mapId(int nId, int nRow)
{
    m_mapIdToRow.insert(nId, nRow);
    // The new id is already counted here. The first one gives 4 * 1 + 1024 = 1028, so ids 0 to
    // 1027 may be indexed; the limit keeps one huge id from allocating a huge array.
    const int nLimit = kDirectIdsPerRow * m_mapIdToRow.size() + kDirectIdFloor;
    if (nId < 0 || nId >= nLimit)
        return;
    if (nId >= static_cast<int>(m_vecRowById.size()))
        m_vecRowById.resize(static_cast<size_t>(nId) + 1, 0);
    // Stored one higher than the row, so that the 0 that resize() fills in means no entry: row 0
    // is stored as 1.
    m_vecRowById[nId] = nRow + 1;
}

// Rebuilds the flat index from the map. mappedRow() asks the index first, so without this an id
// removed from the map would still find its old row, and a moved one the wrong row.
void CParamTableView::idMapChanged()
{
    m_vecRowById.clear();
    const int nLimit = kDirectIdsPerRow * m_mapIdToRow.size() + kDirectIdFloor;
    for (auto it = m_mapIdToRow.constBegin(); it != m_mapIdToRow.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= nLimit)
            continue;
        if (it.key() >= static_cast<int>(m_vecRowById.size()))
            m_vecRowById.resize(static_cast<size_t>(it.key()) + 1, 0);
        m_vecRowById[it.key()] = it.value() + 1;
    }
}

int CParamTableView::mappedRow(int nId) const
{
    // An empty slot is no proof that the id is unmapped. An id added while the limit was lower may
    // be in the map alone, so the search goes on there.
    if (nId >= 0 && nId < static_cast<int>(m_vecRowById.size()) && m_vecRowById[nId] > 0)
        return m_vecRowById[nId] - 1;
    const auto it = m_mapIdToRow.constFind(nId);
    return it == m_mapIdToRow.constEnd() ? -1 : it.value();
}

int CParamTableView::rowOf(int nId) const
{
    if (!m_pRowModel)
        return -1;
    const int nRow = mappedRow(nId);
    // The map is not adjusted when the model loses rows, so a mapped row can lie past the end. It
    // counts as absent here.
    return nRow >= 0 && nRow < m_pRowModel->rowCount() ? nRow : -1;
}

QString CParamTableView::valueText(int nRow) const
{
    const QStandardItem *pItem = m_pRowModel ? m_pRowModel->item(nRow, m_nValueColumn) : nullptr;
    return pItem ? pItem->data(Qt::DisplayRole).toString() : QString();
}

void CParamTableView::writeValue(int nRow, const QVariant &value)
{
    // QStandardItem keeps the edit and display roles as one value, so valueText() sees this write.
    // The model's dataChanged then drops the row's kept read, and the next read parses the new
    // text.
    if (QStandardItem *pItem = m_pRowModel ? m_pRowModel->item(nRow, m_nValueColumn) : nullptr)
        pItem->setData(value, Qt::EditRole);
}

int CParamTableView::realHeight() const
{
    int nHeight = 0;
    // The model's rows are summed, not the mapped ids, so a row without an id counts too. A hidden
    // row adds 0.
    for (int nRow = 0, nCount = m_pRowModel ? m_pRowModel->rowCount() : 0; nRow < nCount; ++nRow)
        nHeight += rowHeight(nRow);
    return nHeight;
}

void CParamTableView::updateUnitForCode(QString qsUnit, int nUnit)
{
    // The table changes nothing itself; whatever is connected to the signal does the work.
    emit sigUnitChanging(qsUnit, nUnit);
}

void CParamTableView::keyboardSearch(const QString &) { }

// --- Kept parse results ------------------------------------------------------------------

const CParamTableView::ParsedValue *CParamTableView::keptValue(int nId, EParsed eKind,
                                                               int *pRow) const
{
    // A kept read implies its row exists: removing rows drops them all.
    const int nRow = mappedRow(nId);
    // The array may be shorter than the model, since it grows when a result is kept and not when a
    // row is added.
    if (nRow >= 0 && nRow < static_cast<int>(m_vecParsed.size())) {
        const ParsedValue &value = m_vecParsed[nRow];
        // The kind must match because a row has one slot: reading it as int and then as double
        // parses twice and keeps the double. The delegate's address is compared so that a result
        // from a replaced delegate is not reused.
        if (value.eKind == eKind && value.nEpoch == CMultiParamsTableItem::parseEpoch()
            && value.nLanguage == translationGeneration() && value.pItem == existingRowItem(nRow)) {
            *pRow = nRow;
            return &value;
        }
    }
    *pRow = rowOf(nId);
    return nullptr;
}

void CParamTableView::keepParsed(int nRow, const CMultiParamsTableItem *pItem,
                                 const ParsedValue &read) const
{
    if (nRow < 0 || !m_pRowModel)
        return;
    // Grows to the model's full row count at once, so reading the rows one after another resizes
    // once. New slots hold Parsed_None and match no reader.
    if (nRow >= static_cast<int>(m_vecParsed.size()))
        m_vecParsed.resize(m_pRowModel->rowCount());
    // The row may come from a caller and lie beyond the model even after growing; such a result is
    // simply not kept.
    if (nRow >= static_cast<int>(m_vecParsed.size()))
        return;
    if (pItem)
        pItem->markKeptFrom();
    ParsedValue &kept = m_vecParsed[nRow];
    kept = read;
    kept.pItem = pItem;
    kept.nEpoch = CMultiParamsTableItem::parseEpoch();
    kept.nLanguage = translationGeneration();
}

bool CParamTableView::parseRead(CMultiParamsTableItem *pItem, EParsed eKind, const QString &qsText,
                                ParsedValue &read)
{
    // Set before the parse is known to succeed, so read may be used only when the function returns
    // true.
    read.eKind = eKind;
    switch (eKind) {
    case Parsed_Int:
        // A double holds every 32-bit int exactly, so itemInt() gets the same number back from its
        // cast.
        read.dFirst = pItem->toInt(qsText);
        return true;
    case Parsed_Double:
        read.dFirst = pItem->toDouble(qsText);
        return true;
    case Parsed_RangeDouble: {
        const QPair<double, double> range = pItem->toRangeDouble(qsText);
        read.dFirst = range.first;
        read.dSecond = range.second;
        return true;
    }
    case Parsed_Text:
        // A time-point row has no reader of its own: its text, a time, is
        // its value (the delegate's text hook is the base's, which gives
        // nothing).
        read.value = qobject_cast<CTimePointDelegate *>(pItem) ? qsText : pItem->toString(qsText);
        return true;
    case Parsed_CheckDouble:
        if (const auto *pCheck = qobject_cast<CCheckCellDelegate *>(pItem)) {
            // The check state comes from the delegate and the number from the text, so one read
            // combines two sources.
            read.dFirst = pCheck->checked() ? 1.0 : 0.0;
            read.dSecond = pCheck->toDouble(qsText);
            return true;
        }
        return false;
    case Parsed_Data:
        if (const auto *pCombo = qobject_cast<CComboBoxDelegate *>(pItem)) {
            // The entry data is the delegate's; the row's text plays no part in this kind.
            read.value = pCombo->data();
            return true;
        }
        return false;
    case Parsed_None:
        break;
    }
    return false;
}

// Looks for a kept read first and parses the value text otherwise. The pointer leads into the kept
// array or to m_lastRead, and both can be overwritten or cleared by a later read or model change,
// so callers copy the values out at once.
const CParamTableView::ParsedValue *CParamTableView::rowRead(int nId, EParsed eKind) const
{
    int nRow = -1;
    if (const ParsedValue *pKept = keptValue(nId, eKind, &nRow))
        return pKept;
    if (nRow < 0)
        return nullptr;
    // Owns a delegate made for this read alone, and so has to live until parseRead() is done with
    // it.
    std::unique_ptr<CMultiParamsTableItem> pHeld;
    CMultiParamsTableItem *pItem = readerItem(nRow, pHeld);
    m_lastRead = ParsedValue();
    if (!pItem || !parseRead(pItem, eKind, valueText(nRow), m_lastRead))
        return nullptr;
    // Filed under the row's own delegate and not under pItem, which may be the temporary one about
    // to be destroyed. When the row's own is not made yet this is null, and the result stops
    // matching once it is.
    keepParsed(nRow, existingRowItem(nRow), m_lastRead);
    return &m_lastRead;
}

void CParamTableView::keepRead(int nRow, CMultiParamsTableItem *pItem, EParsed eKind,
                               const QString &qsText) const
{
    ParsedValue read;
    // A delegate of the wrong kind keeps nothing, and the first read by id then parses as usual.
    if (pItem && parseRead(pItem, eKind, qsText, read))
        keepParsed(nRow, existingRowItem(nRow), read);
}

void CParamTableView::dropParsedRows(int nFirst, int nLast)
{
    // Clamped to the slots that exist: with 4 slots, a change of rows 2 to 9 ends at 4 and resets
    // rows 2 and 3.
    const int nEnd = std::min(nLast + 1, static_cast<int>(m_vecParsed.size()));
    // Resetting the kind is enough, since keptValue() compares it with the kind asked for before
    // using the numbers.
    for (int nRow = std::max(nFirst, 0); nRow < nEnd; ++nRow)
        m_vecParsed[nRow].eKind = Parsed_None;
}

void CParamTableView::dropParsedValues()
{
    m_vecParsed.clear();
}

// --- Reading values by item id -------------------------------------------------------------

int CParamTableView::itemInt(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_Int);
    return pRead ? static_cast<int>(pRead->dFirst) : 0;
}

double CParamTableView::itemDouble(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_Double);
    return pRead ? pRead->dFirst : 0.0;
}

QString CParamTableView::itemText(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_Text);
    return pRead ? pRead->value.toString() : QString();
}

QPair<int, int> CParamTableView::itemRangeInt(int nId) const
{
    int nRow = -1;
    // Integer ranges have no kept kind, so each call parses the text anew.
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    return pItem ? pItem->toRangeInt(valueText(nRow)) : qMakePair(0, 0);
}

QPair<double, double> CParamTableView::itemRangeDouble(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_RangeDouble);
    return pRead ? qMakePair(pRead->dFirst, pRead->dSecond) : qMakePair(0.0, 0.0);
}

QString CParamTableView::itemUnit(int nId) const
{
    // Two unrelated delegate kinds carry a unit, so both are tried; a row of another kind gives an
    // empty string.
    if (const auto *pParam = rowDelegate<CParamCellDelegate>(nId))
        return pParam->unit();
    if (const auto *pCheck = rowDelegate<CCheckParamUnitCellDelegate>(nId))
        return pCheck->unit();
    return QString();
}

double CParamTableView::itemRangeTick(int nId) const
{
    const CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId);
    // The neutral tick is 1.0 and not 0, so a caller cannot tell a missing row from a real tick of
    // 1.
    return pItem ? pItem->getTick() : 1.0;
}

QString CParamTableView::itemRangeUnit(int nId) const
{
    const CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId);
    return pItem ? pItem->getUnit() : QString();
}

int CParamTableView::itemHeight(int nId) const
{
    const int nRow = rowOf(nId);
    return nRow < 0 ? 0 : rowHeight(nRow);
}

QPoint CParamTableView::itemPosition(int nId) const
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return QPoint(0, 0);
    // Viewport coordinates, which turn negative once the cell is scrolled off to the top or left.
    // The (0, 0) for a missing id is also a valid position of the first visible cell.
    return QPoint(columnViewportPosition(m_nValueColumn), rowViewportPosition(nRow));
}

// --- Writing values by item id -------------------------------------------------------------

void CParamTableView::setItemText(int nId, QString qsText)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return;
    writeValue(nRow, pItem->formatString(qsText));
    // A combo row's entry data is read from the delegate and not from the cell, so the delegate is
    // told of the choice besides the text being written.
    if (auto *pCombo = qobject_cast<CComboBoxDelegate *>(pItem))
        pCombo->selectData(qsText);
}

void CParamTableView::setItemInt(int nId, int nValue)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    if (!pItem)
        return;
    if (auto *pParam = qobject_cast<CParamCellDelegate *>(pItem)) {
        const QPair<double, double> range = pParam->range();
        // A single unset bound switches clamping off altogether; the other bound is then not
        // applied either.
        if (!isUnsetBound(range.first) && !isUnsetBound(range.second)) {
            int nLow = ParamTableText::truncToInt(range.first);
            int nHigh = ParamTableText::truncToInt(range.second);
            // qBound() needs the lower limit first. Bounds of 100 and 1 are swapped to 1 and 100,
            // and a value of 250 becomes 100.
            if (nLow > nHigh)
                std::swap(nLow, nHigh);
            nValue = qBound(nLow, nValue, nHigh);
        }
    }
    writeValue(nRow, pItem->formatInt(nValue));
}

void CParamTableView::setItemDouble(int nId, double dValue)
{
    int nRow = -1;
    // Unlike setItemInt(), this does not clamp to the unit's range here; the value goes to the
    // delegate's formatter as given.
    if (CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow))
        writeValue(nRow, pItem->formatDouble(dValue));
}

void CParamTableView::setRangeInt(int nId, int nLower, int nUpper)
{
    int nRow = -1;
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId, &nRow))
        writeValue(nRow, pItem->formatRangeInt(nLower, nUpper));
}

void CParamTableView::setRangeDouble(int nId, double dLower, double dUpper)
{
    int nRow = -1;
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId, &nRow))
        writeValue(nRow, pItem->formatRangeDouble(dLower, dUpper));
}

void CParamTableView::setItemRangeTick(int nId, double dTick)
{
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId))
        pItem->setTick(dTick);
}

void CParamTableView::setItemRangeUnit(int nId, QString qsUnit)
{
    if (CRangeCellDelegate *pItem = rowDelegate<CRangeCellDelegate>(nId))
        pItem->setUnit(qsUnit);
}

void CParamTableView::setItemTick(int nId, QString qsUnit, double dTick)
{
    if (CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId))
        pItem->setTick(qsUnit, dTick);
}

void CParamTableView::setItemUnit(int nId, QString qsText)
{
    int nRow = -1;
    // The delegate is fetched just to check that this is a parameter row and to get its number.
    if (rowDelegate<CParamCellDelegate>(nId, &nRow))
        writeValue(nRow, qsText);
}

void CParamTableView::slotUnitChanged(int nID, double d1, double d2)
{
    setRangeDouble(nID, d1, d2);
}

// --- Records ---------------------------------------------------------------------------

bool CParamTableView::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    // Records the table is delivering itself skip this filter, as they may carry the same event
    // ids as the editor's and would be swallowed too.
    if (!m_bOwnRecord && (m_pOwnEditor || m_bOpeningEditor)) {
        // The table sends its own record for each edit of its editor.
        if (nEventID == CParameterCell::Event_ValueCommitted
            || nEventID == CTimePeriodWidget::Event_EditingFinished)
            return true;
        // The entry a closed editor finishes once more as it goes, and the
        // focus loss its edit field reports on the way.
        if (m_pOwnEditor && m_bOwnEditorClosed
            && (nEventID == CParameterCell::Event_RawText || isInOwnEditor(pData)))
            return true;
    }
    return CEventWidgetT<QTableView>::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

bool CParamTableView::isInOwnEditor(const void *pData) const
{
    // Compared as addresses only: a record's data need not be a widget.
    if (!pData || !m_pOwnEditor)
        return false;
    if (pData == m_pOwnEditor.data())
        return true;
    // The search is recursive, so a field nested deep inside a composite cell is found as well.
    const QList<QWidget *> listChildren = m_pOwnEditor->findChildren<QWidget *>();
    return std::any_of(listChildren.cbegin(), listChildren.cend(),
                       [pData](const QWidget *pChild) { return pChild == pData; });
}

void CParamTableView::sendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                 void *pData)
{
    if (m_nClosingEditors > 0) {
        // The raw pointer is queued as it is, so what it points to must stay alive until the close
        // is over. The overload taking a QVariant stores a copy and has no such condition.
        m_listPending.append({ nEventID, nParam1, nParam2, qsText, pData, false, QVariant() });
        return;
    }
    deliverNow(nEventID, nParam1, nParam2, qsText, pData);
}

void CParamTableView::sendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                 const QVariant &data)
{
    if (m_nClosingEditors > 0) {
        m_listPending.append({ nEventID, nParam1, nParam2, qsText, nullptr, true, data });
        return;
    }
    // The handlers get the address of this local copy, which ends with the call; an owner that
    // needs the value later has to copy it.
    QVariant varData = data;
    deliverNow(nEventID, nParam1, nParam2, qsText, &varData);
}

void CParamTableView::deliverNow(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                 void *pData)
{
    QPointer<CParamTableView> pSelf(this);
    // Saved and put back instead of cleared, because a handler may send another record from inside
    // this one, and the outer delivery must still count as the table's own afterwards.
    const bool bWasOwn = m_bOwnRecord;
    m_bOwnRecord = true;
    const bool bHandled = handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    // The handler may have deleted the table. No member may be touched from here on in that case,
    // not even to restore the flag.
    if (!pSelf)
        return;
    m_bOwnRecord = bWasOwn;
    if (!bHandled)
        deliverEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CParamTableView::commitOpenEditor(int nId)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    // indexWidget() finds an editor open on the value cell. With none open there is nothing to
    // write, and the model already holds the value.
    if (QWidget *pEditor = indexWidget(m_pRowModel->index(nRow, m_nValueColumn)))
        commitData(pEditor);
}

// --- Editors -------------------------------------------------------------------------------

bool CParamTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent)
{
    // The editor may report while it is loaded (a unit's validator put on).
    QPointer<CParamTableView> pSelf(this);
    // Restored afterwards, so an edit started from within another does not end the outer one's
    // opening state early.
    const bool bWasOpening = m_bOpeningEditor;
    m_bOpeningEditor = true;
    const bool bOpened = QTableView::edit(index, trigger, pEvent);
    if (!pSelf)
        return bOpened;
    m_bOpeningEditor = bWasOpening;
    if (!bOpened)
        return false;
    // Can be null although the call succeeded, for instance when the delegate handled the event
    // itself without an editor.
    QWidget *pEditor = indexWidget(index);
    // An editor already known keeps its closed flag; just a new one starts as open.
    if (pEditor && pEditor != m_pOwnEditor) {
        m_pOwnEditor = pEditor;
        m_bOwnEditorClosed = false;
    }
    return true;
}

void CParamTableView::closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    QPointer<CParamTableView> pSelf(this);
    const bool bOwn = pEditor && pEditor == m_pOwnEditor;
    // A tip at the closing editor (a corrected entry) would go with it.
    QString qsTip;
    int nPlacement = 0, nStyle = 0, nMsec = 0;
    int nRow = -1;
    if (bOwn) {
        m_bOwnEditorClosed = true;
        // The tip's text and settings are copied before the base class closes the editor, because
        // the tip goes with its anchor.
        const CMessageTip *pTip = CMessageTip::currentTip();
        QWidget *pAnchor = pTip ? pTip->anchor() : nullptr;
        if (pAnchor && (pAnchor == pEditor || pEditor->isAncestorOf(pAnchor))) {
            qsTip = pTip->text();
            nPlacement = pTip->placement();
            nStyle = pTip->tipStyle();
            nMsec = pTip->showTime();
            // The editor is a child of the viewport, so its centre is in the coordinates indexAt()
            // expects.
            nRow = indexAt(pEditor->geometry().center()).row();
        }
    }
    // Raised before the base class runs, since the commit, focus changes and records it sets off
    // check this count.
    ++m_nClosingEditors;
    QTableView::closeEditor(pEditor, hint);
    if (!pSelf)
        return;
    --m_nClosingEditors;
    if (!qsTip.isEmpty() && nRow >= 0)
        showTipAtCell(nRow, qsTip, nPlacement, nStyle, nMsec);
    // The records of the close, now that Qt's view is done with the editor.
    while (m_nClosingEditors == 0 && !m_listPending.isEmpty()) {
        // Taken out of the list before delivery, because the handler may add records or delete the
        // table along with the list.
        PendingRecord record = m_listPending.takeFirst();
        deliverNow(record.nEventID, record.nParam1, record.nParam2, record.qsText,
                   record.bValueData ? &record.varData : record.pData);
        if (!pSelf)
            return;
    }
}

void CParamTableView::showTipAtCell(int nRow, const QString &qsText, int nPlacement, int nStyle,
                                    int nMsec)
{
    const QRect rect = visualRect(m_pRowModel->index(nRow, m_nValueColumn));
    // Covers a row that vanished during the close, whose index and rectangle are invalid, and a
    // table that is itself hidden.
    if (!rect.isValid() || !isVisible())
        return;
    if (!m_pTipAnchor) {
        m_pTipAnchor = new QWidget(viewport());
        // The anchor lies over the value cell, so mouse events have to pass through it for the
        // cell to stay clickable.
        m_pTipAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_pTipAnchor->setFocusPolicy(Qt::NoFocus);
    }
    m_pTipAnchor->setGeometry(rect);
    m_pTipAnchor->show();
    CMessageTip::showTip(m_pTipAnchor, nPlacement, qsText, nStyle, nMsec);
}

void CParamTableView::focusInEvent(QFocusEvent *pEvent)
{
    // The focus coming back from a closing editor is no move into the table.
    if (m_nClosingEditors > 0) {
        // Calls Qt's handler directly and skips the event layer in between, which is where the
        // focus-in record is sent.
        QTableView::focusInEvent(pEvent);
        return;
    }
    CEventWidgetT<QTableView>::focusInEvent(pEvent);
}

bool CParamTableView::focusNextPrevChild(bool bNext)
{
    if (m_nClosingEditors > 0) {
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::OtherFocusReason);
        // True tells Qt the focus move is done, so it looks no further for a next widget. This
        // holds even when the table takes no focus and setFocus() was skipped.
        return true;
    }
    return QTableView::focusNextPrevChild(bNext);
}

} // namespace Wg
