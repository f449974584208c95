/*
 * Keeps each event record that reaches the widget, in arrival order, then consumes it or passes it
 * to the base widget, so tests can ask afterwards what arrived.
 */
#include "common/TestCommon.h"

namespace WgTest {

CRecordingWidget::CRecordingWidget(QWidget *pParent)
    : Wg::CBaseWidget(QStringLiteral("test_recorder"), false, pParent)
{
}

QList<int> CRecordingWidget::ids() const
{
    QList<int> list;
    for (const Record &r : records)
        list << r.nEventID;
    return list;
}

QList<Record> CRecordingWidget::recordsOf(int nEventID) const
{
    QList<Record> list;
    for (const Record &r : records)
        if (r.nEventID == nEventID)
            list << r;
    return list;
}

bool CRecordingWidget::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                   void *pData)
{
    // Stored before the consume check, so consumed records show up in ids() and count() too.
    records.append({ nEventID, nParam1, nParam2, qsText, pData });
    if (m_listConsume.contains(nEventID))
        return true;
    return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace WgTest
