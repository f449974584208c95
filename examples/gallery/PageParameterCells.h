#pragma once

// The "Parameter cells" page's parts: one function per group of sections,
// each in its own file PageParameterCells<Group>.cpp, plus the small helpers
// they share. To add a group: declare its function and its id block here,
// write it in a new file, and call it from createParameterCellsPage
// (PageParameterCells.cpp). Ids go out as param1 of every record, so the
// event log tells which cell sent it.

#include <QString>

#include <initializer_list>

#include <QLabel>

#include "ThemeStore/CUiResourceChangeHandler.h"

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

// A note in the page's secondary text colour and font, wrapped to the width
// the page gives it, so no note makes the page wider than its window.
class CPageNote : public QLabel, public Wg::CUiResourceChangeHandler
{
public:
    CPageNote(const QString &qsText, QWidget *pParent);
    void themeChanged() override;
    void setFixFont() override;
    void scaleChanged() override;
};

CPageNote *note(const QString &qsText, QWidget *pParent);
// Fixes pWidget's width to nWidth pixels at 100 %, following the display
// scale; with bThemeHeight its height too, to "siz_operation_cell_height".
void keepScaledWidth(QWidget *pWidget, int nWidth, bool bThemeHeight = false);
// A grid on a section body: widgets in column 0, notes in column 1.
QGridLayout *cellGrid(QWidget *pBody);
// Appends a row: the widgets left to right, then a note; returns the note.
CPageNote *addCellRow(QGridLayout *pGrid, std::initializer_list<QWidget *> listWidgets,
                      const QString &qsNote);

void addOrderSections(CGalleryPage *pPage);
void addKeyboardSections(CGalleryPage *pPage);

} // namespace ParameterCellsPage
