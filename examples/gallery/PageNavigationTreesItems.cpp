#include "PageNavigationTreesItems.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVector>

#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"
#include "Navigation/CTreeItemWidget.h"
#include "ThemeStore/CUiResource.h"
#include "UiHelpers/CNStateImage.h"

namespace NavigationTreesPage {

namespace {

const int kRowHeight = 32; // pixels at 100 %
const int kChildIndent = 22; // caption indent of nested rows
const int kFirstButtonId = 900;

struct Group
{
    Wg::CTreeItemWidget *pHeader = nullptr;
    QVector<Wg::CTreeItemWidget *> vecRows;
    bool bExpanded = true;
};

// Owns the rows: selection, expansion, backgrounds and icons are its own.
class CTreeItemDemo : public Wg::CBaseWidget
{
public:
    explicit CTreeItemDemo(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_tree_item_demo"), false, pParent)
    {
        addGroup(QStringLiteral("资金账户"), QStringLiteral("img_gallery_navtree_account"),
                 { QStringLiteral("普通账户 1001 8861"), QStringLiteral("信用账户 1002 4417") });
        addGroup(QStringLiteral("股东账户"), QStringLiteral("img_gallery_navtree_subaccount"),
                 { QStringLiteral("沪A A123456789"), QStringLiteral("深A 0123456789"),
                   QStringLiteral("北交所 9012345678") });
        addGroup(QStringLiteral("交易设置"), QStringLiteral("img_gallery_navtree_settings"),
                 { QStringLiteral("下单确认"), QStringLiteral("快捷键") });
        m_vecGroups[2].bExpanded = false;
        select(m_vecGroups[0].vecRows[0]);
        relayout();
    }

    QSize sizeHint() const override { return QSize(320, rowCount() * rowHeight()); }

    void scaleChanged() override { relayout(); }
    void themeChanged() override { update(); }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CPushButton::Event_Clicked) {
            const int nGroup = nParam1 - kFirstButtonId;
            if (nGroup >= 0 && nGroup < m_vecGroups.size()) {
                Group &group = m_vecGroups[nGroup];
                group.bExpanded = !group.bExpanded;
                group.pHeader->setExpandLevel(1, group.bExpanded);
                group.pHeader->setExpandImage(group.bExpanded);
                group.pHeader->setSelected(group.pHeader->isSelected());
                emit group.pHeader->sigExpand(group.pHeader->getType());
                relayout();
            }
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

    void mousePressEvent(QMouseEvent *pEvent) override
    {
        auto *pItem = qobject_cast<Wg::CTreeItemWidget *>(childAt(pEvent->pos()));
        for (QWidget *p = childAt(pEvent->pos()); p && !pItem; p = p->parentWidget())
            pItem = qobject_cast<Wg::CTreeItemWidget *>(p);
        if (!pItem)
            return;
        select(pItem);
        emit pItem->sigClick(pItem->getType(), pItem->getText(), 0);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (const Group &group : qAsConst(m_vecGroups)) {
            paintRow(&painter, group.pHeader);
            for (Wg::CTreeItemWidget *pRow : group.vecRows)
                if (pRow->isVisible())
                    paintRow(&painter, pRow);
        }
    }

private:
    int rowHeight() const { return qRound(kRowHeight * Wg::uiResource()->scale()); }
    int rowCount() const
    {
        int nCount = 0;
        for (const Group &group : m_vecGroups)
            nCount += 1 + (group.bExpanded ? group.vecRows.size() : 0);
        return nCount;
    }

    void addGroup(const QString &qsTitle, const QString &qsIcon, const QStringList &listRows)
    {
        Group group;
        const int nType = m_vecGroups.size() * 10;
        group.pHeader = new Wg::CTreeItemWidget(nType, qsTitle, this);
        group.pHeader->setTopLevel(true);
        group.pHeader->setIsLineItem(true);
        group.pHeader->setIconImage(qsIcon);
        group.pHeader->setExpandLevel(1, true);
        group.pHeader->setExpandButton(
            new Wg::CPushButton(QStringLiteral("img_icon_zhankai_special"),
                                kFirstButtonId + m_vecGroups.size(), group.pHeader));
        group.pHeader->setExpandImage(true);
        group.pHeader->setSelected(false);
        for (int i = 0; i < listRows.size(); ++i) {
            auto *pRow = new Wg::CTreeItemWidget(nType + i + 1, listRows.at(i), this);
            pRow->setTextLeftWidth(kChildIndent);
            pRow->setExpandLevel(2, true);
            pRow->setSelected(false);
            group.vecRows << pRow;
        }
        m_vecGroups << group;
    }

    void select(Wg::CTreeItemWidget *pItem)
    {
        for (const Group &group : qAsConst(m_vecGroups)) {
            group.pHeader->setSelected(group.pHeader == pItem);
            for (Wg::CTreeItemWidget *pRow : group.vecRows)
                pRow->setSelected(pRow == pItem);
        }
        update();
    }

    void relayout()
    {
        const int nRow = rowHeight();
        int nY = 0;
        for (const Group &group : qAsConst(m_vecGroups)) {
            group.pHeader->setGeometry(0, nY, width(), nRow);
            nY += nRow;
            for (Wg::CTreeItemWidget *pRow : group.vecRows) {
                pRow->setVisible(group.bExpanded);
                if (!group.bExpanded)
                    continue;
                pRow->setGeometry(0, nY, width(), nRow);
                nY += nRow;
            }
        }
        setMinimumHeight(nY);
        updateGeometry();
        update();
    }

    void resizeEvent(QResizeEvent *pEvent) override
    {
        Wg::CBaseWidget::resizeEvent(pEvent);
        relayout();
    }

    void paintRow(QPainter *pPainter, Wg::CTreeItemWidget *pRow)
    {
        pPainter->fillRect(pRow->geometry(),
                           *Wg::uiResource()->getColor(pRow->backgroundColorKey()));
        if (const Wg::CNStateImage *pIcon = pRow->iconImage())
            pIcon->draw(pPainter, pRow->geometry().topLeft() + pRow->iconRect().topLeft(),
                        pRow->isSelected() ? Wg::ImageState_Hover : Wg::ImageState_Normal);
    }

    QVector<Group> m_vecGroups;
};

} // namespace

QWidget *createTreeItemDemo(QWidget *pParent)
{
    return new CTreeItemDemo(pParent);
}

} // namespace NavigationTreesPage
