#pragma once
// An owner-painted push button of a control bar: one cell of the bar's image strip on a
// three-dimensional face; a click sends its command id to the main frame.

#include <cstdint>

#include "platform/kit/Sizer.h"
#include "platform/kit/Window.h"

class ControlBar;

class BarButton : public kit::Window {
 public:
  enum State : std::uint32_t {
    Pressed = 1,
    Checked = 2,
    Toggle = 4,
    RadioMember = 8,
    Disabled = 16,
  };

  // Made on the bar at the sizer's rectangle and shown; joins the radio ring after the
  // predecessor when one is given.
  BarButton(ControlBar* bar, const kit::zSizer& sizer, std::uint32_t state, int commandId,
            int imageIndex, BarButton* radioPredecessor = nullptr);
  ~BarButton() override;

  // Toggle buttons only: checking a radio member unchecks the other toggle members of its ring.
  void SetChecked(int flag);
  void Enable();
  void Disable();

  std::uint32_t StateBits() const { return state_; }
  int CommandId() const { return commandId_; }
  int ImageIndex() const { return imageIndex_; }
  ControlBar* Bar() const { return bar_; }
  BarButton* NextInRing() const { return next_; }

 protected:
  void ClassInfo(win::WNDCLASSA& wc) override;
  win::COLORREF BackgroundColor() override;
  int OnMouseMove(win::WPARAM keys, int x, int y) override;
  int OnButtonUp(kit::MouseButton button, win::WPARAM keys, int x, int y) override;
  int OnButtonDown(kit::MouseButton button, win::WPARAM keys, int x, int y) override;
  int OnFocus(bool gained, win::HWND other) override;
  int OnPaint(kit::DisplayContext& display) override;

 private:
  void SetPressed(bool on);
  void UncheckOthers();
  void Notify();
  void Repaint();

  BarButton* next_ = this;
  BarButton* previous_ = this;
  ControlBar* bar_;
  std::uint32_t state_;
  int commandId_;
  int imageIndex_;
  int captured_ = 0;
};

class BitmapStrip;

// Draws the button's face for its state into hdc (w x h) off-screen, then copies it there;
// the disabled strip serves while the disabled bit is set.
void PaintBarButton(win::HDC hdc, int width, int height, std::uint32_t state, int imageIndex,
                    const BitmapStrip* image, const BitmapStrip* disabledImage);
