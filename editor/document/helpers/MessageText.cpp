#include "editor/document/helpers/MessageText.h"

#include <cstring>
#include <string>

#include "platform/win/resources/Resources.h"

const char* MessageText::Load(int id) {
  win::LoadString(nullptr, win::UINT(id), text_.data(), int(text_.size()));
  return text_.data();
}

const char* MessageText::FormatWith(const char* format, const win::FormatArg* args,
                                    std::size_t count) {
  // Formatting from a copy lets the format live in this very buffer (after Load).
  std::string result =
      win::FormatWindows(format ? std::string(format) : std::string(), {args, count});
  std::size_t n = result.size() < std::size_t(kMaxLength) ? result.size() : std::size_t(kMaxLength);
  std::memcpy(text_.data(), result.data(), n);
  text_[n] = '\0';
  return text_.data();
}

MessageText& TheMessageText() {
  static MessageText text;
  return text;
}
