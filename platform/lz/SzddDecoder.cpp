#include "platform/lz/SzddDecoder.h"

#include <cstring>

#include "platform/lz/LzErrors.h"

namespace lz {

long SzddDecoder::Decode(ByteReader& in, ByteWriter& out, std::uint64_t size) {
  // The compressor starts with a window of blanks and writes 16 bytes before its end.
  std::memset(window_, ' ', kWindow);
  unsigned pos = kWindow - 16;
  auto emit = [&](std::uint8_t byte) {
    out.Put(byte);
    window_[pos] = byte;
    pos = (pos + 1) & (kWindow - 1);
  };
  while (out.Total() < size) {
    int control = in.Next();
    if (control < 0) break;
    for (int bit = 0; bit < 8 && out.Total() < size; ++bit) {
      int first = in.Next();
      if (first < 0) break;
      if (control & (1 << bit)) {
        emit(static_cast<std::uint8_t>(first));
        continue;
      }
      int second = in.Next();
      if (second < 0) return LZERROR_READ;
      unsigned from = static_cast<unsigned>(first) | (static_cast<unsigned>(second) & 0xF0) << 4;
      unsigned length = (static_cast<unsigned>(second) & 0x0F) + 3;
      for (unsigned k = 0; k < length && out.Total() < size; ++k)
        emit(window_[(from + k) & (kWindow - 1)]);
    }
    if (out.Failed()) return LZERROR_WRITE;
  }
  if (in.Failed() || out.Total() < size) return LZERROR_READ;
  return out.Flush() ? 0 : LZERROR_WRITE;
}

}  // namespace lz
