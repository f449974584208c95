#pragma once

// A one-row tool bar that knows the width its tools need. When it is narrower,
// it clips its row and shows a tip at its right end; hovering the tip pops up
// a frameless window over the bar, as wide as all tools, into which the tools
// move until the pointer leaves it.
// The needed width (actualWidth) is always the row's own measure: the margins,
// every item that takes room, and the spacing between two widgets, wherever
// the tools are; so it cannot drift over adds and removes. Fixed spaces count.
// The background colour is filled first and the nine-grid background drawn
// over it. Separators and the invisible list never hold removed widgets, and
// each tool keeps its add flag and separators their shown state on the way to
// the pop-up and back.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QVector>

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CJiuGongBackgroundPainter.h"

namespace Wg {

class CExpandTip;
class CExpandTool;
class CImageWidget;
class CWidgetList;

class CAutoExpandToolBar : public CBaseWidget, public CJiuGongBackgroundPainter
{
    Q_OBJECT
public:
    static constexpr int kTipWidth = 20;
    static constexpr int kSeparatorHeight = 14;

    // A bar height of -1 takes "siz_tool_bar_size" (and follows the scale).
    explicit CAutoExpandToolBar(QWidget *pParent = nullptr, int nBarHeight = -1);
    CAutoExpandToolBar(const char *szBackgroundKey, int nLeft, int nTop, int nRight, int nBottom,
                       QWidget *pParent = nullptr, int nBarHeight = -1);
    ~CAutoExpandToolBar() override;

    // Null or a widget already held is ignored.
    void addToolItem(QWidget *pWidget, bool bFlag = false);
    void addSeperator();
    void addFixedSpace(int nLength);
    // Takes the widget out and deletes it (later, so a tool may remove itself
    // from its own click); its former index, or -1 when the bar does not hold it.
    int removeToolItem(QWidget *pWidget);
    // Removes and deletes every item.
    void clear();
    void reset();

    int count() const;
    QWidget *getToolItem(int nIndex) const;
    void updateItemLength(const QWidget *pWidget);
    void updateItemLength();

    // false adds the widget to the invisible list, true takes it out; the
    // widget's visibility follows at its next move between bar and pop-up.
    void doOperationInvisibleList(QWidget *pWidget, bool bRemove);
    void setSeperatorVisible(bool bVisible);

    // The key is copied.
    void setBackgroundColor(const char *szColorKey);
    void setBorderColor(const QColor &color);
    void setShowBorder(bool bShow);
    int actualWidth() const { return m_nActualWidth; }
    int barHeight() const { return m_nBarHeight; }
    bool isFolded() const;
    bool isExpanded() const;
    CExpandTip *tip() const { return m_pTip; }
    CExpandTool *popup() const { return m_pPopup; }

    QSize sizeHint() const override;
    void themeChanged() override;
    void scaleChanged() override;

public slots:
    virtual void showExpandToolBar();
    virtual void hideExpandToolBar();

protected:
    // The row asks for a new layout when a tool is deleted, hidden, shown or
    // changes its size hint: the needed width is measured again then.
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void createUi(int nBarHeight);
    void readSizes();
    // The list that holds the tools now: the row, or the pop-up's list while open.
    CWidgetList *holder() const;
    void moveItems(CWidgetList *pFrom, CWidgetList *pTo);
    // Needed width from the holder, then the fold.
    void updateActualWidth();
    void fold();
    void prune();

    CWidgetList *m_pRow = nullptr;
    bool m_bThemedHeight;
    int m_nBarHeight = 0;
    int m_nActualWidth = 0;
    int m_nMargin = 0;
    int m_nSpacing = 0;
    bool m_bShowBorder = false;
    QColor m_borderColor;
    CExpandTip *m_pTip = nullptr;
    CExpandTool *m_pPopup = nullptr;
    QVector<QPointer<QWidget>> m_vecInvisible;
    QVector<QPointer<CImageWidget>> m_vecSeparators;
    bool m_bSeparatorsVisible = true;
    // The tools are in the pop-up.
    bool m_bExpanded = false;
    QString m_qsBackgroundKey;
};

} // namespace Wg
