#include "platform/lz/SzddHeader.h"

#include <cstring>

namespace lz {

namespace {
constexpr std::uint8_t kSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
}

bool SzddHeader::Read(const std::uint8_t* bytes, std::size_t size) {
  if (size < kSize || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
  mode = bytes[8];
  missingCharacter = static_cast<char>(bytes[9]);
  expandedSize =
      static_cast<std::uint32_t>(bytes[10]) | static_cast<std::uint32_t>(bytes[11]) << 8 |
      static_cast<std::uint32_t>(bytes[12]) << 16 | static_cast<std::uint32_t>(bytes[13]) << 24;
  return true;
}

}  // namespace lz
