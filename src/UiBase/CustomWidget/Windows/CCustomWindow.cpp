/*
 * Runs a frameless window that paints its own frame and title area and does its own moving,
 * resizing and maximising. The maximised state is the flag m_bMaximized, not Qt's window state,
 * and margin, background picture and title and content rectangles all follow from it. showInScreen
 * and showInRect set that flag first and then go through placeWindow, whose geometry change leads
 * to the button placement and resetLayout. For the mouse, hoverTest leaves the edges under the
 * pointer in m_eActiveEdges, a press turns them into a resize or a title drag, moves carry it out
 * or hand it to the window manager, and the release clears it.
 */
#include "Windows/CCustomWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <climits>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"
#include "FormatKit/ScreenGeometry.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CJiuGongImage.h"
#include "Windows/CFloaterToolWindow.h"

namespace Wg {

namespace {

const char *const kNormalImageKey = "img_common_window";
const char *const kMaxImageKey = "img_common_window_max";
// Nine-grid insets of the theme's window pictures: shadow band plus frame,
// and the title area at the top.
const int kInsetLeft = 23;
const int kInsetTop = 61;
const int kInsetRight = 58;
const int kInsetBottom = 63;
// The size a window never shown restores to.
const int kDefaultNormalWidth = 900;
const int kDefaultNormalHeight = 600;
// Hover zones beyond the frame margin: corners are circles, edges bands.
const int kCornerExtra = 20;
const int kEdgeExtra = 10;
const int kZoneWithoutMargin = 10;
// Title buttons sit this far from the right end of the title strip.
const int kTitleButtonRightPad = 8;

} // namespace

const Qt::WindowFlags CCustomWindow::WindowFlags = Qt::FramelessWindowHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The Qt::WindowFlags argument is unnamed and ignored, here and in the other constructor: the base
// gets the class's own WindowFlags.
CCustomWindow::CCustomWindow(int nTitleHeight, int nNormalBorderMargin,
                             const char *szNormalImageKey, int nMaxBorderMargin,
                             const char *szMaxImageKey, int nLeft, int nTop, int nRight,
                             int nBottom, QString qsTitle, QString qsIconFile, QWidget *pParent,
                             Qt::WindowFlags, bool bFloater)
    : CBaseWindow(qsTitle, qsIconFile, pParent, WindowFlags)
    , m_nTitleHeight(nTitleHeight)
    , m_nNormalBorderMargin(nNormalBorderMargin)
    , m_nMaxBorderMargin(nMaxBorderMargin)
    , m_szNormalImageKey(szNormalImageKey)
    , m_szMaxImageKey(szMaxImageKey)
{
    m_pNormalBackground = std::make_unique<CJiuGongImage>(
        false, QString::fromUtf8(szNormalImageKey), nLeft, nTop, nRight, nBottom);
    m_pMaxBackground = std::make_unique<CJiuGongImage>(false, QString::fromUtf8(szMaxImageKey),
                                                       nLeft, nTop, nRight, nBottom);
    init(bFloater);
}

// Title height and both margins are read from the theme once, as the window is constructed.
CCustomWindow::CCustomWindow(QString qsTitle, QString qsIconFile, QWidget *pParent, Qt::WindowFlags,
                             bool bFloater)
    : CBaseWindow(qsTitle, qsIconFile, pParent, WindowFlags)
    , m_nTitleHeight(uiResource()->getSize(QStringLiteral("siz_common_window_title_height")))
    , m_nNormalBorderMargin(
          uiResource()->getSize(QStringLiteral("siz_common_window_border_margin_normal")))
    , m_nMaxBorderMargin(
          uiResource()->getSize(QStringLiteral("siz_common_window_border_margin_max")))
    , m_szNormalImageKey(kNormalImageKey)
    , m_szMaxImageKey(kMaxImageKey)
{
    m_pNormalBackground = std::make_unique<CJiuGongImage>(
        true, QLatin1String(kNormalImageKey), kInsetLeft, kInsetTop, kInsetRight, kInsetBottom);
    m_pMaxBackground = std::make_unique<CJiuGongImage>(
        true, QLatin1String(kMaxImageKey), kInsetLeft, kInsetTop, kInsetRight, kInsetBottom);
    init(bFloater);
}

void CCustomWindow::init(bool bFloater)
{
    // Lets what lies behind the window show through the transparent parts of the background
    // picture, such as its shadow band.
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, move events come only while a button is held, and hoverTest could not find
    // the edges before the press that needs them.
    setMouseTracking(true);
    if (bFloater) {
        // The floater gets no parent, so nothing but this window's destructor deletes it here.
        m_pFloater = new CFloaterToolWindow(windowTitle(), nullptr);
        m_pFloater->setWidget(this);
        m_pFloater->hide();
    }
}

CCustomWindow::~CCustomWindow()
{
    // A child widget may still carry the resize cursor; it gets its own back while it exists.
    setPointerCursor(nullptr, Qt::ArrowCursor);
    if (m_pFloater) {
        // Detached first, because the floater can outlive this window when its deletion is
        // deferred below.
        m_pFloater->setWidget(nullptr);
        // Later when this window goes away from inside one of the floater's
        // own handlers (its exit button); at once otherwise, so nothing is
        // left behind when no event loop runs again.
        if (m_pFloater->isBusy()) {
            m_pFloater->hide();
            m_pFloater->deleteLater();
        } else {
            delete m_pFloater;
        }
    }
}

// --- State -----------------------------------------------------------------

bool CCustomWindow::maximized() const
{
    return m_bMaximized;
}

int CCustomWindow::borderMargin() const
{
    return maximized() ? m_nMaxBorderMargin : m_nNormalBorderMargin;
}

const CJiuGongImage *CCustomWindow::backgroundImage() const
{
    return maximized() ? m_pMaxBackground.get() : m_pNormalBackground.get();
}

// The corners given to QRect are inclusive, hence the -1 terms. With width 900, margin 10 and
// title height 30 the strip runs from (10, 10) to (889, 39), which is 880 by 30, and contentRect
// starts right below it at y 40. A null pRect is ignored.
void CCustomWindow::getTitleRect(QRect *pRect) const
{
    if (!pRect)
        return;
    const int m = borderMargin();
    *pRect = QRect(QPoint(m, m), QPoint(width() - m - 1, m + m_nTitleHeight - 1));
}

QRect CCustomWindow::titleRect() const
{
    QRect r;
    getTitleRect(&r);
    return r;
}

QRect CCustomWindow::contentRect() const
{
    const int m = borderMargin();
    return rect().adjusted(m, m + m_nTitleHeight, -m, -m);
}

// Keeps the geometry to restore to. It is called from the move, resize and show events as well as
// before state changes, so the conditions matter: a hidden, maximised or minimised window must not
// overwrite the last normal place.
void CCustomWindow::recordNormalGeometry()
{
    if (isVisible() && !m_bMaximized && !isMinimized())
        m_normalGeometry = geometry();
}

// --- Showing ---------------------------------------------------------------

void CCustomWindow::showInScreen(int nScreen)
{
    // Too large an index becomes the last screen and anything below -1 becomes -1: with two
    // screens, 5 turns into 1 and -7 into -1. The value -1 itself is passed on to
    // availableGeometry.
    const int nIndex = qBound(-1, nScreen, screenCount() - 1);
    const QRect available = availableGeometry(nIndex);
    // Where the window is now, unless it is maximised already (that geometry
    // is no place to restore to) or has never been shown.
    recordNormalGeometry();
    if (m_normalGeometry.isNull())
        m_normalGeometry = centerRect(available, kDefaultNormalWidth, kDefaultNormalHeight);
    // Set after the geometry was recorded and before placeWindow: the move and resize events that
    // setGeometry causes would otherwise store the maximised rectangle as the normal one.
    m_bMaximized = true;
    const QRect target = confirmRectInScreen(available);
    WG_LOG_INFO(this, "rect = (x=%1%, y=%2%, w=%3%, h=%4%)", target.x(), target.y(), target.width(),
                target.height());
    placeWindow(target);
}

// Shows the window in its normal state. An empty rectangle is replaced by a centred one of the
// default size, which is also what setWindowNormal gets when no normal geometry was ever recorded.
void CCustomWindow::showInRect(QRect rect)
{
    m_bMaximized = false;
    if (rect.isEmpty())
        rect = centerRect(availableGeometry(currentScreen()), kDefaultNormalWidth,
                          kDefaultNormalHeight);
    const QRect target = confirmRectInScreen(rect);
    // Stored directly, since recordNormalGeometry ignores a window that is still hidden or
    // minimised.
    m_normalGeometry = target;
    WG_LOG_INFO(this, "rect = (x=%1%, y=%2%, w=%3%, h=%4%)", target.x(), target.y(), target.width(),
                target.height());
    placeWindow(target);
}

// Common last step of showInScreen and showInRect. m_bMaximized must already hold the new state,
// because the maximise button's picture and the margins used for the layout are taken from it.
void CCustomWindow::placeWindow(const QRect &target)
{
    updateMaximizeButton();
    // show() alone does not end the minimised state; the other state bits are kept.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // Even at an unchanged size the content rectangle can differ, as the border margin changes
    // with the maximised flag, so the layout has to be asked for by hand.
    if (target.size() == geometry().size()) {
        setGeometry(target);
        // No resize event follows.
        resetLayout(size());
    } else {
        setGeometry(target);
    }
    show();
    update();
}

void CCustomWindow::setWindowMaximized()
{
    showInScreen(currentScreen());
}

void CCustomWindow::setWindowMinimized()
{
    // Recorded before minimising, since a minimised window is skipped. m_bMaximized is left alone,
    // so a maximised window still counts as maximised when it comes back.
    if (!maximized())
        recordNormalGeometry();
    showMinimized();
}

void CCustomWindow::setWindowNormal()
{
    showInRect(m_normalGeometry);
}

void CCustomWindow::exitWindow()
{
    close();
}

void CCustomWindow::toggleMaximized()
{
    if (maximized())
        setWindowNormal();
    else
        setWindowMaximized();
}

// Does nothing at this level; placeWindow and resizeEvent call it with the window size when the
// contents need laying out.
void CCustomWindow::resetLayout(QSize) { }

// --- Title buttons ---------------------------------------------------------

void CCustomWindow::addTitleButton(CPushButton *pButton)
{
    // Adding the same button twice has no effect. A different button with an id already in use is
    // appended, but titleButton keeps returning the earlier one while that exists.
    if (!pButton || titleButton(pButton->getID()) == pButton)
        return;
    m_vecTitleButtons.append(pButton);
}

CPushButton *CCustomWindow::titleButton(int nId) const
{
    // The entries are QPointers, so a button deleted elsewhere reads as null and is passed over.
    for (const QPointer<CPushButton> &pButton : m_vecTitleButtons) {
        if (pButton && pButton->getID() == nId)
            return pButton;
    }
    return nullptr;
}

void CCustomWindow::createTitleButtons()
{
    if (m_bOwnTitleButtons)
        return;
    // Set before the calls at the end, because updateMaximizeButton and placeTitleButtons return
    // at once without it. It also makes a second call of this method do nothing.
    m_bOwnTitleButtons = true;
    auto *pMin
        = new CPushButton(QStringLiteral("img_common_window_btn_min"), TitleButton_Minimize, this);
    pMin->setToolTip(tr("最小化"));
    auto *pMax
        = new CPushButton(QStringLiteral("img_common_window_btn_max"), TitleButton_Maximize, this);
    auto *pClose
        = new CPushButton(QStringLiteral("img_common_window_btn_close"), TitleButton_Close, this);
    pClose->setToolTip(tr("关闭"));
    for (CPushButton *pButton : { pMin, pMax, pClose }) {
        pButton->setFocusPolicy(Qt::NoFocus);
        addTitleButton(pButton);
    }
    updateMaximizeButton();
    placeTitleButtons();
}

void CCustomWindow::updateMaximizeButton()
{
    if (!m_bOwnTitleButtons)
        return;
    if (CPushButton *pMax = titleButton(TitleButton_Maximize)) {
        pMax->setImage(maximized() ? QStringLiteral("img_common_window_btn_restore")
                                   : QStringLiteral("img_common_window_btn_max"));
        pMax->setToolTip(maximized() ? tr("还原") : tr("最大化"));
    }
}

// Lays the buttons out from right to left, each one's left edge being the next one's right limit.
// With title.right() at 889 the limit starts at 890 - 8 = 882, so buttons 30 wide land at x 852
// (close), 822 (maximise) and 792 (minimise). A missing button leaves no gap.
void CCustomWindow::placeTitleButtons()
{
    if (!m_bOwnTitleButtons)
        return;
    const QRect title = titleRect();
    int nRight = title.right() + 1 - kTitleButtonRightPad;
    for (int nId : { TitleButton_Close, TitleButton_Maximize, TitleButton_Minimize }) {
        if (CPushButton *pButton = titleButton(nId)) {
            nRight -= pButton->width();
            pButton->move(nRight, title.top() + (title.height() - pButton->height()) / 2);
        }
    }
}

// pData is compared by address and not dereferenced, so it may come from a sender of any type. The
// id alone would not do, as other senders use the same numbers.
bool CCustomWindow::isTitleButton(void *pData, int nId) const
{
    if (!pData)
        return false;
    CPushButton *pButton = titleButton(nId);
    return pButton && static_cast<void *>(pButton) == pData;
}

bool CCustomWindow::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                void *pData)
{
    if (nEventID != CPushButton::Event_Clicked)
        return CBaseWindow::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    // Other widgets send record 5 with ids of their own (menu items, group
    // buttons): only this window's title buttons act.
    if (isTitleButton(pData, nParam1)) {
        switch (nParam1) {
        case TitleButton_Minimize:
            // With a floater the button calls it in place of showMinimized. The geometry is
            // recorded beforehand, while the window is still visible.
            if (m_pFloater) {
                if (!maximized())
                    recordNormalGeometry();
                m_pFloater->activeCurrWindow();
            } else {
                setWindowMinimized();
            }
            break;
        case TitleButton_Maximize:
            toggleMaximized();
            break;
        case TitleButton_Close:
            exitWindow();
            break;
        default:
            break;
        }
    }
    // Every click record ends here as handled, including those from other widgets; the base class
    // does not get to see them.
    return true;
}

// --- Hover test ------------------------------------------------------------

void CCustomWindow::setPointerCursor(QWidget *pWidget, Qt::CursorShape shape)
{
    if (pWidget == this || (pWidget && !isAncestorOf(pWidget)))
        pWidget = nullptr;
    if (m_pCursorWidget && m_pCursorWidget != pWidget)
        m_pCursorWidget->unsetCursor();
    m_pCursorWidget = pWidget;
    if (pWidget)
        pWidget->setCursor(shape);
}

void CCustomWindow::applyResizeCursor(const QPoint &pos, EBorder eEdges, Qt::CursorShape shape)
{
    // This is what the next mouse press reads to decide between resizing and moving.
    m_eActiveEdges = eEdges;
    setCursor(shape);
    // Corners and edges alike: only widgets that follow the window's cursor
    // take the resize cursor; an edit or a table keeps its own.
    auto *pUnder = qobject_cast<CBaseWidget *>(QApplication::widgetAt(mapToGlobal(pos)));
    setPointerCursor(pUnder && pUnder->mouseEventRule() == MouseEventRule_FollowWindow ? pUnder
                                                                                       : nullptr,
                     shape);
}

// Hits when pos lies within a circle around the corner, comparing squared distances in 64 bits so
// that the products cannot overflow. For radius 30, (20, 20) gives 800 against 900 and hits; (25,
// 20) gives 1025 and misses.
bool CCustomWindow::testPoint(const QPoint &corner, int nRadius, QPoint pos, EBorder eEdges,
                              Qt::CursorShape shape)
{
    const QPoint d = pos - corner;
    if (qint64(d.x()) * d.x() + qint64(d.y()) * d.y() > qint64(nRadius) * nRadius) {
        // A miss clears the edges, here and in testRect, so after a full round without a hit no
        // stale edge is left for a press to act on.
        m_eActiveEdges = Border_None;
        return false;
    }
    applyResizeCursor(pos, eEdges, shape);
    return true;
}

bool CCustomWindow::testRect(const QRect &zone, QPoint pos, EBorder eEdges, Qt::CursorShape shape)
{
    // Equal minimum and maximum means the size in that direction is fixed, so its edges offer no
    // resize cursor and start no resize.
    const bool bFixedWidth
        = (eEdges & (Border_Left | Border_Right)) && maximumWidth() == minimumWidth();
    const bool bFixedHeight
        = (eEdges & (Border_Top | Border_Bottom)) && maximumHeight() == minimumHeight();
    if (bFixedWidth || bFixedHeight || !zone.contains(pos)) {
        m_eActiveEdges = Border_None;
        return false;
    }
    applyResizeCursor(pos, eEdges, shape);
    return true;
}

// Finds the resize zone under the pointer, the first hit ending the chain. Corners are tried
// before edges because the bands run through them and would otherwise claim the point for one
// direction. Margin 10 gives corner radius 30 and bands 20 wide; margin 0 gives 10 for both. A
// maximised window has no zones.
void CCustomWindow::hoverTest(const QPoint &pos, const QPoint &)
{
    if (maximized())
        return;
    const int m = m_nNormalBorderMargin;
    const int R = m != 0 ? m + kCornerExtra : kZoneWithoutMargin;
    const int E = m != 0 ? m + kEdgeExtra : kZoneWithoutMargin;
    const int w = width();
    const int h = height();
    if (testPoint(QPoint(0, 0), R, pos, Border_TopLeft, Qt::SizeFDiagCursor)
        || testPoint(QPoint(w, 0), R, pos, Border_TopRight, Qt::SizeBDiagCursor)
        || testPoint(QPoint(0, h), R, pos, Border_BottomLeft, Qt::SizeBDiagCursor)
        || testPoint(QPoint(w, h), R, pos, Border_BottomRight, Qt::SizeFDiagCursor)
        || testRect(QRect(0, 0, E, h), pos, Border_Left, Qt::SizeHorCursor)
        || testRect(QRect(w - E, 0, E, h), pos, Border_Right, Qt::SizeHorCursor)
        || testRect(QRect(0, 0, w, E), pos, Border_Top, Qt::SizeVerCursor)
        || testRect(QRect(0, h - E, w, E), pos, Border_Bottom, Qt::SizeVerCursor))
        return;
    setCursor(Qt::ArrowCursor);
    setPointerCursor(nullptr, Qt::ArrowCursor);
}

// --- Mouse -----------------------------------------------------------------

bool CCustomWindow::startSystemDrag(EBorder eEdges)
{
    if (!m_bSystemMoveResize)
        return false;
    QWindow *pWindow = windowHandle();
    if (!pWindow)
        return false;
    if (eEdges == Border_None)
        return pWindow->startSystemMove();
    // Each edge is tested as a bit of its own, so a corner passes on two edges.
    Qt::Edges edges;
    if (eEdges & Border_Left)
        edges |= Qt::LeftEdge;
    if (eEdges & Border_Right)
        edges |= Qt::RightEdge;
    if (eEdges & Border_Top)
        edges |= Qt::TopEdge;
    if (eEdges & Border_Bottom)
        edges |= Qt::BottomEdge;
    return pWindow->startSystemResize(edges);
}

void CCustomWindow::mousePressEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mousePressEvent(pEvent);
    // A maximised window is neither moved nor resized by dragging.
    if (maximized())
        return;
    const QPoint pos = pEvent->pos();
    if (m_eActiveEdges != Border_None) {
        m_bResizing = true;
        m_bHandOverPending = pEvent->button() == Qt::LeftButton;
        // An axis without an active edge keeps INT_MAX; mouseMoveEvent does not read the anchor
        // for that axis.
        m_resizeAnchor = QPoint(INT_MAX, INT_MAX);
        // The anchor is the distance from the dragged edge to the press, so the edge does not jump
        // to the pointer. At width 900 a press at x 895 on the right edge stores -5, and the first
        // move puts the edge 5 pixels beyond the pointer again.
        if (m_eActiveEdges & Border_Left)
            m_resizeAnchor.setX(pos.x());
        else if (m_eActiveEdges & Border_Right)
            m_resizeAnchor.setX(pos.x() - width());
        if (m_eActiveEdges & Border_Top)
            m_resizeAnchor.setY(pos.y());
        else if (m_eActiveEdges & Border_Bottom)
            m_resizeAnchor.setY(pos.y() - height());
        grabPointer();
    } else if (titleRect().contains(pos)) {
        m_bMoving = true;
        m_bHandOverPending = pEvent->button() == Qt::LeftButton;
        m_pressPoint = pos;
        grabPointer();
    }
}

// Harmless to repeat: mouseMoveEvent calls it on each step of a drag, which wins the grab back
// after leaveEvent has released it.
void CCustomWindow::grabPointer()
{
    if (QWidget::mouseGrabber() != this)
        grabMouse();
}

void CCustomWindow::releasePointer()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

namespace {

// v bounded by two limits given in either order.
int boundedBetween(int nLimitA, int v, int nLimitB)
{
    return qBound(qMin(nLimitA, nLimitB), v, qMax(nLimitA, nLimitB));
}

} // namespace

void CCustomWindow::mouseMoveEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mouseMoveEvent(pEvent);
    if (m_bResizing) {
        grabPointer();
        // Global coordinates are needed because dragging the left or top edge shifts the window's
        // own origin.
        const QPoint g = mapToGlobal(pEvent->pos());
        const QRect r = geometry();
        QRect n = r;
        // The opposite edge stays fixed and gives the limits. With left 100 and width 900, right()
        // is 999; a minimum width of 400 stops the left edge at 1000 - 400 = 600. The other three
        // edges work alike, with -1 where QRect's inclusive right and bottom are set.
        if (m_eActiveEdges & Border_Left)
            n.setLeft(boundedBetween(r.right() + 1 - maximumWidth(), g.x() - m_resizeAnchor.x(),
                                     r.right() + 1 - minimumWidth()));
        else if (m_eActiveEdges & Border_Right)
            n.setRight(boundedBetween(r.left() + minimumWidth() - 1, g.x() - m_resizeAnchor.x() - 1,
                                      r.left() + maximumWidth() - 1));
        if (m_eActiveEdges & Border_Top)
            n.setTop(boundedBetween(r.bottom() + 1 - maximumHeight(), g.y() - m_resizeAnchor.y(),
                                    r.bottom() + 1 - minimumHeight()));
        else if (m_eActiveEdges & Border_Bottom)
            n.setBottom(boundedBetween(r.top() + minimumHeight() - 1,
                                       g.y() - m_resizeAnchor.y() - 1,
                                       r.top() + maximumHeight() - 1));
        if (n != r)
            setGeometry(n);
        if (m_bHandOverPending) {
            // As for title drags: the window manager takes over at the first
            // move, with the button surely still down.
            m_bHandOverPending = false;
            // The own grab has to go before the window manager can take the pointer. If the
            // manager declines, m_bResizing stays set and the next move grabs again and resizes
            // here.
            releasePointer();
            if (startSystemDrag(m_eActiveEdges))
                m_bResizing = false;
        }
        return;
    }
    if (m_bMoving) {
        if (m_bHandOverPending) {
            // A real drag, with the button still down: hand it to the window
            // manager (snapping, tiling). Not at the press, which may be a
            // quick click or half of a double click the window must see, and
            // which the manager could take for a drag that never ends.
            m_bHandOverPending = false;
            // The distance covered up to this first move is applied before the hand-over, so the
            // window does not lag behind the pointer.
            const QPoint travelled = pEvent->pos() - m_pressPoint;
            if (!travelled.isNull())
                move(pos() + travelled);
            releasePointer();
            if (startSystemDrag(Border_None)) {
                // Ended here because the button release may go to the window manager and not reach
                // this window. When the hand-over fails the flag stays, and later moves use the
                // branch below.
                m_bMoving = false;
                m_pressPoint = QPoint(0, 0);
            }
            return;
        }
        grabPointer();
        // Positions are relative to the window, so moving it brings the pointer back to the press
        // point, which therefore needs no update. Pressed at (50, 20) and now at (53, 24), the
        // window moves by (3, 4).
        const QPoint delta = pEvent->pos() - m_pressPoint;
        if (!delta.isNull())
            move(pos() + delta);
        return;
    }
    hoverTest(pEvent->pos(), pEvent->globalPos());
}

void CCustomWindow::mouseReleaseEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mouseReleaseEvent(pEvent);
    // m_bHandOverPending may stay set after a click without a move. It is read during a drag, and
    // mousePressEvent sets it anew whenever one starts.
    m_bResizing = false;
    m_bMoving = false;
    m_resizeAnchor = QPoint(0, 0);
    m_pressPoint = QPoint(0, 0);
    // Pressing again without moving starts no resize, as the edges come back with the next
    // hoverTest.
    m_eActiveEdges = Border_None;
    releasePointer();
}

void CCustomWindow::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    CBaseWindow::mouseDoubleClickEvent(pEvent);
    // QWidget's default double-click handler calls mousePressEvent, which may have just begun a
    // drag. It is dropped before toggling, or the next move would drag the window from its new
    // place.
    m_bResizing = false;
    m_bMoving = false;
    releasePointer();
    if (titleRect().contains(pEvent->pos()))
        toggleMaximized();
}

void CCustomWindow::leaveEvent(QEvent *pEvent)
{
    CBaseWindow::leaveEvent(pEvent);
    releasePointer();
    // During a drag the pointer can outrun the window. The grab is released but edges and flags
    // are kept, so the next move event continues the drag.
    if (!m_bResizing && !m_bMoving) {
        m_eActiveEdges = Border_None;
        setCursor(Qt::ArrowCursor);
        setPointerCursor(nullptr, Qt::ArrowCursor);
    }
}

// --- Painting and geometry -------------------------------------------------

bool CCustomWindow::event(QEvent *pEvent)
{
    // Posted rather than sent, and with low priority, so that the repaint comes after the
    // normal-priority events already waiting.
    if (pEvent->type() == QEvent::WindowActivate || pEvent->type() == QEvent::Resize)
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    return CBaseWindow::event(pEvent);
}

void CCustomWindow::paintEvent(QPaintEvent *pEvent)
{
    CBaseWindow::paintEvent(pEvent);
    // Drawn after the base class has painted, over the full window rectangle including the shadow
    // band.
    if (const CJiuGongImage *pImage = backgroundImage()) {
        QPainter painter(this);
        pImage->drawImage(&painter, rect());
    }
}

void CCustomWindow::moveEvent(QMoveEvent *pEvent)
{
    CBaseWindow::moveEvent(pEvent);
    recordNormalGeometry();
}

void CCustomWindow::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWindow::resizeEvent(pEvent);
    recordNormalGeometry();
    placeTitleButtons();
    // Comes last, when the normal geometry is recorded and the title buttons are in place for the
    // new size.
    resetLayout(pEvent->size());
}

void CCustomWindow::showEvent(QShowEvent *pEvent)
{
    CBaseWindow::showEvent(pEvent);
    // A geometry set while the window was hidden was not recorded by the move and resize handlers;
    // by now the window counts as visible.
    recordNormalGeometry();
}

} // namespace Wg
