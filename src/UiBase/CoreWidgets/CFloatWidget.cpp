/*
 * Places a frameless window at a point or next to an anchor and hides it once the user turns
 * elsewhere. showBelow picks the side of the anchor and hands the point to showAt, which keeps it
 * on the screen. Both call fitToContent first, because the position depends on the final size. Qt
 * closes the Qt::Popup kind itself; for the Qt::Tool kind changeEvent follows activation through
 * m_bWasActive, which each show and hide resets.
 */
#include "CoreWidgets/CFloatWidget.h"

#include <QGuiApplication>
#include <QScreen>

namespace Wg {

namespace {

Qt::WindowFlags floatFlags(bool bFlag)
{
    if (bFlag)
        return Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
    return Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;
}

QRect availableAt(const QPoint &ptGlobal)
{
    QScreen *pScreen = QGuiApplication::screenAt(ptGlobal);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->availableGeometry() : QRect();
}

} // namespace

CFloatWidget::CFloatWidget(bool bFlag, QWidget *pParent)
    : CCustomDialog(pParent, floatFlags(bFlag))
    , m_bFlag(bFlag)
{
    setObjectName(QStringLiteral("float_widget"));
    setTitleBarVisible(false);
    setMovable(false);
    setBackgroundColorKey(QStringLiteral("clr_float_widget_bg"));
    setBorderColorKey(QStringLiteral("clr_float_widget_border"));
}

CFloatWidget::~CFloatWidget() = default;

void CFloatWidget::showAt(const QPoint &ptGlobal)
{
    fitToContent();
    QPoint pt = ptGlobal;
    const QRect avail = availableAt(ptGlobal);
    if (avail.isValid()) {
        // With a screen from 0 to 1919 and a width of 300, x 1800 is pulled back to 1620. The qMax
        // keeps the limits in order when the window is wider than the screen; its left edge then
        // stays visible.
        pt.setX(qBound(avail.left(), pt.x(), qMax(avail.left(), avail.right() + 1 - width())));
        pt.setY(qBound(avail.top(), pt.y(), qMax(avail.top(), avail.bottom() + 1 - height())));
    }
    move(pt);
    show();
    raise();
}

void CFloatWidget::showBelow(QWidget *pAnchor, Qt::Alignment alignment)
{
    if (!pAnchor)
        return;
    fitToContent();
    const QRect anchor(pAnchor->mapToGlobal(QPoint(0, 0)), pAnchor->size());
    QPoint pt((alignment & Qt::AlignRight) ? anchor.right() + 1 - width() : anchor.left(),
              anchor.bottom() + 1);
    const QRect avail = availableAt(anchor.center());
    // With the screen ending at 1039, a height of 200 and an anchor from 950 to 969, the window
    // would reach 1170, so it moves up to 750. If neither side has room it stays below and showAt
    // shifts it.
    if (avail.isValid() && pt.y() + height() > avail.bottom() + 1
        && anchor.top() - height() >= avail.top())
        pt.setY(anchor.top() - height());
    showAt(pt);
}

void CFloatWidget::fitToContent()
{
    // A size the caller chose wins over the content's size hint. Not
    // adjustSize(): it widens small windows with expanding content to 200.
    if (testAttribute(Qt::WA_Resized) && size() != m_fittedSize)
        return;
    const QSize hint = sizeHint().expandedTo(minimumSizeHint());
    if (!hint.isValid())
        return;
    resize(hint);
    // Read back instead of copying hint, since the widget's size limits can make resize settle on
    // another size.
    m_fittedSize = size();
}

void CFloatWidget::showEvent(QShowEvent *pEvent)
{
    CCustomDialog::showEvent(pEvent);
    m_bWasActive = false;
    // The tool window has to become active once, or changeEvent would have no loss of activation
    // to react to.
    if (m_bFlag)
        activateWindow();
}

void CFloatWidget::hideEvent(QHideEvent *pEvent)
{
    CCustomDialog::hideEvent(pEvent);
    m_bWasActive = false;
    emit sigHidden();
}

void CFloatWidget::changeEvent(QEvent *pEvent)
{
    CCustomDialog::changeEvent(pEvent);
    // A pop-up closes itself on outside clicks; the tool window has to notice
    // that another window took the focus. It must have been active first, as
    // activation arrives after the show.
    if (!m_bFlag || pEvent->type() != QEvent::ActivationChange || !isVisible())
        return;
    if (isActiveWindow())
        m_bWasActive = true;
    else if (m_bWasActive)
        hide();
}

} // namespace Wg
