// Asks for one existing file with the common Open dialog, with a filter written as
// "label|patterns|label|patterns|" and the explorer style of the options.
#pragma once

#include <string>

#include "platform/win/Types.h"

// The chosen full name, or an empty text when the dialog was cancelled. At most
// maxPath - 1 characters are taken.
std::string AskOpenFileName(win::HWND owner, const char* title, const char* filter, int maxPath);
