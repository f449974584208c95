#pragma once

// Delegate of an optional numeric parameter with units: it edits the value cell
// in a CCheckParamUnitCell (a check box in front of a parameter cell). The
// text holds the number and unit only; the check state is kept here.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamCells/CParamCellUnitInfo.h"

namespace Wg {

class CCheckParamUnitCellDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CCheckParamUnitCellDelegate(QObject *pParent, int nId, QList<CParamCellUnitInfo> listUnits,
                                double dValue, QString qsCheckText, bool bChecked);
    ~CCheckParamUnitCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    bool checked() const { return m_bChecked; }
    void setChecked(bool bChecked) { m_bChecked = bChecked; }
    QString checkText() const { return m_qsCheckText; }

    int dataType() const { return m_nDataType; }
    QString unit() const { return m_qsUnit; }
    void setUnit(QString qsUnit);
    void setTick(QString qsUnit, double dTick);
    QPair<double, double> range() const;
    void resetRange(double dMin, double dMax);
    void removeUnits();
    void setPrecision(double dPrecision) { m_dPrecision = dPrecision; }
    double precision() const { return m_dPrecision; }
    // Kept for symmetry with the other delegates; the editor has no font keys.
    void setIsFontScale(bool bFontScale) { m_bFontScale = bFontScale; }
    bool isFontScale() const { return m_bFontScale; }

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
    // Mutable: committing an edit stores the editor's check state.
    mutable bool m_bChecked;
    QString m_qsUnit;
    QString m_qsCheckText;
    bool m_bFontScale = true;
    double m_dPrecision = 4.0;
};

} // namespace Wg
