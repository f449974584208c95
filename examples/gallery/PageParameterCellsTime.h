#pragma once

// The time cells, the completing code edit and the multiple-choice combo box
// on the Parameter cells page (PageParameterCellsTime.cpp): an optional start
// time, a trading session as a period or an elapsed time, a plain time edit,
// a security code edit completing over a small list of A shares, and the
// order types as a multiple choice. Ids: 5xx time cells, 6xx the other two.

class CGalleryPage;
class QWidget;

namespace ParameterCellsPage {

// Adds the "Time cells" and "Completing edit and multiple choice" sections to
// the page and returns the body of the first of them.
QWidget *addTimeAndChoiceSections(CGalleryPage *pPage);

} // namespace ParameterCellsPage
