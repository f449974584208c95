#pragma once

// A side panel for the left edge of a window: a caller's content under a
// header with a title and a lock button. Locked, it sits in its owner's
// layout; unlocked, it collapses to a 27-pixel navigation bar at the owner's
// left edge and slides out over the neighbouring content while the pointer is
// on it (30 px per 10 ms out, 12 px per 10 ms in).
// The lock record 174 is left unconsumed so that the owner, which sees it
// next, can take the panel out of its layout while unlocked and put it back
// when locked; the panel raises itself above its siblings when it slides out.
// Collapsed, the bar covers the only part of the panel left in view, so the
// pointer entering the bar slides the panel out as entering its content does.

#include <QPointer>
#include <QString>

#include <climits>

#include "CoreWidgets/CBaseWidget.h"
#include "Windows/EExpandWidgetStatus.h"

class QHBoxLayout;
class QTimer;

namespace Wg {

class CExpandHeaderWidget;
class CNavigationBarControl;

class CExpandWidget : public CBaseWidget
{
    Q_OBJECT
public:
    static constexpr int SlideInterval = 10;
    static constexpr int SlideOutStep = 30;
    static constexpr int SlideInStep = -12;
    static constexpr int Idle = INT_MAX;

    explicit CExpandWidget(const QString &qsTitle, QWidget *pParent = nullptr);
    ~CExpandWidget() override;

    // Call once, before the panel is shown. The content stays the caller's
    // widget but becomes a descendant of the panel.
    void setCenterWidget(QWidget *pContent);
    QWidget *centerWidget() const { return m_pContent; }

    // 0 locks, 2 collapses; other values only take bar and content out of
    // the panel's own row.
    void setStatus(int nStatus);
    void setHeaderStatus(int nStatus);
    EExpandWidgetStatus status() const;
    EExpandWidgetStatus getStatus() const;
    int isLock() const { return status() == ExpandStatus_Locked ? 1 : 0; }

    void moveOut();
    void moveIn();

    CExpandHeaderWidget *header() const { return m_pHeader; }
    CNavigationBarControl *navigationBar() const { return m_pNavBar; }
    CBaseWidget *contentHolder() const { return m_pHolder; }
    bool isPointerInside() const { return m_bPointerInside; }
    bool isSliding() const;

protected:
    void startMoveOut();
    void startMoveIn();
    void startMove(int nInterval, int nStep);
    void doMove(int nDx);
    void handleEnterEvent();

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

protected slots:
    void slotMoveWidget();

private:
    CExpandHeaderWidget *m_pHeader;
    QPointer<QWidget> m_pContent;
    QTimer *m_pTimer;
    int m_nStep = Idle;
    int m_nRemaining = Idle;
    bool m_bPointerInside = false;
    CNavigationBarControl *m_pNavBar;
    CBaseWidget *m_pHolder = nullptr;
    QHBoxLayout *m_pRowLayout;
};

} // namespace Wg
