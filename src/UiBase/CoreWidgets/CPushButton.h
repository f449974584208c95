#pragma once

// The themed, event-capable push button, drawn from one of three faces: a
// theme picture in its own size, a nine-grid picture stretched over the
// button, or a set of four fill colours (CButtonColor); text in a theme font
// with one colour key per state.
//
// Records (param1 = button id, data = the button):
//   1 left press: param2 = cursor x in the button, text = cursor y (decimal);
//   3 cursor moved while pressed: param2 = x, text = y;
//   4 released: param2 = x, text = y; always follows a 1, wherever the cursor
//     is, and also when the button is hidden or disabled while pressed
//     (param2 -1, empty text then), so a press-and-hold repeat always ends;
//   5 clicked (released inside, Space, click()): param2 = checked state 0/1;
//     not sent after a drag;
//   7 end of a drag, param2 = 3, right after 4. A press becomes a drag once
//     the cursor has moved QApplication::startDragDistance() (Manhattan) away;
//   8 focus changed: param2 1 in, 0 out.
// State pictures: setImage(key) and setJiuGongImage(key ...) use the twins
// key + "_hover", "_pressed", "_checked", "_disabled" that the theme has; a
// missing checked picture falls back to pressed, pressed to hover, hover to
// normal, and a missing disabled one dims the normal picture. setImage(key, n)
// with n > 1 reads one picture holding n frames side by side instead (normal,
// hover, pressed, disabled, checked).
// The four colour keys of CButtonColor and of setTextColorKey are, in order:
// normal, hover, pressed (also checked), disabled.
// Fonts: setFixFont() moves the font key to its "_fix" twin while the fixed-
// font switch is on and back while it is off, when the theme has that twin;
// setFontScale(false) pins the key as given.
// Button-down styles: 0 a plain push button; 1 a toggle, each click flips the
// checked state; 2 a latch, a click checks it and only the program unchecks it.
// A pop-up menu opens under the button (above it when there is no room) after
// the click record (slotClicked); it is not owned. A button left at its automatic size
// follows its picture and text through theme and scale changes.

#include <QList>
#include <QMenu>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

#include "CoreWidgets/CEventWidgetT.h"
#include "CoreWidgets/IHelpWidget.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CImage;
class CGridImage;

// Four colour keys of a button face, one per state.
class CButtonColor
{
public:
    CButtonColor() = default;
    // One key for all four states.
    explicit CButtonColor(const QString &qsKey);
    CButtonColor(const QString &qsNormal, const QString &qsHover, const QString &qsPressed,
                 const QString &qsDisabled);

    bool isEmpty() const;
    // The key of a state (0 normal, 1 hover, 2 pressed, 3 disabled); an empty
    // key falls back to the normal one.
    QString key(int nState) const;

    QString m_qsNormal;
    QString m_qsHover;
    QString m_qsPressed;
    QString m_qsDisabled;

    bool operator==(const CButtonColor &other) const;
    bool operator!=(const CButtonColor &other) const { return !(*this == other); }
};

class CPushButton : public CEventWidgetT<QPushButton>,
                    public IHelpWidget,
                    public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    enum EEventId {
        Event_Pressed = 1,
        Event_Moved = 3,
        Event_Released = 4,
        Event_Clicked = 5,
        Event_DragEnd = 7,
        Event_Focus = 8,
    };
    // param2 of record 7.
    enum { DragEndParam = 3 };

    enum EButtonState {
        ButtonState_Normal = 0,
        ButtonState_Hover = 1,
        ButtonState_Pressed = 2,
        ButtonState_Disabled = 3,
        ButtonState_Checked = 4,
    };

    enum EButtonDownStyle {
        DownStyle_Push = 0,
        DownStyle_Toggle = 1,
        DownStyle_Latch = 2,
    };

    // A picture button; an empty key draws no picture.
    CPushButton(const QString &qsImageKey, int nId, QWidget *pParent = nullptr);
    // A nine-grid button; a negative inset takes that side from the theme.
    CPushButton(const QString &qsJiuGongKey, int nId, int nLeft, int nTop, int nRight, int nBottom,
                QWidget *pParent = nullptr);
    // A button filled with a colour per state.
    CPushButton(const CButtonColor &color, int nId, QWidget *pParent = nullptr);
    ~CPushButton() override;

    int getID() const { return m_nId; }
    void setID(int nId) { m_nId = nId; }

    // --- Face --------------------------------------------------------------
    void setImage(const QString &qsKey, int nStateCount = 1);
    QString image() const { return m_qsImageKey; }
    // Keeps the current insets (the theme's when there were none).
    void setJiuGongImage(const QString &qsKey);
    void setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    // A grid picture with explicit cut lines in source pixels (see CGridImage);
    // each list is sorted and its repeats dropped.
    void setJiuGongImage(const QString &qsKey, const QList<int> &listColumnCuts,
                         const QList<int> &listRowCuts);
    void setButtonColor(const CButtonColor &color);
    CButtonColor buttonColor() const { return m_buttonColor; }

    // --- Text --------------------------------------------------------------
    // Hides QAbstractButton::setText so a button at its automatic size grows
    // or shrinks with its text; the size is also refreshed when it is shown.
    void setText(const QString &qsText);
    // Empty hover and pressed keys take the normal key, an empty disabled key
    // "clr_text_disabled".
    void setTextColorKey(const QString &qsNormal, const QString &qsHover = QString(),
                         const QString &qsPressed = QString(),
                         const QString &qsDisabled = QString());
    void setTextColorKey(const CButtonColor &keys);
    CButtonColor textColorKey() const { return m_textColor; }
    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsFontKey; }
    // False pins the font key as given: fixed-font notices leave it alone.
    void setFontScale(bool bScale) { m_bFontScale = bScale; }
    bool isFontScale() const { return m_bFontScale; }
    void setTextMargin(int nLeft, int nTop, int nRight, int nBottom);
    QMargins textMargin() const { return m_textMargins; }
    void setTextAlignment(Qt::Alignment align);
    Qt::Alignment textAlignment() const { return m_textAlign; }
    // False stacks the characters top to bottom, one per line.
    void setHorizontalText(bool bHorizontal);
    bool isHorizontalText() const { return m_bHorizontalText; }

    // --- Behaviour ---------------------------------------------------------
    void setPopupMenu(QMenu *pMenu);
    QMenu *popupMenu() const { return m_pPopupMenu; }
    void setButtonDownStyle(int nStyle);
    int buttonDownStyle() const { return m_nDownStyle; }

    // The narrowest width that shows the whole text (or picture) with the
    // text margins.
    int getMinWidth() const;
    EButtonState buttonState() const;

    void setHelpText(const QString &qsText) override { setToolTip(qsText); }
    QString helpText() const override { return toolTip(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

protected slots:
    // Runs on every click; delivers record 5. Subclasses that report clicks
    // their own way override it.
    virtual void slotClicked(bool bChecked);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;

    // Sizes the button to its size hint; it then keeps following the hint
    // through theme and scale changes until someone else resizes it.
    void resizeToHint();

    // Painting steps, in order; subclasses may replace one.
    virtual void paintFace(QPainter *pPainter);
    virtual void paintText(QPainter *pPainter);

private slots:
    void onClicked(bool bChecked);

private:
    enum EFace { Face_None, Face_Image, Face_JiuGong, Face_Grid, Face_Color };
    static const int StateCount = 5;

    void init();
    void showPopupMenu();
    // Ends a press that will get no release event of its own.
    void abandonPress();
    void loadFace();
    void applyAutoSize();
    QString displayText() const;
    QSize textExtent() const;
    QSize faceSize() const;
    // The picture that draws a state and the state to ask it for.
    const CImage *stateImage(EButtonState eState, int *pnFrame) const;
    const CGridImage *stateGrid(EButtonState eState, int *pnFrame) const;
    QString textColorFor(EButtonState eState) const;

    int m_nId;
    EFace m_eFace = Face_None;
    QString m_qsImageKey;
    int m_nImageStates = 1;
    QMargins m_jiuGongInsets = QMargins(-1, -1, -1, -1);
    QVector<int> m_vecColumnCuts;
    QVector<int> m_vecRowCuts;
    CButtonColor m_buttonColor;

    CButtonColor m_textColor;
    QString m_qsFontKey;
    bool m_bFontScale = true;
    QMargins m_textMargins;
    Qt::Alignment m_textAlign = Qt::AlignCenter;
    bool m_bHorizontalText = true;

    QPointer<QMenu> m_pPopupMenu;
    int m_nDownStyle = DownStyle_Push;

    bool m_bHover = false;
    bool m_bKeyboardFocus = false;
    bool m_bMousePressed = false;
    bool m_bDragging = false;
    QPoint m_pressGlobalPos;
    // The size the button gave itself last; while it still has it, the button
    // keeps sizing itself.
    QSize m_autoSize;

    // One picture per state (null where the theme has no twin), or one strip.
    std::array<std::unique_ptr<CImage>, StateCount> m_arrImages;
    std::array<std::unique_ptr<CGridImage>, StateCount> m_arrGrids;
};

} // namespace Wg
