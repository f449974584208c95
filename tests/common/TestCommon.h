#pragma once

// Shared fixtures for the widget tests (CoreWidgets and up); the theme
// fixtures of ThemeReset.h come with them.

#include <QList>
#include <QString>
#include <QWidget>

#include "CoreWidgets/CBaseWidget.h"
#include "common/EventRecord.h"
#include "common/ThemeReset.h"

namespace WgTest {

// A top-level widget that keeps every record reaching it. Records whose id is
// in m_listConsume are consumed; all others are kept and passed on.
class CRecordingWidget : public Wg::CBaseWidget
{
public:
    explicit CRecordingWidget(QWidget *pParent = nullptr);

    QList<Record> records;
    QList<int> m_listConsume;

    QList<int> ids() const;
    // The records of one id, in arrival order.
    QList<Record> recordsOf(int nEventID) const;
    int count(int nEventID) const { return recordsOf(nEventID).size(); }
    void clear() { records.clear(); }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
};

} // namespace WgTest
