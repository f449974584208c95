#pragma once

// Delegate of a time-of-day row of a parameter table: a QTimeEdit editor
// showing "hh:mm:ss", the value cell holds the same text. The time lives here
// between editing sessions; an editor opens on the cell's time when the cell
// shows one, so a text the owner wrote is what the user edits. The end of
// editing is reported once per edit: the focus loss that follows Enter as the
// editor closes is no new end.

#include <QDateTime>
#include <QTime>

#include "ParamTables/CEditorSession.h"
#include "ParamTables/CMultiParamsTableItem.h"

namespace Wg {

class CTimePointDelegate : public CMultiParamsTableItem
{
    Q_OBJECT
public:
    CTimePointDelegate(QObject *pParent, int nId, const QTime &time);
    ~CTimePointDelegate() override;

    QWidget *createEditor(QWidget *pParent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *pEditor, const QModelIndex &index) const override;
    void setModelData(QWidget *pEditor, QAbstractItemModel *pModel,
                      const QModelIndex &index) const override;

    // The stored time of day.
    QTime time() const { return m_time; }
    void setTime(const QTime &time);

signals:
    void editingFinished(int nId);

protected slots:
    void slotEditingFinished();

private:
    mutable CEditorSession m_session { CEditorSession::Finish_OncePerChange };
    // A time of day only: a date-time in local time costs a time-zone
    // look-up for every row.
    mutable QTime m_time;
};

} // namespace Wg
