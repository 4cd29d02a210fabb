#pragma once
// Where pasted controls land: inside the visible client area of the control
// they go into, however far from it they were copied.
#include "platform/core/Graphics.h"

// How far a group of controls whose bounds enclose Box moves so that it lies
// in a client area of AreaSize: edges past the right or bottom come back
// inside, then edges before the left or top, which win for a group larger
// than the area. (0, 0) for a group already inside.
TPoint ShiftIntoArea(const TRect& Box, TPoint AreaSize);
