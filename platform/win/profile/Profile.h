// The private-profile (INI file) calls with their Windows semantics.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Copies the key's value (or the default, trailing blanks cut) into the buffer and returns
// its length. A null section lists the section names and a null key the section's keys,
// each ended by NUL and the list by a second NUL. A value that does not fit is cut:
// size - 1 is returned (size - 2 for a list).
DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                              DWORD size, LPCSTR fileName);

// The key's value read as a signed decimal (or 0x hexadecimal) number, as UINT; the default
// when the key is missing or empty, 0 when it does not start with a number.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);

// Sets the key; a null value deletes the key and a null key the whole section. The file
// is rewritten whole by rename, so it is never left half written.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

}  // namespace win
