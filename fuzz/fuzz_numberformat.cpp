// Number formatting: every finite value's text reads back as a number (after
// formatNumberString when grouped), and formatNumberString is stable on its
// own output, whatever text it is given.
// fuzz-links: Wg::FormatKit

#include <QString>

#include "FormatKit/NumberFormat.h"
#include "FuzzCommon.h"

// Formats fuzzed numbers as a decimal, a price and an integer, then runs one fuzzed text through
// formatNumberString twice. Decimal and price texts only have to parse, since rounding may change
// the value, while an integer must come back exact. Values that are not finite are still
// formatted, but their text is not read back.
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
            WgFuzz::fail("a formatted number does not read back", qsNumber);
    }
    const QString qsPrice = Wg::formatPriceDoubleNumber(dValue, dTick);
    if (std::isfinite(dValue)) {
        bool bOk = false;
        qsPrice.toDouble(&bOk);
        if (!bOk)
            WgFuzz::fail("a price does not read back", qsPrice);
    }
    const int nTickDecimals = Wg::tickDecimals(dTick);
    if (nTickDecimals < 0 || nTickDecimals > Wg::kMaxFormatDecimals)
        WgFuzz::fail("tick decimals out of range", QString::number(nTickDecimals));

    const QString qsInt = Wg::formatIntNumber(nInt, nMinDigits, flags);
    bool bIntOk = false;
    // A failed parse returns 0, which would match an nInt of 0, so bIntOk is tested too. The left
    // operand runs first and sets it.
    if (Wg::formatNumberString(qsInt).toLongLong(&bIntOk) != nInt || !bIntOk)
        WgFuzz::fail("an integer text does not read back", qsInt);

    const QString qsText = WgFuzz::consumeText(data, 256);
    const QString qsPlain = Wg::formatNumberString(qsText);
    if (Wg::formatNumberString(qsPlain) != qsPlain)
        WgFuzz::fail("formatNumberString is not stable on its output", qsPlain);
    return 0;
}
