/*
 * Reads single bytes, little-endian numbers and zero-terminated text at absolute positions of a
 * stdio stream. The number readers go through Read, which checks the range against the size taken
 * in the constructor and then seeks, so no call depends on where an earlier one left the stream.
 */
#include "editor/shell/help/HelpFileReader.h"

#include <sys/stat.h>

#include <algorithm>

HelpFileReader::HelpFileReader(std::FILE* file) : file_(file) {
  struct stat status {};
  // A null file, a failed fstat or an empty file leaves size_ at 0, so every later read fails.
  if (file_ != nullptr && fstat(fileno(file_), &status) == 0 && status.st_size > 0)
    size_ = static_cast<std::uint64_t>(status.st_size);
}

bool HelpFileReader::Read(std::uint64_t at, void* into, std::size_t n) {
  if (file_ == nullptr || !Holds(at, n)) return false;
  if (fseeko(file_, static_cast<off_t>(at), SEEK_SET) != 0) return false;
  return std::fread(into, 1, n, file_) == n;
}

bool HelpFileReader::U8(std::uint64_t at, std::uint8_t& value) { return Read(at, &value, 1); }

bool HelpFileReader::U16(std::uint64_t at, std::uint16_t& value) {
  unsigned char b[2];
  if (!Read(at, b, sizeof b)) return false;
  value = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool HelpFileReader::U32(std::uint64_t at, std::uint32_t& value) {
  unsigned char b[4];
  if (!Read(at, b, sizeof b)) return false;
  value = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  return true;
}

bool HelpFileReader::Text(std::uint64_t at, std::uint64_t limit, std::size_t keep,
                          std::string& text, std::uint64_t& after) {
  text.clear();
  limit = std::min(limit, size_);
  if (file_ == nullptr || at >= limit) return false;
  if (fseeko(file_, static_cast<off_t>(at), SEEK_SET) != 0) return false;
  for (std::uint64_t pos = at; pos < limit; ++pos) {
    const int c = std::fgetc(file_);
    if (c == EOF) return false;
    if (c == 0) {
      // at is a copy and after is written only on success, so a caller may pass one variable for
      // both.
      after = pos + 1;
      return true;
    }
    // Characters past keep are still consumed to find the zero: with keep 3, "abcdef" at 10 gives
    // "abc" and after 17.
    if (text.size() < keep) text.push_back(static_cast<char>(c));
  }
  return false;
}
