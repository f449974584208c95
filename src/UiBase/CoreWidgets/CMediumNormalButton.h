#pragma once

// The medium primary text button of dialogs ("确定"): a filled accent face
// that lightens under the pointer and darkens while pressed. Theme:
// "img_btn_medium_normal" and its state twins, text colours
// "clr_btn_m_normal_0" .. "_3" (normal, hover, pressed, disabled), font
// "fnt_default_normal", size "siz_medium_normal_button" by
// "siz_medium_normal_button_height".
// bFontScale false draws the text in the fixed-size "fnt_default_normal_fix".

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CMediumNormalButton : public CPushButton
{
    Q_OBJECT
public:
    explicit CMediumNormalButton(int nId, bool bFontScale = true, QWidget *pParent = nullptr);
    ~CMediumNormalButton() override;

    QSize sizeHint() const override;
};

} // namespace Wg
