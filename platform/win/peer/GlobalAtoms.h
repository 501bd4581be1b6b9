// Global atoms shared by the user's processes. Each reference belongs to the process that
// added it, so the atoms of a process that died (even by kill -9) are gone.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Adds a reference to the atom of the name (names compare without regard to case); 0 when
// the name is empty, longer than 255 characters, or the table cannot be used.
ATOM GlobalAddAtomA(LPCSTR name);
// The atom of the name while any live process holds it; 0 otherwise.
ATOM GlobalFindAtomA(LPCSTR name);
// Drops one reference (this process's first, else another's: the count is the atom's); 0 when
// done, the atom back when no live process holds it.
ATOM GlobalDeleteAtom(ATOM atom);
// Copies the atom's name (cut to size - 1, NUL-terminated); its length, 0 when unknown.
UINT GlobalGetAtomNameA(ATOM atom, LPSTR buffer, int size);

inline constexpr auto& GlobalAddAtom = GlobalAddAtomA;
inline constexpr auto& GlobalFindAtom = GlobalFindAtomA;
inline constexpr auto& GlobalGetAtomName = GlobalGetAtomNameA;

}  // namespace win
