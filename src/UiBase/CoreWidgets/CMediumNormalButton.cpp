/*
 * Fills in a push button from fixed theme keys and takes its size hint from two theme sizes; the
 * constructor resizes to that hint last, when colours and font are already set.
 */
#include "CoreWidgets/CMediumNormalButton.h"

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CMediumNormalButton::CMediumNormalButton(int nId, bool bFontScale, QWidget *pParent)
    : CPushButton(QStringLiteral("img_btn_medium_normal"), nId, -1, -1, -1, -1, pParent)
{
    setObjectName(QStringLiteral("core_medium_normal_button"));
    setTextColorKey(QStringLiteral("clr_btn_m_normal_0"), QStringLiteral("clr_btn_m_normal_1"),
                    QStringLiteral("clr_btn_m_normal_2"), QStringLiteral("clr_btn_m_normal_3"));
    setFontScale(bFontScale);
    setTextFontKey(bFontScale ? CSingletonT<CUiResource>::instance()->registerCustomFontKey(
                       QStringLiteral("fnt_default_normal"), false)
                              : QStringLiteral("fnt_default_normal_fix"));
    resizeToHint();
}

CMediumNormalButton::~CMediumNormalButton() = default;

QSize CMediumNormalButton::sizeHint() const
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QSize size(pRes->getSize(QStringLiteral("siz_medium_normal_button")),
                     pRes->getSize(QStringLiteral("siz_medium_normal_button_height")));
    // The theme width is only a lower limit: with a theme width of 80 and getMinWidth() of 95 the
    // hint is 95 wide. The 0 leaves the theme height as it is.
    return size.expandedTo(QSize(getMinWidth(), 0));
}

} // namespace Wg
