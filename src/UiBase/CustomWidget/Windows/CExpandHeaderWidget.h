#pragma once

// The header of a side panel: the panel's title and a lock button that
// switches the panel between docked and auto-hiding. Sends record 174 when
// the lock button toggles (param2 1 lock, 0 unlock) and 176 on a double click.
// The lock button's tooltip always follows the stored status: "自动隐藏"
// while locked (a click unlocks), "锁定面板" otherwise.

#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "Windows/EExpandWidgetStatus.h"

namespace Wg {

class CPushButton;
class CSimpleTextWidget;

class CExpandHeaderWidget : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        // Lock toggled (also sent by the navigation bar); param2 1 lock, 0 unlock.
        Event_LockChanged = 174,
        // The header was double-clicked.
        Event_DoubleClicked = 176,
    };
    static constexpr int HeaderHeight = 26;

    explicit CExpandHeaderWidget(const QString &qsTitle, QWidget *pParent = nullptr);
    ~CExpandHeaderWidget() override;

    // The lock button's action: unlocks a locked panel, locks a shown one.
    void btnClick();

    void setStatus(EExpandWidgetStatus eStatus);
    EExpandWidgetStatus status() const { return m_eStatus; }

    CPushButton *lockButton() const { return m_pLockButton; }
    CSimpleTextWidget *titleWidget() const { return m_pTitle; }

    void scaleChanged() override;
    void setFixFont() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void layoutChildren();
    void updateToolTip();

    CPushButton *m_pLockButton;
    CSimpleTextWidget *m_pTitle;
    EExpandWidgetStatus m_eStatus = ExpandStatus_Locked;
};

} // namespace Wg
