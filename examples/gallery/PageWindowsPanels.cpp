/*
 * Builds a gallery page holding a title, a summary and one placeholder text about windows and
 * panels, then returns it; pParent is handed to the page's constructor, and none of the windows
 * described is opened in this function.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createWindowsPanelsPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Windows and panels"),
        QStringLiteral("Frameless top-level windows with their own frame, a floater tool window, "
                       "sliding side panels, splitters and loading masks."),
        pParent);
    pPage->addPlaceholder(
        QStringLiteral("Windows and panels: a frameless order window with its own frame, resizing "
                       "and maximising, a floater tool window, a sliding side panel with its "
                       "navigation bar, split button containers and splitter lines, a loading mask "
                       "over a quote table, and highlight and nine-grid image widgets."));
    return pPage;
}
