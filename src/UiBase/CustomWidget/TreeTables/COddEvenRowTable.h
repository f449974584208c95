#pragma once

// A standard table under its own class name for client code; it behaves
// exactly as CStandardTable.

#include "TreeTables/CStandardTable.h"

namespace Wg {

class COddEvenRowTable : public CStandardTable
{
public:
    COddEvenRowTable(int nId, QWidget *pParent, EBaseTableMenuFlags menuFlags);
    ~COddEvenRowTable() override;
};

} // namespace Wg
