#pragma once

// A click-through translucent band laid over other widgets to highlight them
// (a selected row, a changed quote): a background colour in the middle and a
// margin colour on its left and right edges. It never takes mouse input.

#include "CoreWidgets/CBaseWidget.h"

namespace Wg {

class CHighlightWidget : public CBaseWidget
{
    Q_OBJECT
public:
    explicit CHighlightWidget(QWidget *pParent = nullptr);
    ~CHighlightWidget() override;

    // Widths of the left and right margin bands in pixels.
    void setLRMargin(int nLeft, int nRight);
    int leftMargin() const { return m_nLeftMargin; }
    int rightMargin() const { return m_nRightMargin; }

    void themeChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
};

} // namespace Wg
