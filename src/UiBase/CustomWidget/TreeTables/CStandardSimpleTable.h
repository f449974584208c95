#pragma once

// A standard table for short lists: every menu entry but "清除筛选", whole-row
// single selection, no column filters and fixed column order.

#include "TreeTables/CStandardTable.h"

namespace Wg {

class CStandardSimpleTable : public CStandardTable
{
public:
    // Every menu entry but the one that clears filters (0x1EF).
    static constexpr int kMenuFlags = MenuFlag_All & ~MenuFlag_ClearFilter;

    CStandardSimpleTable(int nId, QWidget *pParent);
    ~CStandardSimpleTable() override;

    // The simple tables' behaviour bits over an engine's flags: whole rows
    // and header sorting on; column filters, moving columns and several
    // selected rows off; every other bit kept.
    static EBaseTableFlags simpleFlags(EBaseTableFlags flags);
};

} // namespace Wg
