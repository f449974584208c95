#pragma once

// A row of mutually exclusive push buttons of which the user picks the subset
// shown: the drop-down button at the right end opens a CDropDownWidget with one
// check box per button, and the checked boxes decide the row when it hides.
// An optional help button sits beside the drop-down button.
// Records sent: 240 (0, 0) when the help button is clicked; 5 (the current
// button's id in param1, 0) after the user's choice in the list is applied and
// after setVisibleByID, so owners read param1 as a button id of this group.
// Clicks of the buttons climb on to the owner as the buttons' own record 5.
// setParam finishes as applying a choice does (current id, checked button,
// layout), without a record; a part naming a button twice shows it once.
// The drop-down list is never smaller than its boxes need (its height is at
// least 22 px a box plus 16).
// The row's room ends at the drop-down button's left edge (its gap included).
// Buttons become children of the group (for the records and the layout); the
// group keeps guarded pointers, so a caller may delete a button at any time.

#include <QList>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/EWidgetAnchor.h"

namespace Wg {

class CDropDownWidget;
class CPushButton;

class CDropDownButtonGroup : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_Clicked = 5,
        Event_HelpClicked = 240,
        Event_ListHidden = 242, // from the drop-down list
    };
    enum EButtonId {
        ButtonId_Help = 344,
        ButtonId_DropDown = 345,
    };
    static constexpr int kBoxRowHeight = 22; // list height per box
    static constexpr int kListPadding = 16;
    static constexpr int kListMinWidth = 80;

    explicit CDropDownButtonGroup(Qt::Orientation orientation, QWidget *pParent = nullptr);
    ~CDropDownButtonGroup() override;

    // The button's index, or -1 for null.
    int addButton(CPushButton *pButton, EWidgetAnchor anchor = WidgetListAnchor_Start);
    void setCheckedByID(int nId);
    void cancelCheck();
    void clearAllCheck();
    int getBtnIDByName(const QString &qsText) const;
    QString getBtnNameByID(int nId) const;
    // Ids of the shown buttons in order.
    QList<int> getButtonList() const;
    // Indices of the checked boxes joined by "*", such as "0*2*3".
    QString getParam() const;
    void setParam(const QString &qsParam);
    void setVisibleByID(int nId, bool bVisible);
    void showSelectButton(int nId);
    void setHelpButtonVisible(bool bVisible);
    void setHelpButtonCritical(bool bCritical);
    void setJiuGongImage(const QString &qsKey, int nLeft, int nTop, int nRight, int nBottom);
    void resetLayout();

    int currentID() const { return m_nCurrentId; }
    CDropDownWidget *dropDownList() const { return m_pDropDownList; }
    CPushButton *dropDownButton() const { return m_pDropDown; }
    CPushButton *helpButton() const { return m_pHelp; }
    QSize sizeHint() const override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void resetLayout(const QSize &size);

private:
    using ButtonList = QList<QPointer<CPushButton>>;
    CPushButton *firstButtonWithId(int nId) const;
    void openDropDownList();
    void applyChoice();
    // Current id among the shown buttons, checked button, layout.
    void finishChoice();
    void prune();

    bool m_bOrientation;
    ButtonList m_listShown;
    ButtonList m_listAll;
    int m_nCurrentId = -1;
    bool m_bHelpVisible = false;
    CPushButton *m_pHelp;
    CPushButton *m_pDropDown;
    CDropDownWidget *m_pDropDownList;
};

} // namespace Wg
