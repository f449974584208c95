#pragma once

// A CButtonWidgetList between an up and a down arrow button that scrolls the
// list when its buttons do not fit, by click or by press-and-hold (one step
// per 100 ms while an arrow stays pressed). The inner list carries this list's
// id, so record 212 tells two arrow lists of one owner apart.
// Only the arrows start the repeat; pressing a tab button scrolls nothing.
// Arrow sizes are read again on scale changes, with the width of the list and
// of its buttons.

#include <QSize>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"

class QTimer;

namespace Wg {

class CButtonWidgetList;
class CFrameSplitterLine;
class CPushButton;

// How far one scroll step goes.
enum tagButtonListMoveStyle {
    ButtonListMove_Delta = 0, // the delta, 20 px unless set
    ButtonListMove_Page = 1, // the visible height
    ButtonListMove_Button = 2, // one button length
};

// Kept for the caller; no behaviour depends on it.
enum tagButtonListType {
    ButtonListType_Normal = 0,
};

class CArrowButtonWidgetList : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_Pressed = 1, // from the arrows and the tab buttons
        Event_Released = 4,
        Event_Clicked = 5,
    };
    enum EArrowId {
        ArrowId_Down = 500,
        ArrowId_Up = 501,
    };
    static constexpr int kRepeatInterval = 100; // ms between two steps while an arrow is held
    static constexpr int kDefaultDelta = 20;
    static constexpr int kDefaultButtonLength = 80;

    CArrowButtonWidgetList(int nListId, tagButtonListMoveStyle moveStyle,
                           tagButtonListType listType, QWidget *pParent = nullptr);
    ~CArrowButtonWidgetList() override;

    void addButton(const QString &qsText, int nId, bool bChecked = false);
    void setButtonCheckedByID(int nId);
    // Height of buttons added later.
    void setButtonLenght(int nLength);
    // Step of the delta move style.
    void setDelta(int nDelta);

    int offset() const { return m_nOffset; }
    int totalLength() const { return m_nTotalLength; }
    tagButtonListType listType() const { return m_listType; }
    CButtonWidgetList *innerList() const { return m_pList; }
    CPushButton *downArrow() const { return m_pDown; }
    CPushButton *upArrow() const { return m_pUp; }

    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

    // True asks about the up arrow.
    bool showArrowButton(bool bUp) const;
    void resetArrowVisble();
    void resizeLayout(const QSize &size);

protected slots:
    void slotTimeout();

private:
    enum EDirection { Direction_None = -1, Direction_Up = 0, Direction_Down = 1 };

    int available() const;
    void step(int nDirection);
    void readArrowSize();

    tagButtonListMoveStyle m_moveStyle;
    tagButtonListType m_listType;
    QTimer *m_pRepeatTimer;
    CPushButton *m_pDown;
    CPushButton *m_pUp;
    CButtonWidgetList *m_pList;
    CFrameSplitterLine *m_pTopLine;
    int m_nOffset = 0;
    int m_nDelta = kDefaultDelta;
    int m_nArrowHeight = 0;
    int m_nArrowWidth = 0;
    int m_nTotalLength = 0;
    int m_nButtonLength = kDefaultButtonLength;
    int m_nDirection = Direction_None;
};

} // namespace Wg
