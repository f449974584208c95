/*
 * Puts the theme store's settings back to fixed values, then loads a theme, and supplies scale
 * pairs for data-driven tests.
 */
#include "common/ThemeReset.h"

#include <QTest>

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

void addScaleSwitchRows()
{
    // Qt Test needs the columns before any row; values stream in column order, dFrom first.
    QTest::addColumn<double>("dFrom");
    QTest::addColumn<double>("dTo");
    QTest::newRow("100 -> 150") << 1.0 << 1.5;
    QTest::newRow("150 -> 100") << 1.5 << 1.0;
}

} // namespace WgTest
