#pragma once

// A light tree view built from nested CTreeNode widgets, with a slim vertical
// scroll bar when the rows do not fit. Selecting a node highlights it and its
// ancestors; the pick reaches the owner as record 223 (param1 the tree's id,
// data the node).
// Choices: structure changes lay out at once but only the rows in view (and
// the path to them) are shown and placed, so trees of any size stay fast; a
// hidden tree lays out once per event-loop turn and when shown instead; the
// wheel scrolls by the bar's single step; a picked node is scrolled into view;
// record 224 ends at the tree; the style sheet lies on a layer under the rows; a record about a
// node that is no longer in the tree is consumed and ignored.

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CScrollBar;
class CTreeNode;

class CExpandTree : public CBaseWidget
{
    Q_OBJECT
public:
    enum EEventId {
        Event_NodePicked = 223, // to the owner: param1 the tree's id, data the node
    };
    // Width of the vertical scroll bar, pixels at 100 %.
    static const int ScrollBarWidth = 10;

    CExpandTree(int nId, QWidget *pParent = nullptr);
    ~CExpandTree() override;

    int getID() const { return m_nId; }

    // A top-level node; null without a root.
    CTreeNode *addChild(const QString &qsText);
    int delChild(CTreeNode *pNode);
    void clear();
    void setSelectedNode(CTreeNode *pNode);
    // Unfold or fold every node, with one layout (no record per node).
    void expandAll();
    void collapseAll();

    // The invisible root, parent of the top-level nodes.
    CTreeNode *rootNode() const { return m_pRoot; }
    // Laid out first when a layout is pending, so its figures are current.
    CScrollBar *verticalBar() const;
    // True when the node hangs below this tree's root.
    bool containsNode(const CTreeNode *pNode) const;
    // Scrolls so that the node's own row is in view.
    void scrollToNode(CTreeNode *pNode);

    void themeChanged() override;
    void scaleChanged() override;

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override;
    bool event(QEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

    void resetLayout(const QSize &size);

private:
    // Lays out now when shown; a hidden tree posts one layout for the turn.
    void layoutSoon();

    int m_nId;
    QWidget *m_pBackground = nullptr; // carries the style sheet, under the rows
    CTreeNode *m_pRoot = nullptr;
    CScrollBar *m_pVBar = nullptr;
    bool m_bInLayout = false;
    bool m_bLayoutPosted = false;
};

} // namespace Wg
