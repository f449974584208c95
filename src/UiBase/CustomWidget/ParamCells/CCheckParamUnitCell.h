#pragma once

// An input cell for an optional parameter with units: a check box in front of
// a full parameter cell (id 0, no name), which validates its own value per unit
// and shows its own tips. The parameter tables use it as their in-place editor
// for check rows with units.
// Records: 112 (param1 = this cell's id) when an entry ends, 235 (this id)
// when the inner entry asks to move on. The inner cell's own records (param1
// 0: 112, 116, 117, 120) stay inside: a finished inner entry ends this cell's
// entry, so Return commits as focus loss does. The box's 68 stays inside too.

#include <QAbstractItemDelegate>
#include <QString>
#include <QStringList>

#include "CoreWidgets/CWidgetList.h"
#include "ParamCells/ParamCellLifetime.h"

class QValidator;

namespace Wg {

class CCheckBox;
class CParameterCell;
class CSimpleTextWidget;

class CCheckParamUnitCell : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ValueCommitted = 112,
    };

    // The double is kept for the host's call; the cell does not use it.
    CCheckParamUnitCell(int nId, QString qsName, QString qsCheckText, bool bCheckable,
                        QStringList listUnits, double dUnused, QWidget *pParent = nullptr);
    ~CCheckParamUnitCell() override;

    bool checked() const;
    // The check box only: the value stays editable either way.
    void setChecked(bool bChecked);

    // --- Value, forwarded to the inner cell (the virtual setters keep this order)
    virtual void setUnit(QString qsUnit);
    virtual void setDouble(double dValue);
    virtual void setInt(int nValue);
    virtual void setString(QString qsValue);
    QString toString() const;
    int toInt() const;
    double toDouble() const;
    QString unit() const;
    void resetUnits(QStringList listUnits);

    // --- Validation, forwarded to the inner cell ---------------------------------
    void setIntValidator(QString qsUnit, int nMin, int nMax, int nStep);
    void setDoubleValidator(QString qsUnit, double dMin, double dMax, double dStep);
    void setDoubleValidatorTick(QString qsUnit, double dStep);
    void setStringValidator(QString qsUnit);
    void enableValidator(bool bEnable);
    void setPrecision(double dPrecision);
    void setShowTip(bool bShow);
    void setEditEnable(bool bEnable);
    const QValidator *getValidator() const;

    // --- Look ------------------------------------------------------------------------
    void setColorKey(QString qsKey);
    // Font of the check text and of the inner cell's name.
    void setFontKey(QString qsKey);

    int id() const { return m_nId; }
    CCheckBox *checkBox() const { return m_pCheckBox; }
    CParameterCell *innerCell() const { return m_pInnerCell; }

    void scaleChanged() override;
    void setFixFont() override;

signals:
    void sigUnitClicked(QString qsUnit);
    void sigEditingFinished(QString qsValue);
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);

protected:
    // Worded as the parameter cell's; the inner cell words the tips it shows.
    virtual QString formatInvalidMessage(double dMin, double dMax);
    virtual QString formatInvalidMessage(int nMin, int nMax);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

protected slots:
    // Not connected by the cell: tips for a caller's own validators.
    void slotIntInvalidate1(int nMin, int nMax);
    void slotDoubleInvalidate1(double dMin, double dMax);
    void slotIntInvalidMinStep1(int nStep);
    void slotDoubleInvalidMinStep1(double dStep);

private:
    // What a child's record does, once Qt is done with the child's event.
    void onChildRecord(int nEventID);
    void onInnerRecord(int nEventID, int nParam2);
    bool m_bInnerFinishing = false;
    bool m_bFocusOutFinished = false;
    CChildEventGate m_childGate;
    void onEditingFinished();
    bool focusInWholeCell() const;
    bool focusInInnerCell(const QWidget *pFocus) const;
    void showTip(const QString &qsText);
    void applySizes();

    int m_nId;
    CSimpleTextWidget *m_pNameLabel = nullptr;
    CCheckBox *m_pCheckBox = nullptr;
    CParameterCell *m_pInnerCell = nullptr;
    bool m_bShowTip = true;
};

} // namespace Wg
