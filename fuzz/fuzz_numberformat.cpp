// Number formatting: every finite value's text reads back as a number (after
// formatNumberString when grouped), and formatNumberString is stable on its
// own output, whatever text it is given.
// fuzz-links: Wg::FormatKit

#include <QString>

#include "FormatKit/NumberFormat.h"
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    const double dValue = WgFuzz::consumeHostileDouble(data);
    const int nDecimals = data.ConsumeIntegralInRange<int>(-5, 40);
    const Wg::FormatNumberFlags flags(
        static_cast<Wg::EFormatNumberFlag>(data.ConsumeIntegralInRange<int>(0, 7)));
    const bool bTruncate = data.ConsumeBool();
    const double dTick = WgFuzz::consumeHostileDouble(data);
    const qint64 nInt = data.ConsumeIntegral<qint64>();
    const int nMinDigits = data.ConsumeIntegralInRange<int>(-5, 40);

    const QString qsNumber = Wg::formatDoubleNumber(dValue, nDecimals, flags, bTruncate);
    if (std::isfinite(dValue)) {
        bool bOk = false;
        Wg::formatNumberString(qsNumber).toDouble(&bOk);
        if (!bOk)
            __builtin_trap();
    }
    const QString qsPrice = Wg::formatPriceDoubleNumber(dValue, dTick);
    if (std::isfinite(dValue)) {
        bool bOk = false;
        qsPrice.toDouble(&bOk);
        if (!bOk)
            __builtin_trap();
    }
    const int nTickDecimals = Wg::tickDecimals(dTick);
    if (nTickDecimals < 0 || nTickDecimals > Wg::kMaxFormatDecimals)
        __builtin_trap();

    const QString qsInt = Wg::formatIntNumber(nInt, nMinDigits, flags);
    bool bIntOk = false;
    if (Wg::formatNumberString(qsInt).toLongLong(&bIntOk) != nInt || !bIntOk)
        __builtin_trap();

    const QString qsText = WgFuzz::consumeText(data, 256);
    const QString qsPlain = Wg::formatNumberString(qsText);
    if (Wg::formatNumberString(qsPlain) != qsPlain)
        __builtin_trap();
    return 0;
}
