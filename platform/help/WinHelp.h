// WinHelp, answered by our help viewer (HelpViewer, shown by the presenter).
#pragma once

#include "platform/win/Types.h"

namespace win {

inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_KEY = 0x0101;
inline constexpr UINT HELP_PARTIALKEY = 0x0105;

// HELP_CONTEXT: the topic of the context number data; HELP_INDEX: the first topic and the
// index; HELP_KEY: the topic of the keyword (the text at data), else the index searching it;
// HELP_PARTIALKEY: the index searching the text; HELP_HELPONHELP: how to use the viewer;
// HELP_QUIT: closes the viewer. FALSE when the file cannot be read or the context is unknown.
BOOL WinHelpA(HWND hwnd, LPCSTR helpFile, UINT command, UINT_PTR data);

inline constexpr auto& WinHelp = WinHelpA;

}  // namespace win
