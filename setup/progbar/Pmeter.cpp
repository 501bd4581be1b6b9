#include "setup/progbar/Pmeter.h"

#include <cstdio>

#include "platform/win/Gui.h"

namespace progbar {

namespace {

constexpr int kRangeWord = 0;
constexpr int kPositionWord = static_cast<int>(sizeof(win::LONG_PTR));

int Word(win::HWND hwnd, int offset) {
  return static_cast<int>(win::GetWindowLongPtrA(hwnd, offset));
}

int Percent(int position, int range) {
  if (range <= 0 || position <= 0) return 0;
  if (position >= range) return 100;
  return static_cast<int>(static_cast<long long>(position) * 100 / range);
}

void Paint(win::HWND hwnd) {
  win::PAINTSTRUCT ps;
  win::HDC dc = win::BeginPaint(hwnd, &ps);
  win::RECT client;
  win::GetClientRect(hwnd, &client);
  int percent = Percent(Word(hwnd, kPositionWord), Word(hwnd, kRangeWord));
  int split = client.left + (client.right - client.left) * percent / 100;
  char text[8];
  int length = std::snprintf(text, sizeof text, "%d%%", percent);
  win::SelectObject(dc, win::GetStockObject(win::ANSI_VAR_FONT));
  win::SIZE extent{};
  win::GetTextExtentPoint32A(dc, text, length, &extent);
  int x = (client.left + client.right - extent.cx) / 2;
  int y = (client.top + client.bottom - extent.cy) / 2;
  const win::COLORREF done = win::RGB(0, 0, 128);
  const win::COLORREF left = win::RGB(255, 255, 255);
  // The text is drawn twice, each time clipped to its part: light on the part done, dark on
  // the rest, so it reads on both.
  auto drawPart = [&](const win::RECT& part, win::COLORREF back, win::COLORREF fore) {
    win::SetBkColor(dc, back);
    win::SetTextColor(dc, fore);
    win::ExtTextOutA(dc, x, y, win::ETO_OPAQUE | win::ETO_CLIPPED, &part, text,
                     static_cast<win::UINT>(length), nullptr);
  };
  drawPart({client.left, client.top, split, client.bottom}, done, left);
  drawPart({split, client.top, client.right, client.bottom}, left, done);
  win::EndPaint(hwnd, &ps);
}

void Set(win::HWND hwnd, int offset, win::WPARAM value) {
  if (Word(hwnd, offset) == static_cast<int>(value)) return;
  win::SetWindowLongPtrA(hwnd, offset, static_cast<win::LONG_PTR>(value));
  win::InvalidateRect(hwnd, nullptr, win::FALSE);
}

}  // namespace

win::LRESULT MeterWndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam) {
  switch (message) {
    case kSetRange:
      Set(hwnd, kRangeWord, wParam);
      return 0;
    case kSetPosition:
      Set(hwnd, kPositionWord, wParam);
      return 0;
    case win::WM_PAINT:
      Paint(hwnd);
      return 0;
    case win::WM_ERASEBKGND:
      return 1;  // the paint covers the whole meter
    default:
      return win::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace progbar

// Loading the library registers the class and unloading it takes the class away, as the
// library's entry and exit did on DOS-era Windows.
__attribute__((constructor)) static void RegisterMeterClass() {
  win::WNDCLASSA wc{};
  wc.style = win::CS_HREDRAW | win::CS_VREDRAW;
  wc.lpfnWndProc = &progbar::MeterWndProc;
  wc.cbWndExtra = 2 * static_cast<int>(sizeof(win::LONG_PTR));
  wc.lpszClassName = progbar::kMeterClass;
  win::RegisterClassA(&wc);
}

__attribute__((destructor)) static void UnregisterMeterClass() {
  win::UnregisterClassA(progbar::kMeterClass, nullptr);
}
