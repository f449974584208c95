// Sections of the Windows and panels page: the 自选股 side panel, split
// containers, the loading mask and the decorative widgets.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "CGalleryPage.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "PageWindowsPanels.h"
#include "Windows/CExpandHeaderWidget.h"
#include "Windows/CExpandWidget.h"
#include "Windows/CHighlightWidget.h"
#include "Windows/CJiuGongImageWidget.h"
#include "Windows/CLoadingMaskWidget.h"
#include "Windows/CNavigationBarControl.h"
#include "Windows/CSplitButtonContainer.h"

namespace WindowsPanels {

namespace {

// Both sizes are for 100 %; scaleChanged() scales them each time it uses them.
const int kPanelWidth = 230;
const int kPanelHeight = 250;

// The colour is passed as a theme key, not as a fixed value, in the same way as for the other text
// widgets of this page.
Wg::CSimpleTextWidget *text(const QString &qsText, QWidget *pParent,
                            const QString &qsColor = QStringLiteral("clr_text_default"))
{
    auto *pText = new Wg::CSimpleTextWidget(qsText, pParent);
    pText->setColorKey(qsColor);
    // Elided rather than widening the page when the column is narrow.
    pText->setMinimumWidth(1);
    return pText;
}

// The watch-list panel beside a quote detail. While the panel is unlocked
// the host keeps it out of its row and leaves the navigation bar's width free.
class CWatchListHost : public Wg::CBaseWidget
{
public:
    explicit CWatchListHost(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_watch_host"), false, pParent)
    {
        m_pRow = new QHBoxLayout(this);
        m_pRow->setContentsMargins(0, 0, 0, 0);
        m_pRow->setSpacing(0);
        m_pPanel = new Wg::CExpandWidget(QStringLiteral("自选股"), this);
        m_pPanel->setCenterWidget(quoteTable(8, m_pPanel));
        m_pDetail = new QWidget(this);
        auto *pDetail = new QVBoxLayout(m_pDetail);
        GalleryWidgets::followScale(m_pDetail, [pDetail] {
            pDetail->setContentsMargins(scaled(16), scaled(8), scaled(8), scaled(8));
        });
        pDetail->addWidget(text(QStringLiteral("600519 贵州茅台  1688.00  +20.85  +1.25%"),
                                m_pDetail, QStringLiteral("clr_rise")));
        pDetail->addWidget(text(QStringLiteral("今开 1670.00   最高 1695.50   最低 1662.10   "
                                               "成交量 2.86 万手   成交额 48.1 亿"),
                                m_pDetail, QStringLiteral("clr_gallery_muted_text")));
        m_pPositions = positionTable(m_pDetail);
        pDetail->addWidget(m_pPositions, 1);
        m_pRow->addWidget(m_pPanel);
        // All the stretch goes to the detail, so a locked panel keeps its fixed width and the
        // detail takes the rest of the row.
        m_pRow->addWidget(m_pDetail, 1);
        // Sets the first sizes. It has to come last, since it uses m_pPanel; called from the
        // constructor, it runs this class's version.
        scaleChanged();
    }

    // While the panel is locked the row places it, and only its width has to be fixed. Unlocked,
    // it is outside the layout and gets its whole geometry here; its current x is kept, so a panel
    // that has slid part of the way does not jump.
    void scaleChanged() override
    {
        Wg::CBaseWidget::scaleChanged();
        // Comes before the branch because the unlocked case reads height().
        setFixedHeight(scaled(kPanelHeight));
        if (m_pPanel->isLock())
            m_pPanel->setFixedWidth(scaled(kPanelWidth));
        else
            m_pPanel->setGeometry(m_pPanel->x(), 0, scaled(kPanelWidth), height());
    }

protected:
    // Takes the panel out of the row or puts it back when its lock changes; nParam2 is 0 for
    // unlocked. m_pSpacer doubles as the state: it exists only while the panel is out of the row,
    // so a repeated notice changes nothing. The event goes on to the base class in either case.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == Wg::CExpandHeaderWidget::Event_LockChanged) {
            if (nParam2 == 0 && !m_pSpacer) {
                // Unlocked: the panel floats over the detail from the left edge.
                m_pRow->removeWidget(m_pPanel);
                // The panel has left the layout but is still a child of this host. The spacer
                // takes over its slot at index 0, so the detail starts to the right of the bar and
                // not beneath it.
                m_pSpacer = new QWidget(this);
                m_pSpacer->setFixedWidth(Wg::CNavigationBarControl::BarWidth);
                m_pRow->insertWidget(0, m_pSpacer);
                // Siblings overlap in stacking order, and both the detail and the spacer were
                // created after the panel, so without this they would lie above it.
                m_pPanel->raise();
            } else if (nParam2 != 0 && m_pSpacer) {
                m_pRow->removeWidget(m_pSpacer);
                delete m_pSpacer;
                // Back to the locked state: the null pointer lets the next unlock make a new
                // spacer, and index 0 returns the panel to the left of the detail.
                m_pSpacer = nullptr;
                m_pRow->insertWidget(0, m_pPanel);
            }
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }
    // Outside the layout nothing else stretches the panel, so its height is brought up to the
    // host's here while its width stays as it is. A locked panel gets its height from the row.
    void resizeEvent(QResizeEvent *pEvent) override
    {
        Wg::CBaseWidget::resizeEvent(pEvent);
        if (!m_pPanel->isLock())
            m_pPanel->resize(m_pPanel->width(), height());
    }

private:
    QHBoxLayout *m_pRow = nullptr;
    Wg::CExpandWidget *m_pPanel = nullptr;
    QWidget *m_pDetail = nullptr;
    QWidget *m_pSpacer = nullptr;
    QTableView *m_pPositions = nullptr;
};

// An order form stand-in for the split containers.
QWidget *orderForm(QWidget *pParent)
{
    auto *pForm = new QWidget(pParent);
    auto *pLayout = new QVBoxLayout(pForm);
    // The callback may hold pLayout because the layout belongs to pForm, the widget given as the
    // first argument, and both go together.
    GalleryWidgets::followScale(pForm, [pLayout] {
        pLayout->setContentsMargins(scaled(10), scaled(8), scaled(10), scaled(8));
    });
    pLayout->addWidget(text(QStringLiteral("委托 600036 招商银行"), pForm));
    pLayout->addWidget(text(QStringLiteral("价格 33.85   数量 1000 股 (10 手)"), pForm,
                            QStringLiteral("clr_gallery_muted_text")));
    auto *pRow = new QHBoxLayout;
    pRow->addWidget(button(1, QStringLiteral("买入"), pForm));
    pRow->addWidget(button(2, QStringLiteral("卖出"), pForm));
    pRow->addStretch(1);
    pLayout->addLayout(pRow);
    // Spare height collects below the rows, so the form stays at the top when the split makes it
    // taller.
    pLayout->addStretch(1);
    return pForm;
}

// Numbered from 401, clear of the order buttons' 1 and 2 and of the window panel's 301 to 304.
enum EMaskButtonId {
    Button_ShowMask = 401,
    Button_HideMask,
    Button_Fast,
    Button_Slow,
};

// A quote table under a loading mask, with four buttons that drive the mask. The constructor
// attaches the mask at once, so the panel opens in the state that the show button brings back
// later.
class CMaskPanel : public Wg::CBaseWidget
{
public:
    explicit CMaskPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_mask_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pTable = quoteTable(8, this);
        // At 100 % the header and eight rows of 24 px need 216 px, so the last rows are reached by
        // scrolling.
        GalleryWidgets::followScale(m_pTable, [this] { m_pTable->setFixedHeight(scaled(200)); });
        pLayout->addWidget(m_pTable);
        auto *pGrid = new QGridLayout;
        pGrid->addWidget(button(Button_ShowMask, QStringLiteral("显示遮罩"), this), 0, 0);
        pGrid->addWidget(button(Button_HideMask, QStringLiteral("隐藏遮罩"), this), 0, 1);
        pGrid->addWidget(button(Button_Fast, QStringLiteral("间隔 50 ms"), this), 1, 0);
        pGrid->addWidget(button(Button_Slow, QStringLiteral("间隔 150 ms"), this), 1, 1);
        pGrid->setColumnStretch(2, 1);
        pLayout->addLayout(pGrid);
        m_pMask = new Wg::CLoadingMaskWidget(QStringLiteral("正在加载行情…"));
        m_pMask->attach(m_pTable);
    }

protected:
    // Handles event 5 for the four mask buttons and returns true for them. Any other id leaves the
    // switch through default and goes to the base class, like all other events.
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        if (nEventID == 5) {
            switch (nParam1) {
            case Button_ShowMask:
                // Showing goes through attach() with the table again, the same call the
                // constructor makes, and not through a plain show().
                m_pMask->attach(m_pTable);
                return true;
            case Button_HideMask:
                m_pMask->hide();
                return true;
            case Button_Fast:
                m_pMask->setMsec(50);
                return true;
            case Button_Slow:
                m_pMask->setMsec(150);
                return true;
            default:
                break;
            }
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    QTableView *m_pTable = nullptr;
    Wg::CLoadingMaskWidget *m_pMask = nullptr;
};

// A quote table whose selected row carries a highlight band.
class CHighlightPanel : public Wg::CBaseWidget
{
public:
    explicit CHighlightPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_highlight_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        m_pTable = quoteTable(6, this);
        // Six rows and the header take 7 × 24 = 168 px at 100 %, so the whole table fits without
        // scrolling.
        GalleryWidgets::followScale(m_pTable, [this] { m_pTable->setFixedHeight(scaled(180)); });
        pLayout->addWidget(m_pTable);
        // A child of the viewport and not of the table itself, so rowViewportPosition() serves
        // directly as its y and the band is clipped to the row area, clear of the header.
        m_pBand = new Wg::CHighlightWidget(m_pTable->viewport());
        m_pBand->setLRMargin(3, 3);
        // The band does not follow its row by itself, so whatever moves the row has to call
        // placeBand(): a new current row, scrolling and, in resizeEvent(), a new size. The
        // connections need m_pBand to exist and come before the first selection, so that this
        // selection already places the band.
        connect(m_pTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { placeBand(); });
        connect(m_pTable->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { placeBand(); });
        // Row 2 is the third sample, 600036. placeBand() goes by the current index and not by the
        // selection, so the row is made current as well.
        m_pTable->selectRow(2);
        m_pTable->setCurrentIndex(m_pTable->model()->index(2, 0));
    }

protected:
    void resizeEvent(QResizeEvent *pEvent) override
    {
        Wg::CBaseWidget::resizeEvent(pEvent);
        placeBand();
    }

private:
    // Lays the band over the current row across the full viewport width. It can be called at any
    // time once the table and the band exist, as it works everything out afresh.
    void placeBand()
    {
        const int nRow = m_pTable->currentIndex().row();
        // An invalid index has row -1, which means there is no current row to mark.
        if (nRow < 0) {
            m_pBand->hide();
            return;
        }
        // Relative to the visible area: with 24 px rows, row 2 is at 48 at the top of the list and
        // at 24 after scrolling down by one row. It turns negative once the row has left at the
        // top.
        const int y = m_pTable->rowViewportPosition(nRow);
        m_pBand->setGeometry(0, y, m_pTable->viewport()->width(), m_pTable->rowHeight(nRow));
        m_pBand->show();
        m_pBand->raise();
    }

    QTableView *m_pTable = nullptr;
    Wg::CHighlightWidget *m_pBand = nullptr;
};

} // namespace

void addSidePanelSection(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("自选股 side panel"),
        QStringLiteral("The pin unlocks it (174, param2 0): it collapses to its bar and slides "
                       "out over the quote while the pointer is on it. The pin, a double click "
                       "on the header or the bar's button locks it again."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new CWatchListHost(pBody));
}

// Least width of the positions beside the order form, at 100 %.
constexpr int kPositionsMinWidth = 240;

void addSplitSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Order form | positions"),
        QStringLiteral("Horizontal split, the form fixed at 300 px within 220–420; drag the bar "
                       "or collapse a side with its arrows."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto *pHorizontal = new Wg::CSplitButtonContainer(
        Wg::WidgetSplitter_Horizontal, Wg::SplitButton_Plain,
        Wg::SplitterButton_First | Wg::SplitterButton_Second, 0, pBody);
    // The flag picks the child that keeps the fixed length: true for the first, here the form, and
    // false for the second, as with the log further down.
    pHorizontal->addChildWidget(orderForm(pHorizontal), positionTable(pHorizontal), true,
                                scaled(300));
    GalleryWidgets::followScale(pHorizontal, [pHorizontal] {
        // The upper limit comes before the lower one: at most 420 and at least 220 for the form.
        // The 300 set next has to lie between them.
        pHorizontal->setMaxinumLength(true, scaled(420), scaled(220));
        pHorizontal->setFixedLength(scaled(300));
        pHorizontal->setFixedHeight(scaled(190));
        // The form and a readable positions table: a narrower page folds the
        // window's side columns first.
        pHorizontal->setMinimumWidth(scaled(300 + kPositionsMinWidth));
    });
    pLayout->addWidget(pHorizontal);

    QWidget *pVBody = pPage->addSection(
        QStringLiteral("Quotes over the order log"),
        QStringLiteral("Vertical split with small buttons, the log below fixed at 70 px."));
    auto *pVLayout = new QVBoxLayout(pVBody);
    pVLayout->setContentsMargins(0, 0, 0, 0);
    auto *pVertical = new Wg::CSplitButtonContainer(
        Wg::WidgetSplitter_Vertical, Wg::SplitButton_Small,
        Wg::SplitterButton_First | Wg::SplitterButton_Second, 0, pVBody);
    auto *pLog = new QWidget(pVertical);
    auto *pLogLayout = new QVBoxLayout(pLog);
    GalleryWidgets::followScale(pLog, [pLogLayout] {
        pLogLayout->setContentsMargins(scaled(8), scaled(4), scaled(8), scaled(4));
    });
    pLogLayout->addWidget(text(QStringLiteral("09:31:05 买入 600036 1000 股 @ 33.85 已成"), pLog,
                               QStringLiteral("clr_gallery_muted_text")));
    pLogLayout->addWidget(text(QStringLiteral("09:32:40 卖出 000858 200 股 @ 142.60 已报"), pLog,
                               QStringLiteral("clr_gallery_muted_text")));
    pVertical->addChildWidget(quoteTable(8, pVertical), pLog, false, scaled(70));
    GalleryWidgets::followScale(pVertical, [pVertical] {
        // Of the 190 px in all, the log's 70 leave less than 120 for the quotes. Their header and
        // eight rows need 216, so that table scrolls.
        pVertical->setFixedLength(scaled(70));
        pVertical->setFixedHeight(scaled(190));
    });
    pVLayout->addWidget(pVertical);
}

void addMaskSection(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Loading mask"),
        QStringLiteral("A translucent mask over the quote table with its message above the "
                       "spinner; the spinner turns only while the mask is shown."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new CMaskPanel(pBody));
}

void addDecorationSections(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Highlight band"),
        QStringLiteral("A click-through band over the selected row; click another row."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new CHighlightPanel(pBody));

    QWidget *pGridBody = pPage->addSection(
        QStringLiteral("Nine-grid pictures"),
        QStringLiteral("The window frame picture stretched to two sizes; corners keep their "
                       "size."));
    auto *pGridLayout = new QHBoxLayout(pGridBody);
    pGridLayout->setContentsMargins(0, 0, 0, 0);
    // Both widgets get the same picture key and the same four numbers, so a change to these
    // belongs in both calls.
    auto *pWide = new Wg::CJiuGongImageWidget(true, QStringLiteral("img_common_window"), 23, 61, 58,
                                              63, pGridBody);
    // The heights are equal at 130 and only the widths differ, 210 here against 100 below, so the
    // two show the same picture stretched sideways by different amounts.
    GalleryWidgets::followScale(pWide, [pWide] { pWide->setFixedSize(scaled(210), scaled(130)); });
    auto *pNarrow = new Wg::CJiuGongImageWidget(true, QStringLiteral("img_common_window"), 23, 61,
                                                58, 63, pGridBody);
    GalleryWidgets::followScale(pNarrow,
                                [pNarrow] { pNarrow->setFixedSize(scaled(100), scaled(130)); });
    pGridLayout->addWidget(pWide);
    pGridLayout->addWidget(pNarrow);
    // The stretch takes the remaining width and keeps both pictures side by side on the left.
    pGridLayout->addStretch(1);
}

} // namespace WindowsPanels
