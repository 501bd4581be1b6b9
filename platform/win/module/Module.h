// The program's own file: GetModuleFileName.
#pragma once

#include "platform/win/Types.h"

namespace win {

// The full path of the running program (/proc/self/exe); any module handle names the program.
// A path that does not fit is cut to size - 1 and size is returned.
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);

}  // namespace win
