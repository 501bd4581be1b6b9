// Movable memory blocks by handle, the currency of the clipboard: GlobalAlloc, GlobalLock,
// GlobalUnlock, GlobalSize, GlobalFree.
#pragma once

#include <cstddef>

#include "platform/win/Types.h"

namespace win {

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;
using HANDLE = HGLOBAL;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block of bytes, zeroed; null when it cannot be made.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// The block's bytes, valid until it is freed; null for a handle that is not (any more) a block.
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
std::size_t GlobalSize(HGLOBAL memory);
// Null when freed; the handle back when it was not a block.
HGLOBAL GlobalFree(HGLOBAL memory);

}  // namespace win
