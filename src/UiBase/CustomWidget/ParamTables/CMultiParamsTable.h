#pragma once

// A two-column table whose rows are the parameters of an order or a strategy:
// the name on the left, the value as text on the right, edited in place by a
// delegate of the row's own kind that opens the matching input cell. Owners
// add rows with the add operations and afterwards read and write values by
// their own item ids; what the user does arrives as event records (71, 85, 91,
// 95, 112, 113, forwarded text-button clicks 5 and 10, 118 after a filter).
// Three id sets decide which rows show: the filterable set, the visible set
// chosen from it, and a blacklist of ids the filter pop-up never offers.
// Each row's delegate is made from the add's arguments when the row first
// needs it (an edit, getItem(), itemDelegateForRow(), a write by id or a
// reader of its settings such as itemUnit()), as the table's child: a
// QItemDelegate costs about half a kilobyte, and large tables are mostly
// looked at. Rows added with the same arguments (but id and value; unit
// lists and entry data when the very same list is handed in) share one
// record of them, and the value readers parse rows whose delegate is not
// made yet through one delegate made from that record and never handed out,
// which parses as each row's own will. A row added like an earlier one is
// read so as it is added, by the reader of its kind, so later reads are
// look-ups. A check row's delegate takes the row's name as it stands when
// the delegate is made. A delegate is put on the view
// (setItemDelegateForRow) when its row is first edited: Qt's per-row
// registration costs time in proportion to the rows already registered,
// which would make filling a large table quadratic.
// itemDelegateForRow() and itemDelegate(index) of the table answer with the
// row's delegate at any time; rows paint with a plain QItemDelegate, as every
// row delegate does.
// Records that the table's own editors deliver as they finish stop at the
// table, which sends its own record for each edit (see CParamTableView).
// Both columns show every kind in one font, "fnt_default_normal" (its "_fix"
// twin without font scale), the font a scale change gives every row, so a
// fresh table looks as one after a change and "10.0 %" matches "20000 股";
// all cells are right-aligned and vertically centred (combo rows take the
// alignments their add gives).
// The font-scale switch reaches each row's delegate once, as it is made,
// as the switch stood when the row was added, for every kind that has
// editor fonts.
// A text-button row is made 22 pixels high at 100 %, scaled with the display
// (fixed 22 pixels would cut its text at 150 %), until a scale change.
// The table's style sheet is scoped to "QTableView{...}": a bare declaration
// list would cascade into the editors, scroll bars and pop-ups it holds.

#include <QBrush>
#include <QColor>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

#include "ParamTables/Delegates/CCheckCellDelegate.h"
#include "ParamTables/Delegates/CCheckParamUnitCellDelegate.h"
#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamTables/CParamTableView.h"
#include "ParamTables/Delegates/CParamCellDelegate.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamTables/Delegates/CRangeCellDelegate.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

class QContextMenuEvent;
class QFont;
class QStandardItem;

namespace Wg {

class CMultiParamFilterWidget;
class CParamRowRecord;

// The table's item model: the name column always has the title colour as its
// background, whatever the items hold. Cells the table adds keep only their
// texts and flags; fonts, alignment and value backgrounds they do not hold
// themselves come from here for the whole column, read from the theme store,
// so a theme or scale change rewrites no cell.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject *pParent = nullptr);
    CStandardItemModel(int nRows, int nColumns, QObject *pParent = nullptr);
    ~CStandardItemModel() override;

    QVariant data(const QModelIndex &index, int nRole = Qt::DisplayRole) const override;

    // The font of cells without one of their own.
    void setCellFont(const QFont *pFont) { m_pCellFont = pFont; }
    const QFont *cellFont() const { return m_pCellFont; }
    // Value-cell backgrounds of cells without one of their own: the first for
    // cells shown as enabled, the second for those shown as disabled.
    void setValueBackgrounds(const QColor *pEnabled, const QColor *pDisabled);
    const QColor *enabledBackground() const { return m_pEnabledBackground; }
    const QColor *disabledBackground() const { return m_pDisabledBackground; }

private:
    // Owned by the theme store and updated there in place.
    const QColor *m_pTitleColor;
    const QFont *m_pCellFont = nullptr;
    const QColor *m_pEnabledBackground = nullptr;
    const QColor *m_pDisabledBackground = nullptr;
};

class CMultiParamsTable : public CParamTableView, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Records the table delivers (param1 = item id unless noted).
    enum EEventId {
        Event_ComboIndexChanged = 71, // param2 index, text entry, data the entry's QVariant
        Event_SpinValueChanged = 85, // param2 the new value
        Event_ComboEditFinished = 91, // param1 0
        Event_TimeEditingFinished = 95,
        Event_EditingFinished = 112, // param2 0; -1 with the text for line-edit rows
        Event_UnitClicked = 113, // text the unit
        Event_FilterApplied = 118, // param1 1 when the pop-up exists and is hidden
    };
    // Model columns.
    enum EColumn {
        Column_Name = 0,
        Column_Value = 1,
    };
    // The precision argument that keeps a delegate's own default.
    static constexpr int kKeepPrecision = -1;
    // The precision unit-record delegates start with.
    static constexpr int kDefaultPrecision = 4;
    // Both cells of every row but combo rows, which bring their own.
    static constexpr Qt::Alignment kCellAlignment = Qt::AlignRight | Qt::AlignVCenter;

    // bFontScale true: the plain theme keys; false: their "_fix" twins.
    CMultiParamsTable(QWidget *pParent, bool bFontScale);
    ~CMultiParamsTable() override;

    // --- Adding rows: each appends one row and returns its model row -------------
    int addParamCell(int nId, QString qsName, int nDataType, double dMin, double dMax, double dStep,
                     QString qsUnit, double dValue, int nPrecision);
    // dPrecision -1 keeps the delegate's default (4 decimals).
    int addParamUnitCell(int nId, QString qsName, QList<CParamCellUnitInfo> listUnits,
                         double dValue, double dPrecision);
    int addCheckCell(int nId, QString qsName, QString qsCheckText, bool bChecked, int nDataType,
                     double dMin, double dMax, double dStep, QString qsUnit, double dValue,
                     bool bTrigger);
    int addCheckParamUnitCell(int nId, QString qsName, QString qsCheckText, bool bChecked,
                              QList<CParamCellUnitInfo> listUnits, double dValue,
                              double dPrecision);
    // Bounds: lower-end minimum and maximum, upper-end minimum and maximum.
    int addRangeCell(int nId, QString qsName, int nDataType, double dLowerMin, double dLowerMax,
                     double dUpperMin, double dUpperMax, double dTick, QString qsUnit,
                     double dValue, int nPrecision, QString qsSeparator, bool bCanChangeUnit);
    // nIndex -1: no entry shown.
    int addComboBox(int nId, QString qsName, const QStringList &listTexts,
                    const QVector<QVariant> &vecData, int nIndex, bool bReportEditFinish,
                    Qt::Alignment nameAlignment, Qt::Alignment valueAlignment);
    int addLineEdit(int nId, QString qsName, QString qsRegExp, bool bUseRegExp, QString qsValue);
    int addSpinBox(int nId, QString qsName, int nMin, int nMax, int nValue);
    int addTextButtonCell(int nId, QString qsName, QString qsText);
    int addTimePoint(int nId, QString qsName, const QTime &time);
    int addTimePeriod(int nId, QString qsName, const QTime &start, const QTime &end);
    int addCheckTimePoint(int nId, QString qsName, QString qsCheckText, bool bChecked,
                          const QTime &time);

    // --- Table ---------------------------------------------------------------------
    // Empties the rows, the id map and the three sets; delegates made so far
    // stay alive as the table's children.
    void clear();
    // The delegate of the id's row; null for an unmapped id.
    CMultiParamsTableItem *getItem(int nId) const;
    // The row's delegate, also before the view has been given it.
    QAbstractItemDelegate *itemDelegateForRow(int nRow) const;
    using QTableView::itemDelegate;
    QAbstractItemDelegate *itemDelegate(const QModelIndex &index) const;
    // QAbstractItemView::edit(index) stays callable beside the override below.
    using QTableView::edit;
    // Row fonts and heights follow at once; editors keep the setting they had.
    void setFontScale(bool bFontScale);
    bool isFontScale() const { return m_bFontScale; }
    void setExpand(bool bExpand) { m_bExpand = bExpand; }
    bool isExpand() const { return m_bExpand; }
    void setCustomWidgetVisible(bool bVisible) { m_bCustomWidgetVisible = bVisible; }
    bool isCustomWidgetVisible() const { return m_bCustomWidgetVisible; }
    // The value cells only; the table itself stays enabled.
    void setEnabled(bool bEnabled);
    // Both cells of every row.
    void setAllItemEnable(bool bEnabled);

    // --- Id sets and showing rows ---------------------------------------------------
    void addAllItemSet(int nId);
    void removeAllItemSet(int nId);
    void setAllItemSet(QSet<int> setIds);
    QSet<int> getAllItemIds() const { return m_setAllItems; }
    // Empties the filterable set.
    void clearHiddenIdSet();
    // Only ids of the filterable set are taken.
    void addVisibleItemSet(int nId);
    void removeVisbleItemSet(int nId);
    // An empty set changes nothing; otherwise filterable rows show exactly
    // when they are in the set.
    void setVisibleItemSet(QSet<int> setIds);
    QSet<int> getVisibleItemIdSet() const { return m_setVisibleItems; }
    void clearVisibleItem();
    void setItemFilterBlacklist(int nId, bool bAdd);
    void clearFilterBlacklist();
    QSet<int> filterBlacklist() const { return m_setFilterBlacklist; }
    // A row outside a non-empty visible set stays hidden unless the table is
    // expanded.
    void setItemHidden(int nId, bool bHidden);
    void showAllItems();

    // Ticks, in the open filter pop-up, the names of the shown filterable rows.
    void setMultiFilterWidgetParam();
    // The pop-up opened last, or null.
    CMultiParamFilterWidget *filterWidget() const;

    // --- Reading values by item id (neutral values for ids the table lacks) ---------
    // The common readers (itemInt, itemDouble, itemText, itemRange*, itemUnit,
    // itemHeight, itemPosition) are CParamTableView's.
    // (DBL_MAX, DBL_MAX) unless the row is a parameter row.
    QPair<double, double> cellRange(int nId) const;
    // (false, DBL_MAX) unless the row is a check row.
    QPair<bool, double> itemCheckDouble(int nId) const;
    QString getTriggerType(int nId) const;
    QVariant itemData(int nId) const;
    QStringList getQStringList(int nId) const;
    // (false, -1) unless the row is a check-time-point row.
    QPair<bool, int> itemCheckTimeStamp(int nId) const;
    int timeElapse(int nId) const;
    QPair<int, int> timeRange(int nId) const;
    EWgTimeRangeType itemTimeRangeType(int nId) const;

    // --- Writing values by item id (ids the table lacks are ignored) ----------------
    // The common writers (setItemText, setItemInt, setItemDouble, setRange*,
    // setItemRange*, setItemTick, the two-argument setItemUnit) are
    // CParamTableView's.
    void setItemName(int nId, QString qsName);
    using CParamTableView::setItemUnit;
    void setItemUnit(int nId, QString qsUnit, double dMin, double dMax, double dTick, bool bClear);
    void resetCellRange(int nId, double dMin, double dMax);
    void setCheckDouble(int nId, bool bChecked, double dValue, bool bTrigger);
    void setTriggerType(int nId, QString qsType);
    void setCheckTimePoint(int nId, bool bChecked, QString qsTime);
    void resetComboData(int nId, const QStringList &listTexts, const QVector<QVariant> &vecData,
                        int nIndex);
    void setComboData(int nId, QVariant data);
    void setPriceType(int nId, const QStringList &listTexts, const QVector<QVariant> &vecData);
    void setTextButtonText(int nId, QString qsText);
    void setTimePoint(int nId, QTime time);
    void setTimeElapse(int nId, int nSeconds, bool bApply);
    void setTimePeriod(int nId, int nStart, int nEnd, bool bApply);
    void setItemColor(int nId, QColor color);
    void setItemEditable(int nId, bool bEditable);
    void setItemSelectable(int nId, bool bSelectable);
    void setItemEnabled(int nId, bool bEnabled);

    void themeChanged() override;
    void scaleChanged() override;
    // Fonts follow the fixed-font switch as they follow the scale.
    void setFixFont() override;

protected:
    void createUi();
    void resetStyleSheet();
    // Value-cell background of every mapped row: the key's colour while the
    // cell is enabled, "clr_disable_color" otherwise.
    void setItemBackgroundColor(QString qsKey);
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    void customCallBack(int nColumn, int nMode, QSet<QString> setSelection);
    // Rows appended at the end move no open editor: the editors' geometries
    // are left alone, which keeps filling a table with open editors linear,
    // and the base's fetch-more timer is not restarted for each of them.
    void rowsInserted(const QModelIndex &parent, int nStart, int nEnd) override;
    // Opening the editor of a text-button row just appended leaves the other
    // editors alone: the view would lay them all out again for each such row
    // (setItemDelegateForRow asks for a layout, which opening runs), which
    // makes filling a table of many such rows quadratic.
    void updateEditorGeometries() override;
    // Puts the row's delegate on the view before the row's editor opens.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent) override;
    // Gives the view the row's delegate unless it has one for the row already.
    void installRowDelegate(int nRow);
    // Connects the row's delegate to the table's record slots, once: done as
    // its editor first opens or the delegate is handed out, since a
    // connection for every row of a large table costs memory and time.
    void connectRow(int nRow) const;
    // The delegate of a model row, also before the view has been given it.
    CMultiParamsTableItem *rowItem(int nRow) const override;
    CMultiParamsTableItem *existingRowItem(int nRow) const override;
    CMultiParamsTableItem *readerItem(int nRow,
                                      std::unique_ptr<CMultiParamsTableItem> &pHeld) const override;
    QStandardItemModel *itemModel() const { return m_pModel; }

protected slots:
    void slotSpinBoxValueChanged(int nId, int nValue);
    void slotComboBoxCurrentIndexChanged(int nId, int nIndex, QString qsText, QVariant data);
    void slotParamCellEditingFinished(int nId);
    void slotParamCellUnitClicked(int nId, QString qsUnit);
    void slotTimePeriodEditingFinished(int nId);
    void slotTextButtonCellClicked(int nEventID, int nSenderID, void *pParam, int nCellId);
    void slotLineEditingFinished(int nId, const QString &qsText);
    void slotComboBoxEditFinish();

private:
    // Steps shared by every add: the row, its two cells, fonts, height,
    // delegate and id mapping.
    // bFontScaleSetting false: a kind without editor fonts (the switch is
    // not handed to it).
    int appendRow(int nId, const QString &qsName, const QVariant &value,
                  std::shared_ptr<CParamRowRecord> pRecord, int nHeight,
                  bool bFontScaleSetting = true, Qt::Alignment nameAlignment = kCellAlignment,
                  Qt::Alignment valueAlignment = kCellAlignment);
    QStandardItem *newCell(bool bName, const QVariant &value, Qt::Alignment alignment);
    QString normalFontKey() const;
    int themeRowHeight() const;
    // The smallest id mapped to each model row (0 for none).
    QVector<int> idsByRow() const;
    // Value cells of every mapped row show as enabled or disabled by their
    // state now, in the model's colours; one change notice for the column.
    void refreshValueBackgrounds();

    CStandardItemModel *m_pModel = nullptr;
    QSet<int> m_setAllItems;
    QSet<int> m_setVisibleItems;
    QSet<int> m_setFilterBlacklist;
    bool m_bExpand = false;
    bool m_bFontScale;
    bool m_bCustomWidgetVisible = true;
    QPointer<CMultiParamFilterWidget> m_pFilterWidget;
    // The delegate of a model row, made from its maker on first use.
    CMultiParamsTableItem *madeRowItem(int nRow) const;
    // True while the row's delegate waits to be made.
    bool isRowItemPending(int nRow) const;
    // Reads the row just added with the reader of its kind (eKind), so a
    // later read is a look-up, when its record keeps a delegate for reads.
    void readAhead(int nRow, EParsed eKind);
    // The reader of a number row of the data type.
    static EParsed numericRead(int nDataType);
    // The record of an add with these arguments: the last one of the kind
    // when its arguments are the same, else a new one. make(parent, id,
    // arguments...) makes a delegate.
    template<typename Make, typename... Args>
    std::shared_ptr<CParamRowRecord> rowRecord(Make make, Args... args);

    // The delegate of every model row, by row, once made; null before. The
    // delegates are the table's children and live as long as it does.
    mutable QVector<CMultiParamsTableItem *> m_vecRowItems;
    // Per row beside it, until the delegate is made: the record that makes
    // it (shared by rows added alike), and the id to make it with.
    mutable std::vector<std::shared_ptr<CParamRowRecord>> m_vecRowRecords;
    std::vector<int> m_vecRowIds;
    // The row appendRow() added last and its value text, for readAhead().
    int m_nAddedRow = -1;
    QString m_qsAddedText;
    // The cells of the row appendRow() adds, and whether it is adding one.
    QList<QStandardItem *> m_listNewRow;
    bool m_bAppending = false;
    // Set while addTextButtonCell() opens the editor of the row it added.
    bool m_bOpeningLastEditor = false;
    // The record each kind of add made last, by the kind's slot.
    std::vector<std::shared_ptr<CParamRowRecord>> m_vecLastRecords;
    // Per row beside it: whether connectRow() ran, whether a combo row
    // reports the end of its edit, whether the delegate is made with fixed
    // fonts, and whether a range row takes unit broadcasts.
    enum ERowFlag : quint8 {
        RowFlag_Connected = 0x1,
        RowFlag_ReportEditFinish = 0x2,
        RowFlag_FixedFont = 0x4,
        RowFlag_UnitBroadcast = 0x8,
    };
    mutable QVector<quint8> m_vecRowFlags;
    // Set once the table disabled any cell: only then can a cell's enabled
    // state differ from the background it shows.
    bool m_bCellsDisabled = false;
};

} // namespace Wg
