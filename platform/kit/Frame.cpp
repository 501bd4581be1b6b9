/*
 * Creates top-level frames and the bars docked inside a parent. A bar owns its sizer and lends it
 * to the parent's layout while shown, with a relayout after each change.
 */
#include "platform/kit/Frame.h"

#include "platform/kit/Layout.h"
#include "platform/win/Gui.h"

namespace kit {

Frame::Frame(win::HWND owner, win::DWORD style, const char* caption) {
  Create(0, caption, style, win::CW_USEDEFAULT, win::CW_USEDEFAULT, win::CW_USEDEFAULT,
         win::CW_USEDEFAULT, owner, 0);
}

void Frame::ClassInfo(win::WNDCLASSA& wc) {
  Window::ClassInfo(wc);
  wc.lpszClassName = "kitFrame";
  wc.hIcon = win::LoadIconA(nullptr, win::IDI_APPLICATION);
}

MarginBar::MarginBar(Window* parent, std::unique_ptr<zSizer> sizer, win::DWORD style, int id)
    : parent_(parent), sizer_(std::move(sizer)) {
  if (!sizer_) sizer_ = std::make_unique<MarginSizer>(ZGRAV_TOP, 0);
  win::RECT r = sizer_->Rect();
  Create(0, "", style | win::WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
         parent ? parent->Handle() : nullptr, id);
  // Comes after Create because the layout records the window's handle when the entry is added.
  if (style & win::WS_VISIBLE) AddToLayout();
}

MarginBar::~MarginBar() {
  // The layout holds a plain pointer to the sizer, so the entry must go before the sizer is freed.
  if (parent_ && parent_->HasLayout() && parent_->GetLayout().Remove(sizer_.get()))
    parent_->Relayout();
}

void MarginBar::ClassInfo(win::WNDCLASSA& wc) {
  Window::ClassInfo(wc);
  wc.lpszClassName = "kitMarginBar";
}

win::COLORREF MarginBar::BackgroundColor() { return win::GetSysColor(win::COLOR_BTNFACE); }

void MarginBar::AddToLayout() {
  if (!parent_) return;
  // Adding again leaves one entry but moves it to the end, so the bar is then placed after the
  // margins added before it.
  parent_->GetLayout().Add(sizer_.get(), this);
  parent_->Relayout();
}

void MarginBar::RemoveFromLayout() {
  if (!parent_) return;
  parent_->GetLayout().Remove(sizer_.get());
  parent_->Relayout();
}

void MarginBar::Show(int showCommand) {
  if (showCommand == win::SW_HIDE) {
    RemoveFromLayout();
  } else {
    AddToLayout();
  }
  Window::Show(showCommand);
}

}  // namespace kit
