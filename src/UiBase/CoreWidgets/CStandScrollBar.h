#pragma once

// The scroll bar of the table engines and tree tables: a CScrollBar a little
// thicker than the slim one, coloured by the "ic_clr_scrollbar_*" keys that the
// standard tables also pass to setScrollStyleSheet(). The id tells the bars of
// one view apart (the tables use 0 for the vertical and 1 for the horizontal).

#include "CoreWidgets/CScrollBar.h"

namespace Wg {

class CStandScrollBar : public CScrollBar
{
    Q_OBJECT
public:
    CStandScrollBar(int nId, Qt::Orientation orientation, QWidget *pParent = nullptr);
    ~CStandScrollBar() override;
};

} // namespace Wg
