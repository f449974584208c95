#include "CustomWidget/Buttons/CExpandTip.h"

#include <QPainter>
#include <QTimer>

#include "CustomWidget/Buttons/CAutoExpandToolBar.h"

namespace Wg {

CExpandTip::CExpandTip(CAutoExpandToolBar *pBar)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_expandtip"), false, pBar)
    , m_pBar(pBar)
    , m_image(QStringLiteral("img_auto_expand_toolbar_tip"))
{
}

CExpandTip::~CExpandTip() = default;

void CExpandTip::enterEvent(QEvent *pEvent)
{
    CBaseWidget::enterEvent(pEvent);
    if (!m_pBar)
        return;
    // Posted to the bar: dropped if the bar dies first.
    QTimer::singleShot(0, m_pBar, [pBar = m_pBar, this]() {
        if (isVisible())
            pBar->showExpandToolBar();
    });
}

void CExpandTip::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    QPainter painter(this);
    m_image.draw(&painter, rect(), ImageState_Normal, Qt::AlignCenter);
}

} // namespace Wg
