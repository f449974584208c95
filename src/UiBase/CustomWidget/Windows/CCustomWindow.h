#pragma once

// The frameless top-level window that applications derive their windows from:
// frame, shadow and title area drawn from a nine-grid theme image, moved by
// the title strip, resized from its edges and corners within its size limits,
// maximised to the available area of one screen, restored to the geometry it
// had, and minimised (through its floater when it has one). Derived windows
// place their content in resetLayout().
// Title buttons: record 5 is acted on only when it comes from a button handed
// to addTitleButton() (or made by createTitleButtons()) whose id is 201-203.
// Where the platform supports it, moves and resizes are handed to the window
// manager (snapping, tiling); elsewhere the window drags itself. A title or
// edge drag is handed over at its first move, not at the press, so that
// quick clicks and double clicks stay with the window; the manager goes on
// from there.
// The normal geometry follows the window while it is shown and not maximised;
// a window never shown maximises from a 900 x 600 rectangle centred on screen.

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

#include "CoreWidgets/CBaseWindow.h"
#include "Windows/CFloaterToolWindow.h"

namespace Wg {

class CJiuGongImage;
class CPushButton;

class CCustomWindow : public CBaseWindow
{
    Q_OBJECT
public:
    // Window edges as a bit set; corners are sums.
    enum EBorder {
        Border_None = 0,
        Border_Left = 1,
        Border_Right = 2,
        Border_Top = 4,
        Border_Bottom = 8,
        Border_TopLeft = Border_Top | Border_Left,
        Border_TopRight = Border_Top | Border_Right,
        Border_BottomLeft = Border_Bottom | Border_Left,
        Border_BottomRight = Border_Bottom | Border_Right,
    };
    // Ids of the title buttons (param1 of their click record 5).
    enum ETitleButtonId {
        TitleButton_Minimize = 201,
        TitleButton_Maximize = 202,
        TitleButton_Close = 203,
    };
    static const Qt::WindowFlags WindowFlags;

    CCustomWindow(int nTitleHeight, int nNormalBorderMargin, const char *szNormalImageKey,
                  int nMaxBorderMargin, const char *szMaxImageKey, int nLeft, int nTop, int nRight,
                  int nBottom, QString qsTitle, QString qsIconFile, QWidget *pParent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags(), bool bFloater = false);
    CCustomWindow(QString qsTitle, QString qsIconFile, QWidget *pParent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags(), bool bFloater = false);
    ~CCustomWindow() override;

    void showInScreen(int nScreen) override;
    void showInRect(QRect rect) override;
    bool maximized() const override;

    // The geometry a restore returns to; null until first recorded.
    QRect normalGeometryRect() const { return m_normalGeometry; }
    CFloaterToolWindow *floater() const { return m_pFloater; }
    EBorder activeEdges() const { return m_eActiveEdges; }
    bool isMoving() const { return m_bMoving; }
    bool isResizing() const { return m_bResizing; }
    int titleHeight() const { return m_nTitleHeight; }

    // Registers a button of this window as a title button: its click record
    // with id 201, 202 or 203 then minimises, maximises/restores or closes.
    void addTitleButton(CPushButton *pButton);
    // Makes the three standard title buttons (201-203), kept at the right end
    // of the title strip; the maximise button shows the restore picture while
    // maximised.
    void createTitleButtons();
    CPushButton *titleButton(int nId) const;

    // Whether moves and resizes may be handed to the window manager (default
    // true; the window's own drag is used where the platform refuses).
    void setSystemMoveResize(bool bEnabled) { m_bSystemMoveResize = bEnabled; }
    bool isSystemMoveResize() const { return m_bSystemMoveResize; }

    // The client area: inside the frame margins and below the title strip.
    QRect contentRect() const;

protected:
    virtual void setWindowMaximized();
    virtual void setWindowMinimized();
    virtual void setWindowNormal();
    virtual void exitWindow();
    virtual void resetLayout(QSize size);
    void toggleMaximized();

    const CJiuGongImage *backgroundImage() const;
    int borderMargin() const;
    void getTitleRect(QRect *pRect) const;
    QRect titleRect() const;

    bool testPoint(const QPoint &corner, int nRadius, QPoint pos, EBorder eEdges,
                   Qt::CursorShape shape);
    bool testRect(const QRect &zone, QPoint pos, EBorder eEdges, Qt::CursorShape shape);

    bool event(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void moveEvent(QMoveEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    void init(bool bFloater);
    void hoverTest(const QPoint &pos, const QPoint &globalPos);
    // Sets a resize cursor on the widget under the pointer, restoring the one
    // changed before; null restores only.
    void setPointerCursor(QWidget *pWidget, Qt::CursorShape shape);
    void applyResizeCursor(const QPoint &pos, EBorder eEdges, Qt::CursorShape shape);
    void recordNormalGeometry();
    void placeWindow(const QRect &target);
    void placeTitleButtons();
    void updateMaximizeButton();
    bool isTitleButton(void *pData, int nId) const;
    bool startSystemDrag(EBorder eEdges);
    void grabPointer();
    void releasePointer();

    int m_nTitleHeight;
    int m_nNormalBorderMargin;
    int m_nMaxBorderMargin;
    const char *m_szNormalImageKey;
    const char *m_szMaxImageKey;
    std::unique_ptr<CJiuGongImage> m_pNormalBackground;
    std::unique_ptr<CJiuGongImage> m_pMaxBackground;
    QPointer<CFloaterToolWindow> m_pFloater;
    bool m_bMoving = false;
    QPoint m_pressPoint;
    bool m_bResizing = false;
    QPoint m_resizeAnchor;
    EBorder m_eActiveEdges = Border_None;
    bool m_bMaximized = false;
    QRect m_normalGeometry;

    bool m_bEverShown = false;
    bool m_bSystemMoveResize = true;
    // A left press on the title or an edge not yet followed by a move: the
    // first move hands the drag to the window manager.
    bool m_bHandOverPending = false;
    QPointer<QWidget> m_pCursorWidget;
    QVector<QPointer<CPushButton>> m_vecTitleButtons;
    bool m_bOwnTitleButtons = false;
};

} // namespace Wg
