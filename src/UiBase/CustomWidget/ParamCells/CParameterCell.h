#pragma once

// The input cell for one numeric or text parameter of an order or a strategy:
// a name on the left, an edit field with its unit label, optionally a lock
// button for the unit. Each unit has its own validation record; the cell puts
// a fresh validator on the edit whenever the unit or its limits change and
// corrects values the user cannot enter validly. Every live cell is listed in
// the CParameterCellManager registry.
// Parts are 4 px apart unless setSpacing says otherwise.
// Records sent (param1 = cell id): 112 value committed, 116 text edited,
// 117 unit changed, 120 raw text at the end of editing, 235 move to the next
// (param2 1) or previous (0) cell.
// Choices: a 116 caused by a key is delivered once the edit has handled the
// key, so a host may delete the cell from its handler; a validator reset
// corrects a value the program put in without a tip (tips are for what the
// user typed); the shared keyboard is hidden on a unit without keyboard and on
// the field's focus loss (pointer not over it) whoever attached it; a side of
// the cell still at the theme's cell size follows the display scale.
// The name is painted by the cell (CCellCaption) rather than kept in a label
// widget, which is made only for a subclass that asks for it (nameLabel()); a
// new name is measured anew, so it shows whole. nameText() and nameRect()
// tell what the name shows and where.
// Destruction cuts only what can reach the cell after its own part is gone:
// its validator is taken off the edit and the keyboard connection cut; a
// subclass that connects children's signals to itself cuts them in its own
// destructor (ParamCellLifetime::detachChildren).

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include "CoreWidgets/CLineEdit.h"
#include "CoreWidgets/CWidgetList.h"
#include "ParamCells/CCellCaption.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamCells/ParamCellLifetime.h"

class QValidator;

namespace Wg {

class CCheckBox;
class CConstKeyboard;
class CPushButton;
class CSimpleTextWidget;

class CParameterCell : public CWidgetList
{
    Q_OBJECT
public:
    // Ids of the records the cell delivers.
    enum EEventId {
        Event_ValueCommitted = 112,
        Event_TextEdited = 116,
        Event_UnitChanged = 117,
        Event_RawText = 120,
        Event_Navigate = 235,
    };
    // Layout switches of setFlag().
    enum EFlag {
        Flag_KeyboardCheckBox = 1, // a keyboard check box replaces the name label
        Flag_LockButton = 2, // a lock button for the unit label
        Flag_FixedUnit = 4, // the unit cannot be switched
    };

    CParameterCell(int nId, QString qsName, QString qsUnit, QWidget *pParent);
    CParameterCell(int nId, QString qsName, QStringList listUnits, QWidget *pParent);
    ~CParameterCell() override;

    // --- Value ---------------------------------------------------------------
    // The virtual setters keep this order (setUnit first): subclasses and
    // delegates built against the cell rely on it.
    // Makes the unit current and puts its validator on, correcting the text.
    virtual void setUnit(QString qsUnit);
    virtual void setDouble(double dValue);
    virtual void setInt(int nValue);
    virtual void setString(QString qsValue);
    QString toString() const;
    int toInt() const;
    double toDouble() const;
    void setIntOnly(int nValue);
    QString unit() const;

    // --- Units and labels ----------------------------------------------------
    // New labels; each unit keeps its earlier limits, if it had any.
    void resetUnits(const QList<LabelData> &listLabels);
    void resetUnits(QStringList listUnits);
    void setFixedUnits(QStringList listUnits);
    void changeAllLabel(QString qsUnit);
    void changeLabel(const QString &qsOldUnit, const QString &qsNewUnit);
    // Unit labels that edit fields draw framed.
    static void setDrawRectWhiteList(const QList<QString> &listUnits);
    void setLabelLock(bool bLock);
    bool isLabelLock() const;
    QMap<QString, CParamCellUnitInfo> getUnitsInfos() const;
    // Replaces every record; the current validator stays until the next reset.
    void setUnitsInfos(const QMap<QString, CParamCellUnitInfo> &mapInfos);

    // --- Validation ----------------------------------------------------------
    // An empty unit means the only unit of a one-unit cell.
    void setIntValidator(QString qsUnit, int nMin, int nMax, int nStep);
    void setDoubleValidator(QString qsUnit, double dMin, double dMax, double dStep);
    void setDoubleValidatorTick(QString qsUnit, double dStep);
    void setStringValidator(QString qsUnit);
    // A validator of the caller's; null is ignored.
    void setValidator(const QValidator *pValidator);
    const QValidator *getValidator() const;
    void enableValidator(bool bEnable);
    bool isValidatorEnabled() const;
    void setValidateStep(bool bEnable);
    bool isValidateStepEnabled() const;
    // Decimals of the decimal validators created from now on.
    void setPrecision(double dPrecision);
    void resetValidatorByUnit(bool bFixup);
    void setShowTip(bool bShow);
    // Replaces the integer range message: the text followed by the maximum.
    void setCustomMessage(const QString &qsMessage);
    // Shows a non-empty text at the edit field, even while tips are off.
    void showCustomizedTip(QString qsText);
    void setSpin(QString qsUnit, QPair<bool, double> spin);
    QPair<bool, double> spin() const;

    // Decimals a step is written with in messages: 0.01 -> 2, 0.011 -> 3,
    // 0.5 -> 1, 5 -> 0, at most 11; 2 for a value that is no step (0, the
    // largest double, infinity, NaN).
    static int decimalsOfStep(double dStep);

    // --- Look and behaviour --------------------------------------------------
    void setFlag(int nFlag);
    int flag() const;
    int id() const;
    CLineEdit *getEditor() const;
    void setCellName(const QString &qsName);
    // The name as shown, and where (cell coordinates); empty and null once the
    // keyboard check box took the name's place.
    QString nameText() const;
    QRect nameRect() const;
    // Font of the name.
    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_name.fontKey(); }
    // Stores both keys; the bold one is used while bold digits are on.
    void setEditFontKey(const QString &qsNormalKey, const QString &qsBoldKey);
    // Applies one key to the edit field without storing it.
    void setEditFontKey(const QString &qsKey);
    void setCellBoldFont(bool bBold);
    // Bold digits on or off for every registered cell that has a bold key.
    static void setBoldOnDigitCell(bool bBold);
    void setColorKey(QString qsKey);
    void setLabelColor(QString qsKey);
    void setLabelNameHeight(int nHeight);
    void setEditEnable(bool bEnable);
    void setEditorEchoMode(QLineEdit::EchoMode mode);
    void setIgnoreTabKey(bool bIgnore);
    void setParameterCellFocus();

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

signals:
    void sigFocusIn(int nParam1, int nParam2, int nParam3);
    void sigEditingFinished(QString qsValue);
    void sigUnitClicked(QString qsUnit);
    void commitData(QWidget *pEditor);
    void closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint);

protected:
    void init(int nId, QString qsName, const QList<LabelData> &listLabels);

    virtual QString formatInvalidMessage(double dMin, double dMax);
    virtual QString formatInvalidMessage(int nMin, int nMax);

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

    // The name as a label widget, made on the first call in the painted
    // name's place; null once a keyboard check box took its place.
    CSimpleTextWidget *nameLabel();

protected slots:
    void onEditingFinished();
    void slotIntInvalidate(int nMin, int nMax);
    void slotDoubleInvalidate(double dMin, double dMax);
    void slotIntInvalidMinStep(int nStep);
    void slotDoubleInvalidMinStep(double dStep);
    void slotValueSelected(const QString &qsValue);

private:
    CParamCellUnitInfo &unitInfo(const QString &qsUnit);
    QString resolveUnit(const QString &qsUnit) const;
    void showTip(const QString &qsText);
    // Text after validation, fix-up and, for a value left unacceptable, clamping.
    QString validatedText(QString qsText, const QValidator *pValidator, bool bShowRangeTip);
    void installValidator(QValidator *pValidator);
    void toggleLabelLock();
    void applyLabelLock();
    bool keyboardWanted() const;
    void attachAndShowKeyboard();
    bool keyboardAttachedHere() const;
    void followEditMove();
    bool finishByKey(int nDirection);
    void createKeyboardCheckBox();
    void createLockButton();
    void updateCheckBoxSize();
    void followThemeSize();

    int m_nId;
    int m_nFlag = 0;
    CCellCaption m_name;
    CLineEdit *m_pEditor = nullptr;
    QMap<QString, CParamCellUnitInfo> m_unitsInfos;
    bool m_bShowTip = true;
    bool m_bUseValidator = true;
    double m_dPrecision = 4.0;
    QString m_qsEditFontKey;
    QString m_qsBoldEditFontKey;
    CCheckBox *m_pKbCheckBox = nullptr;
    CPushButton *m_pLockBtn = nullptr;
    bool m_bLabelLock = true;
    QString m_qsCellName;
    QStringList m_listFixedUnits;
    QString m_qsCustomMessage;

    // Keyboard this cell attached, its pick connection, and where the edit
    // field was when the keyboard last moved with it.
    QPointer<CConstKeyboard> m_pKeyboard;
    QMetaObject::Connection m_connKeyboard;
    QPoint m_ptEditGlobal;
    // The validator the cell created last; superseded ones are deleted later.
    QPointer<QValidator> m_pOwnValidator;
    // The theme's cell size applied last; sides still at it follow the scale.
    QSize m_sizeTheme;
    // True while a validator reset corrects the text: no tip for that.
    bool m_bQuietFixup = false;
    // Holds back the records of a key the edit is still handling.
    CChildEventGate m_childGate;

    static bool m_bBoldFont;
    static QList<QString> m_listDrawRectWhiteList;
};

} // namespace Wg
