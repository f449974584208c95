#pragma once

// A recording window that runs an action after keeping each record, for tests
// of what an owner may do while a record reaches it (change the widget back,
// look at the focus, delete the sender).

#include <functional>

#include "common/TestCommon.h"

namespace WgTest {

class CActingRecorder : public CRecordingWidget
{
public:
    // Called with the id and param2 of every record, after it was kept.
    std::function<void(int nEventID, int nParam2)> m_fnAct;

    // Runs fnAct for the records of one id only.
    void actOn(int nEventID, std::function<void()> fnAct);
    // Shows the window, waits until it is exposed and forgets the records
    // that caused; false when it never got exposed.
    bool showExposed();

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
};

} // namespace WgTest
