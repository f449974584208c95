#pragma once

// The base of every themed, event-capable widget of the library: a QWidget that
// delivers event records and receives theme notices.
// Flag: true gives the widget a translucent background, for widgets that paint
// their whole face themselves (tool bars with a nine-grid background).

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

// How a widget treats the mouse cursor. 0: it shows whatever cursor its window
// sets (resize arrows over a frameless window's edges); 1: it keeps its own.
enum EMouseEventRule {
    MouseEventRule_FollowWindow = 0,
    MouseEventRule_Own = 1,
};

class CBaseWidget : public CEventWidgetT<QWidget>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    CBaseWidget(const QString &qsObjectName, bool bFlag, QWidget *pParent);
    explicit CBaseWidget(QWidget *pParent = nullptr);
    ~CBaseWidget() override;

    bool flag() const { return m_bFlag; }

    void setMouseEventRule(EMouseEventRule eRule) { m_eMouseRule = eRule; }
    EMouseEventRule mouseEventRule() const { return m_eMouseRule; }

    // Activation hook for widgets that have an active look; returns whether
    // the state changed. bNotify asks the widget to run onActive() on change.
    virtual bool setActive(bool bActive, bool bNotify);
    virtual void onActive();
    // The part of the widget a loading mask should cover.
    virtual QRect getMaskRect();
    // Fills the widget with a colour; called from paint events.
    virtual void paintBackgroud(const QColor &color);

    bool isActive() const { return m_bActive; }

    using CEventDeliverer::dispatchEvent;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    bool m_bFlag = false;
    bool m_bActive = false;
    EMouseEventRule m_eMouseRule = MouseEventRule_Own;
};

} // namespace Wg
