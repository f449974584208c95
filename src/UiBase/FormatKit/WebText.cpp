#include "FormatKit/WebText.h"

namespace Wg {
namespace WebText {

namespace {

QString unicodeEscape(ushort nCode)
{
    return QLatin1String("\\u")
        + QString::number(nCode, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QString escapeMarkup(const QString &qsText)
{
    QString qs;
    qs.reserve(qsText.size() + qsText.size() / 8);
    for (const QChar c : qsText) {
        switch (c.unicode()) {
        case '&':
            qs += QLatin1String("&amp;");
            break;
        case '<':
            qs += QLatin1String("&lt;");
            break;
        case '>':
            qs += QLatin1String("&gt;");
            break;
        case '"':
            qs += QLatin1String("&quot;");
            break;
        default:
            qs += c;
        }
    }
    return qs;
}

QString toScriptLiteral(const QString &qsText)
{
    QString qs;
    qs.reserve(qsText.size() + 2);
    qs += QLatin1Char('"');
    const int nSize = qsText.size();
    for (int i = 0; i < nSize; ++i) {
        const QChar c = qsText.at(i);
        const ushort u = c.unicode();
        switch (u) {
        case '"':
            qs += QLatin1String("\\\"");
            continue;
        case '\\':
            qs += QLatin1String("\\\\");
            continue;
        case '\n':
            qs += QLatin1String("\\n");
            continue;
        case '\r':
            qs += QLatin1String("\\r");
            continue;
        case '\t':
            qs += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        if (c.isHighSurrogate() && i + 1 < nSize && qsText.at(i + 1).isLowSurrogate()) {
            qs += c;
            qs += qsText.at(++i);
            continue;
        }
        // Control characters, the two line separators scripts treat as line
        // ends, '<' and lone surrogates (the page's encoding would replace them).
        if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029 || u == '<' || c.isSurrogate())
            qs += unicodeEscape(u);
        else
            qs += c;
    }
    qs += QLatin1Char('"');
    return qs;
}

QString fromScriptLiteral(const QString &qsLiteral, bool *pOk)
{
    if (pOk)
        *pOk = false;
    const int nSize = qsLiteral.size();
    if (nSize < 2 || qsLiteral.front() != QLatin1Char('"') || qsLiteral.back() != QLatin1Char('"'))
        return QString();
    QString qs;
    for (int i = 1; i < nSize - 1; ++i) {
        const QChar c = qsLiteral.at(i);
        if (c == QLatin1Char('"'))
            return QString();
        if (c != QLatin1Char('\\')) {
            qs += c;
            continue;
        }
        if (++i >= nSize - 1)
            return QString();
        switch (qsLiteral.at(i).unicode()) {
        case '"':
            qs += QLatin1Char('"');
            break;
        case '\\':
            qs += QLatin1Char('\\');
            break;
        case 'n':
            qs += QLatin1Char('\n');
            break;
        case 'r':
            qs += QLatin1Char('\r');
            break;
        case 't':
            qs += QLatin1Char('\t');
            break;
        case 'u': {
            // Four hex digits, all before the closing quote.
            if (i + 4 > nSize - 2)
                return QString();
            ushort nCode = 0;
            for (int k = 1; k <= 4; ++k) {
                const int n = hexValue(qsLiteral.at(i + k));
                if (n < 0)
                    return QString();
                nCode = ushort(nCode * 16 + n);
            }
            qs += QChar(nCode);
            i += 4;
            break;
        }
        default:
            return QString();
        }
    }
    if (pOk)
        *pOk = true;
    return qs;
}

} // namespace WebText
} // namespace Wg
