#pragma once

// A simple table under its own class name for client code; it behaves
// exactly as CStandardSimpleTable.

#include "TreeTables/COddEvenRowTable.h"

namespace Wg {

class COddEvenRowSimpleTable : public COddEvenRowTable
{
public:
    COddEvenRowSimpleTable(int nId, QWidget *pParent);
    ~COddEvenRowSimpleTable() override;
};

} // namespace Wg
