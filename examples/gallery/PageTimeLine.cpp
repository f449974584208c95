/*
 * Builds a gallery page from a title, a summary and one placeholder text, with no widgets of its
 * own, and returns it to the caller, whose pParent goes to the page's constructor.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createTimeLinePage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Time line"),
        QStringLiteral("A time axis over a trading day or any span, with zoom, scrolling, "
                       "following of new data and an overview strip."),
        pParent);
    pPage->addPlaceholder(
        QStringLiteral("Time line: a trading day from 09:30 to 15:00 with the midday break, "
                       "executions arriving live and followed by auto-scroll, zoom from the whole "
                       "day down to seconds, and the overview strip with its draggable window."));
    return pPage;
}
