#pragma once

// The entries of a table engine's setting menu (right click on the table or
// its header), one bit each; 0x1FF asks for every entry. The menu lists the
// entries in bit order, a separator after the layout and the row entries.

#include <QFlags>

namespace Wg {

enum EBaseTableMenuFlag {
    MenuFlag_None = 0,
    // "锁定布局" / "解锁布局": while locked, columns can be neither resized nor moved.
    MenuFlag_LockLayout = 0x1,
    // "调整列宽": every shown column fitted to its header and the rows in view.
    MenuFlag_AdjustColumnWidth = 0x2,
    // "调整行高": the row height pop-up (CBaseTableRowSettingWidget).
    MenuFlag_RowHeight = 0x4,
    // "列设置": a sub-menu with one check entry per column (shown/hidden).
    MenuFlag_ColumnSetting = 0x8,
    // "清除筛选": drops every column's value filter.
    MenuFlag_ClearFilter = 0x10,
    // "导出数据": asks for a file name and exports the shown rows as CSV.
    MenuFlag_Export = 0x20,
    // "复制数据": copies the selected rows as tab-separated text.
    MenuFlag_Copy = 0x40,
    // "取消排序": back to the order the rows were given in.
    MenuFlag_ClearSort = 0x80,
    // "恢复默认布局": column widths, order and visibility as first set up.
    MenuFlag_ResetLayout = 0x100,
    MenuFlag_All = 0x1FF,
};

Q_DECLARE_FLAGS(EBaseTableMenuFlags, EBaseTableMenuFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EBaseTableMenuFlags)

} // namespace Wg
