// Registered message numbers shared by the user's processes: one number per name (names
// compare without regard to case), so a broadcast means the same message everywhere.
#pragma once

#include "platform/win/Types.h"

namespace win::peer {

// The shared number of the name (0xC000 up); 0 when the table cannot be used or is full.
UINT SharedMessageId(LPCSTR name);

}  // namespace win::peer
