#include "CoreWidgets/TableText.h"

namespace Wg {
namespace TableText {

const char *const kLineEnd = "\r\n";

namespace {

bool needsQuotes(const QString &qsField, QChar chSeparator)
{
    for (const QChar ch : qsField) {
        if (ch == chSeparator || ch == QLatin1Char('"') || ch == QLatin1Char('\n')
            || ch == QLatin1Char('\r'))
            return true;
    }
    return false;
}

} // namespace

void appendField(QString &qsLine, const QString &qsField, QChar chSeparator)
{
    if (!needsQuotes(qsField, chSeparator)) {
        qsLine += qsField;
        return;
    }
    qsLine += QLatin1Char('"');
    for (const QChar ch : qsField) {
        if (ch == QLatin1Char('"'))
            qsLine += QLatin1Char('"');
        qsLine += ch;
    }
    qsLine += QLatin1Char('"');
}

QString quoteField(const QString &qsField, QChar chSeparator)
{
    QString qsOut;
    appendField(qsOut, qsField, chSeparator);
    return qsOut;
}

QString joinFields(const QStringList &listFields, QChar chSeparator)
{
    QString qsLine;
    for (int i = 0; i < listFields.size(); ++i) {
        if (i > 0)
            qsLine += chSeparator;
        appendField(qsLine, listFields.at(i), chSeparator);
    }
    return qsLine;
}

} // namespace TableText
} // namespace Wg
