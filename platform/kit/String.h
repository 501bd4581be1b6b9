// The kit's string: set, exact comparison, copy.
#pragma once

#include <cstddef>
#include <string>

namespace kit {

class String {
 public:
  String() = default;
  String(const char* text) : text_(text ? text : "") {}  // NOLINT: converts like a C string
  void Set(const char* text) { text_ = text ? text : ""; }
  const char* Text() const { return text_.c_str(); }
  std::size_t Length() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }
  // Byte for byte, case included.
  bool Equals(const char* text) const { return text_ == (text ? text : ""); }
  bool operator==(const String& other) const { return text_ == other.text_; }
  // Copies at most size - 1 bytes and a NUL; answers the bytes copied.
  std::size_t CopyTo(char* buffer, std::size_t size) const;

 private:
  std::string text_;
};

}  // namespace kit
