#pragma once
// Expands the LZSS stream that follows an SZDD header.

#include <cstdint>

#include "platform/lz/ByteStreams.h"

namespace lz {

class SzddDecoder {
 public:
  // Decodes `size` bytes from `in` into `out` (the compressor may leave a
  // stray byte after them); 0, or an LZERROR_ code: a stream that ends short
  // of `size` is a read error, so a damaged file never passes for a good one.
  long Decode(ByteReader& in, ByteWriter& out, std::uint64_t size);

 private:
  static constexpr unsigned kWindow = 4096;
  std::uint8_t window_[kWindow];
};

}  // namespace lz
