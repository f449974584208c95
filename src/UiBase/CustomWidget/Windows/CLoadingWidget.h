#pragma once

// The loading spinner: twelve theme frames "img_loading_01" ... "img_loading_12"
// cycled on a timer, which runs only while the spinner is shown.

#include "CoreWidgets/CTimerMultiImageWidget.h"

namespace Wg {

class CLoadingWidget : public CTimerMultiImageWidget
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 12;

    explicit CLoadingWidget(QWidget *pParent = nullptr);
    ~CLoadingWidget() override;
};

} // namespace Wg
