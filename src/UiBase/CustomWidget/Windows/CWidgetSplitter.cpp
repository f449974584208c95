/*
 * Draws the dividing line, carries up to two arrow buttons and reports drags and clicks to its
 * owner. It does not move or collapse anything itself: clicks and mouse moves become events, and
 * the owner answers by calling setOpen() and setting the bar's geometry. The two open flags decide
 * together which button shows, where the line is drawn, which cursor appears and whether a drag
 * may start, so a change to them goes through setOpen(). In the horizontal type the panes lie side
 * by side and the bar is an upright strip.
 */
#include "Windows/CWidgetSplitter.h"

#include <QMouseEvent>
#include <QPainter>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CPushButton.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const char *const kDefaultLineColorKey = "ic_clr_widget_spliter_default";

} // namespace

CWidgetSplitter::CWidgetSplitter(tagWidgetSplitterType eType, tagSplitButtonStyle eStyle,
                                 int nButtonFlags, QWidget *pParent)
    : CBaseWidget(QStringLiteral("spliter_widget"), false, pParent)
    , m_eType(eType)
    , m_eStyle(eStyle)
    , m_qsLineColorKey(QLatin1String(kDefaultLineColorKey))
    , m_nButtonFlags(nButtonFlags)
{
    m_nLineWidth = 1;
    // A button exists only if its flag is set, so the rest of the class has to allow for null
    // button pointers.
    if (nButtonFlags & SplitterButton_First)
        m_pFirstButton = new CPushButton(buttonImageKey(eType, eStyle, true), Button_First, this);
    if (nButtonFlags & SplitterButton_Second)
        m_pSecondButton
            = new CPushButton(buttonImageKey(eType, eStyle, false), Button_Second, this);
    for (CPushButton *pButton : { m_pFirstButton.data(), m_pSecondButton.data() }) {
        if (pButton)
            pButton->setCursor(Qt::ArrowCursor);
    }
    applyThickness();
    updateCursor();
}

CWidgetSplitter::~CWidgetSplitter() = default;

QString CWidgetSplitter::buttonImageKey(tagWidgetSplitterType eType, tagSplitButtonStyle eStyle,
                                        bool bFirst)
{
    // [type][plain, small, fixed][first, second]
    static const char *const s_keys[2][3][2] = {
        { { "ic_img_splitter_btn_left", "ic_img_splitter_btn_right" },
          { "ic_img_splitter_btn_left_small", "ic_img_splitter_btn_right_small" },
          { "ic_img_splitter_btn_left_fixed", "ic_img_splitter_btn_right_fixed" } },
        { { "ic_img_splitter_btn_up", "ic_img_splitter_btn_down" },
          { "ic_img_splitter_btn_up_small", "ic_img_splitter_btn_down_small" },
          { "ic_img_splitter_btn_up_fixed", "ic_img_splitter_btn_down_fixed" } },
    };
    const int nType = eType == WidgetSplitter_Vertical ? 1 : 0;
    // Styles other than small and fixed use the plain row. The vertical type, small style and
    // second button pick indexes 1, 1, 1, which is the small down arrow.
    const int nStyle = eStyle == SplitButton_Small ? 1 : (eStyle == SplitButton_Fixed ? 2 : 0);
    return QLatin1String(s_keys[nType][nStyle][bFirst ? 0 : 1]);
}

void CWidgetSplitter::setDraggable(bool bDraggable)
{
    if (m_bDraggable == bDraggable)
        return;
    m_bDraggable = bDraggable;
    // Ends a drag in progress, since mouseMoveEvent() checks only the dragging flag.
    if (!bDraggable)
        m_bDragging = false;
    updateCursor();
}

void CWidgetSplitter::setSplitterInfo(int nLineWidth, const QString &qsColorKey)
{
    // A negative width becomes 0, which paintEvent() treats as no line.
    m_nLineWidth = qMax(0, nLineWidth);
    m_qsLineColorKey = qsColorKey;
    applyThickness();
    update();
}

void CWidgetSplitter::setExtraMargin(int nMargin)
{
    m_nExtraMargin = qMax(0, nMargin);
    applyThickness();
    placeButtons();
}

// Sets only the dimension across the bar; its length is left as the owner's layout gave it.
void CWidgetSplitter::applyThickness()
{
    if (m_eType == WidgetSplitter_Horizontal)
        resize(thickness(), height());
    else
        resize(width(), thickness());
}

void CWidgetSplitter::setOpen(bool bFirst, bool bOpen)
{
    (bFirst ? m_bFirstOpen : m_bSecondOpen) = bOpen;
    CPushButton *pThis = bFirst ? m_pFirstButton : m_pSecondButton;
    CPushButton *pOther = bFirst ? m_pSecondButton : m_pFirstButton;
    const int nOtherFlag = bFirst ? SplitterButton_Second : SplitterButton_First;
    // When the other button exists too, this one is merely disabled here and placeButtons()
    // decides which of the two is visible. After the first pane closes, the second button remains
    // and serves to reopen it.
    if (m_nButtonFlags & nOtherFlag) {
        if (pThis)
            pThis->setEnabled(bOpen);
    } else {
        if (pThis)
            pThis->setVisible(bOpen);
        if (pOther)
            pOther->setVisible(!bOpen);
    }
    // Dragging makes no sense with a collapsed pane, so a running drag stops here.
    if (!bOpen)
        m_bDragging = false;
    updateCursor();
    placeButtons();
    update();
}

void CWidgetSplitter::updateCursor()
{
    // The split cursor appears under the same three conditions that let mousePressEvent() start a
    // drag.
    if (!m_bFirstOpen || !m_bSecondOpen || !m_bDraggable)
        setCursor(Qt::ArrowCursor);
    else
        setCursor(m_eType == WidgetSplitter_Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void CWidgetSplitter::placeButtons()
{
    const bool bHorizontal = m_eType == WidgetSplitter_Horizontal;
    // Lengths across the bar (c) and along it (a), so one rule serves both types.
    auto across = [bHorizontal](const QSize &s) { return bHorizontal ? s.width() : s.height(); };
    auto along = [bHorizontal](const QSize &s) { return bHorizontal ? s.height() : s.width(); };
    auto place = [bHorizontal](CPushButton *pButton, int nAcross, int nAlong) {
        pButton->move(bHorizontal ? QPoint(nAcross, nAlong) : QPoint(nAlong, nAcross));
    };

    const QSize bar = size();
    const int nFirstAcross = m_pFirstButton
        ? across(m_pFirstButton->size())
        : (m_pSecondButton ? across(m_pSecondButton->size()) : 0);
    // Across the bar the buttons are centred while both panes are open, sit at the far edge when
    // the second is closed and at the near edge when only the first is. A bar 11 wide with a
    // button 7 wide gives 2, 4 and 0.
    int nAcross = (across(bar) - nFirstAcross) / 2;
    if (!m_bSecondOpen)
        nAcross = across(bar) - nFirstAcross;
    else if (!m_bFirstOpen)
        nAcross = 0;

    const bool bBoth = m_pFirstButton && m_pSecondButton;
    if (bBoth && m_bFirstOpen && m_bSecondOpen) {
        // An earlier collapse may have hidden one of them, so both are shown again.
        m_pFirstButton->show();
        m_pSecondButton->show();
        // The buttons meet at the middle of the bar: with length 100 and buttons 30 long, the
        // first starts at 20 and the second at 50.
        place(m_pFirstButton, nAcross, along(bar) / 2 - along(m_pFirstButton->size()));
        place(m_pSecondButton, nAcross, along(bar) / 2);
        return;
    }
    if (bBoth) {
        // One side closed: its button goes, the other one is centred.
        // With both closed the second one stays, as for "first closed".
        CPushButton *pShown = m_bFirstOpen ? m_pFirstButton : m_pSecondButton;
        CPushButton *pHidden = pShown == m_pFirstButton ? m_pSecondButton : m_pFirstButton;
        pHidden->hide();
        pShown->show();
        place(pShown, nAcross, (along(bar) - along(pShown->size())) / 2);
        return;
    }
    // A lone button is only positioned; its visibility is left to setOpen().
    if (CPushButton *pSingle = m_pFirstButton ? m_pFirstButton : m_pSecondButton)
        place(pSingle, nAcross, (along(bar) - along(pSingle->size())) / 2);
}

bool CWidgetSplitter::handleEvent(int nEventID, int nParam1, int, const QString &, void *)
{
    if (nEventID != CPushButton::Event_Clicked)
        return false;
    // The first button moves the bar towards the first side: it reopens a collapsed second pane if
    // there is one, otherwise it collapses the first. The last argument is 1 for open and 0 for
    // close. The flags stay unchanged until the owner calls setOpen().
    if (nParam1 == Button_First) {
        if (!m_bSecondOpen)
            deliverEvent(Event_SecondSide, 0, 1);
        else
            deliverEvent(Event_FirstSide, 0, 0);
        return true;
    }
    // Mirror case: it collapses the second pane while the first is open, otherwise it reopens the
    // first.
    if (nParam1 == Button_Second) {
        if (m_bFirstOpen)
            deliverEvent(Event_SecondSide, 0, 0);
        else
            deliverEvent(Event_FirstSide, 0, 1);
        return true;
    }
    return false;
}

void CWidgetSplitter::paintEvent(QPaintEvent *)
{
    // Needed because a Qt pen of width 0 still draws a line one pixel wide.
    if (m_nLineWidth <= 0)
        return;
    QPainter painter(this);
    QPen pen(*CSingletonT<CUiResource>::instance()->getColor(m_qsLineColorKey));
    pen.setWidth(m_nLineWidth);
    painter.setPen(pen);
    const bool bHorizontal = m_eType == WidgetSplitter_Horizontal;
    const int nAcross = bHorizontal ? width() : height();
    // The line sits in the middle while the first pane is open, at the near
    // edge when it is closed and at the far edge when the second one is.
    int nPos = m_bFirstOpen ? nAcross / 2 : m_nLineWidth / 2;
    if (!m_bSecondOpen)
        nPos = nAcross + m_nLineWidth / 2 - m_nLineWidth;
    if (bHorizontal)
        painter.drawLine(nPos, 0, nPos, height());
    else
        painter.drawLine(0, nPos, width(), nPos);
}

void CWidgetSplitter::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    placeButtons();
}

void CWidgetSplitter::mousePressEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mousePressEvent(pEvent);
    if (!m_bDraggable || !m_bFirstOpen || !m_bSecondOpen)
        return;
    m_bDragging = true;
    // Kept in the bar's own coordinates, which is what the move handler compares against.
    m_pressPoint = pEvent->pos();
}

void CWidgetSplitter::mouseMoveEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseMoveEvent(pEvent);
    if (!m_bDragging || pEvent->pos() == m_pressPoint)
        return;
    // The press point is not advanced, because the owner moves the bar along with the mouse.
    // Pressed at 3 and moved to 13, the bar reports 10; once it has shifted by 10 the mouse is at
    // 3 again and nothing more is sent. If the owner limits the move, the remaining distance is
    // reported again with the next move.
    const QPoint delta = pEvent->pos() - m_pressPoint;
    deliverEvent(Event_Dragged, 0, m_eType == WidgetSplitter_Horizontal ? delta.x() : delta.y());
}

void CWidgetSplitter::mouseReleaseEvent(QMouseEvent *pEvent)
{
    CBaseWidget::mouseReleaseEvent(pEvent);
    m_bDragging = false;
    m_pressPoint = QPoint(0, 0);
}

void CWidgetSplitter::themeChanged()
{
    update();
}

void CWidgetSplitter::scaleChanged()
{
    // The buttons follow the scale themselves; keep them placed.
    placeButtons();
}

} // namespace Wg
