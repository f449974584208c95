#include "ThemeStore/CUiResourceChangeHandler.h"

#include "ThemeStore/CUiResource.h"

namespace Wg {

CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    CSingletonT<CUiResource>::instance()->addHandler(this);
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    CSingletonT<CUiResource>::instance()->removeHandler(this);
}

} // namespace Wg
