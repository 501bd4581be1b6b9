// The installer's message boxes: texts from its string table, formatted as wsprintf does.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/win/Types.h"
#include "platform/win/format/Wsprintf.h"

namespace setup {

inline constexpr const char* kSetupCaption = "Setup";

// The message id's text with the arguments; empty when the string table has no such text.
std::string SetupMessageText(win::HINSTANCE instance, int id,
                             std::initializer_list<win::FormatArg> arguments = {});

// Shows the message in a box and answers the box's result.
int SetupMessageBox(win::HINSTANCE instance, win::HWND owner, int id, const char* caption,
                    win::UINT style, std::initializer_list<win::FormatArg> arguments = {});

}  // namespace setup
