#include "editor/shell/bars/BarButton.h"

#include "editor/shell/bars/BarColors.h"
#include "editor/shell/bars/BarDrawing.h"
#include "editor/shell/bars/BitmapStrip.h"
#include "editor/shell/bars/ControlBar.h"
#include "platform/kit/Application.h"
#include "platform/kit/Bitmap.h"
#include "platform/kit/DisplayContext.h"
#include "platform/win/Gui.h"

BarButton::BarButton(ControlBar* bar, const kit::zSizer& sizer, std::uint32_t state, int commandId,
                     int imageIndex, BarButton* radioPredecessor)
    : bar_(bar), state_(state), commandId_(commandId), imageIndex_(imageIndex) {
  Create(0, "", win::WS_CHILD | win::WS_BORDER, sizer.X(), sizer.Y(), sizer.Width(), sizer.Height(),
         bar ? bar->Handle() : nullptr, commandId);
  if (radioPredecessor) {
    next_ = radioPredecessor->next_;
    previous_ = radioPredecessor;
    radioPredecessor->next_->previous_ = this;
    radioPredecessor->next_ = this;
  }
  Show();
}

BarButton::~BarButton() {
  previous_->next_ = next_;
  next_->previous_ = previous_;
  next_ = previous_ = this;
}

void BarButton::ClassInfo(win::WNDCLASSA& wc) {
  kit::Window::ClassInfo(wc);
  wc.lpszClassName = "VexaBarButton";
}

win::COLORREF BarButton::BackgroundColor() { return GetBarColors().face; }

void BarButton::Repaint() {
  Invalidate(false);
  Update();
}

void BarButton::SetPressed(bool on) {
  std::uint32_t before = state_;
  state_ = on ? state_ | Pressed : state_ & ~std::uint32_t(Pressed);
  if (state_ != before) Repaint();
}

void BarButton::SetChecked(int flag) {
  if (!(state_ & Toggle)) return;
  state_ &= ~std::uint32_t(Pressed);
  if (flag) {
    state_ |= Checked;
    if (state_ & RadioMember) UncheckOthers();
  } else {
    state_ &= ~std::uint32_t(Checked);
  }
  Repaint();
}

void BarButton::UncheckOthers() {
  for (BarButton* other = next_; other != this; other = other->next_)
    if (other->state_ & RadioMember) other->SetChecked(0);
}

void BarButton::Enable() {
  state_ &= ~std::uint32_t(Disabled | Pressed);
  Repaint();
}

void BarButton::Disable() {
  state_ = (state_ | Disabled) & ~std::uint32_t(Pressed);
  Repaint();
}

void BarButton::Notify() {
  kit::Application* app = kit::Application::Current();
  win::HWND frame = app ? app->MainWindowHandle() : nullptr;
  if (frame) win::SendMessageA(frame, win::WM_COMMAND, win::WPARAM(commandId_), 0);
}

int BarButton::OnButtonDown(kit::MouseButton button, win::WPARAM, int, int) {
  if (button != kit::MouseButton::Left || (state_ & Disabled) || captured_) return 1;
  SetPressed(true);
  win::SetCapture(Handle());
  captured_ = 1;
  return 1;
}

int BarButton::OnMouseMove(win::WPARAM keys, int x, int y) {
  if ((state_ & Disabled) || !captured_ || !(keys & win::MK_LBUTTON)) return 0;
  win::RECT r = ClientRect();
  auto px = std::int16_t(x), py = std::int16_t(y);
  SetPressed(px >= r.left && px <= r.right && py >= r.top && py <= r.bottom);
  return 0;
}

int BarButton::OnButtonUp(kit::MouseButton button, win::WPARAM, int, int) {
  if (button != kit::MouseButton::Left || (state_ & Disabled) || !captured_) return 1;
  win::ReleaseCapture();
  captured_ = 0;
  if (!(state_ & Pressed)) return 1;
  state_ &= ~std::uint32_t(Pressed);
  bool notify = true;
  if (state_ & RadioMember) {
    if (state_ & Checked) {
      notify = false;
    } else {
      state_ |= Checked;
      UncheckOthers();
    }
  } else if (state_ & Toggle) {
    state_ ^= Checked;
  }
  Repaint();
  // Last: the command may do anything, even take the bar away.
  if (notify) Notify();
  return 1;
}

int BarButton::OnFocus(bool gained, win::HWND) {
  if (gained && bar_) bar_->ReturnFocus();
  return 1;
}

int BarButton::OnPaint(kit::DisplayContext& display) {
  win::HDC dc = display.Lock();
  win::RECT r = ClientRect();
  if (dc && bar_)
    PaintBarButton(dc, r.right, r.bottom, state_, imageIndex_, bar_->ButtonImage(),
                   bar_->DisabledButtonImage());
  display.Unlock();
  return 1;
}

void PaintBarButton(win::HDC hdc, int w, int h, std::uint32_t state, int imageIndex,
                    const BitmapStrip* image, const BitmapStrip* disabledImage) {
  const BarColors& colors = GetBarColors();
  const BitmapStrip* strip = (state & BarButton::Disabled) ? disabledImage : image;

  kit::Bitmap offscreen;
  if (!offscreen.MakeCompatible(hdc, w, h)) return;
  kit::MemoryDisplay canvas(hdc, &offscreen);
  win::HDC dc = canvas.Dc();
  win::RECT all{0, 0, w, h};
  win::HBRUSH face = win::CreateSolidBrush(colors.face);
  win::FillRect(dc, &all, face);
  win::DeleteObject(face);
  int left = 0, top = 0, right = w - 1, bottom = h - 1;

  bool disabled = state & BarButton::Disabled;
  bool pressed = state & BarButton::Pressed;
  bool checked = state & BarButton::Checked;
  bool latching = state & (BarButton::Toggle | BarButton::RadioMember);
  int d = 1;
  if (!disabled && pressed) d = latching ? 3 : 2;
  if (!disabled && !pressed && checked) d = 2;

  if (strip && strip->Handle() && strip->Mask() && strip->Mask()->Handle()) {
    int sourceX = strip->CellOffset(imageIndex);
    kit::MemoryDisplay mask(hdc, const_cast<BitmapMask*>(strip->Mask()));
    mask.BlockTransfer(dc, d, d, strip->CellWidth(), strip->CellHeight(), sourceX, 0, win::SRCAND);
    kit::MemoryDisplay cell(hdc, const_cast<BitmapStrip*>(strip));
    cell.BlockTransfer(dc, d, d, strip->CellWidth(), strip->CellHeight(), sourceX, 0,
                       win::SRCPAINT);
  }

  if (disabled || (!pressed && !checked)) {
    DrawBarLine(dc, colors.highlight, {{left, bottom - 1}, {left, top}, {right, top}});
    DrawBarLine(dc, colors.shadow, {{right, top}, {right, bottom}, {left, bottom}});
  } else if (pressed && latching) {
    DrawBarLine(dc, colors.shadow,
                {{left, bottom},
                 {left, top},
                 {right, top},
                 {right, top + 1},
                 {left + 1, top + 1},
                 {left + 1, bottom + 1}});
  } else {
    DrawBarLine(dc, colors.shadow, {{left, bottom}, {left, top}, {right, top}});
  }
  canvas.BlockTransfer(hdc, 0, 0, w, h, 0, 0, win::SRCCOPY);
}
