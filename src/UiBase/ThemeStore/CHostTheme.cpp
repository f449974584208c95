#include "ThemeStore/CHostTheme.h"

#include <QApplication>
#include <QWidget>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

QColor themeColor(const char *pszKey)
{
    return *CSingletonT<CUiResource>::instance()->getColor(QLatin1String(pszKey));
}

} // namespace

CHostTheme::CHostTheme(QWidget *pTarget, QObject *pOwner)
    : QObject(pOwner)
    , m_pTarget(pTarget)
    , m_bApplication(pTarget == nullptr)
{
    reapply();
}

CHostTheme *CHostTheme::follow(QWidget *pTarget)
{
    QObject *pOwner = pTarget ? static_cast<QObject *>(pTarget) : qApp;
    return new CHostTheme(pTarget, pOwner);
}

QPalette CHostTheme::themePalette()
{
    const QColor text = themeColor("clr_text_default");
    const QColor button = themeColor("clr_host_control_bg");
    const QColor border = themeColor("clr_host_control_border");

    QPalette pal;
    pal.setColor(QPalette::Window, themeColor("clr_bg_widget"));
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, themeColor("clr_table_bg"));
    pal.setColor(QPalette::AlternateBase, themeColor("clr_table_alternate_bg"));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::BrightText, themeColor("clr_rise"));
    pal.setColor(QPalette::Highlight, themeColor("clr_accent"));
    pal.setColor(QPalette::HighlightedText, themeColor("clr_host_accent_text"));
    pal.setColor(QPalette::ToolTipBase, themeColor("clr_menu_bg"));
    pal.setColor(QPalette::ToolTipText, themeColor("clr_menu_text"));
    pal.setColor(QPalette::PlaceholderText, themeColor("clr_host_muted_text"));
    pal.setColor(QPalette::Link, themeColor("clr_accent"));
    // Styles draw frames and bevels from these.
    pal.setColor(QPalette::Light, button.lighter(110));
    pal.setColor(QPalette::Midlight, button);
    pal.setColor(QPalette::Mid, border);
    pal.setColor(QPalette::Dark, border.darker(120));
    pal.setColor(QPalette::Shadow, border.darker(160));
    const QColor disabled = themeColor("clr_text_disabled");
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        pal.setColor(QPalette::Disabled, role, disabled);
    return pal;
}

void CHostTheme::apply(QWidget *pTarget)
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QString qsFontKey
        = pRes->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false);
    const QFont font = *pRes->getFont(qsFontKey);
    if (!pTarget) {
        QApplication::setPalette(themePalette());
        QApplication::setFont(font);
        return;
    }
    pTarget->setPalette(themePalette());
    pTarget->setAutoFillBackground(true);
    pTarget->setFont(font);
}

void CHostTheme::reapply()
{
    if (m_bApplication) {
        apply(nullptr);
        return;
    }
    if (m_pTarget)
        apply(m_pTarget);
}

} // namespace Wg
