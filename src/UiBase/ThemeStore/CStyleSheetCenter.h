#pragma once

// Whole style sheets for kinds of controls, built from the current theme.

#include <QString>

namespace Wg {

enum SS_ControlType : int {
    SS_TreeTable = 11,
    SS_TreeTableVerticalHeader = 13,
    SS_ExpandTree = 14,
    SS_ContextMenu = 15,
};

class CStyleSheetCenter
{
public:
    // Style sheet text for the control kind; empty for a kind it does not know.
    // pParam is reserved and may be null.
    static QString getStyle(const SS_ControlType &eType, void *pParam = nullptr);
};

} // namespace Wg
