#pragma once

// A small CSV reader for the tests (written apart from the library's writer,
// so a round trip checks one against the other): fields split at the
// separator, double quotes around a field that may hold separators, quotes
// (doubled) and line breaks; records end at CRLF or LF outside quotes.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace WgTest {

QList<QStringList> readCsv(const QString &qsText, QChar chSeparator = QLatin1Char(','));
// The file's bytes; bBom tells whether it starts with the UTF-8 byte-order mark.
QByteArray readFileBytes(const QString &qsPath, bool *pbBom = nullptr);

} // namespace WgTest
