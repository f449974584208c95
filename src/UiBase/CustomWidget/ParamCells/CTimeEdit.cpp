/*
 * Sets the display format once and loads the theme's style sheet, at construction and again in
 * themeChanged().
 */
#include "ParamCells/CTimeEdit.h"

#include "ParamCells/ParamCellRules.h"

namespace Wg {

CTimeEdit::CTimeEdit(QWidget *pParent, const QString &qsFormat)
    : QTimeEdit(pParent)
{
    setDisplayFormat(qsFormat);
    themeChanged();
}

void CTimeEdit::themeChanged()
{
    setStyleSheet(ParamCellRules::timeEditSheet());
}

CTimeEdit::~CTimeEdit() = default;

} // namespace Wg
