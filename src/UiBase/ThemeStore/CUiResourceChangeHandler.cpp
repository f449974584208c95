#include "ThemeStore/CUiResourceChangeHandler.h"

#include <QObject>

#include "ThemeStore/CUiResource.h"

namespace Wg {

CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    CSingletonT<CUiResource>::instance()->addHandler(this);
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    // The store may already be gone (released, or destroyed at exit first).
    if (CUiResource *pRes = CSingletonT<CUiResource>::existing())
        pRes->removeHandler(this);
}

void CUiResourceChangeHandler::scaleChildrenFirst(QObject *pParent)
{
    if (!pParent)
        return;
    // A copy: a handler may add or remove children of pParent.
    const QObjectList listChildren = pParent->children();
    for (QObject *pChild : listChildren) {
        if (auto *pHandler = dynamic_cast<CUiResourceChangeHandler *>(pChild))
            pHandler->scaleChanged();
    }
}

} // namespace Wg
