#pragma once

// Behaviour switches of the table engines, read with IBaseTable::flag() and
// written with setFlag(). A switch not listed here is kept but does nothing.

#include <QFlags>

namespace Wg {

enum EBaseTableFlag {
    TableFlag_None = 0,
    // Columns can be resized by dragging a header border.
    TableFlag_ColumnResizable = 0x1,
    // The last column takes the width left over.
    TableFlag_StretchLastColumn = 0x2,
    // A click selects the whole row (else single cells).
    TableFlag_SelectRows = 0x4,
    // Each header section has a filter mark that opens the column's value filter.
    TableFlag_ColumnFilter = 0x8,
    // Odd and even rows have different backgrounds.
    TableFlag_OddEvenRows = 0x10,
    // A statistics row is shown under the rows (setStatTexts).
    TableFlag_StatRow = 0x20,
    // Columns can be reordered by dragging their header.
    TableFlag_ColumnMovable = 0x40,
    // Copied text starts with a line of the column titles.
    TableFlag_CopyWithHeader = 0x80,
    // A first column of row numbers (1-based, in display order).
    TableFlag_RowNumbers = 0x100,
    // Several rows can be selected (Ctrl and Shift clicks, Ctrl+A).
    TableFlag_MultiSelection = 0x200,
    // A click on a column header sorts: ascending, descending, none in turn.
    TableFlag_HeaderSort = 0x200000,
};

Q_DECLARE_FLAGS(EBaseTableFlags, EBaseTableFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EBaseTableFlags)

// What a new engine starts with.
constexpr int kDefaultTableFlags = TableFlag_ColumnResizable | TableFlag_StretchLastColumn
    | TableFlag_ColumnFilter | TableFlag_ColumnMovable | TableFlag_CopyWithHeader
    | TableFlag_MultiSelection;

} // namespace Wg
