#pragma once

// Theme-store fixtures for tests at every layer from ThemeStore up (part of
// the base test helper library, which links no widget layer).

#include <QString>

namespace Wg {
class CUiResource;
}

namespace WgTest {

// Loads the named built-in theme at scale 1.0 with fixed fonts and the
// concise style off.
void resetTheme(const QString &qsName = QStringLiteral("light"));

// The theme store (Wg::uiResource()).
Wg::CUiResource *res();

// Test data for "made at one scale, then switched": double columns dFrom and
// dTo with the rows 100 -> 150 and 150 -> 100 (%).
void addScaleSwitchRows();

} // namespace WgTest
