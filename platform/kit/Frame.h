// A top-level kit window whose children are placed by its layout (margin bars, the client).
#pragma once

#include <memory>

#include "platform/kit/Sizer.h"
#include "platform/kit/Window.h"

namespace kit {

class Frame : public Window {
 public:
  // Made at once (hidden unless the style says WS_VISIBLE); owner may be null.
  Frame(win::HWND owner, win::DWORD style, const char* caption);

 protected:
  Frame() = default;
  void ClassInfo(win::WNDCLASSA& wc) override;
};

// A child window docked to one side of its parent through its sizer: while shown, the sizer
// is in the parent's layout; hiding takes it out, and the parent lays its children out again.
class MarginBar : public Window {
 public:
  // The bar keeps the sizer; it is made visible unless the style leaves WS_VISIBLE out.
  MarginBar(Window* parent, std::unique_ptr<zSizer> sizer, win::DWORD style, int id = 0);
  ~MarginBar() override;

  zSizer& GetSizer() { return *sizer_; }
  Window* Parent() const { return parent_; }
  // Puts the sizer into the parent's layout (once) or takes it out; the parent is laid out.
  void AddToLayout();
  void RemoveFromLayout();
  // Hiding leaves the space to the others; showing takes it back.
  void Show(int showCommand) override;
  using Window::Show;

 protected:
  void ClassInfo(win::WNDCLASSA& wc) override;
  win::COLORREF BackgroundColor() override;

 private:
  Window* parent_;
  std::unique_ptr<zSizer> sizer_;
};

}  // namespace kit
