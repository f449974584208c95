/*
 * Applies a theme font and a style sheet to a menu through resetStyle(), which the constructor, a
 * new font key and each resource notice all run.
 */
#include "CoreWidgets/CMenu.h"

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

CMenu::CMenu(QWidget *pParent)
    : CMenu(QString(), pParent)
{
}

CMenu::CMenu(const QString &qsTitle, QWidget *pParent)
    : QMenu(qsTitle, pParent)
    , m_qsFontKey(QStringLiteral("fnt_default_normal"))
{
    setObjectName(QStringLiteral("core_menu"));
    resetStyle();
}

CMenu::~CMenu() = default;

CMenu *CMenu::addSubMenu(const QString &qsTitle)
{
    CMenu *pMenu = new CMenu(qsTitle, this);
    // The sub-menu starts with the default key, so it takes over this menu's key here; later
    // changes to this menu's key are not passed down.
    pMenu->setTextFontKey(m_qsFontKey);
    addMenu(pMenu);
    return pMenu;
}

void CMenu::setTextFontKey(const QString &qsKey)
{
    if (qsKey.isEmpty() || qsKey == m_qsFontKey)
        return;
    m_qsFontKey = qsKey;
    resetStyle();
}

void CMenu::setFixFont()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    const QString qsKey = pRes->registerCustomFontKey(m_qsFontKey, false);
    if (pRes->hasKey(qsKey))
        m_qsFontKey = qsKey;
    resetStyle();
}

void CMenu::themeChanged()
{
    resetStyle();
}

void CMenu::scaleChanged()
{
    resetStyle();
}

void CMenu::resetStyle()
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    setFont(*pRes->getFont(m_qsFontKey));
    // On the constructor's call both strings are still empty, so the first sheet goes on. The font
    // above is set even when a caller's sheet ends the method here.
    if (styleSheet() != m_qsOwnSheet)
        return;
    m_qsOwnSheet = CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr);
    setStyleSheet(m_qsOwnSheet);
}

} // namespace Wg
