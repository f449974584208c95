/*
 * Lays two integer fields side by side with equal stretch and a fixed gap, and reads and writes
 * them as one pair.
 */
#include "ParamCells/CRangeEdit.h"

#include <climits>

#include "CoreWidgets/CLineEdit.h"

namespace Wg {

namespace {

constexpr int kGap = 10;

} // namespace

CRangeEdit::CRangeEdit(int nUnused, QWidget *pParent)
    : CWidgetList(Qt::Horizontal, pParent)
{
    Q_UNUSED(nUnused)
    m_pFirstEdit = new CLineEdit(0, this);
    addStretchWidget(m_pFirstEdit, 1, WidgetListAnchor_Fill);
    addFixedSpace(kGap);
    m_pSecondEdit = new CLineEdit(1, this);
    addStretchWidget(m_pSecondEdit, 1, WidgetListAnchor_Fill);
}

CRangeEdit::~CRangeEdit() = default;

QPair<int, int> CRangeEdit::getRangeInt() const
{
    return qMakePair(m_pFirstEdit ? m_pFirstEdit->toInt() : INT_MAX,
                     m_pSecondEdit ? m_pSecondEdit->toInt() : INT_MAX);
}

void CRangeEdit::setRangeInt(int nFrom, int nTo)
{
    // The values are written as they come: nothing here orders them, so a pair such as 9 and 3 is
    // passed on unchanged.
    if (m_pFirstEdit)
        m_pFirstEdit->setInt(nFrom);
    if (m_pSecondEdit)
        m_pSecondEdit->setInt(nTo);
}

} // namespace Wg
