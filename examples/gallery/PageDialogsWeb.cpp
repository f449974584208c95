/*
 * Builds the page for dialogs and web content from its heading texts and a single placeholder.
 */
#include "CGalleryPage.h"
#include "GalleryPages.h"

// The signature has to match GalleryPageFactory, since the page table stores this function's
// address; hence the plain QWidget result.
QWidget *createDialogsWebPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Dialogs and web content"),
        QStringLiteral("The embedded web view, the reserved-message dialog built on it, and the "
                       "dialogs that change or confirm a trading or fund password."),
        pParent);
    pPage->addPlaceholder(QStringLiteral(
        "Dialogs and web content: the embedded web view showing a local page, the reserved-message "
        "dialog built on it, and the dialogs that change or confirm a trading or fund password "
        "(the password record goes to the caller and is never logged)."));
    return pPage;
}
