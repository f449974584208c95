// The multiple-choice combo box fed fuzzed entry texts, checks and edit
// texts: its edit always shows the checked entries joined by commas in row
// order, and text set from outside never sticks.
// fuzz-links: Wg::ParamCells

#include <QSet>
#include <QString>
#include <QStringList>

#include "CoreWidgets/CCheckBox.h"
#include "FuzzCommon.h"
#include "ParamCells/CMultipleCombox.h"

// Compares one combo box with a second reckoning of its text. The box is made on the first input
// and kept for the run, so each input clears it and fills in new entries first. The remaining
// bytes then drive toggles, status calls and edit texts, and after each step joinedChecks supplies
// the text the edit must show.
extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

constexpr int kMaxEntries = 8;
constexpr size_t kMaxTextUnits = 64;

// Works from the check boxes alone, never from the edit: rows a, b, c with the first and last
// checked give "a,c"; none checked gives an empty string.
QString joinedChecks(Wg::CMultipleCombox *pCombo)
{
    QStringList list;
    for (int nRow = 0; nRow < pCombo->count(); ++nRow) {
        Wg::CCheckBox *pBox = pCombo->checkBoxAt(nRow);
        if (pBox && pBox->isChecked())
            list << pBox->text();
    }
    return list.join(QLatin1Char(','));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    static Wg::CMultipleCombox *s_pCombo = new Wg::CMultipleCombox(1, nullptr);
    FuzzedDataProvider data(pData, nSize);
    s_pCombo->clear();
    // The set drops duplicates, so two equal texts count as one expected entry.
    QSet<QString> setTexts;
    const int nEntries = data.ConsumeIntegralInRange<int>(0, kMaxEntries);
    for (int i = 0; i < nEntries; ++i)
        setTexts.insert(WgFuzz::consumeText(data, kMaxTextUnits));
    s_pCombo->setItemCheckBox(setTexts);
    if (s_pCombo->count() != setTexts.size())
        WgFuzz::fail("one entry per text of the set");

    // Picking a step uses up a byte, so the loop ends with the input.
    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            // Rows -1 and 8 lie outside even a full box (0 to 7); a null result skips only the
            // toggle.
            if (Wg::CCheckBox *pBox
                = s_pCombo->checkBoxAt(data.ConsumeIntegralInRange<int>(-1, kMaxEntries)))
                pBox->setChecked(!pBox->isChecked());
            s_pCombo->setCheckBoxStatus(1);
            break;
        case 1:
            s_pCombo->setCheckBoxStatus(0);
            break;
        case 2:
            s_pCombo->setEditText(WgFuzz::consumeText(data, kMaxTextUnits));
            break;
        default:
            s_pCombo->setCheckBoxStatus(data.ConsumeIntegral<int>());
            break;
        }
        const QString qsExpected = joinedChecks(s_pCombo);
        if (s_pCombo->currentText() != qsExpected)
            WgFuzz::fail(
                "the edit differs from the checked entries",
                QStringLiteral("\"%1\" != \"%2\"").arg(s_pCombo->currentText(), qsExpected));
    }
    return 0;
}
