// Sizers: where a layout puts a window. A margin sizer takes a strip of its thickness from
// one side of what is left; a plain zSizer is a fixed rectangle (gravity none).
#pragma once

#include "platform/win/Types.h"

namespace kit {

inline constexpr int ZGRAV_LEFT = 0;
inline constexpr int ZGRAV_RIGHT = 1;
inline constexpr int ZGRAV_TOP = 2;
inline constexpr int ZGRAV_BOTTOM = 3;
// Both share the space the margins leave: every window of these gravities gets all of it.
inline constexpr int ZGRAV_FILL = 4;
inline constexpr int ZGRAV_SHARE = 5;
inline constexpr int ZGRAV_NONE = 6;

class zSizer {
 public:
  zSizer(int x, int y, int width, int height) : rect_{x, y, x + width, y + height} {}
  virtual ~zSizer() = default;

  virtual int Gravity() const { return ZGRAV_NONE; }
  virtual int Thickness() const { return 0; }
  int X() const { return rect_.left; }
  int Y() const { return rect_.top; }
  int Width() const { return rect_.right - rect_.left; }
  int Height() const { return rect_.bottom - rect_.top; }
  // The fixed rectangle, or the one the last layout gave.
  const win::RECT& Rect() const { return rect_; }
  void SetRect(const win::RECT& rect) { rect_ = rect; }

 private:
  win::RECT rect_;
};

class MarginSizer : public zSizer {
 public:
  MarginSizer(int gravity, int thickness)
      : zSizer(0, 0, 0, 0), gravity_(gravity), thickness_(thickness < 0 ? 0 : thickness) {}
  int Gravity() const override { return gravity_; }
  int Thickness() const override { return thickness_; }
  void SetThickness(int thickness) { thickness_ = thickness < 0 ? 0 : thickness; }

 private:
  int gravity_;
  int thickness_;
};

}  // namespace kit
