#pragma once

// The row filter pop-up of a multi-parameter table: the tables' column filter
// pop-up with one more button, "默认". Every button click of the pop-up is
// reported upward as record 239 (param1 0, param2 0) — the owner answers
// "默认" by ticking its default rows (the table's setMultiFilterWidgetParam) —
// after which the select-all box shows whether every name is ticked.

#include <QSet>
#include <QString>

#include "CoreWidgets/CBaseTableColumnFilterWidget.h"

namespace Wg {

class CSmallNoNormalButton;

class CMultiParamFilterWidget : public CBaseTableColumnFilterWidget
{
    Q_OBJECT
public:
    // Record it sends for every button click it handles (CPushButton's
    // Event_Clicked, any sender), the "默认" button's among them.
    enum EEventId {
        Event_FilterButton = 239,
    };
    // Id of the "默认" button.
    static const int DefaultButtonId = 0;

    explicit CMultiParamFilterWidget(QWidget *pParent);
    ~CMultiParamFilterWidget() override;

    // Ticks exactly the given names.
    void setFilter(QSet<QString> setNames);
    CSmallNoNormalButton *defaultButton() const { return m_pDefaultButton; }

protected:
    virtual void createUi();
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    CSmallNoNormalButton *m_pDefaultButton = nullptr;
};

} // namespace Wg
