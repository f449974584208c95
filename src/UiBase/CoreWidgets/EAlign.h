#pragma once

// Where a tab page puts its header relative to its body, and where the header
// row starts. The values are Qt's alignment values, so they combine the same
// way: a vertical flag picks the side of the headers (top when none), a
// horizontal flag where the row starts (left when none).

#include <QFlags>

namespace Wg {

enum EAlign {
    Align_Left = 0x0001,
    Align_Right = 0x0002,
    Align_HCenter = 0x0004,
    Align_Top = 0x0020,
    Align_Bottom = 0x0040,
};
using EAligns = QFlags<EAlign>;

} // namespace Wg

Q_DECLARE_OPERATORS_FOR_FLAGS(Wg::EAligns)
