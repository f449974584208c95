#pragma once

// Delegate of a numeric parameter row with one or more units: it edits the
// value cell in a CParameterCell validated per unit, and writes the value back
// as "number unit". The unit records live here between editing sessions; the
// unit the user picks in the editor becomes the row's unit.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamCells/CParamCellUnitInfo.h"

namespace Wg {

class CParamCellDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    // The value is not kept: the table writes the row's first text itself.
    CParamCellDelegate(QObject *pParent, int nId, QList<CParamCellUnitInfo> listUnits,
                       double dValue, int nPrecision);
    ~CParamCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    int dataType() const { return m_nDataType; }
    QString unit() const { return m_qsUnit; }
    // Makes the unit current; its record (created when missing) gives the type.
    void setUnit(QString qsUnit);
    void setTick(QString qsUnit, double dTick);
    // Minimum and maximum of the current unit; (0, 0) without a record.
    QPair<double, double> range() const;
    void resetRange(double dMin, double dMax);
    void removeUnits();
    void setPrecision(double dPrecision) { m_dPrecision = dPrecision; }
    double precision() const { return m_dPrecision; }
    void setIsFontScale(bool bFontScale) { m_bFontScale = bFontScale; }
    bool isFontScale() const { return m_bFontScale; }
    QMap<QString, CParamCellUnitInfo> unitRecords() const { return m_mapUnits; }

    QString formatString(QString qsValue) override;
    QString formatInt(int nValue) override;
    QString formatDouble(double dValue) override;
    QString toString(QString qsText) override;
    int toInt(QString qsText) override;
    double toDouble(QString qsText) override;

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished(QString qsValue);
    void slotUnitClicked(QString qsUnit);

private:
    int m_nDataType = 2;
    QMap<QString, CParamCellUnitInfo> m_mapUnits;
    QString m_qsUnit;
    bool m_bFontScale = true;
    double m_dPrecision;
};

} // namespace Wg
