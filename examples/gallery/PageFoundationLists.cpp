// Layout widgets on the Foundation page: CWidgetList in both orientations with
// fixed and stretch items and every anchor, and CScrollArea with its slim bars
// beside the two stand-alone bars.

#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "CGalleryPage.h"
#include "BaseUtils/CSingletonT.h"
#include "CoreWidgets/CBaseWidget.h"
#include "CoreWidgets/CPushButton.h"
#include "CoreWidgets/CScrollArea.h"
#include "CoreWidgets/CScrollBar.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "CoreWidgets/CStandScrollBar.h"
#include "CoreWidgets/CWidgetList.h"
#include "FormatKit/NumberFormat.h"
#include "GalleryStyle.h"
#include "PageFoundation.h"
#include "ThemeStore/CUiResource.h"

namespace FoundationPage {

namespace {

// A labelled block that shows how a list placed it: its text, then its role
// ("fixed · start") in the muted colour. Fixed items are tinted with the
// accent, stretch items are neutral.
class CLayoutChip : public Wg::CBaseWidget
{
    // Padding and gap are used both to compute the size hint and to place the text. If only one
    // side changed, the role would be cut off or leave a hole.
    static const int kPadding = 10;
    static const int kGap = 6;
    // Shaped text can run a pixel past its rounded advance.
    static const int kSlack = 4;

public:
    // bFixed only picks the colours. Whether an item really is fixed or stretches is decided by
    // the add call on the list, so the flag and the role text must be kept in step with that call.
    CLayoutChip(const QString &qsText, const QString &qsRole, bool bFixed, QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_layout_chip"), false, pParent)
        , m_qsText(qsText)
        , m_qsRole(qsRole)
        , m_bFixed(bFixed)
    {
    }

    // Adds up everything paintEvent places in a row. With a text of 60 and a role of 30 pixels the
    // width is 60 + 30 + 20 + 6 + 4 = 120; painting then has 100 inside the padding, and the role
    // gets 34 for its 30.
    QSize sizeHint() const override
    {
        // The font is fetched on every call and not cached, so the hint follows a font or scale
        // change. paintEvent must use the same key, or the measured width would not fit the drawn
        // text.
        const QFontMetrics fm(GalleryStyle::font(QStringLiteral("fnt_default_normal")));
        const int nWidth = fm.horizontalAdvance(m_qsText) + fm.horizontalAdvance(m_qsRole)
            + 2 * kPadding + kGap + kSlack;
        return QSize(nWidth, fm.height() + 10);
    }

    // A theme change affects only colours here, so a repaint is enough. Scale and font change the
    // text's size, so those two call updateGeometry to make the layout ask for the size hint
    // again.
    void themeChanged() override { update(); }
    void scaleChanged() override { updateGeometry(); }
    void setFixFont() override { updateGeometry(); }

protected:
    // Draws the frame first, then the text from the left, and gives the role whatever width
    // remains.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor border = GalleryStyle::color(
            m_bFixed ? QStringLiteral("clr_accent") : QStringLiteral("clr_gallery_control_border"));
        const QColor fill = GalleryStyle::color(m_bFixed ? QStringLiteral("clr_table_selected_bg")
                                                         : QStringLiteral("clr_table_header_bg"));
        painter.setPen(QPen(border, 1.0));
        painter.setBrush(fill);
        // Insetting by half a pixel centres the one-pixel pen on the pixel row, so the border
        // stays inside the widget and is not clipped at its edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

        const QFont font = GalleryStyle::font(QStringLiteral("fnt_default_normal"));
        painter.setFont(font);
        const QFontMetrics fm(font);
        QRect rcText = rect().adjusted(kPadding, 0, -kPadding, 0);
        // The main text may use the full inner width and is elided only if it does not fit alone;
        // when space is short, the role gives way first.
        const QString qsText = fm.elidedText(m_qsText, Qt::ElideRight, rcText.width());
        painter.setPen(GalleryStyle::color(QStringLiteral("clr_text_default")));
        painter.drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter, qsText);
        // Measures the elided string, not m_qsText, so the role starts right behind what was
        // actually drawn.
        rcText.setLeft(rcText.left() + fm.horizontalAdvance(qsText) + kGap);
        painter.setPen(GalleryStyle::color(QStringLiteral("clr_gallery_muted_text")));
        painter.drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter,
                         fm.elidedText(m_qsRole, Qt::ElideRight, rcText.width()));
    }

private:
    QString m_qsText;
    QString m_qsRole;
    bool m_bFixed;
};

// One sample row of the table. The profit is stored as it is and not computed from quantity and
// cost, so the values can be edited independently. Its sign selects the colour of the last column.
struct Position
{
    const char *szCode;
    const char *szName;
    int nQuantity;
    double dCost;
    double dProfit;
};

// The 18 rows are more than the scroll area below can show at once: the 17 gaps of 6 alone take
// 102 pixels. Names are read as UTF-8, so the file has to keep that encoding.
const Position kPositions[] = {
    { "600519", "贵州茅台", 200, 1652.30, 7140.00 },
    { "300750", "宁德时代", 1500, 201.85, -4275.00 },
    { "601318", "中国平安", 6000, 45.12, 3180.00 },
    { "600036", "招商银行", 8000, 33.40, 5440.00 },
    { "000858", "五粮液", 1200, 148.60, -2016.00 },
    { "000333", "美的集团", 3000, 64.25, 4050.00 },
    { "002594", "比亚迪", 900, 236.70, 6183.00 },
    { "600900", "长江电力", 10000, 23.18, 3700.00 },
    { "601012", "隆基绿能", 5000, 21.46, -6300.00 },
    { "600276", "恒瑞医药", 4000, 44.80, 1320.00 },
    { "002415", "海康威视", 4500, 32.65, -1665.00 },
    { "601888", "中国中免", 1000, 86.20, -3850.00 },
    { "600030", "中信证券", 7000, 21.35, 980.00 },
    { "000651", "格力电器", 3500, 38.90, 2415.00 },
    { "601398", "工商银行", 20000, 5.12, 2800.00 },
    { "600887", "伊利股份", 5000, 27.64, -950.00 },
    { "300059", "东方财富", 9000, 14.28, 1890.00 },
    { "002475", "立讯精密", 4000, 30.15, 2240.00 },
};

// Makes one cell for header and rows alike. Numbers are aligned right, and without a colour key
// the text widget keeps its default colour.
Wg::CSimpleTextWidget *cell(const QString &qsText, QWidget *pParent, bool bRight,
                            const QString &qsColorKey = QString())
{
    auto *pCell = new Wg::CSimpleTextWidget(qsText, pParent);
    if (bRight)
        pCell->setFlag(Qt::AlignRight | Qt::AlignVCenter);
    if (!qsColorKey.isEmpty())
        pCell->setColorKey(qsColorKey);
    return pCell;
}

// Amounts always have two decimals and grouping. The sign flag is added only on request: profits
// ask for it, costs do not.
QString money(double dValue, bool bSign = false)
{
    Wg::FormatNumberFlags flags(Wg::FormatNumber_Group);
    if (bSign)
        flags |= Wg::FormatNumber_Sign;
    return Wg::formatDoubleNumber(dValue, 2, flags);
}

// Widths of the positions table's columns but the last, unscaled.
const int kColumnWidths[] = { 54, 66, 56, 76 };
// Space between the rows and the scroll bar, unscaled.
const int kBarGap = 6;

// The positions table: a header over a scroll area of rows, both with the
// same scaled column widths, so they line up at every display scale. The
// last column takes the rest, up to a spacer of nRightSpace pixels.
void fillPositions(QGridLayout *pGrid, QWidget *pParent, bool bHeader, int nRightSpace)
{
    // Columns 0 to 3 get a fixed width. The check also keeps the index inside kColumnWidths, which
    // has no entry for column 4.
    auto add = [pGrid](Wg::CSimpleTextWidget *pCell, int nRow, int nColumn) {
        if (nColumn < 4)
            setScaledFixedWidth(pCell, kColumnWidths[nColumn]);
        pGrid->addWidget(pCell, nRow, nColumn);
    };
    int nRow = 0;
    if (bHeader) {
        const QStringList listHeads
            = { QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("持仓"),
                QStringLiteral("成本价"), QStringLiteral("浮动盈亏") };
        // Headings from the third column on are aligned right, matching the quantity, cost and
        // profit cells below them.
        for (int c = 0; c < listHeads.size(); ++c)
            add(cell(listHeads.at(c), pParent, c >= 2, QStringLiteral("clr_table_header_text")), 0,
                c);
        nRow = 1;
    } else {
        // The cells of each record must be added in the order of the headings, since the column
        // numbers are written out here. A profit of exactly zero counts as a rise.
        for (const Position &pos : kPositions) {
            add(cell(QString::fromLatin1(pos.szCode), pParent, false), nRow, 0);
            add(cell(QString::fromUtf8(pos.szName), pParent, false), nRow, 1);
            add(cell(Wg::formatIntNumber(pos.nQuantity, 0, Wg::FormatNumber_Group), pParent, true),
                nRow, 2);
            add(cell(money(pos.dCost), pParent, true), nRow, 3);
            add(cell(money(pos.dProfit, true), pParent, true,
                     pos.dProfit >= 0 ? QStringLiteral("clr_rise") : QStringLiteral("clr_fall")),
                nRow, 4);
            ++nRow;
        }
    }
    // An empty widget of zero height that only reserves width. One in row 0 is enough, because a
    // grid column is as wide as its widest cell.
    auto *pSpacer = new QWidget(pParent);
    setScaledFixedSize(pSpacer, nRightSpace, 0);
    pGrid->addWidget(pSpacer, 0, 5);
    // The profit column is the only one with stretch, so it takes all width left over by the four
    // fixed columns and the spacer.
    pGrid->setColumnStretch(4, 1);
}

} // namespace

// Builds three sections in turn, reusing pBody and pLayout for each. Lists receive their items in
// display order, and every chip is created with its list as parent. In the last section the table
// header sits outside the scroll area, so that it stays in place while the rows move; this works
// only while both grids agree on widths and spacing.
void addListSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Horizontal widget list"),
        QStringLiteral(
            "A quote bar. Tinted items are fixed and keep their width; grey items "
            "stretch and share the rest 1 : 2. Anchors place an item at the start, "
            "centre or end, or fill the height. The background is a nine-grid picture."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto *pBar = new Wg::CWidgetList(Qt::Horizontal, QStringLiteral("img_gallery_list_well"), -1,
                                     -1, -1, -1, pBody);
    pBar->setMargin(8, 8, 8, 8);
    pBar->setSpacing(6);
    // Taller than the chips need, so that start, centre and end anchors give visibly different
    // positions.
    setScaledFixedHeight(pBar, 76);
    // Items appear from left to right in the order of these calls. In a horizontal list the anchor
    // acts on the vertical direction.
    pBar->addFixedWidget(
        new CLayoutChip(QStringLiteral("贵州茅台"), QStringLiteral("start"), true, pBar),
        Wg::WidgetListAnchor_Start);
    pBar->addFixedWidget(
        new CLayoutChip(QStringLiteral("1,688.00"), QStringLiteral("centre"), true, pBar),
        Wg::WidgetListAnchor_Center);
    pBar->addFixedWidget(
        new CLayoutChip(QStringLiteral("+1.25%"), QStringLiteral("end"), true, pBar),
        Wg::WidgetListAnchor_End);
    pBar->addStretchWidget(
        new CLayoutChip(QStringLiteral("成交 38.6亿"), QStringLiteral("×1 fill"), false, pBar), 1,
        Wg::WidgetListAnchor_Fill);
    // The factor 2 stands against 1 for the item before. If the fixed items, margins and gaps
    // leave 300 pixels, the two get 100 and 200.
    pBar->addStretchWidget(
        new CLayoutChip(QStringLiteral("换手率 0.31%"), QStringLiteral("×2 centre"), false, pBar),
        2, Wg::WidgetListAnchor_Center);
    // Has the same picture as the refresh button of the button section but its own id, so that the
    // records of the two can be told apart.
    auto *pRefresh
        = new Wg::CPushButton(QStringLiteral("img_gallery_btn_refresh"), Id_BarRefresh, pBar);
    pRefresh->setToolTip(QStringLiteral("刷新行情"));
    pBar->addFixedWidget(pRefresh, Wg::WidgetListAnchor_Center);
    pLayout->addWidget(pBar);

    pBody = pPage->addSection(QStringLiteral("Vertical widget list"),
                              QStringLiteral("A watch-list column: a fixed header and footer "
                                             "across the width, rows anchored at the start, "
                                             "centre and end, and a stretch item taking the "
                                             "rest."),
                              true);
    pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // In a vertical list the roles of the directions swap: items are stacked from top to bottom
    // and the anchors act across the width.
    auto *pColumn = new Wg::CWidgetList(Qt::Vertical, QStringLiteral("img_gallery_list_well"), -1,
                                        -1, -1, -1, pBody);
    pColumn->setMargin(8, 8, 8, 8);
    pColumn->setSpacing(6);
    // The fixed height gives the stretch item something to fill: it gets what the fixed chips,
    // margins and gaps leave of 246.
    setScaledFixedHeight(pColumn, 246);
    pColumn->addFixedWidget(new CLayoutChip(QStringLiteral("自选股 (6)"),
                                            QStringLiteral("fixed · fill"), true, pColumn),
                            Wg::WidgetListAnchor_Fill);
    pColumn->addFixedWidget(
        new CLayoutChip(QStringLiteral("601318 中国平安"), QStringLiteral("start"), true, pColumn),
        Wg::WidgetListAnchor_Start);
    pColumn->addFixedWidget(
        new CLayoutChip(QStringLiteral("600036 招商银行"), QStringLiteral("centre"), true, pColumn),
        Wg::WidgetListAnchor_Center);
    pColumn->addFixedWidget(
        new CLayoutChip(QStringLiteral("000858 五粮液"), QStringLiteral("end"), true, pColumn),
        Wg::WidgetListAnchor_End);
    // As the only stretch item it takes all the remaining height, whatever its factor, and so
    // pushes the footer to the bottom edge.
    pColumn->addStretchWidget(
        new CLayoutChip(QStringLiteral("分时走势"), QStringLiteral("×1 fill"), false, pColumn), 1,
        Wg::WidgetListAnchor_Fill);
    pColumn->addFixedWidget(new CLayoutChip(QStringLiteral("更新于 14:56:03"),
                                            QStringLiteral("fixed · fill"), true, pColumn),
                            Wg::WidgetListAnchor_Fill);
    pLayout->addWidget(pColumn);
    // Spare height of the section goes below the list.
    pLayout->addStretch(1);

    pBody = pPage->addSection(
        QStringLiteral("Scroll area and scroll bars"),
        QStringLiteral("CScrollArea keeps its slim bars' records; the stand-alone CScrollBar and "
                       "CStandScrollBar send 17 with the new value."),
        true);
    pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(6);
    // The header leaves room for the area's vertical bar as well.
    const int nBar = Wg::CSingletonT<Wg::CUiResource>::instance()->getOriginalSize(
        QStringLiteral("siz_scrollbar_slim_width"));
    auto *pHeader = new QWidget(pBody);
    auto *pHeaderGrid = new QGridLayout(pHeader);
    pHeaderGrid->setContentsMargins(0, 0, 0, 0);
    // Margins and horizontal spacing are zero in the header grid and in the row grid, so the
    // column positions depend on the column widths alone.
    pHeaderGrid->setHorizontalSpacing(0);
    // The header spans the full width, while the rows lose nBar to the scroll bar. Reserving
    // kBarGap + nBar here and only kBarGap in the rows makes both last columns end at the same
    // place. The value is passed unscaled because fillPositions scales it.
    fillPositions(pHeaderGrid, pHeader, true, kBarGap + nBar);

    auto *pArea = new Wg::CScrollArea(pBody);
    pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar must be there at all times, since the header reserves its width unconditionally. An
    // automatic bar that disappeared would widen the rows and shift their last column against the
    // header.
    pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Created without a parent because setWidget hands it over to the scroll area, which then owns
    // it.
    auto *pRows = new QWidget;
    auto *pRowGrid = new QGridLayout(pRows);
    pRowGrid->setContentsMargins(0, 0, 0, 0);
    pRowGrid->setHorizontalSpacing(0);
    pRowGrid->setVerticalSpacing(6);
    fillPositions(pRowGrid, pRows, false, kBarGap);
    // The rows and their layout are complete before this call. Qt asks for that order: a layout
    // added to the widget afterwards would need the widget to be shown explicitly.
    pArea->setWidget(pRows);
    // Lets the rows widget follow the width of the viewport, so its last column stretches just as
    // the header's does. This is also why no horizontal bar is needed.
    pArea->setWidgetResizable(true);
    setScaledFixedHeight(pArea, 138);
    pLayout->addWidget(pHeader);
    pLayout->addWidget(pArea);

    // Has no parent yet; addLayout below puts it into the section's layout, which takes it over.
    auto *pBars = new QGridLayout;
    pBars->setContentsMargins(0, 8, 0, 0);
    pBars->setHorizontalSpacing(16);
    pBars->setVerticalSpacing(8);
    auto *pPlain = new Wg::CScrollBar(Id_PlainBar, Qt::Horizontal, pBody);
    // The stand-alone bars are attached to no view, so range, page step and value are set by hand.
    // The range comes first so that the value is set against its final limits.
    pPlain->setRange(0, 100);
    pPlain->setPageStep(20);
    pPlain->setValue(30);
    auto *pStand = new Wg::CStandScrollBar(Id_StandBar, Qt::Horizontal, pBody);
    pStand->setRange(0, 240);
    pStand->setPageStep(60);
    pStand->setValue(90);
    pBars->addWidget(caption(QStringLiteral("CScrollBar"), pBody), 0, 0);
    pBars->addWidget(pPlain, 0, 1);
    pBars->addWidget(caption(QStringLiteral("CStandScrollBar"), pBody), 1, 0);
    pBars->addWidget(pStand, 1, 1);
    // The captions keep their natural width and both bars share the rest, which makes them equally
    // long.
    pBars->setColumnStretch(1, 1);
    pLayout->addLayout(pBars);
    // Takes the spare height, so the table and the bars stay together at the top.
    pLayout->addStretch(1);
}

} // namespace FoundationPage
