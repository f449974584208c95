/*
 * Builds a page from a title, a summary and one placeholder text; galleryPages() hands out the
 * factory's address.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createButtonsToolBarsPage(QWidget *pParent)
{
    // The navigation and window title use the table's own copy of this title, so a renamed page
    // needs both changed.
    auto *pPage = new CGalleryPage(
        QStringLiteral("Buttons, lists and tool bars"),
        QStringLiteral("Button lists with scroll arrows, self-folding tool bars, combo and "
                       "drop-down buttons, radio groups and tab controls."),
        pParent);
    pPage->addPlaceholder(QStringLiteral(
        "Buttons, lists and tool bars: a vertical list of market tab buttons with scroll arrows, a "
        "tool bar of order actions that folds its tools behind a tip, a buy / sell combo push "
        "button, drop-down button groups, check-box choosers, segmented buttons, a radio group of "
        "order types and tab controls."));
    return pPage;
}
