// The registry calls on the default values of keys, over a per-user file-backed tree.
#pragma once

#include <string>

#include "platform/win/Types.h"

namespace win {

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr DWORD REG_SZ = 1;

// The predefined root keys (the documented handle values).
inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000u));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001u));

// Opens the sub-key, creating it and its parents when missing.
LONG RegCreateKey(HKEY key, LPCSTR subKey, HKEY* result);
// Opens an existing sub-key; ERROR_FILE_NOT_FOUND when there is none.
LONG RegOpenKey(HKEY key, LPCSTR subKey, HKEY* result);
LONG RegCloseKey(HKEY key);
// Sets the default value of the sub-key (created when missing) to the text; only REG_SZ.
// The length is taken from the text, as Windows does.
LONG RegSetValue(HKEY key, LPCSTR subKey, DWORD type, LPCSTR data, DWORD dataSize);
// Reads the default value of the sub-key; *dataSize is the buffer size in bytes on entry
// and the size of the value with its NUL on return. An unset value reads as "".
LONG RegQueryValue(HKEY key, LPCSTR subKey, LPSTR data, PLONG dataSize);

// The file that holds the tree: $XDG_CONFIG_HOME/vexa/registry (~/.config/vexa/registry).
std::string RegistryFilePath();

}  // namespace win
