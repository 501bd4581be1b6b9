// The DDE messages and acknowledgement bits (the documented Windows values: they reach peers).
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr UINT WM_DDE_FIRST = 0x03E0;
inline constexpr UINT WM_DDE_INITIATE = WM_DDE_FIRST;
inline constexpr UINT WM_DDE_TERMINATE = WM_DDE_FIRST + 1;
inline constexpr UINT WM_DDE_ACK = WM_DDE_FIRST + 4;
inline constexpr UINT WM_DDE_DATA = WM_DDE_FIRST + 5;
inline constexpr UINT WM_DDE_EXECUTE = WM_DDE_FIRST + 8;
inline constexpr UINT WM_DDE_LAST = WM_DDE_EXECUTE;

// The status word of WM_DDE_ACK.
inline constexpr WORD DDE_FACK = 0x8000;
inline constexpr WORD DDE_FBUSY = 0x4000;

}  // namespace win
