#include "editor/view/scroller/Scroller.h"

#include <cstdint>
#include <cstdlib>

#include "platform/win/Gui.h"

using win::TRUE;

namespace {

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// dy (or dx) of one drag step for a mouse coordinate against the extent of that axis.
int DragStep(int mouse, int extent, int lineStep, int page, bool& moving) {
  if (mouse <= 0) {
    moving = true;
    int step = (mouse / 5) * lineStep;
    return Clamp(step, -page, -lineStep);
  }
  if (mouse >= extent) {
    moving = true;
    int step = ((mouse - extent) / 5) * lineStep;
    return Clamp(step, lineStep, page);
  }
  return 0;
}

}  // namespace

Scroller::Scroller(win::HWND window, int unitWidth, int unitHeight, int rangeX, int rangeY)
    : unitWidth(unitWidth),
      unitHeight(unitHeight),
      rangeX(rangeX),
      rangeY(rangeY),
      window(window) {}

void Scroller::SetUnitSize(int width, int height) {
  unitWidth = width;
  unitHeight = height;
  UpdatePageSize();
}

void Scroller::UpdatePageSize() {
  if (!window) return;
  win::RECT r{};
  win::GetClientRect(window, &r);
  SetPageSizeFromExtent(r.right - r.left, r.bottom - r.top);
}

void Scroller::SetPageSizeFromExtent(int width, int height) {
  if (width != 0 && unitWidth >= 1) {
    int page = (width + 1) / unitWidth / 3 - 1;
    pageX = page < 1 ? 1 : page;
  }
  if (height != 0 && unitHeight > 0) {
    int page = (height + 1) / unitHeight - 1;
    pageY = page < 1 ? 1 : page;
  }
}

void Scroller::ApplyRanges() {
  if (!window) return;
  auto apply = [this](int bar, int range) {
    int wanted = Clamp(range, 0, kBarLimit);
    int low = 0, high = 0;
    win::GetScrollRange(window, bar, &low, &high);
    if (low != 0 || high != wanted) win::SetScrollRange(window, bar, 0, wanted, TRUE);
  };
  if (horizontalBar) apply(win::SB_HORZ, rangeX);
  if (verticalBar) apply(win::SB_VERT, rangeY);
}

void Scroller::SetRange(int newRangeX, int newRangeY) {
  rangeX = newRangeX;
  rangeY = newRangeY;
  ApplyRanges();
}

void Scroller::SetOrigin(win::HDC dc, bool xWanted, bool yWanted) {
  if (!xWanted && !yWanted) return;
  int x = xWanted ? positionX * unitWidth : 0;
  int y = yWanted ? positionY * unitHeight : 0;
  win::SetWindowOrgEx(dc, x, y, nullptr);
}

int Scroller::ThumbOf(int position, int range) {
  if (range <= kBarLimit) return position;
  return static_cast<int>(static_cast<std::int64_t>(position) * kBarLimit / range);
}

int Scroller::PositionOfThumb(int thumb, int range) {
  if (range <= kBarLimit) return thumb;
  return static_cast<int>(static_cast<std::int64_t>(thumb) * range / kBarLimit);
}

int Scroller::UpdateThumbs() {
  if (window) {
    if (horizontalBar) win::SetScrollPos(window, win::SB_HORZ, ThumbOf(positionX, rangeX), TRUE);
    if (verticalBar) win::SetScrollPos(window, win::SB_VERT, ThumbOf(positionY, rangeY), TRUE);
  }
  scrolled = 0;
  return 1;
}

int Scroller::OnVScroll(int request, int thumb) {
  switch (request) {
    case 0:
      ScrollTo(positionX, positionY - lineStepY);
      break;
    case 1:
      ScrollTo(positionX, positionY + lineStepY);
      break;
    case 2:
      if (positionY <= 0) return 0;
      ScrollTo(positionX, positionY - pageY);
      break;
    case 3:
      if (positionY >= rangeY) return 0;
      ScrollTo(positionX, positionY + pageY);
      break;
    case 4:
      ScrollTo(positionX, PositionOfThumb(thumb, rangeY));
      break;
    case 5:
      if (trackThumb) ScrollTo(positionX, PositionOfThumb(thumb, rangeY));
      if (verticalBar && window) win::SetScrollPos(window, win::SB_VERT, thumb, TRUE);
      break;
    case 6:
      ScrollTo(positionX, 0);
      break;
    case 7:
      ScrollTo(positionX, rangeY);
      break;
    default:
      break;
  }
  return 1;
}

int Scroller::OnHScroll(int request, int thumb) {
  switch (request) {
    case 0:
      ScrollTo(positionX - lineStepX, positionY);
      break;
    case 1:
      ScrollTo(positionX + lineStepX, positionY);
      break;
    case 2:
      ScrollTo(positionX - pageX, positionY);
      break;
    case 3:
      if (positionX < rangeX) ScrollTo(positionX + pageX, positionY);
      break;
    case 4:
      ScrollTo(PositionOfThumb(thumb, rangeX), positionY);
      break;
    case 5:
      if (trackThumb) ScrollTo(PositionOfThumb(thumb, rangeX), positionY);
      if (horizontalBar && window) win::SetScrollPos(window, win::SB_HORZ, thumb, TRUE);
      break;
    case 6:
      ScrollTo(0, positionY);
      break;
    case 7:
      ScrollTo(rangeX, positionY);
      break;
    default:
      break;
  }
  return 1;
}

void Scroller::ScrollTo(int x, int y) {
  if (!window) return;
  if (painting_) {
    pending_ = true;
    pendingX_ = x;
    pendingY_ = y;
    return;
  }
  MoveTo(x, y);
}

void Scroller::EndPaint() {
  painting_ = false;
  if (!pending_) return;
  pending_ = false;
  MoveTo(pendingX_, pendingY_);
}

void Scroller::MoveTo(int x, int y) {
  x = Clamp(x, 0, rangeX < 0 ? 0 : rangeX);
  y = Clamp(y, 0, rangeY < 0 ? 0 : rangeY);
  if (x == positionX && y == positionY) return;
  scrolled = 1;
  lastMoveX = x - positionX;
  lastMoveY = y - positionY;
  if (std::abs(lastMoveY) < pageY && std::abs(lastMoveX) < pageX) {
    const win::RECT* rect = useScrollRect ? &scrollRect : nullptr;
    win::ScrollWindow(window, -lastMoveX * unitWidth, -lastMoveY * unitHeight, rect, rect);
  } else {
    win::InvalidateRect(window, nullptr, TRUE);
  }
  positionX = x;
  positionY = y;
  win::UpdateWindow(window);
}

int Scroller::AutoScroll() {
  if (!autoScrollAllowed || !window) return 0;
  win::POINT mouse{};
  win::GetCursorPos(&mouse);
  win::ScreenToClient(window, &mouse);
  win::RECT client{};
  win::GetClientRect(window, &client);
  bool vertical = false;
  int dy = DragStep(mouse.y, client.bottom, lineStepY, pageY, vertical);
  if (mouse.x > 0 && mouse.x < client.right) {
    ScrollTo(positionX, positionY + dy);
    return vertical ? 1 : 0;
  }
  bool horizontal = false;
  int dx = DragStep(mouse.x, client.right, lineStepX, pageX, horizontal);
  ScrollTo(positionX + dx, positionY + dy);
  return 1;
}
