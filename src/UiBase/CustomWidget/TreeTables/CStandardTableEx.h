#pragma once

// A standard table with every menu entry that forwards the row-activation
// record 227 of its view with its own id as param2, so that receivers above
// learn which table the row came through.

#include "TreeTables/CStandardTable.h"

namespace Wg {

class CStandardTableEx : public CStandardTable
{
public:
    CStandardTableEx(int nId, QWidget *pParent);
    ~CStandardTableEx() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
};

} // namespace Wg
