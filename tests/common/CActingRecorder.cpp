/*
 * Runs a test's action from inside handleEvent, once the base class has recorded the event and
 * answered it; the action cannot change that answer.
 */
#include "common/CActingRecorder.h"

#include <QTest>

namespace WgTest {

void CActingRecorder::actOn(int nEventID, std::function<void()> fnAct)
{
    // Replaces any earlier action, so a second actOn call drops the first id.
    m_fnAct = [nEventID, fnAct](int nId, int) {
        if (nId == nEventID && fnAct)
            fnAct();
    };
}

bool CActingRecorder::showExposed()
{
    show();
    if (!QTest::qWaitForWindowExposed(this))
        return false;
    clear();
    return true;
}

bool CActingRecorder::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                  void *pData)
{
    const bool bResult = CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (m_fnAct)
        m_fnAct(nEventID, nParam2);
    return bResult;
}

} // namespace WgTest
