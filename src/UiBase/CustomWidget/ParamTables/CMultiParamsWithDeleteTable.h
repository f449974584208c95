#pragma once

// A one-column list of parameter values of one kind (for instance trading time
// intervals) in which every entry has a delete button of its own. The value
// column has one delegate for all rows, rebuilt by every add from its
// arguments, so all rows edit with the settings and report the item id of the
// row added last. Owners read and write entries by item id, collect them all
// with getCurrentParam(), and learn of a deletion through record 58
// (param1 the removed row, param2 the number of entries left).
// A disabled entry's delete cell shows "clr_param_table_delete_disabled"
// (RGB 240, 240, 240 in the light theme) and its button takes no click.

#include <QList>
#include <QPointer>
#include <QString>

#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamTables/CDeleteButtonDelegate.h"
#include "ParamTables/CParamTableView.h"
#include "ParamTables/CTrdTimeIntervalItemParam.h"

class QColor;
class QStandardItemModel;

namespace Wg {

// What getCurrentParam() collects from each entry.
enum MultiParamsColumnType : int {
    MPCT_RANGE_DOUBLE = 6500, // lower and upper of a decimal range
    MPCT_RANGE_INT = 6510, // lower and upper of an integer range, its tick and unit
    MPCT_RANGE_DOUBLE_EX = 6520, // as MPCT_RANGE_DOUBLE
    MPCT_VALUE_DOUBLE = 6525, // one value
};

class CMultiParamsWithDeleteTable : public CParamTableView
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
    // The precision argument that keeps the delegate's 4 decimals.
    static constexpr int kKeepPrecision = -1;

    explicit CMultiParamsWithDeleteTable(QWidget *pParent);
    ~CMultiParamsWithDeleteTable() override;

    // Both return the row.
    int addParamUnitCell(MultiParamsColumnType eType, int nId, QList<CParamCellUnitInfo> listUnits,
                         double dValue, int nPrecision);
    int addRangeCell(MultiParamsColumnType eType, int nId, int nDataType, double dLowerMin,
                     double dLowerMax, double dUpperMin, double dUpperMax, double dTick,
                     QString qsUnit, double dValue, int nPrecision, QString qsSeparator,
                     bool bCanChangeUnit);

    void clear();
    // Every mapped entry in ascending id order.
    QList<CTrdTimeIntervalItemParam> getCurrentParam() const;
    // Enables or disables deleting: the delete column of every row.
    void setEnabled(bool bEnabled);
    MultiParamsColumnType columnType() const { return m_eColumnType; }
    // The shared value delegate, null before the first add.
    CMultiParamsTableItem *valueDelegate() const;

    // --- By item id (neutral values for ids the table lacks) --------------------------
    // The readers and most writers are CParamTableView's, reaching the shared
    // value delegate.
    // There is no name column: the name becomes the value text.
    void setItemName(int nId, QString qsName);
    void setItemColor(int nId, QColor color);
    // Enables or disables deleting the entry.
    void setItemEnabled(int nId, bool bEnabled);
    using CParamTableView::setItemUnit;
    // Updates the delegate only; the text stays.
    void setItemUnit(int nId, QString qsUnit, double dMin, double dMax, double dTick, bool bClear);

protected:
    void createUi();
    CMultiParamsTableItem *rowItem(int nRow) const override;
    QStandardItemModel *itemModel() const { return m_pModel; }

protected slots:
    void slotParamCellEditingFinished(int nId);
    void slotDeleteBtnClicked(int nId);

private:
    // Steps after the value delegate is in place: the delete column, the
    // persistent delete button, the text and the id mapping.
    int finishRow(int nId, int nRow, const QString &qsText);
    void replaceValueDelegate(CMultiParamsTableItem *pDelegate);
    // A new last row; its number.
    int appendEmptyRow(MultiParamsColumnType eType);

    QStandardItemModel *m_pModel = nullptr;
    MultiParamsColumnType m_eColumnType = static_cast<MultiParamsColumnType>(-1);
    QPointer<CMultiParamsTableItem> m_pValueDelegate;
    QPointer<CDeleteButtonDelegate> m_pDeleteDelegate;
};

} // namespace Wg
