// The tree table's stored column layout ("tree width:w0,w1,..."): any text
// fed to loadConfigStr leaves every column with a positive width no wider
// than the table allows, and the string saveConfigStr writes loads back to
// the same layout on a fresh table.
// fuzz-links: Wg::TreeTables

#include <QStandardItemModel>
#include <QString>

#include <memory>

#include "FuzzCommon.h"
#include "TreeTables/CTreeTable.h"
#include "TreeTables/CTreeTableItem.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

// Columns of the table under test: 1 .. kMaxColumns, picked by the input.
constexpr int kMaxColumns = 6;
// Longest layout text read from an input, in UTF-16 units.
constexpr size_t kMaxConfigUnits = 512;

class CFuzzTreeTable : public Wg::CTreeTable
{
public:
    explicit CFuzzTreeTable(int nColumns)
    {
        itemModel()->setColumnCount(nColumns);
        resize(480, 300);
    }

protected:
    void updateItem(int nRow) override { itemAt(nRow)->data()->updated = true; }
    void adjustColumnWidth(bool) override { }
};

void checkWidths(const CFuzzTreeTable &table, const QString &qsInput)
{
    for (int i = 0; i < table.itemModel()->columnCount(); ++i) {
        const int nWidth = table.columnWidth(i);
        if (nWidth <= 0 || nWidth > Wg::CTreeTable::kMaxColumnWidth)
            WgFuzz::fail(
                "a column lost its sane width",
                QStringLiteral("column %1 width %2 after %3").arg(i).arg(nWidth).arg(qsInput));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    const int nColumns = data.ConsumeIntegralInRange<int>(1, kMaxColumns);
    // Stored layouts come from files (UTF-8); raw UTF-16 reaches the code
    // with lone surrogates and any other code unit.
    const QString qsConfig = data.ConsumeBool() ? WgFuzz::consumeText(data, kMaxConfigUnits)
                                                : WgFuzz::consumeRemainingUtf8(data);
    WgFuzz::trace(qsConfig);

    {
        CFuzzTreeTable table(nColumns);
        table.loadConfigStr(qsConfig);
        checkWidths(table, qsConfig);
        const QString qsSaved = table.saveConfigStr();

        CFuzzTreeTable again(nColumns);
        again.loadConfigStr(qsSaved);
        checkWidths(again, qsSaved);
        if (again.saveConfigStr() != qsSaved)
            WgFuzz::fail("a saved layout did not load back",
                         qsSaved + QStringLiteral(" -> ") + again.saveConfigStr());
        for (int i = 0; i < nColumns; ++i) {
            if (again.columnWidth(i) != table.columnWidth(i))
                WgFuzz::fail("a column width changed on reload", qsSaved);
        }
    }
    WgFuzz::processDeferredDeletes();
    return 0;
}
