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

void appendUtf8Field(QByteArray &baLine, const QString &qsField, char chSeparator, bool bQuote)
{
    // One pass writes the bytes of a field of characters below U+10000 that
    // needs no quotes; any other field goes through a quoted text.
    constexpr int kMaxBytesPerChar = 3;
    const int nStart = baLine.size();
    const int nChars = qsField.size();
    baLine.resize(nStart + kMaxBytesPerChar * nChars);
    char *pOut = baLine.data() + nStart;
    const QChar *pIn = qsField.constData();
    bool bPlain = true;
    for (int i = 0; i < nChars && bPlain; ++i) {
        const ushort u = pIn[i].unicode();
        if (u < 0x80) {
            bPlain = !bQuote || (u != uchar(chSeparator) && u != '"' && u != '\n' && u != '\r');
            *pOut++ = char(u);
        } else if (u < 0x800) {
            *pOut++ = char(0xC0 | (u >> 6));
            *pOut++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            bPlain = false; // (pairs and lone halves: Qt's encoder decides)
        } else {
            *pOut++ = char(0xE0 | (u >> 12));
            *pOut++ = char(0x80 | ((u >> 6) & 0x3F));
            *pOut++ = char(0x80 | (u & 0x3F));
        }
    }
    if (bPlain) {
        baLine.resize(int(pOut - baLine.constData()));
        return;
    }
    baLine.resize(nStart);
    if (!bQuote) {
        baLine += qsField.toUtf8();
        return;
    }
    QString qsQuoted;
    appendField(qsQuoted, qsField, QLatin1Char(chSeparator));
    baLine += qsQuoted.toUtf8();
}

void appendInteger(QByteArray &baLine, qint64 nValue)
{
    constexpr int kMaxDigits = 20; // and the sign
    char szDigits[kMaxDigits + 1];
    char *pEnd = szDigits + sizeof(szDigits);
    char *p = pEnd;
    // (The magnitude of the lowest value only fits unsigned.)
    quint64 uValue = nValue < 0 ? 0 - quint64(nValue) : quint64(nValue);
    do {
        *--p = char('0' + uValue % 10);
        uValue /= 10;
    } while (uValue != 0);
    if (nValue < 0)
        *--p = '-';
    baLine.append(p, int(pEnd - p));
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
