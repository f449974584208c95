#include "TimeLine/CTimeLineOverviewWidget.h"

#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>

#include <cmath>
#include <limits>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"
#include "TimeLine/CTimeLineOverviewSpliter.h"
#include "TimeLine/CTimeLineSliderButton.h"
#include "UiHelpers/CJiuGongImage.h"

namespace Wg {

namespace {

// A gap to a track end below this many pixels starts auto-scrolling.
constexpr int kAutoScrollGap = 5;
// The track is cut into this many units; each unit nearer the end raises the
// auto-scroll speed by a power of five.
constexpr int kAutoScrollUnits = 40;

qint64 nearest(double dValue)
{
    return static_cast<qint64>(std::llround(dValue));
}

bool isValidTime(qint64 nTime)
{
    return nTime >= 0;
}

} // namespace

CTimeLineOverviewWidget::CTimeLineOverviewWidget(QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_aldenvoss_timelineoverviewblock"), false, pParent)
{
}

CTimeLineOverviewWidget::~CTimeLineOverviewWidget()
{
    // The buttons go first, while this strip is whole: a button pressed at
    // this moment reports its release, which must end here unheard.
    m_bDestroying = true;
    for (CPushButton *pButton :
         { static_cast<CPushButton *>(m_pLeftSpliter), static_cast<CPushButton *>(m_pRightSpliter),
           static_cast<CPushButton *>(m_pSlider), m_pLeftArrow, m_pRightArrow }) {
        if (pButton)
            pButton->disconnect(this);
        delete pButton;
    }
    m_pLeftSpliter = m_pRightSpliter = nullptr;
    m_pSlider = nullptr;
    m_pLeftArrow = m_pRightArrow = nullptr;
}

void CTimeLineOverviewWidget::setTimeLineImage(const QString &qsLeftSpliter,
                                               const QString &qsRightSpliter,
                                               const QString &qsSlider, const QString &qsLeftArrow,
                                               const QString &qsRightArrow, const QString &,
                                               const QString &qsScrollBarBg)
{
    if (m_pSlider)
        return;
    m_pLeftSpliter = new CTimeLineOverviewSpliter(qsLeftSpliter, Button_LeftSpliter, this);
    m_pRightSpliter = new CTimeLineOverviewSpliter(qsRightSpliter, Button_RightSpliter, this);
    m_pSlider = new CTimeLineSliderButton(Button_Slider, this);
    m_pSlider->setJiuGongImage(qsSlider, { 1, 3, 14, 16 }, { 1, 9, 1, 9 });
    m_pLeftArrow = new CPushButton(qsLeftArrow, Button_LeftArrow, this);
    m_pRightArrow = new CPushButton(qsRightArrow, Button_RightArrow, this);
    m_pScrollBarBg.reset(new CJiuGongImage(true, qsScrollBarBg, 1, 12, 1, 12));
    for (CPushButton *pButton :
         { static_cast<CPushButton *>(m_pLeftSpliter), static_cast<CPushButton *>(m_pRightSpliter),
           static_cast<CPushButton *>(m_pSlider), m_pLeftArrow, m_pRightArrow })
        pButton->setFocusPolicy(Qt::NoFocus);
    m_pLeftSpliter->setVisible(m_bOverviewVisible && !m_bSimple);
    m_pRightSpliter->setVisible(m_bOverviewVisible && !m_bSimple);
    refreshSpliterSizes();
    updateUi();
}

void CTimeLineOverviewWidget::refreshSpliterSizes()
{
    // The buttons' pictures follow the store lazily, so their sizes are right
    // here whichever widget hears of the change first.
    if (!m_pLeftSpliter)
        return;
    m_leftSpliterSize = m_pLeftSpliter->sizeHint();
    m_rightSpliterSize = m_pRightSpliter->sizeHint();
}

// --- Regions ---------------------------------------------------------------

void CTimeLineOverviewWidget::setOverviewStartTime(qint64 nTime)
{
    setOverviewRegion(nTime, m_nOverviewEnd);
}

void CTimeLineOverviewWidget::setOverviewEndTime(qint64 nTime)
{
    setOverviewRegion(m_nOverviewStart, nTime);
}

void CTimeLineOverviewWidget::setOverviewRegion(qint64 nStart, qint64 nEnd)
{
    setRegions(nStart, nEnd, m_nDispStart, m_nDispEnd);
}

void CTimeLineOverviewWidget::setRegions(qint64 nOverviewStart, qint64 nOverviewEnd,
                                         qint64 nDispStart, qint64 nDispEnd)
{
    if (nOverviewStart == m_nOverviewStart && nOverviewEnd == m_nOverviewEnd
        && nDispStart == m_nDispStart && nDispEnd == m_nDispEnd)
        return;
    m_nOverviewStart = nOverviewStart;
    m_nOverviewEnd = nOverviewEnd;
    m_nDispStart = nDispStart;
    m_nDispEnd = nDispEnd;
    updateUi();
}

void CTimeLineOverviewWidget::setDispStartTime(qint64 nTime)
{
    setDispRegion(nTime, m_nDispEnd);
}

void CTimeLineOverviewWidget::setDispEndTime(qint64 nTime)
{
    setDispRegion(m_nDispStart, nTime);
}

void CTimeLineOverviewWidget::setDispRegion(qint64 nStart, qint64 nEnd)
{
    setRegions(m_nOverviewStart, m_nOverviewEnd, nStart, nEnd);
}

void CTimeLineOverviewWidget::setScrollArrowWidth(int nWidth)
{
    m_nArrowWidth = qMax(0, nWidth);
    updateUi();
}

void CTimeLineOverviewWidget::setScrollBarHeight(int nHeight)
{
    m_nScrollBarHeight = qMax(0, nHeight);
    updateUi();
}

void CTimeLineOverviewWidget::setBorderColorKey(const QString &qsKey)
{
    m_qsBorderColorKey = qsKey;
}

void CTimeLineOverviewWidget::setDragBtnMinWidth(int nWidth)
{
    nWidth = qMax(0, nWidth);
    if (nWidth == m_nMinSliderWidth)
        return;
    m_nMinSliderWidth = nWidth;
    updateUi();
}

void CTimeLineOverviewWidget::setOverviewEffect(bool bEffect)
{
    m_bOverviewEffect = bEffect;
}

void CTimeLineOverviewWidget::setSimpleTimeLine(bool bSimple)
{
    if (bSimple == m_bSimple)
        return;
    m_bSimple = bSimple;
    updateUi();
}

void CTimeLineOverviewWidget::setOverviewVisible(bool bVisible)
{
    m_bOverviewVisible = bVisible;
    if (m_pLeftSpliter) {
        m_pLeftSpliter->setVisible(bVisible && !m_bSimple);
        m_pRightSpliter->setVisible(bVisible && !m_bSimple);
    }
    updateUi();
}

// --- Geometry --------------------------------------------------------------

CTimeLineOverviewWidget::Offsets CTimeLineOverviewWidget::offsets() const
{
    Offsets off;
    if (!isValidTime(m_nOverviewStart) || !isValidTime(m_nOverviewEnd) || !isValidTime(m_nDispStart)
        || !isValidTime(m_nDispEnd))
        return off;
    const qint64 nSpan = m_nOverviewEnd - m_nOverviewStart;
    if (nSpan <= 0)
        return off;
    off.nStart = m_nDispStart - m_nOverviewStart;
    off.nEnd = m_nDispEnd - m_nOverviewStart;
    off.nSpan = nSpan;
    off.bValid = true;
    return off;
}

int CTimeLineOverviewWidget::trackWidth() const
{
    return width() - 2 * m_nArrowWidth;
}

int CTimeLineOverviewWidget::offsetToX(qint64 nOffset, const Offsets &off) const
{
    return m_nArrowWidth
        + static_cast<int>(nearest(double(trackWidth()) * double(nOffset) / double(off.nSpan)));
}

qint64 CTimeLineOverviewWidget::pxToOffset(double dPx) const
{
    // A strip squeezed mid-drag to no track maps everything to the start.
    if (trackWidth() <= 0)
        return 0;
    const Offsets off = offsets();
    return nearest(double(off.nSpan) * dPx / double(trackWidth()));
}

int CTimeLineOverviewWidget::toParam(qint64 nOffset)
{
    // Record parameters are ints; a span past 68 years saturates.
    return int(
        qBound<qint64>(std::numeric_limits<int>::min(), nOffset, std::numeric_limits<int>::max()));
}

int CTimeLineOverviewWidget::sliderMinX() const
{
    return m_nArrowWidth + 1;
}

int CTimeLineOverviewWidget::sliderMaxX() const
{
    return width() - m_nSliderSpan - m_nArrowWidth - 1;
}

void CTimeLineOverviewWidget::updateUi()
{
    if (!m_pSlider)
        return;
    const int nW = width();
    const int nH = height();
    const int nA = m_nArrowWidth;
    const int nB = m_nScrollBarHeight;

    if (m_bSimple) {
        m_pLeftArrow->hide();
        m_pRightArrow->hide();
        m_pLeftSpliter->hide();
        m_pRightSpliter->hide();
    } else {
        m_pLeftArrow->setGeometry(0, nH - nB, nA, nB);
        m_pRightArrow->setGeometry(nW - nA, nH - nB, nA, nB);
        m_pLeftArrow->show();
        m_pRightArrow->show();
    }

    const Offsets off = offsets();
    const int nLeft = offsetToX(off.nStart, off);
    const int nRight = offsetToX(off.nEnd, off) - 1;

    if (!m_bSimple) {
        const bool bDraggingSpliter = isDragging() && m_pDragButton
            && (m_pDragButton == m_pLeftSpliter || m_pDragButton == m_pRightSpliter);
        for (CTimeLineOverviewSpliter *pSpliter : { m_pLeftSpliter, m_pRightSpliter }) {
            if (!m_bOverviewVisible) {
                pSpliter->hide();
                continue;
            }
            // A splitter under the mouse stays where the user holds it.
            if (bDraggingSpliter && pSpliter == m_pDragButton)
                continue;
            const QSize size = pSpliter == m_pLeftSpliter ? m_leftSpliterSize : m_rightSpliterSize;
            const int nEdge = pSpliter == m_pLeftSpliter ? nLeft : nRight;
            pSpliter->setGeometry(nEdge - size.width() / 2, (nH - nB - size.height()) / 2,
                                  size.width(), size.height());
            pSpliter->show();
        }
    }

    m_nSliderSpan = qMax(0, nRight - nLeft - 1);
    int nSliderX = nLeft + 1;
    int nSliderWidth = m_nSliderSpan;
    if (m_nSliderSpan < m_nMinSliderWidth) {
        nSliderWidth = m_nMinSliderWidth;
        nSliderX = qMin(nSliderX, nW - m_nMinSliderWidth - nA);
    }
    m_pSlider->setGeometry(nSliderX, nH - nB, nSliderWidth, nB);
    m_pSlider->show();
    m_pSlider->raise();
    update();
}

// --- Dragging --------------------------------------------------------------

bool CTimeLineOverviewWidget::isStripButton(int nId) const
{
    return nId == Button_LeftSpliter || nId == Button_RightSpliter || nId == Button_Slider;
}

void CTimeLineOverviewWidget::startDrag(int nX, CPushButton *pButton)
{
    if (!pButton || !offsets().bValid || trackWidth() <= 0)
        return;
    m_nDragAnchorX = nX;
    m_nDragState = DragState_Dragging;
    m_nSavedX = pButton->x();
    m_pDragButton = pButton;
    // The press already holds the mouse for the button until the release.
    pButton->raise();
}

void CTimeLineOverviewWidget::dragging(int nX, CPushButton *pButton)
{
    if (m_nDragState != DragState_Dragging || !pButton || pButton != m_pDragButton
        || nX == m_nDragAnchorX)
        return;
    const int nNewX = pButton->x() + (nX - m_nDragAnchorX);
    QPointer<CTimeLineOverviewWidget> self(this);
    if (pButton == m_pSlider) {
        dragSlider(nNewX);
    } else {
        const int nHalf = pButton->width() / 2;
        const int nX0 = m_nArrowWidth - nHalf;
        const int nX1 = width() - nHalf - m_nArrowWidth - 1;
        pButton->move(qMax(nX0, qMin(nX1, nNewX)), pButton->y());
    }
    if (self)
        update();
}

void CTimeLineOverviewWidget::dragSlider(int nNewX)
{
    const int nW = width();
    const int nA = m_nArrowWidth;
    const int nD = qMax(sliderMinX(), qMin(sliderMaxX(), nNewX));
    QPointer<CTimeLineOverviewWidget> self(this);
    if (!m_bOverviewEffect && nD >= nW - m_nMinSliderWidth - nA) {
        deliverEvent(Event_MovePage, 1, 0, QString(), this);
        return;
    }
    const qint64 nStart = pxToOffset(nD - nA - 1);
    const qint64 nEnd = pxToOffset(m_nSliderSpan + nD - nA + 1);
    deliverEvent(Event_SetDispOffsets, toParam(nStart), toParam(nEnd), sliderText(), this);
    if (self)
        autoScrollFor(nD);
}

void CTimeLineOverviewWidget::autoScrollFor(int nSliderX)
{
    const int nA = m_nArrowWidth;
    const int nLeftGap = nSliderX - nA;
    const int nRightGap = width() - m_nSliderSpan - nA - nSliderX;
    const int nUnit = qMax(1, trackWidth() / kAutoScrollUnits);
    // The nearer end first; -1 is the left end, +1 the right.
    const int nFirst = nLeftGap <= nRightGap ? -1 : 1;
    for (int nDirection : { nFirst, -nFirst }) {
        const int nGap = nDirection < 0 ? nLeftGap : nRightGap;
        if (nGap < kAutoScrollGap) {
            deliverEvent(Event_StartAutoScroll, nDirection, (kAutoScrollGap - nGap) / nUnit,
                         QString(), this);
            return;
        }
    }
    deliverEvent(Event_StopAutoScroll, 0, 0, QString(), this);
}

void CTimeLineOverviewWidget::endDrag(CPushButton *pButton)
{
    if (m_nDragState != DragState_Dragging || !pButton || pButton != m_pDragButton)
        return;
    QPointer<CTimeLineOverviewWidget> self(this);
    if (pButton == m_pSlider)
        releaseSlider();
    else
        releaseSpliter(pButton);
    if (!self)
        return;
    // Always: a timer left running would scroll on after the mouse let go.
    resetDrag();
    deliverEvent(Event_StopAutoScroll, 0, 0, QString(), this);
    if (self)
        update();
}

void CTimeLineOverviewWidget::releaseSlider()
{
    const int nA = m_nArrowWidth;
    const int nX = m_pSlider->x();
    // Released at the right end with the effect off: the move that took it
    // there already jumped to the end.
    if (!m_bOverviewEffect && nX >= width() - m_nMinSliderWidth - nA)
        return;
    const int nD = qMax(sliderMinX(), qMin(sliderMaxX(), nX));
    const qint64 nStart = pxToOffset(nD - nA - 1);
    const qint64 nEnd = pxToOffset(m_nSliderSpan + nD - nA + 1);
    deliverEvent(Event_SetDispOffsets, toParam(nStart), toParam(nEnd), sliderText(), this);
}

void CTimeLineOverviewWidget::releaseSpliter(CPushButton *pButton)
{
    const int nA = m_nArrowWidth;
    int nLeft = m_pSlider->x();
    int nRight = m_pSlider->x() + m_nSliderSpan;
    if (m_bOverviewVisible) {
        nLeft = m_pLeftSpliter->x() + m_pLeftSpliter->width() / 2;
        nRight = m_pRightSpliter->x() + m_pRightSpliter->width() / 2;
    }
    const qint64 nStart = pxToOffset(nLeft - nA);
    const qint64 nEnd = pxToOffset(nRight - nA + 1);
    if (nStart < nEnd) {
        // The answer re-places the splitter; let it.
        m_pDragButton = nullptr;
        deliverEvent(Event_SetDispOffsets, toParam(nStart), toParam(nEnd), spliterText(), this);
        return;
    }
    // Crossed over the other splitter: put it back.
    if (m_nSavedX > 0)
        pButton->move(m_nSavedX, pButton->y());
    pButton->raise();
}

void CTimeLineOverviewWidget::resetDrag()
{
    m_nDragState = DragState_Idle;
    m_nDragAnchorX = -1;
    m_nSavedX = -1;
    m_pDragButton = nullptr;
}

bool CTimeLineOverviewWidget::handleEvent(int nEventID, int nParam1, int nParam2,
                                          const QString &qsText, void *pData)
{
    if (m_bDestroying)
        return true;
    CPushButton *pButton = nullptr;
    for (CPushButton *pOwn :
         { static_cast<CPushButton *>(m_pLeftSpliter), static_cast<CPushButton *>(m_pRightSpliter),
           static_cast<CPushButton *>(m_pSlider), m_pLeftArrow, m_pRightArrow })
        if (pOwn && pOwn == pData && pOwn->getID() == nParam1)
            pButton = pOwn;
    if (!pButton)
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);

    switch (nEventID) {
    case CPushButton::Event_Pressed:
        if (isStripButton(nParam1))
            startDrag(nParam2, pButton);
        return true;
    case CPushButton::Event_Moved:
        if (isStripButton(nParam1))
            dragging(nParam2, pButton);
        return true;
    case CPushButton::Event_Released:
        if (isStripButton(nParam1))
            endDrag(pButton);
        return true;
    case CPushButton::Event_Clicked:
        if (nParam1 == Button_LeftArrow)
            deliverEvent(Event_MovePage, -1, 0, QString(), this);
        else if (nParam1 == Button_RightArrow)
            deliverEvent(Event_MovePage, 1, 0, QString(), this);
        else
            endDrag(pButton);
        return true;
    case CPushButton::Event_DragEnd:
        if (nParam2 == CPushButton::DragEndParam && isStripButton(nParam1))
            endDrag(pButton);
        return true;
    default:
        break;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

// --- Painting --------------------------------------------------------------

void CTimeLineOverviewWidget::paintEvent(QPaintEvent *)
{
    // Simple mode paints nothing: the time line's own face shows through.
    if (m_bSimple || !m_pSlider)
        return;
    const int nW = width();
    const int nH = height();
    const int nA = m_nArrowWidth;
    const int nB = m_nScrollBarHeight;
    QPainter painter(this);
    // The track's picture lies between the arrows whether or not the
    // splitters are shown (shifted left it would leave a gap at the right).
    if (m_pScrollBarBg)
        m_pScrollBarBg->drawImage(&painter, QRect(nA, nH - nB, trackWidth(), nB));
    if (m_qsBorderColorKey.isEmpty())
        return;

    const int nM = m_pSlider->x() - 1;
    const int nO = m_pSlider->x() + m_pSlider->width();
    int nL = nM;
    int nR = nO;
    if (m_bOverviewVisible) {
        nL = m_pLeftSpliter->x() + m_pLeftSpliter->width() / 2;
        nR = m_pRightSpliter->x() + m_pRightSpliter->width() / 2;
    }
    const int nTop = qMax(nH - nB - 1, 0);
    const QPolygon chain({ QPoint(0, 0), QPoint(nL, 0), QPoint(nL, nTop), QPoint(nM, nTop),
                           QPoint(nM, nH - 1), QPoint(nO, nH - 1), QPoint(nO, nTop),
                           QPoint(nR, nTop), QPoint(nR, 0), QPoint(nW, 0) });
    const QColor *pColor = CSingletonT<CUiResource>::instance()->getColor(m_qsBorderColorKey);
    painter.setPen(QPen(*pColor, 0));
    painter.drawPolyline(chain);
}

void CTimeLineOverviewWidget::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    updateUi();
}

void CTimeLineOverviewWidget::themeChanged()
{
    refreshSpliterSizes();
    updateUi();
}

void CTimeLineOverviewWidget::scaleChanged()
{
    refreshSpliterSizes();
    updateUi();
}

} // namespace Wg
