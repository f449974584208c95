#include "CGalleryPage.h"
#include "GalleryPages.h"

QWidget *createFoundationPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(QStringLiteral("Foundation"),
                                   QStringLiteral("The platform every widget stands on: the theme "
                                                  "store, the event chain and the base widgets."),
                                   pParent);
    pPage->addPlaceholder(QStringLiteral(
        "Foundation: the theme's colours, fonts and sizes as swatches, a button whose event "
        "records climb the widget tree into the log below, and the base widgets (push buttons, "
        "line edits with unit labels, check boxes, radio buttons, combo boxes and message tips)."));
    return pPage;
}
