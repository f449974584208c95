#pragma once

// One entry of a CNavigator: an id, a caption, an opaque caller value, child
// entries and an expand button; top-level entries (no parent, or the root with
// id -1 as parent) are drawn heavier than nested ones.
// Choices: the expand button is created when the entry is first laid out with
// children (leaf rows keep its room from the button picture's width); the
// indents 13, 20 and 10 and the start x 3 are pixels at 100 % and follow the
// display scale; the six nine-grid backgrounds are rendered once per entry
// size, theme and scale and shared by all entries; an entry hidden when its
// window is first shown is polished when it is itself first shown.

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"

class QPainter;

namespace Wg {

class CPushButton;

class CNaviItem : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_ItemPressed = 213, // param1 entry id, data the entry
        Event_ItemChanged = 214, // added, expanded or collapsed; data null
    };
    enum EHoverState { Hover_Normal = 0, Hover_Hovered = 1, Hover_Selected = 2 };
    // Id of a navigator's invisible root entry.
    static const int RootId = -1;
    // Id of the expand button.
    static const int ExpandButtonId = 0;

    CNaviItem(int nId, const QString &qsText, void *pData, QWidget *pParent = nullptr);
    ~CNaviItem() override;

    int id() const { return m_nId; }
    QString text() const { return m_qsText; }
    void setText(const QString &qsText);
    void *data() const { return m_pData; }

    // Null is ignored. Makes this entry the child's parent and Qt parent. An
    // entry that would become its own ancestor is refused with a WARN line.
    void addChildItem(CNaviItem *pChild);
    QVector<CNaviItem *> children() const { return m_vecChildren; }
    int childrenCount() const { return m_vecChildren.size(); }

    CNaviItem *getParentItem() const { return m_pParentItem; }
    // Null, or a parent that would make a cycle, is refused (the latter with
    // a WARN line); the link is cleared when the parent is destroyed.
    void setParentItem(CNaviItem *pParent);
    bool isTopLevel() const;

    int getXPos() const { return m_nXPos; }
    void setXPos(int nXPos);

    bool expanded() const { return m_bExpanded; }
    void setExpanded(bool bExpanded);

    bool selected() const { return m_bSelected; }
    // Selects this entry when the id is its own, unselects it otherwise; the
    // same for every descendant.
    void setSelectedItem(int nId);
    int hoverState() const { return m_nHoverState; }
    // Keyboard hover from the navigator; a selected entry keeps its look.
    void setHovered(bool bHovered);

    // This entry or the first match in depth-first order; null when none.
    CNaviItem *getItemByID(int nId);

    // Acts as the user's press: delivers 213 when the entry is not selected.
    void activate();

    // Deletes (deferred) every descendant and empties the entry.
    void clear();

    // Width of the expand button, also while the entry has no button widget.
    int expandButtonWidth() const;
    // Left edge of the caption.
    int textLeft() const;
    // The expand button once it exists (entries with children that were laid out).
    CPushButton *expandButton() const { return m_pExpandBtn; }

    void themeChanged() override;
    void scaleChanged() override;
    // The parent entry's widget when it holds this entry, found without a
    // type search.
    CEventDeliverer *parentDeliverer() const override;
    void setVisible(bool bVisible) override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;

    virtual void resetLayout(const QSize &size);

private:
    // The navigator sets whole trees at once and lays out once after.
    friend class CNavigator;
    // Stores the flag and the button picture; false when unchanged.
    bool storeExpanded(bool bExpanded);
    QString buttonImageKey() const;
    // pItem is this entry or lies below it, by parent links or widgets.
    bool isAboveOrSelf(const CNaviItem *pItem) const;
    void ensureButton();
    // Places (and creates, once shown) the expand button; no repaint.
    void placeButton(const QSize &size);
    // Follows the parent's position, then moves the children along.
    void updateXPos();
    void placeAt(int nXPos);
    // The x position of this entry's children.
    int childXPos() const;
    void drawCaption(QPainter *pPainter, const QRect &rect, bool bTop);

    // The caption as last shaped: a navigator repaints its rows on every
    // scroll step, and the text, font and width rarely change between.
    struct Caption;

    int m_nId;
    CPushButton *m_pExpandBtn = nullptr;
    QString m_qsText;
    void *m_pData;
    QPointer<CNaviItem> m_pParentItem;
    QVector<CNaviItem *> m_vecChildren;
    bool m_bExpanded = false;
    bool m_bSelected = false;
    int m_nHoverState = Hover_Normal;
    int m_nXPos;
    // Set by setXPos(); otherwise the x position follows the parent and the scale.
    bool m_bXPosExplicit = false;
    bool m_bButtonHidden = false;
    bool m_bPolishPending = false; // polished when first listed
    std::unique_ptr<Caption> m_pCaption; // made on the first paint
    // The background as last drawn, by picture index and size; dropped on
    // theme and scale changes.
    QPixmap m_background;
    int m_nBackgroundIndex = -1;
};

} // namespace Wg
