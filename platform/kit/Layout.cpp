/*
 * Divides a client rectangle among sizers. Each margin cuts its strip from what is left, so the
 * order of adding decides who gets the corners. Fill and share entries then all receive the same
 * remainder, and the windows are resized last.
 */
#include "platform/kit/Layout.h"

#include <algorithm>

#include "platform/kit/Window.h"

namespace kit {

void Layout::Add(zSizer* sizer, Window* window) {
  if (!sizer) return;
  Remove(sizer);
  // The handle is kept beside the pointer so that Apply can look it up and compare, without
  // touching a window object that may be gone.
  entries_.push_back(Entry{sizer, window, window ? window->Handle() : nullptr});
}

bool Layout::Remove(zSizer* sizer) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.sizer == sizer; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

bool Layout::Contains(const zSizer* sizer) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.sizer == sizer; });
}

void Layout::Apply(const win::RECT& client) {
  win::RECT r = client;
  std::vector<Entry> placed;
  std::vector<Entry> sharing;
  for (const Entry& e : entries_) {
    int t = e.sizer->Thickness();
    win::RECT at = r;
    switch (e.sizer->Gravity()) {
      case ZGRAV_LEFT:
        // Clamped to the space left: in a width of 100, a left margin of 30 takes 0 to 30, and a
        // right margin of 90 then gets only 70.
        t = std::min<int>(t, r.right - r.left);
        at.right = r.left + t;
        r.left += t;
        break;
      case ZGRAV_RIGHT:
        t = std::min<int>(t, r.right - r.left);
        at.left = r.right - t;
        r.right -= t;
        break;
      case ZGRAV_TOP:
        t = std::min<int>(t, r.bottom - r.top);
        at.bottom = r.top + t;
        r.top += t;
        break;
      case ZGRAV_BOTTOM:
        t = std::min<int>(t, r.bottom - r.top);
        at.top = r.bottom - t;
        r.bottom -= t;
        break;
      case ZGRAV_FILL:
      case ZGRAV_SHARE:
        // Put off until the loop ends, since margins added later still shrink the rectangle.
        sharing.push_back(e);
        continue;
      default:
        // Other gravities keep their own rectangle and take nothing from the rest.
        at = e.sizer->Rect();
        break;
    }
    e.sizer->SetRect(at);
    placed.push_back(e);
  }
  remaining_ = r;
  for (const Entry& e : sharing) {
    e.sizer->SetRect(r);
    placed.push_back(e);
  }
  // Windows move after every rectangle is known, so a slot that reads the layout sees it whole.
  for (const Entry& e : placed)
    if (e.window && Window::FromHandle(e.hwnd) == e.window) e.window->Resize(e.sizer->Rect());
}

FillLayout::FillLayout(Window* child) { Add(&fill_, child); }

}  // namespace kit
