#pragma once

// The small tip at the right end of a folded CAutoExpandToolBar: its picture
// centred; the pointer entering it opens the bar's pop-up. The opening is
// posted, not run inside the enter event, so nothing re-enters the bar while
// Qt is still delivering the event.

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CImage.h"

namespace Wg {

class CAutoExpandToolBar;

class CExpandTip : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CExpandTip(CAutoExpandToolBar *pBar = nullptr);
    ~CExpandTip() override;

protected:
    void enterEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    CAutoExpandToolBar *m_pBar;
    CImage m_image;
};

} // namespace Wg
