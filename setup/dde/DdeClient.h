// The installer's side of the Program Manager conversation: the hidden window of the class
// "DDEClient" that opens the conversation when it is made, sends execute commands one at a
// time waiting for each acknowledgement, and ends the conversation when it is destroyed.
#pragma once

#include <string>

#include "platform/win/Types.h"
#include "setup/inf/SetupInf.h"

namespace setup {

inline constexpr const char* kDdeClientClass = "DDEClient";

// Registers the class once; false when it cannot be registered.
bool RegisterDdeClientClass(win::HINSTANCE instance);

win::LRESULT DdeClientWndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                              win::LPARAM lParam);

// The partner of an open conversation, or null.
win::HWND DdeClientServer(win::HWND client);

// Sends one command over the client's conversation: 1 when it was acknowledged positively.
int ExecuteDdeCommand(win::HWND client, const std::string& command);

// Creates the group of SETUP.INF and one item per [PM Info] row through a conversation with
// Program Manager (started when nobody answers): 1 when every command was acknowledged.
int CreateProgmanItems(win::HINSTANCE instance, const SetupInf& inf, const std::string& installDir);

}  // namespace setup
