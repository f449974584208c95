#pragma once

// The delete button of one entry of a parameter table with delete column: an
// image button centred on the line-edit background, reporting its click with
// the entry's item id.

#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CWidgetList.h"

namespace Wg {

class CDeleteButtonCell : public CWidgetList
{
    Q_OBJECT
public:
    CDeleteButtonCell(int nId, QWidget *pParent);
    ~CDeleteButtonCell() override;

    int id() const { return m_nId; }
    CPushButton *button() const { return m_pButton; }

signals:
    void sigBtnClicked(int nId);

protected:
    // The button's click (CPushButton::Event_Clicked) becomes sigBtnClicked.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_nId;
    CPushButton *m_pButton = nullptr;
};

} // namespace Wg
