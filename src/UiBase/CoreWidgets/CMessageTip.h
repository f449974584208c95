#pragma once

// A passing message bubble beside a widget, with an arrow pointing at it.
// Only one tip shows at a time: showTip() replaces the one on screen. The
// bubble stays for the given time, but at least minimumShowTime() (2000 ms
// unless changed) so that a short time still leaves the text readable, then
// fades out over 400 ms. It goes at once when its anchor is hidden or
// destroyed, and follows the anchor when the anchor or its window moves.
// Placement flags are Qt::Alignment bits: AlignBottom or AlignTop put the
// bubble below or above the anchor, at the anchor's left or right edge or
// centred; without either, AlignLeft or AlignRight put it beside the anchor on
// that side; no flag means below, centred. A bubble that would leave the
// screen goes to the opposite side.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include "CoreWidgets/CBaseWidget.h"

class QPropertyAnimation;

namespace Wg {

enum ETipPlacement {
    TipPlacement_AboveLeft = int(Qt::AlignTop) | int(Qt::AlignLeft), // 33
    TipPlacement_AboveRight = int(Qt::AlignTop) | int(Qt::AlignRight), // 34
    TipPlacement_AboveCenter = int(Qt::AlignTop) | int(Qt::AlignHCenter), // 36
    TipPlacement_BelowLeft = int(Qt::AlignBottom) | int(Qt::AlignLeft), // 65
    TipPlacement_BelowRight = int(Qt::AlignBottom) | int(Qt::AlignRight), // 66
    TipPlacement_BelowCenter = int(Qt::AlignBottom) | int(Qt::AlignHCenter), // 68
    TipPlacement_LeftSide = int(Qt::AlignVCenter) | int(Qt::AlignLeft), // 129
    TipPlacement_RightSide = int(Qt::AlignVCenter) | int(Qt::AlignRight), // 130
};

// Colour set of the bubble; any other value shows as information.
enum ETipStyle {
    TipStyle_Info = 0,
    TipStyle_Warning = 1, // input corrected or refused (the parameter cells)
    TipStyle_Error = 2, // input that cannot be used (the password dialogs)
};

class CMessageTip : public CBaseWidget
{
    Q_OBJECT
public:
    // Shows qsText at pAnchor for nMsec milliseconds. A null anchor or an
    // empty text shows nothing and leaves the current tip alone.
    static void showTip(QWidget *pAnchor, int nPlacement, const QString &qsText, int nStyle,
                        int nMsec);
    // The tip on screen, null when none.
    static CMessageTip *currentTip();
    static void hideTip();
    static void setMinimumShowTime(int nMsec);
    static int minimumShowTime();

    ~CMessageTip() override;

    QString text() const { return m_qsText; }
    int placement() const { return m_nPlacement; }
    int tipStyle() const { return m_nStyle; }
    QWidget *anchor() const { return m_pAnchor; }
    // Time the bubble stays before it starts to fade.
    int showTime() const { return m_nShowTime; }
    // The edge of the bubble that carries the arrow, facing the anchor.
    Qt::Edge arrowEdge() const { return m_eArrowEdge; }
    // The arrow's point, in global coordinates.
    QPoint arrowTip() const { return mapToGlobal(m_ptArrowTip); }
    // The bubble without its arrow, in the tip's coordinates.
    QRect bodyRect() const { return m_bodyRect; }

    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    CMessageTip(QWidget *pAnchor, int nPlacement, const QString &qsText, int nStyle, int nMsec);

    void relayout();
    void startFade();
    void dismiss();

    QPointer<QWidget> m_pAnchor;
    QPointer<QWidget> m_pAnchorWindow;
    QString m_qsText;
    QString m_qsFontKey;
    int m_nPlacement;
    int m_nStyle;
    int m_nShowTime;
    bool m_bDismissed = false;
    Qt::Edge m_eArrowEdge = Qt::TopEdge;
    QPoint m_ptArrowTip;
    QRect m_bodyRect;
    QRect m_textRect;
    QTimer m_holdTimer;
    QPropertyAnimation *m_pFade;
};

} // namespace Wg
