/*
 * Builds a gallery page that so far consists of its title, a summary and one placeholder text
 * describing the tables, and returns it; pParent is handed to the page's constructor, and no table
 * is created in this function.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createTreeTablesPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Tree and standard tables"),
        QStringLiteral("A tree table with folding, lazily filled rows and a saved column layout, "
                       "and ready-styled standard tables over two table engines."),
        pParent);
    pPage->addPlaceholder(QStringLiteral(
        "Tree and standard tables: positions by account, market and security with folding, lazily "
        "filled rows, the setting menu and a saved column layout; a normal table of orders and a "
        "high-performance table of a million quotes with sorting, column filters and CSV export; "
        "the column setting list and tables chosen by radio buttons."));
    return pPage;
}
