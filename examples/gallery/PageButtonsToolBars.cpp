// The Buttons, lists and tool bars page: a market tab list with scroll arrows,
// an order tool bar that folds behind its tip as its panel narrows, the price
// type combo button, the chart period drop-down group, order-book depth
// buttons, the order kind radio group and the two tab controls.

#include <QHBoxLayout>
#include <QSlider>
#include <QTableWidget>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CMenu.h"
#include "CoreWidgets/CMessageTip.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/TabCustomBtnInfo.h"
#include "CustomWidget/Buttons/CArrowButtonWidgetList.h"
#include "CustomWidget/Buttons/CAutoExpandToolBar.h"
#include "CustomWidget/Buttons/CAutoExpandWidgetList.h"
#include "CustomWidget/Buttons/CComboPushButton.h"
#include "CustomWidget/Buttons/CDropDownButtonGroup.h"
#include "CustomWidget/Buttons/CGroupButtons.h"
#include "CustomWidget/Buttons/CRadioButtonGroup.h"
#include "CustomWidget/Buttons/CStandardTabControl.h"
#include "CustomWidget/Buttons/CTabRadioControl.h"
#include "GalleryPages.h"
#include "GalleryStyle.h"
#include "PageFoundation.h"
#include "ThemeStore/CUiResource.h"

using FoundationPage::caption;
using FoundationPage::setScaledFixedSize;

namespace {

// Sender ids, so every record in the event log tells its widget.
enum EId {
    // Ids ending in "First" start a run: a loop adds the button's index, so the third market has
    // id 811 + 2 = 813. Adding entries to a list lengthens its run, so check the distance to the
    // next id.
    Id_MarketList = 801,
    Id_MarketFirst = 811,
    Id_ToolFirst = 831,
    Id_PriceType = 851,
    Id_PeriodFirst = 861,
    Id_DepthFirst = 881,
    Id_OrderKinds = 891,
    Id_OrderKindFirst = 892,
    Id_TradeTabs = 901,
    Id_PositionHelp = 911,
};

// Price types of the combo button; the ids travel as param1 of record 5.
enum EPriceType {
    // These values are what addItem() receives as item ids, so a receiver of the record depends on
    // the numbers and not on the order of the menu.
    Price_Limit = 1,
    Price_Market = 2,
    Price_MarketFak = 3,
    Price_MarketFok = 4,
    Price_Counterparty = 5,
    Price_OwnBest = 6,
    Price_Settings = 9,
};

// Both lengths are at 100 %. Eight tabs of 64 need 512 pixels, about twice the 250 the list gets,
// so the row cannot fit and has to scroll.
const int kButtonLength = 64; // a market tab's height at 100 %
const int kListHeight = 250; // short enough for the arrows to show

double scale()
{
    return Wg::CSingletonT<Wg::CUiResource>::instance()->scale();
}

// The text margin leaves 10 pixels on either side. pParent may be null: the tool bar stage creates
// its buttons that way and hands each to addToolItem() straight away.
Wg::CPushButton *smallButton(const QString &qsText, int nId, QWidget *pParent)
{
    auto *pButton = new Wg::CPushButton(QStringLiteral("img_btn_small_nonormal"), nId, -1, -1, -1,
                                        -1, pParent);
    pButton->setText(qsText);
    pButton->setTextMargin(10, 0, 10, 0);
    return pButton;
}

// The tool bar on a track whose width a slider sets, as a share of what the
// tools need (and never wider than the page allows): below 100 % the tools
// fold behind the tip.
class CToolBarStage : public Wg::CBaseWidget
{
public:
    explicit CToolBarStage(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_toolbar_stage"), false, pParent)
    {
        m_pTrack = new QWidget(this);
        // The bar is a child of the track but sits in no layout, which leaves its width to
        // applyWidth(). The track itself is in the stage's layout and takes the full width, so the
        // empty part beside a narrow bar stays visible.
        m_pBar = new Wg::CAutoExpandToolBar(m_pTrack);
        const QStringList listOrders
            = { QStringLiteral("买入"), QStringLiteral("卖出"), QStringLiteral("撤单"),
                QStringLiteral("改单"), QStringLiteral("全撤") };
        const QStringList listMore = { QStringLiteral("闪电下单"), QStringLiteral("条件单"),
                                       QStringLiteral("预埋单"), QStringLiteral("篮子委托") };
        // The counter runs on across both lists: the five order tools take 831 to 835 and the four
        // after the separator 836 to 839.
        int nId = Id_ToolFirst;
        for (const QString &qs : listOrders)
            m_pBar->addToolItem(smallButton(qs, nId++, nullptr));
        m_pBar->addSeperator();
        for (const QString &qs : listMore)
            m_pBar->addToolItem(smallButton(qs, nId++, nullptr));
        m_pBar->setShowBorder(true);
        m_pBar->setBorderColor(GalleryStyle::color(QStringLiteral("clr_gallery_card_border")));

        m_pSlider = new QSlider(Qt::Horizontal, this);
        // The slider's value is a percentage of the bar's actual width. Going up to 110 leaves
        // some travel past the point where the tools fit, and starting at 20 keeps the bar from
        // vanishing.
        m_pSlider->setRange(20, 110);
        m_pSlider->setValue(50);
        m_pState = caption(QString(), this);
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->addWidget(m_pTrack);
        pLayout->addWidget(m_pSlider);
        pLayout->addWidget(m_pState);
        // Connected only after the start value is set and the label exists, because applyWidth()
        // writes to m_pState. The direct call below then gives the first width, as no signal was
        // received for the start value.
        QObject::connect(m_pSlider, &QSlider::valueChanged, this, [this]() { applyWidth(); });
        applyWidth();
    }

    void scaleChanged() override
    {
        // After the bar and its buttons have taken the new sizes.
        QTimer::singleShot(0, this, [this]() {
            // The item length is updated before applyWidth(), which reads the bar's height and
            // actual width. The zero timer runs once control is back in the event loop, and with
            // this object as its context it is dropped if the stage is destroyed first.
            m_pBar->updateItemLength();
            applyWidth();
        });
    }

protected:
    void resizeEvent(QResizeEvent *pEvent) override
    {
        Wg::CBaseWidget::resizeEvent(pEvent);
        // The page's width is the upper limit for the bar, so each resize has to work the width
        // out again even though the slider has not moved.
        applyWidth();
    }

private:
    // Sets the bar to the slider's share of its actual width, limited by the stage. With an actual
    // width of 600 and the slider at 50 the bar wants 300; on a stage 250 wide it gets 250. The
    // label then shows "250 / 600 px", with ", folded" added when the bar reports that state.
    void applyWidth()
    {
        // With the bar outside any layout, the track has no size hint from it; without this height
        // the layout would not reserve room for the bar.
        m_pTrack->setFixedHeight(m_pBar->height());
        const int nWanted = m_pBar->actualWidth() * m_pSlider->value() / 100;
        // A stage that has no width yet still counts as 1, so the limit never drops to zero.
        const int nWidth = qMin(nWanted, qMax(1, width()));
        m_pBar->setFixedWidth(nWidth);
        m_pState->setText(QStringLiteral("%1 / %2 px%3")
                              .arg(nWidth)
                              .arg(m_pBar->actualWidth())
                              .arg(m_pBar->isFolded() ? QStringLiteral(", folded") : QString()));
    }

    QWidget *m_pTrack;
    Wg::CAutoExpandToolBar *m_pBar;
    QSlider *m_pSlider;
    Wg::CSimpleTextWidget *m_pState;
};

// Fills two sections. The first puts the scrolling market list and the folding quick list in one
// row, both aligned to the top so that the tall list does not stretch the short one; the second
// holds only the tool bar stage.
void addListAndToolBarSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Market tab list and auto-expand list"),
        QStringLiteral("Eight markets in a short panel, so the arrows show: a click sends 212 "
                       "(param1 the list id, param2 the market), holding an arrow scrolls one "
                       "tab every 100 ms. Beside it a list that folds to its button; hover "
                       "unfolds it, a click pins it open."));
    auto *pRow = new QHBoxLayout(pBody);
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(GalleryStyle::size(QStringLiteral("siz_gallery_margin")));
    auto *pList = new Wg::CArrowButtonWidgetList(Id_MarketList, Wg::ButtonListMove_Button,
                                                 Wg::ButtonListType_Normal, pBody);
    // The list takes real pixels here, so the 100 % length is multiplied by the scale first: 64 at
    // a scale of 1.25 becomes 80.
    pList->setButtonLenght(qRound(kButtonLength * scale()));
    const QStringList listMarkets
        = { QStringLiteral("沪A"),    QStringLiteral("深A"),    QStringLiteral("创业板"),
            QStringLiteral("科创板"), QStringLiteral("港股通"), QStringLiteral("北交所"),
            QStringLiteral("沪B"),    QStringLiteral("深B") };
    // The last argument is true for index 0 alone, so exactly one market is marked at the start.
    for (int i = 0; i < listMarkets.size(); ++i)
        pList->addButton(listMarkets.at(i), Id_MarketFirst + i, i == 0);
    setScaledFixedSize(pList, -1, kListHeight);
    pRow->addWidget(pList, 0, Qt::AlignTop);

    auto *pExpand = new Wg::CAutoExpandWidgetList(Qt::Horizontal, pBody);
    pExpand->setSpacing(4);
    const QStringList listQuick
        = { QStringLiteral("涨停"), QStringLiteral("跌停"), QStringLiteral("最新") };
    for (int i = 0; i < listQuick.size(); ++i)
        pExpand->addFixedWidget(smallButton(listQuick.at(i), Id_ToolFirst + 20 + i, pExpand));
    pExpand->setExpandStatus(Wg::ExpandStatus_Pinned);
    pRow->addWidget(pExpand, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch takes the spare width, so the two lists stay together at the left.
    pRow->addStretch(1);

    QWidget *pBarBody = pPage->addSection(
        QStringLiteral("Auto-expand tool bar"),
        QStringLiteral("The slider sets the bar's width as a share of what its tools need. "
                       "Narrower, the bar clips its row and shows a tip; hovering the tip opens "
                       "every tool in a pop-up over the bar."));
    auto *pBarLayout = new QVBoxLayout(pBarBody);
    pBarLayout->setContentsMargins(0, 0, 0, 0);
    // The layout gives the stage the section's width, and the resize event that follows makes it
    // fit the bar again.
    pBarLayout->addWidget(new CToolBarStage(pBarBody));
}

void addChoiceSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Combo and drop-down buttons"),
        QStringLiteral("The price type button sends 5 with the item id as param1 and its own id "
                       "as param2 (\"价格类型设置…\" does not become current). The period group "
                       "sends 5 with its current button when its list closes, 240 for help. "
                       "The selected depth takes the spare width; an order kind sends 94."));
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(0, 0, 0, 0);
    // Adds a caption and below it a left-aligned row of widgets. The row layout is created without
    // a parent and belongs to the column once addLayout() has taken it. Captions appear in the
    // order of the addRow() calls, not in the order in which the widgets are created.
    auto addRow
        = [pBody, pColumn](const QString &qsCaption, std::initializer_list<QWidget *> list) {
              pColumn->addWidget(caption(qsCaption, pBody));
              auto *pRow = new QHBoxLayout;
              for (QWidget *pWidget : list)
                  pRow->addWidget(pWidget);
              pRow->addStretch(1);
              pColumn->addLayout(pRow);
          };

    auto *pPrice = new Wg::CComboPushButton(QStringLiteral("img_btn_small_nonormal"), Id_PriceType,
                                            -1, -1, -1, -1, pBody, false);
    pPrice->addItem(Price_Limit, QStringLiteral("限价"), true);
    // addGroup() returns the menu of the new group; passing that pointer to addItem() is what
    // places an item in the group. The items 市价 and its two variants share one menu, the two
    // best-price items the next.
    Wg::CMenu *pMarket = pPrice->addGroup(QStringLiteral("市价"));
    pPrice->addItem(Price_Market, QStringLiteral("市价"), false, true, pMarket);
    pPrice->addItem(Price_MarketFak, QStringLiteral("市价剩余撤销"), false, true, pMarket);
    pPrice->addItem(Price_MarketFok, QStringLiteral("市价全额成交或撤销"), false, true, pMarket);
    Wg::CMenu *pBest = pPrice->addGroup(QStringLiteral("最优价"));
    pPrice->addItem(Price_Counterparty, QStringLiteral("对手方最优"), false, true, pBest);
    pPrice->addItem(Price_OwnBest, QStringLiteral("本方最优"), false, true, pBest);
    pPrice->addSeperator();
    // The final false sets this entry apart from the price types: choosing it sends its id, 9, but
    // leaves the current price type as it was.
    pPrice->addItem(Price_Settings, QStringLiteral("价格类型设置…"), false, false);
    setScaledFixedSize(pPrice, 132, 24);
    addRow(QStringLiteral("Price type"), { pPrice });

    auto *pPeriods = new Wg::CDropDownButtonGroup(Qt::Horizontal, pBody);
    const QStringList listPeriods
        = { QStringLiteral("分时"), QStringLiteral("日K"), QStringLiteral("周K"),
            QStringLiteral("月K"),  QStringLiteral("季K"), QStringLiteral("年K"),
            QStringLiteral("5分"),  QStringLiteral("60分") };
    for (int i = 0; i < listPeriods.size(); ++i) {
        auto *pButton = smallButton(listPeriods.at(i), Id_PeriodFirst + i, pPeriods);
        setScaledFixedSize(pButton, 44, -1);
        pPeriods->addButton(pButton);
    }
    // The layout string is applied after the eight buttons have been added. The restore button
    // below uses the same text twice, once for the group and once for the label, so all three
    // places must change together.
    pPeriods->setParam(QStringLiteral("0*1*2*3"));
    pPeriods->setHelpButtonVisible(true);
    setScaledFixedSize(pPeriods, 240, 30);
    // The label shows what the group reports through getParam(), not the string that was passed
    // in.
    auto *pParam = caption(QStringLiteral("\"%1\"").arg(pPeriods->getParam()), pBody);
    auto *pSave = smallButton(QStringLiteral("保存布局"), Id_PeriodFirst + 20, pBody);
    auto *pRestore = smallButton(QStringLiteral("恢复默认"), Id_PeriodFirst + 21, pBody);
    // "Saving" here only copies the group's current string to the label; nothing is written to
    // disk. The label is the connection's context, so the lambda is not called once the label is
    // gone.
    QObject::connect(pSave, &QPushButton::clicked, pParam, [pParam, pPeriods]() {
        pParam->setText(QStringLiteral("\"%1\"").arg(pPeriods->getParam()));
    });
    QObject::connect(pRestore, &QPushButton::clicked, pParam, [pParam, pPeriods]() {
        pPeriods->setParam(QStringLiteral("0*1*2*3"));
        pParam->setText(QStringLiteral("\"0*1*2*3\""));
    });
    addRow(QStringLiteral("Chart period"), { pPeriods });
    addRow(QStringLiteral("Saved layout"), { pSave, pRestore, pParam });

    auto *pDepth = new Wg::CGroupButtons(Qt::Horizontal, pBody);
    // The index 0 to 4 is each button's key within the group. The buttons start with no text of
    // their own, and the group receives the shared text afterwards.
    for (int i = 0; i < 5; ++i)
        pDepth->addButton(i, smallButton(QString(), Id_DepthFirst + i, pDepth));
    pDepth->setCommonText(QStringLiteral("档位 "));
    setScaledFixedSize(pDepth, 260, 24);
    addRow(QStringLiteral("Order-book depth"), { pDepth });

    auto *pKinds = new Wg::CRadioButtonGroup(pBody, Id_OrderKinds, 0, false);
    const QStringList listKinds = { QStringLiteral("普通"), QStringLiteral("条件单"),
                                    QStringLiteral("算法单"), QStringLiteral("篮子") };
    // The buttons' ids start one above the group's own: 891 is the group, 892 to 895 are the four
    // kinds, and the first is checked at the start.
    for (int i = 0; i < listKinds.size(); ++i)
        pKinds->addButton(listKinds.at(i), Id_OrderKindFirst + i, i == 0);
    addRow(QStringLiteral("Order kind"), { pKinds });
}

// Builds a table with one column per header and one row per string list. A row shorter than the
// headers leaves its last cells empty; a row must not have more cells than there are headers. The
// table owns the items it is given and is itself owned by pParent.
QTableWidget *ordersTable(const QStringList &listHeaders, const QList<QStringList> &rows,
                          QWidget *pParent)
{
    auto *pTable = new QTableWidget(rows.size(), listHeaders.size(), pParent);
    pTable->setHorizontalHeaderLabels(listHeaders);
    pTable->verticalHeader()->hide();
    pTable->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            pTable->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    }
    return pTable;
}

void addTabSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Tab controls"),
        QStringLiteral("Page tabs with the standard header pictures, and a row of tab radios that "
                       "sends 212 like the tab list."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);

    auto *pTabs = new Wg::CStandardTabControl(pBody);
    pTabs->setDrawActiveLine(true);
    const QStringList listOrderHeaders
        = { QStringLiteral("时间"), QStringLiteral("证券"), QStringLiteral("方向"),
            QStringLiteral("价格"), QStringLiteral("数量"), QStringLiteral("状态") };
    // The cell texts are plain literals turned into QString, which Qt reads as UTF-8, so the
    // compiled text has to be UTF-8 for the Chinese names to come out right.
    pTabs->addTabWidget(
        QStringLiteral("委托"),
        ordersTable(listOrderHeaders,
                    { { "09:31:05", "600519 贵州茅台", "买入", "1688.00", "100", "已报" },
                      { "09:45:12", "000001 平安银行", "卖出", "10.52", "2000", "部成" },
                      { "10:02:40", "300750 宁德时代", "买入", "186.35", "300", "已撤" } },
                    pTabs));
    pTabs->addTabWidget(
        QStringLiteral("成交"),
        ordersTable({ QStringLiteral("时间"), QStringLiteral("证券"), QStringLiteral("方向"),
                      QStringLiteral("成交价"), QStringLiteral("成交量") },
                    { { "09:45:13", "000001 平安银行", "卖出", "10.52", "1200" } }, pTabs));
    // Extra button for a tab header, with its own picture, id and tool tip. Only the 持仓 tab below
    // passes it, so the other two tabs have none.
    Wg::TabCustomBtnInfo help;
    help.m_qsImageKey = QStringLiteral("img_btn_medium_help");
    help.m_nButtonId = Id_PositionHelp;
    help.m_qsToolTip = QStringLiteral("持仓按最新价估值");
    pTabs->addTabWidget(
        QStringLiteral("持仓"),
        ordersTable({ QStringLiteral("证券"), QStringLiteral("持仓"), QStringLiteral("可用"),
                      QStringLiteral("成本价"), QStringLiteral("市值") },
                    { { "600519 贵州茅台", "200", "100", "1650.20", "337600.00" },
                      { "510300 沪深300ETF", "10000", "10000", "3.912", "39350.00" } },
                    pTabs),
        &help);
    setScaledFixedSize(pTabs, -1, 170);
    pLayout->addWidget(pTabs);

    auto *pRadios = new Wg::CTabRadioControl(Id_TradeTabs, 0, pBody);
    const QStringList listFilters = { QStringLiteral("全部"), QStringLiteral("可撤"),
                                      QStringLiteral("已成"), QStringLiteral("已撤") };
    // The control keeps 901 for itself, so the radios start one higher: 902 for 全部 up to 905 for
    // 已撤, with the first one selected.
    for (int i = 0; i < listFilters.size(); ++i)
        pRadios->addRadio(listFilters.at(i), Id_TradeTabs + 1 + i, i == 0);
    setScaledFixedSize(pRadios, 300, 26);
    pLayout->addWidget(pRadios, 0, Qt::AlignLeft);
}

} // namespace

QWidget *createButtonsToolBarsPage(QWidget *pParent)
{
    auto *pPage = new CGalleryPage(
        QStringLiteral("Buttons, lists and tool bars"),
        QStringLiteral("Button lists with scroll arrows, self-folding tool bars, combo and "
                       "drop-down buttons, radio groups and tab controls."),
        pParent);
    // The sections appear on the page in the order of these calls.
    addListAndToolBarSections(pPage);
    addChoiceSections(pPage);
    addTabSections(pPage);
    return pPage;
}
