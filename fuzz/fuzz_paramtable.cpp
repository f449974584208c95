// The parameter table's setters and getters by item id fed fuzzed texts and
// numbers, and every numeric delegate's parse hooks fed the same texts: no
// crash, no "inf" or "nan" in a value cell a number writer wrote, a decimal written by
// setItemDouble reads back as itself to the row's two decimals, and a value
// read twice reads the same (the kept parse results never go stale).
// fuzz-links: Wg::ParamTables

#include <QString>
#include <QVariant>

#include <cmath>

#include "FuzzCommon.h"
#include "ParamCells/CParamCellUnitInfo.h"
#include "ParamTables/CMultiParamsTable.h"
#include "ParamTables/CMultiParamsTableItem.h"
#include "ParamTables/Delegates/CCheckCellDelegate.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

enum EId { Id_Price = 1, Id_Qty, Id_Stop, Id_MinQty, Id_Spread, Id_Interval, Id_Note, Id_Count };

constexpr size_t kMaxTextUnits = 128;
constexpr int kMaxOperations = 24;
// Decimals the price row writes; a read-back may differ by half of the last one.
constexpr double kPriceTolerance = 0.0051;
// Beyond this the two decimals of a double no longer hold.
constexpr double kExactLimit = 1e12;

// A table with one row of each numeric kind, built from fuzzed limits.
Wg::CMultiParamsTable *newTable(FuzzedDataProvider &data)
{
    auto *pTable = new Wg::CMultiParamsTable(nullptr, data.ConsumeBool());
    const double dMin = WgFuzz::consumeHostileDouble(data);
    const double dMax = WgFuzz::consumeHostileDouble(data);
    const double dStep = WgFuzz::consumeHostileDouble(data);
    pTable->addParamCell(Id_Price, QStringLiteral("限价"), QVariant::Double, 0.01, 1e6, 0.01,
                         QStringLiteral("元"), WgFuzz::consumeHostileDouble(data), 2);
    pTable->addParamUnitCell(
        Id_Qty, QStringLiteral("数量"),
        { Wg::CParamCellUnitInfo::create(QStringLiteral("股"), QVariant::Int, dMin, dMax, dStep),
          Wg::CParamCellUnitInfo::create(QStringLiteral("手"), QVariant::Double, dMin, dMax,
                                         dStep) },
        WgFuzz::consumeHostileDouble(data), WgFuzz::consumeHostileDouble(data));
    pTable->addCheckCell(Id_Stop, QStringLiteral("止损"), QStringLiteral("启用"),
                         data.ConsumeBool(), QVariant::Double, dMin, dMax, dStep,
                         QStringLiteral("元"), WgFuzz::consumeHostileDouble(data),
                         data.ConsumeBool());
    pTable->addCheckParamUnitCell(
        Id_MinQty, QStringLiteral("最小"), QStringLiteral("启用"), data.ConsumeBool(),
        { Wg::CParamCellUnitInfo::create(QString(), QVariant::Int, dMin, dMax, dStep) },
        WgFuzz::consumeHostileDouble(data), -1);
    pTable->addRangeCell(Id_Spread, QStringLiteral("价差"), QVariant::Double, dMin, dMax, dMin,
                         dMax, dStep, QStringLiteral("元"), WgFuzz::consumeHostileDouble(data),
                         data.ConsumeIntegralInRange<int>(-2, 20), QStringLiteral("-"),
                         data.ConsumeBool());
    pTable->addRangeCell(Id_Interval, QStringLiteral("时段"), QVariant::Int, dMin, dMax, dMin, dMax,
                         dStep, QString(), WgFuzz::consumeHostileDouble(data), -1,
                         QStringLiteral(" - "), false);
    pTable->addLineEdit(Id_Note, QStringLiteral("备注"), QString(), false, QString());
    return pTable;
}

QString valueText(const Wg::CMultiParamsTable *pTable, int nId)
{
    return pTable->model()->index(nId - 1, Wg::CMultiParamsTable::Column_Value).data().toString();
}

void checkFinite(const Wg::CMultiParamsTable *pTable, int nId, const QString &qsCase)
{
    const QString qsText = valueText(pTable, nId);
    if (qsText.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || qsText.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        WgFuzz::fail("a value cell shows a number that is not finite", qsCase + " -> " + qsText);
}

// Every reader on every row, twice: the second read must equal the first.
void readAll(const Wg::CMultiParamsTable *pTable, const QString &qsCase)
{
    for (int nId = Id_Price; nId < Id_Count; ++nId) {
        const double d1 = pTable->itemDouble(nId);
        const int n1 = pTable->itemInt(nId);
        const QPair<double, double> r1 = pTable->itemRangeDouble(nId);
        const QPair<bool, double> c1 = pTable->itemCheckDouble(nId);
        pTable->itemText(nId);
        pTable->itemRangeInt(nId);
        pTable->itemUnit(nId);
        pTable->cellRange(nId);
        const auto same = [](double a, double b) { return a == b || (a != a && b != b); };
        if (!same(d1, pTable->itemDouble(nId)) || n1 != pTable->itemInt(nId)
            || !same(r1.first, pTable->itemRangeDouble(nId).first)
            || !same(r1.second, pTable->itemRangeDouble(nId).second)
            || c1.first != pTable->itemCheckDouble(nId).first
            || !same(c1.second, pTable->itemCheckDouble(nId).second))
            WgFuzz::fail("a value read twice reads differently", qsCase);
    }
}

// The parse hooks of every row's delegate on a text of the fuzzer's.
void parseWithHooks(const Wg::CMultiParamsTable *pTable, const QString &qsText)
{
    for (int nId = Id_Price; nId < Id_Count; ++nId) {
        Wg::CMultiParamsTableItem *pItem = pTable->getItem(nId);
        if (!pItem)
            continue;
        pItem->toString(qsText);
        pItem->toInt(qsText);
        pItem->toDouble(qsText);
        pItem->toRangeInt(qsText);
        pItem->toRangeDouble(qsText);
        if (const auto *pCheck = qobject_cast<const Wg::CCheckCellDelegate *>(pItem)) {
            pCheck->toString(qsText);
            pCheck->toInt(qsText);
            pCheck->toDouble(qsText);
        }
    }
}

void operate(Wg::CMultiParamsTable *pTable, FuzzedDataProvider &data)
{
    const int nId = data.ConsumeIntegralInRange<int>(0, Id_Count);
    const double dValue = WgFuzz::consumeHostileDouble(data);
    const QString qsCase = QStringLiteral("id %1 value %2").arg(nId).arg(dValue, 0, 'g', 17);
    // Texts and units the owner writes stand as written; numbers go through
    // the delegates' formatting.
    const int nOperation = data.ConsumeIntegralInRange<int>(0, 9);
    const bool bNumberWriter = nOperation >= 1 && nOperation <= 5;
    switch (nOperation) {
    case 0: {
        const QString qsText = WgFuzz::consumeText(data, kMaxTextUnits);
        pTable->setItemText(nId, qsText);
        parseWithHooks(pTable, qsText);
        break;
    }
    case 1:
        pTable->setItemDouble(nId, dValue);
        if (nId == Id_Price && std::isfinite(dValue) && std::fabs(dValue) < kExactLimit
            && std::fabs(pTable->itemDouble(nId) - dValue) > kPriceTolerance)
            WgFuzz::fail("a decimal does not read back as written", qsCase);
        break;
    case 2:
        pTable->setItemInt(nId, data.ConsumeIntegral<int>());
        break;
    case 3:
        pTable->setRangeDouble(nId, dValue, WgFuzz::consumeHostileDouble(data));
        break;
    case 4:
        pTable->setRangeInt(nId, data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>());
        break;
    case 5:
        pTable->setCheckDouble(nId, data.ConsumeBool(), dValue, data.ConsumeBool());
        break;
    case 6:
        pTable->setItemUnit(nId, WgFuzz::consumeText(data, kMaxTextUnits), dValue,
                            WgFuzz::consumeHostileDouble(data), WgFuzz::consumeHostileDouble(data),
                            data.ConsumeBool());
        break;
    case 7:
        pTable->resetCellRange(nId, dValue, WgFuzz::consumeHostileDouble(data));
        break;
    case 8:
        pTable->setItemTick(nId, WgFuzz::consumeText(data, kMaxTextUnits), dValue);
        break;
    default:
        pTable->updateUnitForCode(WgFuzz::consumeText(data, kMaxTextUnits),
                                  data.ConsumeIntegral<int>());
        break;
    }
    WgFuzz::trace(qsCase);
    if (bNumberWriter && nId > 0 && nId < Id_Count)
        checkFinite(pTable, nId, qsCase);
    readAll(pTable, qsCase);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    Wg::CMultiParamsTable *pTable = newTable(data);
    const int nOperations = data.ConsumeIntegralInRange<int>(1, kMaxOperations);
    for (int i = 0; i < nOperations && data.remaining_bytes() > 0; ++i)
        operate(pTable, data);
    delete pTable;
    return 0;
}
