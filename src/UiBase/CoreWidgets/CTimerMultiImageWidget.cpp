/*
 * Steps through a list of images on a basic timer and paints the current one. start() and stop()
 * record whether the cycle is wanted, while syncTimer() decides whether the timer may tick, from
 * that wish, visibility and the interval. Show and hide events switch the timer without touching
 * the wish, so the frame index survives hiding. Changes to the image list, theme or scale refit
 * the widget to its largest frame.
 */
#include "CoreWidgets/CTimerMultiImageWidget.h"

#include <QPainter>
#include <QTimerEvent>

#include "BaseUtils/WgLog.h"

namespace Wg {

CTimerMultiImageWidget::CTimerMultiImageWidget(QWidget *pParent)
    : CTimerMultiImageWidget(QStringLiteral("timer_multi_image_widget"), pParent)
{
}

CTimerMultiImageWidget::CTimerMultiImageWidget(const QString &qsObjectName, QWidget *pParent)
    : CBaseWidget(qsObjectName, false, pParent)
{
}

CTimerMultiImageWidget::~CTimerMultiImageWidget() = default;

void CTimerMultiImageWidget::addImage(const CImage &image)
{
    m_vecImages.append(image);
    fitSize();
    update();
}

void CTimerMultiImageWidget::clearImages()
{
    m_vecImages.clear();
    m_nCurrent = 0;
    fitSize();
    update();
}

void CTimerMultiImageWidget::setCurrentIndex(int nIndex)
{
    // Choosing the frame already shown is a no-op, so listeners get no signal for it.
    if (nIndex < 0 || nIndex >= m_vecImages.size() || nIndex == m_nCurrent)
        return;
    m_nCurrent = nIndex;
    update();
    emit sigFrameChanged(nIndex);
}

void CTimerMultiImageWidget::start(int nMsec)
{
    if (nMsec <= 0) {
        WG_LOG_WARN(this, "frame interval %1% ms refused; the cycle is left as it was", nMsec);
        return;
    }
    m_nInterval = nMsec;
    m_bStarted = true;
    // syncTimer() leaves an active timer alone, so without this stop a new interval would not take
    // effect.
    m_timer.stop();
    syncTimer();
}

void CTimerMultiImageWidget::stop()
{
    m_bStarted = false;
    m_timer.stop();
}

void CTimerMultiImageWidget::syncTimer()
{
    if (m_bStarted && isVisible() && m_nInterval > 0) {
        if (!m_timer.isActive())
            m_timer.start(m_nInterval, this);
    } else {
        m_timer.stop();
    }
}

QSize CTimerMultiImageWidget::sizeHint() const
{
    QSize size(0, 0);
    for (const CImage &image : m_vecImages)
        size = size.expandedTo(image.size());
    return size;
}

void CTimerMultiImageWidget::fitSize()
{
    resize(sizeHint());
}

void CTimerMultiImageWidget::themeChanged()
{
    fitSize();
    update();
}

void CTimerMultiImageWidget::scaleChanged()
{
    fitSize();
    update();
}

void CTimerMultiImageWidget::paintEvent(QPaintEvent *)
{
    // Also covers the empty list, where the index rests at 0.
    if (m_nCurrent < 0 || m_nCurrent >= m_vecImages.size())
        return;
    QPainter painter(this);
    m_vecImages.at(m_nCurrent).draw(&painter, rect());
}

void CTimerMultiImageWidget::showEvent(QShowEvent *pEvent)
{
    CBaseWidget::showEvent(pEvent);
    syncTimer();
}

void CTimerMultiImageWidget::hideEvent(QHideEvent *pEvent)
{
    CBaseWidget::hideEvent(pEvent);
    m_timer.stop();
}

void CTimerMultiImageWidget::timerEvent(QTimerEvent *pEvent)
{
    if (pEvent->timerId() != m_timer.timerId()) {
        CBaseWidget::timerEvent(pEvent);
        return;
    }
    // The timer keeps ticking on an empty list, so images added later cycle without another
    // start().
    if (m_vecImages.isEmpty())
        return;
    // Wraps after the last frame: with three images, 2 is followed by 0.
    m_nCurrent = (m_nCurrent + 1) % m_vecImages.size();
    update();
    emit sigFrameChanged(m_nCurrent);
}

} // namespace Wg
