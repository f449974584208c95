#include "CoreWidgets/IBaseTable.h"

#include <QApplication>
#include <QClipboard>
#include <QSaveFile>

#include "BaseUtils/WgLog.h"
#include "CoreWidgets/TableText.h"

namespace Wg {

namespace {

// Rows between two progress reports of an export.
constexpr int kProgressStep = 20000;
// Bytes of an export gathered before they are written.
constexpr int kExportChunkBytes = 1 << 20;
const char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
const QChar kTab = QLatin1Char('\t');
const QChar kComma = QLatin1Char(',');

} // namespace

IBaseTable::IBaseTable(EBaseTableMenuFlags menuFlags)
    : m_menuFlags(menuFlags)
    , m_flags(EBaseTableFlags(kDefaultTableFlags))
{
}

IBaseTable::~IBaseTable() = default;

void IBaseTable::setFlag(EBaseTableFlags flags)
{
    m_flags = flags;
}

bool IBaseTable::exportProgress(int, int)
{
    return true;
}

bool IBaseTable::columnNeedsQuoting(int) const
{
    return true;
}

void IBaseTable::appendLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                            const QVector<bool> &vecQuoting, QChar chSeparator) const
{
    if (nRow < 0) {
        // Titles are always checked: they are the caller's free text.
        const QVector<bool> vecAll(vecColumns.size(), true);
        TableText::appendLine(qsOut, vecColumns, vecAll, chSeparator,
                              [this](int nColumn) { return headerText(nColumn); });
        return;
    }
    appendRowLine(qsOut, nRow, vecColumns, vecQuoting, chSeparator);
}

void IBaseTable::appendRowLine(QString &qsOut, int nRow, const QVector<int> &vecColumns,
                               const QVector<bool> &vecQuoting, QChar chSeparator) const
{
    TableText::appendLine(qsOut, vecColumns, vecQuoting, chSeparator,
                          [this, nRow](int nColumn) { return cellText(nRow, nColumn); });
}

void IBaseTable::appendCsvLine(QByteArray &baOut, int nRow, const QVector<int> &vecColumns,
                               const QVector<bool> &vecQuoting) const
{
    QString qsLine;
    appendRowLine(qsLine, nRow, vecColumns, vecQuoting, kComma);
    baOut += qsLine.toUtf8();
}

QVector<bool> IBaseTable::quotingOf(const QVector<int> &vecColumns) const
{
    QVector<bool> vecQuoting;
    vecQuoting.reserve(vecColumns.size());
    for (const int nColumn : vecColumns)
        vecQuoting.append(columnNeedsQuoting(nColumn));
    return vecQuoting;
}

QString IBaseTable::copyText() const
{
    const QVector<int> vecRows = selectedRows();
    if (vecRows.isEmpty())
        return QString();
    const QVector<int> vecColumns = shownColumns();
    const QVector<bool> vecQuoting = quotingOf(vecColumns);
    QString qsText;
    if (m_flags.testFlag(TableFlag_CopyWithHeader))
        appendLine(qsText, -1, vecColumns, vecQuoting, kTab);
    for (const int nRow : vecRows)
        appendLine(qsText, nRow, vecColumns, vecQuoting, kTab);
    return qsText;
}

void IBaseTable::copyData()
{
    const QString qsText = copyText();
    if (!qsText.isEmpty())
        QApplication::clipboard()->setText(qsText);
}

bool IBaseTable::exportData(const QString &qsPath)
{
    if (qsPath.isEmpty()) {
        WG_LOG_WARN(this, "table export without a file name");
        return false;
    }
    QSaveFile file(qsPath);
    if (!file.open(QIODevice::WriteOnly)) {
        WG_LOG_WARN(this, "table export: cannot write %1%: %2%", qsPath, file.errorString());
        return false;
    }
    const QVector<int> vecColumns = shownColumns();
    const QVector<bool> vecQuoting = quotingOf(vecColumns);
    QByteArray baChunk;
    baChunk.reserve(kExportChunkBytes + kExportChunkBytes / 4);
    baChunk += kUtf8ByteOrderMark;
    QString qsTitles;
    appendLine(qsTitles, -1, vecColumns, vecQuoting, kComma);
    baChunk += qsTitles.toUtf8();
    bool bWritten = true;
    auto writeChunk = [&]() {
        bWritten = bWritten && file.write(baChunk) == baChunk.size();
        baChunk.resize(0); // keeps the buffer
    };
    const int nRows = rowCount();
    for (int nRow = 0; nRow < nRows && bWritten; ++nRow) {
        if (nRow % kProgressStep == 0 && nRow > 0 && !exportProgress(nRow, nRows)) {
            file.cancelWriting();
            WG_LOG_WARN(this, "table export to %1% cancelled", qsPath);
            return false;
        }
        // Rows may have gone meanwhile (a progress report lets events run).
        if (nRow >= rowCount())
            break;
        appendCsvLine(baChunk, nRow, vecColumns, vecQuoting);
        if (baChunk.size() >= kExportChunkBytes)
            writeChunk();
    }
    writeChunk();
    if (!bWritten || !file.commit()) {
        WG_LOG_WARN(this, "table export: writing %1% failed: %2%", qsPath, file.errorString());
        return false;
    }
    exportProgress(nRows, nRows);
    return true;
}

} // namespace Wg
