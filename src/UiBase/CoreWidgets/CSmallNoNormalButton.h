#pragma once

// The small secondary text button (operation signs, "默认" in pop-ups): no face
// of its own at rest but a thin frame, a tinted nine-grid face under the
// pointer and while pressed. Theme: "img_btn_small_nonormal" and its state
// twins, text colours "clr_btn_s_nonormal_0" .. "_3" (normal, hover, pressed,
// disabled), font "fnt_btn_small", size "siz_small_nonormal_button" by
// "siz_small_nonormal_button_height".
// bFontScale false draws the text in the fixed-size "fnt_btn_small_fix";
// bCheckable makes it a toggle button (button-down style 1).

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CSmallNoNormalButton : public CPushButton
{
    Q_OBJECT
public:
    explicit CSmallNoNormalButton(int nId, bool bFontScale = true, QWidget *pParent = nullptr,
                                  bool bCheckable = false);
    ~CSmallNoNormalButton() override;

    QSize sizeHint() const override;
};

} // namespace Wg
