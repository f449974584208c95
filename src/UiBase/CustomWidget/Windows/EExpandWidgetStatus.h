#pragma once

namespace Wg {

// Where a side panel (CExpandWidget) stands.
enum EExpandWidgetStatus {
    // Docked in the owner's layout, navigation bar hidden.
    ExpandStatus_Locked = 0,
    // A slide is under way.
    ExpandStatus_Moving = 1,
    // Unlocked and collapsed to the navigation bar.
    ExpandStatus_Hidden = 2,
    // Unlocked and slid out over the neighbouring content.
    ExpandStatus_Shown = 3,
};

} // namespace Wg
