// Formatting by the rules of Windows wsprintf: %c %d %i %u %x %X %s %p, flags - # 0, width,
// precision.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/win/Types.h"

namespace win {

// wsprintf writes at most this many bytes, the NUL included: Windows' largest buffer for it.
inline constexpr int kWsprintfLimit = 1024;

// The classic calls: a 32-bit number per %d/%u/%x/%c (also with l or h), a char* per %s.
int wsprintf(LPSTR buffer, LPCSTR format, ...);
int wvsprintf(LPSTR buffer, LPCSTR format, va_list args);
// The same, never writing more than size bytes with the NUL.
int wnsprintf(LPSTR buffer, int size, LPCSTR format, ...);
int wvnsprintf(LPSTR buffer, int size, LPCSTR format, va_list args);

// One argument of the typed form: a number or a text. A number given for %s prints "(null)"
// and a text given for a number prints 0, so a mismatch can never read stray memory.
class FormatArg {
 public:
  FormatArg(int v) : number_(v) {}
  FormatArg(unsigned v) : number_(v) {}
  FormatArg(long v) : number_(v) {}
  FormatArg(unsigned long v) : number_(std::int64_t(v)) {}
  FormatArg(long long v) : number_(v) {}
  FormatArg(char v) : number_(static_cast<unsigned char>(v)) {}
  FormatArg(const char* v) : text_(v), isText_(true) {}
  FormatArg(const std::string& v) : text_(v.c_str()), isText_(true) {}

  bool IsText() const { return isText_; }
  std::int64_t Number() const { return isText_ ? 0 : number_; }
  const char* Text() const { return isText_ ? text_ : nullptr; }

 private:
  std::int64_t number_ = 0;
  const char* text_ = nullptr;
  bool isText_ = false;
};

// Formats with typed arguments; missing arguments count as 0 (or a null text).
std::string FormatWindows(std::string_view format, std::span<const FormatArg> args);

}  // namespace win
