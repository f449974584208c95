#pragma once

// A themed text label. A clickable one (constructor flag true) shows a pointing
// hand and delivers record 10 (param1 = its id, data = itself) when clicked
// with the left button; any other lets mouse events through to its parent.
// Text flags (setFlag) are Qt alignment and text flags; without a vertical
// bit the text is centred vertically. Default: left, vertically centred.
// setText's width argument caps the text's width: longer text is elided with
// "…" and the size hint keeps to the cap; 0 or less means no cap. Text is
// also elided whenever the widget is narrower than it.

#include <QSize>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CSimpleTextWidget : public CBaseWidget
{
    Q_OBJECT
public:
    // Record delivered on a click of a clickable text; param1 the widget id.
    enum EEventId { Event_Clicked = 10 };
    // Former name of Event_Clicked.
    static constexpr int EventClicked = Event_Clicked;

    explicit CSimpleTextWidget(const QString &qsText = QString(), QWidget *pParent = nullptr);
    CSimpleTextWidget(bool bClickable, int nId, const QString &qsText, QWidget *pParent = nullptr);
    ~CSimpleTextWidget() override;

    int id() const { return m_nId; }
    void setClickable(bool bClickable);
    bool isClickable() const { return m_bClickable; }

    // Keeps the current width cap.
    void setText(const QString &qsText);
    void setText(const QString &qsText, int nMaxWidth);
    // The full text, never elided.
    QString getText() const { return m_qsText; }
    // The text as drawn at the width cap (before any squeeze by the widget).
    QString displayText() const;
    int maxTextWidth() const { return m_nMaxWidth; }

    void setFontKey(const QString &qsKey);
    QString fontKey() const { return m_qsFontKey; }
    void setColorKey(const QString &qsKey);
    QString colorKey() const { return m_qsColorKey; }
    void setFlag(int nFlags);
    int textFlags() const { return m_nFlags; }
    // Height of one text line in pixels; 0 uses the font's own.
    void setTextLineHeight(int nPixels);
    int textLineHeight() const { return m_nLineHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Public so that an owner can run them once on a fresh widget.
    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    void textChanged();

    int m_nId = -1;
    bool m_bClickable = false;
    bool m_bPressed = false;
    QString m_qsText;
    int m_nMaxWidth = 0;
    QString m_qsFontKey;
    QString m_qsColorKey;
    int m_nFlags;
    int m_nLineHeight = 0;
};

} // namespace Wg
