// Text put into pages and scripts: a script literal of any text reads back
// as exactly that text and carries nothing that could end the literal or an
// enclosing script element; markup-escaped text holds no markup character;
// the reserved-message page's body conversion keeps its text inside its div.
// fuzz-links: Wg::FormatKit Wg::Web

#include <QString>

#include "FormatKit/WebText.h"
#include "FuzzCommon.h"
#include "Web/CReservedMessageDialog.h"

extern "C" int LLVMFuzzerInitialize(int *pArgc, char ***pArgv)
{
    WgFuzz::initApplication(pArgc, pArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t nSize)
{
    FuzzedDataProvider data(pData, nSize);
    const QString qsText = WgFuzz::consumeText(data, 4096);

    const QString qsLiteral = Wg::WebText::toScriptLiteral(qsText);
    bool bOk = false;
    if (Wg::WebText::fromScriptLiteral(qsLiteral, &bOk) != qsText || !bOk)
        WgFuzz::fail("a script literal does not read back", qsLiteral);
    const QString qsInner = qsLiteral.mid(1, qsLiteral.size() - 2);
    for (int i = 0; i < qsInner.size(); ++i) {
        const QChar c = qsInner.at(i);
        const ushort u = c.unicode();
        if (u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 || u == '<')
            WgFuzz::fail("a script literal holds a raw line end or '<'", qsLiteral);
        if (c.isHighSurrogate() && !(i + 1 < qsInner.size() && qsInner.at(i + 1).isLowSurrogate()))
            WgFuzz::fail("a script literal holds a lone surrogate", qsLiteral);
        if (c.isLowSurrogate() && !(i > 0 && qsInner.at(i - 1).isHighSurrogate()))
            WgFuzz::fail("a script literal holds a lone surrogate", qsLiteral);
        if (u == '"' && (i == 0 || qsInner.at(i - 1) != QLatin1Char('\\')))
            WgFuzz::fail("a script literal holds an unescaped quote", qsLiteral);
    }

    const QString qsMarkup = Wg::WebText::escapeMarkup(qsText);
    if (qsMarkup.contains(QLatin1Char('<')) || qsMarkup.contains(QLatin1Char('>'))
        || qsMarkup.contains(QLatin1Char('"')))
        WgFuzz::fail("escaped markup holds a markup character", qsMarkup);

    const QString qsBody = Wg::CReservedMessageDialog::convertContent(qsText);
    if (qsBody.contains(QLatin1String("</")) || qsBody.contains(QLatin1Char('"')))
        WgFuzz::fail("the converted body can close its element", qsBody);
    return 0;
}
