#pragma once

// Delegate of a time-span row of a parameter table: a CTimePeriodWidget editor
// and two text encodings chosen by the range type: "hh:mm:ss - hh:mm:ss" for a
// start-end period, "<seconds> 秒" for an elapsed time. Start, end, seconds and
// type live here between editing sessions; the editor's own type switch
// changes the row's type.
// Periods read back as seconds (toRangeInt) lie on today, the end after the
// start (on the next day for a period across midnight).

#include <QDateTime>
#include <QPair>
#include <QString>

#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamCells/CTimePeriodWidget.h"

namespace Wg {

class CTimePeriodDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CTimePeriodDelegate(QObject *pParent, int nId);
    ~CTimePeriodDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    // Keeps the seconds; "<seconds> 秒".
    QString fromElapse(int nSeconds);
    // Keeps both ends (seconds as FormatKit counts them); an end that is no
    // valid time makes both the current time. "hh:mm:ss - hh:mm:ss".
    QString fromRangeInt(int nStart, int nEnd);
    // Range type 1: the stored seconds; otherwise the number of "<n> 秒"
    // (0 for any other shape).
    int toElapse(QString qsText);
    // The period of a value text in seconds; (0, 0) for a text of the wrong
    // shape. Hides the table's range hook on purpose: a call on the delegate
    // parses, a call through CMultiParamsTableItem (itemRangeInt) gives (0, 0).
    QPair<int, int> toRangeInt(QString qsText);

    void setTimeRangeType(EWgTimeRangeType eType) { m_nRangeType = eType; }
    EWgTimeRangeType timeRangeType() const { return static_cast<EWgTimeRangeType>(m_nRangeType); }
    QDateTime startTime() const { return m_dtStart; }
    QDateTime endTime() const { return m_dtEnd; }
    int elapse() const { return m_nElapse; }

    QString toString(QString qsText) override;

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished();
    void rangeTypeChanged(int nType);

private:
    mutable QDateTime m_dtStart;
    mutable QDateTime m_dtEnd;
    int m_nRangeType = WgTimeRange_StartEnd;
    mutable int m_nElapse = 1;
};

} // namespace Wg
