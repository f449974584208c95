#pragma once

// Description of a button a tab page shows in its header, right of the title:
// a picture button with an id; its clicks arrive as the button's record 5
// (param1 the id) at the tab control's owner. The page copies the values.

#include <QSize>
#include <QString>

namespace Wg {

struct TabCustomBtnInfo
{
    QString m_qsImageKey; // picture of the button ("_hover" ... twins as CPushButton reads them)
    int m_nButtonId = 0;
    QString m_qsToolTip;
    // Size of the button; an empty size takes the picture's.
    QSize m_size;
};

} // namespace Wg
