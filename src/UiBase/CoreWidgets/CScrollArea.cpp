/*
 * Installs two themed scroll bars in a QScrollArea, keeps the backgrounds unfilled and stops the
 * bars' value records from climbing further.
 */
#include "CoreWidgets/CScrollArea.h"

#include "CoreWidgets/CScrollBar.h"

namespace Wg {

CScrollArea::CScrollArea(QWidget *pParent)
    : CEventWidgetT<QScrollArea>(pParent)
    , m_pVBar(new CScrollBar(0, Qt::Vertical, this))
    , m_pHBar(new CScrollBar(1, Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("scroll_area"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(m_pVBar);
    setHorizontalScrollBar(m_pHBar);
    themeChanged();
}

CScrollArea::~CScrollArea() = default;

void CScrollArea::setWidget(QWidget *pWidget)
{
    // QScrollArea::setWidget() switches the widget's background filling on, so it has to be
    // switched off after this call, not before.
    QScrollArea::setWidget(pWidget);
    if (pWidget)
        pWidget->setAutoFillBackground(false);
}

void CScrollArea::themeChanged()
{
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    update();
}

bool CScrollArea::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                              void *pData)
{
    // The sender is compared too, so a value record from a scroll bar inside the content still
    // passes on.
    if (nEventID == CScrollBar::Event_ValueChanged && (pData == m_pVBar || pData == m_pHBar))
        return true;
    return CEventDeliverer::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

} // namespace Wg
