#pragma once

// The floating list of a CDropDownButtonGroup: one check box per button of the
// group, at least one of them always checked. Hiding it, whatever hid it,
// sends record 242 (0, 0, empty text, null) to the group.
// The outline is a box whose top edge carries a small notch 12 px from the
// right, pointing at the drop-down button; the fill follows the outline.

#include <QList>
#include <QString>

#include "CoreWidgets/CFloatWidget.h"
#include "CoreWidgets/EWidgetAnchor.h"

namespace Wg {

class CCheckBox;
class CWidgetList;

class CDropDownWidget : public CFloatWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_BoxToggled = 67, // from a check box of the list
        Event_Hidden = 242,
    };
    static constexpr int kNotchHeight = 4;

    explicit CDropDownWidget(bool bFlag, QWidget *pParent = nullptr);
    ~CDropDownWidget() override;

    // The box's id is its index; the first box starts checked.
    void addCheckBox(const QString &qsText, EWidgetAnchor anchor = WidgetListAnchor_Start);
    QList<int> returnChecked() const;
    int count() const { return m_listBoxes.size(); }
    CCheckBox *checkBoxAt(int nIndex) const { return m_listBoxes.value(nIndex); }
    void setChecked(int nIndex);
    void setCheckedByText(const QString &qsText);
    void setCheckBoxVisiblByText(const QString &qsText, bool bVisible);
    void cancelCheck();
    // What the boxes need, without the notch.
    QSize contentSize() const;
    // False stops record 242 (an owner that is going away).
    void setReportHidden(bool bReport) { m_bReportHidden = bReport; }
    // True while record 242 is being delivered from the list's hide: Qt still
    // touches the list when that returns, so an owner dying meanwhile must
    // leave the list to deleteLater().
    bool isReportingHidden() const { return m_bReportingHidden; }

protected:
    // Checks box nId again when no box is checked any more.
    void resetCheckBoxState(int nId);
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void hideEvent(QHideEvent *pEvent) override;

private:
    QList<CCheckBox *> m_listBoxes;
    CWidgetList *m_pList;
    bool m_bReportHidden = true;
    bool m_bReportingHidden = false;
};

} // namespace Wg
