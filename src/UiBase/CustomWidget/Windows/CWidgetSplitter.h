#pragma once

// The bar of a CSplitButtonContainer: a line between the two panes with a grab
// margin on each side, arrow buttons that collapse and reopen either pane, and
// a drag that reports how far the pointer moved. It only reports; the
// container does the layout.
// With both panes closed at once the buttons keep the place of "first closed".

#include <QPoint>
#include <QPointer>
#include <QString>

#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"

namespace Wg {

// Split direction: 0 panes left and right (vertical bar), 1 above and below.
enum tagWidgetSplitterType {
    WidgetSplitter_Horizontal = 0,
    WidgetSplitter_Vertical = 1,
};

// Bar button pictures: 2 small, 3 fixed-style; any other value the plain ones.
enum tagSplitButtonStyle {
    SplitButton_Plain = 0,
    SplitButton_Small = 2,
    SplitButton_Fixed = 3,
};

// Which bar buttons exist (the container's button flags).
enum ESplitterButtonFlag {
    SplitterButton_First = 0x1,
    SplitterButton_Second = 0x2,
};

class CWidgetSplitter : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        // Dragged; param2 the distance along the split axis since the press.
        Event_Dragged = 251,
        // Open (param2 1) or close (param2 0) the first pane.
        Event_FirstSide = 252,
        // Open (param2 1) or close (param2 0) the second pane.
        Event_SecondSide = 253,
    };
    enum EButtonId { Button_First = 0, Button_Second = 1 };
    static constexpr int DefaultExtraMargin = 3;

    CWidgetSplitter(tagWidgetSplitterType eType, tagSplitButtonStyle eStyle, int nButtonFlags,
                    QWidget *pParent);
    ~CWidgetSplitter() override;

    tagWidgetSplitterType type() const { return m_eType; }
    tagSplitButtonStyle style() const { return m_eStyle; }

    void setDraggable(bool bDraggable);
    bool isDraggable() const { return m_bDraggable; }

    // Line width and colour key; the bar's thickness across the split becomes
    // line width + 2 x extra margin.
    void setSplitterInfo(int nLineWidth, const QString &qsColorKey);
    int lineWidth() const { return m_nLineWidth; }
    QString lineColorKey() const { return m_qsLineColorKey; }
    // Negative values act as 0.
    void setExtraMargin(int nMargin);
    int extraMargin() const { return m_nExtraMargin; }
    // line width + 2 x extra margin.
    int thickness() const { return m_nLineWidth + 2 * m_nExtraMargin; }

    // Opens or closes a pane (bFirst: the first one) as far as the bar is
    // concerned: buttons, cursor and line position.
    void setOpen(bool bFirst, bool bOpen);
    bool isOpen(bool bFirst) const { return bFirst ? m_bFirstOpen : m_bSecondOpen; }
    bool isDragging() const { return m_bDragging; }

    CPushButton *firstButton() const { return m_pFirstButton; }
    CPushButton *secondButton() const { return m_pSecondButton; }

    // The picture keys of the first and second button for a type and style.
    static QString buttonImageKey(tagWidgetSplitterType eType, tagSplitButtonStyle eStyle,
                                  bool bFirst);

    void themeChanged() override;
    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;

private:
    void updateCursor();
    void placeButtons();
    void applyThickness();

    tagWidgetSplitterType m_eType;
    tagSplitButtonStyle m_eStyle;
    bool m_bDraggable = true;
    int m_nLineWidth = 0;
    QString m_qsLineColorKey;
    int m_nButtonFlags;
    QPointer<CPushButton> m_pFirstButton;
    QPointer<CPushButton> m_pSecondButton;
    bool m_bFirstOpen = true;
    bool m_bSecondOpen = true;
    bool m_bDragging = false;
    QPoint m_pressPoint;
    int m_nExtraMargin = DefaultExtraMargin;
};

} // namespace Wg
