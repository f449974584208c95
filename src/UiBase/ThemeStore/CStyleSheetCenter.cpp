/*
 * Fills a fixed style sheet template for each known control kind with colours that the CUiResource
 * singleton holds at the moment of the call. The result is plain text that nothing refreshes, so a
 * caller has to ask again and reapply it after a theme change. A colour key the theme lacks still
 * yields valid text, because CUiResource answers with its neutral colour.
 */
#include "ThemeStore/CStyleSheetCenter.h"

#include "ThemeStore/CUiResource.h"

namespace Wg {

QString CStyleSheetCenter::getStyle(const SS_ControlType &eType, void *)
{
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    auto c = [pRes](const char *szKey) { return pRes->getColorSheetByKey(QLatin1String(szKey)); };
    switch (eType) {
    case SS_TreeTable:
        // The arguments are numbered by position and a place may occur more than once: %4 colours
        // both the view's selection and the selected item, %8 both header borders. Inserting an
        // argument in the middle shifts all later numbers.
        return QStringLiteral(
                   "QTreeView{background-color:%1;color:%2;border:none;"
                   "alternate-background-color:%3;selection-background-color:%4;"
                   "selection-color:%2;outline:0;}"
                   "QTreeView::item:hover{background-color:%5;}"
                   "QTreeView::item:selected{background-color:%4;}"
                   "QHeaderView::section{background-color:%6;color:%7;border:none;"
                   "border-right:1px solid %8;border-bottom:1px solid %8;padding:0 4px;}")
            .arg(c("clr_table_bg"), c("clr_table_text"), c("clr_table_alternate_bg"),
                 c("clr_table_selected_bg"), c("clr_table_hover_bg"), c("clr_table_header_bg"),
                 c("clr_table_header_text"), c("clr_table_grid"));
    case SS_TreeTableVerticalHeader:
        return QStringLiteral("QHeaderView{background-color:%1;border:none;}"
                              "QHeaderView::section{background-color:%1;color:%2;border:none;"
                              "border-bottom:1px solid %3;}")
            .arg(c("clr_table_header_bg"), c("clr_table_header_text"), c("clr_table_grid"));
    case SS_ExpandTree:
        // A QWidget selector also matches subclasses, so child widgets of the styled one take
        // these colours too.
        return QStringLiteral("QWidget{background-color:%1;color:%2;}")
            .arg(c("clr_bg_widget"), c("clr_text_default"));
    case SS_ContextMenu:
        return QStringLiteral("QMenu{background-color:%1;color:%2;border:1px solid %3;padding:2px;}"
                              "QMenu::item{padding:4px 24px 4px 16px;background:transparent;}"
                              "QMenu::item:selected{background-color:%4;color:%5;}"
                              "QMenu::item:disabled{color:%6;}"
                              "QMenu::separator{height:1px;background:%3;margin:2px 6px;}")
            .arg(c("clr_menu_bg"), c("clr_menu_text"), c("clr_menu_border"), c("clr_menu_hover_bg"),
                 c("clr_menu_hover_text"), c("clr_text_disabled"));
    }
    // Reached by a value outside the enumerators, such as 12 cast to the type.
    return QString();
}

} // namespace Wg
