#pragma once

// The library-wide rule for log lines about what a user entered: the text of
// an edit whose echo mode is not Normal (a password, a PIN, a hidden amount)
// is never written to a log; the line says that a value was entered instead.

#include <QString>

class QLineEdit;

namespace Wg {

// What a log line may show of qsText, taken from or destined for pEdit:
// qsText itself for a Normal edit (or no edit), else a neutral mark.
QString logSafeText(const QLineEdit *pEdit, const QString &qsText);
// logSafeText of the edit's own text.
QString logSafeText(const QLineEdit *pEdit);

} // namespace Wg
