// OutputDebugString: text for a developer watching the program, on standard error.
#pragma once

#include "platform/win/Types.h"

namespace win {

void OutputDebugString(LPCSTR text);

}  // namespace win
