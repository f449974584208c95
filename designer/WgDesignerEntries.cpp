/*
 * Builds the table that the Designer plugin turns into widgets. wgDesignerEntries() passes one
 * empty list through eight add functions, and each appends its entries with entry(), which packs
 * the texts, a size and a factory lambda into a WgDesignerEntry. No widget is constructed while
 * the list is built: the lambdas run later, when CWgDesignerWidget::createWidget() calls the
 * stored function. The class and header texts are plain strings that the compiler can't check
 * against the type the lambda makes, so the two must be kept in step by hand.
 */
#include "WgDesignerEntries.h"

#include <QStringList>

#include "Buttons/CAutoExpandToolBar.h"
#include "Buttons/CButtonWidgetList.h"
#include "Buttons/CComboPushButton.h"
#include "Buttons/CDropDownButtonGroup.h"
#include "Buttons/CGroupButtons.h"
#include "Buttons/CRadioButtonGroup.h"
#include "Buttons/CStandardRadioButton.h"
#include "Buttons/CStandardTabControl.h"
#include "Buttons/CTabRadioControl.h"
#include "Navigation/CExpandTree.h"
#include "Navigation/CNaviItem.h"
#include "Navigation/CNavigator.h"
#include "Navigation/CTreeItemWidget.h"
#include "ParamCells/CCheckParamUnitCell.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CCheckTimePointCell.h"
#include "ParamCells/CCompleteLineEdit.h"
#include "ParamCells/CMasterParameterCell.h"
#include "ParamCells/CMultipleCombox.h"
#include "ParamCells/CParameterCell.h"
#include "ParamCells/CRangeParameterCell.h"
#include "ParamCells/CSlaveParameterCell.h"
#include "ParamCells/CTimeEdit.h"
#include "ParamCells/CTimePeriodWidget.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/CMultiParamsWithDeleteTable.h"
#include "ParamTables/CTextButtonCell.h"
#include "TimeLine/CTimeLineOverviewWidget.h"
#include "TimeLine/CTimeLineWidget.h"
#include "TreeTables/CDragableList.h"
#include "TreeTables/CRadioButtonTableGroup.h"
#include "TreeTables/CStandardHpfTable.h"
#include "TreeTables/CStandardTable.h"
#include "Web/CCefWebView.h"
#include "Windows/CExpandWidget.h"
#include "Windows/CFrameSplitterLine.h"
#include "Windows/CHighlightWidget.h"
#include "Windows/CLoadingWidget.h"
#include "Windows/CNavigationBarControl.h"

namespace {

// Ids given to widgets made in Designer; the form's owner sets real ones.
const int kDesignerId = 1;

// A template because each lambda has a type of its own. F must be copyable and callable with a
// QWidget *, and must return a pointer that converts to QWidget *. bContainer isn't a parameter,
// so whatever is built here keeps the default false and isContainer() reports false for it, tab
// pages and side panels included.
template<typename F>
WgDesignerEntry entry(const char *pszClass, const char *pszHeader, const char *pszToolTip,
                      QSize size, F create)
{
    WgDesignerEntry e;
    // Must be the full name with its namespace: name() returns it as it stands, and domXml() cuts
    // the object name from the part behind the last "::".
    e.qsClass = QString::fromLatin1(pszClass);
    e.qsHeader = QString::fromLatin1(pszHeader);
    // Decoded as UTF-8, so a tool tip may hold characters beyond Latin-1, unlike the class and
    // header above.
    e.qsToolTip = QString::fromUtf8(pszToolTip);
    e.defaultSize = size;
    // The conversion to std::function hides the lambda's type and its exact return type, so
    // factories for unrelated widgets fit in one list.
    e.create = create;
    return e;
}

// The lambdas here capture nothing and take the parent as their only input, so an entry can be
// copied and its factory called long after this function has returned. Each call makes a new
// widget and hands it p as the parent.
void addParamCells(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CParameterCell", "ParamCells/CParameterCell.h",
                  "A number with a name, a unit and range/step validation per unit", QSize(220, 28),
                  [](QWidget *p) {
                      auto *pCell = new CParameterCell(kDesignerId, QStringLiteral("委托价格"),
                                                       QStringLiteral("元"), p);
                      // The 10.00 set next lies between 0.01 and 9999.99 and is a multiple of
                      // 0.01; keep it so if these figures are changed.
                      pCell->setDoubleValidator(QString(), 0.01, 9999.99, 0.01);
                      pCell->setDouble(10.00);
                      return pCell;
                  })
         << entry("Wg::CRangeParameterCell", "ParamCells/CRangeParameterCell.h",
                  "Both ends of a range, the upper end bounded by the lower", QSize(300, 28),
                  [](QWidget *p) {
                      return new CRangeParameterCell(kDesignerId, QStringLiteral("价格区间"),
                                                     QStringLiteral("元"), QVariant::Double, p);
                  })
         << entry("Wg::CCheckParameterCell", "ParamCells/CCheckParameterCell.h",
                  "A parameter that can be switched on and off", QSize(260, 28),
                  [](QWidget *p) {
                      return new CCheckParameterCell(kDesignerId, QStringLiteral("触发价"),
                                                     QStringLiteral("启用"), true,
                                                     QStringLiteral("元"), QVariant::Double, p);
                  })
         << entry("Wg::CCheckParamUnitCell", "ParamCells/CCheckParamUnitCell.h",
                  "A switchable parameter with several units", QSize(260, 28),
                  [](QWidget *p) {
                      return new CCheckParamUnitCell(
                          kDesignerId, QStringLiteral("委托数量"), QStringLiteral("启用"), true,
                          QStringList { QStringLiteral("股"), QStringLiteral("手") }, 0, p);
                  })
         << entry("Wg::CCheckTimePointCell", "ParamCells/CCheckTimePointCell.h",
                  "A time point that can be switched on and off", QSize(200, 28),
                  [](QWidget *p) {
                      return new CCheckTimePointCell(kDesignerId, QStringLiteral("定时"), true, p);
                  })
         << entry("Wg::CTimePeriodWidget", "ParamCells/CTimePeriodWidget.h",
                  "A time period as elapsed seconds or a start and an end", QSize(260, 28),
                  [](QWidget *p) { return new CTimePeriodWidget(kDesignerId, p); })
         << entry("Wg::CTimeEdit", "ParamCells/CTimeEdit.h", "A themed time edit", QSize(100, 26),
                  [](QWidget *p) { return new CTimeEdit(p); })
         << entry("Wg::CMasterParameterCell", "ParamCells/CMasterParameterCell.h",
                  "A cell that keeps its slave cell within range", QSize(220, 28),
                  [](QWidget *p) {
                      // Master and slave are separate entries, and neither factory is given a
                      // partner cell or sets one, so the link between the two isn't made here.
                      return new CMasterParameterCell(kDesignerId, QStringLiteral("委托价格"),
                                                      QStringLiteral("元"), p);
                  })
         << entry("Wg::CSlaveParameterCell", "ParamCells/CSlaveParameterCell.h",
                  "A cell bounded by its master cell", QSize(220, 28),
                  [](QWidget *p) {
                      return new CSlaveParameterCell(kDesignerId, QStringLiteral("止损价"),
                                                     QStringLiteral("元"), p);
                  })
         << entry("Wg::CCompleteLineEdit", "ParamCells/CCompleteLineEdit.h",
                  "A line edit completing from the caller's list", QSize(160, 26),
                  [](QWidget *p) { return new CCompleteLineEdit(kDesignerId, p); })
         << entry("Wg::CMultipleCombox", "ParamCells/CMultipleCombox.h",
                  "A combo box with several checked entries", QSize(160, 26),
                  [](QWidget *p) { return new CMultipleCombox(kDesignerId, p); });
}

void addParamTables(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CMultiParamsTable", "ParamTables/CMultiParamsTable.h",
                  "A table whose rows are parameters, edited in place", QSize(320, 200),
                  [](QWidget *p) {
                      // Here the parent comes first, not last as in the parameter cells, so a line
                      // copied from there needs its arguments reordered.
                      auto *pTable = new CMultiParamsTable(p, true);
                      // Adds one sample row, so the table has something to show on the form. The
                      // 20000 fits the figures before the unit: it lies between 100 and 1000000
                      // and is a whole multiple of 100 (200 * 100).
                      pTable->addParamCell(kDesignerId, QStringLiteral("委托数量"), QVariant::Int,
                                           100, 1000000, 100, QStringLiteral("股"), 20000, 0);
                      return pTable;
                  })
         << entry("Wg::CMultiParamsWithDeleteTable", "ParamTables/CMultiParamsWithDeleteTable.h",
                  "A one-column parameter list whose entries the user can delete", QSize(240, 160),
                  [](QWidget *p) { return new CMultiParamsWithDeleteTable(p); })
         << entry("Wg::CTextButtonCell", "ParamTables/CTextButtonCell.h",
                  "A text with a button on its right", QSize(160, 26), [](QWidget *p) {
                      return new CTextButtonCell(kDesignerId, QStringLiteral("详情"), p);
                  });
}

// None of these factories adds columns, rows or list entries, so a new widget shows on the form
// what its constructor sets up.
void addTreeTables(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    // CTreeTable is left out: hosts derive from it to fill rows lazily.
    list << entry("Wg::CStandardTable", "TreeTables/CStandardTable.h",
                  "A ready-styled table that sorts, filters, copies and exports", QSize(400, 240),
                  [](QWidget *p) { return new CStandardTable(kDesignerId, p, MenuFlag_All); })
         << entry("Wg::CStandardHpfTable", "TreeTables/CStandardHpfTable.h",
                  "A ready-styled table for millions of rows", QSize(400, 240),
                  [](QWidget *p) { return new CStandardHpfTable(kDesignerId, p, MenuFlag_All); })
         << entry("Wg::CDragableList", "TreeTables/CDragableList.h",
                  "Columns to choose and reorder by dragging", QSize(200, 240),
                  [](QWidget *p) { return new CDragableList(p); })
         << entry("Wg::CRadioButtonTableGroup", "TreeTables/CRadioButtonTableGroup.h",
                  "Tables chosen by radio buttons", QSize(400, 260),
                  [](QWidget *p) { return new CRadioButtonTableGroup(p); });
}

// Both widgets get just their parent: no time range or data is passed, and axis and strip aren't
// tied to one another here.
void addTimeLine(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CTimeLineWidget", "TimeLine/CTimeLineWidget.h",
                  "A zoomable time axis that follows live data", QSize(480, 60),
                  [](QWidget *p) { return new CTimeLineWidget(p); })
         << entry("Wg::CTimeLineOverviewWidget", "TimeLine/CTimeLineOverviewWidget.h",
                  "The overview strip with a draggable window", QSize(480, 40),
                  [](QWidget *p) { return new CTimeLineOverviewWidget(p); });
}

// CNavigator and CTreeItemWidget take 0 as their first argument, not kDesignerId as CExpandTree
// does, so look at the constructors before making the three alike.
void addNavigation(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CNavigator", "Navigation/CNavigator.h",
                  "A navigation tree of entries with one selected", QSize(180, 300),
                  [](QWidget *p) { return new CNavigator(0, p); })
         << entry("Wg::CExpandTree", "Navigation/CExpandTree.h", "An expandable tree of nodes",
                  QSize(200, 300), [](QWidget *p) { return new CExpandTree(kDesignerId, p); })
         << entry("Wg::CTreeItemWidget", "Navigation/CTreeItemWidget.h",
                  "One entry of a navigation tree", QSize(180, 30),
                  [](QWidget *p) { return new CTreeItemWidget(0, QStringLiteral("交易"), p); });
}

// The sizes follow the shape of the widget: the splitter line starts 200 by 1 and lies flat, the
// navigation bar starts 30 by 200 and stands upright.
void addWindows(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CExpandWidget", "Windows/CExpandWidget.h",
                  "A side panel that slides in and out, locks and auto-hides", QSize(220, 300),
                  [](QWidget *p) { return new CExpandWidget(QStringLiteral("自选股"), p); })
         << entry("Wg::CNavigationBarControl", "Windows/CNavigationBarControl.h",
                  "The bar holding collapsed side panels", QSize(30, 200),
                  [](QWidget *p) { return new CNavigationBarControl(p); })
         << entry("Wg::CFrameSplitterLine", "Windows/CFrameSplitterLine.h",
                  "A themed splitter line", QSize(200, 1),
                  [](QWidget *p) {
                      // Hands over a key rather than a colour value. A misspelt key compiles just
                      // as well, so it has to be copied exactly.
                      return new CFrameSplitterLine(QStringLiteral("clr_global_split_line"), p);
                  })
         << entry("Wg::CLoadingWidget", "Windows/CLoadingWidget.h", "A busy spinner", QSize(32, 32),
                  [](QWidget *p) { return new CLoadingWidget(p); })
         << entry("Wg::CHighlightWidget", "Windows/CHighlightWidget.h",
                  "A highlight frame over a chosen area", QSize(200, 30),
                  [](QWidget *p) { return new CHighlightWidget(p); });
}

// The arguments differ in order between these constructors: CButtonWidgetList takes the id before
// the parent, CRadioButtonGroup the parent before the id, and CAutoExpandToolBar,
// CDropDownButtonGroup, CGroupButtons and CStandardTabControl are given no id. Check the
// constructor before copying a line.
void addButtons(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CButtonWidgetList", "Buttons/CButtonWidgetList.h",
                  "A vertical list of tab buttons", QSize(100, 200),
                  [](QWidget *p) { return new CButtonWidgetList(kDesignerId, p); })
         << entry("Wg::CAutoExpandToolBar", "Buttons/CAutoExpandToolBar.h",
                  "A tool bar that folds its tools behind a tip", QSize(400, 32),
                  [](QWidget *p) { return new CAutoExpandToolBar(p); })
         << entry("Wg::CComboPushButton", "Buttons/CComboPushButton.h",
                  "A push button with a drop-down menu of choices", QSize(100, 26),
                  [](QWidget *p) { return new CComboPushButton(QString(), kDesignerId, p); })
         << entry("Wg::CDropDownButtonGroup", "Buttons/CDropDownButtonGroup.h",
                  "Buttons with a drop-down of further choices", QSize(300, 26),
                  [](QWidget *p) { return new CDropDownButtonGroup(Qt::Horizontal, p); })
         << entry("Wg::CGroupButtons", "Buttons/CGroupButtons.h", "Segmented buttons",
                  QSize(200, 26), [](QWidget *p) { return new CGroupButtons(Qt::Horizontal, p); })
         << entry("Wg::CRadioButtonGroup", "Buttons/CRadioButtonGroup.h",
                  "A row of radio buttons reporting the checked one", QSize(240, 26),
                  [](QWidget *p) {
                      auto *pGroup = new CRadioButtonGroup(p, kDesignerId);
                      // The buttons get 0 and 1, apart from kDesignerId, which goes to the group
                      // itself. Just the first one passes true, since radio buttons exclude one
                      // another.
                      pGroup->addButton(QStringLiteral("限价"), 0, true);
                      pGroup->addButton(QStringLiteral("市价"), 1);
                      return pGroup;
                  })
         << entry("Wg::CStandardRadioButton", "Buttons/CStandardRadioButton.h",
                  "A themed radio button", QSize(100, 24),
                  [](QWidget *p) {
                      return new CStandardRadioButton(QStringLiteral("限价"), kDesignerId, p);
                  })
         << entry("Wg::CStandardTabControl", "Buttons/CStandardTabControl.h",
                  "Tab pages with themed headers", QSize(400, 240),
                  [](QWidget *p) { return new CStandardTabControl(p); })
         << entry("Wg::CTabRadioControl", "Buttons/CTabRadioControl.h", "Radio-style tab bar",
                  QSize(300, 30),
                  [](QWidget *p) { return new CTabRadioControl(kDesignerId, 0, p); });
}

// No page is loaded here: the factory passes just the parent, and what to show is left to the
// form's code.
void addWeb(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CCefWebView", "Web/CCefWebView.h",
                  "A web view relaying page calls to the host", QSize(400, 300),
                  [](QWidget *p) { return new CCefWebView(p); });
}

} // namespace

// Builds the list anew on each call and returns it by value. CWgDesignerCollection copies each
// entry into a CWgDesignerWidget, so the list itself may be gone by the time Designer asks for a
// widget.
QList<WgDesignerEntry> wgDesignerEntries()
{
    QList<WgDesignerEntry> list;
    // The order of these calls sets the order of the blocks in the list. No block reads what the
    // others added, so one can be moved without breaking the rest. A new add function has to be
    // called here too, or its widgets don't reach Designer.
    addParamCells(list);
    addParamTables(list);
    addTreeTables(list);
    addTimeLine(list);
    addNavigation(list);
    addWindows(list);
    addButtons(list);
    addWeb(list);
    return list;
}
