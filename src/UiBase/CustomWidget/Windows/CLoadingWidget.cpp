/*
 * Registers the numbered frames in ascending order, padded to two digits, and leaves the cycling
 * to the base class.
 */
#include "Windows/CLoadingWidget.h"

namespace Wg {

CLoadingWidget::CLoadingWidget(QWidget *pParent)
    : CTimerMultiImageWidget(QStringLiteral("loading_widget"), pParent)
{
    for (int i = 1; i <= FrameCount; ++i)
        addImage(QString::asprintf("img_loading_%02d", i));
}

CLoadingWidget::~CLoadingWidget() = default;

} // namespace Wg
