#pragma once

// A parameter cell for an optional time of day (a start time that may be left
// off): a check box switches the parameter on and off, and the time edit
// beside it is enabled only while the box is checked. It serves as an item-view
// editor too: commitData and closeEditor follow the end of editing.
// The time edit shows "hh:mm:ss" whatever the locale, so seconds can be set.
// Handing the focus on to its own children does not count as the end of
// editing; only focus that leaves the cell (or the box's own changes) does.
// setTime() loads a time without ending the entry, so an editor opened on a
// row shows the time the row shows and reports nothing until the user acts.
// The box's own 68 stays inside; what it does waits until Qt is done with the
// click, so a host may delete the cell from the records that follow.

#include <QAbstractItemDelegate>
#include <QString>
#include <QTime>

#include "CoreWidgets/CWidgetList.h"
#include "ParamCells/ParamCellLifetime.h"

class QTimeEdit;

namespace Wg {

class CCheckBox;

class CCheckTimePointCell : public CWidgetList
{
    Q_OBJECT
public:
    // Id of the check box, param1 of its records.
    static const int kCheckBoxId = 0;

    CCheckTimePointCell(int nId, QString qsText, bool bChecked, QWidget *pParent);
    ~CCheckTimePointCell() override;

    int id() const { return m_nId; }

    bool checked() const;
    // Sets the box and enables or disables the time edit to match; not an
    // end of editing.
    void setChecked(bool bChecked);
    QTime getTime() const;
    void setTime(QTime time);
    // The time as "hh:mm:ss", whether or not the box is checked.
    QString toString() const;

    CCheckBox *checkBox() const { return m_pCheckBox; }
    QTimeEdit *timeEdit() const { return m_pTimeEdit; }

    void scaleChanged() override;
    void themeChanged() override;

signals:
    void sigEditingFinished(QString qsTime);
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);

protected slots:
    void onEditingFinished();

protected:
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    // Holds back what a toggle of the box does until Qt is done with it.
    CChildEventGate m_childGate;
    // Whether the focus widget is the cell or inside it.
    bool focusInside() const;
    void applySizes();

    int m_nId;
    CCheckBox *m_pCheckBox = nullptr;
    QTimeEdit *m_pTimeEdit = nullptr;
};

} // namespace Wg
