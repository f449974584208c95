#include "CustomWidget/Buttons/CTabButton.h"

namespace Wg {

namespace {

// The two looks, built once when the library loads.
const CButtonColor kUncheckedBackground(QStringLiteral("clr_list_view_border"));
const CButtonColor kCheckedBackground(QStringLiteral("clr_dock_tab_active"));
const CButtonColor kUncheckedText(QStringLiteral("clr_radio_tab_btn_normal"),
                                  QStringLiteral("clr_radio_tab_btn_hover"),
                                  QStringLiteral("clr_radio_tab_btn_checked"),
                                  QStringLiteral("clr_radio_tab_btn_normal"));
const CButtonColor kCheckedText(QStringLiteral("clr_radio_tab_btn_checked"));

const CButtonColor &background(bool bChecked)
{
    return bChecked ? kCheckedBackground : kUncheckedBackground;
}

} // namespace

CTabButton::CTabButton(int nId, QWidget *pParent, bool bChecked)
    : CPushButton(background(bChecked), nId, pParent)
    , m_bChecked(bChecked)
{
    applyLook();
}

CTabButton::~CTabButton() = default;

void CTabButton::setChecked(bool bChecked)
{
    m_bChecked = bChecked;
    setButtonColor(background(bChecked));
    applyLook();
}

void CTabButton::applyLook()
{
    setTextColorKey(m_bChecked ? kCheckedText : kUncheckedText);
    setTextFontKey(m_bChecked ? QStringLiteral("fnt_default_normal_heavy_fix")
                              : QStringLiteral("fnt_default_normal_fix"));
}

void CTabButton::paintEvent(QPaintEvent *pEvent)
{
    CPushButton::paintEvent(pEvent);
}

} // namespace Wg
