#include "CustomWidget/Buttons/CRadioButtonGroup.h"

#include <QPointer>
#include <QScopedValueRollback>

#include "CustomWidget/Buttons/ButtonsTheme.h"
#include "CustomWidget/Buttons/CStandardRadioButton.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {

namespace {

// QButtonGroup ids are not used: buttons are told apart by their own ids.
const int kNoGroupId = -1;

} // namespace

CRadioButtonGroup::CRadioButtonGroup(QWidget *pParent, int nId, int nSpacing, bool bScale)
    : CWidgetList(Qt::Horizontal, pParent)
    , m_pButtonGroup(new QButtonGroup(this))
    , m_nSpacing(nSpacing > 0 ? nSpacing : ButtonsTheme::size("siz_radio_btn_group_space"))
    , m_nGroupId(nId)
    , m_bScale(bScale)
{
    m_pButtonGroup->setExclusive(true);
    setMargin(0, 0, 0, 0);
    setSpacing(m_nSpacing);
    resize(width(), ButtonsTheme::size("siz_radio_btn_group_height"));
}

CRadioButtonGroup::~CRadioButtonGroup() = default;

CRadioButton *CRadioButtonGroup::addButton(const QString &qsText, int nId, bool bChecked,
                                           bool bScale)
{
    auto *pButton = new CStandardRadioButton(qsText, nId, this, bScale);
    pButton->resize(pButton->sizeHint());
    {
        const QScopedValueRollback<bool> guard(m_bSettingChecked, true);
        pButton->setChecked(bChecked);
        m_vecButtons.append(pButton);
        m_pButtonGroup->addButton(pButton, kNoGroupId);
    }
    if (bChecked)
        m_nCheckedId = nId;
    addFixedWidget(pButton, WidgetListAnchor_Center, false);
    updateGroupWidth();
    return pButton;
}

CRadioButton *CRadioButtonGroup::buttonAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_vecButtons.size() ? m_vecButtons.at(nIndex) : nullptr;
}

int CRadioButtonGroup::getCheckedButtonID() const
{
    for (CRadioButton *pButton : m_vecButtons) {
        if (pButton->isChecked())
            return pButton->getID();
    }
    return -1;
}

void CRadioButtonGroup::setButtonChecked(int nIndex)
{
    setButtonChecked(nIndex, true);
}

void CRadioButtonGroup::setButtonChecked(int nIndex, bool bChecked)
{
    CRadioButton *pButton = buttonAt(nIndex);
    if (!pButton)
        return;
    const QScopedValueRollback<bool> guard(m_bSettingChecked, true);
    pButton->setChecked(bChecked);
}

void CRadioButtonGroup::setButtonCheckedByID(int nId)
{
    {
        const QScopedValueRollback<bool> guard(m_bSettingChecked, true);
        // Exclusivity off, or an exclusive group would refuse to uncheck the last button.
        for (CRadioButton *pButton : m_vecButtons) {
            m_pButtonGroup->setExclusive(false);
            pButton->setChecked(pButton->getID() == nId);
            m_pButtonGroup->setExclusive(true);
        }
    }
    m_nCheckedId = nId;
}

void CRadioButtonGroup::setButtonEnabled(int nIndex, bool bEnabled)
{
    if (CRadioButton *pButton = buttonAt(nIndex))
        pButton->setEnabled(bEnabled);
}

void CRadioButtonGroup::setEnable(bool bEnabled)
{
    for (CRadioButton *pButton : m_vecButtons)
        pButton->setEnabled(bEnabled);
}

void CRadioButtonGroup::setButtonVisible(int nId, bool bVisible)
{
    for (CRadioButton *pButton : m_vecButtons) {
        if (pButton->getID() != nId || pButton->isHidden() != bVisible)
            continue;
        // Through the list, so it gives and takes the button's room at once.
        setWidgetVisible(pButton, bVisible);
        updateGroupWidth();
        updateWidgetLength();
        return;
    }
}

void CRadioButtonGroup::setChangeStateCallbackFunc(const ChangeCallback &callback)
{
    m_changeCallback = callback;
}

void CRadioButtonGroup::setFocusPolicy(Qt::FocusPolicy policy)
{
    QWidget::setFocusPolicy(policy);
    for (CRadioButton *pButton : m_vecButtons)
        pButton->setFocusPolicy(policy);
}

void CRadioButtonGroup::updateGroupWidth()
{
    int nWidth = 0;
    int nVisible = 0;
    for (CRadioButton *pButton : m_vecButtons) {
        if (pButton->isHidden())
            continue;
        nWidth += pButton->width();
        ++nVisible;
    }
    if (nVisible > 1)
        nWidth += (nVisible - 1) * m_nSpacing;
    m_nGroupWidth = nWidth;
    setFixedWidth(m_nGroupWidth);
}

void CRadioButtonGroup::scaleChanged()
{
    CWidgetList::scaleChanged();
    if (!m_bScale)
        return;
    // The buttons may hear of the change after the group: let each take its
    // themed size now, so the width below counts the new sizes.
    for (CRadioButton *pButton : m_vecButtons)
        pButton->scaleChanged();
    updateGroupWidth();
    resize(m_nGroupWidth, ButtonsTheme::size("siz_combo_pushbutton_height"));
    updateWidgetLength();
}

bool CRadioButtonGroup::handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                                    void *pData)
{
    if (nEventID != Event_ButtonToggled)
        return CWidgetList::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    if (nParam2 == 0 || nParam1 == m_nCheckedId)
        return true;
    m_nCheckedId = nParam1;
    if (m_bSettingChecked)
        return true;
    QPointer<CRadioButtonGroup> self(this);
    deliverEvent(Event_CheckedChanged, m_nCheckedId, m_nGroupId, QString(), nullptr);
    if (self && m_changeCallback)
        m_changeCallback(m_nCheckedId, qsText);
    return true;
}

} // namespace Wg
