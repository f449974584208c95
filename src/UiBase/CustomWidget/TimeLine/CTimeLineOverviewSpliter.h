#pragma once

// One of the two handles of the time line's overview strip that stand at the
// edges of the display region; dragging it resizes the region. A picture
// button that shows the horizontal resize cursor while the mouse is over it.

#include <QString>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CTimeLineOverviewSpliter : public CPushButton
{
    Q_OBJECT
public:
    CTimeLineOverviewSpliter(const QString &qsImageKey, int nId, QWidget *pParent = nullptr);
    ~CTimeLineOverviewSpliter() override;

protected:
    void enterEvent(QEvent *pEvent) override;
};

} // namespace Wg
