#pragma once

// The themed, event-capable check box: the box is drawn from two theme images
// (unchecked, checked; "_hover" and "_d" (disabled) twins are used when the
// theme has them, else the picture is dimmed when disabled), the text in a
// theme font and colour; the whole widget is clickable.
// Records (param1 = box id, param2 = new state 0/1, text = box text,
// data = the box):
//   67 toggled by the user (mouse, Space, click());
//   68 the checked state changed, by the user or by the program (setChecked),
//      so an owner that stores the state stays in step;
//   77 the user changed the box, after 67 and 68;
//   70 the box lost the focus (param2 0).
// A change a handler makes while one of these records is delivered counts as
// the program's, and the records of the change it replaced stop there.
// The second text of the four-argument constructor is the
// box's name: its Qt object name, returned by name().
// The text is drawn in the widget's Qt font, which the box takes from its font
// key; a font a caller sets with setFont() is kept until the next
// setTextFontKey().

#include <QCheckBox>
#include <QString>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"
#include "UiHelpers/CImage.h"

namespace Wg {

class CCheckBox : public CEventWidgetT<QCheckBox>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    enum EEventId {
        Event_Toggled = 67,
        Event_StateChanged = 68,
        Event_FocusOut = 70,
        Event_UserChanged = 77,
    };

    CCheckBox(int nId, const QString &qsText, QWidget *pParent = nullptr);
    CCheckBox(int nId, const QString &qsName, const QString &qsText, QWidget *pParent = nullptr);
    ~CCheckBox() override;

    int id() const { return m_nId; }
    int getID() const { return m_nId; }
    QString name() const { return m_qsName; }

    // Box pictures for the unchecked and the checked state; an empty key keeps
    // the current one.
    void setImage(const QString &qsUncheckedKey, const QString &qsCheckedKey);
    QString uncheckedImage() const { return m_qsUncheckedKey; }
    QString checkedImage() const { return m_qsCheckedKey; }

    void setTextFontKey(const QString &qsKey);
    QString textFontKey() const { return m_qsFontKey; }
    void setTextColorKey(const QString &qsKey);
    QString textColorKey() const { return m_qsColorKey; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setFixFont() override;
    void themeChanged() override;
    void scaleChanged() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private slots:
    void onToggled(bool bChecked);

private:
    void deliverStateRecords(bool bChecked, bool bUser);
    void loadImages();
    void applyFont();
    QSize indicatorSize() const;
    QRect indicatorRect() const;
    void paintFallbackBox(QPainter *pPainter, const QRect &rect) const;

    int m_nId;
    QString m_qsName;
    QString m_qsUncheckedKey;
    QString m_qsCheckedKey;
    QString m_qsFontKey;
    QString m_qsColorKey;
    bool m_bUserChange = false;
    // A user's toggle is reported once Qt's click handling is done with the
    // box, so that a handler may delete it.
    bool m_bHoldRecords = false;
    bool m_bHeldToggle = false;
    bool m_bHeldChecked = false;
    bool m_bHover = false;
    bool m_bApplyingFont = false;
    bool m_bCallerFont = false;

    // Index: 0 unchecked, 1 checked.
    CImage m_images[2];
    CImage m_hoverImages[2];
    CImage m_disabledImages[2];
};

} // namespace Wg
