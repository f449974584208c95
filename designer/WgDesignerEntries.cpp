#include "WgDesignerEntries.h"

#include <QStringList>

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

namespace {

// Ids given to widgets made in Designer; the form's owner sets real ones.
const int kDesignerId = 1;

template<typename F>
WgDesignerEntry entry(const char *pszClass, const char *pszHeader, const char *pszToolTip,
                      QSize size, F create)
{
    WgDesignerEntry e;
    e.qsClass = QString::fromLatin1(pszClass);
    e.qsHeader = QString::fromLatin1(pszHeader);
    e.qsToolTip = QString::fromUtf8(pszToolTip);
    e.defaultSize = size;
    e.create = create;
    return e;
}

void addParamCells(QList<WgDesignerEntry> &list)
{
    using namespace Wg;
    list << entry("Wg::CParameterCell", "ParamCells/CParameterCell.h",
                  "A number with a name, a unit and range/step validation per unit", QSize(220, 28),
                  [](QWidget *p) {
                      auto *pCell = new CParameterCell(kDesignerId, QStringLiteral("委托价格"),
                                                       QStringLiteral("元"), p);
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
                      auto *pTable = new CMultiParamsTable(p, true);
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

} // namespace

QList<WgDesignerEntry> wgDesignerEntries()
{
    QList<WgDesignerEntry> list;
    addParamCells(list);
    addParamTables(list);
    return list;
}
