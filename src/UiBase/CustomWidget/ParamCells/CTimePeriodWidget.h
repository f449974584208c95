#pragma once

// Edits a time span in one of two ways, switched by a toggle button inside the
// widget: an elapsed time in whole seconds (1 to 86400), or a period from a
// start time to an end time. It serves as an item-view editor: commitData and
// closeEditor follow when editing ends and the focus has left the widget.
// Records sent (param1 = the widget's id, param2 0): 95 editing finished,
// 96 the user switched the range type. Records 98 of its seconds edit stop here.
// Switching the type moves the focus to the shown control only while the focus
// is inside the widget or the user switched with the toggle button, so a
// program setting the type never takes the focus from another field.
// A seconds edit left empty still finishes editing when it loses the focus.
// setStartTime(), setEndTime() and setElapse() load values without ending the
// entry, so an editor opened on a row shows what the row shows and reports
// nothing until the user acts.

#include <QAbstractItemDelegate>
#include <QString>
#include <QTime>

#include "CoreWidgets/CWidgetList.h"

class QTimeEdit;

namespace Wg {

class CLineEdit;
class CPushButton;
class CSimpleTextWidget;

// How a CTimePeriodWidget takes its span.
enum EWgTimeRangeType {
    WgTimeRange_Elapse = 0, // elapsed time in whole seconds
    WgTimeRange_StartEnd = 1, // from a start time to an end time
};

class CTimePeriodWidget : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId {
        Event_EditingFinished = 95,
        Event_RangeTypeSwitched = 96,
    };
    // Elapsed seconds when there is no seconds edit.
    static const int kDefaultElapse = 1800;
    static const int kMinElapse = 1;
    static const int kMaxElapse = 86400;

    CTimePeriodWidget(int nId, QWidget *pParent);
    ~CTimePeriodWidget() override;

    int id() const { return m_nId; }

    // Shows the controls of the type; no signal, no record.
    void setTimeRangeType(EWgTimeRangeType eType);
    EWgTimeRangeType timeRangeType() const { return m_eRangeType; }

    void setStartTime(const QTime &time);
    QTime startTime() const;
    void setEndTime(const QTime &time);
    QTime endTime() const;

    void setElapse(int nSeconds);
    // The seconds edit's number, at least 1 (text that is no number counts as 0).
    int elapse() const;

    void setFontKey(const QString &qsKey);
    QString fontKey() const { return m_qsFontKey; }

    QTimeEdit *startEdit() const { return m_pStartEdit; }
    QTimeEdit *endEdit() const { return m_pEndEdit; }
    CLineEdit *secondsEdit() const { return m_pSecondsEdit; }
    CPushButton *toggleButton() const { return m_pToggleButton; }

    void setFixFont() override;
    void themeChanged() override;

signals:
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);
    void sigEditingFinished();
    void changeRangeType(int nType);

protected slots:
    void slotTimeEditingFinished();
    void slotIntInvalidate(int nBottom, int nTop);

protected:
    void createUi();
    void resetControlVisibilities();
    virtual QString formatInvalidMessage(int nBottom, int nTop);
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    bool focusInside() const;
    // The control that takes the focus under the current type.
    QWidget *currentControl() const;
    void applyFont();
    void fitSecondsLabel();

    int m_nId;
    EWgTimeRangeType m_eRangeType = WgTimeRange_Elapse;
    QTimeEdit *m_pStartEdit = nullptr;
    QTimeEdit *m_pEndEdit = nullptr;
    CSimpleTextWidget *m_pSeparatorLabel = nullptr;
    CLineEdit *m_pSecondsEdit = nullptr;
    CSimpleTextWidget *m_pSecondsLabel = nullptr;
    CPushButton *m_pToggleButton = nullptr;
    QString m_qsFontKey;
    // Set while the user's switch runs, so the shown control takes the focus.
    bool m_bUserSwitch = false;
};

} // namespace Wg
