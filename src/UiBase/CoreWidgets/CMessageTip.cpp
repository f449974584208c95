/*
 * Shows a short message in a speech bubble beside an anchor widget, one tip at a time. The static
 * entry points replace or end the tip held in s_pCurrent; a shown tip holds for its time, fades
 * out and then deletes itself. An event filter on the anchor and its window keeps the bubble in
 * place as they move and ends it when they hide. relayout() picks the side, measures the text and
 * stores the body, text and arrow positions, which paintEvent() then draws, so it has to run
 * before the first paint and after a change of font or scale.
 */
#include "CoreWidgets/CMessageTip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// The fade comes on top of the hold time: a tip held for 2000 ms is gone after about 2400 ms.
constexpr int kFadeMsec = 400;
// Space between the anchor and the arrow's point.
constexpr int kGap = 1;

// The guarded pointer turns null by itself if the tip is destroyed; dismiss() clears it earlier,
// while the hidden tip still waits for its deletion.
QPointer<CMessageTip> s_pCurrent;
// Lower limit in milliseconds for the hold time: with 2000, a request for 500 still holds the tip
// for 2000.
int s_nMinimumShowTime = 2000;

struct TipKeys
{
    const char *szBackground;
    const char *szBorder;
    const char *szText;
};

// Theme colour keys of a style; an unknown style value gets the info colours.
TipKeys keysOf(int nStyle)
{
    switch (nStyle) {
    case TipStyle_Warning:
        return { "clr_tip_warning_bg", "clr_tip_warning_border", "clr_tip_warning_text" };
    case TipStyle_Error:
        return { "clr_tip_error_bg", "clr_tip_error_border", "clr_tip_error_text" };
    default:
        return { "clr_tip_info_bg", "clr_tip_info_border", "clr_tip_info_text" };
    }
}

// Falls back to the primary screen when the point lies on no screen. Without a screen the
// rectangle is null, so callers check isValid() before they clamp to it.
QRect availableAt(const QPoint &ptGlobal)
{
    QScreen *pScreen = QGuiApplication::screenAt(ptGlobal);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

// Clamps a start coordinate so that [n, n + nLength) stays in [nLow, nHigh];
// a span longer than the range keeps its start at nLow.
int clampSpan(int n, int nLength, int nLow, int nHigh)
{
    // With a range of 0 to 1919 and a length of 200, a start of 1800 becomes 1720. A length of
    // 2000 gives -80 from the inner qMin, which qMax lifts to 0.
    return qMax(nLow, qMin(n, nHigh + 1 - nLength));
}

} // namespace

// A null anchor or an empty text leaves a tip that is already showing untouched. The new tip has
// no owner to free it: dismiss() does that in the end.
void CMessageTip::showTip(QWidget *pAnchor, int nPlacement, const QString &qsText, int nStyle,
                          int nMsec)
{
    if (!pAnchor || qsText.isEmpty())
        return;
    if (s_pCurrent)
        s_pCurrent->dismiss();
    CMessageTip *pTip = new CMessageTip(pAnchor, nPlacement, qsText, nStyle, nMsec);
    s_pCurrent = pTip;
    pTip->show();
    pTip->raise();
    pTip->m_holdTimer.start(pTip->m_nShowTime);
}

CMessageTip *CMessageTip::currentTip()
{
    return s_pCurrent.data();
}

// Ends the tip at once, without the fade.
void CMessageTip::hideTip()
{
    if (s_pCurrent)
        s_pCurrent->dismiss();
}

void CMessageTip::setMinimumShowTime(int nMsec)
{
    // A negative time counts as 0. The constructor copies the limit into m_nShowTime, so a tip
    // already showing keeps its time.
    s_nMinimumShowTime = qMax(0, nMsec);
}

int CMessageTip::minimumShowTime()
{
    return s_nMinimumShowTime;
}

CMessageTip::CMessageTip(QWidget *pAnchor, int nPlacement, const QString &qsText, int nStyle,
                         int nMsec)
    // No Qt parent: a tip may be asked for while the anchor's window is being
    // destroyed (an edit corrected on the focus loss that destruction causes),
    // and a child added to a dying window would be freed twice. The anchor's
    // destroyed() signal and the hold timer end the tip instead.
    : CBaseWidget(QStringLiteral("message_tip"), true, nullptr)
    , m_pAnchor(pAnchor)
    , m_pAnchorWindow(pAnchor->window())
    , m_qsText(qsText)
    , m_qsFontKey(uiResource()->registerCustomFontKey(QStringLiteral("fnt_tip_text"), false))
    , m_nPlacement(nPlacement)
    , m_nStyle(nStyle)
    , m_nShowTime(qMax(nMsec, s_nMinimumShowTime))
    , m_pFade(new QPropertyAnimation(this, "windowOpacity", this))
{
    // A window of its own, so that it may stick out of the anchor's window,
    // that never takes the focus or the mouse from the widget being edited.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                   | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, &CMessageTip::startFade);
    // Qt applies windowOpacity to top-level windows only, which the tip is.
    m_pFade->setDuration(kFadeMsec);
    m_pFade->setStartValue(1.0);
    m_pFade->setEndValue(0.0);
    connect(m_pFade, &QPropertyAnimation::finished, this, &CMessageTip::dismiss);

    connect(pAnchor, &QObject::destroyed, this, &CMessageTip::dismiss);
    pAnchor->installEventFilter(this);
    // Moving the window shifts the anchor on the screen without sending the anchor a Move event,
    // so the window is watched as well.
    if (m_pAnchorWindow && m_pAnchorWindow != pAnchor)
        m_pAnchorWindow->installEventFilter(this);
    relayout();
}

CMessageTip::~CMessageTip()
{
    if (m_pAnchor)
        m_pAnchor->removeEventFilter(this);
    if (m_pAnchorWindow)
        m_pAnchorWindow->removeEventFilter(this);
}

// Colours are looked up in each paint, so a repaint is enough here.
void CMessageTip::themeChanged()
{
    update();
}

void CMessageTip::scaleChanged()
{
    relayout();
    update();
}

// Fetches the font key again and measures anew, since the bubble's size follows from the font.
void CMessageTip::setFixFont()
{
    m_qsFontKey = uiResource()->registerCustomFontKey(QStringLiteral("fnt_tip_text"), false);
    relayout();
    update();
}

// Only observes: events go on to the base class and are not consumed here. The filters stay
// installed until the destructor runs, so m_bDismissed keeps a dismissed tip from reacting in
// between.
bool CMessageTip::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (!m_bDismissed && (pWatched == m_pAnchor || pWatched == m_pAnchorWindow)) {
        switch (pEvent->type()) {
        case QEvent::Hide:
            dismiss();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            relayout();
            break;
        default:
            break;
        }
    }
    return CBaseWidget::eventFilter(pWatched, pEvent);
}

// Works in global coordinates for the window and in the tip's own coordinates for m_bodyRect,
// m_textRect and m_ptArrowTip. Without an anchor the last layout stays.
void CMessageTip::relayout()
{
    if (!m_pAnchor)
        return;
    CUiResource *pRes = uiResource();
    const QFontMetrics fm(*pRes->getFont(m_qsFontKey));
    const int nArrow = qMax(3, pRes->getSize(QStringLiteral("siz_tip_arrow")));
    const int nPadH = qMax(0, pRes->getSize(QStringLiteral("siz_tip_padding_h")));
    const int nPadV = qMax(0, pRes->getSize(QStringLiteral("siz_tip_padding_v")));
    const int nRadius = qMax(0, pRes->getSize(QStringLiteral("siz_tip_radius")));
    const int nMaxText = qMax(40, pRes->getSize(QStringLiteral("siz_tip_max_width")) - 2 * nPadH);
    // The large height leaves the text free to wrap into as many lines as it needs; only the width
    // limits it.
    const QRect text = fm.boundingRect(QRect(0, 0, nMaxText, 100000),
                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_qsText);
    // The minimum leaves the arrow a straight stretch between the rounded corners. With radius 4
    // and arrow 6 it is 22, and the arrow's point may then sit at 10 or 11.
    const int w = qMax(text.width() + 2 * nPadH, 2 * (nRadius + nArrow) + 2);
    const int h = qMax(text.height() + 2 * nPadV, 2 * (nRadius + nArrow) + 2);

    const QRect anchor(m_pAnchor->mapToGlobal(QPoint(0, 0)), m_pAnchor->size());
    const QRect avail = availableAt(anchor.center());
    const int nHAlign = m_nPlacement & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);

    Qt::Edge eSide; // side of the anchor the bubble goes to
    // Vertical flags win over horizontal ones: bottom with left goes below the anchor, aligned to
    // its left edge, while left alone goes to its left side. No side flag means below.
    if (m_nPlacement & Qt::AlignBottom)
        eSide = Qt::BottomEdge;
    else if (m_nPlacement & Qt::AlignTop)
        eSide = Qt::TopEdge;
    else if (nHAlign & Qt::AlignLeft)
        eSide = Qt::LeftEdge;
    else if (nHAlign & Qt::AlignRight)
        eSide = Qt::RightEdge;
    else
        eSide = Qt::BottomEdge;

    // The bubble flips only to the opposite side, and only if it fits there; when neither side has
    // room the requested one stays. With h 40, arrow 6 and gap 1 it needs 47 pixels, so an anchor
    // ending at 1060 on a screen ending at 1079 sends it above.
    if (avail.isValid()) {
        const int nNeedV = h + nArrow + kGap;
        const int nNeedH = w + nArrow + kGap;
        const bool bRoomBelow = anchor.bottom() + nNeedV <= avail.bottom();
        const bool bRoomAbove = anchor.top() - nNeedV >= avail.top();
        const bool bRoomLeft = anchor.left() - nNeedH >= avail.left();
        const bool bRoomRight = anchor.right() + nNeedH <= avail.right();
        if (eSide == Qt::BottomEdge && !bRoomBelow && bRoomAbove)
            eSide = Qt::TopEdge;
        else if (eSide == Qt::TopEdge && !bRoomAbove && bRoomBelow)
            eSide = Qt::BottomEdge;
        else if (eSide == Qt::LeftEdge && !bRoomLeft && bRoomRight)
            eSide = Qt::RightEdge;
        else if (eSide == Qt::RightEdge && !bRoomRight && bRoomLeft)
            eSide = Qt::LeftEdge;
    }

    // An edge-aligned arrow points a little inside the anchor's edge, where
    // the user's eye is; a centred one at the anchor's middle.
    const int nInset = nRadius + nArrow + 4;
    // Arrow positions along the bubble's edge stay on its straight part.
    auto alongEdge = [&](int n, int nLength) {
        // The inner qMax keeps the upper bound from falling below the lower one, which qBound
        // requires. For length 200, radius 4 and arrow 6 the range is 10 to 189.
        return qBound(nRadius + nArrow, n, qMax(nRadius + nArrow, nLength - 1 - nRadius - nArrow));
    };

    QRect geometry;
    if (eSide == Qt::BottomEdge || eSide == Qt::TopEdge) {
        int x;
        int nArrowX;
        if (nHAlign & Qt::AlignLeft) {
            x = anchor.left();
            // Half the width caps the inset, so on an anchor 20 wide the arrow points 10 inside
            // the edge even when nInset is 14.
            nArrowX = anchor.left() + qMin(nInset, anchor.width() / 2);
        } else if (nHAlign & Qt::AlignRight) {
            // QRect::right() is the last pixel inside, hence the + 1: an anchor ending at 149 and
            // a width of 80 give x = 70, and both end at 149.
            x = anchor.right() + 1 - w;
            nArrowX = anchor.right() - qMin(nInset, anchor.width() / 2);
        } else {
            x = anchor.center().x() - w / 2;
            nArrowX = anchor.center().x();
        }
        if (avail.isValid())
            x = clampSpan(x, w, avail.left(), avail.right());
        // Taken after the clamping, so the arrow still points at the anchor when the bubble was
        // pushed aside: with x moved from 1800 to 1720, an arrow at 1814 gets offset 94 instead of
        // 14.
        const int ax = alongEdge(nArrowX - x, w);
        if (eSide == Qt::BottomEdge) {
            const int y = anchor.bottom() + 1 + kGap;
            // The window covers body and arrow together; the body starts nArrow lower to leave the
            // arrow its strip on the side facing the anchor.
            geometry = QRect(x, y, w, h + nArrow);
            m_bodyRect = QRect(0, nArrow, w, h);
            m_ptArrowTip = QPoint(ax, 0);
            m_eArrowEdge = Qt::TopEdge;
        } else {
            const int nBottom = anchor.top() - 1 - kGap;
            // nBottom is the last row the window covers: with nBottom 98 and a total height of 46
            // it starts at 53.
            geometry = QRect(x, nBottom - (h + nArrow) + 1, w, h + nArrow);
            m_bodyRect = QRect(0, 0, w, h);
            m_ptArrowTip = QPoint(ax, h + nArrow - 1);
            m_eArrowEdge = Qt::BottomEdge;
        }
    } else {
        int y = anchor.center().y() - h / 2;
        if (avail.isValid())
            y = clampSpan(y, h, avail.top(), avail.bottom());
        const int ay = alongEdge(anchor.center().y() - y, h);
        if (eSide == Qt::LeftEdge) {
            const int nRight = anchor.left() - 1 - kGap;
            geometry = QRect(nRight - (w + nArrow) + 1, y, w + nArrow, h);
            m_bodyRect = QRect(0, 0, w, h);
            m_ptArrowTip = QPoint(w + nArrow - 1, ay);
            m_eArrowEdge = Qt::RightEdge;
        } else {
            geometry = QRect(anchor.right() + 1 + kGap, y, w + nArrow, h);
            m_bodyRect = QRect(nArrow, 0, w, h);
            m_ptArrowTip = QPoint(0, ay);
            m_eArrowEdge = Qt::LeftEdge;
        }
    }
    m_textRect = m_bodyRect.adjusted(nPadH, nPadV, -nPadH, -nPadV);
    setGeometry(geometry);
    // A flip can keep the window's size and still change the body and arrow positions, so a
    // repaint is requested explicitly.
    update();
}

void CMessageTip::paintEvent(QPaintEvent *)
{
    const TipKeys keys = keysOf(m_nStyle);
    CUiResource *pRes = uiResource();
    // Has to be the same value and minimum as in relayout(), or the arrow's base would not match
    // the strip reserved for it.
    const int nArrow = qMax(3, pRes->getSize(QStringLiteral("siz_tip_arrow")));
    const qreal dRadius = qMax(0, pRes->getSize(QStringLiteral("siz_tip_radius")));

    // Half-pixel offsets put the one-pixel outline on whole pixels.
    const QRectF body = QRectF(m_bodyRect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, dRadius, dRadius);

    const QPointF apex(m_ptArrowTip.x() + 0.5, m_ptArrowTip.y() + 0.5);
    QPolygonF arrow;
    switch (m_eArrowEdge) {
    case Qt::TopEdge:
        // The base lies one pixel inside the body so that the two shapes overlap.
        arrow << QPointF(apex.x() - nArrow, body.top() + 1) << apex
              << QPointF(apex.x() + nArrow, body.top() + 1);
        break;
    case Qt::BottomEdge:
        arrow << QPointF(apex.x() - nArrow, body.bottom() - 1) << apex
              << QPointF(apex.x() + nArrow, body.bottom() - 1);
        break;
    case Qt::LeftEdge:
        arrow << QPointF(body.left() + 1, apex.y() - nArrow) << apex
              << QPointF(body.left() + 1, apex.y() + nArrow);
        break;
    case Qt::RightEdge:
        arrow << QPointF(body.right() - 1, apex.y() - nArrow) << apex
              << QPointF(body.right() - 1, apex.y() + nArrow);
        break;
    }
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrow);
    arrowPath.closeSubpath();
    // Uniting the shapes gives one outline, with no border line between arrow and body.
    path = path.united(arrowPath);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(*pRes->getColor(QLatin1String(keys.szBorder)), 1.0));
    painter.setBrush(*pRes->getColor(QLatin1String(keys.szBackground)));
    painter.drawPath(path);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(*pRes->getFont(m_qsFontKey));
    painter.setPen(*pRes->getColor(QLatin1String(keys.szText)));
    // Wraps like the measurement in relayout(). The vertical centring shows when the minimum
    // height made the body taller than the text.
    painter.drawText(m_textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_qsText);
}

void CMessageTip::startFade()
{
    if (!m_bDismissed)
        m_pFade->start();
}

// Common end of a tip: replacement, hideTip(), a hidden or destroyed anchor and the finished fade
// all lead here. The flag is set first, so further calls, even from within the steps below, do
// nothing.
void CMessageTip::dismiss()
{
    if (m_bDismissed)
        return;
    m_bDismissed = true;
    // Another tip may be registered by now, and its entry must stay.
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    m_holdTimer.stop();
    m_pFade->stop();
    hide();
    // Deletion waits for the event loop, because this can run inside the tip's own event filter or
    // a signal from its timer or animation.
    deleteLater();
}

} // namespace Wg
