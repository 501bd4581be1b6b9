/*
 * Computes where a window goes and moves it without changing its size. The public functions differ
 * only in the rectangle they centre over, the owner's or the whole screen; MoveKeptOnScreen does
 * the arithmetic and the clamping for both.
 */
#include "editor/shell/dialogs/WindowPlacement.h"

#include "platform/kit/Window.h"
#include "platform/win/Gui.h"

namespace {

void MoveKeptOnScreen(win::HWND window, const win::RECT& over) {
  win::RECT d{};
  if (!window || !win::IsWindow(window)) return;
  win::GetWindowRect(window, &d);
  const int width = d.right - d.left;
  const int height = d.bottom - d.top;
  // For an area from 100 to 500 and a window 200 wide, left is 100 + 200 - 100 = 200.
  int left = over.left + (over.right - over.left) / 2 - width / 2;
  int top = over.top + (over.bottom - over.top) / 2 - height / 2;
  const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  if (top + height > screenHeight) top = screenHeight - height;
  if (left + width > screenWidth) left = screenWidth - width;
  // The zero limits come last, so a window larger than the screen keeps its top left corner
  // visible and runs off the far side.
  if (top < 0) top = 0;
  if (left < 0) left = 0;
  win::MoveWindow(window, left, top, width, height, win::TRUE);
}

}  // namespace

void CenterOverOwner(kit::Window& dialog) { CenterOverOwner(dialog.Handle()); }

void CenterOverOwner(win::HWND window) {
  const win::HWND owner = win::GetWindow(window, win::GW_OWNER);
  win::RECT o{};
  if (owner && win::IsWindow(owner)) win::GetWindowRect(owner, &o);
  MoveKeptOnScreen(window, o);
}

void CenterOnScreen(kit::Window& window) {
  const win::RECT screen{0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                         win::GetSystemMetrics(win::SM_CYSCREEN)};
  MoveKeptOnScreen(window.Handle(), screen);
}
