#pragma once

// The name the button and tab widgets use for the placement of an item across
// a widget list (start, centre, end, fill): the list's own anchor.

#include "CoreWidgets/CWidgetList.h"

namespace Wg {

using EWidgetAnchor = EWidgetListAnchor;

} // namespace Wg
