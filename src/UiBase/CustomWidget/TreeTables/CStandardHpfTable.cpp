/*
 * Styles the engine, reports a successful export to the user and can run the column filters again
 * on demand.
 */
#include "TreeTables/CStandardHpfTable.h"

#include <QCoreApplication>

#include "DialogKit/CMessageBox.h"
#include "TreeTables/StandardTableTheme.h"

namespace Wg {

CStandardHpfTable::CStandardHpfTable(int nId, QWidget *pParent, EBaseTableMenuFlags)
    : CBaseHighPerformanceTable(nId, pParent, EBaseTableMenuFlags(MenuFlag_All))
{
    CStandardHpfTable::themeChanged();
    setFlag(flag() | TableFlag_HeaderSort | TableFlag_SelectRows);
}

CStandardHpfTable::~CStandardHpfTable() = default;

void CStandardHpfTable::themeChanged()
{
    StandardTableTheme::apply(this, StandardTableTheme::HeaderFace_Colors);
    CBaseHighPerformanceTable::themeChanged();
}

bool CStandardHpfTable::exportData(const QString &qsPath)
{
    // A failed export returns before the message box, so only success is announced here.
    if (!IBaseTable::exportData(qsPath))
        return false;
    CMessageBox::information(MsgButtonStyle_None, this,
                             QCoreApplication::translate("Wg::CStandardHpfTable", "数据导出"),
                             QCoreApplication::translate("Wg::CStandardHpfTable", "数据导出成功"),
                             QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

void CStandardHpfTable::refilterColumns()
{
    const QMap<int, CBaseTableColumnFilter> &mapFilters = columnFilters();
    bool bActive = false;
    // Stops at the first column with a non-empty value set. When no column has one, neither the
    // filter run nor the record below takes place.
    for (auto it = mapFilters.cbegin(); it != mapFilters.cend() && !bActive; ++it)
        bActive = !it.value().setValues.isEmpty();
    if (!bActive)
        return;
    filterColumn();
    // Sent after filterColumn(), so that receivers find the rows already filtered.
    deliverEvent(Event_FilterChanged, id(), 0, QString(), nullptr);
}

} // namespace Wg
