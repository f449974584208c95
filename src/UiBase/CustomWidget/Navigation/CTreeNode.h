#pragma once

// One node of a CExpandTree: draws its own row and holds its child nodes as
// child widgets stacked below the row, indented by one expand column. Nodes
// fold and unfold with the expand button or a double click; picking a node
// (press, Return, arrow keys) asks the tree to select it (record 223).
// Keys: Up/Down on a node that is not the selection pick the node itself, on
// the selection they pick the previous or next shown node; Left folds (or
// picks the parent), Right unfolds (or picks the first child).
// Choices: the expand button is created when the node's row is first laid out
// with children; a node hidden when its window is first shown is polished when
// it is itself first shown; only children within the tree's viewport are shown and laid
// out, the others stay hidden; total heights are cached; a node removed by
// delChild is hidden and taken out of the widget tree (the caller owns it).

#include <QFont>
#include <QList>
#include <QStaticText>
#include <QString>
#include <QVariant>

#include <memory>

#include "CoreWidgets/CBaseWidget.h"

class QPainter;

namespace Wg {

class CPushButton;

class CTreeNode : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_Changed = 222, // children or expansion changed; data the node
        Event_Picked = 223, // the user picked the node; data the node
        Event_DescendantSelected = 224, // to the parent node
    };
    enum ELookState { Look_Normal = 0, Look_Hovered = 1, Look_Selected = 2 };
    static const int ExpandButtonId = 0;
    // Left, vertically centred, single line.
    static const int DefaultTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    explicit CTreeNode(CTreeNode *pParent = nullptr);
    ~CTreeNode() override;

    CTreeNode *addChild(const QString &qsText);
    // Removes every occurrence; the number removed.
    int delChild(CTreeNode *pNode);
    void delChild(int nIndex);
    void clear();

    int childCount() const { return m_listChildren.size(); }
    int childIndex(CTreeNode *pNode) const { return m_listChildren.indexOf(pNode); }
    QList<CTreeNode *> children() const { return m_listChildren; }
    // The parent node; null for a top node or a detached one.
    CTreeNode *parent() const;

    QString text() const { return m_qsText; }
    void setText(const QString &qsText);
    int flags() const { return m_nTextFlags; }
    void setTextFlag(int nFlags);
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);

    bool expanded() const { return m_bExpanded; }
    void setExpanded(bool bExpanded);

    void setSelected(bool bSelected);
    void setSelectedNode(CTreeNode *pNode);
    // 0 normal, 1 hovered, 2 selected or on the path to the selection.
    int lookState() const { return m_nLookState; }
    // This node is the selection itself.
    bool isSelectedNode() const { return m_bSelectedNode; }

    int getTotalHeight() const;

    // The node shown before / after this one, or null.
    CTreeNode *previousShown() const;
    CTreeNode *nextShown() const;
    // The expand button once it exists.
    CPushButton *expandButton() const { return m_pExpandBtn; }

    void themeChanged() override;
    void scaleChanged() override;
    // The parent node when there is one, found without a type search: a
    // record climbs a deep tree one node at a time.
    CEventDeliverer *parentDeliverer() const override;
    void setVisible(bool bVisible) override;

protected:
    virtual QString getBackGroundColorKey() const;
    virtual QString getExpandLineColorKey() const;
    int getExpandLineWidth() const;
    int getRowHeight() const;
    void resetLayout(const QSize &size);

    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    friend class CExpandTree;

    // Lays out the children that meet the band [nTop, nBottom) of this node
    // and hides the others.
    void layoutBand(int nTop, int nBottom);
    void invalidateHeight();
    // Stores the flag and the button picture, no record; false when unchanged.
    bool storeExpanded(bool bExpanded);
    // The same for every node below this one, heights dropped.
    void storeExpandedBelow(bool bExpanded);
    // Drops the cached heights of this node and all below it.
    void invalidateSubtree();
    // Places a tree's root and lays out the band [nTop, nBottom) of it.
    static void placeRoot(CTreeNode *pRoot, const QRect &geometry, int nTop, int nBottom);
    // Top of the node's row among the rows below pRoot, or -1 when a folded
    // ancestor hides it.
    int rowTopBelow(const CTreeNode *pRoot) const;
    void setLook(int nState);
    void setHover(bool bHover);
    // Asks the tree to select this node (223), when it is not selected.
    void pick();
    void ensureButton();
    int buttonHeight() const;
    // Takes a removed child out of this node: hidden, detached, and the
    // highlighted path it leaves behind cleared.
    void detachChild(CTreeNode *pNode);
    void childrenChanged();
    void drawCaption(QPainter *pPainter, const QRect &rect);

    // The caption as last shaped.
    struct Caption
    {
        QString qsText;
        QFont font;
        int nWidth = 0;
        QStaticText text;
    };

    int m_nLookState = Look_Normal;
    CPushButton *m_pExpandBtn = nullptr;
    QString m_qsText;
    int m_nTextFlags = DefaultTextFlags;
    QVariant m_data;
    bool m_bExpanded = true;
    QList<CTreeNode *> m_listChildren;
    bool m_bSelectedNode = false;
    mutable int m_nTotalHeight = -1; // cached; -1 = to compute
    bool m_bPolishPending = false; // polished when first shown
    std::unique_ptr<Caption> m_pCaption; // made on the first paint
};

} // namespace Wg
