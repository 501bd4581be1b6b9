#pragma once
// The buffer through which string-table messages are loaded by id and formatted.

#include <array>

#include "editor/document/strings/DynString.h"
#include "platform/win/format/Wsprintf.h"

class MessageText {
 public:
  static constexpr int kMaxLength = 400;

  // Loads string id (cut to 400 characters; empty when there is none). The text lives in
  // this object until its next call.
  const char* Load(int id);
  // Loads string id and formats it with up to three arguments by the wsprintf rules.
  template <typename... Args>
  const char* Format(int id, const Args&... args) {
    static_assert(sizeof...(Args) <= 3, "a message takes at most three arguments");
    const win::FormatArg list[] = {Arg(args)..., 0};
    return FormatWith(Load(id), list, sizeof...(Args));
  }
  // The same with a literal format text.
  template <typename... Args>
  const char* FormatText(const char* format, const Args&... args) {
    static_assert(sizeof...(Args) <= 3, "a message takes at most three arguments");
    const win::FormatArg list[] = {Arg(args)..., 0};
    return FormatWith(format, list, sizeof...(Args));
  }
  const char* Text() const { return text_.data(); }

 private:
  template <typename T>
  static win::FormatArg Arg(const T& value) {
    return value;
  }
  static win::FormatArg Arg(const DynString& value) { return value.Text(); }
  const char* FormatWith(const char* format, const win::FormatArg* args, std::size_t count);

  std::array<char, kMaxLength + 1> text_{};
};

// The program-wide instance: there before the main routine runs, until the program ends.
MessageText& TheMessageText();
