#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createParameterTablesPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Parameter tables"),
        QStringLiteral("Tables whose rows are parameters, edited in place by delegates that open "
                       "the matching input cell, read and written by item id."),
        pParent);
    pPage->addPlaceholder(QStringLiteral(
        "Parameter tables: an algorithmic order's parameters (limit price, quantity, participation "
        "rate, start and end time \"09:30:00 - 14:57:00\") edited in place by their cell delegates "
        "and read back by item id, the row filter pop-up, and a list of watched securities whose "
        "entries can be deleted."));
    return pPage;
}
