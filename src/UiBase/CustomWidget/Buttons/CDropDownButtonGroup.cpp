#include "CustomWidget/Buttons/CDropDownButtonGroup.h"

#include <QResizeEvent>
#include <QStringList>

#include "CoreWidgets/CCheckBox.h"
#include "CoreWidgets/CPushButton.h"
#include "CustomWidget/Buttons/CDropDownWidget.h"

namespace Wg {

namespace {

const int kEdge = 3; // left edge, top and bottom inset, gap between buttons
const int kDropDownRightGap = 5;
const int kHelpGap = 4;
const QString kParamSeparator = QStringLiteral("*");

} // namespace

CDropDownButtonGroup::CDropDownButtonGroup(Qt::Orientation orientation, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_dropdowngroupbuttons"), false, pParent)
    , m_bOrientation(orientation == Qt::Horizontal)
    , m_pHelp(new CPushButton(QStringLiteral("img_btn_medium_help"), ButtonId_Help, this))
    , m_pDropDown(new CPushButton(QStringLiteral("tc_img_dropdown_small_nonormal"),
                                  ButtonId_DropDown, this))
    , m_pDropDownList(new CDropDownWidget(false, this))
{
    m_pHelp->hide();
    m_pHelp->setFocusPolicy(Qt::NoFocus);
    m_pDropDown->setFocusPolicy(Qt::NoFocus);
}

CDropDownButtonGroup::~CDropDownButtonGroup()
{
    // Hiding the list while the group dies must not apply a choice.
    m_pDropDownList->setReportHidden(false);
    if (m_pDropDownList->isReportingHidden()) {
        // Deleted from inside the list's own hide (a handler of the choice
        // record): Qt touches the list again once its hide event returns.
        m_pDropDownList->setParent(nullptr, m_pDropDownList->windowFlags());
        m_pDropDownList->deleteLater();
        return;
    }
    delete m_pDropDownList;
}

void CDropDownButtonGroup::prune()
{
    m_listAll.removeAll(QPointer<CPushButton>());
    m_listShown.removeAll(QPointer<CPushButton>());
}

int CDropDownButtonGroup::addButton(CPushButton *pButton, EWidgetAnchor anchor)
{
    if (!pButton)
        return -1;
    if (pButton->parentWidget() != this)
        pButton->setParent(this);
    pButton->setButtonDownStyle(CPushButton::DownStyle_Latch);
    m_listAll.append(pButton);
    if (m_listAll.size() == 1) {
        m_nCurrentId = pButton->getID();
        m_listShown = { pButton };
    }
    m_pDropDownList->addCheckBox(pButton->text(), anchor);
    resetLayout();
    return m_listAll.size() - 1;
}

CPushButton *CDropDownButtonGroup::firstButtonWithId(int nId) const
{
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        if (pButton && pButton->getID() == nId)
            return pButton;
    }
    return nullptr;
}

void CDropDownButtonGroup::setCheckedByID(int nId)
{
    bool bMatch = false;
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        if (!pButton)
            continue;
        const bool bThis = pButton->getID() == nId;
        pButton->setChecked(bThis);
        bMatch = bMatch || bThis;
    }
    if (bMatch)
        m_nCurrentId = nId;
}

void CDropDownButtonGroup::cancelCheck()
{
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        if (pButton)
            pButton->setChecked(false);
    }
}

void CDropDownButtonGroup::clearAllCheck()
{
    m_listShown.clear();
    m_pDropDownList->cancelCheck();
}

int CDropDownButtonGroup::getBtnIDByName(const QString &qsText) const
{
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        if (pButton && pButton->text() == qsText)
            return pButton->getID();
    }
    return -1;
}

QString CDropDownButtonGroup::getBtnNameByID(int nId) const
{
    const CPushButton *pButton = firstButtonWithId(nId);
    return pButton ? pButton->text() : QString();
}

QList<int> CDropDownButtonGroup::getButtonList() const
{
    QList<int> list;
    for (const QPointer<CPushButton> &pButton : m_listShown) {
        if (pButton)
            list << pButton->getID();
    }
    return list;
}

QString CDropDownButtonGroup::getParam() const
{
    QStringList parts;
    for (int nIndex : m_pDropDownList->returnChecked())
        parts << QString::number(nIndex);
    return parts.join(kParamSeparator);
}

void CDropDownButtonGroup::setParam(const QString &qsParam)
{
    prune();
    m_listShown.clear();
    m_pDropDownList->cancelCheck();
    // Empty parts are kept: they read as 0, like any text that is no number.
    for (const QString &qsPart : qsParam.split(kParamSeparator)) {
        const int n = qsPart.toInt();
        if (n >= 0 && n < m_pDropDownList->count())
            m_pDropDownList->setChecked(n);
        if (n >= 0 && n < m_listAll.size() && !m_listShown.contains(m_listAll.at(n)))
            m_listShown.append(m_listAll.at(n));
    }
    finishChoice();
}

void CDropDownButtonGroup::setVisibleByID(int nId, bool bVisible)
{
    const CPushButton *pButton = firstButtonWithId(nId);
    if (!pButton)
        return;
    m_pDropDownList->setCheckBoxVisiblByText(pButton->text(), bVisible);
    m_listShown.clear();
    for (int nIndex : m_pDropDownList->returnChecked()) {
        if (nIndex < m_listAll.size() && m_listAll.at(nIndex))
            m_listShown.append(m_listAll.at(nIndex));
    }
    m_nCurrentId = m_listShown.isEmpty() ? -1 : m_listShown.first()->getID();
    resetLayout();
    deliverEvent(Event_Clicked, m_nCurrentId, 0, QString(), nullptr);
}

void CDropDownButtonGroup::showSelectButton(int nId)
{
    CPushButton *pButton = firstButtonWithId(nId);
    if (!pButton)
        return;
    m_pDropDownList->setCheckedByText(pButton->text());
    m_nCurrentId = nId;
    if (m_listShown.contains(pButton))
        return;
    m_listShown.append(pButton);
    resetLayout();
}

void CDropDownButtonGroup::setHelpButtonVisible(bool bVisible)
{
    m_bHelpVisible = bVisible;
    m_pHelp->setVisible(bVisible);
    resetLayout();
}

void CDropDownButtonGroup::setHelpButtonCritical(bool bCritical)
{
    m_pHelp->setImage(bCritical ? QStringLiteral("img_btn_medium_error")
                                : QStringLiteral("img_btn_medium_help"));
}

void CDropDownButtonGroup::setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                           int nBottom)
{
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        if (pButton)
            pButton->setJiuGongImage(qsKey, nLeft, nTop, nRight, nBottom);
    }
}

void CDropDownButtonGroup::resetLayout()
{
    resetLayout(size());
}

void CDropDownButtonGroup::resetLayout(const QSize &size)
{
    prune();
    const int W = size.width();
    const int H = size.height();
    m_pDropDown->move(W - m_pDropDown->width() - kDropDownRightGap,
                      (H - m_pDropDown->height()) / 2);
    // Up to the drop-down button's left edge, so nothing overlaps it.
    int nAvail = m_pDropDown->x();
    if (m_bHelpVisible) {
        nAvail -= m_pHelp->width() + kHelpGap;
        m_pHelp->move(nAvail, (H - m_pHelp->height()) / 2);
    }
    int nX = kEdge;
    for (const QPointer<CPushButton> &pButton : m_listAll) {
        const int nWidth = pButton->width();
        if (m_listShown.contains(pButton) && nX + nWidth <= nAvail) {
            pButton->setGeometry(nX, kEdge, nWidth, H - 2 * kEdge);
            pButton->show();
            nX += nWidth + kEdge;
        } else {
            pButton->hide();
        }
    }
}

QSize CDropDownButtonGroup::sizeHint() const
{
    int nWidth = kEdge + m_pDropDown->width() + kDropDownRightGap;
    int nHeight = m_pDropDown->height();
    for (const QPointer<CPushButton> &pButton : m_listShown) {
        if (!pButton)
            continue;
        nWidth += pButton->width() + kEdge;
        nHeight = qMax(nHeight, pButton->height() + 2 * kEdge);
    }
    if (m_bHelpVisible)
        nWidth += m_pHelp->width() + kHelpGap;
    return QSize(nWidth, nHeight);
}

void CDropDownButtonGroup::openDropDownList()
{
    // Never smaller than the boxes need, at any font and scale.
    const QSize content = m_pDropDownList->contentSize();
    m_pDropDownList->setFixedSize(
        qMax(kListMinWidth, content.width() + kListPadding),
        qMax(m_listAll.size() * kBoxRowHeight + kListPadding, content.height() + kListPadding / 2));
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_pDropDownList->showAt(
        QPoint(topLeft.x() + width() - m_pDropDownList->width(), topLeft.y() + height()));
}

void CDropDownButtonGroup::applyChoice()
{
    prune();
    m_listShown.clear();
    for (int nIndex : m_pDropDownList->returnChecked()) {
        if (nIndex < m_listAll.size())
            m_listShown.append(m_listAll.at(nIndex));
    }
    finishChoice();
    deliverEvent(Event_Clicked, m_nCurrentId, 0, QString(), this);
}

void CDropDownButtonGroup::finishChoice()
{
    bool bCurrentShown = false;
    for (const QPointer<CPushButton> &pButton : m_listShown)
        bCurrentShown = bCurrentShown || pButton->getID() == m_nCurrentId;
    if (!bCurrentShown)
        m_nCurrentId = m_listShown.isEmpty() ? -1 : m_listShown.first()->getID();
    setCheckedByID(m_nCurrentId);
    resetLayout();
}

bool CDropDownButtonGroup::handleEvent(int nEventID, int nParam1, int nParam2,
                                       const QString &qsText, void *pData)
{
    if (nEventID == Event_Clicked) {
        if (nParam1 == ButtonId_Help) {
            deliverEvent(Event_HelpClicked, 0, 0, QString(), nullptr);
            return true;
        }
        if (nParam1 == ButtonId_DropDown)
            openDropDownList();
        // The drop-down button unchecks every button while its list is open.
        setCheckedByID(nParam1);
        return false;
    }
    if (nEventID == Event_ListHidden) {
        applyChoice();
        return false;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CDropDownButtonGroup::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(pEvent->size());
}

} // namespace Wg
