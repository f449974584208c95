#pragma once

// Delegate of an optional time-of-day row of a parameter table: a
// CCheckTimePointCell editor; the value cell shows the time as "hh:mm:ss", or
// "不启用" while the row is switched off. Check state and time live here
// between editing sessions; an editor opens on the time the cell shows when it
// shows one, so a time the owner wrote is what the user edits.

#include <QDateTime>
#include <QString>
#include <QTime>

#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CCheckTimePointDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CCheckTimePointDelegate(QObject *pParent, int nId, QString qsCheckText, bool bChecked,
                            QTime time);
    ~CCheckTimePointDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    bool checked() const { return m_bChecked; }
    void setChecked(bool bChecked) { m_bChecked = bChecked; }
    QString checkText() const { return m_qsCheckText; }
    // The stored time (its time of day is what the editor shows).
    QDateTime time() const { return QDateTime(m_date, m_time); }

    // Stores the date-time of the seconds; its time of day as "hh:mm:ss"
    // (empty for seconds that are no valid time).
    QString fromInt(int nSeconds);
    // While on: the seconds of today at the text's time ("hh:mm:ss" or
    // "hh:mm"), which becomes the stored time; -1 while off or for a text
    // that is no time. Hides the table's int hook on purpose: a call on the
    // delegate parses, a call through CMultiParamsTableItem (itemInt) gives 0.
    int toInt(QString qsText) const;

    // The text while on, "不启用" while off.
    QString toString(QString qsText) override;

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished(QString qsTime);

private:
    // The stored date-time in parts: making a local date-time costs a
    // time-zone look-up, which time() pays only when asked.
    mutable QDate m_date;
    mutable QTime m_time;
    QString m_qsCheckText;
    mutable bool m_bChecked;
};

} // namespace Wg
