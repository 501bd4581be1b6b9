// Files dropped on a window: DragAcceptFiles, WM_DROPFILES and the HDROP it carries.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace win {

struct HDROP__;
using HDROP = HDROP__*;

inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

// Sets or clears WS_EX_ACCEPTFILES: only such a window is offered dropped files.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// With index 0xFFFFFFFF the number of files; otherwise copies that file's name (cut to size - 1,
// NUL-terminated; nothing without a buffer) and returns its length, 0 for no such file.
UINT DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT size);
// Where the drop happened, in the window's client coordinates; TRUE when inside the client.
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop's record.
void DragFinish(HDROP drop);

inline constexpr auto& DragQueryFile = DragQueryFileA;

namespace detail {
// The presenter's entry: files (local paths) dropped at a client point; posts WM_DROPFILES to
// a window that accepts files (or its nearest ancestor that does). False when none does.
bool PostDroppedFiles(HWND hwnd, POINT client, const std::vector<std::string>& paths);
}  // namespace detail

}  // namespace win
