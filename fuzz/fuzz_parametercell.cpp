// A parameter cell's editing-finished path fed fuzzed text, limits, steps and
// decimals: finishing never crashes, never leaves "inf" or "nan" in the
// field, and an integer entry that ends as a number ends within its range.
// fuzz-links: Wg::ParamCells

#include <QString>
#include <QVariant>

#include <cmath>

#include "CoreWidgets/CLineEdit.h"
#include "FuzzCommon.h"
#include "ParamCells/CCheckParameterCell.h"
#include "ParamCells/CParameterCell.h"

// Types fuzzed text into one of two cells and lets the cell finish the entry. The chosen function
// sets a validator, puts the text in the editor, sends the editing-finished event and reads back
// the result; the event has to come last, as it works on what is in place by then. Both cells are
// static and serve the whole run, so a setting that an input leaves alone may stem from an earlier
// one.
extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

constexpr int kCellId = 1;
constexpr size_t kMaxTextUnits = 256;

// Searches for the letters anywhere and in either case, so "-INF" fails as well as "inf".
void checkFinishedText(const QString &qsText, const QString &qsCase)
{
    if (qsText.contains(QLatin1String("inf"), Qt::CaseInsensitive)
        || qsText.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        WgFuzz::fail("a finished entry shows a value that is not finite", qsCase);
}

void fuzzPlainCell(FuzzedDataProvider &data)
{
    static Wg::CParameterCell *s_pCell
        = new Wg::CParameterCell(kCellId, QStringLiteral("数量"), QStringLiteral("股"), nullptr);
    const int nKind = data.ConsumeIntegralInRange<int>(0, 2);
    int nMin = 0;
    int nMax = 0;
    if (nKind == 0) {
        nMin = data.ConsumeIntegral<int>();
        nMax = data.ConsumeIntegral<int>();
        s_pCell->setIntValidator(QString(), nMin, nMax, data.ConsumeIntegral<int>());
    } else if (nKind == 1) {
        s_pCell->setPrecision(data.ConsumeIntegralInRange<int>(-3, 40));
        const double dMin = WgFuzz::consumeHostileDouble(data);
        const double dMax = WgFuzz::consumeHostileDouble(data);
        s_pCell->setDoubleValidator(QString(), dMin, dMax, WgFuzz::consumeHostileDouble(data));
    } else {
        s_pCell->setStringValidator(QString());
    }
    s_pCell->setValidateStep(data.ConsumeBool());
    s_pCell->resetValidatorByUnit(data.ConsumeBool());

    const QString qsTyped = WgFuzz::consumeText(data, kMaxTextUnits);
    Wg::CLineEdit *pEdit = s_pCell->getEditor();
    pEdit->setText(qsTyped);
    // Hands the event straight to the cell, so finishing needs no key press or focus change.
    s_pCell->dispatchEvent(Wg::CLineEdit::Event_EditingFinished, kCellId, 0, QString(), pEdit);
    const QString qsFinished = pEdit->getOriginalText();
    const QString qsCase
        = QStringLiteral("kind %1: \"%2\" -> \"%3\"").arg(nKind).arg(qsTyped, qsFinished);
    WgFuzz::trace(qsCase);
    checkFinishedText(qsFinished, qsCase);
    // The limits are drawn independently and may be reversed; 10 to 5 admits no value, so such a
    // pair is not checked.
    if (nKind == 0 && nMin <= nMax && s_pCell->getValidator()) {
        bool bOk = false;
        // Read as 64 bits so that 3000000000 still parses and is caught as out of range; toInt
        // would fail on it and the check would be skipped. Text that is no number, an empty one
        // included, leaves bOk false and passes.
        const qlonglong nValue = qsFinished.toLongLong(&bOk);
        if (bOk && (nValue < nMin || nValue > nMax))
            WgFuzz::fail("a finished integer entry is out of its range", qsCase);
    }
}

void fuzzCheckCell(FuzzedDataProvider &data)
{
    static Wg::CCheckParameterCell *s_pCell = new Wg::CCheckParameterCell(
        kCellId, QStringLiteral("触发价"), QStringLiteral("启用"), true, QString(), 6, nullptr);
    // Limits and step may be NaN, infinite or reversed, and the result is checked only for being
    // finite, not against the range.
    s_pCell->setDoubleValidator(WgFuzz::consumeHostileDouble(data),
                                WgFuzz::consumeHostileDouble(data),
                                WgFuzz::consumeHostileDouble(data));
    if (data.ConsumeBool())
        s_pCell->setDoubleValidatorTick(WgFuzz::consumeHostileDouble(data));
    const QString qsTyped = WgFuzz::consumeText(data, kMaxTextUnits);
    s_pCell->getEditor()->setText(qsTyped);
    s_pCell->dispatchEvent(Wg::CLineEdit::Event_EditingFinished, 0, 0, QString(),
                           s_pCell->getEditor());
    checkFinishedText(s_pCell->toString(),
                      QStringLiteral("check: \"%1\" -> \"%2\"").arg(qsTyped, s_pCell->toString()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    // An empty input draws false here and so runs the check cell.
    if (data.ConsumeBool())
        fuzzPlainCell(data);
    else
        fuzzCheckCell(data);
    return 0;
}
