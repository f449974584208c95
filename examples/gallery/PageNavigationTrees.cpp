/*
 * Builds a gallery page with three sections: a navigator, a tree of fund accounts and a set of
 * tree item rows. The first two are widgets that hold their tree, its buttons and a status text,
 * and they override handleEvent(). A record from a child is matched by event id, and for buttons
 * by sender id too, acted on, and then passed to the base class so it can travel on. The navigator
 * demo asks the navigator for its selection whenever it needs it, while the account demo remembers
 * the node delivered with a pick and adds or deletes relative to it. Sizes that depend on the
 * display scale are set in callbacks handed to followScale().
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "GalleryPages.h"
#include "GalleryWidgets.h"
#include "Navigation/CExpandTree.h"
#include "Navigation/CNaviItem.h"
#include "Navigation/CNavigator.h"
#include "Navigation/CTreeNode.h"
#include "PageNavigationTreesItems.h"

namespace NavigationTreesPage {

using GalleryWidgets::outlineButton;
using GalleryWidgets::scaled;

namespace {

// These values are given to the buttons and the account tree as sender ids and come back as
// nParam1. A click is told from another by this number alone, so two buttons in one demo must not
// share one.
enum EId {
    Id_ExpandAll = 801,
    Id_CollapseAll = 802,
    Id_AddNode = 811,
    Id_DeleteNode = 812,
    Id_TreeExpandAll = 813,
    Id_TreeCollapseAll = 814,
    Id_AccountTree = 820,
};

// Installs the layout on pBody itself, so it is called once for each section body.
QVBoxLayout *bodyLayout(QWidget *pBody)
{
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

Wg::CSimpleTextWidget *mutedText(const QString &qsText, QWidget *pParent)
{
    // Elided in a narrow card rather than widening the page.
    return GalleryWidgets::mutedText(qsText, pParent, true);
}

// The function column of a trading terminal. It reads the selection back
// when record 213 passes and lets the record climb on to the event log.
class CNavigatorDemo : public Wg::CBaseWidget
{
public:
    explicit CNavigatorDemo(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_navigator_demo"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(10);
        m_pNavi = new Wg::CNavigator(0, this);
        // The callback reaches the navigator through the member, so m_pNavi has to be assigned
        // before this call. The height is fixed, while the width may move between the two limits.
        GalleryWidgets::followScale(m_pNavi, [this] {
            m_pNavi->setFixedHeight(scaled(280));
            m_pNavi->setMinimumWidth(scaled(160));
            m_pNavi->setMaximumWidth(scaled(340));
        });
        pLayout->addWidget(m_pNavi);

        // The child ids follow a pattern kept by hand: the parent's id, then the child's position,
        // as in 1 with 11, 12 and 13. Lookups go by id alone, so an id must be unique across both
        // levels.
        struct Entry
        {
            int nId;
            const char *szText;
            QVector<QPair<int, const char *>> vecChildren;
        };
        const QVector<Entry> vecEntries {
            { 1, "交易", { { 11, "买入" }, { 12, "卖出" }, { 13, "撤单" } } },
            { 2, "查询", { { 21, "委托" }, { 22, "成交" }, { 23, "持仓" } } },
            { 3, "资讯", {} },
            { 4, "设置", { { 41, "下单确认" }, { 42, "快捷键" } } },
        };
        // The items are created without a parent and handed over through addChildItem(). An entry
        // with an empty child list, such as id 3, stays a plain entry because the inner loop does
        // not run.
        for (const Entry &entry : vecEntries) {
            auto *pTop = new Wg::CNaviItem(entry.nId, QString::fromUtf8(entry.szText), nullptr);
            m_pNavi->addChildItem(pTop);
            for (const auto &child : entry.vecChildren)
                pTop->addChildItem(
                    new Wg::CNaviItem(child.first, QString::fromUtf8(child.second), nullptr));
        }
        // The result of getItemByID() is used directly, so ids 1 and 2 must stay in vecEntries.
        // The same table has to keep 11 for the selection made below.
        m_pNavi->getItemByID(1)->setExpanded(true);
        m_pNavi->getItemByID(2)->setExpanded(true);
        m_pNavi->setSeletcedItem(11);

        // Despite its name this block sits below the navigator, because pLayout is a vertical
        // layout.
        auto *pSide = new QVBoxLayout;
        pSide->setSpacing(8);
        auto *pButtons = new QHBoxLayout;
        pButtons->setSpacing(8);
        pButtons->addWidget(outlineButton(QStringLiteral("全部展开"), Id_ExpandAll, this));
        pButtons->addWidget(outlineButton(QStringLiteral("全部收起"), Id_CollapseAll, this));
        pButtons->addStretch(1);
        pSide->addLayout(pButtons);
        m_pSelection = new Wg::CSimpleTextWidget(QString(), this);
        // With the horizontal size hint ignored, a longer text cannot push the card wider when the
        // selection changes.
        m_pSelection->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        pSide->addWidget(m_pSelection);
        pSide->addWidget(
            mutedText(QStringLiteral("Keys: Up/Down hover, Left/Right fold, Return picks."), this));
        pSide->addStretch(1);
        pLayout->addLayout(pSide, 1);
        // Comes last since it needs both the selection made above and m_pSelection. It fills the
        // text before any record has arrived; with entry 11 selected it reads "selectedItem(): 买入
        // (id 11)".
        showSelection();
    }

protected:
    // The result is the base class's for handled and unhandled records alike. Returning early from
    // a branch would keep that record from reaching the event log.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CNaviItem::Event_ItemPressed)
            showSelection();
        else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_ExpandAll)
            m_pNavi->expandAll();
        else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_CollapseAll)
            m_pNavi->collapseAll();
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    // Takes the item from the navigator rather than from the record, so it works in the
    // constructor as well. A null item, meaning nothing is selected, gives "none".
    void showSelection()
    {
        const Wg::CNaviItem *pItem = m_pNavi->selectedItem();
        m_pSelection->setText(
            pItem ? QStringLiteral("selectedItem(): %1 (id %2)").arg(pItem->text()).arg(pItem->id())
                  : QStringLiteral("selectedItem(): none"));
    }

    Wg::CNavigator *m_pNavi = nullptr;
    Wg::CSimpleTextWidget *m_pSelection = nullptr;
};

// Fund accounts and their sub-accounts, with nodes added and deleted live.
class CAccountTreeDemo : public Wg::CBaseWidget
{
public:
    explicit CAccountTreeDemo(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_account_tree_demo"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(10);
        m_pTree = new Wg::CExpandTree(Id_AccountTree, this);
        GalleryWidgets::followScale(m_pTree, [this] {
            m_pTree->setFixedHeight(scaled(280));
            m_pTree->setMinimumWidth(scaled(160));
            m_pTree->setMaximumWidth(scaled(340));
        });
        pLayout->addWidget(m_pTree);

        const QStringList listAccounts { QStringLiteral("资金账户 1001 8861"),
                                         QStringLiteral("资金账户 1002 4417"),
                                         QStringLiteral("资金账户 1003 0925") };
        for (int i = 0; i < listAccounts.size(); ++i) {
            Wg::CTreeNode *pAccount = m_pTree->addChild(listAccounts.at(i));
            Wg::CTreeNode *pPlain = pAccount->addChild(QStringLiteral("普通子账户 01"));
            // The loop index is the last digit, so the codes differ between accounts: i = 2 gives
            // 沪A A12345672.
            pPlain->addChild(QStringLiteral("沪A A1234567%1").arg(i));
            pPlain->addChild(QStringLiteral("深A 01234567%1").arg(i));
            // The account at index 1 gets no credit sub-account, so it has one child where its
            // neighbours have two.
            if (i != 1)
                pAccount->addChild(QStringLiteral("信用子账户 02"))
                    ->addChild(QStringLiteral("沪A E9876543%1").arg(i));
            if (i == 2)
                pAccount->setExpanded(false);
        }

        auto *pSide = new QVBoxLayout;
        pSide->setSpacing(8);
        auto *pButtons = new QHBoxLayout;
        pButtons->setSpacing(8);
        pButtons->addWidget(outlineButton(QStringLiteral("添加节点"), Id_AddNode, this));
        pButtons->addWidget(outlineButton(QStringLiteral("删除节点"), Id_DeleteNode, this));
        pButtons->addWidget(outlineButton(QStringLiteral("全部展开"), Id_TreeExpandAll, this));
        pButtons->addWidget(outlineButton(QStringLiteral("全部收起"), Id_TreeCollapseAll, this));
        pButtons->addStretch(1);
        pSide->addLayout(pButtons);
        m_pSelection = new Wg::CSimpleTextWidget(QStringLiteral("No node picked yet."), this);
        m_pSelection->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        pSide->addWidget(m_pSelection);
        pSide->addWidget(
            mutedText(QStringLiteral("Add puts a node under the pick; double-click folds."), this));
        pLayout->addLayout(pSide);
    }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // Both checks matter before the cast below: pData is a plain void pointer, and it is read
        // as a node only for a pick reported by this tree.
        if (nEventID == Wg::CExpandTree::Event_NodePicked && nParam1 == Id_AccountTree) {
            m_pPicked = static_cast<Wg::CTreeNode *>(pData);
            m_pSelection->setText(QStringLiteral("223: %1").arg(m_pPicked->text()));
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_AddNode) {
            addNode();
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_DeleteNode) {
            deleteNode();
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_TreeExpandAll) {
            m_pTree->expandAll();
        } else if (nEventID == Wg::CPushButton::Event_Clicked && nParam1 == Id_TreeCollapseAll) {
            m_pTree->collapseAll();
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    void addNode()
    {
        // Counted up before use and shared by both kinds of name. A first add with no pick makes
        // "资金账户 2001 0000", and a second one under a pick makes "新子账户 02". Deleting does not lower
        // it, so numbers are not reused.
        ++m_nAdded;
        if (!m_pPicked) {
            m_pTree->addChild(
                QStringLiteral("资金账户 20%1 0000").arg(m_nAdded, 2, 10, QLatin1Char('0')));
            return;
        }
        // Unfolds the pick first, so that the new child is not hidden under a folded node.
        m_pPicked->setExpanded(true);
        m_pPicked->addChild(QStringLiteral("新子账户 %1").arg(m_nAdded, 2, 10, QLatin1Char('0')));
    }

    void deleteNode()
    {
        Wg::CTreeNode *pNode = m_pPicked;
        if (!pNode)
            return;
        // Removal goes through the parent's delChild(), so a node without a parent is left in
        // place and the status text stays as it was.
        Wg::CTreeNode *pParent = pNode->parent();
        if (!pParent)
            return;
        pParent->delChild(pNode);
        // The delete waits for the event loop, so the click record can finish its way up first.
        // m_pPicked still holds the node until then and turns null once it is destroyed.
        pNode->deleteLater(); // removed nodes are the caller's
        m_pSelection->setText(QStringLiteral("Deleted; no node picked."));
    }

    Wg::CExpandTree *m_pTree = nullptr;
    Wg::CSimpleTextWidget *m_pSelection = nullptr;
    // A QPointer, because a picked node can be destroyed while it is remembered. It then reads as
    // null, which addNode() takes as "add an account at the top" and deleteNode() as "nothing to
    // do".
    QPointer<Wg::CTreeNode> m_pPicked;
    int m_nAdded = 0;
};

} // namespace

} // namespace NavigationTreesPage

QWidget *createNavigationTreesPage(QWidget *pParent)
{
    using namespace NavigationTreesPage;
    auto *pPage = new CGalleryPage(
        QStringLiteral("Navigation trees"),
        QStringLiteral("A navigator of nested entries with one selected entry (213), an expand "
                       "tree of nodes that reports picks with 223, and tree item widgets styled by "
                       "selection, top level and expand level."),
        pParent);
    // pBody is reused for each section in turn, so a demo must be created and put in its layout
    // before the next addSection() call replaces the pointer.
    QWidget *pBody = pPage->addSection(QStringLiteral("Function navigator"),
                                       QStringLiteral("CNavigator: the selection is read back "
                                                      "with selectedItem() on record 213."));
    bodyLayout(pBody)->addWidget(new CNavigatorDemo(pBody));
    pBody = pPage->addSection(QStringLiteral("Fund accounts"),
                              QStringLiteral("CExpandTree: picks highlight the path and arrive "
                                             "as 223 with the node."));
    bodyLayout(pBody)->addWidget(new CAccountTreeDemo(pBody));
    pBody = pPage->addSection(QStringLiteral("Tree item widgets"),
                              QStringLiteral("CTreeItemWidget rows of an owning view: icons, "
                                             "top-level and level styles, line items and expand "
                                             "images; the view paints rows and icons."));
    QWidget *pDemo = createTreeItemDemo(pBody);
    // Only the maximum width is set here; the height is left to the widget. pDemo is captured by
    // value because the callback outlives this function's local variables.
    GalleryWidgets::followScale(pDemo, [pDemo] { pDemo->setMaximumWidth(scaled(340)); });
    bodyLayout(pBody)->addWidget(pDemo);
    return pPage;
}
