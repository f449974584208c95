#pragma once

// The gallery's pages, one per subsystem, each built by its own factory in its
// own file (PageFoundation.cpp, PageParameterCells.cpp ...).
//
// To fill a page, edit only its Page<Name>.cpp: build a CGalleryPage, add
// titled sections with addSection() and create the widgets inside each
// section's body (it has no layout yet: give it one), then return the page.
// Every Wg widget on a page delivers its event records to the page host, which shows them in
// the window's event log. A new page needs a factory declared here and one row
// in the table of GalleryPages.cpp.
//
//     QWidget *createTimeLinePage(QWidget *pParent)
//     {
//         auto *pPage = new CGalleryPage(QStringLiteral("Time line"),
//                                        QStringLiteral("One sentence on the page."), pParent);
//         QWidget *pBody = pPage->addSection(QStringLiteral("Trading day"),
//                                            QStringLiteral("09:30 to 15:00, zoom with the
//                                            wheel"));
//         auto *pLayout = new QVBoxLayout(pBody);
//         pLayout->addWidget(new Wg::CTimeLineWidget(/* ... */ pBody));
//         return pPage;
//     }

#include <QString>
#include <QVector>

class QWidget;

using GalleryPageFactory = QWidget *(*)(QWidget *pParent);

struct GalleryPageInfo
{
    QString qsTitle;
    GalleryPageFactory pFactory = nullptr;
};

// The pages in the order the window lists them.
const QVector<GalleryPageInfo> &galleryPages();
// The title as a file-name part: "Buttons, lists and tool bars" gives
// "buttons-lists-and-tool-bars".
QString galleryPageSlug(const QString &qsTitle);

QWidget *createFoundationPage(QWidget *pParent);
QWidget *createParameterCellsPage(QWidget *pParent);
QWidget *createParameterTablesPage(QWidget *pParent);
QWidget *createTreeTablesPage(QWidget *pParent);
QWidget *createTimeLinePage(QWidget *pParent);
QWidget *createNavigationTreesPage(QWidget *pParent);
QWidget *createWindowsPanelsPage(QWidget *pParent);
QWidget *createButtonsToolBarsPage(QWidget *pParent);
QWidget *createDialogsWebPage(QWidget *pParent);
