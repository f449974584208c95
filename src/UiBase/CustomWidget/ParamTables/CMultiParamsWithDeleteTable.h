#pragma once

// A one-column list of parameter values of one kind (for instance trading time
// intervals) in which every entry has a delete button of its own. The value
// column has one delegate for all rows, rebuilt by every add from its
// arguments, so all rows edit with the settings and report the item id of the
// row added last. Owners read and write entries by item id, collect them all
// with getCurrentParam(), and learn of a deletion through record 58
// (param1 the removed row, param2 the number of entries left).

#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CWidgetList.h"
#include "CoreWidgets/CEventTableView.h"
#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamCells/CParamCellUnitInfo.h"

class QColor;
class QStandardItemModel;

namespace Wg {

class CPushButton;

// What getCurrentParam() collects from each entry.
enum MultiParamsColumnType : int {
    MPCT_RANGE_DOUBLE = 6500, // lower and upper of a decimal range
    MPCT_RANGE_INT = 6510, // lower and upper of an integer range, its tick and unit
    MPCT_RANGE_DOUBLE_EX = 6520, // as MPCT_RANGE_DOUBLE
    MPCT_VALUE_DOUBLE = 6525, // one value
};

// One entry as getCurrentParam() reports it. The tick is set for integer
// ranges only; it and the id start at 0.
class CTrdTimeIntervalItemParam
{
public:
    CTrdTimeIntervalItemParam() = default;
    CTrdTimeIntervalItemParam(const CTrdTimeIntervalItemParam &other) = default;
    CTrdTimeIntervalItemParam(CTrdTimeIntervalItemParam &&other) noexcept = default;
    CTrdTimeIntervalItemParam &operator=(const CTrdTimeIntervalItemParam &other) = default;
    CTrdTimeIntervalItemParam &operator=(CTrdTimeIntervalItemParam &&other) noexcept = default;
    ~CTrdTimeIntervalItemParam() = default;

    int m_nItemId = 0;
    double m_dLower = 0.0;
    double m_dUpper = 1.0;
    double m_dValue = 0.0;
    double m_dTick = 0.0;
    QString m_qsUnit;
};

// The delete button of one entry: an image button on the line-edit background.
class CDeleteButtonCell : public CWidgetList
{
    Q_OBJECT
public:
    // Record of its button that the cell turns into sigBtnClicked.
    static const int Event_ButtonClicked = 5;

    CDeleteButtonCell(int nId, QWidget *pParent);
    ~CDeleteButtonCell() override;

    int id() const { return m_nId; }
    CPushButton *button() const { return m_pButton; }

signals:
    void sigBtnClicked(int nId);

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_nId;
    CPushButton *m_pButton = nullptr;
};

// Delegate of the delete column: its editor is a CDeleteButtonCell carrying
// the id the delegate holds when the editor is made.
class CDeleteButtonDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CDeleteButtonDelegate(QObject *pParent, int nId);
    ~CDeleteButtonDelegate() override;

    void setId(int nId) { m_nCurrentId = nId; }
    // The id the next delete button gets.
    int getId() const { return m_nCurrentId; }

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

signals:
    void sigDelBtnClicked(int nId);

private:
    int m_nCurrentId;
};

class CMultiParamsWithDeleteTable : public CEventWidgetT<QTableView>
{
    Q_OBJECT
public:
    enum EEventId {
        Event_EntryDeleted = 58, // param1 the removed row, param2 the entries left
        Event_EditingFinished = 112, // param1 the item id of the row added last
    };
    enum EColumn {
        Column_Value = 0,
        Column_Delete = 1,
    };

    explicit CMultiParamsWithDeleteTable(QWidget *pParent);
    ~CMultiParamsWithDeleteTable() override;

    // nPrecision -1 keeps the delegate's 4 decimals. Both return the row.
    int addParamUnitCell(MultiParamsColumnType eType, int nId, QList<CParamCellUnitInfo> listUnits,
                         double dValue, int nPrecision);
    int addRangeCell(MultiParamsColumnType eType, int nId, int nDataType, double dLowerMin,
                     double dLowerMax, double dUpperMin, double dUpperMax, double dTick,
                     QString qsUnit, double dValue, int nPrecision, QString qsSeparator,
                     bool bCanChangeUnit);

    void clear();
    // Every mapped entry in ascending id order.
    QList<CTrdTimeIntervalItemParam> getCurrentParam() const;
    int realHeight() const;
    // Enables or disables deleting: the delete column of every row.
    void setEnabled(bool bEnabled);
    void updateUnitForCode(QString qsUnit, int nUnit);
    MultiParamsColumnType columnType() const { return m_eColumnType; }
    int rowCount() const { return m_mapIdToRow.size(); }
    // The shared value delegate, null before the first add.
    CMultiParamsTableItem *valueDelegate() const;

    // --- By item id (neutral values for ids the table lacks) --------------------------
    double itemDouble(int nId) const;
    int itemInt(int nId) const;
    QString itemText(int nId) const;
    QString itemUnit(int nId) const;
    QPair<double, double> itemRangeDouble(int nId) const;
    QPair<int, int> itemRangeInt(int nId) const;
    double itemRangeTick(int nId) const;
    QString itemRangeUnit(int nId) const;
    int itemHeight(int nId) const;
    QPoint itemPosition(int nId) const;
    void setItemDouble(int nId, double dValue);
    void setItemInt(int nId, int nValue);
    void setItemText(int nId, QString qsText);
    // There is no name column: the name becomes the value text.
    void setItemName(int nId, QString qsName);
    void setItemColor(int nId, QColor color);
    // Enables or disables deleting the entry.
    void setItemEnabled(int nId, bool bEnabled);
    void setItemTick(int nId, QString qsUnit, double dTick);
    void setItemUnit(int nId, QString qsText);
    // Updates the delegate only; the text stays.
    void setItemUnit(int nId, QString qsUnit, double dMin, double dMax, double dTick, bool bClear);
    void setItemRangeTick(int nId, double dTick);
    void setItemRangeUnit(int nId, QString qsUnit);
    void setRangeDouble(int nId, double dLower, double dUpper);
    void setRangeInt(int nId, int nLower, int nUpper);

signals:
    void sigUnitChanging(QString qsUnit, int nUnit);

protected:
    void createUi();
    void keyboardSearch(const QString &qsSearch) override;
    // The editors' own end-of-edit records (112) stop here: the table sends
    // its own for each edit.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    // The focus a closing editor holds in a child goes back to the table, not
    // on by a Tab through the view (see CMultiParamsTable).
    bool focusNextPrevChild(bool bNext) override;

    int rowOf(int nId) const;
    QString valueText(int nRow) const;
    void writeValue(int nRow, const QString &qsText);
    QStandardItemModel *itemModel() const { return m_pModel; }

protected slots:
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint) override;
    void slotParamCellEditingFinished(int nId);
    void slotUnitChanged(int nID, double d1, double d2);
    void slotDeleteBtnClicked(int nId);

private:
    // The column-0 delegate of the given kind, when the id's row qualifies.
    template<typename T> T *valueDelegateFor(int nId, int *pRow = nullptr) const;
    // Steps after the value delegate is in place: the delete column, the
    // persistent delete button, the text and the id mapping.
    int finishRow(int nId, int nRow, const QString &qsText);
    void replaceValueDelegate(CMultiParamsTableItem *pDelegate);
    void sendRecord(int nEventID, int nParam1, int nParam2);

    QStandardItemModel *m_pModel = nullptr;
    QMap<int, int> m_mapIdToRow;
    MultiParamsColumnType m_eColumnType = static_cast<MultiParamsColumnType>(-1);
    QPointer<CMultiParamsTableItem> m_pValueDelegate;
    QPointer<CDeleteButtonDelegate> m_pDeleteDelegate;
    bool m_bOwnRecord = false;
    int m_nClosingEditors = 0;
};

} // namespace Wg
