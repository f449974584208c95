/*
 * Holds the table that pairs each page title with its factory, and turns titles into file-name
 * parts. The table is built on the first call and shared by reference afterwards; a row's position
 * serves as the page's index in the window.
 */
#include "GalleryPages.h"

#include <QRegularExpression>

const QVector<GalleryPageInfo> &galleryPages()
{
    static const QVector<GalleryPageInfo> pages = {
        { QStringLiteral("Foundation"), &createFoundationPage },
        { QStringLiteral("Parameter cells"), &createParameterCellsPage },
        { QStringLiteral("Parameter tables"), &createParameterTablesPage },
        { QStringLiteral("Tree and standard tables"), &createTreeTablesPage },
        { QStringLiteral("Time line"), &createTimeLinePage },
        { QStringLiteral("Navigation trees"), &createNavigationTreesPage },
        { QStringLiteral("Windows and panels"), &createWindowsPanelsPage },
        { QStringLiteral("Buttons, lists and tool bars"), &createButtonsToolBarsPage },
        { QStringLiteral("Dialogs and web content"), &createDialogsWebPage },
    };
    return pages;
}

QString galleryPageSlug(const QString &qsTitle)
{
    static const QRegularExpression reNonWord(QStringLiteral("[^a-z0-9]+"));
    QString qs = qsTitle.toLower();
    // A whole run of other characters becomes one dash, non-ASCII letters included: "(Time) line!"
    // turns into "-time-line-", and the trimming below leaves "time-line".
    qs.replace(reNonWord, QStringLiteral("-"));
    while (qs.startsWith(QLatin1Char('-')))
        qs.remove(0, 1);
    while (qs.endsWith(QLatin1Char('-')))
        qs.chop(1);
    return qs;
}
