// Scrolling in whole character cells for one window: cell size, position, pages and ranges,
// the window's two scroll bars (ranges past 32767 scaled to the bars' 0..32767), scroll-bar
// requests, moving the window content and one step of drag scrolling.
#pragma once

#include "platform/win/Types.h"

class Scroller {
 public:
  static constexpr int kBarLimit = 32767;

  Scroller(win::HWND window, int unitWidth, int unitHeight, int rangeX, int rangeY);
  virtual ~Scroller() = default;
  Scroller(const Scroller&) = delete;
  Scroller& operator=(const Scroller&) = delete;

  virtual void SetUnitSize(int width, int height);
  // Page sizes from the window's client rectangle.
  virtual void UpdatePageSize();
  // Page sizes from a pixel size.
  virtual void SetPageSizeFromExtent(int width, int height);
  // Sets the scroll-bar ranges (cut to 0..32767).
  virtual void ApplyRanges();
  virtual void SetRange(int rangeX, int rangeY);
  // Sets the display context's window origin for the wanted axes.
  virtual void SetOrigin(win::HDC dc, bool xWanted, bool yWanted);
  // Sets the thumbs and clears the scrolled flag; answers 1.
  virtual int UpdateThumbs();
  // 0 when a page request is refused at the limit, else 1.
  virtual int OnVScroll(int request, int thumb);
  virtual int OnHScroll(int request, int thumb);
  virtual void ScrollTo(int x, int y);
  virtual int Option() { return autoScrollAllowed; }
  // One step of drag scrolling: 1 when the mouse is outside the window.
  virtual int AutoScroll();

  // While the window paints, ScrollTo only records where to go; the last request is carried
  // out when the paint ends (no paint inside a paint).
  void BeginPaint() { painting_ = true; }
  void EndPaint();
  bool ScrollPending() const { return pending_; }

  // A thumb position of the bar for a position (scaled past 32767), and back.
  static int ThumbOf(int position, int range);
  static int PositionOfThumb(int thumb, int range);

  win::RECT scrollRect{};
  int useScrollRect = 0;
  int positionX = 0;
  int positionY = 0;
  int unitWidth;
  int unitHeight;
  int lineStepX = 1;
  int lineStepY = 1;
  int pageX = 1;
  int pageY = 1;
  int rangeX;
  int rangeY;
  win::HWND window;
  int autoScrollAllowed = 1;
  int trackThumb = 1;
  int horizontalBar = 1;
  int verticalBar = 1;
  int scrolled = 0;
  int lastMoveX = 0;
  int lastMoveY = 0;

 private:
  void MoveTo(int x, int y);
  bool painting_ = false;
  bool pending_ = false;
  int pendingX_ = 0;
  int pendingY_ = 0;
};
