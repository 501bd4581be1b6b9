// The clipboard: formats and the data blocks it owns, opened and closed around each use.
#pragma once

#include "platform/win/Types.h"
#include "platform/win/clipboard/GlobalMemory.h"

namespace win {

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_OEMTEXT = 7;

// FALSE while it is open already.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees all data. Only while open.
BOOL EmptyClipboard();
// The clipboard takes the memory block (freeing data of that format it had); the handle, or
// null when it is not open.
HANDLE SetClipboardData(UINT format, HANDLE memory);
// The clipboard's own block of that format (the caller must not free it); null when the
// clipboard is not open or holds no such data.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// The same number (0xC000 up) for the same name, whatever its case; 0 for no name.
UINT RegisterClipboardFormatA(LPCSTR name);
inline UINT RegisterClipboardFormat(LPCSTR name) { return RegisterClipboardFormatA(name); }

}  // namespace win
