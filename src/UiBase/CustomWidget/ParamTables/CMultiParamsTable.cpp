/*
 * Runs a two-column table of named parameters whose row delegates are made late. Adding a row puts
 * two light cells into the model and keeps a shared record of the add's arguments; the delegate is
 * made from that record when the row is edited, written or asked for its delegate. Until then,
 * reads can go through a parser delegate that rows of one record share. The per-row vectors for
 * items, flags, records and ids are indexed by row number and must change together. Delegate
 * signals are connected when a delegate is handed out or installed, and the slots turn them into
 * records for the owner. Theme and scale changes replace the model's column-wide defaults instead
 * of touching cell after cell.
 */
#include "ParamTables/CMultiParamsTable.h"

#include <QBrush>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemDelegate>
#include <QStandardItem>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <type_traits>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>
#include <memory>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "ParamTables/Delegates/CComboBoxDelegate.h"
#include "ParamTables/Delegates/CLineEditDelegate.h"
#include "ParamTables/CMultiParamFilterWidget.h"
#include "ParamTables/Delegates/CSpinBoxDelegate.h"
#include "ParamTables/Delegates/CTextButtonDelegate.h"
#include "ParamTables/Delegates/CCheckTimePointDelegate.h"
#include "ParamTables/Delegates/CTimePeriodDelegate.h"
#include "ParamTables/Delegates/CTimePointDelegate.h"
#include "ParamTables/ParamTableText.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

using ParamTableText::offText;
using ParamTableText::timeText;

// Text-button rows are this high at 100 % and scaled with the display when
// made (22 pixels fixed would cut their text at 150 %); they keep that height
// until the next scale change gives them the theme's row height.
constexpr int kTextButtonRowHeight = 22;
// Width given to the value column; the stretching last section fills the rest.
constexpr int kValueColumnWidth = 80;

// A cell the table adds. What it does not hold itself (font, alignment, the
// value background) it takes from the table's model for its column; a value
// cell shows the enabled or the disabled background by its own flag, which
// follows setItemEnabled() and the enabled state at a theme change.
class CParamTableCell : public QStandardItem
{
public:
    // The role QStandardItem keeps its flags in.
    static constexpr int kFlagsRole = Qt::UserRole - 1;
    // Editable and selectable are left out on purpose: a name is a label, and clicking it must
    // neither open an editor nor select the cell.
    static constexpr Qt::ItemFlags kNameFlags
        = Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

    // bValue is fixed for the cell's life and decides which column defaults data() hands out:
    // label flags for a name, a background for a value.
    explicit CParamTableCell(bool bValue)
        : m_bValue(bValue)
    {
    }

    QVariant data(int nRole) const override
    {
        // What the cell holds itself comes first, so an alignment, a colour or flags set on this
        // one cell win over the column's defaults below.
        QVariant value = QStandardItem::data(nRole);
        if (value.isValid())
            return value;
        switch (nRole) {
        case Qt::FontRole:
            if (const CStandardItemModel *pModel = tableModel()) {
                if (pModel->cellFont())
                    return QVariant(*pModel->cellFont());
            }
            break;
        case Qt::TextAlignmentRole:
            return QVariant(int(CMultiParamsTable::kCellAlignment));
        case kFlagsRole:
            // Name cells are neither edited nor selected unless given flags
            // of their own; flags() reads them from here.
            if (!m_bValue)
                return QVariant(int(kNameFlags));
            // A value cell without flags of its own reports none here; QStandardItem::flags() then
            // takes Qt's defaults, which include editable and selectable.
            break;
        case Qt::BackgroundRole:
            if (!m_bValue)
                break;
            // With no table model, or no colour set for this state, the cell reports no background
            // and the view's own shows through.
            if (const CStandardItemModel *pModel = tableModel()) {
                const QColor *pColor
                    = m_bDisabledLook ? pModel->disabledBackground() : pModel->enabledBackground();
                if (pColor)
                    return QVariant(QBrush(*pColor));
            }
            break;
        default:
            break;
        }
        return value;
    }

    // A clone stays of this class and so still takes font, alignment and background from the
    // model. A plain QStandardItem would lose these defaults and the disabled look.
    QStandardItem *clone() const override { return new CParamTableCell(*this); }

    bool isDisabledLook() const { return m_bDisabledLook; }
    // bNotify false: the caller sends one notice for many cells.
    void setDisabledLook(bool bDisabled, bool bNotify)
    {
        if (m_bDisabledLook == bDisabled)
            return;
        // The flag is changed before the notice goes out, because whoever answers the notice asks
        // data() for the background again.
        m_bDisabledLook = bDisabled;
        if (bNotify)
            emitDataChanged();
    }

private:
    CParamTableCell(const CParamTableCell &other) = default;

    const CStandardItemModel *tableModel() const
    {
        // A cell that is not yet in a model has a null model(), and the cast gives null for it;
        // data() then leaves out the font and the background.
        return qobject_cast<const CStandardItemModel *>(model());
    }

    bool m_bValue;
    bool m_bDisabledLook = false;
};

// Connects the delegate's signal to the table's slot when the delegate is of
// the signal's class; false otherwise.
template<typename Signal, typename Slot>
bool connectAs(CMultiParamsTableItem *pItem, Signal signal, CMultiParamsTable *pTable, Slot slot)
{
    using Delegate = typename QtPrivate::FunctionPointer<Signal>::Object;
    // Delegate is the class that declares the signal, taken from the member pointer. A null pItem,
    // or one of another class, gives false, so that connectRow() can go on to the next kind.
    auto *pDelegate = qobject_cast<Delegate *>(pItem);
    if (!pDelegate)
        return false;
    QObject::connect(pDelegate, signal, pTable, slot);
    return true;
}

// Unit records, or entry data, compared by identity: rows handed one shared
// list share a record; equal lists of their own each get one.
template<typename List> struct SharedList
{
    // Holding a copy keeps the shared storage alive. While a record exists, its list's address
    // cannot pass to another list, so comparing addresses stays meaningful.
    List list;
    bool operator==(const SharedList &other) const
    {
        // Two copies of one list of 3 units point at the same first element and are equal; two
        // lists filled separately with the same 3 units are not. Empty lists have no first element
        // to compare and count as equal.
        return list.size() == other.list.size()
            && (list.isEmpty() || &list.constFirst() == &other.list.constFirst());
    }
};
using SharedUnits = SharedList<QList<CParamCellUnitInfo>>;
using SharedData = SharedList<QVector<QVariant>>;

// Arguments are the same when equal, doubles when of the same bits (0.0 is
// not -0.0, a NaN is itself).
template<typename T> bool sameArgument(const T &a, const T &b)
{
    return a == b;
}
bool sameArgument(double a, double b)
{
    // For two doubles this plain function is chosen over the template. With == a NaN argument
    // would differ from itself, and rows added with it could not share a record.
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

int nextRecordSlot()
{
    // The counter is shared by all record kinds and tables, so a slot number means the same kind
    // in every table's cache.
    static int s_nSlots = 0;
    return s_nSlots++;
}

} // namespace

// What makes the delegates of rows added with the same arguments: one kind's
// add and its arguments but the id (and the value, for kinds whose delegate
// does not keep it).
class CParamRowRecord
{
public:
    virtual ~CParamRowRecord() = default;
    // qsName: the row's name as it stands.
    virtual CMultiParamsTableItem *make(QWidget *pParent, int nId, const QString &qsName) const = 0;

    // Rows that wait for a delegate from this record.
    void addRow() { ++m_nRows; }
    // Called when a row's delegate is made, as the row then stops waiting. A parser that is
    // already kept stays in use even if one row or none is left.
    void removeRow() { --m_nRows; }
    // True when parser() gives a delegate the record keeps.
    bool keepsParser() const { return m_pParser || m_nRows > 1; }
    // A delegate of the record that parses the reads of its rows while they
    // wait: never handed out, given an editor or changed, it parses as each
    // row's own delegate will when made. Kept while several rows share it.
    CMultiParamsTableItem *parser(int nId, std::unique_ptr<CMultiParamsTableItem> &pHeld) const
    {
        if (m_pParser)
            return m_pParser.get();
        // With three waiting rows the first read makes the parser in m_pParser and the others
        // reuse it. For a lone row it goes into the caller's pHeld, so the caller must keep pHeld
        // alive as long as it uses the returned pointer.
        std::unique_ptr<CMultiParamsTableItem> &pInto = m_nRows > 1 ? m_pParser : pHeld;
        // Made without a parent, since the unique_ptr is its owner and a parent widget would
        // delete it a second time. It gets an empty name because it only parses.
        pInto.reset(make(nullptr, nId, QString()));
        return pInto.get();
    }

private:
    int m_nRows = 0;
    // Mutable because parser() is const for its readers but fills this on first use.
    mutable std::unique_ptr<CMultiParamsTableItem> m_pParser;
};

namespace {

// A lambda has a type of its own, so Make differs from one add method to the next, and two methods
// with equal argument types still get separate record kinds.
template<typename Make, typename... Args> class CParamRowRecordT final : public CParamRowRecord
{
public:
    explicit CParamRowRecordT(Make make, Args... args)
        : m_make(std::move(make))
        , m_args(std::move(args)...)
    {
    }
    CMultiParamsTableItem *make(QWidget *pParent, int nId, const QString &qsName) const override
    {
        return std::apply(
            [&](const Args &...args) -> CMultiParamsTableItem * {
                // The maker's parameters decide: addCheckCell()'s lambda takes the row name before
                // the stored arguments and gets it, while addLineEdit()'s has no place for one and
                // is called without. The name stays out of the stored arguments so that rows with
                // different names can share a record.
                if constexpr (std::is_invocable_v<const Make &, QWidget *, int, const QString &,
                                                  const Args &...>)
                    return m_make(pParent, nId, qsName, args...);
                else
                    return m_make(pParent, nId, args...);
            },
            m_args);
    }
    bool sameArguments(const Args &...args) const
    {
        return sameArguments(std::index_sequence_for<Args...>(), args...);
    }
    // One slot per add kind in a table's cache of last records.
    static size_t slot()
    {
        // The static belongs to one instance of the template, so a kind asks for its number once.
        // The first kind used gets 0, the next 1, and so on, in order of first use.
        static const int s_nSlot = nextRecordSlot();
        return static_cast<size_t>(s_nSlot);
    }

private:
    template<size_t... I> bool sameArguments(std::index_sequence<I...>, const Args &...args) const
    {
        // Compares argument by argument and stops at the first difference. With no arguments the
        // fold is true, so time-period rows, which store none, all match.
        return (sameArgument(std::get<I>(m_args), args) && ...);
    }

    Make m_make;
    std::tuple<Args...> m_args;
};

} // namespace

// Gives the record for a row about to be added, reusing the last one of the same kind when its
// arguments are the same. Comparing with the last one alone keeps an add cheap: rows added as A,
// A, B, A get three records, the last A a new one.
template<typename Make, typename... Args>
std::shared_ptr<CParamRowRecord> CMultiParamsTable::rowRecord(Make make, Args... args)
{
    using Record = CParamRowRecordT<Make, Args...>;
    const size_t nSlot = Record::slot();
    // The cache grows to the highest slot this table has used; slots of kinds it has not added
    // stay null, which the test below allows for.
    if (m_vecLastRecords.size() <= nSlot)
        m_vecLastRecords.resize(nSlot + 1);
    std::shared_ptr<CParamRowRecord> &pLast = m_vecLastRecords[nSlot];
    // The static_cast holds because a slot is used by one Record type alone. The arguments are
    // moved last, after the comparison has read them.
    if (!pLast || !static_cast<const Record &>(*pLast).sameArguments(args...))
        pLast = std::make_shared<Record>(std::move(make), std::move(args)...);
    return pLast;
}

// --- CStandardItemModel ------------------------------------------------------------

CStandardItemModel::CStandardItemModel(QObject *pParent)
    : QStandardItemModel(pParent)
    , m_pTitleColor(uiResource()->getColor(QStringLiteral("clr_paramtable_title_colummn")))
{
}

CStandardItemModel::CStandardItemModel(int nRows, int nColumns, QObject *pParent)
    : QStandardItemModel(nRows, nColumns, pParent)
    , m_pTitleColor(uiResource()->getColor(QStringLiteral("clr_paramtable_title_colummn")))
{
}

CStandardItemModel::~CStandardItemModel() = default;

QVariant CStandardItemModel::data(const QModelIndex &index, int nRole) const
{
    // The name column takes the title colour whatever its cells hold, because the cell is not
    // asked at all. The colour is read through the pointer looked up in the constructor, so a
    // change made in place shows at the next paint.
    if (nRole == Qt::BackgroundRole && index.column() == 0)
        return QVariant(*m_pTitleColor);
    return QStandardItemModel::data(index, nRole);
}

// The model keeps the pointers, not copies of the colours, so the colours must outlive their use
// here. Null means no background for that state. No notice is sent; the caller repaints, as
// refreshValueBackgrounds() does.
void CStandardItemModel::setValueBackgrounds(const QColor *pEnabled, const QColor *pDisabled)
{
    m_pEnabledBackground = pEnabled;
    m_pDisabledBackground = pDisabled;
}

// --- Construction --------------------------------------------------------------------

CMultiParamsTable::CMultiParamsTable(QWidget *pParent, bool bFontScale)
    : CParamTableView(pParent, Column_Value)
    , m_bFontScale(bFontScale)
{
    // Must run after m_bFontScale is set, because the flag picks the row height, the font and the
    // column width asked for in there.
    createUi();
}

CMultiParamsTable::~CMultiParamsTable() = default;

void CMultiParamsTable::createUi()
{
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows of the theme height need no section of their own: resizing a
    // section to the default size costs nothing.
    verticalHeader()->setMinimumSectionSize(1);
    // appendRow() compares a row's height with this default and sets no height of its own for rows
    // that match it.
    verticalHeader()->setDefaultSectionSize(themeRowHeight());

    m_pModel = new CStandardItemModel(0, 2, this);
    m_pModel->setCellFont(uiResource()->getFont(normalFontKey()));
    m_pModel->setValueBackgrounds(
        uiResource()->getColor(QStringLiteral("clr_table_background")),
        uiResource()->getColor(QStringLiteral("clr_table_disable_lineedit")));
    // The font and both backgrounds are in the model before the view gets it, so the first paint
    // already finds them.
    setRowModel(m_pModel);
    // A unit broadcast reaches range rows without an open editor. The table
    // hands it to them itself: a connection for every range row would cost
    // each add an allocation.
    connect(this, &CMultiParamsTable::sigUnitChanging, this, [this](QString qsUnit, int nUnit) {
        // A handler of the unit change may delete the table; the guard ends the loop before the
        // next row is looked at.
        const QPointer<CMultiParamsTable> pSelf(this);
        for (int nRow = 0; pSelf && nRow < m_vecRowItems.size(); ++nRow) {
            // A range row not made yet takes the broadcast only when it may
            // change its unit (otherwise its delegate would ignore it).
            if (!m_vecRowItems.at(nRow) && !(m_vecRowFlags.at(nRow) & RowFlag_UnitBroadcast))
                continue;
            // rowItem() makes the delegate of a waiting range row here. Rows of other kinds whose
            // delegates exist fail the cast and are skipped.
            if (auto *pRange = qobject_cast<CRangeCellDelegate *>(rowItem(nRow))) {
                // Connected before the unit is passed on, so that a sigUnitChanged sent in answer
                // reaches the table.
                connectRow(nRow);
                pRange->slotUnitChanging(qsUnit, nUnit);
            }
        }
    });
    // However a cell gets disabled (also by an owner through the model), the
    // next theme change must give it the disabled background.
    connect(m_pModel, &QStandardItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // A cell's own change comes one cell at a time.
                if (m_bCellsDisabled || topLeft != bottomRight)
                    return;
                // Once true, the flag is not reset here, and the test above makes later notices
                // cheap. It tells refreshValueBackgrounds() that cells may need another look.
                if (const QStandardItem *pItem = m_pModel->itemFromIndex(topLeft))
                    m_bCellsDisabled = !pItem->isEnabled();
            });
    // Rows paint as their delegates would before the view is given them.
    setItemDelegate(new QItemDelegate(this));

    setShowGrid(true);
    setWordWrap(false);
    // A header has sections only for the columns of its model, so the widths come after the model
    // is set.
    setColumnWidth(Column_Name,
                   uiResource()->getSize(
                       m_bFontScale ? QStringLiteral("siz_multi_params_table_first_column")
                                    : QStringLiteral("siz_multi_params_table_first_column_fix")));
    setColumnWidth(Column_Value, kValueColumnWidth);
    // With these triggers even a change of the current cell asks for an editor. Such requests pass
    // through edit(), which installs the row's delegate first.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    resetStyleSheet();
    setFrameStyle(0);
}

QString CMultiParamsTable::normalFontKey() const
{
    return m_bFontScale ? QStringLiteral("fnt_default_normal")
                        : QStringLiteral("fnt_default_normal_fix");
}

int CMultiParamsTable::themeRowHeight() const
{
    return uiResource()->getSize(m_bFontScale
                                     ? QStringLiteral("siz_multi_params_table_row_height")
                                     : QStringLiteral("siz_multi_params_table_row_height_fix"));
}

// Builds the sheet from the current theme colours. %2 serves both backgrounds, so alternate rows
// look alike, and %3 serves both text colours, so a selected row's text keeps its colour.
void CMultiParamsTable::resetStyleSheet()
{
    CUiResource *pTheme = uiResource();
    // Scoped to the view: a bare declaration list would cascade to the
    // editors, scroll bars and pop-ups the table holds.
    const QString qsSheet
        = QStringLiteral("QTableView{gridline-color:%1;background-color:%2;alternate-background-"
                         "color:%2;selection-background-color:%4;color:%3;selection-color:%3}")
              .arg(pTheme->getColorSheetByKey(QStringLiteral("clr_param_table_gridline")),
                   pTheme->getColorSheetByKey(QStringLiteral("clr_paramtable_value_colummn")),
                   pTheme->getColorSheetByKey(QStringLiteral("clr_text_default")),
                   pTheme->getColorSheetByKey(
                       QStringLiteral("clr_param_table_row_selection_background")));
    // Setting a style sheet makes Qt polish the view and its children again, which is skipped when
    // the text is unchanged.
    if (qsSheet != styleSheet())
        setStyleSheet(qsSheet);
    update();
}

// --- Adding rows ---------------------------------------------------------------------

QStandardItem *CMultiParamsTable::newCell(bool bName, const QVariant &value,
                                          Qt::Alignment alignment)
{
    // A cell holds its text only: its flags, fonts, the usual alignment and
    // backgrounds come from the cell class and the model for the whole column.
    auto *pCell = new CParamTableCell(!bName);
    // QStandardItem keeps edit and display text as one, so this also sets what is shown. The value
    // keeps its type: a spin-box row stores an int, not a string.
    pCell->setData(value, Qt::EditRole);
    // The usual alignment is not stored, as data() gives it anyway; a stored one would take memory
    // in each cell.
    if (alignment != kCellAlignment)
        pCell->setTextAlignment(alignment);
    return pCell;
}

// Adds the cells, then the row's entries in the per-row vectors, then the id, and returns the row
// number. During the model's insert notices the vectors have no entry for the row yet, so code
// reached from there must check their size, as the accessors below do.
int CMultiParamsTable::appendRow(int nId, const QString &qsName, const QVariant &value,
                                 std::shared_ptr<CParamRowRecord> pRecord, int nHeight,
                                 bool bFontScaleSetting, Qt::Alignment nameAlignment,
                                 Qt::Alignment valueAlignment)
{
    QStandardItem *pName = newCell(true, qsName, nameAlignment);
    QStandardItem *pValue = newCell(false, value, valueAlignment);

    // The list of the row's two cells is the table's, allocated once, unless
    // an add comes in from a handler of the model's insert notices.
    if (m_bAppending) {
        // The outer add's list is still being read by the model at this point, so a nested add
        // brings its own list and leaves m_listNewRow alone.
        m_pModel->appendRow(QList<QStandardItem *>({ pName, pValue }));
    } else {
        m_bAppending = true;
        if (m_listNewRow.size() != 2)
            m_listNewRow = { nullptr, nullptr };
        // The model takes over the two cells; the list merely carries the pointers, and the next
        // add overwrites them.
        m_listNewRow[0] = pName;
        m_listNewRow[1] = pValue;
        m_pModel->appendRow(m_listNewRow);
        m_bAppending = false;
    }
    const int nRow = m_pModel->rowCount() - 1;
    // An own height is stored just for rows that differ from the default, such as text-button
    // rows.
    if (nHeight != verticalHeader()->defaultSectionSize())
        setRowHeight(nRow, nHeight);
    // The four vectors grow together. A row that came into the model some other way gets an entry
    // without item or record, and so counts as neither made nor waiting.
    if (m_vecRowItems.size() <= nRow) {
        m_vecRowItems.resize(nRow + 1);
        m_vecRowFlags.resize(nRow + 1);
        m_vecRowRecords.resize(nRow + 1);
        m_vecRowIds.resize(nRow + 1);
    }
    m_vecRowItems[nRow] = nullptr;
    // Counted before the pointer is moved away below, and before readAhead() asks whether the
    // record has more than one waiting row.
    pRecord->addRow();
    m_vecRowRecords[nRow] = std::move(pRecord);
    m_vecRowIds[nRow] = nId;
    // The switch as it stands now is the row's, however it changes later.
    m_vecRowFlags[nRow] = bFontScaleSetting && !m_bFontScale ? RowFlag_FixedFont : 0;
    mapId(nId, nRow);
    // The text just added is remembered so that readAhead(), called next by most add methods, need
    // not fetch it from the model.
    m_nAddedRow = nRow;
    m_qsAddedText = value.toString();
    return nRow;
}

namespace {

// Integer rows keep their bounds in int: bounds beyond it are clamped, once
// per row with a WARN line, instead of turning every entry into 0.
void warnIntBounds(const QObject *pTable, int nId, int nDataType,
                   std::initializer_list<double> bounds)
{
    // Other types keep their bounds as doubles, so the int range does not matter to them.
    if (nDataType != QVariant::Int)
        return;
    for (double dBound : bounds) {
        // An upper bound of exactly DBL_MAX passes without a warning, while 3e9, a NaN or anything
        // below INT_MIN gives one. The return after it keeps this to one line per row, even when
        // several bounds are out of range.
        if (std::isnan(dBound) || dBound < INT_MIN || (dBound > INT_MAX && dBound != DBL_MAX)) {
            WG_LOG_WARN(pTable, "item %1%: integer bounds beyond the int range are clamped", nId);
            return;
        }
    }
}

// The first record's type, step and unit give a unit-record row's first text.
QString firstRecordText(const QList<CParamCellUnitInfo> &listUnits, double dValue)
{
    // Without a unit record the value is written as a whole number without unit, matching the Int
    // kind the add methods then pass to readAhead().
    if (listUnits.isEmpty())
        return ParamTableText::numericText(QVariant::Int, dValue, 0.0, QString(), false);
    const CParamCellUnitInfo &first = listUnits.first();
    return ParamTableText::numericText(first.m_nType, dValue, first.stepDouble(), first.m_qsUnit,
                                       false);
}

// The precision a row's delegate will take, checked as the row is added (so
// a refused one is reported then, once); kKeepPrecision stays.
double takenPrecision(const QObject *pTable, double dPrecision, int nId)
{
    // The mark must pass through unchanged, because the makers compare with it again and then
    // leave the delegate's precision alone.
    if (dPrecision == CMultiParamsTable::kKeepPrecision)
        return dPrecision;
    return ParamTableText::checkedPrecision(dPrecision, CMultiParamsTable::kDefaultPrecision,
                                            pTable, nId);
}

} // namespace

// dValue goes into the cell text and not into the record. Ten rows with equal unit, type, bounds,
// step and precision therefore share one record and one parser, even with ten different values.
int CMultiParamsTable::addParamCell(int nId, QString qsName, int nDataType, double dMin,
                                    double dMax, double dStep, QString qsUnit, double dValue,
                                    int nPrecision)
{
    warnIntBounds(this, nId, nDataType, { dMin, dMax, dStep });
    const int nRow = appendRow(
        nId, qsName, ParamTableText::numericText(nDataType, dValue, dStep, qsUnit, false),
        rowRecord(
            [](QWidget *pParent, int nId, const QString &qsUnit, int nDataType, double dMin,
               double dMax, double dStep, int nPrecision) {
                // The delegate keeps no value: the table writes the row's text.
                return new CParamCellDelegate(
                    pParent, nId,
                    { CParamCellUnitInfo::create(qsUnit, nDataType, dMin, dMax, dStep) }, 0.0,
                    nPrecision);
            },
            qsUnit, nDataType, dMin, dMax, dStep, int(takenPrecision(this, nPrecision, nId))),
        themeRowHeight());
    // Called after the row is complete, because it needs the row's record and its added text.
    readAhead(nRow, numericRead(nDataType));
    return nRow;
}

int CMultiParamsTable::addParamUnitCell(int nId, QString qsName,
                                        QList<CParamCellUnitInfo> listUnits, double dValue,
                                        double dPrecision)
{
    // The text is written from the first unit record, so the row starts out in that unit.
    const QString qsText = firstRecordText(listUnits, dValue);
    const int nRow
        = appendRow(nId, qsName, qsText,
                    rowRecord(
                        [](QWidget *pParent, int nId, const SharedUnits &units, double dPrecision) {
                            // The delegate starts with kDefaultPrecision; kKeepPrecision means
                            // just that this is not overridden below.
                            auto *pItem = new CParamCellDelegate(pParent, nId, units.list, 0.0,
                                                                 kDefaultPrecision);
                            if (dPrecision != kKeepPrecision)
                                pItem->setPrecision(dPrecision);
                            return pItem;
                        },
                        SharedUnits { listUnits }, takenPrecision(this, dPrecision, nId)),
                    themeRowHeight());
    readAhead(nRow,
              numericRead(listUnits.isEmpty() ? int(QVariant::Int) : listUnits.first().m_nType));
    return nRow;
}

int CMultiParamsTable::addCheckCell(int nId, QString qsName, QString qsCheckText, bool bChecked,
                                    int nDataType, double dMin, double dMax, double dStep,
                                    QString qsUnit, double dValue, bool bTrigger)
{
    warnIntBounds(this, nId, nDataType, { dMin, dMax, dStep });
    // An unchecked row shows the off text, and dValue is then stored nowhere: the delegate gets
    // 0.0 and the record has no place for it.
    const QString qsText = bChecked
        ? ParamTableText::numericText(nDataType, dValue, dStep, qsUnit, true)
        : offText();
    const int nRow
        = appendRow(nId, qsName, qsText,
                    rowRecord(
                        [](QWidget *pParent, int nId, const QString &qsName,
                           const QString &qsCheckText, bool bChecked, const QString &qsUnit,
                           int nDataType, double dMin, double dMax, double dStep, bool bTrigger) {
                            CParamCellUnitInfo info
                                = CParamCellUnitInfo::create(qsUnit, nDataType, dMin, dMax, dStep);
                            // The name is taken when the delegate is made, so a setItemName()
                            // before that moment is already included.
                            info.m_qsSecondText = qsName;
                            return new CCheckCellDelegate(pParent, nId, qsCheckText, bChecked, info,
                                                          0.0, bTrigger);
                        },
                        qsCheckText, bChecked, qsUnit, nDataType, dMin, dMax, dStep, bTrigger),
                    themeRowHeight());
    readAhead(nRow, Parsed_CheckDouble);
    return nRow;
}

int CMultiParamsTable::addCheckParamUnitCell(int nId, QString qsName, QString qsCheckText,
                                             bool bChecked, QList<CParamCellUnitInfo> listUnits,
                                             double dValue, double dPrecision)
{
    // The check state lives in the delegate: the text shows the number either way.
    const QString qsText = firstRecordText(listUnits, dValue);
    const int nRow
        = appendRow(nId, qsName, qsText,
                    rowRecord(
                        [](QWidget *pParent, int nId, const SharedUnits &units,
                           const QString &qsCheckText, bool bChecked, double dPrecision) {
                            auto *pItem = new CCheckParamUnitCellDelegate(
                                pParent, nId, units.list, 0.0, qsCheckText, bChecked);
                            if (dPrecision != kKeepPrecision)
                                pItem->setPrecision(dPrecision);
                            return pItem;
                        },
                        SharedUnits { listUnits }, qsCheckText, bChecked,
                        takenPrecision(this, dPrecision, nId)),
                    themeRowHeight());
    // The read kind follows the first unit record, as the text does; without one both fall back to
    // Int.
    readAhead(nRow,
              numericRead(listUnits.isEmpty() ? int(QVariant::Int) : listUnits.first().m_nType));
    return nRow;
}

int CMultiParamsTable::addRangeCell(int nId, QString qsName, int nDataType, double dLowerMin,
                                    double dLowerMax, double dUpperMin, double dUpperMax,
                                    double dTick, QString qsUnit, double dValue, int nPrecision,
                                    QString qsSeparator, bool bCanChangeUnit)
{
    // dTick is not among the checked values, unlike the step of the other numeric rows; only the
    // four bounds are.
    warnIntBounds(this, nId, nDataType, { dLowerMin, dLowerMax, dUpperMin, dUpperMax });
    // Checked once before the record is built, so a refused precision and its replacement give
    // rows the same record argument.
    const double dPrecision = takenPrecision(this, nPrecision, nId);
    const int nRow = appendRow(
        nId, qsName, ParamTableText::rangeText(nDataType, dValue, dTick, qsUnit, qsSeparator),
        rowRecord(
            [](QWidget *pParent, int nId, int nDataType, double dLowerMin, double dLowerMax,
               double dUpperMin, double dUpperMax, double dTick, const QString &qsUnit,
               const QString &qsSeparator, double dPrecision, bool bCanChangeUnit) {
                auto *pItem
                    = new CRangeCellDelegate(pParent, nId, nDataType, dLowerMin, dLowerMax,
                                             dUpperMin, dUpperMax, dTick, qsUnit, 0.0, qsSeparator);
                if (dPrecision != kKeepPrecision)
                    pItem->setPrecision(dPrecision);
                pItem->setCanChangeUnit(bCanChangeUnit);
                return pItem;
            },
            nDataType, dLowerMin, dLowerMax, dUpperMin, dUpperMax, dTick, qsUnit, qsSeparator,
            dPrecision, bCanChangeUnit),
        themeRowHeight());
    // Set after appendRow(), which writes the row's flags afresh. Without the flag the unit
    // broadcast passes over the row while it waits for its delegate.
    if (bCanChangeUnit)
        m_vecRowFlags[nRow] |= RowFlag_UnitBroadcast;
    readAhead(nRow, Parsed_RangeDouble);
    return nRow;
}

int CMultiParamsTable::addComboBox(int nId, QString qsName, const QStringList &listTexts,
                                   const QVector<QVariant> &vecData, int nIndex,
                                   bool bReportEditFinish, Qt::Alignment nameAlignment,
                                   Qt::Alignment valueAlignment)
{
    // An index outside the list, -1 for instance, gives an empty text; the delegate still gets the
    // index as passed.
    const QString qsText
        = nIndex >= 0 && nIndex < listTexts.size() ? listTexts.at(nIndex) : QString();
    const int nRow = appendRow(nId, qsName, qsText,
                               rowRecord(
                                   [](QWidget *pParent, int nId, const QStringList &listTexts,
                                      const SharedData &data, int nIndex) {
                                       return new CComboBoxDelegate(pParent, nId, listTexts,
                                                                    data.list, nIndex);
                                   },
                                   listTexts, SharedData { vecData }, nIndex),
                               themeRowHeight(), true, nameAlignment, valueAlignment);
    // The signal cannot be connected yet, as there is no delegate. The flag carries the wish to
    // connectRow().
    if (bReportEditFinish)
        m_vecRowFlags[nRow] |= RowFlag_ReportEditFinish;
    readAhead(nRow, Parsed_Data);
    return nRow;
}

int CMultiParamsTable::addLineEdit(int nId, QString qsName, QString qsRegExp, bool bUseRegExp,
                                   QString qsValue)
{
    // An expression that is not used is dropped, so rows that differ in nothing but an unused
    // expression still share a record.
    const QString qsUsed = bUseRegExp ? qsRegExp : QString();
    const int nRow
        = appendRow(nId, qsName, qsValue,
                    rowRecord(
                        [](QWidget *pParent, int nId, const QString &qsUsed, bool bUseRegExp) {
                            return new CLineEditDelegate(pParent, nId, qsUsed, bUseRegExp);
                        },
                        qsUsed, bUseRegExp),
                    themeRowHeight());
    readAhead(nRow, Parsed_Text);
    return nRow;
}

int CMultiParamsTable::addSpinBox(int nId, QString qsName, int nMin, int nMax, int nValue)
{
    // Here the value is part of the record, because the delegate takes it on creation. Spin-box
    // rows with the same bounds but different values therefore get records of their own.
    const int nRow = appendRow(
        nId, qsName, QVariant(nValue),
        rowRecord([](QWidget *pParent, int nId, int nMin, int nMax,
                     int nValue) { return new CSpinBoxDelegate(pParent, nId, nMin, nMax, nValue); },
                  nMin, nMax, nValue),
        themeRowHeight());
    readAhead(nRow, Parsed_Int);
    return nRow;
}

int CMultiParamsTable::addTextButtonCell(int nId, QString qsName, QString qsText)
{
    const int nRow = appendRow(nId, qsName, qsText,
                               rowRecord(
                                   [](QWidget *pParent, int nId, const QString &qsText) {
                                       return new CTextButtonDelegate(pParent, nId, qsText);
                                   },
                                   qsText),
                               uiResource()->scaled(kTextButtonRowHeight), false);
    // The row is the last one: opening its editor moves no other.
    m_bOpeningLastEditor = true;
    // The view opens editors with the delegate installed for the row, so this must come before the
    // persistent editor. It also makes the delegate at once: text-button rows do not wait, and
    // there is no read-ahead for them.
    installRowDelegate(nRow);
    openPersistentEditor(m_pModel->index(nRow, Column_Value));
    m_bOpeningLastEditor = false;
    return nRow;
}

int CMultiParamsTable::addTimePoint(int nId, QString qsName, const QTime &time)
{
    const int nRow = appendRow(
        nId, qsName, timeText(time),
        rowRecord([](QWidget *pParent, int nId,
                     const QTime &time) { return new CTimePointDelegate(pParent, nId, time); },
                  time),
        themeRowHeight());
    readAhead(nRow, Parsed_Text);
    return nRow;
}

int CMultiParamsTable::addTimePeriod(int nId, QString qsName, const QTime &start, const QTime &end)
{
    // The maker stores no arguments, so the rows of this kind share a single record until clear().
    // Both times live in the cell text alone, joined by the same separator for each row.
    const int nRow = appendRow(
        nId, qsName, timeText(start) + QStringLiteral(" - ") + timeText(end),
        rowRecord([](QWidget *pParent, int nId) { return new CTimePeriodDelegate(pParent, nId); }),
        themeRowHeight());
    readAhead(nRow, Parsed_Text);
    return nRow;
}

int CMultiParamsTable::addCheckTimePoint(int nId, QString qsName, QString qsCheckText,
                                         bool bChecked, const QTime &time)
{
    const int nRow = appendRow(nId, qsName, bChecked ? QString() : offText(),
                               rowRecord(
                                   [](QWidget *pParent, int nId, const QString &qsCheckText,
                                      bool bChecked, const QTime &time) {
                                       return new CCheckTimePointDelegate(pParent, nId, qsCheckText,
                                                                          bChecked, time);
                                   },
                                   qsCheckText, bChecked, time),
                               themeRowHeight(), false);
    // The check state is not in the text; this read-ahead covers the text alone.
    readAhead(nRow, Parsed_Text);
    return nRow;
}

// Types other than Int and Double get Parsed_None, as there is no numeric read for them.
CParamTableView::EParsed CMultiParamsTable::numericRead(int nDataType)
{
    if (nDataType == QVariant::Int)
        return Parsed_Int;
    return nDataType == QVariant::Double ? Parsed_Double : Parsed_None;
}

void CMultiParamsTable::readAhead(int nRow, EParsed eKind)
{
    // Only through a delegate the row's record keeps for reads: making one
    // for a lone row would cost more than the read saves.
    if (!isRowItemPending(nRow) || !m_vecRowRecords[nRow]->keepsParser())
        return;
    // Of three equal rows the first returns above, being alone with its record. The second finds
    // two waiting rows, and the shared parser is made; the third reuses it. pHeld therefore stays
    // empty on this path.
    std::unique_ptr<CMultiParamsTableItem> pHeld;
    keepRead(nRow, readerItem(nRow, pHeld), eKind,
             nRow == m_nAddedRow ? m_qsAddedText : valueText(nRow));
}

CMultiParamFilterWidget *CMultiParamsTable::filterWidget() const
{
    return m_pFilterWidget.data();
}

// --- Table -------------------------------------------------------------------------------

void CMultiParamsTable::clear()
{
    // The view keeps row delegates by row number: rows added from now on
    // must not find those of the rows removed here.
    for (int nRow = 0; nRow < m_vecRowItems.size(); ++nRow) {
        // Asks QTableView's own version: this class's itemDelegateForRow() would make a delegate
        // for each waiting row just to throw it away.
        if (QTableView::itemDelegateForRow(nRow))
            setItemDelegateForRow(nRow, nullptr);
    }
    // Dropping the records takes the waiting rows with them, and no delegate is made for them any
    // more.
    m_vecRowItems.clear();
    m_vecRowFlags.clear();
    m_vecRowRecords.clear();
    m_vecRowIds.clear();
    // Rows dropped above did not call removeRow(), so a reused record would still count them and
    // keep a parser for what is now a lone row.
    m_vecLastRecords.clear();
    // Removing the rows keeps the two columns and their widths.
    m_pModel->removeRows(0, m_pModel->rowCount());
    // Puts back the two columns in case someone changed their number through the model.
    m_pModel->setColumnCount(2);
    // The ids go together with the rows; an id left in the map would point at whatever row is
    // added in its place.
    idMap().clear();
    idMapChanged();
    m_setAllItems.clear();
    m_setVisibleItems.clear();
    m_setFilterBlacklist.clear();
    m_bExpand = false;
}

bool CMultiParamsTable::isRowItemPending(int nRow) const
{
    // A row waits when it has a record and no delegate yet. Rows out of range, made rows and rows
    // the table did not add all give false.
    return nRow >= 0 && nRow < m_vecRowItems.size() && !m_vecRowItems.at(nRow)
        && m_vecRowRecords[nRow];
}

// Makes the delegate of a waiting row and returns the row's delegate, or null when the table holds
// none. It is const because reads reach it too; the per-row vectors change all the same.
// Connecting and installing are left to the callers.
CMultiParamsTableItem *CMultiParamsTable::madeRowItem(int nRow) const
{
    if (isRowItemPending(nRow)) {
        // The record leaves the vector first, so a call that comes back here while make() runs no
        // longer finds the row waiting and makes no second delegate.
        std::shared_ptr<CParamRowRecord> pRecord = std::move(m_vecRowRecords[nRow]);
        pRecord->removeRow();
        const QStandardItem *pName = m_pModel->item(nRow, Column_Name);
        // The table becomes the parent, and the name is read from the cell as it stands now, not
        // as it was when the row was added.
        CMultiParamsTableItem *pItem
            = pRecord->make(const_cast<CMultiParamsTable *>(this), m_vecRowIds[nRow],
                            pName ? pName->text() : QString());
        // Applies the font switch as it stood when the row was added, whatever setFontScale() did
        // in between.
        if (m_vecRowFlags.at(nRow) & RowFlag_FixedFont)
            pItem->setIsFontScale(false);
        m_vecRowItems[nRow] = pItem;
    }
    return nRow >= 0 && nRow < m_vecRowItems.size() ? m_vecRowItems.at(nRow) : nullptr;
}

CMultiParamsTableItem *CMultiParamsTable::existingRowItem(int nRow) const
{
    // Asked at every kept read: no detour through rowItem().
    if (nRow >= 0 && nRow < m_vecRowItems.size()) {
        if (CMultiParamsTableItem *pItem = m_vecRowItems.at(nRow))
            return pItem;
        // Null for a waiting row says that there is no delegate yet, without making one.
        if (m_vecRowRecords[nRow])
            return nullptr;
    }
    // Reached for rows the table made no delegate for; an owner may have installed one in the
    // view.
    return qobject_cast<CMultiParamsTableItem *>(QTableView::itemDelegateForRow(nRow));
}

CMultiParamsTableItem *
CMultiParamsTable::readerItem(int nRow, std::unique_ptr<CMultiParamsTableItem> &pHeld) const
{
    // Reading makes no delegate for good: a table read through once would
    // hold them all.
    if (isRowItemPending(nRow))
        return m_vecRowRecords[nRow]->parser(m_vecRowIds[nRow], pHeld);
    return rowItem(nRow);
}

CMultiParamsTableItem *CMultiParamsTable::rowItem(int nRow) const
{
    // The usual case needs no cast: the row's own delegate is one.
    if (CMultiParamsTableItem *pItem = madeRowItem(nRow))
        return pItem;
    return qobject_cast<CMultiParamsTableItem *>(QTableView::itemDelegateForRow(nRow));
}

// Hides the view's method of the same name, so that a caller gets the real delegate even for a
// waiting row. The delegate is returned without being installed in the view; installRowDelegate()
// does that.
QAbstractItemDelegate *CMultiParamsTable::itemDelegateForRow(int nRow) const
{
    if (nRow >= 0 && nRow < m_vecRowItems.size()) {
        if (CMultiParamsTableItem *pItem = madeRowItem(nRow)) {
            // Whoever holds the delegate may drive it: its records must arrive.
            connectRow(nRow);
            return pItem;
        }
    }
    return QTableView::itemDelegateForRow(nRow);
}

QAbstractItemDelegate *CMultiParamsTable::itemDelegate(const QModelIndex &index) const
{
    if (index.isValid()) {
        // A row's own delegate wins; an invalid index, or a row without one, gets the view's
        // default.
        if (QAbstractItemDelegate *pRow = itemDelegateForRow(index.row()))
            return pRow;
    }
    return QTableView::itemDelegate(index);
}

// Connects the delegate's signals to the table's slots, making the delegate if it still waits.
// Each path that hands a delegate out or lets it work must come through here, or its signals are
// lost to the owner.
void CMultiParamsTable::connectRow(int nRow) const
{
    // The flag makes this happen once per row; a second connection would send the owner each
    // record twice.
    if (nRow < 0 || nRow >= m_vecRowItems.size() || (m_vecRowFlags.at(nRow) & RowFlag_Connected))
        return;
    CMultiParamsTableItem *pItem = madeRowItem(nRow);
    if (!pItem)
        return;
    m_vecRowFlags[nRow] |= RowFlag_Connected;
    auto *pSelf = const_cast<CMultiParamsTable *>(this);
    const bool bReportEditFinish = m_vecRowFlags.at(nRow) & RowFlag_ReportEditFinish;
    // The chain stops at the first kind whose signal class fits. Within a kind, && adds the second
    // signal: the unit change of a range row, and the edit finish of a combo box if its flag asks
    // for it. The three time kinds share one slot, so the owner gets the same event from them.
    connectAs(pItem, &CParamUnitDelegateBase::editingFinished, pSelf,
              &CMultiParamsTable::slotParamCellEditingFinished)
        || connectAs(pItem, &CCheckCellDelegate::editingFinished, pSelf,
                     &CMultiParamsTable::slotParamCellEditingFinished)
        || (connectAs(pItem, &CRangeCellDelegate::editingFinished, pSelf,
                      &CMultiParamsTable::slotParamCellEditingFinished)
            && connectAs(pItem, &CRangeCellDelegate::sigUnitChanged, pSelf,
                         &CMultiParamsTable::slotUnitChanged))
        || (connectAs(pItem, &CComboBoxDelegate::currentIndexChanged, pSelf,
                      &CMultiParamsTable::slotComboBoxCurrentIndexChanged)
            && (!bReportEditFinish
                || connectAs(pItem, &CComboBoxDelegate::sigEditFinished, pSelf,
                             &CMultiParamsTable::slotComboBoxEditFinish)))
        || connectAs(pItem, &CLineEditDelegate::editingFinished, pSelf,
                     &CMultiParamsTable::slotLineEditingFinished)
        || connectAs(pItem, &CSpinBoxDelegate::valueChanged, pSelf,
                     &CMultiParamsTable::slotSpinBoxValueChanged)
        || connectAs(pItem, &CTextButtonDelegate::sigTextBtnClicked, pSelf,
                     &CMultiParamsTable::slotTextButtonCellClicked)
        || connectAs(pItem, &CTimePointDelegate::editingFinished, pSelf,
                     &CMultiParamsTable::slotTimePeriodEditingFinished)
        || connectAs(pItem, &CTimePeriodDelegate::editingFinished, pSelf,
                     &CMultiParamsTable::slotTimePeriodEditingFinished)
        || connectAs(pItem, &CCheckTimePointDelegate::editingFinished, pSelf,
                     &CMultiParamsTable::slotTimePeriodEditingFinished);
}

void CMultiParamsTable::installRowDelegate(int nRow)
{
    connectRow(nRow);
    // A delegate already installed stays, one set by an owner included. The QTableView call
    // matters: this class's own method would report a delegate that the view does not have yet.
    if (nRow < 0 || nRow >= m_vecRowItems.size() || QTableView::itemDelegateForRow(nRow))
        return;
    if (CMultiParamsTableItem *pItem = madeRowItem(nRow))
        setItemDelegateForRow(nRow, pItem);
}

void CMultiParamsTable::rowsInserted(const QModelIndex &parent, int nStart, int nEnd)
{
    // Hidden, the base would restart its fetch-more timer for every row
    // added; the table's own model has nothing more to fetch.
    if (!parent.isValid() && nEnd == m_pModel->rowCount() - 1 && model() == m_pModel)
        return;
    QTableView::rowsInserted(parent, nStart, nEnd);
}

void CMultiParamsTable::updateEditorGeometries()
{
    // The base goes through the open editors at each call, so adding many text-button rows would
    // cost more with every row.
    if (m_bOpeningLastEditor)
        return;
    CParamTableView::updateEditorGeometries();
}

bool CMultiParamsTable::edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent)
{
    // The base opens the editor with the delegate it finds installed, so the row's own must be in
    // place before the call below.
    if (index.isValid())
        installRowDelegate(index.row());
    return CParamTableView::edit(index, trigger, pEvent);
}

CMultiParamsTableItem *CMultiParamsTable::getItem(int nId) const
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    // The caller may drive the delegate itself, and its signals must then reach the table.
    if (pItem)
        connectRow(nRow);
    return pItem;
}

void CMultiParamsTable::setFontScale(bool bFontScale)
{
    // The flag chooses between two sets of theme keys and must change before scaleChanged() reads
    // them. Rows already added keep the fixed-font flag they were given.
    m_bFontScale = bFontScale;
    scaleChanged();
}

// Hides QWidget's method: value cells are disabled, while the table itself still scrolls and opens
// its filter menu. Unlike setItemEnabled(), it leaves the backgrounds alone until
// refreshValueBackgrounds() runs next.
void CMultiParamsTable::setEnabled(bool bEnabled)
{
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow) {
        if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
            pItem->setEnabled(bEnabled);
    }
}

// Does the same as setEnabled() but for the name cells too, so the labels are greyed out as well.
void CMultiParamsTable::setAllItemEnable(bool bEnabled)
{
    for (int nRow = 0, nCount = m_pModel->rowCount(); nRow < nCount; ++nRow) {
        for (int nColumn = Column_Name; nColumn <= Column_Value; ++nColumn) {
            if (QStandardItem *pItem = m_pModel->item(nRow, nColumn))
                pItem->setEnabled(bEnabled);
        }
    }
}

// --- Id sets and showing rows ----------------------------------------------------------

void CMultiParamsTable::addAllItemSet(int nId)
{
    // These ids are the ones the filter works on; rows outside the set are neither offered in the
    // pop-up nor hidden by it.
    m_setAllItems.insert(nId);
}

void CMultiParamsTable::removeAllItemSet(int nId)
{
    m_setAllItems.remove(nId);
}

void CMultiParamsTable::setAllItemSet(QSet<int> setIds)
{
    m_setAllItems = setIds;
}

void CMultiParamsTable::clearHiddenIdSet()
{
    // Empties the set of ids the filter works on. No row is shown or hidden by this.
    m_setAllItems.clear();
}

void CMultiParamsTable::addVisibleItemSet(int nId)
{
    // An id outside the filter's set is ignored. The row itself is not shown here, the set is
    // merely changed.
    if (m_setAllItems.contains(nId))
        m_setVisibleItems.insert(nId);
}

void CMultiParamsTable::removeVisbleItemSet(int nId)
{
    m_setVisibleItems.remove(nId);
}

void CMultiParamsTable::setVisibleItemSet(QSet<int> setIds)
{
    // An empty set is ignored, so a filter that matches nothing does not hide the whole table.
    if (setIds.isEmpty())
        return;
    // Stored before the loop, because setItemHidden() looks into it. With ids 1, 2, 3 in the
    // filter's set and {2} passed, rows 1 and 3 are hidden and 2 is shown; ids outside the set
    // keep their state.
    m_setVisibleItems = setIds;
    for (int nId : qAsConst(m_setAllItems))
        setItemHidden(nId, !setIds.contains(nId));
}

void CMultiParamsTable::clearVisibleItem()
{
    // Without a visible set setItemHidden() obeys its argument again; rows hidden so far stay
    // hidden until someone shows them.
    m_setVisibleItems.clear();
}

void CMultiParamsTable::setItemFilterBlacklist(int nId, bool bAdd)
{
    // A blacklisted id is not offered in the filter pop-up, and its name is not added when an
    // empty selection is filled up.
    if (bAdd)
        m_setFilterBlacklist.insert(nId);
    else
        m_setFilterBlacklist.remove(nId);
}

void CMultiParamsTable::clearFilterBlacklist()
{
    m_setFilterBlacklist.clear();
}

void CMultiParamsTable::setItemHidden(int nId, bool bHidden)
{
    const auto it = idMap().constFind(nId);
    if (it == idMap().constEnd())
        return;
    const int nRow = it.value();
    // The map may hold a row number the model does not have; such an id is skipped.
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    // The filter wins over a request to show: with {2} as the visible set, setItemHidden(3, false)
    // still hides row 3. An empty set or an expanded table switches this off.
    if (!m_bExpand && !m_setVisibleItems.isEmpty() && !m_setVisibleItems.contains(nId))
        bHidden = true;
    setRowHidden(nRow, bHidden);
}

void CMultiParamsTable::showAllItems()
{
    // Goes through setItemHidden(), so a visible set still applies. To show every row of the set,
    // call clearVisibleItem() first.
    for (int nId : qAsConst(m_setAllItems))
        setItemHidden(nId, false);
}

// --- Filter pop-up ---------------------------------------------------------------------

QVector<int> CMultiParamsTable::idsByRow() const
{
    // A row without an id keeps 0, which could be an id as well; vecSet, not the value, therefore
    // tells whether a row is taken. If ids 7 and 9 both name row 2, the result there is 7.
    QVector<int> vecIds(m_pModel->rowCount(), 0);
    QVector<bool> vecSet(vecIds.size(), false);
    // The map runs in ascending id order, so the first id seen is the smallest.
    for (auto it = idMap().constBegin(); it != idMap().constEnd(); ++it) {
        const int nRow = it.value();
        if (nRow >= 0 && nRow < vecIds.size() && !vecSet.at(nRow)) {
            vecIds[nRow] = it.key();
            vecSet[nRow] = true;
        }
    }
    return vecIds;
}

void CMultiParamsTable::contextMenuEvent(QContextMenuEvent *pEvent)
{
    // The filter belongs to the name column, and an expanded table does not filter.
    if (columnAt(pEvent->pos().x()) != Column_Name || m_bExpand)
        return;
    const QVector<int> vecIds = idsByRow();
    QList<QString> listAll;
    QList<QString> listShown;
    for (int nRow = 0; nRow < vecIds.size(); ++nRow) {
        const QStandardItem *pName = m_pModel->item(nRow, Column_Name);
        const QString qsName = pName ? pName->text() : QString();
        const int nId = vecIds.at(nRow);
        // The list of names to offer follows the id sets, while the list of shown names simply
        // follows what the view shows, rows outside the sets included.
        if (m_setAllItems.contains(nId) && !m_setFilterBlacklist.contains(nId))
            listAll.append(qsName);
        if (!isRowHidden(nRow))
            listShown.append(qsName);
    }
    if (!m_bCustomWidgetVisible)
        return;
    // One pop-up per right click; a closed earlier one would only pile up.
    if (m_pFilterWidget && !m_pFilterWidget->isVisible())
        m_pFilterWidget->deleteLater();
    m_pFilterWidget = new CMultiParamFilterWidget(this);
    // The pop-up calls back later, when the table may be gone; the guarded pointer turns such a
    // call into nothing.
    QPointer<CMultiParamsTable> pSelf(this);
    m_pFilterWidget->showFilter(
        pEvent->globalPos(), Column_Name, false, listAll, listShown,
        [pSelf](int nColumn, int nMode, QSet<QString> &setSelection) {
            if (pSelf)
                pSelf->customCallBack(nColumn, nMode, setSelection);
        },
        QList<QString>());
}

// Turns the pop-up's choice into a set of visible ids and tells the owner. The selection is taken
// by value, so the names added below for an empty one do not get back into the pop-up's set.
void CMultiParamsTable::customCallBack(int nColumn, int nMode, QSet<QString> setSelection)
{
    Q_UNUSED(nColumn)
    const QVector<int> vecIds = idsByRow();
    // Nothing selected counts as everything selected: the names of all filterable rows that are
    // not blacklisted are filled in.
    if (setSelection.isEmpty()) {
        for (int nId : qAsConst(m_setAllItems)) {
            const int nRow = rowOf(nId);
            if (nRow >= 0 && !m_setFilterBlacklist.contains(nId))
                setSelection.insert(m_pModel->item(nRow, Column_Name)->text());
        }
    }
    // Cleared here because setVisibleItemSet() ignores an empty set. When nothing matches, the
    // rows stay as they are but the old set no longer forces them hidden.
    m_setVisibleItems.clear();
    QSet<int> setVisible;
    for (int nRow = 0; nRow < vecIds.size(); ++nRow) {
        const int nId = vecIds.at(nRow);
        if (!m_setAllItems.contains(nId))
            continue;
        const QString qsName = m_pModel->item(nRow, Column_Name)->text();
        bool bMatch = false;
        // Mode 0 takes whole names, mode 1 takes fragments regardless of case, so "vol" finds "Max
        // Volume"; any other mode takes all rows of the set. Rows of the same name are shown or
        // hidden together.
        if (nMode == 0) {
            bMatch = setSelection.contains(qsName);
        } else if (nMode == 1) {
            for (const QString &qsFragment : qAsConst(setSelection)) {
                // An empty fragment is contained in every name and would match all rows, so it is
                // passed over.
                if (!qsFragment.isEmpty() && qsName.contains(qsFragment, Qt::CaseInsensitive)) {
                    bMatch = true;
                    break;
                }
            }
        } else {
            bMatch = true;
        }
        if (bMatch)
            setVisible.insert(nId);
    }
    setVisibleItemSet(setVisible);
    // The first parameter tells the owner whether the pop-up has already left the screen, 1, or is
    // still in use, 0.
    const bool bHiddenPopup = m_pFilterWidget && !m_pFilterWidget->isInShow();
    deliverEvent(Event_FilterApplied, bHiddenPopup ? 1 : 0, 0, QString(), nullptr);
}

void CMultiParamsTable::setMultiFilterWidgetParam()
{
    // The ticks follow the rows shown at this moment, so the owner must show its default rows
    // first.
    QSet<QString> setNames;
    for (int nId : qAsConst(m_setAllItems)) {
        const int nRow = rowOf(nId);
        if (nRow >= 0 && !isRowHidden(nRow))
            setNames.insert(m_pModel->item(nRow, Column_Name)->text());
    }
    // With no row shown the ticks stay as they were instead of all being cleared.
    if (!setNames.isEmpty() && m_pFilterWidget)
        m_pFilterWidget->setFilter(setNames);
}

// --- Reading values by item id ---------------------------------------------------------

QPair<double, double> CMultiParamsTable::cellRange(int nId) const
{
    const CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId);
    // An id that is unknown or of another kind gives DBL_MAX twice, which a caller must test for
    // before using the range.
    return pItem ? pItem->range() : qMakePair(DBL_MAX, DBL_MAX);
}

QPair<bool, double> CMultiParamsTable::itemCheckDouble(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_CheckDouble);
    // The parsed check state arrives as a number, 0.0 for off, with the value beside it. A failed
    // read gives off and DBL_MAX.
    return pRead ? qMakePair(pRead->dFirst != 0.0, pRead->dSecond) : qMakePair(false, DBL_MAX);
}

QString CMultiParamsTable::getTriggerType(int nId) const
{
    const CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId);
    return pItem ? pItem->getTriggerType() : QString();
}

QVariant CMultiParamsTable::itemData(int nId) const
{
    const ParsedValue *pRead = rowRead(nId, Parsed_Data);
    // An invalid QVariant stands for a row without such data.
    return pRead ? pRead->value : QVariant();
}

QStringList CMultiParamsTable::getQStringList(int nId) const
{
    const CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId);
    return pItem ? pItem->getQStringList() : QStringList();
}

QPair<bool, int> CMultiParamsTable::itemCheckTimeStamp(int nId) const
{
    int nRow = -1;
    const CCheckTimePointDelegate *pItem = rowDelegate<CCheckTimePointDelegate>(nId, &nRow);
    if (!pItem)
        return qMakePair(false, -1);
    // The check state comes from the delegate and the time from the cell text. The failure value
    // above, -1, differs from the 0 that timeElapse() and timeRange() return.
    return qMakePair(pItem->checked(), pItem->toInt(valueText(nRow)));
}

int CMultiParamsTable::timeElapse(int nId) const
{
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    return pItem ? pItem->toElapse(itemText(nId)) : 0;
}

QPair<int, int> CMultiParamsTable::timeRange(int nId) const
{
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    return pItem ? pItem->toRangeInt(itemText(nId)) : qMakePair(0, 0);
}

EWgTimeRangeType CMultiParamsTable::itemTimeRangeType(int nId) const
{
    const CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId);
    // A row of another kind gives the enum's value 0, so the result alone does not prove that the
    // row exists.
    return pItem ? pItem->timeRangeType() : EWgTimeRangeType(0);
}

// --- Writing values by item id ---------------------------------------------------------

void CMultiParamsTable::setItemName(int nId, QString qsName)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    // A waiting delegate gets the new name when it is made; one already made is not told here.
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Name))
        pItem->setData(qsName, Qt::EditRole);
}

void CMultiParamsTable::setItemUnit(int nId, QString qsUnit, double dMin, double dMax, double dTick,
                                    bool bClear)
{
    int nRow = -1;
    CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    // Read before the delegate changes its unit below, as the old unit marks where the text is
    // cut.
    const QString qsOldUnit = pItem->unit();
    const QString qsText = valueText(nRow);
    // The first occurrence of the old unit and whatever follows it are replaced: "12.5 kg" with
    // the new unit "g" becomes "12.5 g". An empty unit, or one the text lacks, leaves the text as
    // it is. The number itself is not converted.
    const int nPos = qsOldUnit.isEmpty() ? -1 : qsText.indexOf(qsOldUnit);
    if (nPos >= 0)
        writeValue(nRow, qsText.left(nPos) + qsUnit);
    // Old units go before the new one is set, since clearing afterwards would take the new one
    // too.
    if (bClear)
        pItem->removeUnits();
    pItem->setUnit(qsUnit);
    pItem->resetRange(dMin, dMax);
    pItem->setTick(qsUnit, dTick);
}

void CMultiParamsTable::resetCellRange(int nId, double dMin, double dMax)
{
    int nRow = -1;
    CParamCellDelegate *pItem = rowDelegate<CParamCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    // Reversed bounds are taken in order, so the editor's range stays usable.
    const double dLow = std::min(dMin, dMax);
    // A call with (10, 0) is thus handled as the range 0 to 10, which qBound() needs, as it
    // expects its lower limit first.
    const double dHigh = std::max(dMin, dMax);
    const QString qsText = valueText(nRow);
    if (pItem->dataType() == QVariant::Double) {
        const double dValue = pItem->toDouble(qsText);
        // The small tolerance keeps rounding from rewriting a value that sits on a bound: with an
        // upper bound of 10, 10.000005 stays and 12 becomes 10.
        if (dValue < dLow - 1e-5 || dValue > dHigh + 1e-5)
            writeValue(nRow, pItem->formatDouble(qBound(dLow, dValue, dHigh)));
    } else if (pItem->dataType() == QVariant::Int) {
        const double dValue = pItem->toInt(qsText);
        // The bounded value is cut to an int: with an upper bound of 9.5 the value 12 is written
        // as 9. Rows of other types keep their text.
        if (dValue < dLow - 1e-5 || dValue > dHigh + 1e-5)
            writeValue(nRow,
                       pItem->formatInt(ParamTableText::truncToInt(qBound(dLow, dValue, dHigh))));
    }
    pItem->resetRange(dLow, dHigh);
}

void CMultiParamsTable::setCheckDouble(int nId, bool bChecked, double dValue, bool bTrigger)
{
    int nRow = -1;
    CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId, &nRow);
    if (!pItem)
        return;
    // The state is set before the text is written, so whoever reacts to the new text already finds
    // it.
    pItem->setChecked(bChecked);
    if (!bChecked) {
        writeValue(nRow, offText());
        return;
    }
    // With bTrigger the trigger type is put in front of the number. It comes from the delegate, so
    // setTriggerType() must be called before this to show a new one.
    QString qsText = pItem->formatDouble(dValue);
    if (bTrigger)
        qsText = tr("最新价 %1 %2").arg(pItem->getTriggerType(), qsText);
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setTriggerType(int nId, QString qsType)
{
    // Only the delegate learns the type; the text shown changes with the next setCheckDouble()
    // that uses it.
    if (CCheckCellDelegate *pItem = rowDelegate<CCheckCellDelegate>(nId))
        pItem->setTriggerType(qsType);
}

void CMultiParamsTable::setCheckTimePoint(int nId, bool bChecked, QString qsTime)
{
    int nRow = -1;
    CCheckTimePointDelegate *pItem = rowDelegate<CCheckTimePointDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->setChecked(bChecked);
    // The time text is written as given, without a check of its format; off replaces it whatever
    // qsTime holds.
    writeValue(nRow, bChecked ? qsTime : offText());
}

void CMultiParamsTable::resetComboData(int nId, const QStringList &listTexts,
                                       const QVector<QVariant> &vecData, int nIndex)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    // The list is replaced before the text changes, so a reader of the new text finds the matching
    // entries. An index outside the list empties the text.
    pItem->resetData(listTexts, vecData, nIndex);
    writeValue(nRow, nIndex >= 0 && nIndex < listTexts.size() ? listTexts.at(nIndex) : QString());
}

void CMultiParamsTable::setComboData(int nId, QVariant data)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    pItem->selectData(data);
    // The text is looked up by the delegate from the same data, so the selection and the shown
    // entry stay together.
    writeValue(nRow, pItem->dataToString(data));
}

void CMultiParamsTable::setPriceType(int nId, const QStringList &listTexts,
                                     const QVector<QVariant> &vecData)
{
    int nRow = -1;
    CComboBoxDelegate *pItem = rowDelegate<CComboBoxDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsCurrent = pItem->toString(valueText(nRow));
    // The current choice is kept by its text. If "B" is selected and the new list is A, B, the
    // index becomes 1 and the cell is not written; a choice that is gone falls back to the first
    // entry.
    const int nIndex = listTexts.indexOf(qsCurrent);
    if (nIndex >= 0) {
        pItem->resetData(listTexts, vecData, nIndex);
        return;
    }
    // An empty list leaves no entry to show.
    pItem->resetData(listTexts, vecData, listTexts.isEmpty() ? -1 : 0);
    writeValue(nRow, listTexts.isEmpty() ? QString() : listTexts.first());
}

void CMultiParamsTable::setTextButtonText(int nId, QString qsText)
{
    const int nRow = rowOf(nId);
    // The row's kind is not checked: any row with this id gets the text in its value cell.
    if (nRow >= 0)
        writeValue(nRow, qsText);
}

void CMultiParamsTable::setTimePoint(int nId, QTime time)
{
    int nRow = -1;
    CMultiParamsTableItem *pItem = rowDelegate<CMultiParamsTableItem>(nId, &nRow);
    // The row is tested, not the delegate, because a row of another kind still gets the time as
    // text; the cast below gives the time itself to time-point delegates alone.
    if (nRow < 0)
        return;
    if (auto *pTime = qobject_cast<CTimePointDelegate *>(pItem))
        pTime->setTime(time);
    writeValue(nRow, timeText(time));
}

void CMultiParamsTable::setTimeElapse(int nId, int nSeconds, bool bApply)
{
    int nRow = -1;
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsText = pItem->fromElapse(nSeconds);
    // Without bApply the call ends after the conversion: the range type and the text of the row
    // stay unchanged here.
    if (!bApply)
        return;
    // The type is set before the text, so that a reader woken by the new text knows how to take
    // it.
    pItem->setTimeRangeType(WgTimeRange_Elapse);
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setTimePeriod(int nId, int nStart, int nEnd, bool bApply)
{
    int nRow = -1;
    CTimePeriodDelegate *pItem = rowDelegate<CTimePeriodDelegate>(nId, &nRow);
    if (!pItem)
        return;
    const QString qsText = pItem->fromRangeInt(nStart, nEnd);
    if (!bApply)
        return;
    // Marks the row as a start-and-end range, where setTimeElapse() marks it as a duration; the
    // later of the two calls decides.
    pItem->setTimeRangeType(WgTimeRange_StartEnd);
    writeValue(nRow, qsText);
}

void CMultiParamsTable::setItemColor(int nId, QColor color)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    // The colour is stored in the cell and not looked up in the theme, so it stays through theme
    // changes until it is set again.
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setForeground(QBrush(color));
}

void CMultiParamsTable::setItemEditable(int nId, bool bEditable)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    // From the first such call on the cell holds flags of its own, which data() then returns
    // instead of the defaults.
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setEditable(bEditable);
}

void CMultiParamsTable::setItemSelectable(int nId, bool bSelectable)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    if (QStandardItem *pItem = m_pModel->item(nRow, Column_Value))
        pItem->setSelectable(bSelectable);
}

void CMultiParamsTable::setItemEnabled(int nId, bool bEnabled)
{
    const int nRow = rowOf(nId);
    if (nRow < 0)
        return;
    QStandardItem *pItem = m_pModel->item(nRow, Column_Value);
    if (!pItem)
        return;
    // Its change notice also sets m_bCellsDisabled when the cell is disabled, so later theme
    // changes look at the cell again.
    pItem->setEnabled(bEnabled);
    // A cell put in place by someone else may be of another class; it is enabled or disabled but
    // has no look to switch.
    if (auto *pCell = dynamic_cast<CParamTableCell *>(pItem))
        pCell->setDisabledLook(!bEnabled, true);
}

// --- Records -------------------------------------------------------------------------------

void CMultiParamsTable::slotSpinBoxValueChanged(int nId, int nValue)
{
    sendRecord(Event_SpinValueChanged, nId, nValue, QString(), nullptr);
}

void CMultiParamsTable::slotComboBoxCurrentIndexChanged(int nId, int nIndex, QString qsText,
                                                        QVariant data)
{
    // The chosen text and its data travel with the record, so the owner need not look them up by
    // index.
    sendRecord(Event_ComboIndexChanged, nId, nIndex, qsText, data);
}

void CMultiParamsTable::slotParamCellEditingFinished(int nId)
{
    // The editor's value is written to the model before the record goes out, so an owner that
    // reads the row in answer gets the new value and not the old one.
    commitOpenEditor(nId);
    sendRecord(Event_EditingFinished, nId, 0, QString(), nullptr);
}

void CMultiParamsTable::slotParamCellUnitClicked(int nId, QString qsUnit)
{
    sendRecord(Event_UnitClicked, nId, 0, qsUnit, nullptr);
}

void CMultiParamsTable::slotTimePeriodEditingFinished(int nId)
{
    // Time rows need the same order as numeric ones: commit first, then report under an event of
    // their own.
    commitOpenEditor(nId);
    sendRecord(Event_TimeEditingFinished, nId, 0, QString(), nullptr);
}

void CMultiParamsTable::slotTextButtonCellClicked(int nEventID, int nSenderID, void *pParam,
                                                  int nCellId)
{
    // The button's event id is passed on as it is, and the sender's id stands where other records
    // have the item id; the cell's id follows as the second parameter.
    sendRecord(nEventID, nSenderID, nCellId, QString(), pParam);
}

void CMultiParamsTable::slotLineEditingFinished(int nId, const QString &qsText)
{
    commitOpenEditor(nId);
    // Shares the event with numeric cells; the second parameter, -1 here and 0 there, tells them
    // apart, and the text is sent along.
    sendRecord(Event_EditingFinished, nId, -1, qsText, nullptr);
}

void CMultiParamsTable::slotComboBoxEditFinish()
{
    // The signal carries no id, so the owner learns that a combo box was finished but not which
    // one.
    sendRecord(Event_ComboEditFinished, 0, 0, QString(), nullptr);
}

// --- Theme and scale -----------------------------------------------------------------------

void CMultiParamsTable::refreshValueBackgrounds()
{
    const int nCount = m_pModel->rowCount();
    // While no cell was ever disabled every cell shows as enabled already.
    for (auto it = idMap().constBegin(); m_bCellsDisabled && it != idMap().constEnd(); ++it) {
        // Ids whose row the model does not have are passed over, as in setItemHidden().
        if (it.value() < 0 || it.value() >= nCount)
            continue;
        // Takes the look from the cell's real enabled flag, which also catches cells disabled by
        // setEnabled() or through the model. No notice is sent per cell, as one repaint below
        // covers them.
        if (auto *pCell = dynamic_cast<CParamTableCell *>(m_pModel->item(it.value(), Column_Value)))
            pCell->setDisabledLook(!pCell->isEnabled(), false);
    }
    // No change notice for the column: the model notifies item by item for
    // one (itemChanged), and the view, its only reader, paints the roles anew.
    if (nCount > 0)
        viewport()->update();
}

void CMultiParamsTable::themeChanged()
{
    resetStyleSheet();
    // The colours are the theme store's and follow the theme in place.
    CUiResource *pTheme = uiResource();
    // Given again because the pointers may have been replaced by setItemBackgroundColor(); a theme
    // change thus brings back the usual two colours.
    m_pModel->setValueBackgrounds(pTheme->getColor(QStringLiteral("clr_table_background")),
                                  pTheme->getColor(QStringLiteral("clr_table_disable_lineedit")));
    refreshValueBackgrounds();
}

void CMultiParamsTable::scaleChanged()
{
    CUiResource *pTheme = uiResource();
    setColumnWidth(
        Column_Name,
        pTheme->getSize(m_bFontScale ? QStringLiteral("siz_multi_params_table_first_column")
                                     : QStringLiteral("siz_multi_params_table_first_column_fix")));
    // Read once before the loop, so the default and the rows that are set one by one get the same
    // height.
    const int nHeight = themeRowHeight();
    // Every shown row takes the new default at once; the loop below only
    // touches rows of another height (text-button rows, hidden rows).
    verticalHeader()->setDefaultSectionSize(nHeight);
    // The font is the theme store's and follows the scale in place; the key
    // changes with the font-scale switch.
    m_pModel->setCellFont(pTheme->getFont(normalFontKey()));
    const int nCount = m_pModel->rowCount();
    // Rows of the default height follow it already.
    for (int nRow = 0; nRow < nCount; ++nRow) {
        if (rowHeight(nRow) != nHeight)
            setRowHeight(nRow, nHeight);
    }
    // As for backgrounds: the view paints the new font without a notice.
    if (nCount > 0)
        viewport()->update();
}

void CMultiParamsTable::setFixFont()
{
    // Changes no switch: it applies the sizes and the font of the current font-scale setting
    // again.
    scaleChanged();
}

void CMultiParamsTable::setItemBackgroundColor(QString qsKey)
{
    CUiResource *pTheme = uiResource();
    // The key colours the enabled cells, and disabled ones get another theme colour than
    // themeChanged() uses. Both last until the next theme change.
    m_pModel->setValueBackgrounds(pTheme->getColor(qsKey),
                                  pTheme->getColor(QStringLiteral("clr_disable_color")));
    refreshValueBackgrounds();
}

} // namespace Wg
