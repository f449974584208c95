#include "Web/CModifyPasswordParam.h"

namespace Wg {

CModifyPasswordParam::~CModifyPasswordParam()
{
    // Overwrite the secrets this record alone holds before the memory is freed.
    // (A shared text is someone else's copy too: leave it to its last owner.)
    for (QString *pText : { &newPassword, &oldPassword })
        if (pText->isDetached())
            pText->fill(QChar(0));
}

} // namespace Wg
