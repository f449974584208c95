/*
 * Divides its area between two panes and a bar that overlaps both. The stored fixed length belongs
 * to one pane and the other receives the rest, while the open or closed state lives in the bar.
 * Drags and button clicks arrive in handleEvent(), which updates the length or the bar's state and
 * then runs resetLayout(), where the geometry is set. Collapsing leaves the stored length alone,
 * so a reopened pane returns to its former size.
 */
#include "Windows/CSplitButtonContainer.h"

#include <QResizeEvent>

namespace Wg {

CSplitButtonContainer::CSplitButtonContainer(tagWidgetSplitterType eType,
                                             tagSplitButtonStyle eStyle, int nButtonFlags,
                                             int nSpare, QWidget *pParent)
    : CBaseWidget(QStringLiteral("split_container"), false, pParent)
    , m_nSpare(nSpare)
    , m_eType(eType)
    , m_eStyle(eStyle)
    , m_pSplitter(new CWidgetSplitter(eType, eStyle, nButtonFlags, this))
{
}

CSplitButtonContainer::~CSplitButtonContainer() = default;

void CSplitButtonContainer::addChildWidget(QWidget *pFirst, QWidget *pSecond, bool bFirstFixed,
                                           int nLength)
{
    m_nFixedLength = nLength;
    m_pFirstWidget = pFirst;
    m_pSecondWidget = pSecond;
    m_bFirstFixed = bFirstFixed;
    for (QWidget *pWidget : { pFirst, pSecond }) {
        if (pWidget && pWidget->parentWidget() != this) {
            pWidget->setParent(this);
            pWidget->show();
        }
    }
    // Newly reparented panes are stacked on top, so the bar is raised above them to stay
    // reachable.
    m_pSplitter->raise();
}

void CSplitButtonContainer::setFixedLength(int nLength)
{
    m_nFixedLength = nLength;
    resetLayout(size());
}

void CSplitButtonContainer::setMaxinumLength(bool bBounded, int nMaximum, int nMinimum)
{
    m_bBounded = bBounded;
    m_nMaximum = nMaximum;
    m_nMinimum = nMinimum;
}

void CSplitButtonContainer::openAndClose(bool bFirst, bool bOpen)
{
    // The state must change before the layout, which reads it back from the bar.
    m_pSplitter->setOpen(bFirst, bOpen);
    resetLayout(size());
}

bool CSplitButtonContainer::isOpen(bool bFirst) const
{
    return m_pSplitter && m_pSplitter->isOpen(bFirst);
}

void CSplitButtonContainer::setDraggable(bool bDraggable)
{
    m_bDraggable = bDraggable;
    m_pSplitter->setDraggable(bDraggable);
}

void CSplitButtonContainer::setExtraMargin(int nMargin)
{
    m_nExtraMargin = qMax(0, nMargin);
    m_pSplitter->setExtraMargin(m_nExtraMargin);
    resetLayout(size());
}

void CSplitButtonContainer::setSplitterInfo(int nLineWidth, const QString &qsColorKey)
{
    m_pSplitter->setSplitterInfo(nLineWidth, qsColorKey);
    resetLayout(size());
}

void CSplitButtonContainer::setSplitterVisible(bool bVisible)
{
    m_bSplitterVisible = bVisible;
    // The wish is remembered separately because resetLayout() hides the bar while a pane is
    // missing and applies the stored flag again once both exist.
    m_pSplitter->setVisible(bVisible && m_pFirstWidget && m_pSecondWidget);
}

int CSplitButtonContainer::boundedLength(int nLength) const
{
    if (!m_bBounded)
        return nLength;
    // Minimum last, so it wins when the bounds cross.
    return qMax(qMin(nLength, m_nMaximum), m_nMinimum);
}

bool CSplitButtonContainer::handleEvent(int nEventID, int nParam1, int nParam2,
                                        const QString &qsText, void *pData)
{
    switch (nEventID) {
    case CWidgetSplitter::Event_Dragged: {
        // Moving the bar right or down lengthens a fixed first pane and shortens a fixed second
        // one: from 200, a drag of 15 gives 215 or 185.
        int nLength = m_bFirstFixed ? m_nFixedLength + nParam2 : m_nFixedLength - nParam2;
        if (nLength < 1)
            nLength = 0;
        const int nTotal = m_eType == WidgetSplitter_Horizontal ? width() : height();
        // Room is kept for the line: in a width of 400 with a line of 1 the length stops at 399.
        // The bounds come afterwards, so a larger minimum overrides this cap.
        nLength = qMin(nLength, nTotal - m_pSplitter->lineWidth());
        m_nFixedLength = boundedLength(nLength);
        resetLayout(size());
        return true;
    }
    case CWidgetSplitter::Event_FirstSide:
    case CWidgetSplitter::Event_SecondSide:
        openAndClose(nEventID == CWidgetSplitter::Event_FirstSide, nParam2 != 0);
        return true;
    default:
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
}

void CSplitButtonContainer::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(pEvent->size());
}

void CSplitButtonContainer::resetLayout(QSize size)
{
    QWidget *pFirst = m_pFirstWidget;
    QWidget *pSecond = m_pSecondWidget;
    // A pane may be absent or already destroyed; the remaining one then fills the container.
    if (!pFirst || !pSecond) {
        m_pSplitter->hide();
        if (QWidget *pSingle = pFirst ? pFirst : pSecond)
            pSingle->setGeometry(QRect(QPoint(0, 0), size));
        return;
    }
    m_pSplitter->setVisible(m_bSplitterVisible);
    m_nFixedLength = boundedLength(m_nFixedLength);

    // Written along the split axis: a rectangle from a start and a length on
    // that axis, spanning the whole container across it.
    const bool bHorizontal = m_eType == WidgetSplitter_Horizontal;
    const int nTotal = bHorizontal ? size.width() : size.height();
    const int nCross = bHorizontal ? size.height() : size.width();
    auto span = [bHorizontal, nCross](int nStart, int nLength) {
        return bHorizontal ? QRect(nStart, 0, nLength, nCross) : QRect(0, nStart, nCross, nLength);
    };
    const int w = m_pSplitter->lineWidth();
    const int m = m_pSplitter->extraMargin();
    const int s = m_pSplitter->thickness();
    const bool bFirstOpen = m_pSplitter->isOpen(true);
    const bool bSecondOpen = m_pSplitter->isOpen(false);

    int nBar = 0;
    if (m_bFirstFixed) {
        // The fixed pane's own closed state is tested first, so with both closed it gets 0 and the
        // other pane gets the space.
        const int f = !bFirstOpen ? 0 : (!bSecondOpen ? nTotal : m_nFixedLength);
        pFirst->setGeometry(span(0, f));
        pSecond->setGeometry(span(f + w, qMax(0, nTotal - f - w)));
        nBar = qMin(qMax(f - m, 0), nTotal - s);
    } else {
        const int f = !bSecondOpen ? 0 : (!bFirstOpen ? nTotal : m_nFixedLength);
        pSecond->setGeometry(span(nTotal - f, f));
        pFirst->setGeometry(span(0, qMax(0, nTotal - f - w)));
        // Mirrored from the far end: with the same numbers the second pane starts at 250, the
        // first is 249 long and the bar starts at 246, its middle on 249.
        nBar = qMin(qMax(nTotal - (m + f + w), 0), nTotal - s);
    }
    m_pSplitter->setGeometry(span(nBar, s));
    m_pSplitter->raise();
}

} // namespace Wg
