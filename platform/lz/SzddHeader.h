#pragma once
// The 14-byte header of a file compressed in the SZDD format.

#include <cstddef>
#include <cstdint>

namespace lz {

struct SzddHeader {
  static constexpr std::size_t kSize = 14;

  std::uint8_t mode = 0;      // 'A': LZSS with a 4096-byte window
  char missingCharacter = 0;  // the last letter of the name, replaced by '_'
  std::uint32_t expandedSize = 0;

  // True when bytes begin with the SZDD signature; fills the header from them.
  bool Read(const std::uint8_t* bytes, std::size_t size);
};

}  // namespace lz
