#pragma once

// Text forms of table cells shared by the table engines' copy and export:
// a field is quoted when it holds the separator, a double quote, a carriage
// return or a line feed; quotes inside are doubled (the CSV rule, which
// spreadsheet programs also apply to tab-separated text on paste).

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Wg {
namespace TableText {

// The line ending of exported and copied text (the CSV standard's CRLF).
extern const char *const kLineEnd;

QString quoteField(const QString &qsField, QChar chSeparator);
// The fields quoted and joined by the separator, without a line ending.
QString joinFields(const QStringList &listFields, QChar chSeparator);
// Appends one quoted field to a line being built (no separator added).
void appendField(QString &qsLine, const QString &qsField, QChar chSeparator);
// Appends a field's UTF-8 bytes, quoted by the same rule when bQuote (the
// export's form of appendField: no text is made on the way).
void appendUtf8Field(QByteArray &baLine, const QString &qsField, char chSeparator, bool bQuote);
// Appends a whole number in decimal, as QString::number writes it.
void appendInteger(QByteArray &baLine, qint64 nValue);

// Appends one line: the texts of the given columns (textOf(column)), each
// quoted when its vecQuoting entry says it may need it, and the line end.
template<typename TextOf>
void appendLine(QString &qsOut, const QVector<int> &vecColumns, const QVector<bool> &vecQuoting,
                QChar chSeparator, TextOf textOf)
{
    for (int i = 0; i < vecColumns.size(); ++i) {
        if (i > 0)
            qsOut += chSeparator;
        if (vecQuoting.at(i))
            appendField(qsOut, textOf(vecColumns.at(i)), chSeparator);
        else
            qsOut += textOf(vecColumns.at(i));
    }
    qsOut += QLatin1String(kLineEnd);
}

} // namespace TableText
} // namespace Wg
