// Menus: the context-menu style sheet and the theme font, rebuilt on notices,
// a caller's own sheet left alone, themed sub-menus.

#include <QtTest>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CMenu.h"
#include "ThemeStore/CStyleSheetCenter.h"
#include "ThemeStore/CUiResource.h"
#include "common/TestCommon.h"

using namespace Wg;

// Checks that a menu follows the shared theme resource while it is alive. Each test builds a menu,
// changes the theme, scale or font setting if needed, and compares the menu with what the style
// sheet centre or resource returns at that moment, not with fixed values. The theme is reset both
// before and after each test, so the first one also starts from a known state.
class tst_CMenu : public QObject
{
    Q_OBJECT

private slots:
    void init() { WgTest::resetTheme(); }
    void cleanup() { WgTest::resetTheme(); }

    void styleSheet_isContextMenuStyle();
    void themeChange_restyles();
    void scaleChange_refreshesFont();
    void callerStyleSheet_isKept();
    void subMenu_isThemedChild();
};

void tst_CMenu::styleSheet_isContextMenuStyle()
{
    CMenu menu;
    QCOMPARE(menu.styleSheet(), CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr));
    QCOMPARE(menu.font().pixelSize(),
             Wg::uiResource()->getFont(QStringLiteral("fnt_default_normal"))->pixelSize());
}

void tst_CMenu::themeChange_restyles()
{
    CMenu menu(QStringLiteral("Layout"));
    const QString qsLight = menu.styleSheet();
    WgTest::resetTheme(QStringLiteral("dark"));
    // Both checks matter: this one proves the sheet changed, the next that it changed to the
    // current theme's sheet.
    QVERIFY(menu.styleSheet() != qsLight);
    QCOMPARE(menu.styleSheet(), CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr));
    QCOMPARE(menu.title(), QStringLiteral("Layout"));
}

void tst_CMenu::scaleChange_refreshesFont()
{
    CMenu menu;
    const int nBefore = menu.font().pixelSize();
    Wg::uiResource()->setScale(2.0);
    QCOMPARE(menu.font().pixelSize(),
             Wg::uiResource()->getFont(QStringLiteral("fnt_default_normal"))->pixelSize());
    QVERIFY(menu.font().pixelSize() > nBefore);
    // The scale is still 2.0 here, yet the fixed font must bring back the pixel size measured
    // before scaling.
    Wg::uiResource()->setFixFont(true);
    QCOMPARE(menu.textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    QCOMPARE(menu.font().pixelSize(), nBefore);
}

void tst_CMenu::callerStyleSheet_isKept()
{
    CMenu menu;
    const QString qsOwn = QStringLiteral("QMenu{background:black;}");
    menu.setStyleSheet(qsOwn);
    // The theme has to change after the caller's sheet is set, or the test would not show that a
    // restyle leaves it alone.
    WgTest::resetTheme(QStringLiteral("dark"));
    QCOMPARE(menu.styleSheet(), qsOwn);
}

void tst_CMenu::subMenu_isThemedChild()
{
    CMenu menu;
    // Set before the sub-menu is created, because the test expects addSubMenu() to hand the
    // parent's key on.
    menu.setTextFontKey(QStringLiteral("fnt_default_bold"));
    CMenu *pSub = menu.addSubMenu(QStringLiteral("Export"));
    QVERIFY(pSub);
    QCOMPARE(pSub->parent(), &menu);
    QCOMPARE(pSub->title(), QStringLiteral("Export"));
    QCOMPARE(pSub->textFontKey(), QStringLiteral("fnt_default_bold"));
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->menu(), pSub);
    QCOMPARE(pSub->styleSheet(), CStyleSheetCenter::getStyle(SS_ContextMenu, nullptr));
}

QTEST_MAIN(tst_CMenu)
#include "tst_cmenu.moc"
