#pragma once

// One row of the column setting list: a check box (column shown or hidden),
// the column's name and, under the mouse, a drag handle. The row is a
// CPushButton whose id is the column id; its press, move and release records
// drive the list's drag. Records 1 to 5 and 7 from the row's own children
// are consumed, so pressing the check box starts no drag.

#include <QString>

#include <memory>

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CCheckBox;
class CImage;
class CJiuGongImage;
class CSimpleTextWidget;

// The caller's value stored with a row (for instance a column key).
struct CDragableListItemData
{
    QString value;
};

class CDragableListItem : public CPushButton
{
public:
    CDragableListItem(int nId, const QString &qsName, int nWidth, QWidget *pParent);
    ~CDragableListItem() override;

    void select(bool bSelected);
    bool selected() const;
    int columnWidth() const { return m_nWidth; }
    QString name() const { return m_qsName; }
    CDragableListItemData data() const { return m_data; }
    void setData(const CDragableListItemData &data) { m_data = data; }
    CCheckBox *checkBox() const { return m_pCheckBox; }
    bool isHovered() const { return m_bHovered; }

    // The check box takes the new scale first, then gets its new size and place.
    void scaleChanged() override;

protected:
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

private:
    void placeChildren();

    CCheckBox *m_pCheckBox;
    std::unique_ptr<CImage> m_pDragImage;
    std::unique_ptr<CJiuGongImage> m_pBackground;
    QString m_qsName;
    bool m_bHovered = false;
    int m_nWidth;
    CDragableListItemData m_data;
    CSimpleTextWidget *m_pNameWidget;
};

} // namespace Wg
