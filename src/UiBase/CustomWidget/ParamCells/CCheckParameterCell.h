#pragma once

// An input cell for an optional parameter: a check box in front of one plain
// value, which counts only while the box is ticked, and optionally a small
// comparison sign button ("≤" / "≥") for conditions such as "last price at
// most 10.05". The parameter tables use it as their in-place check editor.
// Record sent (param1 = cell id): 112 when an entry ends. A value the
// validator cannot accept after fix-up becomes the nearer end of the range
// when the entry ends with the box ticked, with the range tip while tips are on.

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CWidgetList.h"
#include "ParamCells/ParamCellLifetime.h"

class QAbstractButton;
class QValidator;

namespace Wg {

class CCheckBox;
class CLineEdit;
class CSimpleTextWidget;

class CCheckParameterCell : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ValueCommitted = 112,
    };

    // The type is kept for the host; the cell does not read it.
    CCheckParameterCell(int nId, QString qsName, QString qsCheckText, bool bChecked, QString qsUnit,
                        int nType, QWidget *pParent = nullptr, bool bWithSign = false);
    ~CCheckParameterCell() override;

    // --- Check box and sign ------------------------------------------------------
    bool checked() const;
    // Also enables or disables the value and the sign button to match.
    void setChecked(bool bChecked);
    // Whether the cell has the sign button.
    bool isTrigger() const { return m_bWithSign; }
    // The sign button's text; empty without the button.
    QString getBtnText() const;
    void setBtnText(const QString &qsText);
    // Check text, a space, the sign and a space; empty without the sign button.
    QString extraString() const;

    // --- Value (the virtual setters keep this order) -------------------------------
    virtual void setUnit(QString qsUnit);
    virtual void setDouble(double dValue);
    virtual void setInt(int nValue);
    virtual void setString(QString qsValue);
    QString toString() const;
    int toInt() const;
    double toDouble() const;
    QString unit() const;

    // --- Validation -------------------------------------------------------------------
    void setIntValidator(int nMin, int nMax, int nStep);
    void setDoubleValidator(double dMin, double dMax, double dStep);
    // A new step on the current decimal range.
    void setDoubleValidatorTick(double dStep);
    void setSoftKeyboardMinStep(double dStep);
    const QValidator *getValidator() const;
    void setShowTip(bool bShow) { m_bShowTip = bShow; }
    bool isShowTip() const { return m_bShowTip; }

    // --- Look ---------------------------------------------------------------------------
    void setColorKey(QString qsKey);
    // Font of the value and of the check text.
    void setFontKey(QString qsKey);
    void setEditorEchoMode(QLineEdit::EchoMode mode);

    // True for the check box, the value, the name label and the unit label.
    bool isFocusInCell(QWidget *pWidget) const;

    int id() const { return m_nId; }
    int type() const { return m_nType; }
    CCheckBox *checkBox() const { return m_pCheckBox; }
    QAbstractButton *signButton() const { return m_pSignButton; }
    CLineEdit *getEditor() const { return m_pEdit; }

    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigEditingFinished(QString qsValue);
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);

protected:
    virtual QString formatInvalidMessage(double dMin, double dMax);
    virtual QString formatInvalidMessage(int nMin, int nMax);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

protected slots:
    void slotIntInvalidate1(int nMin, int nMax);
    void slotDoubleInvalidate1(double dMin, double dMax);
    void slotIntInvalidMinStep1(int nStep);
    void slotDoubleInvalidMinStep1(double dStep);

private:
    void onEditingFinished();
    // What a child's record does, once Qt is done with the child's event.
    void onChildRecord(int nEventID, int nParam2);
    void correctFinishedText();
    void installValidator(QValidator *pValidator);
    void connectValidator(QValidator *pValidator);
    void enableValue(bool bEnable);
    bool focusInWholeCell() const;
    void showTip(const QString &qsText);
    void applySizes();

    int m_nId;
    CSimpleTextWidget *m_pNameLabel = nullptr;
    CCheckBox *m_pCheckBox = nullptr;
    QAbstractButton *m_pSignButton = nullptr;
    CLineEdit *m_pEdit = nullptr;
    CSimpleTextWidget *m_pUnitLabel = nullptr;
    bool m_bShowTip = true;
    bool m_bWithSign;
    int m_nType;

    // A 99 sent as the edit lost the focus: the 102 behind it is dropped.
    bool m_bFocusOutFinished = false;
    CChildEventGate m_childGate;
    // The validator the cell made last; superseded ones are deleted later.
    QPointer<QValidator> m_pOwnValidator;
};

} // namespace Wg
