#pragma once
// Values of freedesktop desktop entries, escaped and quoted as the desktop
// entry rules ask, and names made safe for desktop file ids.

#include <string>
#include <string_view>
#include <vector>

namespace progman {

// A string value: backslash, newline, tab and CR escaped, a leading blank
// written \s; other control characters are dropped.
std::string EscapeDesktopValue(std::string_view value);

// The Exec value for the program and its arguments: each word quoted when it
// holds a reserved character, "%" doubled, then escaped as a string value.
std::string FormatExec(const std::vector<std::string>& words);

// Letters and digits as they are, every other byte as _XX (hex), so that
// different names never share an id and an id holds no "-".
std::string EncodeIdPart(std::string_view name);

// Text of the ANSI set (Windows-1252) as UTF-8; valid UTF-8 is kept as it is.
std::string AnsiToUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// text with &, <, >, " and ' written as XML entities.
std::string EscapeXml(std::string_view text);

}  // namespace progman
