/*
 * Builds a gallery page that consists of a title, a description and one placeholder text, and
 * creates no tree widgets. The page is a child of the given parent and is returned as a plain
 * QWidget.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createNavigationTreesPage(QWidget *pParent)
{
    auto *pPage
        = new CGalleryPage(QStringLiteral("Navigation trees"),
                           QStringLiteral("A navigator of nested entries with one selected entry, "
                                          "an expandable tree of nodes and tree entry widgets."),
                           pParent);
    pPage->addPlaceholder(
        QStringLiteral("Navigation trees: a navigator of terminal functions (trade, query, "
                       "strategies, settings) with one selected entry, an expand tree of accounts "
                       "and sub-accounts, and tree item widgets with icons and counts."));
    return pPage;
}
