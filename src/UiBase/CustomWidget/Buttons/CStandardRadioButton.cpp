#include "CustomWidget/Buttons/CStandardRadioButton.h"

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CStandardRadioButton::CStandardRadioButton(const QString &qsText, int nId, QWidget *pParent,
                                           bool bScale)
    : CRadioButton(qsText, nId, pParent)
    , m_bScale(bScale)
{
    setStandardStyleSheet();
    resize(sizeHint());
}

CStandardRadioButton::~CStandardRadioButton() = default;

void CStandardRadioButton::setStandardStyleSheet()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    auto sheet = [pRes](const char *szKey) { return pRes->getImageSheet(QLatin1String(szKey)); };
    const QString qsIndicator
        = QString::number(pRes->getSize(QStringLiteral("siz_radio_button_indicator")));
    QString qs = QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; } ")
                     .arg(qsIndicator);
    qs += QStringLiteral("QRadioButton::indicator:unchecked { ")
        + sheet("img_radio_button_unchecked") + QStringLiteral("; } ");
    qs += QStringLiteral("QRadioButton::indicator:unchecked:disabled { ")
        + sheet("img_radio_button_unchecked_d") + QStringLiteral("; } ");
    qs += QStringLiteral("QRadioButton::indicator:checked { ") + sheet("img_radio_button_checked")
        + QStringLiteral("; } ");
    qs += QStringLiteral("QRadioButton::indicator:checked:disabled { ")
        + sheet("img_radio_button_checked_d") + QStringLiteral("; } ");
    // The store's font sheet is a list of declarations, not a "font:" shorthand value.
    qs += QStringLiteral("QRadioButton { ")
        + pRes->getFontSheet(pRes->getFont(QStringLiteral("fnt_default_normal")))
        + QStringLiteral(" color: ")
        + pRes->getColorSheetByKey(QStringLiteral("clr_radio_button_text"))
        + QStringLiteral("; } ");
    // Theme paths written on Windows may carry backslashes, which style sheets do not read.
    qs.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (qs == styleSheet())
        return;
    setStyleSheet(qs);
    updateGeometry();
}

void CStandardRadioButton::resetStyleSheet()
{
    setStandardStyleSheet();
}

void CStandardRadioButton::themeChanged()
{
    setStandardStyleSheet();
    update();
}

void CStandardRadioButton::scaleChanged()
{
    if (!m_bScale)
        return;
    setStandardStyleSheet();
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    resize(pRes->getSize(QStringLiteral("siz_std_radio_btn")),
           pRes->getSize(QStringLiteral("siz_std_radio_btn_height")));
}

} // namespace Wg
