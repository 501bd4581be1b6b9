// Screen size, fixed element sizes and the system colours.
#pragma once

#include "platform/win/Types.h"

namespace win {

int GetSystemMetrics(int index);
// The classic button, window, highlight and text colours; an unknown index gives 0.
COLORREF GetSysColor(int index);
// A stock brush of the colour; never deleted.
HBRUSH GetSysColorBrush(int index);

}  // namespace win
