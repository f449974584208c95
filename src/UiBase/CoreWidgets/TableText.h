#pragma once

// Text forms of table cells shared by the table engines' copy and export:
// a field is quoted when it holds the separator, a double quote, a carriage
// return or a line feed; quotes inside are doubled (the CSV rule, which
// spreadsheet programs also apply to tab-separated text on paste).

#include <QChar>
#include <QString>
#include <QStringList>

namespace Wg {
namespace TableText {

// The line ending of exported and copied text (the CSV standard's CRLF).
extern const char *const kLineEnd;

QString quoteField(const QString &qsField, QChar chSeparator);
// The fields quoted and joined by the separator, without a line ending.
QString joinFields(const QStringList &listFields, QChar chSeparator);
// Appends one quoted field to a line being built (no separator added).
void appendField(QString &qsLine, const QString &qsField, QChar chSeparator);

} // namespace TableText
} // namespace Wg
