#pragma once

// The row core both parameter tables stand on: the caller's item ids mapped to
// model rows, the value column read and written through each row's delegate,
// the by-id readers and writers every parameter table has, the records a table
// sends (offered to its own handler first), and the editor bookkeeping.
// Records of the table's own editor (112 of the input cells, 95 of the
// time-period widget) stop here while that editor is open or closing: the
// table sends its own record for the edit instead. Everything else climbs on,
// so a widget laid over the table (setInnerFixWidget) keeps its records; the
// closing editor's repeated raw-text record 120 and its edit field's focus
// loss stop here too, as do records of an editor being loaded.
// A closing editor gives the focus back to the table without the focus-in
// record 0, which only a user's move into the table sends.
// A tip the closing editor shows (a corrected value) is shown again at the
// row's value cell, since the editor's own goes with it.
// Values read by id are parsed once per row text: the parse hook's result is
// kept, by row, until the row's text, the delegates' parsing or the library's
// language changes.
// The model is the derived table's; it must outlive nothing of this class.

#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>
#include <QVariant>

#include <memory>
#include <type_traits>
#include <vector>

#include "CoreWidgets/CEventTableView.h"
#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CParamTableView : public CEventWidgetT<QTableView>
{
    Q_OBJECT
public:
    CParamTableView(QWidget *pParent, int nValueColumn);
    ~CParamTableView() override;

    // The number of mapped item ids.
    int rowCount() const { return m_mapIdToRow.size(); }
    // Sum of the heights of all model rows.
    int realHeight() const;
    // QAbstractItemView::edit(index) stays callable beside the override below.
    using QTableView::edit;
    // Broadcasts a unit change (to every range row that may change its unit).
    void updateUnitForCode(QString qsUnit, int nUnit);

    // --- Reading values by item id (neutral values for ids the table lacks) ---------
    int itemInt(int nId) const;
    double itemDouble(int nId) const;
    // The value text of a time-point row as it stands.
    QString itemText(int nId) const;
    QPair<int, int> itemRangeInt(int nId) const;
    QPair<double, double> itemRangeDouble(int nId) const;
    QString itemUnit(int nId) const;
    double itemRangeTick(int nId) const;
    QString itemRangeUnit(int nId) const;
    int itemHeight(int nId) const;
    QPoint itemPosition(int nId) const;

    // --- Writing values by item id (ids the table lacks are ignored) ----------------
    void setItemText(int nId, QString qsText);
    // Clamped into the current unit's range on parameter rows.
    void setItemInt(int nId, int nValue);
    void setItemDouble(int nId, double dValue);
    void setRangeInt(int nId, int nLower, int nUpper);
    void setRangeDouble(int nId, double dLower, double dUpper);
    void setItemRangeTick(int nId, double dTick);
    void setItemRangeUnit(int nId, QString qsUnit);
    void setItemTick(int nId, QString qsUnit, double dTick);
    // Writes the text as the whole value; the delegate keeps its unit.
    void setItemUnit(int nId, QString qsText);

signals:
    void sigUnitChanging(QString qsUnit, int nUnit);

protected:
    // The delegate that edits and parses a model row; null for none.
    virtual CMultiParamsTableItem *rowItem(int nRow) const = 0;
    // The row's delegate as it stands, for a table that makes delegates on
    // demand: null while the row's delegate is not made yet.
    virtual CMultiParamsTableItem *existingRowItem(int nRow) const { return rowItem(nRow); }
    // The delegate a read parses the row's text with: the row's own, or
    // (while it is not made yet) one made for this read alone, held in
    // pHeld, that parses as the row's own will, since nothing changed it yet.
    virtual CMultiParamsTableItem *readerItem(int nRow,
                                              std::unique_ptr<CMultiParamsTableItem> &pHeld) const
    {
        Q_UNUSED(pHeld)
        return rowItem(nRow);
    }
    // The delegate of the id's row when it is a T; the row (or -1) in *pRow.
    template<typename T> T *rowDelegate(int nId, int *pRow = nullptr) const
    {
        const int nRow = rowOf(nId);
        if (pRow)
            *pRow = nRow;
        if (nRow < 0)
            return nullptr;
        CMultiParamsTableItem *pItem = rowItem(nRow);
        if constexpr (std::is_same_v<T, CMultiParamsTableItem>)
            return pItem;
        else
            return qobject_cast<T *>(pItem);
    }

    // The model the rows live in; set once by the derived table.
    void setRowModel(QStandardItemModel *pModel);
    QStandardItemModel *rowModel() const { return m_pRowModel; }
    int valueColumn() const { return m_nValueColumn; }

    // Maps the id to the row (a later add of the same id wins).
    void mapId(int nId, int nRow);
    // The map itself; a table that changes it through here calls
    // idMapChanged() afterwards.
    QMap<int, int> &idMap() { return m_mapIdToRow; }
    const QMap<int, int> &idMap() const { return m_mapIdToRow; }
    void idMapChanged();
    // The model row of an id, or -1 when the id is unmapped or its row is gone.
    int rowOf(int nId) const;
    // The row the id maps to, or -1, whether or not the model still has it.
    int mappedRow(int nId) const;
    // The value cell's display text of a row.
    QString valueText(int nRow) const;
    void writeValue(int nRow, const QVariant &value);
    // Forgets every kept parse result (a row's delegate was replaced).
    void dropParsedValues();

    // Writes the row's open editor into the model, so the record of an editor
    // that commits only after it reports never precedes its value.
    void commitOpenEditor(int nId);
    // Offers the record to the table's own handler, then to the owner. While
    // an editor is being closed inside Qt's item view the record waits until
    // the close is over: an owner may delete the table in its handler.
    void sendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText, void *pData);
    // The same with the address of a value as data, valid while it is delivered.
    void sendRecord(int nEventID, int nParam1, int nParam2, const QString &qsText,
                    const QVariant &data);
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

    // Keeps the editor the view opens, so its records can be told apart.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    // While an editor closes, the focus it holds goes back to the table. Qt
    // does so only when the editor widget itself has the focus; the cells are
    // composite and hold it in a child, and hiding them would pass it on with
    // a Tab through the view, which moves the current cell even while the
    // view is changing it (a use of freed memory inside Qt).
    bool focusNextPrevChild(bool bNext) override;
    // Typing does not move the current row.
    void keyboardSearch(const QString &qsSearch) override;

protected slots:
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint) override;
    void slotUnitChanged(int nID, double d1, double d2);

protected:
    // What a kept parse result is the result of.
    enum EParsed : quint8 {
        Parsed_None,
        Parsed_Int, // toInt
        Parsed_Double, // toDouble
        Parsed_RangeDouble, // toRangeDouble: both ends
        Parsed_CheckDouble, // a check row's state (0 or 1) and number
        Parsed_Text, // itemText: the text in value
        Parsed_Data, // a combo row's entry data in value
    };
    // One row's kept read, in a flat array by row: a read by id finds it
    // through the id index without visiting the model or the delegate. It
    // holds while the row's text, the delegates' parsing (parseEpoch()) and
    // the library's language are those it was read under, and the row keeps
    // its delegate.
    struct ParsedValue
    {
        const CMultiParamsTableItem *pItem = nullptr;
        quint32 nEpoch = 0;
        int nLanguage = 0;
        EParsed eKind = Parsed_None;
        double dFirst = 0.0;
        double dSecond = 0.0;
        QVariant value;
    };
    // The kept read of kind eKind for the id's row, or null; the row (or -1)
    // in *pRow either way.
    const ParsedValue *keptValue(int nId, EParsed eKind, int *pRow) const;
    // Keeps read (its kind and values) for the row, as read through the
    // row's own delegate pItem (null while it is not made).
    void keepParsed(int nRow, const CMultiParamsTableItem *pItem, const ParsedValue &read) const;
    // What the reader of kind eKind reads from a row's text through pItem
    // (its kind and values into read); false when pItem is not of the kind
    // that reader needs.
    static bool parseRead(CMultiParamsTableItem *pItem, EParsed eKind, const QString &qsText,
                          ParsedValue &read);
    // The id's read of kind eKind: the kept one, or parsed now and kept,
    // valid until the next read; null for an id without a row, or a row
    // without a delegate of the kind.
    const ParsedValue *rowRead(int nId, EParsed eKind) const;
    // Parses and keeps a row's text the caller holds (a row being added)
    // through pItem, as the reader of kind eKind would.
    void keepRead(int nRow, CMultiParamsTableItem *pItem, EParsed eKind,
                  const QString &qsText) const;

private:
    void dropParsedRows(int nFirst, int nLast);
    // True when the record's data is the table's own editor or a widget in it.
    bool isInOwnEditor(const void *pData) const;
    void deliverNow(int nEventID, int nParam1, int nParam2, const QString &qsText, void *pData);
    void showTipAtCell(int nRow, const QString &qsText, int nPlacement, int nStyle, int nMsec);

    QStandardItemModel *m_pRowModel = nullptr;
    int m_nValueColumn;
    QMap<int, int> m_mapIdToRow;
    // The same map for the small ids owners mostly use (0 up to a few times
    // the row count): row + 1 by id, 0 for none. Reads by id skip the tree.
    std::vector<int> m_vecRowById;
    // Set while the table offers a record of its own to its own handler.
    bool m_bOwnRecord = false;
    // Editors being closed, counted through nested closes.
    int m_nClosingEditors = 0;
    // Records sent while an editor closed, in order.
    struct PendingRecord
    {
        int nEventID;
        int nParam1;
        int nParam2;
        QString qsText;
        void *pData;
        // Set for a record whose data is the address of a value.
        bool bValueData;
        QVariant varData;
    };
    QList<PendingRecord> m_listPending;
    mutable std::vector<ParsedValue> m_vecParsed;
    // The read rowRead() parsed last.
    mutable ParsedValue m_lastRead;
    // A spot over the value cell that a carried-over tip points at.
    QPointer<QWidget> m_pTipAnchor;
    // The editor the view opened last, until it is deleted, and whether it
    // has been closed.
    QPointer<QWidget> m_pOwnEditor;
    bool m_bOwnEditorClosed = false;
    // Set while the view creates and loads an editor.
    bool m_bOpeningEditor = false;
};

} // namespace Wg
