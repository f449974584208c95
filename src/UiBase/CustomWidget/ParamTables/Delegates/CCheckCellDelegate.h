#pragma once

// Delegate of an optional plain number (one unit record), optionally a trigger
// condition such as "最新价 ≤ 10.50": it edits the value cell in a
// CCheckParameterCell. A switched-off row shows "不启用"; the check state and
// the trigger's comparison sign are kept here between edits.
// Its own parsers toString/toInt/toDouble are const operations that know the
// check state, not the table's parse hooks: through the base class a check
// row reads as empty and 0 (owners use itemCheckDouble).
// The INFO line of a finished entry names the value only when the editor
// shows what is typed; a masked entry is logged as entered, not shown.

#include <QPair>
#include <QString>

#include "ParamTables/CEditorSession.h"
#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamCells/CParamCellUnitInfo.h"

namespace Wg {

class CCheckParameterCell;

class CCheckCellDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CCheckCellDelegate(QObject *pParent, int nId, QString qsCheckText, bool bChecked,
                       CParamCellUnitInfo info, double dValue, bool bTrigger);
    ~CCheckCellDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    bool checked() const { return m_bChecked; }
    void setChecked(bool bChecked);
    bool isTrigger() const { return m_bTrigger; }
    int dataType() const { return m_info.m_nType; }
    QString unit() const { return m_info.m_qsUnit; }
    QString checkText() const { return m_qsCheckText; }
    QPair<double, double> range() const;
    void resetRange(double dMin, double dMax);
    QString getTriggerType() const { return m_qsTriggerType; }
    void setTriggerType(QString qsType) { m_qsTriggerType = qsType; }

    // "不启用" when off; else the text before the unit.
    QString toString(QString qsText) const;
    // INT_MAX when off; else the number, truncated.
    int toInt(QString qsText) const;
    // DBL_MAX when off; else the number (of a trigger text, its last part).
    double toDouble(QString qsText) const;

    QString formatString(QString qsValue) override;
    QString formatInt(int nValue) override;
    QString formatDouble(double dValue) override;

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished(QString qsValue);

private:
    void loadText(CCheckParameterCell *pCell, QString qsText) const;
    // The number part of a trigger text "prefix sign number", or the text.
    QString numberPart(const QString &qsText) const;

    QString m_qsCheckText;
    // Mutable: committing an edit stores the editor's state.
    mutable bool m_bChecked;
    CParamCellUnitInfo m_info;
    bool m_bTrigger;
    mutable QString m_qsTriggerType;
    mutable CEditorSession m_session;
};

} // namespace Wg
