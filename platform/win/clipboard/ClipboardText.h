// CF_TEXT as the system clipboard carries it: UTF-8 with LF line ends. For the presenter's
// ClipboardBackend.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Types.h"

namespace win {

// ANSI (Windows-1252) bytes up to the first NUL, CR LF turned into LF. The five bytes the
// code page leaves undefined become U+0081 and the like, so nothing is lost.
std::string AnsiTextToUtf8(const std::vector<BYTE>& text);
// The other way, NUL-terminated: LF becomes CR LF (a CR LF stays one), a character without an
// ANSI byte and a byte that is not UTF-8 become '?'.
std::vector<BYTE> Utf8ToAnsiText(std::string_view utf8);

}  // namespace win
