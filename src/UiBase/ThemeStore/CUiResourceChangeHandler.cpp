#include "ThemeStore/CUiResourceChangeHandler.h"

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

} // namespace Wg
