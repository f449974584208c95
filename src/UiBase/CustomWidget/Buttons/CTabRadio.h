#pragma once

// A tab-like radio button: a nine-grid push button with a checked and an
// unchecked look (picture, text colours, font) and a line down each side.

#include "CoreWidgets/CPushButton.h"

namespace Wg {

class CTabRadio : public CPushButton
{
    Q_OBJECT
public:
    CTabRadio(int nId, QWidget *pParent = nullptr, bool bChecked = false);
    ~CTabRadio() override;

    void setChecked(bool bChecked);
    bool isChecked() const { return m_bChecked; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void applyLook();

    bool m_bChecked;
};

} // namespace Wg
