#pragma once

// A high-performance table with the menu entries the caller asks for,
// whole-row selection and header sorting, the standard theme keys with the
// nine-grid header picture, and the engine's export without a message.

#include "CoreWidgets/CBaseHighPerformanceTable.h"

namespace Wg {

class CStandardExHpfTable : public CBaseHighPerformanceTable
{
public:
    CStandardExHpfTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags);
    ~CStandardExHpfTable() override;

protected:
    void themeChanged() override;
};

} // namespace Wg
