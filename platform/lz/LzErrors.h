#pragma once
// Result codes of the LZ expansion calls, with the values Windows gives them.

namespace lz {

inline constexpr long LZERROR_BADINHANDLE = -1;
inline constexpr long LZERROR_BADOUTHANDLE = -2;
inline constexpr long LZERROR_READ = -3;
inline constexpr long LZERROR_WRITE = -4;
inline constexpr long LZERROR_GLOBALLOC = -5;
inline constexpr long LZERROR_GLOBLOCK = -6;
inline constexpr long LZERROR_BADVALUE = -7;
inline constexpr long LZERROR_UNKNOWNALG = -8;

}  // namespace lz
