#pragma once

// Theme look-ups shared by the button widgets.

#include <QLatin1String>

#include "BaseUtils/CSingletonT.h"
#include "ThemeStore/CUiResource.h"

namespace Wg {
namespace ButtonsTheme {

// A size key's pixels at the current display scale.
inline int size(const char *szKey)
{
    return CSingletonT<CUiResource>::instance()->getSize(QLatin1String(szKey));
}

} // namespace ButtonsTheme
} // namespace Wg
