// The Windows and panels page: a frameless order window with its title
// buttons and floater, a sliding watch-list panel, split containers, a loading
// mask over quotes, a highlight band and nine-grid pictures.

#include "PageWindowsPanels.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "BaseUtils/CSingletonT.h"
#include "CGalleryPage.h"
#include "CoreWidgets/CMediumNormalButton.h"
#include "CoreWidgets/CSimpleTextWidget.h"
#include "GalleryPages.h"
#include "GalleryWidgets.h"
#include "GalleryStyle.h"
#include "ThemeStore/CUiResource.h"
#include "Windows/CCustomWindow.h"
#include "Windows/CFloaterToolWindow.h"

namespace WindowsPanels {

namespace {

struct Quote
{
    const char *szCode;
    const char *szName;
    double dLast;
    // In per cent, not a price difference: 1.25 is shown as +1.25%.
    double dChange;
};

const Quote kQuotes[] = {
    { "600519", "贵州茅台", 1688.00, 1.25 }, { "000001", "平安银行", 11.32, -0.44 },
    { "600036", "招商银行", 33.85, 0.62 },   { "000858", "五粮液", 142.60, 2.05 },
    { "601318", "中国平安", 45.12, -0.31 },  { "300750", "宁德时代", 188.40, 3.12 },
    { "600900", "长江电力", 27.46, 0.15 },   { "002594", "比亚迪", 226.80, -1.08 },
};
// Derived from the array, eight for now, so the wrap in quoteTable() stays right when samples are
// added or removed.
const int kQuoteCount = int(sizeof(kQuotes) / sizeof(kQuotes[0]));

// Builds the sheet from the theme's colours and fonts, then sets the row and header heights. Once
// set, the sheet is plain text and keeps its old values until this runs again, which is why
// CTableLook repeats the call.
void styleTable(QTableView *pTable)
{
    pTable->setStyleSheet(GalleryStyle::themedSheet(
        QStringLiteral(
            "QTableView{background-color:{clr_table_bg};color:{clr_table_text};"
            "gridline-color:{clr_table_grid};border:1px solid {clr_table_grid};"
            "selection-background-color:{clr_table_selected_bg};selection-color:{clr_table_text};"
            "{fnt_default_normal}}"
            "QHeaderView::section{background-color:{clr_table_header_bg};"
            "color:{clr_table_header_text};border:none;border-right:1px solid {clr_table_grid};"
            "border-bottom:1px solid {clr_table_grid};padding:2px 6px;{fnt_default_normal}}")
        + GalleryStyle::scrollBarSheet()));
    // The vertical header is hidden by makeTable(), yet its section size still decides the row
    // height, 24 px at 100 %.
    pTable->verticalHeader()->setDefaultSectionSize(scaled(24));
    pTable->horizontalHeader()->setFixedHeight(scaled(24));
}

// Re-styles its table on theme and scale notices.
class CTableLook : public QObject, public Wg::CUiResourceChangeHandler
{
public:
    // As a child of its table the object is deleted with it, so m_pTable stays valid for as long
    // as notices can arrive. The first styling leaves the items alone, because number() has
    // already coloured them.
    explicit CTableLook(QTableView *pTable)
        : QObject(pTable)
        , m_pTable(pTable)
    {
        styleTable(pTable);
    }
    void themeChanged() override { restyle(); }
    void scaleChanged() override { restyle(); }
    void setFixFont() override { restyle(); }

private:
    // The sheet does not override an item's own foreground, so those items are recoloured here
    // from the colour key that number() stored under Qt::UserRole. Items without a key keep the
    // sheet's text colour.
    void restyle()
    {
        styleTable(m_pTable);
        // The cast holds because makeTable() accepts nothing but a QStandardItemModel.
        auto *pModel = static_cast<QStandardItemModel *>(m_pTable->model());
        for (int r = 0; r < pModel->rowCount(); ++r) {
            for (int c = 0; c < pModel->columnCount(); ++c) {
                // item() returns null for a cell that was never filled. Both table builders give
                // each row an item in all four columns, and a new builder has to do the same.
                QStandardItem *pItem = pModel->item(r, c);
                const QVariant key = pItem->data(Qt::UserRole);
                if (key.isValid())
                    pItem->setForeground(GalleryStyle::color(key.toString()));
            }
        }
    }
    QTableView *m_pTable;
};

// Takes over pModel: setModel() does not transfer ownership, so the model is made a child of the
// view and deleted with it. The result is a read-only table whose rows are selected whole, one at
// a time.
QTableView *makeTable(QStandardItemModel *pModel, QWidget *pParent)
{
    auto *pTable = new QTableView(pParent);
    pModel->setParent(pTable);
    pTable->setModel(pModel);
    pTable->verticalHeader()->hide();
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns share the full width equally and cannot be dragged by the user.
    pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pTable->setShowGrid(false);
    new CTableLook(pTable);
    return pTable;
}

// Makes a right-aligned cell. With a colour key it stores the key as well as the colour, so that a
// theme switch can look the colour up again; the empty default sets neither.
QStandardItem *number(const QString &qsText, const QString &qsColorKey = QString())
{
    auto *pItem = new QStandardItem(qsText);
    pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!qsColorKey.isEmpty()) {
        pItem->setData(qsColorKey, Qt::UserRole);
        pItem->setForeground(GalleryStyle::color(qsColorKey));
    }
    return pItem;
}

} // namespace

QTableView *quoteTable(int nRows, QWidget *pParent)
{
    auto *pModel = new QStandardItemModel(0, 4);
    pModel->setHorizontalHeaderLabels({ QStringLiteral("代码"), QStringLiteral("名称"),
                                        QStringLiteral("最新"), QStringLiteral("涨跌幅") });
    for (int i = 0; i < nRows; ++i) {
        // Wraps round after the eight samples, so row 8 would show 600519 again. With nRows at 0
        // only the header remains.
        const Quote &q = kQuotes[i % kQuoteCount];
        // No change counts as a rise: 0 would read +0.00% in the rise colour. A loss brings its
        // own minus sign, so -0.44 gets no prefix and becomes -0.44%.
        const QString qsColor
            = q.dChange >= 0 ? QStringLiteral("clr_rise") : QStringLiteral("clr_fall");
        pModel->appendRow(
            { new QStandardItem(QLatin1String(q.szCode)),
              new QStandardItem(QString::fromUtf8(q.szName)),
              number(QString::number(q.dLast, 'f', 2), qsColor),
              number(
                  QStringLiteral("%1%2%").arg(q.dChange >= 0 ? "+" : "").arg(q.dChange, 0, 'f', 2),
                  qsColor) });
    }
    return makeTable(pModel, pParent);
}

QTableView *positionTable(QWidget *pParent)
{
    auto *pModel = new QStandardItemModel(0, 4);
    pModel->setHorizontalHeaderLabels({ QStringLiteral("代码"), QStringLiteral("名称"),
                                        QStringLiteral("持仓(股)"), QStringLiteral("成本价") });
    const struct
    {
        const char *szCode;
        const char *szName;
        int nShares;
        double dCost;
    } kPositions[] = {
        { "600519", "贵州茅台", 200, 1602.35 },
        { "600036", "招商银行", 12000, 31.08 },
        { "300750", "宁德时代", 1500, 201.66 },
        { "600900", "长江电力", 30000, 24.90 },
    };
    // No colour key is passed for these numbers, so they follow the sheet's text colour and
    // restyle() passes over them.
    for (const auto &p : kPositions)
        pModel->appendRow({ new QStandardItem(QLatin1String(p.szCode)),
                            new QStandardItem(QString::fromUtf8(p.szName)),
                            number(QString::number(p.nShares)),
                            number(QString::number(p.dCost, 'f', 2)) });
    return makeTable(pModel, pParent);
}

namespace {

// The ids run on from 301 to 304. CWindowPanel::handleEvent() tests the range from Button_Open to
// Button_InRect, so a new id belongs between those two.
enum EWindowButtonId {
    Button_Open = 301,
    Button_Screen1,
    Button_Screen2,
    Button_InRect,
};

// The frameless order window: a small order form under its own title strip,
// with the three title buttons and a floater for minimising.
class COrderWindow : public Wg::CCustomWindow
{
public:
    COrderWindow()
        : Wg::CCustomWindow(QStringLiteral("委托下单 - 600519 贵州茅台"), QString(), nullptr,
                            Qt::WindowFlags(), true)
    {
        setMinimumSize(scaled(460), scaled(300));
        createTitleButtons();
        m_pTitle = new Wg::CSimpleTextWidget(windowTitle(), this);
        m_pTitle->setFontKey(QStringLiteral("fnt_default_bold"));
        m_pForm = new QWidget(this);
        auto *pForm = new QFormLayout(m_pForm);
        pForm->setContentsMargins(scaled(16), scaled(12), scaled(16), scaled(12));
        pForm->addRow(QStringLiteral("证券代码"), new QLineEdit(QStringLiteral("600519"), m_pForm));
        pForm->addRow(QStringLiteral("委托价格"),
                      new QLineEdit(QStringLiteral("1688.00"), m_pForm));
        pForm->addRow(QStringLiteral("委托数量(股)"),
                      new QLineEdit(QStringLiteral("100"), m_pForm));
        auto *pButtons = new QHBoxLayout;
        pButtons->addWidget(button(1, QStringLiteral("买入"), m_pForm));
        pButtons->addWidget(button(2, QStringLiteral("卖出"), m_pForm));
        pButtons->addStretch(1);
        pForm->addRow(QString(), pButtons);
        GalleryStyle::applyApplicationLook();
    }

protected:
    // Places the title and the form by hand in the rectangles the base class reports, as the
    // window has no layout of its own. The size argument is not needed for that.
    void resetLayout(QSize) override
    {
        // A layout request may arrive while the constructor is still running. m_pForm is created
        // after m_pTitle, so this one test covers both.
        if (!m_pForm)
            return;
        const QRect title = titleRect();
        // The label takes its natural size first, because the centring below uses its height: 16
        // px in a 30 px strip leaves 7 px above it.
        m_pTitle->resize(m_pTitle->sizeHint());
        m_pTitle->move(title.left() + scaled(12),
                       title.top() + (title.height() - m_pTitle->height()) / 2);
        m_pForm->setGeometry(contentRect());
    }

private:
    Wg::CSimpleTextWidget *m_pTitle = nullptr;
    QWidget *m_pForm = nullptr;
};

// The section's controls: open the window and place it, showing where it went
// (the same line goes to the "HwStdFile" log).
class CWindowPanel : public Wg::CBaseWidget
{
public:
    explicit CWindowPanel(QWidget *pParent)
        : Wg::CBaseWidget(QStringLiteral("gallery_window_panel"), false, pParent)
    {
        auto *pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        // Two rows of two, so the row fits the page at every scale.
        auto *pGrid = new QGridLayout;
        GalleryWidgets::followScale(this, [pGrid] { pGrid->setSpacing(scaled(10)); });
        pGrid->addWidget(button(Button_Open, QStringLiteral("打开委托窗口"), this), 0, 0);
        pGrid->addWidget(button(Button_InRect, QStringLiteral("显示在 (120, 80, 640×420)"), this),
                         0, 1);
        pGrid->addWidget(button(Button_Screen1, QStringLiteral("在屏幕 1 最大化"), this), 1, 0);
        pGrid->addWidget(button(Button_Screen2, QStringLiteral("在屏幕 2 最大化"), this), 1, 1);
        // The empty third column takes the spare width, which keeps the buttons together on the
        // left.
        pGrid->setColumnStretch(2, 1);
        pLayout->addLayout(pGrid);
        m_pLog = new Wg::CSimpleTextWidget(
            QStringLiteral(
                "标题栏拖动移动，边缘与四角拉伸，双击标题栏最大化/还原；最小化后由浮动条代替。"),
            this);
        m_pLog->setColorKey(QStringLiteral("clr_gallery_muted_text"));
        // An explicit minimum replaces the one the layout would take from the text, so this long
        // line cannot force the page wider. It has to be 1, since Qt treats 0 as not set.
        m_pLog->setMinimumWidth(1);
        pLayout->addWidget(m_pLog);
    }
    // The window is not a child of this panel, so it is deleted here. The QPointer turns null if
    // the window has gone earlier, and deleting null does nothing.
    ~CWindowPanel() override { delete m_pWindow; }

protected:
    bool handleEvent(int nEventID, int nParam1, int nParam2, const QString &qsText,
                     void *pData) override
    {
        // Event 5 carries the button's id in nParam1. The four ids of this panel are handled and
        // end here with true; everything else goes on to the base class.
        if (nEventID == 5 && nParam1 >= Button_Open && nParam1 <= Button_InRect) {
            // Created on the first press and then reused. If the window has been deleted
            // meanwhile, the pointer is null again and a new one is made.
            if (!m_pWindow)
                m_pWindow = new COrderWindow;
            QString qsCall;
            switch (nParam1) {
            case Button_Screen1:
                // Screens are counted from 0 here but from 1 in the button captions.
                m_pWindow->showInScreen(0);
                qsCall = QStringLiteral("showInScreen(0)");
                break;
            case Button_Screen2:
                m_pWindow->showInScreen(1);
                qsCall = QStringLiteral("showInScreen(1)");
                break;
            case Button_InRect:
                // The corner is in plain pixels and only the size follows the scale: at 125 % the
                // window asks for 800 × 525, still at (120, 80).
                m_pWindow->showInRect(QRect(120, 80, scaled(640), scaled(420)));
                qsCall = QStringLiteral("showInRect");
                break;
            default:
                // This is Button_Open. A window already on screen keeps its place and size and is
                // only brought to the front; a hidden one is placed anew.
                if (!m_pWindow->isVisible())
                    m_pWindow->showInRect(QRect(160, 120, scaled(560), scaled(360)));
                m_pWindow->raise();
                qsCall = QStringLiteral("show");
                break;
            }
            // Read after the call, so the line reports the geometry the window has now, which can
            // differ from the rectangle asked for.
            const QRect g = m_pWindow->geometry();
            m_pLog->setText(QStringLiteral("%1: rect = (x=%2, y=%3, w=%4, h=%5)")
                                .arg(qsCall)
                                .arg(g.x())
                                .arg(g.y())
                                .arg(g.width())
                                .arg(g.height()));
            return true;
        }
        return Wg::CBaseWidget::handleEvent(nEventID, nParam1, nParam2, qsText, pData);
    }

private:
    QPointer<COrderWindow> m_pWindow;
    Wg::CSimpleTextWidget *m_pLog = nullptr;
};

} // namespace

void addWindowSection(CGalleryPage *pPage)
{
    QWidget *pBody = pPage->addSection(
        QStringLiteral("Frameless order window"),
        QStringLiteral("CCustomWindow with title buttons 201 (minimise to its floater), 202 "
                       "(maximise / restore) and 203 (close); frame and shadow from the "
                       "theme's nine-grid picture."));
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new CWindowPanel(pBody));
}

} // namespace WindowsPanels

QWidget *createWindowsPanelsPage(QWidget *pParent)
{
    // The sections are built below this page, so deleting it also takes the order window with it,
    // through ~CWindowPanel().
    auto *pPage = new CGalleryPage(
        QStringLiteral("Windows and panels"),
        QStringLiteral("Frameless top-level windows with their own frame, a floater tool window, "
                       "a sliding side panel (174), split containers (251–253), loading masks "
                       "and decorative widgets."),
        pParent);
    WindowsPanels::addWindowSection(pPage);
    WindowsPanels::addSidePanelSection(pPage);
    WindowsPanels::addSplitSections(pPage);
    WindowsPanels::addMaskSection(pPage);
    WindowsPanels::addDecorationSections(pPage);
    return pPage;
}
