#pragma once

// A frameless scroll area whose bars are the library's slim CScrollBar (id 0
// vertical, 1 horizontal). Viewport and content are left transparent so the
// owner's own background shows through. The bars' value records (17) are the
// area's own business and are consumed here; other records climb on.

#include <QScrollArea>

#include "CoreWidgets/CEventWidgetT.h"
#include "ThemeStore/CUiResourceChangeHandler.h"

namespace Wg {

class CScrollBar;

class CScrollArea : public CEventWidgetT<QScrollArea>, public CUiResourceChangeHandler
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *pParent = nullptr);
    ~CScrollArea() override;

    // As QScrollArea::setWidget (the area takes the widget over), but the
    // widget keeps a transparent background.
    void setWidget(QWidget *pWidget);

    CScrollBar *verticalBar() const { return m_pVBar; }
    CScrollBar *horizontalBar() const { return m_pHBar; }

    void themeChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    CScrollBar *m_pVBar;
    CScrollBar *m_pHBar;
};

} // namespace Wg
