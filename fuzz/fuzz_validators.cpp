// Both step validators with fuzzed bounds, steps and decimals: validate() and
// fixup() on fuzzed text never crash, and a fix-up that rewrites a number
// leaves a finite value within the range.
// fuzz-links: Wg::UiHelpers

#include <QString>

#include <algorithm>
#include <cmath>

#include "FuzzCommon.h"
#include "UiHelpers/CDoubleValidator.h"
#include "UiHelpers/CIntValidator.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

// Runs validate() at a fuzzed cursor, then fixup(); the fixed text when the
// fix-up rewrote it, a null text when it left it alone (bar blanks).
QString validateAndFix(FuzzedDataProvider &data, const QValidator &validator, const QString &qsText)
{
    QString qsInput = qsText;
    int nPos = data.ConsumeIntegralInRange<int>(0, qsInput.size());
    (void)validator.validate(qsInput, nPos);
    QString qsFixed = qsText;
    validator.fixup(qsFixed);
    if (qsFixed == qsText.trimmed() || qsFixed == qsText)
        return QString();
    return qsFixed;
}

void checkDouble(FuzzedDataProvider &data, const QString &qsText)
{
    const double dBottom = WgFuzz::consumeHostileDouble(data);
    const double dTop = WgFuzz::consumeHostileDouble(data);
    const int nDecimals = data.ConsumeIntegralInRange<int>(-3, 400);
    Wg::CDoubleValidator validator(dBottom, dTop, nDecimals);
    validator.setMinStep(WgFuzz::consumeHostileDouble(data));
    validator.setValidateStepEnabled(data.ConsumeBool());
    (void)validator.precision();

    const QString qsFixed = validateAndFix(data, validator, qsText);
    if (qsFixed.isNull())
        return;
    bool bOk = false;
    const double dFixed = qsFixed.toDouble(&bOk);
    if (!bOk)
        return; // rounded plain text of something else is not a range claim
    const QString qsCase = QStringLiteral("[%1, %2] step %3 decimals %4: \"%5\" -> \"%6\"")
                               .arg(dBottom)
                               .arg(dTop)
                               .arg(validator.minStep())
                               .arg(nDecimals)
                               .arg(qsText, qsFixed);
    if (!std::isfinite(dFixed))
        WgFuzz::fail("fix-up wrote a number that is not finite", qsCase);
    const double dLo
        = std::isnan(dBottom) ? -INFINITY : std::min(dBottom, std::isnan(dTop) ? dBottom : dTop);
    const double dHi
        = std::isnan(dTop) ? INFINITY : std::max(dTop, std::isnan(dBottom) ? dTop : dBottom);
    // A few ulps and the written decimals' rounding aside.
    const double dSlack = std::pow(10.0, -std::clamp(validator.precision(), 0, 15))
        + 1e-9 * std::max(1.0, std::fabs(dFixed));
    if (dFixed < dLo - dSlack || dFixed > dHi + dSlack)
        WgFuzz::fail("fix-up wrote a value outside the range", qsCase);
}

void checkInt(FuzzedDataProvider &data, const QString &qsText)
{
    const int nBottom = data.ConsumeIntegral<int>();
    const int nTop = data.ConsumeIntegral<int>();
    Wg::CIntValidator validator(nBottom, nTop);
    validator.setMinStep(data.ConsumeIntegral<int>());
    validator.setValidateStepEnabled(data.ConsumeBool());

    const QString qsFixed = validateAndFix(data, validator, qsText);
    if (qsFixed.isNull())
        return;
    bool bOk = false;
    const qint64 nFixed = qsFixed.toLongLong(&bOk);
    if (bOk && (nFixed < std::min(nBottom, nTop) || nFixed > std::max(nBottom, nTop)))
        WgFuzz::fail("fix-up wrote a value outside the range",
                     QStringLiteral("[%1, %2]: \"%3\" -> \"%4\"")
                         .arg(nBottom)
                         .arg(nTop)
                         .arg(qsText, qsFixed));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    const bool bDouble = data.ConsumeBool();
    const QString qsText = data.ConsumeBool()
        ? WgFuzz::consumeText(data, 64)
        : QString::fromLatin1(QByteArray::fromStdString(data.ConsumeRandomLengthString(64)));
    if (bDouble)
        checkDouble(data, qsText);
    else
        checkInt(data, qsText);
    return 0;
}
