#pragma once

// Text put into web pages and scripts: markup references for text shown as
// HTML, and script string literals that a page's script engine reads back as
// exactly the text given, whatever it holds.

#include <QString>

namespace Wg {
namespace WebText {

// '&', '<', '>' and '"' as character references.
QString escapeMarkup(const QString &qsText);

// A double-quoted script string literal: quotes, backslashes, line breaks,
// U+2028/U+2029, other control characters, '<' (so "</script>" cannot end an
// enclosing script element) and unpaired UTF-16 surrogates are escaped.
QString toScriptLiteral(const QString &qsText);

// The text a script literal written by toScriptLiteral stands for; false in
// *pOk (and an empty text) for anything that is not such a literal.
QString fromScriptLiteral(const QString &qsLiteral, bool *pOk = nullptr);

} // namespace WebText
} // namespace Wg
