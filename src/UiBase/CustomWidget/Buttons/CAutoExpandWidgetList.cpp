/*
 * Folds a widget list to the size of its expand button and unfolds it to the size of its contents.
 * Pointer and click events move m_status between folded, hover and pinned, and updateStatus()
 * turns the status into a button picture and a fixed width or height. Code that changes m_status
 * has to call updateStatus() afterwards, or the picture and size stay those of the old status.
 */
#include "CustomWidget/Buttons/CAutoExpandWidgetList.h"

#include <QCursor>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

CAutoExpandWidgetList::CAutoExpandWidgetList(Qt::Orientation orientation, QWidget *pParent)
    : CWidgetList(orientation, pParent)
{
    init();
}

CAutoExpandWidgetList::CAutoExpandWidgetList(Qt::Orientation orientation,
                                             const char *szBackgroundKey, int nLeft, int nTop,
                                             int nRight, int nBottom, QWidget *pParent)
    : CWidgetList(orientation, QLatin1String(szBackgroundKey), nLeft, nTop, nRight, nBottom,
                  pParent)
{
    init();
}

CAutoExpandWidgetList::~CAutoExpandWidgetList() = default;

void CAutoExpandWidgetList::init()
{
    m_qsFold = QStringLiteral("img_exp_widget_list_fold");
    m_qsHover = QStringLiteral("img_exp_widget_list_hover");
    m_qsExpand = QStringLiteral("img_exp_widget_list_expand");
    // Needs the picture keys set above, and has to precede updateStatus(), which sizes the folded
    // list from the button.
    addExpandButton();
    setMouseTracking(true);
    updateStatus();
}

void CAutoExpandWidgetList::addExpandButton()
{
    if (m_pButton)
        return;
    m_pButton = new CPushButton(getExpandButtonImg(), kExpandButtonId, this);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    // Added during construction, the button comes before the tools put in by the owner.
    addFixedWidget(m_pButton, WidgetListAnchor_Center, false);
}

QString CAutoExpandWidgetList::getExpandButtonImg() const
{
    switch (m_status) {
    case ExpandStatus_Folded:
        return m_qsFold;
    case ExpandStatus_Hover:
        return m_qsHover;
    case ExpandStatus_Pinned:
        return m_qsExpand;
    }
    // Reached just for a status value outside the enum.
    return QString();
}

void CAutoExpandWidgetList::setExpandButton(const QString &qsFold, const QString &qsHover,
                                            const QString &qsExpand)
{
    m_qsFold = qsFold;
    m_qsHover = qsHover;
    m_qsExpand = qsExpand;
    if (m_pButton)
        m_pButton->setImage(getExpandButtonImg());
}

void CAutoExpandWidgetList::setExpandStatus(EExpandStatus status)
{
    m_status = status;
    updateStatus();
}

void CAutoExpandWidgetList::updateStatus()
{
    if (m_pButton)
        m_pButton->setImage(getExpandButtonImg());
    const QMargins margins = margin();
    const bool bHorizontal = orientation() == Qt::Horizontal;
    // Hover and pinned look the same in size; they differ in the picture and in what a leave does.
    if (m_status != ExpandStatus_Folded) {
        const QSize hint = minimumSizeHint();
        if (bHorizontal)
            setFixedWidth(hint.width());
        else
            setFixedHeight(hint.height());
    } else if (bHorizontal) {
        // A button 16 wide with margins of 4 on both sides gives a folded width of 24.
        setFixedWidth((m_pButton ? m_pButton->width() : 0) + margins.left() + margins.right());
    } else {
        setFixedHeight((m_pButton ? m_pButton->height() : 0) + margins.top() + margins.bottom());
    }
    updateWidgetLength();
}

void CAutoExpandWidgetList::scaleChanged()
{
    // The status survives a scale change; updateStatus() at the end works out its size again from
    // the new measures.
    CWidgetList::scaleChanged();
    // Tools made after the list hear of the new scale after it: they take it
    // first, so the list measures them at their new size.
    scaleChildrenFirst(this);
    updateWidgetLength(); // the width below is made of their new lengths
    updateStatus();
}

void CAutoExpandWidgetList::enterEvent(QEvent *pEvent)
{
    // A pinned list is left alone, so passing the pointer over it does not undo the pin.
    if (m_status == ExpandStatus_Folded) {
        m_status = ExpandStatus_Hover;
        updateStatus();
    }
    CWidgetList::enterEvent(pEvent);
}

void CAutoExpandWidgetList::leaveEvent(QEvent *pEvent)
{
    // The real pointer position is checked as well, so a leave that arrives while the pointer is
    // still inside does not fold the list. With m_bFoldOnLeave off, hover lasts until a click or
    // setExpandStatus() changes it.
    if (m_status == ExpandStatus_Hover && m_bFoldOnLeave
        && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_status = ExpandStatus_Folded;
        updateStatus();
    }
    CWidgetList::leaveEvent(pEvent);
}

bool CAutoExpandWidgetList::handleEvent(int nEventID, int nParam1, int nParam2,
                                        const QString &qsText, void *pData)
{
    if (nEventID != Event_Clicked)
        return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (nParam1 != kExpandButtonId)
        return false;
    // A click pins a folded or hovering list. Unpinning goes to hover, not to folded, so the list
    // stays open under the pointer and the next leave folds it.
    m_status = m_status == ExpandStatus_Pinned ? ExpandStatus_Hover : ExpandStatus_Pinned;
    updateStatus();
    return true;
}

} // namespace Wg
