// The MDI client's state and the operations its messages and the default procedures share.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace win::detail::mdi {

inline constexpr char kClientClass[] = "MDICLIENT";
// The window menu lists this many children; one more entry opens the full list.
inline constexpr int kListedChildren = 9;

// Registers "MDICLIENT" (done once, when the class is first looked for).
void RegisterClientClass();

// The MDI client a child belongs to (nullptr when hwnd is no MDI child).
HWND ClientOfChild(HWND hwnd);
// The frame's MDI client, nullptr when it has none.
HWND ClientOfFrame(HWND frame);
// The MDI child hwnd is or lies in, nullptr for none.
HWND ChildContaining(HWND hwnd);
// The frame's caption as shown: its text, and the active child's title while it is maximised.
std::string FrameCaption(HWND frame);

// Default-procedure work of the children and the frame. A child made with CreateWindowEx
// (WS_EX_MDICHILD under the client) rather than WM_MDICREATE joins the list when it is
// created and is activated when it is first shown.
void ChildCreated(HWND child);
void ChildShown(HWND child);
void ChildActivated(HWND child);
void ChildSized(HWND child, WPARAM kind);
void ChildRetitled(HWND child);
void ChildGone(HWND child);
// A window-menu command (ids from the client's first child id); true when it was one.
bool WindowMenuCommand(HWND client, UINT id);

// Asks the user for one of the titles ("More Windows..."): the index chosen, -1 for none.
using WindowListChooser = int (*)(HWND owner, const std::vector<std::string>& titles, int current);
// The presenter's dialog; with none, the list answers -1.
void SetWindowListChooser(WindowListChooser chooser);

}  // namespace win::detail::mdi
