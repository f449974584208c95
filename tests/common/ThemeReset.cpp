#include "common/ThemeReset.h"

#include "ThemeStore/CUiResource.h"

namespace WgTest {

Wg::CUiResource *res()
{
    return Wg::uiResource();
}

void resetTheme(const QString &qsName)
{
    Wg::CUiResource *pRes = res();
    pRes->setFixFont(false);
    pRes->setScale(1.0);
    pRes->setConciseStyle(false);
    pRes->loadTheme(qsName);
}

} // namespace WgTest
