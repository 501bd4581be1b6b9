// Recognising an `#include` line and the file name it names.
#pragma once

#include <string_view>

// What an include line names.
struct IncludeName {
  enum Kind { kNone, kSystem, kQuoted };
  Kind kind = kNone;
  std::string_view name;  // inside the brackets or quotes
};

// A line is an include line only when it starts with exactly "#include ";
// after blanks and tabs, its next character chooses "<name>" (a system
// include) or "\"name\"". Without the closing bracket or quote, or any other
// form, the answer is kNone.
IncludeName ParseIncludeLine(std::string_view line);
