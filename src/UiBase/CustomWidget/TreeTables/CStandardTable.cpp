/*
 * Applies the standard theme with the coloured header at construction and on a theme change, and
 * gives both scroll bars their colours.
 */
#include "TreeTables/CStandardTable.h"

#include "CoreWidgets/CStandScrollBar.h"
#include "TreeTables/StandardTableTheme.h"

namespace Wg {

namespace {

// The engine's scroll bars: vertical and horizontal.
constexpr int kScrollBarCount = 2;

} // namespace

CStandardTable::CStandardTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags)
    : CBaseNormalTable(nId, pParent, menuFlags)
{
    CStandardTable::themeChanged();
    // Or-ed into the existing flags, so the defaults set by the base class stay.
    setFlag(flag() | TableFlag_HeaderSort);
}

CStandardTable::~CStandardTable() = default;

void CStandardTable::themeChanged()
{
    StandardTableTheme::apply(this, StandardTableTheme::HeaderFace_Colors);
    update();
}

void CStandardTable::setScrollStyle()
{
    for (int i = 0; i < kScrollBarCount; ++i) {
        // A bar that is null is skipped. The colours are passed as theme keys, not as colour
        // values.
        if (CStandScrollBar *pBar = scrollBar(i))
            pBar->setScrollStyleSheet(QStringLiteral("ic_clr_scrollbar_background"),
                                      QStringLiteral("ic_clr_scrollbar_normal"),
                                      QStringLiteral("ic_clr_scrollbar_hover"),
                                      QStringLiteral("ic_clr_scrollbar_press"),
                                      QStringLiteral("ic_clr_addsub_page_scrollbar_press"));
    }
}

} // namespace Wg
