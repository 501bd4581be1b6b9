// Bounded little-endian reads from an open help file: every read names its position and
// fails, rather than reading past the end of the file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class HelpFileReader {
 public:
  // Takes the open file (closed by the caller); its size is measured once.
  explicit HelpFileReader(std::FILE* file);

  std::uint64_t Size() const { return size_; }
  // True when n bytes at at lie inside the file.
  bool Holds(std::uint64_t at, std::uint64_t n) const { return at <= size_ && n <= size_ - at; }

  bool U8(std::uint64_t at, std::uint8_t& value);
  bool U16(std::uint64_t at, std::uint16_t& value);
  bool U32(std::uint64_t at, std::uint32_t& value);
  // The zero-terminated text at at whose zero lies before limit: at most keep characters are
  // kept, the rest skipped; after is the position past the zero. False when no zero comes
  // before limit or the end of the file.
  bool Text(std::uint64_t at, std::uint64_t limit, std::size_t keep, std::string& text,
            std::uint64_t& after);

 private:
  bool Read(std::uint64_t at, void* into, std::size_t n);

  std::FILE* file_;
  std::uint64_t size_ = 0;
};
