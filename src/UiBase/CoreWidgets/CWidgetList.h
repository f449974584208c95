#pragma once

// A row or column of child widgets with its own layout engine: fixed items keep
// their length along the list, stretch items share what is left by their
// stretch factors, spaces take room without a widget, placeholders stand for
// something the list's owner paints itself (laid out as a fixed widget of
// their size, spacing and anchor included, without a widget's cost). Optional
// nine-grid
// background. Anchors place an item across the list: 0 start (top / left),
// 1 centre, 2 end (bottom / right), 3 fill; other values centre.
// The add flag true makes an item keep its room while its widget is hidden;
// with false (the usual case) a hidden widget takes no room and no spacing.
// A child keeps the size its owner gives it (read at each layout); an unsized
// child follows its size hint. Layout follows resize events, so a hidden list
// lays out when it is shown or on reset().
// Added widgets become Qt children of the list; removed and popped widgets
// stay its children (and keep their visibility) until the caller moves them.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

#include "CoreWidgets/CBaseWidget.h"
#include "UiHelpers/CJiuGongBackgroundPainter.h"

namespace Wg {

enum EWidgetListAnchor {
    WidgetListAnchor_Start = 0,
    WidgetListAnchor_Center = 1,
    WidgetListAnchor_End = 2,
    WidgetListAnchor_Fill = 3,
};

class CWidgetList;

// One entry of a CWidgetList: a widget, a space or a placeholder.
class CWidgetListItem
{
public:
    QWidget *widget() const { return m_pWidget.data(); }
    bool isSpace() const { return m_pRawWidget == nullptr && !m_bPlaceholder; }
    bool isPlaceholder() const { return m_bPlaceholder; }
    bool isFixedSize() const { return m_bFixed; }
    // Length along the list: the kept length of a fixed item, the length a
    // stretch item got at the last layout.
    int length() const;
    int stretch() const { return m_nStretch; }
    int anchor() const { return m_nAnchor; }
    bool flag() const { return m_bFlag; }

private:
    friend class CWidgetList;
    explicit CWidgetListItem(const CWidgetList *pList)
        : m_pList(pList)
    {
    }

    const CWidgetList *m_pList;
    QPointer<QWidget> m_pWidget;
    QWidget *m_pRawWidget = nullptr; // identity, still valid while it is being destroyed
    bool m_bFixed = true;
    int m_nStretch = 0;
    int m_nAnchor = WidgetListAnchor_Center;
    bool m_bFlag = false;
    int m_nSpace = 0; // length of a fixed space
    bool m_bPlaceholder = false;
    QSize m_placeholder; // size of a placeholder
    QRect m_geometry; // where the last layout put a widget or placeholder
    // Measurements are a cache the list refreshes whenever it reads them.
    mutable QSize m_measured; // the widget's own size as last measured
    QSize m_assigned; // the size the last layout gave the widget
    mutable bool m_bFollowHint = false; // measured from the size hint, not a size the caller set
    mutable bool m_bStale = false; // to be measured again before its next use
    bool m_bAcrossFromHint = false; // its own hint sets the list's cross size
    int m_nLaidOut = 0; // length given at the last layout
};

class CWidgetList : public CBaseWidget, public CJiuGongBackgroundPainter
{
    Q_OBJECT
public:
    explicit CWidgetList(Qt::Orientation orientation, QWidget *pParent = nullptr);
    // With a nine-grid background: the key and its insets (left, top, right,
    // bottom) as CJiuGongImage takes them. The content margins stay 0.
    CWidgetList(Qt::Orientation orientation, const QString &qsBackgroundKey, int nLeft, int nTop,
                int nRight, int nBottom, QWidget *pParent = nullptr);
    ~CWidgetList() override;

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

    void setMargin(int nLeft, int nTop, int nRight, int nBottom);
    QMargins margin() const { return m_margins; }
    void setSpacing(int nSpacing);
    int spacing() const { return m_nSpacing; }

    // A widget already in the list is moved; null, the list itself and its
    // ancestors are ignored.
    void addFixedWidget(QWidget *pWidget, int nAnchor = WidgetListAnchor_Center,
                        bool bFlag = false);
    void addStretchWidget(QWidget *pWidget, int nStretch = 1, int nAnchor = WidgetListAnchor_Center,
                          bool bFlag = false);
    // Index is clamped to [0, count()].
    void insertFixedWidget(int nIndex, QWidget *pWidget, int nAnchor = WidgetListAnchor_Center,
                           bool bFlag = false);
    void insertStretchWidget(int nIndex, QWidget *pWidget, int nStretch = 1,
                             int nAnchor = WidgetListAnchor_Center, bool bFlag = false);
    void addFixedSpace(int nLength);
    void addStretchSpace(int nStretch = 1);
    // Room of the given size for something the owner paints (a caption);
    // index clamped to [0, count()]. The owner paints it at itemGeometry().
    void insertFixedPlaceholder(int nIndex, const QSize &size,
                                int nAnchor = WidgetListAnchor_Center);
    // New size of the placeholder at nIndex; any other index is ignored.
    void setPlaceholderSize(int nIndex, const QSize &size);
    // Where the last layout put the widget or placeholder at nIndex, in list
    // coordinates; null for a space, a hidden widget or an index out of range.
    // A placeholder that moves repaints its old and new place.
    QRect itemGeometry(int nIndex) const;

    // Takes the widget out of the list (not deleted); its former index, or -1.
    int removeWidget(QWidget *pWidget);
    void setWidgetVisible(QWidget *pWidget, bool bVisible);

    // Re-measures the items' own sizes (new sizes, new size hints of
    // unsized children) and lays out again.
    void updateWidgetLength();
    void updateWidgetLength(const QWidget *pWidget);
    // The widget's size hint may have changed: it is measured again when the
    // list next needs it (its own size hints, an item's length, the next
    // layout) rather than now. Layout follows as it would for any size-hint
    // change of a child: at once for a visible list (through the posted
    // layout request), on show, resize or reset() for a hidden one.
    void invalidateWidgetLength(const QWidget *pWidget);
    // For a widget whose owner keeps it as high (wide, in a vertical list) as
    // the list: its own size hint is what it asks of the list's cross size,
    // not the size it was last given, so the list's hint does not hold an
    // earlier height (after a scale change, say).
    void setAcrossFromHint(const QWidget *pWidget, bool bFromHint);

    int count() const { return static_cast<int>(m_vecItems.size()); }
    // Null for a space or an index out of range.
    QWidget *widgetAt(int nIndex) const;
    int indexOf(const QWidget *pWidget) const;
    const CWidgetListItem *getItem(int nIndex) const;
    bool isFixedSize(int nIndex) const;

    // Takes an item out; its widget (null for a space) goes to the caller.
    QWidget *popWidgetAt(int nIndex);
    QVector<QWidget *> popAll();
    // Removes every item and deletes their widgets.
    void clear();
    // Lays the items out again in the current rectangle.
    void reset();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void themeChanged() override;
    void scaleChanged() override;

protected:
    bool event(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;

    // Places every item inside the rectangle less the margins.
    virtual void relayout();

private:
    friend class CWidgetListItem;
    using ItemPtr = std::unique_ptr<CWidgetListItem>;

    void insertWidget(int nIndex, QWidget *pWidget, bool bFixed, int nStretch, int nAnchor,
                      bool bFlag);
    void insertItem(int nIndex, ItemPtr pItem);
    ItemPtr takeItem(int nIndex);
    void measure(const CWidgetListItem *pItem) const;
    void measureIfStale(const CWidgetListItem *pItem) const
    {
        if (pItem->m_bStale)
            measure(pItem);
    }
    void changed();

    bool takesRoom(const CWidgetListItem *pItem) const;
    int fixedLength(const CWidgetListItem *pItem) const;
    int crossSize(const CWidgetListItem *pItem) const;
    int along(const QSize &size) const;
    int across(const QSize &size) const;
    QSize fromAlongAcross(int nAlong, int nAcross) const;

    Qt::Orientation m_orientation;
    QMargins m_margins;
    int m_nSpacing = 0;
    std::vector<ItemPtr> m_vecItems;
    bool m_bInLayout = false;
};

} // namespace Wg
