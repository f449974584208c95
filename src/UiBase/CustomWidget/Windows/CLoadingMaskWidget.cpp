/*
 * Centres a message and a spinner over a target widget and keeps the cover aligned with it through
 * an event filter. attach() makes the mask a child of the target, so the rectangle from
 * getTargetRect() is used directly as its geometry. A resize of the target changes that geometry,
 * and the mask's own resize event then places the children again. Text, scale and font changes
 * lead to the same layout step.
 */
#include "Windows/CLoadingMaskWidget.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "BaseUtils/WgLog.h"
#include "CoreWidgets/CBaseDialog.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CLoadingWidget.h"

namespace Wg {

CLoadingMaskWidget::CLoadingMaskWidget(const QString &qsMessage, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_elsinor_loadingmaskwidget"), false, pParent)
    , m_pMessage(new CSimpleTextWidget(qsMessage, this))
    , m_pSpinner(new CLoadingWidget(this))
{
    m_pMessage->setColorKey(QStringLiteral("clr_loading_text"));
    m_pMessage->setFontKey(QStringLiteral("fnt_loading_text"));
    m_pMessage->setFlag(Qt::AlignCenter);
    m_pSpinner->start(m_nInterval);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    layoutChildren();
}

CLoadingMaskWidget::~CLoadingMaskWidget()
{
    // The guarded pointer is null once the target has been destroyed, so the filter is removed
    // only from a living widget.
    if (m_pTarget)
        m_pTarget->removeEventFilter(this);
}

QRect CLoadingMaskWidget::getTargetRect(QWidget *pWidget)
{
    // The cast yields null for a null or unrelated widget, so a null argument falls through to the
    // last line and gives an empty rectangle.
    if (auto *pBase = qobject_cast<CBaseWidget *>(pWidget))
        return pBase->getMaskRect();
    if (auto *pDialog = qobject_cast<CBaseDialog *>(pWidget))
        return pDialog->getMaskRect();
    return pWidget ? pWidget->rect() : QRect();
}

void CLoadingMaskWidget::attach(QWidget *pTarget)
{
    if (!pTarget)
        return;
    // Reparenting comes before the geometry, which is relative to the parent. Qt also hides a
    // widget when its parent changes, hence the explicit show() below.
    if (parentWidget() != pTarget)
        setParent(pTarget);
    // Moving to another target drops the old filter, or resizes of the old widget would still
    // reach this object.
    if (m_pTarget && m_pTarget != pTarget)
        m_pTarget->removeEventFilter(this);
    setGeometry(getTargetRect(pTarget));
    pTarget->installEventFilter(this);
    m_pTarget = pTarget;
    raise();
    show();
    setFocus();
}

void CLoadingMaskWidget::setText(const QString &qsText)
{
    m_pMessage->setText(qsText, MessageWidthCap);
    layoutChildren();
}

QString CLoadingMaskWidget::text() const
{
    return m_pMessage->getText();
}

void CLoadingMaskWidget::setMsec(int nMsec)
{
    if (nMsec <= 0) {
        WG_LOG_WARN(this, "spinner interval %1% ms refused; it keeps %2% ms", nMsec, m_nInterval);
        return;
    }
    m_nInterval = nMsec;
    m_pSpinner->start(nMsec);
}

bool CLoadingMaskWidget::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::Resize && pWatched == m_pTarget && m_pTarget)
        setGeometry(getTargetRect(m_pTarget));
    // Returning false lets the target handle its own resize as usual.
    return false;
}

void CLoadingMaskWidget::paintEvent(QPaintEvent *)
{
    paintBackgroud(
        *CSingletonT<CUiResource>::instance()->getColor(QStringLiteral("clr_loading_mask")));
}

void CLoadingMaskWidget::layoutChildren()
{
    const int nGap
        = CSingletonT<CUiResource>::instance()->getSize(QStringLiteral("siz_loading_text_space"));
    // A message wider than the mask is cut to the mask's width, which keeps its left edge at 0
    // instead of a negative position.
    m_pMessage->resize(qMin(m_pMessage->sizeHint().width(), width()),
                       m_pMessage->sizeHint().height());
    const bool bMessage = !m_pMessage->getText().isEmpty();
    const int nMessageHeight = bMessage ? m_pMessage->height() : 0;
    // An empty message takes up neither height nor gap. With height 200, spinner 40, message 20
    // and gap 10 the total is 70, so the message goes to 65 and the spinner to 95; without a
    // message the spinner goes to 80.
    const int nTotal = (bMessage ? nGap + nMessageHeight : 0) + m_pSpinner->height();
    int y = (height() - nTotal) / 2;
    m_pMessage->setVisible(bMessage);
    if (bMessage) {
        m_pMessage->move((width() - m_pMessage->width()) / 2, y);
        y += nMessageHeight + nGap;
    }
    m_pSpinner->move((width() - m_pSpinner->width()) / 2, y);
}

void CLoadingMaskWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    layoutChildren();
}

void CLoadingMaskWidget::scaleChanged()
{
    layoutChildren();
}

void CLoadingMaskWidget::setFixFont()
{
    layoutChildren();
}

} // namespace Wg
