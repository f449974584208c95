#pragma once

// A vertical strip of tab buttons stacked from the top, each followed by a
// one-pixel separator; exactly one button is current (checked). A click on
// another button moves the check to it and sends record 212 (param1 the list
// id, param2 the new current id, empty text, null).
// Buttons added to a shown list are laid out at once; a button added as
// checked unchecks the previous current one.

#include <QSize>
#include <QString>
#include <QVector>

#include <map>

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CFrameSplitterLine;
class CTabButton;

class CButtonWidgetList : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ButtonClicked = 5, // from a tab button of the list
        Event_CurrentChanged = 212,
    };

    CButtonWidgetList(int nListId, QWidget *pParent = nullptr);
    ~CButtonWidgetList() override;

    CTabButton *addButton(const QString &qsText, int nId, bool bChecked, int nWidth, int nHeight);
    // As if the user clicked the first button with that id; nothing for an unknown id.
    void setButtonCheckedByID(int nId);
    // Clamped to [0, the buttons' total height].
    void setOffSet(int nOffset);
    int offSet() const { return m_nOffset; }
    void showAllButton(bool bShow);
    // Gives every button a new width (the owner's width changed with the scale).
    void setButtonsWidth(int nWidth);

    int currentID() const { return m_nCurrentId; }
    int listID() const { return m_nListId; }
    int count() const { return m_vecButtons.size(); }
    CTabButton *buttonAt(int nIndex) const { return m_vecButtons.value(nIndex); }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void resizeLayout(const QSize &size);

private:
    QVector<CTabButton *> m_vecButtons;
    QVector<CFrameSplitterLine *> m_vecSeparators;
    std::map<int, int> m_mapIndex;
    int m_nOffset = 0;
    int m_nCurrentId = -1;
    int m_nListId;
};

} // namespace Wg
