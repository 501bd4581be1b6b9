/*
 * Wraps a child window as a kit control: one constructor looks up a control that a dialog already
 * has, the other creates it, and both end in Subclass. ColorRequest answers with a brush in the
 * color BackgroundColor names; the button and static text classes set their text once the window
 * has been created.
 */
#include "platform/kit/Control.h"

#include "platform/win/Gui.h"

namespace kit {

Control::Control(Window* dialog, int id) : parent_(dialog), id_(id) {
  // Without a dialog window yet, nothing is subclassed here.
  if (dialog && dialog->Handle()) Subclass(win::GetDlgItem(dialog->Handle(), id));
}

Control::Control(Window* parent, const char* className, int id, win::DWORD style,
                 const win::RECT& r)
    : parent_(parent), id_(id) {
  win::HWND hwnd = win::CreateWindowExA(
      0, className, "", style | win::WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
      parent ? parent->Handle() : nullptr,
      win::HandleFromValue<win::HMENU>(static_cast<std::uintptr_t>(static_cast<unsigned>(id))),
      nullptr, nullptr);
  if (hwnd) Subclass(hwnd);
}

Control::~Control() {
  if (brush_) win::DeleteObject(brush_);
}

win::COLORREF Control::BackgroundColor() { return win::CLR_INVALID; }

win::HBRUSH Control::ColorRequest(win::HDC hdc) {
  win::COLORREF color = BackgroundColor();
  if (color == win::CLR_INVALID) return nullptr;
  // The brush is kept between requests and made anew only when the color changes; it stays the
  // control's own, so the caller must not delete it.
  if (!brush_ || brushColor_ != color) {
    if (brush_) win::DeleteObject(brush_);
    brush_ = win::CreateSolidBrush(color);
    brushColor_ = color;
  }
  win::SetBkColor(hdc, color);
  return brush_;
}

Button::Button(Window* parent, int id, const char* text, win::DWORD style, const win::RECT& rect)
    : Control(parent, "BUTTON", id, style, rect) {
  SetText(text);
}

bool CheckBox::IsChecked() { return Send(win::BM_GETCHECK) == win::BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  Send(win::BM_SETCHECK, checked ? win::BST_CHECKED : win::BST_UNCHECKED);
}

StaticText::StaticText(Window* parent, int id, const char* text, win::DWORD style,
                       const win::RECT& rect)
    : Control(parent, "STATIC", id, style, rect) {
  SetText(text);
}

}  // namespace kit
