#include "CustomWidget/Buttons/CGroupButtons.h"

#include <QResizeEvent>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

CGroupButtons::CGroupButtons(Qt::Orientation orientation, QWidget *pParent)
    : CBaseWidget(QStringLiteral("lyda_corwyneld_groupbuttons"), false, pParent)
    , m_orientation(orientation)
{
}

CGroupButtons::~CGroupButtons() = default;

void CGroupButtons::addButton(int nNumber, CPushButton *pButton)
{
    if (!pButton)
        return;
    if (pButton->parentWidget() != this)
        pButton->setParent(this);
    pButton->setButtonDownStyle(CPushButton::DownStyle_Latch);
    pButton->show();
    m_listButtons.append(pButton);
    m_listNumbers.append(nNumber);
    if (m_listButtons.size() == 1)
        m_nSelected = 0;
    resetLayout(size());
    updateGeometry();
}

void CGroupButtons::setCheckedByID(int nId)
{
    for (int i = 0; i < m_listButtons.size(); ++i) {
        CPushButton *pButton = m_listButtons.at(i);
        if (!pButton)
            continue;
        pButton->setChecked(pButton->getID() == nId);
        if (pButton->getID() == nId)
            m_nSelected = i;
    }
    resetLayout(size());
}

int CGroupButtons::selectedButton() const
{
    if (m_nSelected < 0 || m_nSelected >= m_listButtons.size())
        return -1;
    const CPushButton *pButton = m_listButtons.at(m_nSelected);
    return pButton ? pButton->getID() : -1;
}

void CGroupButtons::setCommonText(const QString &qsText)
{
    if (qsText == m_qsCommonText)
        return;
    m_qsCommonText = qsText;
    resetLayout(size());
}

void CGroupButtons::setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight,
                                    int nBottom)
{
    for (const QPointer<CPushButton> &pButton : m_listButtons) {
        if (pButton)
            pButton->setJiuGongImage(qsKey, nLeft, nTop, nRight, nBottom);
    }
}

void CGroupButtons::cancelCheck()
{
    for (const QPointer<CPushButton> &pButton : m_listButtons) {
        if (pButton)
            pButton->setChecked(false);
    }
}

QSize CGroupButtons::sizeHint() const
{
    int nLength = 0;
    int nAcross = 0;
    for (const QPointer<CPushButton> &pButton : m_listButtons) {
        if (!pButton)
            continue;
        nLength += qMax(kMinButtonLength, pButton->getMinWidth());
        nAcross = qMax(nAcross, pButton->sizeHint().height());
    }
    return m_orientation == Qt::Horizontal ? QSize(nLength, nAcross) : QSize(nAcross, nLength);
}

void CGroupButtons::resetLayout(const QSize &size)
{
    const int nCount = m_listButtons.size();
    if (nCount == 0)
        return;
    const bool bHorizontal = m_orientation == Qt::Horizontal;
    const int L = bHorizontal ? size.width() : size.height();
    if (nCount == 1) {
        if (CPushButton *pButton = m_listButtons.first()) {
            pButton->setText(m_qsCommonText);
            pButton->setGeometry(QRect(QPoint(0, 0), size));
        }
        return;
    }
    int nSum = 0;
    for (int i = 0; i < nCount; ++i) {
        CPushButton *pButton = m_listButtons.at(i);
        if (!pButton)
            continue;
        const QString qsNumber = QString::number(m_listNumbers.at(i) + 1);
        pButton->setText(i == m_nSelected ? m_qsCommonText + qsNumber : qsNumber);
        nSum += qMax(kMinButtonLength, pButton->getMinWidth());
    }
    const CPushButton *pSelected = m_listButtons.value(m_nSelected);
    int nSelectedLength = pSelected ? pSelected->getMinWidth() : 0;
    if (nSum < L)
        nSelectedLength += L - nSum;
    const int nOther = (L - nSelectedLength) / (nCount - 1);
    int nPos = 0;
    for (int i = 0; i < nCount; ++i) {
        CPushButton *pButton = m_listButtons.at(i);
        if (!pButton)
            continue;
        const int nLength = i == m_nSelected ? nSelectedLength : nOther;
        if (bHorizontal)
            pButton->setGeometry(nPos, 0, nLength, size.height());
        else
            pButton->setGeometry(0, nPos, size.width(), nLength);
        nPos += nLength;
    }
}

bool CGroupButtons::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                void *pData)
{
    if (nEventID == Event_Clicked) {
        setCheckedByID(nParam1);
        return false;
    }
    return CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
}

void CGroupButtons::resizeEvent(QResizeEvent *pEvent)
{
    CBaseWidget::resizeEvent(pEvent);
    resetLayout(pEvent->size());
}

} // namespace Wg
