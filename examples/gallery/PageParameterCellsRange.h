#pragma once

// The range and check cells on the Parameter cells page
// (PageParameterCellsRange.cpp): a price band and a quantity band as range
// cells, a trigger condition with the "≤" / "≥" sign and an optional stop
// distance in 元 or % as check cells. Cell ids: 3xx range, 4xx check.

class CGalleryPage;
class QWidget;

namespace ParameterCellsPage {

// Adds the "Range cells" and "Check cells" sections to the page and returns
// the body of the first of them.
QWidget *addRangeAndCheckSections(CGalleryPage *pPage);

} // namespace ParameterCellsPage
