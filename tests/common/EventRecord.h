#pragma once

// One event record as it reached a recorder; shared by the recorders of every
// layer (base test helper level: no widget layer needed).

#include <QString>

namespace WgTest {

struct Record
{
    int nEventID = 0;
    int nParam1 = 0;
    int nParam2 = 0;
    QString qsText;
    void *pData = nullptr;
};

} // namespace WgTest
