#pragma once

// A recording owner that deletes a widget (the widget under test) when a
// record of one id reaches it: for checks that a widget survives being
// destroyed from inside its own record.

#include <QPointer>

#include "common/TestCommon.h"

namespace WgTest {

class CDeletingOwner : public CRecordingWidget
{
public:
    explicit CDeletingOwner(int nEventID)
        : m_nEventID(nEventID)
    {
    }

    QPointer<QWidget> m_pVictim;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        const bool bConsumed
            = CRecordingWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
        if (nEventID == m_nEventID)
            delete m_pVictim;
        return bConsumed;
    }

private:
    int m_nEventID;
};

} // namespace WgTest
