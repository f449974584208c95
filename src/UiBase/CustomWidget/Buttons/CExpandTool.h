#pragma once

// The frameless pop-up of a CAutoExpandToolBar: holds the bar's tools in one
// row while the pointer is over it and gives them back when it leaves.

#include <QVector>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CAutoExpandToolBar;
class CWidgetList;

class CExpandTool : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CExpandTool(CAutoExpandToolBar *pBar = nullptr);
    ~CExpandTool() override;

    void addToolItem(QWidget *pWidget, bool bFlag = false);
    int count() const;
    QVector<QWidget *> popAll();
    QWidget *popItemAt(int nIndex);
    // Margin on all four sides; also the spacing.
    void setMargin(int nMargin);
    int margin() const { return m_nMargin; }
    void setSpacing(int nSpacing);
    CWidgetList *list() const { return m_pList; }

protected:
    void leaveEvent(QEvent *pEvent) override;
    // Whatever hid the pop-up, the tools go back to the bar.
    void hideEvent(QHideEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    friend class CAutoExpandToolBar;
    int m_nMargin = 0;
    CWidgetList *m_pList;
    CAutoExpandToolBar *m_pBar;
};

} // namespace Wg
