/*
 * Paints the slider as one translucent fill over its whole rectangle, without calling the base
 * button's own painting.
 */
#include "TimeLine/CTimeLineSliderButton.h"

#include <QPainter>

namespace Wg {

CTimeLineSliderButton::CTimeLineSliderButton(int nId, QWidget *pParent)
    : CPushButton(QString(), nId, pParent)
{
}

CTimeLineSliderButton::~CTimeLineSliderButton() = default;

void CTimeLineSliderButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), washColor());
}

} // namespace Wg
