#include "CoreWidgets/LogSafeText.h"

#include <QLineEdit>

namespace Wg {

QString logSafeText(const QLineEdit *pEdit, const QString &qsText)
{
    if (pEdit && pEdit->echoMode() != QLineEdit::Normal)
        return QStringLiteral("(a value was entered; not shown)");
    return qsText;
}

QString logSafeText(const QLineEdit *pEdit)
{
    return pEdit ? logSafeText(pEdit, pEdit->text()) : QString();
}

} // namespace Wg
