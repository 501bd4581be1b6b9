/*
 * Contexts are kept as a stack of levels, each holding the SaveDC numbers of the locks open on it.
 * Lock works on the top level and calls GetDC only when the stack is empty; Unlock undoes the
 * newest lock. A paint pushes its own context, so locks made inside it draw there until
 * EndPaintLevel.
 */
#include "platform/kit/DisplayContext.h"

#include "platform/kit/Bitmap.h"
#include "platform/win/Gui.h"

namespace kit {

DisplayContext::DisplayContext(win::HWND hwnd) : hwnd_(hwnd) {}

DisplayContext::~DisplayContext() {
  while (!levels_.empty()) {
    Level& top = levels_.back();
    // Newest first, because restoring an older state also discards the states saved after it.
    for (auto it = top.saved.rbegin(); it != top.saved.rend(); ++it) win::RestoreDC(top.hdc, *it);
    if (top.owned) win::ReleaseDC(hwnd_, top.hdc);
    levels_.pop_back();
  }
}

win::HDC DisplayContext::Lock() {
  if (levels_.empty()) {
    win::HDC hdc = hwnd_ ? win::GetDC(hwnd_) : nullptr;
    if (!hdc) return nullptr;
    levels_.push_back(Level{hdc, false, true, {}});
  }
  Level& top = levels_.back();
  top.saved.push_back(win::SaveDC(top.hdc));
  return top.hdc;
}

void DisplayContext::Unlock() {
  if (levels_.empty() || levels_.back().saved.empty()) return;
  Level& top = levels_.back();
  win::RestoreDC(top.hdc, top.saved.back());
  top.saved.pop_back();
  // Two nested locks share one GetDC, and the second unlock releases it. Paint, borrowed and
  // memory levels are not owned, so they stay on the stack without locks.
  if (top.saved.empty() && top.owned) {
    win::ReleaseDC(hwnd_, top.hdc);
    levels_.pop_back();
  }
}

bool DisplayContext::Locked() const { return !levels_.empty() && !levels_.back().saved.empty(); }

win::HDC DisplayContext::Handle() const { return levels_.empty() ? nullptr : levels_.back().hdc; }

void DisplayContext::BeginPaintLevel(win::HDC paintDc) {
  levels_.push_back(Level{paintDc, true, false, {}});
}

void DisplayContext::EndPaintLevel() {
  // Locks the paint left open end with it; levels taken by locks inside it go first.
  while (!levels_.empty()) {
    Level top = levels_.back();
    levels_.pop_back();
    for (auto it = top.saved.rbegin(); it != top.saved.rend(); ++it) win::RestoreDC(top.hdc, *it);
    if (top.owned) win::ReleaseDC(hwnd_, top.hdc);
    if (top.fromPaint) break;
  }
}

MemoryDisplay::MemoryDisplay(win::HDC compatible, Bitmap* bitmap) {
  dc_ = win::CreateCompatibleDC(compatible);
  if (dc_ && bitmap && bitmap->Handle()) previous_ = win::SelectObject(dc_, bitmap->Handle());
  if (dc_) levels_.push_back(Level{dc_, false, false, {}});
}

MemoryDisplay::~MemoryDisplay() {
  if (!dc_) return;
  for (Level& l : levels_)
    for (auto it = l.saved.rbegin(); it != l.saved.rend(); ++it) win::RestoreDC(l.hdc, *it);
  // Emptied here because the base destructor runs next and would restore states on a deleted
  // context.
  levels_.clear();
  // Once the old bitmap is back, the caller's bitmap is free of this context and can be deleted.
  if (previous_) win::SelectObject(dc_, previous_);
  win::DeleteDC(dc_);
}

bool MemoryDisplay::BlockTransfer(win::HDC destination, int x, int y, int width, int height,
                                  int sourceX, int sourceY, win::DWORD rop) const {
  return dc_ && win::BitBlt(destination, x, y, width, height, dc_, sourceX, sourceY, rop);
}

}  // namespace kit
