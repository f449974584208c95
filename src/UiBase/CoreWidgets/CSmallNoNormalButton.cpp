/*
 * Sets up a CPushButton as the small text button: picture, colour and font keys go to the base
 * class, then the button is resized to its hint. Only the size hint is computed here, from two
 * theme sizes.
 */
#include "CoreWidgets/CSmallNoNormalButton.h"

#include <algorithm>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CSmallNoNormalButton::CSmallNoNormalButton(int nId, bool bFontScale, QWidget *pParent,
                                           bool bCheckable)
    : CPushButton(QStringLiteral("img_btn_small_nonormal"), nId, -1, -1, -1, -1, pParent)
{
    setObjectName(QStringLiteral("core_small_nonormal_button"));
    setTextColorKey(QStringLiteral("clr_btn_s_nonormal_0"), QStringLiteral("clr_btn_s_nonormal_1"),
                    QStringLiteral("clr_btn_s_nonormal_2"), QStringLiteral("clr_btn_s_nonormal_3"));
    setFontScale(bFontScale);
    setTextFontKey(bFontScale ? CSingletonT<CUiResource>::instance()->registerCustomFontKey(
                       QStringLiteral("fnt_btn_small"), false)
                              : QStringLiteral("fnt_btn_small_fix"));
    if (bCheckable)
        setButtonDownStyle(DownStyle_Toggle);
    resizeToHint();
}

CSmallNoNormalButton::~CSmallNoNormalButton() = default;

QSize CSmallNoNormalButton::sizeHint() const
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QSize size(pRes->getSize(QStringLiteral("siz_small_nonormal_button")),
                     pRes->getSize(QStringLiteral("siz_small_nonormal_button_height")));
    // Only the width can grow beyond the theme size: a theme size of 60 by 24 with a minimum width
    // of 80 gives 80 by 24.
    return size.expandedTo(QSize(getMinWidth(), 0));
}

} // namespace Wg
