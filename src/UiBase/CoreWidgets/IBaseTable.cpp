#include "CoreWidgets/IBaseTable.h"

#include <QApplication>
#include <QClipboard>
#include <QSaveFile>
#include <QTextStream>

#include "BaseUtils/WgLog.h"
#include "CoreWidgets/TableText.h"

namespace Wg {

namespace {

// Rows between two progress reports of an export.
constexpr int kProgressStep = 20000;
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

QString IBaseTable::linesOf(const QVector<int> &vecRows, QChar chSeparator, bool bHeader) const
{
    const QVector<int> vecColumns = shownColumns();
    QString qsText;
    auto appendLine = [&](auto textOf) {
        for (int i = 0; i < vecColumns.size(); ++i) {
            if (i > 0)
                qsText += chSeparator;
            TableText::appendField(qsText, textOf(vecColumns.at(i)), chSeparator);
        }
        qsText += QLatin1String(TableText::kLineEnd);
    };
    if (bHeader)
        appendLine([&](int nColumn) { return headerText(nColumn); });
    for (const int nRow : vecRows)
        appendLine([&](int nColumn) { return cellText(nRow, nColumn); });
    return qsText;
}

QString IBaseTable::copyText() const
{
    const QVector<int> vecRows = selectedRows();
    if (vecRows.isEmpty())
        return QString();
    return linesOf(vecRows, kTab, m_flags.testFlag(TableFlag_CopyWithHeader));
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
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(true);
    const QVector<int> vecColumns = shownColumns();
    QString qsLine;
    auto writeLine = [&](auto textOf) {
        qsLine.clear();
        for (int i = 0; i < vecColumns.size(); ++i) {
            if (i > 0)
                qsLine += kComma;
            TableText::appendField(qsLine, textOf(vecColumns.at(i)), kComma);
        }
        qsLine += QLatin1String(TableText::kLineEnd);
        stream << qsLine;
    };
    writeLine([&](int nColumn) { return headerText(nColumn); });
    const int nRows = rowCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        if (nRow % kProgressStep == 0 && nRow > 0 && !exportProgress(nRow, nRows)) {
            file.cancelWriting();
            WG_LOG_WARN(this, "table export to %1% cancelled", qsPath);
            return false;
        }
        // Rows may have gone meanwhile (a progress report lets events run).
        if (nRow >= rowCount())
            break;
        writeLine([&](int nColumn) { return cellText(nRow, nColumn); });
    }
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        WG_LOG_WARN(this, "table export: writing %1% failed: %2%", qsPath, file.errorString());
        return false;
    }
    exportProgress(nRows, nRows);
    return true;
}

} // namespace Wg
