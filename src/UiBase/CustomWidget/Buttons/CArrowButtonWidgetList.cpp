/*
 * Stacks an up arrow, an inner list of tab buttons and a down arrow, and scrolls the inner list by
 * a pixel offset. Arrow clicks and the repeat timer both end in step(), which moves m_nOffset;
 * resizeLayout() then shows or hides the arrows and hands the offset to the inner list.
 * m_nTotalLength grows with the buttons added and is weighed against available() to decide whether
 * there is anything to scroll. A change to the offset, the total or the size therefore has to be
 * followed by resizeLayout().
 */
#include "CustomWidget/Buttons/CArrowButtonWidgetList.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CButtonWidgetList.h"
#include "CustomWidget/Windows/CFrameSplitterLine.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// The list's frame and the tab buttons' inset inside it.
const int kFrame = 1;

} // namespace

CArrowButtonWidgetList::CArrowButtonWidgetList(int nListId, tagButtonListMoveStyle moveStyle,
                                               tagButtonListType listType, QWidget *pParent)
    : CBaseWidget(QStringLiteral("arrow_button_widgetlist"), false, pParent)
    , m_moveStyle(moveStyle)
    , m_listType(listType)
    , m_pRepeatTimer(new QTimer(this))
{
    m_pRepeatTimer->setInterval(kRepeatInterval);
    connect(m_pRepeatTimer, &QTimer::timeout, this, &CArrowButtonWidgetList::slotTimeout);
    m_pDown = new CPushButton(QStringLiteral("img_arrow_button_list_down"), ArrowId_Down, this);
    m_pUp = new CPushButton(QStringLiteral("img_arrow_button_list_up"), ArrowId_Up, this);
    m_pDown->setFocusPolicy(Qt::NoFocus);
    m_pUp->setFocusPolicy(Qt::NoFocus);
    m_pList = new CButtonWidgetList(nListId, this);
    m_pTopLine = new CFrameSplitterLine(QStringLiteral("clr_radio_tab_btn_border"), this);
    // Reads the hint of m_pDown, so it has to follow the creation of the arrows.
    readArrowSize();
}

CArrowButtonWidgetList::~CArrowButtonWidgetList()
{
    m_pRepeatTimer->stop();
}

void CArrowButtonWidgetList::readArrowSize()
{
    // The hint, not the size: on a scale change the arrow may hear of it after the list.
    const QSize arrow = m_pDown->sizeHint();
    m_nArrowHeight = arrow.height();
    m_nArrowWidth = arrow.width();
    setFixedWidth(m_nArrowWidth);
}

void CArrowButtonWidgetList::addButton(const QString &qsText, int nId, bool bChecked)
{
    // Added before resizeLayout(), which chooses the arrows from this sum: four buttons of 80 make
    // 320.
    m_nTotalLength += m_nButtonLength;
    m_pList->addButton(qsText, nId, bChecked, m_nArrowWidth - 2 * kFrame, m_nButtonLength);
    resizeLayout(size());
}

void CArrowButtonWidgetList::setButtonCheckedByID(int nId)
{
    m_pList->setButtonCheckedByID(nId);
}

void CArrowButtonWidgetList::setButtonLenght(int nLength)
{
    m_nButtonLength = nLength;
}

void CArrowButtonWidgetList::setDelta(int nDelta)
{
    m_nDelta = nDelta;
}

int CArrowButtonWidgetList::available() const
{
    // Room for both arrows is taken off even while they are hidden, so the list keeps its place
    // when one appears. The result is negative when the widget is lower than two arrows.
    return height() - 2 * m_nArrowHeight;
}

bool CArrowButtonWidgetList::showArrowButton(bool bUp) const
{
    const int nAvail = available();
    if (m_nTotalLength <= nAvail)
        return false;
    // With 800 px of buttons and 300 available, the up arrow shows at offsets above 0 and the down
    // arrow at offsets below 500.
    return bUp ? m_nOffset != 0 : m_nTotalLength - m_nOffset > nAvail;
}

void CArrowButtonWidgetList::resetArrowVisble()
{
    m_pUp->setVisible(showArrowButton(true));
    m_pDown->setVisible(showArrowButton(false));
}

void CArrowButtonWidgetList::resizeLayout(const QSize &size)
{
    resetArrowVisble();
    // isVisibleTo() reports the state just set even while this widget is not on screen yet, when
    // isVisible() would be false.
    const bool bUp = m_pUp->isVisibleTo(this);
    const bool bDown = m_pDown->isVisibleTo(this);
    if (!bUp && !bDown)
        m_nOffset = 0;
    m_pList->setFixedSize(size.width() - 2 * kFrame, qMax(0, available()));
    m_pList->move(kFrame, m_nArrowHeight);
    m_pList->setOffSet(m_nOffset);
    if (bUp) {
        m_pUp->move(0, 0);
        m_pUp->raise();
    }
    if (bDown) {
        m_pDown->move(0, size.height() - m_nArrowHeight);
        m_pDown->raise();
    }
    m_pTopLine->setGeometry(0, m_nArrowHeight, size.width(), kFrame);
}

void CArrowButtonWidgetList::step(int nDirection)
{
    const int nAvail = available();
    int nStep = m_nDelta;
    if (m_moveStyle == ButtonListMove_Page)
        nStep = nAvail;
    else if (m_moveStyle == ButtonListMove_Button)
        nStep = m_nButtonLength;
    // Both ends are clamped: 800 px of buttons with 300 available page from 0 to 300 and then to
    // 500, not 600. When the buttons fit, the upper limit is zero or negative, and resizeLayout()
    // puts the offset back to 0.
    if (nDirection == Direction_Down)
        m_nOffset = qMin(m_nOffset + nStep, m_nTotalLength - nAvail);
    else if (nDirection == Direction_Up)
        m_nOffset = qMax(m_nOffset - nStep, 0);
    else
        return;
    resizeLayout(size());
}

void CArrowButtonWidgetList::slotTimeout()
{
    step(m_nDirection);
}

bool CArrowButtonWidgetList::handleEvent(int nEventID, int nParam1, int nParam2,
                                         const QString &qsText, void *pData)
{
    switch (nEventID) {
    case Event_Pressed:
        // Only the arrows repeat; a held tab button must not scroll the list.
        if (nParam1 == ArrowId_Down || nParam1 == ArrowId_Up) {
            // The timeout carries no argument, so the direction is kept for slotTimeout(). The
            // first repeat comes after 100 ms; a shorter press scrolls by its click alone.
            m_nDirection = nParam1 == ArrowId_Down ? Direction_Down : Direction_Up;
            m_pRepeatTimer->start(kRepeatInterval);
        }
        return true;
    case Event_Released:
        m_pRepeatTimer->stop();
        return true;
    case Event_Clicked:
        if (nParam1 == ArrowId_Down)
            step(Direction_Down);
        else if (nParam1 == ArrowId_Up)
            step(Direction_Up);
        return true;
    default:
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
}

void CArrowButtonWidgetList::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    CUiResource *pRes = CSingletonT<CUiResource>::instance();
    QPainter painter(this);
    painter.fillRect(rect(), *pRes->getColor(QStringLiteral("clr_common_widget_gridline")));
    painter.setPen(*pRes->getColor(QStringLiteral("clr_radio_tab_btn_border")));
    // A one-pixel pen draws one pixel beyond the given width and height, hence the -1 on both.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void CArrowButtonWidgetList::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resizeLayout(pEvent->size());
}

void CArrowButtonWidgetList::scaleChanged()
{
    // The arrows follow their pictures; the list and its buttons follow the arrows.
    readArrowSize();
    // Changes widths alone, so m_nTotalLength, a sum of heights, needs no update here.
    m_pList->setButtonsWidth(m_nArrowWidth - 2 * kFrame);
    resizeLayout(size());
}

} // namespace Wg
