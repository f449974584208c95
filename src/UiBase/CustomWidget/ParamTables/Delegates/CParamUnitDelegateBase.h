#pragma once

// The part the two unit-record delegates share (CParamCellDelegate and
// CCheckParamUnitCellDelegate): the unit records keyed by unit, the current
// unit and its data type, the precision, the format and parse hooks of the
// "number unit" text, and the editor's load, commit and session. The editors
// differ (a parameter cell, or one behind a check box) and are reached through
// the member templates below, which take any cell with the parameter cell's
// value, unit and validator operations.
// A precision that is not a number is refused, one outside 0..15 decimals is
// clamped into it, each with one WARN line (the editors cast it to int).

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QString>

#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamTables/CEditorSession.h"
#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamTables/ParamTableText.h"

class QValidator;

namespace Wg {

class CParamUnitDelegateBase : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    // An empty list gives one default record (data type 2, no unit, no limits).
    CParamUnitDelegateBase(QObject *pParent, int nId, QList<CParamCellUnitInfo> listUnits,
                           double dPrecision);
    ~CParamUnitDelegateBase() override;

    int dataType() const { return m_nDataType; }
    QString unit() const { return m_qsUnit; }
    // Makes the unit current; its record (created when missing) gives the type.
    void setUnit(QString qsUnit);
    void setTick(QString qsUnit, double dTick);
    // Minimum and maximum of the current unit; (0, 0) without a record.
    QPair<double, double> range() const;
    void resetRange(double dMin, double dMax);
    void removeUnits();
    void setPrecision(double dPrecision);
    double precision() const { return m_dPrecision; }
    QMap<QString, CParamCellUnitInfo> unitRecords() const { return m_mapUnits; }

    QString formatString(QString qsValue) override;
    QString formatInt(int nValue) override;
    QString formatDouble(double dValue) override;
    QString toString(QString qsText) override;
    int toInt(QString qsText) override;
    double toDouble(QString qsText) override;

    // The editor this delegate opened and that has not asked to close yet.
    QWidget *openEditor() const { return m_session.openEditor(); }

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished(QString qsValue);
    void slotUnitClicked(QString qsUnit);

protected:
    // Validators per record, the current unit, and the editor's signals: the
    // finish and unit pick to the slots above, commit and close relayed.
    template<typename Cell> void setUpEditor(Cell *pCell) const
    {
        m_session.open(pCell);
        ParamTableText::installUnitValidators(pCell, m_mapUnits);
        pCell->setUnit(m_qsUnit);
        connect(pCell, &Cell::sigEditingFinished, this,
                &CParamUnitDelegateBase::slotEditingFinished);
        connect(pCell, &Cell::sigUnitClicked, this, &CParamUnitDelegateBase::slotUnitClicked);
        connect(pCell, &Cell::commitData, this, &CParamUnitDelegateBase::commitData);
        // Before the relay: the view hides the editor while handling it.
        connect(pCell, &Cell::closeEditor, this,
                [this, pCell](QWidget *, QAbstractItemDelegate::EndEditHint) {
                    m_session.close(pCell);
                });
        connect(pCell, &Cell::closeEditor, this, &CParamUnitDelegateBase::closeEditor);
    }

    // The number before " unit" of the value text into the cell, in the
    // current unit. Loading shows no tip: the text is the row's own value.
    template<typename Cell> void loadEditor(Cell *pCell, const QModelIndex &index) const
    {
        const double dValue
            = ParamTableText::editorNumber(index.data(Qt::DisplayRole).toString(), m_qsUnit);
        pCell->setShowTip(false);
        if (m_nDataType == QVariant::Int)
            pCell->setInt(ParamTableText::roundToInt(dValue));
        else if (m_nDataType == QVariant::Double)
            pCell->setDouble(dValue);
        pCell->setUnit(m_qsUnit);
        pCell->setShowTip(true);
    }

    // The cell's value fixed up by its validator, with the unit suffix; with
    // bDebugLog the value before and after the fix-up goes to the debug log
    // when its category is on.
    QString committedText(QString qsValue, const QValidator *pValidator, bool bDebugLog) const;

    mutable CEditorSession m_session;

private:
    int m_nDataType = QVariant::Int;
    QMap<QString, CParamCellUnitInfo> m_mapUnits;
    QString m_qsUnit;
    double m_dPrecision;
};

} // namespace Wg
