#pragma once

// The "Parameter cells" page's parts: one function per group of sections,
// each in its own file PageParameterCells<Group>.cpp, plus the small helpers
// they share. To add a group: declare its function and its id block here,
// write it in a new file, and call it from createParameterCellsPage
// (PageParameterCells.cpp). Ids go out as param1 of every record, so the
// event log tells which cell sent it.

#include <QString>

#include <initializer_list>

#include "CoreWidgets/CSimpleTextWidget.h"

class CGalleryPage;
class QGridLayout;
class QWidget;

namespace ParameterCellsPage {

// Cell ids, one block of a hundred per group.
enum EId {
    // 1xx order ticket (PageParameterCellsOrder.cpp)
    Id_OrderPrice = 101,
    Id_Quantity = 102,
    Id_StopPrice = 103,
    Id_Amount = 104,
    // 2xx constant keyboard (PageParameterCellsKeyboard.cpp)
    Id_KeyboardQuantity = 201,
    Id_KeyboardLots = 202,
    // 3xx range cells, 4xx check cells, 5xx time cells, 6xx completing edit
    // and multiple-choice combo box: reserved for their groups.
};

// A muted note in the page's secondary text colour.
Wg::CSimpleTextWidget *note(const QString &qsText, QWidget *pParent);
// A grid on a section body: widgets in column 0, notes in column 1.
QGridLayout *cellGrid(QWidget *pBody);
// Appends a row: the widgets left to right, then a note; returns the note.
Wg::CSimpleTextWidget *addCellRow(QGridLayout *pGrid, std::initializer_list<QWidget *> listWidgets,
                                  const QString &qsNote);

void addOrderSections(CGalleryPage *pPage);
void addKeyboardSections(CGalleryPage *pPage);

} // namespace ParameterCellsPage
