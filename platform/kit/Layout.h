// A window's layout: (sizer, window) entries placed in the order they were added whenever the
// window's size changes. Margins first, then the windows that share the rest.
#pragma once

#include <vector>

#include "platform/kit/Sizer.h"

namespace kit {

class Window;

class Layout {
 public:
  virtual ~Layout() = default;
  // An entry is there once: adding a sizer again moves it to the end.
  void Add(zSizer* sizer, Window* window);
  bool Remove(zSizer* sizer);
  bool Contains(const zSizer* sizer) const;
  // Places every entry inside the client rectangle; the sizers keep their rectangles.
  void Apply(const win::RECT& client);
  // What the margins left at the last Apply.
  const win::RECT& Remaining() const { return remaining_; }

 private:
  struct Entry {
    zSizer* sizer;
    Window* window;
    win::HWND hwnd;  // a window destroyed since is left out
  };
  std::vector<Entry> entries_;
  win::RECT remaining_{};
};

// Keeps one child filling its parent.
class FillLayout : public Layout {
 public:
  explicit FillLayout(Window* child);

 private:
  MarginSizer fill_{ZGRAV_FILL, 0};
};

}  // namespace kit
