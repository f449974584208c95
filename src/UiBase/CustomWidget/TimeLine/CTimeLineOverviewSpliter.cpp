#include "TimeLine/CTimeLineOverviewSpliter.h"

namespace Wg {

CTimeLineOverviewSpliter::CTimeLineOverviewSpliter(const QString &qsImageKey, int nId,
                                                   QWidget *pParent)
    : CPushButton(qsImageKey, nId, pParent)
{
}

CTimeLineOverviewSpliter::~CTimeLineOverviewSpliter() = default;

void CTimeLineOverviewSpliter::enterEvent(QEvent *pEvent)
{
    CPushButton::enterEvent(pEvent);
    setCursor(Qt::SizeHorCursor);
}

} // namespace Wg
