#pragma once

// A widget list that folds down to a single expand button and unfolds while
// the pointer is over it or, pinned by a click on the button, until the next
// click. Its expand button has id -200; the button's clicks are consumed,
// other clicks climb on to the owner. On a scale change its tools take the
// change before it measures them.

#include <QString>

#include "CoreWidgets/CWidgetList.h"

namespace Wg {

class CPushButton;

enum EExpandStatus {
    ExpandStatus_Folded = 0,
    ExpandStatus_Hover = 1, // unfolded while the pointer is over it
    ExpandStatus_Pinned = 2,
};

class CAutoExpandWidgetList : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId { Event_Clicked = 5 };
    static constexpr int kExpandButtonId = -200;

    explicit CAutoExpandWidgetList(Qt::Orientation orientation, QWidget *pParent = nullptr);
    CAutoExpandWidgetList(Qt::Orientation orientation, const char *szBackgroundKey, int nLeft,
                          int nTop, int nRight, int nBottom, QWidget *pParent = nullptr);
    ~CAutoExpandWidgetList() override;

    // Folded, hover and expanded picture keys; the button takes its new one at once.
    void setExpandButton(const QString &qsFold, const QString &qsHover, const QString &qsExpand);
    void setExpandStatus(EExpandStatus status);
    EExpandStatus expandStatus() const { return m_status; }
    void setFoldOnLeave(bool bFold) { m_bFoldOnLeave = bFold; }
    bool foldOnLeave() const { return m_bFoldOnLeave; }
    CPushButton *expandButton() const { return m_pButton; }

    void scaleChanged() override;

protected:
    void addExpandButton();
    QString getExpandButtonImg() const;
    void updateStatus();

    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    void init();

    bool m_bFoldOnLeave = true;
    QString m_qsFold;
    QString m_qsHover;
    QString m_qsExpand;
    EExpandStatus m_status = ExpandStatus_Folded;
    CPushButton *m_pButton = nullptr;
};

} // namespace Wg
