/*
 * Paints a theme image and lets the widget's size follow it. setImage and the theme and scale
 * notices go through followImageSize, which uses m_autoSize to find the dimensions still tied to
 * the image.
 */
#include "CoreWidgets/CImageWidget.h"

#include <QPainter>

namespace Wg {

CImageWidget::CImageWidget(int nId, const QString &qsKey, QWidget *pParent)
    : CBaseWidget(QStringLiteral("image_widget"), false, pParent)
    , m_nId(nId)
    , m_image(qsKey, 1)
{
    m_autoSize = m_image.size();
    resize(m_autoSize);
}

CImageWidget::CImageWidget(const QString &qsKey, QWidget *pParent)
    : CImageWidget(0, qsKey, pParent)
{
}

CImageWidget::~CImageWidget() = default;

void CImageWidget::setImage(const QString &qsKey, int nStateCount)
{
    m_image = CNStateImage(qsKey, nStateCount);
    followImageSize();
}

void CImageWidget::setState(int nState)
{
    if (nState == m_nState)
        return;
    m_nState = nState;
    update();
}

void CImageWidget::setStretched(bool bStretched)
{
    if (bStretched == m_bStretched)
        return;
    m_bStretched = bStretched;
    update();
}

QSize CImageWidget::sizeHint() const
{
    return m_image.size();
}

void CImageWidget::followImageSize()
{
    // Width and height are judged separately: if the last image was 16x16 and the caller made the
    // widget 40x16, a new 24x24 image leaves the width at 40 and sets the height to 24.
    const QSize image = m_image.size();
    QSize target = size();
    if (target.width() == m_autoSize.width())
        target.setWidth(image.width());
    if (target.height() == m_autoSize.height())
        target.setHeight(image.height());
    m_autoSize = image;
    if (target != size())
        resize(target);
    updateGeometry();
    update();
}

void CImageWidget::paintEvent(QPaintEvent *pEvent)
{
    CBaseWidget::paintEvent(pEvent);
    QPainter painter(this);
    // Disabling overrides the frame only while painting; m_nState is kept and shows again once the
    // widget is enabled.
    if (m_bStretched)
        m_image.drawStretched(&painter, rect(), isEnabled() ? m_nState : ImageState_Disabled);
    else
        m_image.draw(&painter, rect(), isEnabled() ? m_nState : ImageState_Disabled);
}

void CImageWidget::themeChanged()
{
    followImageSize();
}

void CImageWidget::scaleChanged()
{
    followImageSize();
}

} // namespace Wg
