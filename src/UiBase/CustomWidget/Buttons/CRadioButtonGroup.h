#pragma once

// A row of standard radio buttons, mutually exclusive, with themed spacing. It
// remembers the checked button's id and reports a change of it by the user as
// record 94 and through an optional callback.
// Record 94: param1 the new checked id, param2 the group id, empty text, null.
// Choices: the program's setters (setButtonChecked, setButtonCheckedByID) only
// move the checked id and send no record; the group width is always the sum of
// the visible buttons' widths plus the gaps between them, recomputed in one place.

#include <QButtonGroup>
#include <QString>
#include <QVector>

#include <boost/function.hpp>

#include "CoreWidgets/CWidgetList.h"

namespace Wg {

class CRadioButton;
class CStandardRadioButton;

class CRadioButtonGroup : public CWidgetList
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ButtonToggled = 93, // from a radio button of the group
        Event_CheckedChanged = 94,
    };
    using ChangeCallback = boost::function<void(int, QString)>;

    // A spacing of 0 or less takes "siz_radio_btn_group_space".
    explicit CRadioButtonGroup(QWidget *pParent = nullptr, int nId = 0, int nSpacing = 0,
                               bool bScale = false);
    ~CRadioButtonGroup() override;

    // The button is created, sized to its size hint and appended.
    CRadioButton *addButton(const QString &qsText, int nId, bool bChecked = false,
                            bool bScale = false);

    // Id of the first checked button in order, -1 when none is.
    int getCheckedButtonID() const;
    int getGroupWidth() const { return m_nGroupWidth; }
    int getID() const { return m_nGroupId; }
    int count() const { return m_vecButtons.size(); }
    CRadioButton *buttonAt(int nIndex) const;

    // Index-based setters ignore indices outside the buttons.
    void setButtonChecked(int nIndex);
    void setButtonChecked(int nIndex, bool bChecked);
    // Checks exactly the buttons with that id (none for an unknown id); the id
    // is remembered as the checked id either way.
    void setButtonCheckedByID(int nId);
    void setButtonEnabled(int nIndex, bool bEnabled);
    void setEnable(bool bEnabled);
    // Shows or hides the first button with that id, also while the group is
    // hidden; the group's width follows.
    void setButtonVisible(int nId, bool bVisible);

    void setChangeStateCallbackFunc(const ChangeCallback &callback);
    // The group's and every button's policy.
    void setFocusPolicy(Qt::FocusPolicy policy);

    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    // Group width from the visible buttons; then the group takes it.
    void updateGroupWidth();

    QButtonGroup *m_pButtonGroup;
    QVector<CRadioButton *> m_vecButtons;
    int m_nGroupWidth = 0;
    int m_nSpacing;
    int m_nGroupId;
    int m_nCheckedId = -1;
    bool m_bScale;
    // Set while the program changes checked states: no record then.
    bool m_bSettingChecked = false;
    ChangeCallback m_changeCallback;
};

} // namespace Wg
