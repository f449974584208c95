#pragma once

// All of FormatKit: number texts, time conversions and screen placement.

#include "FormatKit/NumberFormat.h"
#include "FormatKit/NumberText.h"
#include "FormatKit/ScreenGeometry.h"
#include "FormatKit/TimeFormat.h"
