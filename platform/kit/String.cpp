/*
 * Copies text into a fixed buffer, cutting it to fit: "hello" into 4 bytes gives "hel" and answers
 * 3.
 */
#include "platform/kit/String.h"

#include <algorithm>
#include <cstring>

namespace kit {

std::size_t String::CopyTo(char* buffer, std::size_t size) const {
  if (!buffer || size == 0) return 0;
  std::size_t n = std::min(size - 1, text_.size());
  std::memcpy(buffer, text_.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace kit
