#pragma once

// A colour-drawn tab button with a checked look: the unchecked and the checked
// colour sets (background, text colours, font) are process-wide constants.

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CTabButton : public CPushButton
{
    Q_OBJECT
public:
    CTabButton(int nId, QWidget *pParent = nullptr, bool bChecked = false);
    ~CTabButton() override;

    void setChecked(bool bChecked);
    bool isChecked() const { return m_bChecked; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void applyLook();

    bool m_bChecked;
};

} // namespace Wg
