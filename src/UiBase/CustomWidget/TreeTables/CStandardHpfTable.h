#pragma once

// The ready-styled high-performance table: every menu entry whatever the
// caller asks for, whole-row selection and header sorting, the standard theme
// keys, a message box after a successful export, and refilterColumns() to run
// the column filters again over changed cells (record 53 with param2 0).

#include "CoreWidgets/CBaseHighPerformanceTable.h"

namespace Wg {

class CStandardHpfTable : public CBaseHighPerformanceTable
{
public:
    // menuFlags is accepted for the common signature and not used.
    CStandardHpfTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags);
    ~CStandardHpfTable() override;

    bool exportData(const QString &qsPath) override;
    void refilterColumns();

protected:
    void themeChanged() override;
};

} // namespace Wg
