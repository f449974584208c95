#include "CustomWidget/Buttons/CTabRadio.h"

#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// Nine-grid insets of the two pictures, in source pixels.
const int kInsetH = 1;
const int kInsetV = 3;

QString imageKey(bool bChecked)
{
    return bChecked ? QStringLiteral("img_radio_tab_btn_checked")
                    : QStringLiteral("img_radio_tab_btn_unchecked");
}

} // namespace

CTabRadio::CTabRadio(int nId, QWidget *pParent, bool bChecked)
    : CPushButton(imageKey(bChecked), nId, kInsetH, kInsetV, kInsetH, kInsetV, pParent)
    , m_bChecked(bChecked)
{
    applyLook();
}

CTabRadio::~CTabRadio() = default;

void CTabRadio::setChecked(bool bChecked)
{
    m_bChecked = bChecked;
    setJiuGongImage(imageKey(bChecked), kInsetH, kInsetV, kInsetH, kInsetV);
    applyLook();
}

void CTabRadio::applyLook()
{
    if (m_bChecked) {
        setTextColorKey(CButtonColor(QStringLiteral("clr_radio_tab_btn_checked")));
        setTextFontKey(QStringLiteral("fnt_default_normal_heavy_fix"));
    } else {
        setTextColorKey(CButtonColor(QStringLiteral("clr_radio_tab_btn_normal"),
                                     QStringLiteral("clr_radio_tab_btn_hover"),
                                     QStringLiteral("clr_radio_tab_btn_checked"),
                                     QStringLiteral("clr_radio_tab_btn_normal")));
        setTextFontKey(QStringLiteral("fnt_default_normal_fix"));
    }
}

void CTabRadio::paintEvent(QPaintEvent *pEvent)
{
    CPushButton::paintEvent(pEvent);
    QPainter painter(this);
    painter.setPen(*CSingletonT<CUiResource>::instance()->getColor(
        QStringLiteral("clr_radio_tab_btn_border")));
    painter.drawLine(0, 0, 0, height());
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

} // namespace Wg
