#pragma once

// An input cell for a range: name, "from" field, separator, "to" field and an
// optional unit text. Each field has its own validator; when the user finishes
// the first field the second field's lower limit becomes the first value, so
// the range cannot be entered backwards. The parameter tables use it as their
// in-place range editor.
// Throughout, a bool argument named first picks the first field (true) or the
// second (false). Record sent (param1 = cell id): 112 after each finished field.
// A finished field is validated as the parameter cell validates its value: a
// text its validator cannot accept after fix-up becomes the nearer end of the
// range, with the range tip while tips are on.

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CWidgetList.h"

class QValidator;

namespace Wg {

class CDoubleValidator;
class CLineEdit;
class CSimpleTextWidget;

class CRangeParameterCell : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ValueCommitted = 112,
    };
    // Kinds of range (the type argument): QVariant type numbers.
    enum ERangeType {
        RangeType_Int = 2,
        RangeType_Double = 6,
    };

    CRangeParameterCell(int nId, QString qsName, QString qsUnit, int nType,
                        QWidget *pParent = nullptr, QString qsSeparator = QStringLiteral("-"));
    ~CRangeParameterCell() override;

    // --- Value (the virtual setters keep this order) --------------------------
    // The field's current unit label; the validator does not change.
    virtual void setUnit(bool bFirst, QString qsUnit);
    // A first value also moves the second field's lower limit up to it.
    virtual void setDouble(bool bFirst, double dValue);
    virtual void setInt(bool bFirst, int nValue);
    virtual void setString(bool bFirst, QString qsValue);

    CLineEdit *getEditor(bool bFirst);
    const CLineEdit *getEditorConst(bool bFirst) const;
    const QValidator *getValidator(bool bFirst) const;
    QString toString(bool bFirst) const;
    int toInt(bool bFirst) const;
    double toDouble(bool bFirst) const;
    QString unit(bool bFirst) const;

    // --- Validation ------------------------------------------------------------
    // The validator setters that take a step remember it for the second field's
    // validators made from a first value.
    void setIntValidator(bool bFirst, int nMin, int nMax, int nStep);
    void setDoubleValidator(bool bFirst, double dMin, double dMax, double dStep);
    // A new step on the field's current decimal range.
    void setDoubleValidatorTick(bool bFirst, double dStep);
    // As the tick setter, without remembering the step.
    void setSoftKeyboardMinStep(bool bFirst, double dStep);
    // Decimals of the decimal validators made from now on.
    void setPrecision(double dPrecision);
    double precision() const { return m_dPrecision; }
    void setShowTip(bool bShow) { m_bShowTip = bShow; }
    bool isShowTip() const { return m_bShowTip; }
    int type() const { return m_nType; }
    int id() const { return m_nId; }

    // --- Look --------------------------------------------------------------------
    void setEditorEchoMode(bool bFirst, QLineEdit::EchoMode mode);
    // The field's Qt font becomes the theme font of the key.
    void setFontKey(bool bFirst, QString qsKey);
    // Colour of the name label; the bool is not used.
    void setColorKey(bool bFirst, QString qsKey);

    // Fonts follow the fixed-font switch; the cell and its fields take their
    // unscaled sizes.
    void setFixFont() override;
    void scaleChanged() override;

signals:
    void sigEditingFinished(bool bFirst, QString qsValue);
    // Declared for hosts that wire unit clicks; the cell does not emit it.
    void sigUnitClicked(bool bFirst, QString qsUnit);
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);

protected:
    virtual QString formatInvalidMessage(bool bFirst, double dMin, double dMax);
    virtual QString formatInvalidMessage(bool bFirst, int nMin, int nMax);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

protected slots:
    void onEditingFinished1();
    void onEditingFinished2();
    void slotIntInvalidate1(int nMin, int nMax);
    void slotDoubleInvalidate1(double dMin, double dMax);
    void slotIntInvalidMinStep1(int nStep);
    void slotDoubleInvalidMinStep1(double dStep);
    void slotIntInvalidate2(int nMin, int nMax);
    void slotDoubleInvalidate2(double dMin, double dMax);
    void slotIntInvalidMinStep2(int nStep);
    void slotDoubleInvalidMinStep2(double dStep);

private:
    CLineEdit *field(bool bFirst) const;
    QValidator *newIntValidator(bool bFirst, int nMin, int nMax, double dStep);
    // With the cell's precision as decimals.
    QValidator *newDoubleValidator(bool bFirst, double dMin, double dMax, double dStep);
    void connectDoubleValidator(bool bFirst, CDoubleValidator *pValidator);
    void installValidator(bool bFirst, QValidator *pValidator);
    void tickValidator(bool bFirst, double dStep);
    // The second field's validator after the first value became dValue.
    void storeStep(double dStep);
    void raiseSecondBottom(double dValue);
    // Validation, fix-up and clamping of a finished field.
    void correctFinishedText(bool bFirst);
    void finishField(bool bFirst);
    bool focusInCell() const;
    void showTip(bool bFirst, const QString &qsText);
    void applySizes(bool bUnscaled);

    QString m_qsSeparator;
    int m_nId;
    CSimpleTextWidget *m_pNameLabel = nullptr;
    CLineEdit *m_pFirstEdit = nullptr;
    CSimpleTextWidget *m_pSeparatorLabel = nullptr;
    CLineEdit *m_pSecondEdit = nullptr;
    CSimpleTextWidget *m_pUnitLabel = nullptr;
    bool m_bShowTip = true;
    int m_nType;
    double m_dPrecision = 4.0;
    double m_dStep;

    // The second field's own lower limit, as its validator setter gave it: a
    // first value never lowers the second field's range below it.
    bool m_bSecondHasMin = false;
    double m_dSecondMin = 0.0;
    // Sizes stay unscaled once setFixFont() pinned them.
    bool m_bUnscaledSizes = false;
    // Validators the cell made, per field; superseded ones are deleted later.
    // Per field: a 99 sent as it lost the focus, so the 102 behind it is dropped.
    bool m_bFocusOutFinished[2] = { false, false };
    QPointer<QValidator> m_pOwnValidator[2];
};

} // namespace Wg
