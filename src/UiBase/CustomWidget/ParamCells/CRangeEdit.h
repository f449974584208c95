#pragma once

// A bare pair of integer edit fields for a range, "from" and "to", without
// names, units or validation. The fields' records (ids 0 and 1) climb past
// the pair to its owner.

#include <QPair>
#include <QWidget>

#include "CoreWidgets/CWidgetList.h"

namespace Wg {

class CLineEdit;

class CRangeEdit : public CWidgetList
{
    Q_OBJECT
public:
    // The integer is accepted for symmetry with the cells and not used.
    CRangeEdit(int nUnused, QWidget *pParent = nullptr);
    ~CRangeEdit() override;

    // Each field's integer value; 2147483647 for a missing field.
    QPair<int, int> getRangeInt() const;
    void setRangeInt(int nFrom, int nTo);

    CLineEdit *firstEdit() const { return m_pFirstEdit; }
    CLineEdit *secondEdit() const { return m_pSecondEdit; }

private:
    CLineEdit *m_pFirstEdit = nullptr;
    CLineEdit *m_pSecondEdit = nullptr;
};

} // namespace Wg
