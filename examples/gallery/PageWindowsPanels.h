#pragma once

// Shared pieces of the Windows and panels page: quote data, a themed quote
// table, page buttons, and the builders of the page's sections.

#include <QString>

class QTableView;
class QWidget;
class CGalleryPage;

#include "GalleryWidgets.h"

namespace WindowsPanels {

// A table of A-share quotes (code, name, last, change) in the theme's colours;
// nRows up to the eight sample rows, more repeat them.
QTableView *quoteTable(int nRows, QWidget *pParent);
// A table of positions (code, name, quantity in shares, cost).
QTableView *positionTable(QWidget *pParent);
// The gallery's shared button and scale helpers, under this page's names.
using GalleryWidgets::button;
using GalleryWidgets::scaled;

void addWindowSection(CGalleryPage *pPage);
void addSidePanelSection(CGalleryPage *pPage);
void addSplitSections(CGalleryPage *pPage);
void addMaskSection(CGalleryPage *pPage);
void addDecorationSections(CGalleryPage *pPage);

} // namespace WindowsPanels
