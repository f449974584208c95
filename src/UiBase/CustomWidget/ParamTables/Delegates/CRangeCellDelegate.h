#pragma once

// Delegate of a range row ("lower - upper unit"): it edits the value cell in a
// CRangeParameterCell with one validator per end. A row that may change its
// unit follows the table's unit broadcast: it takes the new unit and step and
// asks the table to reset the range to zero.
// A field finished inside the open editor (the lower end, left for the upper
// one) is committed at once: an owner reading the range on that finish reads
// what the editor shows, not the text the editor opened with.

#include <QPair>
#include <QString>

#include "ParamTables/CEditorSession.h"
#include "ParamTables/CMultiParamsTableItem.h"

class QWidget;

namespace Wg {

class CRangeCellDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    // Bounds in order: lower-end minimum, lower-end maximum, upper-end minimum,
    // upper-end maximum. The value is not kept.
    CRangeCellDelegate(QWidget *pParent, int nId, int nDataType, double dLowerMin, double dLowerMax,
                       double dUpperMin, double dUpperMax, double dTick, QString qsUnit,
                       double dValue, QString qsSeparator);
    ~CRangeCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    double getTick() const { return m_dTick; }
    void setTick(double dTick) { m_dTick = dTick; }
    QString getUnit() const { return m_qsUnit; }
    void setUnit(QString qsUnit);
    QString separator() const { return m_qsSeparator; }
    int dataType() const { return m_nDataType; }
    void setCanChangeUnit(bool bCan) { m_bCanChangeUnit = bCan; }
    bool canChangeUnit() const { return m_bCanChangeUnit; }
    // NaN is refused, other values clamped into 0..15, each with a WARN line.
    void setPrecision(double dPrecision);
    double precision() const { return m_dPrecision; }
    void updateRange(double dLowerMin, double dLowerMax, double dUpperMin, double dUpperMax);
    double lowerMin() const { return m_dLowerMin; }
    double lowerMax() const { return m_dLowerMax; }
    double upperMin() const { return m_dUpperMin; }
    double upperMax() const { return m_dUpperMax; }

    // Both numbers with the precision's decimals, the separator, the suffix.
    QString formatRangeDouble(double dLower, double dUpper);

    QString formatRangeInt(int nLower, int nUpper) override;
    // The text with the unit suffix (added only when it is not there yet).
    QString toString(QString qsText) override;
    QPair<int, int> toRangeInt(QString qsText) const override;
    QPair<double, double> toRangeDouble(QString qsText) const override;

signals:
    void editingFinished(int nId);
    void sigUnitChanged(int nID, double d1, double d2);

public slots:
    // Called by the tables for their unit broadcast.
    void slotUnitChanging(QString qsUnit, int nUnit);

protected slots:
    void slotEditingFinished(bool bFirst, QString qsValue);

private:
    friend class CMultiParamsTable;
    friend class CMultiParamsWithDeleteTable;

    QString m_qsSeparator;
    int m_nDataType;
    double m_dLowerMin;
    double m_dLowerMax;
    double m_dUpperMin;
    double m_dUpperMax;
    double m_dTick;
    QString m_qsUnit;
    bool m_bCanChangeUnit = false;
    double m_dPrecision = 4.0;
    mutable CEditorSession m_session;
};

} // namespace Wg
