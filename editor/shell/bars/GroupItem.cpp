/*
 * Ties one control to its group and bar. Messages bound to the item keep hasFocus current, which
 * the group reads before it hides or disables the control, and pass mouse movement on to the bar
 * with the help text. The virtual calls let a group treat buttons and plain windows alike.
 */
#include "editor/shell/bars/GroupItem.h"

#include <cstdint>

#include "editor/shell/bars/BarButton.h"
#include "editor/shell/bars/ControlBar.h"
#include "platform/win/Gui.h"

win::HWND& LastHoveredControl() {
  static win::HWND last = nullptr;
  return last;
}

GroupItem::GroupItem(kit::Window* control, const kit::zSizer& sizer, ControlBar* bar,
                     std::string text)
    : preferred{sizer.X(), sizer.Y(), sizer.X() + sizer.Width(), sizer.Y() + sizer.Height()},
      bar_(bar),
      control_(control),
      text_(std::move(text)) {
  control->Bind(win::WM_SETFOCUS, this, &GroupItem::OnFocusChange);
  control->Bind(win::WM_KILLFOCUS, this, &GroupItem::OnFocusChange);
  control->Bind(win::WM_MOUSEMOVE, this, &GroupItem::OnHover);
}

void GroupItem::Show() { control_->ShowWithoutActivation(); }

void GroupItem::Hide() { control_->Hide(); }

win::LRESULT GroupItem::OnFocusChange(const kit::Event& e) {
  // One handler serves both focus messages, so WM_KILLFOCUS clears the flag.
  hasFocus = e.message == win::WM_SETFOCUS;
  return 0;
}

win::LRESULT GroupItem::OnHover(const kit::Event& e) {
  if (!bar_) return 0;
  win::HWND hwnd = control_->Handle();
  // Compared before the shared handle is updated below, so changed is 1 only when the previous
  // move was over another control.
  int changed = hwnd != LastHoveredControl();
  // The words are sign-extended because a captured mouse can report points left of or above the
  // control: 0xFFFB becomes -5, not 65531.
  int x = std::int16_t(win::LOWORD(e.lParam)), y = std::int16_t(win::HIWORD(e.lParam));
  bar_->OnItemHover(changed, text_, x, y, (e.wParam & win::MK_LBUTTON) ? nullptr : hwnd);
  LastHoveredControl() = hwnd;
  return 0;
}

ButtonItem::ButtonItem(BarButton* button, const kit::zSizer& sizer, ControlBar* bar,
                       std::string text)
    : GroupItem(button, sizer, bar, std::move(text)), button_(button) {}

int ButtonItem::GetId() { return button_->CommandId(); }
void ButtonItem::SetChecked(int flag) { button_->SetChecked(flag); }
void ButtonItem::Move(int x, int y, int width, int height) {
  button_->Move(x, y, width, height, true);
}
void ButtonItem::Enable() { button_->Enable(); }
void ButtonItem::Disable() { button_->Disable(); }

int WindowItem::GetId() { return int(win::GetWindowLongA(Control()->Handle(), win::GWL_ID)); }
void WindowItem::Move(int x, int y, int width, int height) {
  // Asks for a repaint of the whole control even if the rectangle stays the same.
  Control()->Invalidate(true);
  Control()->Move(x, y, width, height, true);
}
void WindowItem::Enable() { Control()->Enable(); }
void WindowItem::Disable() { Control()->Disable(); }
