#pragma once

// The themed, event-capable line edit every input cell is built on: number
// access on the unformatted text, unit labels on a button inside the edit at
// its right, spin stepping, a number flag for display and event records.
// Records (param1 = edit id, data = the edit): 98 the user changed the text
// (text = the new text), 99 editing finished (Return/Enter or focus loss, even
// when a validator does not accept the text), 102 focus lost (after 99), 113
// the user chose another unit (text = the new unit). Focus moves to a pop-up
// (the unit menu, a context menu) send neither 99 nor 102.
// Flag: true gives the edit no frame and no background of its own, for
// composites that paint their own face. The edit paints its themed frame and
// background itself (hasFrame() is false then). Where style sheets are in
// play (an ancestor's or the application's) it gives itself the same look as
// a style sheet of its own instead, since a sheet would override a painted
// face; a style sheet set on the edit by its owner replaces the look.
// The mouse wheel steps the value only while the edit has the focus, so
// scrolling a form never changes values by accident.

#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

class QAbstractButton;
class QMenu;

namespace Wg {

// One unit label of an edit field.
struct LabelData
{
    LabelData() = default;
    LabelData(bool bDrawRectIn, const QString &qsLabelIn, const QString &qsUnitIn)
        : bDrawRect(bDrawRectIn)
        , qsLabel(qsLabelIn)
        , qsUnit(qsUnitIn)
    {
    }

    // Draw the label framed (units of a draw-rect white list).
    bool bDrawRect = false;
    // Text shown on the button; the unit itself when empty.
    QString qsLabel;
    // The unit: what curLabel() returns and setCurLabel() takes.
    QString qsUnit;

    QString displayText() const { return qsLabel.isEmpty() ? qsUnit : qsLabel; }
    bool operator==(const LabelData &other) const
    {
        return bDrawRect == other.bDrawRect && qsLabel == other.qsLabel && qsUnit == other.qsUnit;
    }
    bool operator!=(const LabelData &other) const { return !(*this == other); }
};

class CLineEditLabelButton;

class CLineEdit : public CEventWidgetT<QLineEdit>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    // Ids of the records the edit delivers.
    enum EEventId {
        Event_TextEdited = 98, // text: the new text; empty while the echo mode masks it
        Event_EditingFinished = 99,
        Event_FocusOut = 102,
        Event_LabelChanged = 113,
    };

    CLineEdit(int nId, QWidget *pParent = nullptr, bool bFlag = false);
    ~CLineEdit() override;

    // The id given to the constructor, sent as param1 of every record.
    int getID() const { return m_nId; }
    int id() const { return m_nId; }
    bool flag() const { return m_bFlag; }

    // --- Value -------------------------------------------------------------
    // text() (QLineEdit) is the displayed text; these read the unformatted
    // text (getOriginalText). Text that is no number, or does not fit, gives
    // 0 and *pOk = false.
    QString toString() const;
    int toInt(bool *pOk = nullptr) const;
    double toDouble(bool *pOk = nullptr) const;
    // Set the value. With a number flag a number is shown formatted while the
    // edit has no focus and plain while it has (formatted text given is
    // shown plain then), so the user always edits plain digits.
    void setString(const QString &qsText);
    void setInt(int nValue);
    // Shortest text that reads back as dValue, rounded to the decimals of an
    // installed QDoubleValidator. Ends the integer-only mode.
    void setDouble(double dValue);
    // The text without number-flag formatting: a number loses its grouping
    // separators, a '+' sign and surrounding spaces; other text is returned
    // as it stands.
    QString getOriginalText() const;

    // --- Number flag (FormatNumberFlags bits as an int; 0 = plain) ---------
    void setNumberFlag(int nFlag);
    int numberFlag() const { return m_nNumberFlag; }
    // qsText formatted for display by the number flag (grouping, sign, trimmed
    // zeros); text that is no number comes back unchanged. The result reads
    // back through getOriginalText() and FormatKit's formatNumberString().
    QString getNumberFlagText(const QString &qsText) const;

    // --- Unit labels -------------------------------------------------------
    // Replaces the labels; the first becomes current. A repeated unit is
    // dropped (with a warning). An empty list removes the unit button.
    void setLabels(const QList<LabelData> &listLabels);
    QList<LabelData> labels() const { return m_listLabels; }
    // Renames the label of qsOldUnit to qsNewUnit (its own text then shows the
    // unit), framed when bDrawRect. A missing old unit, or a new unit another
    // label already has, changes nothing.
    void changeLabel(const QString &qsOldUnit, const QString &qsNewUnit, bool bDrawRect = false);
    // Every label whose unit is not a fixed unit becomes qsUnit; labels that
    // end up equal merge into one. A current non-fixed unit becomes qsUnit.
    void changeAllLabel(const QString &qsUnit, bool bDrawRect = false);
    // Makes a unit current without a record. False, and the current unit
    // kept, for a unit that is not among the labels.
    bool setCurLabel(const QString &qsUnit);
    // The current unit; empty without labels.
    QString curLabel() const;
    // Units that changeAllLabel keeps.
    void setFixedUnit(const QStringList &listUnits);
    QStringList fixedUnit() const { return m_listFixedUnits; }
    // A disabled unit button shows the unit but does not switch it; neither
    // does the button of a read-only or disabled edit.
    void setLableBtnEnable(bool bEnable);
    bool isLableBtnEnable() const { return m_bLabelBtnEnabled; }
    // The unit button inside the edit; hidden while there is nothing to show.
    QAbstractButton *labelButton() const;

    // --- Input -------------------------------------------------------------
    // Shows nValue and restricts typing to whole numbers (spin steps stay
    // whole too) until setDouble() or setIntOnlyMode(false).
    void setIntOnly(int nValue);
    void setIntOnly(bool) = delete; // setIntOnly takes the value to show
    void setIntOnlyMode(bool bIntOnly);
    bool isIntOnly() const { return m_bIntOnly; }
    // Spin for one unit (an empty unit: the default for units without their
    // own): while enabled with a positive step, Up/Down and the wheel step
    // the value, clamped to an installed int or double validator's range.
    void setSpin(const QString &qsUnit, QPair<bool, double> spin);
    void setSpin(bool bEnable, double dStep) { setSpin(QString(), qMakePair(bEnable, dStep)); }
    // The spin of the current unit; (false, 0.0) when none was set.
    QPair<bool, double> curSpin() const;
    // Step-validation switch the owner hands to the validators it installs.
    void setValidateStep(bool bEnable) { m_bValidateStep = bEnable; }
    bool isValidateStepEnabled() const { return m_bValidateStep; }
    // While on, Tab and Backtab do nothing in the edit: the focus stays.
    void setIgnoreTabKey(bool bIgnore) { m_bIgnoreTabKey = bIgnore; }
    bool isIgnoreTabKey() const { return m_bIgnoreTabKey; }

    // --- Look (theme keys) -------------------------------------------------
    // Text colour.
    void setColorKey(const QString &qsKey);
    QString colorKey() const { return m_qsColorKey; }
    // Text font; a font set directly with setFont() replaces it until the
    // next call.
    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsTextFontKey; }
    // Font and colour of the unit label; an empty font key uses the text font.
    void setLabelFont(const QString &qsKey);
    void setLabelColor(const QString &qsKey);

    // Theme notices: fonts, colours and sizes are read again.
    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

    // The text, the themed frame and its padding; the style's own frame
    // margins do not apply while the edit paints its own frame.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose another unit (also delivered as record 113).
    void sigLabelChanged(const QString &qsUnit);

protected:
    bool event(QEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void inputMethodEvent(QInputMethodEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    friend class CLineEditLabelButton;

    void onLabelButtonClicked();
    void onMenuTriggered(const QString &qsUnit);
    void chooseLabelByUser(const QString &qsUnit);
    void onTextEdited(const QString &qsText);
    void onTextChanged(const QString &qsText);
    // Moves the value by nSteps spin steps; false when nothing changed.
    bool stepBy(int nSteps);
    bool canSwitchLabel() const;
    // Shows a value: a number plain while the edit has the focus, formatted
    // by the number flag while it has not.
    void showValue(const QString &qsValue);
    // Runs fnBase (Qt's own handling of a key or input-method event) with the
    // 98 record held back until it is done; false when a handler deleted the
    // edit.
    template<typename Fn> bool holdingTextEdited(Fn fnBase);
    QString originalOf(const QString &qsText) const;
    bool looseGroups() const;
    // How the themed look is given: painted by the edit, by a style sheet of
    // its own (among other sheets), or not at all (the owner's sheet rules).
    enum class ELook { Painted, OwnSheet, OwnersSheet };
    ELook currentLook() const;
    bool underStyleSheets() const;
    QString themedStyleSheet() const;
    void applyLook();
    void applyPalette();
    void applyFonts();
    void syncLabelFont();
    void labelsChanged();
    void updateLabelButton();
    int labelButtonInset() const;
    QSize withoutStyleFrame(const QSize &size) const;
    int indexOfUnit(const QString &qsUnit) const;

    int m_nId;
    bool m_bFlag;
    int m_nNumberFlag = 0;
    bool m_bIntOnly = false;
    bool m_bValidateStep = true;
    bool m_bIgnoreTabKey = false;
    bool m_bLabelBtnEnabled = true;
    bool m_bApplyingFont = false;
    bool m_bApplyingLook = false;
    ELook m_look = ELook::Painted;
    bool m_bRevertingText = false;
    // Qt's edit works on after its textEdited signal: during a key press or an
    // input-method event the record waits until Qt is done, so that a handler
    // may delete the edit.
    bool m_bHoldTextEdited = false;
    bool m_bHeldTextEdited = false;
    QString m_qsHeldText;
    int m_nWheelRemainder = 0;

    QList<LabelData> m_listLabels;
    int m_nCurLabel = -1;
    // Some label has text to show.
    bool m_bLabelText = false;
    QStringList m_listFixedUnits;
    QMap<QString, QPair<bool, double>> m_mapSpin;

    QString m_qsColorKey;
    QString m_qsTextFontKey;
    QString m_qsLabelFontKey;
    QString m_qsLabelColorKey;
    // The contents margins the painted look set (frame and padding).
    QMargins m_ownMargins;
    QString m_qsOwnStyleSheet;
    QString m_qsLastIntText;

    CLineEditLabelButton *m_pLabelButton = nullptr;
    QMenu *m_pLabelMenu = nullptr;
};

} // namespace Wg
