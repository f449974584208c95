#include "ParamCells/CTimeEdit.h"

namespace Wg {

CTimeEdit::CTimeEdit(QWidget *pParent, const QString &qsFormat)
    : QTimeEdit(pParent)
{
    setDisplayFormat(qsFormat);
}

CTimeEdit::~CTimeEdit() = default;

} // namespace Wg
