#pragma once

// The ready-styled normal table: CBaseNormalTable with the standard theme
// keys (re-applied on every theme change), the themed scroll bars and header
// sorting on (TableFlag_HeaderSort).

#include "CoreWidgets/CBaseNormalTable.h"

namespace Wg {

class CStandardTable : public CBaseNormalTable
{
public:
    CStandardTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags);
    ~CStandardTable() override;

    void setScrollStyle() override;

protected:
    void themeChanged() override;
};

} // namespace Wg
