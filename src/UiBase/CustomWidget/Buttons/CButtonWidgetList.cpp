/*
 * Lays tab buttons out in a column, keeps one of them current and tells the owner when that
 * changes. Buttons and separators live in two vectors with matching indexes, and m_mapIndex leads
 * from a button id to its index. Clicks and setButtonCheckedByID() share one path through
 * handleEvent(), while scrolling is a mere shift of the positions in resizeLayout().
 */
#include "CustomWidget/Buttons/CButtonWidgetList.h"

#include <QPainter>
#include <QResizeEvent>

#include "BaseUtils/CSingletonT.h"
#include "CustomWidget/Buttons/CTabButton.h"
#include "CustomWidget/Buttons/CurrentButton.h"
#include "CustomWidget/Windows/CFrameSplitterLine.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

const int kSeparatorHeight = 1;

} // namespace

CButtonWidgetList::CButtonWidgetList(int nListId, QWidget *pParent)
    : CBaseWidget(QStringLiteral("button_widgetlist"), false, pParent)
    , m_nListId(nListId)
{
}

CButtonWidgetList::~CButtonWidgetList() = default;

CTabButton *CButtonWidgetList::addButton(const QString &qsText, int nId, bool bChecked, int nWidth,
                                         int nHeight)
{
    auto *pButton = new CTabButton(nId, this, bChecked);
    pButton->setText(qsText);
    pButton->setFixedSize(nWidth, nHeight);
    pButton->setHorizontalText(false);
    auto *pSeparator = new CFrameSplitterLine(QStringLiteral("clr_radio_tab_btn_border"), this);
    pSeparator->setFixedHeight(kSeparatorHeight);
    // Runs before the append, so the vector and the map hold just the earlier buttons at this
    // point. No change event is delivered from here.
    if (bChecked)
        CurrentButton::addedChecked(m_vecButtons, m_mapIndex, m_nCurrentId, nId);
    m_vecButtons.append(pButton);
    m_vecSeparators.append(pSeparator);
    // Taken after the append, so the first button gets index 0. A repeated id makes the map point
    // to the later button.
    m_mapIndex[nId] = m_vecButtons.size() - 1;
    // Qt does not show a child added to a parent that is already visible, hence the explicit
    // show().
    pButton->show();
    pSeparator->show();
    resizeLayout(size());
    return pButton;
}

void CButtonWidgetList::setButtonCheckedByID(int nId)
{
    for (CTabButton *pButton : m_vecButtons) {
        if (pButton && pButton->getID() == nId) {
            // Takes the path of a click, so the owner is told of the change as well. An unknown id
            // does nothing.
            handleEvent(Event_ButtonClicked, nId, 0, QString(), nullptr);
            return;
        }
    }
}

void CButtonWidgetList::setOffSet(int nOffset)
{
    // Between the first button and the last one's end: a host's INT_MIN or
    // INT_MAX would otherwise overflow the layout's positions.
    int nLength = 0;
    for (const CTabButton *pButton : m_vecButtons)
        nLength += pButton->height();
    // Three buttons of 80 allow 0 to 240, and an empty list allows 0. The upper end scrolls the
    // last button fully out; stopping earlier is left to the caller.
    m_nOffset = qBound(0, nOffset, nLength);
    resizeLayout(size());
}

void CButtonWidgetList::showAllButton(bool bShow)
{
    // Hidden buttons keep their places, since resizeLayout() adds up heights without looking at
    // visibility.
    for (CTabButton *pButton : m_vecButtons)
        pButton->setVisible(bShow);
}

void CButtonWidgetList::setButtonsWidth(int nWidth)
{
    for (CTabButton *pButton : m_vecButtons)
        pButton->setFixedWidth(nWidth);
    // The separators take their width from the buttons, so they have to be laid out again.
    resizeLayout(size());
}

bool CButtonWidgetList::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    if (nEventID != Event_ButtonClicked)
        return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (CurrentButton::moveTo(m_vecButtons, m_mapIndex, m_nCurrentId, nParam1)) {
        // repaint() draws at once, before the owner handles the event. m_nCurrentId was handed to
        // moveTo() and is read again for the event, next to the list's own id.
        repaint();
        deliverEvent(Event_CurrentChanged, m_nListId, m_nCurrentId, QString(), nullptr);
    }
    return true;
}

void CButtonWidgetList::paintEvent(QPaintEvent *pEvent)
{
    Q_UNUSED(pEvent)
    QPainter painter(this);
    painter.fillRect(rect(),
                     *CSingletonT<CUiResource>::instance()->getColor(
                         QStringLiteral("clr_common_widget_gridline")));
}

void CButtonWidgetList::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resizeLayout(pEvent->size());
}

void CButtonWidgetList::resizeLayout(const QSize &size)
{
    Q_UNUSED(size)
    int nY = -m_nOffset;
    // With offset 100 and three buttons of 80, the buttons start at -100, -20 and 60 and the
    // separators lie at -21, 59 and 139. Parts outside this widget are clipped.
    for (int i = 0; i < m_vecButtons.size(); ++i) {
        CTabButton *pButton = m_vecButtons.at(i);
        pButton->move(0, nY);
        nY += pButton->height();
        // Over the button's last pixel row.
        CFrameSplitterLine *pSeparator = m_vecSeparators.at(i);
        pSeparator->setGeometry(0, nY - kSeparatorHeight, pButton->width(), kSeparatorHeight);
        pSeparator->raise();
    }
}

} // namespace Wg
