/*
 * Turns a CScrollBar into the table variant by replacing its thickness key and its five colour
 * keys. The base constructor has already applied its defaults, and each setter here rebuilds the
 * sheet.
 */
#include "CoreWidgets/CStandScrollBar.h"

namespace Wg {

CStandScrollBar::CStandScrollBar(int nId, Qt::Orientation orientation, QWidget *pParent)
    : CScrollBar(nId, orientation, pParent)
{
    setObjectName(QStringLiteral("stand_scroll_bar"));
    setThicknessKey(QStringLiteral("siz_stand_scrollbar_width"));
    setScrollStyleSheet(
        QStringLiteral("ic_clr_scrollbar_background"), QStringLiteral("ic_clr_scrollbar_normal"),
        QStringLiteral("ic_clr_scrollbar_hover"), QStringLiteral("ic_clr_scrollbar_press"),
        QStringLiteral("ic_clr_addsub_page_scrollbar_press"));
}

CStandScrollBar::~CStandScrollBar() = default;

} // namespace Wg
