// CSV export and tab-separated copy of fuzzed cells, on both table engines:
// the file the export writes is read back with a small RFC 4180 reader and
// must give, row by row in the shown order, the titles and the texts the
// table shows; the copied text must do the same with tabs.
//
// The export is UTF-8 with a byte-order mark. A lone UTF-16 surrogate has no
// UTF-8 form: the encoder writes '?' in its place, so such a text comes back
// as QString::fromUtf8(text.toUtf8()), and that is what is compared.
// fuzz-links: Wg::CoreWidgets

#include <QFile>
#include <QItemSelectionModel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include "CoreWidgets/CBaseHighPerformanceTable.h"
#include "CoreWidgets/CBaseHpfTableModel.h"
#include "CoreWidgets/CBaseNormalTable.h"
#include "CoreWidgets/CBaseNormalTableModel.h"
#include "CoreWidgets/CBaseTableView.h"
#include "FuzzCommon.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

namespace {

constexpr int kMaxColumns = 5;
constexpr int kMaxRows = 8;
constexpr size_t kMaxCellUnits = 40;
// Decimals a column may be given, beyond the sane range on both sides.
constexpr int kMinDecimals = -3;
constexpr int kMaxDecimals = 20;
const QByteArray kBom("\xEF\xBB\xBF");

using Record = QStringList;

// RFC 4180: records end with CRLF, a field is quoted when it holds the
// separator, a quote, CR or LF, and a quote inside is doubled. Returns false
// on text that breaks the rule (an unclosed quote, a quote in an unquoted
// field, a bare CR or LF outside quotes, text after a closing quote).
bool readRecords(const QString &qsText, QChar chSeparator, QVector<Record> &vecRecords)
{
    const QChar kQuote = QLatin1Char('"');
    const QChar kCr = QLatin1Char('\r');
    const QChar kLf = QLatin1Char('\n');
    Record record;
    QString qsField;
    int i = 0;
    const int nSize = qsText.size();
    while (i < nSize) {
        // One field.
        qsField.clear();
        if (qsText.at(i) == kQuote) {
            ++i;
            for (;;) {
                if (i >= nSize)
                    return false;
                if (qsText.at(i) == kQuote) {
                    if (i + 1 < nSize && qsText.at(i + 1) == kQuote) {
                        qsField += kQuote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                qsField += qsText.at(i++);
            }
        } else {
            while (i < nSize && qsText.at(i) != chSeparator && qsText.at(i) != kCr) {
                if (qsText.at(i) == kQuote || qsText.at(i) == kLf)
                    return false;
                qsField += qsText.at(i++);
            }
        }
        record.append(qsField);
        if (i >= nSize)
            return false; // every record ends with CRLF
        if (qsText.at(i) == chSeparator) {
            ++i;
            if (i >= nSize)
                return false;
            continue;
        }
        if (qsText.at(i) != kCr || i + 1 >= nSize || qsText.at(i + 1) != kLf)
            return false;
        i += 2;
        vecRecords.append(record);
        record.clear();
    }
    return true;
}

QString throughUtf8(const QString &qsText)
{
    const QByteArray bytes = qsText.toUtf8();
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

// The records the table should produce: titles, then the shown rows. With
// every column hidden a line is empty, which a reader sees as one empty field.
QVector<Record> expectedRecords(const Wg::CBaseTableEngine &table, bool bUtf8)
{
    QVector<Record> vecRecords;
    const QVector<int> vecColumns = table.shownColumns();
    if (vecColumns.isEmpty())
        return QVector<Record>(table.rowCount() + 1, Record { QString() });
    Record titles;
    for (const int nColumn : vecColumns)
        titles << (bUtf8 ? throughUtf8(table.headerText(nColumn)) : table.headerText(nColumn));
    vecRecords.append(titles);
    for (int nRow = 0; nRow < table.rowCount(); ++nRow) {
        Record record;
        for (const int nColumn : vecColumns) {
            const QString qsText = table.cellText(nRow, nColumn);
            record << (bUtf8 ? throughUtf8(qsText) : qsText);
        }
        vecRecords.append(record);
    }
    return vecRecords;
}

// Control characters and surrogates as backslash-u escapes, so that a
// failure report is legible.
QString legible(const QString &qsText)
{
    QString qsOut;
    for (const QChar ch : qsText) {
        if (ch.unicode() < 0x20 || ch.isSurrogate())
            qsOut += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else
            qsOut += ch;
    }
    return qsOut;
}

QString describe(const QVector<Record> &vecRecords)
{
    QStringList list;
    for (const Record &record : vecRecords)
        list << QStringLiteral("[") + legible(record.join(QStringLiteral("|")))
                + QStringLiteral("]");
    return list.join(QLatin1Char(' '));
}

void checkExport(Wg::CBaseTableEngine &table, const QString &qsPath)
{
    if (!table.exportData(qsPath))
        WgFuzz::fail("export failed", qsPath);
    QFile file(qsPath);
    if (!file.open(QIODevice::ReadOnly))
        WgFuzz::fail("export file missing", qsPath);
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kBom))
        WgFuzz::fail("export without a byte-order mark");
    // (data and size: the QByteArray overload would stop at a NUL character)
    const QString qsText
        = QString::fromUtf8(bytes.constData() + kBom.size(), bytes.size() - kBom.size());
    QVector<Record> vecRecords;
    if (!readRecords(qsText, QLatin1Char(','), vecRecords))
        WgFuzz::fail("export is not valid CSV", legible(qsText));
    const QVector<Record> vecExpected = expectedRecords(table, true);
    if (vecRecords != vecExpected)
        WgFuzz::fail("export read back differs",
                     describe(vecRecords) + QStringLiteral(" != ") + describe(vecExpected));
}

void checkCopy(Wg::CBaseTableEngine &table)
{
    table.view()->selectAll();
    const QString qsText = table.copyText();
    if (table.rowCount() == 0) {
        if (!qsText.isEmpty())
            WgFuzz::fail("copy of an empty table", qsText);
        return;
    }
    QVector<Record> vecRecords;
    if (!readRecords(qsText, QLatin1Char('\t'), vecRecords))
        WgFuzz::fail("copied text is not valid tab-separated text", legible(qsText));
    const QVector<Record> vecExpected = expectedRecords(table, false);
    if (vecRecords != vecExpected)
        WgFuzz::fail("copied text read back differs",
                     describe(vecRecords) + QStringLiteral(" != ") + describe(vecExpected));
}

// The texts a double column should show: the number itself, at the column's
// decimals when it has them, and it must read back as the same number when
// the column shows every digit.
void checkShortestDoubles(const Wg::CBaseNormalTable &table, int nColumn,
                          const QVector<double> &vecValues)
{
    for (int nDataRow = 0; nDataRow < vecValues.size(); ++nDataRow) {
        const double dValue = vecValues.at(nDataRow);
        const QString qsText = table.normalModel()->cellText(nDataRow, nColumn);
        bool bOk = false;
        const double dBack = qsText.toDouble(&bOk);
        const bool bSame = std::isnan(dValue) ? std::isnan(dBack) : dBack == dValue;
        if (!bOk || !bSame)
            WgFuzz::fail("a number's text does not read back",
                         QStringLiteral("%1 -> %2").arg(dValue, 0, 'g', 17).arg(qsText));
    }
}

QString consumeCellText(FuzzedDataProvider &data)
{
    // Often a text built from the characters CSV cares about.
    if (data.ConsumeBool())
        return WgFuzz::consumeText(data, kMaxCellUnits);
    static const char *const s_pieces[]
        = { ",", "\"", "\r", "\n", "\r\n", "\t", "", " ", "a", "\"\"", "\xE4\xB8\xAD" };
    const int nCount = int(sizeof(s_pieces) / sizeof(s_pieces[0]));
    QString qsText;
    const int nPieces = data.ConsumeIntegralInRange<int>(0, 6);
    for (int i = 0; i < nPieces; ++i)
        qsText += QString::fromUtf8(s_pieces[data.ConsumeIntegralInRange<int>(0, nCount - 1)]);
    if (data.ConsumeBool())
        qsText += QChar(ushort(data.ConsumeIntegralInRange<int>(0xD800, 0xDFFF)));
    return qsText;
}

void sortOrFilter(FuzzedDataProvider &data, Wg::CBaseTableEngine &table, int nColumns)
{
    if (data.ConsumeBool())
        table.sortByColumn(data.ConsumeIntegralInRange<int>(-2, nColumns + 1),
                           data.ConsumeBool() ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (data.ConsumeBool())
        table.setColumnHidden(data.ConsumeIntegralInRange<int>(-1, nColumns), true);
    // One value of the filter pop-up's list keeps exactly the rows showing it.
    if (data.ConsumeBool() && table.rowCount() > 0) {
        const int nColumn = data.ConsumeIntegralInRange<int>(0, nColumns - 1);
        const QStringList listValues
            = table.tableModel()->distinctTexts(nColumn, Wg::CBaseTableEngine::kMaxFilterValues);
        if (listValues.isEmpty())
            WgFuzz::fail("no filter values for a filled column");
        const QString qsPick
            = listValues.at(data.ConsumeIntegralInRange<int>(0, listValues.size() - 1));
        Wg::CBaseTableColumnFilter filter;
        filter.setValues = { qsPick };
        table.setColumnFilter(nColumn, filter);
        if (table.rowCount() == 0)
            WgFuzz::fail("a listed filter value keeps no row", legible(qsPick));
        for (int nRow = 0; nRow < table.rowCount(); ++nRow) {
            if (table.cellText(nRow, nColumn) != qsPick)
                WgFuzz::fail("a filter value kept another text",
                             legible(qsPick) + QStringLiteral(" kept ")
                                 + legible(table.cellText(nRow, nColumn)));
        }
    }
}

void runNormal(FuzzedDataProvider &data, const QString &qsPath)
{
    const int nColumns = data.ConsumeIntegralInRange<int>(1, kMaxColumns);
    const int nRows = data.ConsumeIntegralInRange<int>(0, kMaxRows);
    Wg::CBaseNormalTable table(1);
    QStringList listHeaders;
    for (int c = 0; c < nColumns; ++c)
        listHeaders << consumeCellText(data);
    table.setHeaders(listHeaders);
    // Column kinds: 0 text, 1 double, 2 integer, 3 mixed.
    QVector<int> vecKinds;
    for (int c = 0; c < nColumns; ++c)
        vecKinds << data.ConsumeIntegralInRange<int>(0, 3);
    QVector<QVector<double>> vecDoubles(nColumns);
    QVector<QVector<QVariant>> vecRows;
    for (int r = 0; r < nRows; ++r) {
        QVector<QVariant> vecRow;
        for (int c = 0; c < nColumns; ++c) {
            int nKind = vecKinds.at(c);
            if (nKind == 3)
                nKind = data.ConsumeIntegralInRange<int>(0, 2);
            if (nKind == 1) {
                const double dValue = WgFuzz::consumeHostileDouble(data);
                vecDoubles[c] << dValue;
                vecRow << dValue;
            } else if (nKind == 2) {
                vecRow << data.ConsumeIntegral<qint64>();
            } else {
                vecRow << consumeCellText(data);
            }
        }
        vecRows << vecRow;
    }
    table.setRows(vecRows);
    for (int c = 0; c < nColumns; ++c) {
        if (vecKinds.at(c) == 1)
            checkShortestDoubles(table, c, vecDoubles.at(c));
    }
    if (data.ConsumeBool())
        table.setColumnDecimals(data.ConsumeIntegralInRange<int>(0, nColumns - 1),
                                data.ConsumeIntegralInRange<int>(kMinDecimals, kMaxDecimals));
    sortOrFilter(data, table, nColumns);
    checkExport(table, qsPath);
    checkCopy(table);
}

void runHpf(FuzzedDataProvider &data, const QString &qsPath)
{
    const int nColumns = data.ConsumeIntegralInRange<int>(1, kMaxColumns);
    const int nRows = data.ConsumeIntegralInRange<int>(0, kMaxRows);
    Wg::CBaseHighPerformanceTable table(2);
    QStringList listHeaders;
    QVector<Wg::CBaseHpfTableModel::EColumnType> vecTypes;
    for (int c = 0; c < nColumns; ++c) {
        listHeaders << consumeCellText(data);
        vecTypes << Wg::CBaseHpfTableModel::EColumnType(data.ConsumeIntegralInRange<int>(
            Wg::CBaseHpfTableModel::Column_Int, Wg::CBaseHpfTableModel::Column_Text));
    }
    table.setColumns(listHeaders, vecTypes);
    for (int c = 0; c < nColumns; ++c) {
        if (data.ConsumeBool())
            table.setColumnDecimals(c,
                                    data.ConsumeIntegralInRange<int>(kMinDecimals, kMaxDecimals));
    }
    QVector<QVariantList> vecRows;
    for (int r = 0; r < nRows; ++r) {
        QVariantList listRow;
        for (int c = 0; c < nColumns; ++c) {
            switch (vecTypes.at(c)) {
            case Wg::CBaseHpfTableModel::Column_Int:
                listRow << data.ConsumeIntegral<qint64>();
                break;
            case Wg::CBaseHpfTableModel::Column_Double:
                listRow << WgFuzz::consumeHostileDouble(data);
                break;
            default:
                listRow << consumeCellText(data);
            }
        }
        vecRows << listRow;
    }
    table.appendRows(vecRows);
    // Texts come back exactly as given (the dictionary must not mix them up).
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nColumns; ++c) {
            if (vecTypes.at(c) == Wg::CBaseHpfTableModel::Column_Text
                && table.hpfModel()->cellText(r, c) != vecRows.at(r).at(c).toString())
                WgFuzz::fail("a text cell changed", vecRows.at(r).at(c).toString());
        }
    }
    sortOrFilter(data, table, nColumns);
    checkExport(table, qsPath);
    checkCopy(table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    static QTemporaryDir s_dir;
    const QString qsPath = s_dir.filePath(QStringLiteral("export.csv"));
    FuzzedDataProvider data(pData, nSize);
    if (data.ConsumeBool())
        runNormal(data, qsPath);
    else
        runHpf(data, qsPath);
    WgFuzz::processDeferredDeletes();
    return 0;
}
