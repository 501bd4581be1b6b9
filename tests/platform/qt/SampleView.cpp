#include "tests/platform/qt/SampleView.h"

#include <algorithm>
#include <cstring>

namespace sample {

using namespace win;

namespace {

void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA frame;
  frame.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_NCCREATE)
      SetWindowLongA(
          h, GWL_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams));
    auto* view = reinterpret_cast<SampleView*>(GetWindowLongA(h, GWL_USERDATA));
    if (view && m == WM_SIZE && IsWindow(view->Text()))
      MoveWindow(view->Text(), 0, 0, LOWORD(static_cast<std::uintptr_t>(l)),
                 HIWORD(static_cast<std::uintptr_t>(l)), TRUE);
    if (view && m == WM_SETFOCUS && IsWindow(view->Text())) SetFocus(view->Text());
    return DefWindowProcA(h, m, w, l);
  };
  frame.lpszClassName = "SampleFrame";
  frame.hbrBackground = HandleFromValue<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassA(&frame);
  WNDCLASSA text;
  text.style = CS_DBLCLKS;
  text.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_NCCREATE)
      SetWindowLongA(
          h, GWL_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams));
    auto* view = reinterpret_cast<SampleView*>(GetWindowLongA(h, GWL_USERDATA));
    return view ? view->OnTextProc(h, m, w, l) : DefWindowProcA(h, m, w, l);
  };
  text.hCursor = LoadCursorA(nullptr, IDC_IBEAM);
  text.lpszClassName = "SampleText";
  RegisterClassA(&text);
}

}  // namespace

COLORREF SampleView::LineColor(int line) {
  static const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 140, 0), RGB(0, 0, 220),
                                    RGB(160, 0, 160)};
  return colors[line % 4];
}

SampleView::SampleView(int visibleLines, int columns, int documentLines) {
  RegisterClasses();
  for (int i = 0; i < documentLines; ++i) {
    std::string line = "Line " + std::to_string(i + 1) + ":";
    while (static_cast<int>(line.size()) < columns - 8) line += " text";
    lines_.push_back(line);
  }
  LOGFONTA lf;
  lf.lfHeight = 16;
  std::strcpy(lf.lfFaceName, "Courier");
  font_ = CreateFontIndirectA(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteDC(dc);
  charWidth_ = tm.tmAveCharWidth;
  lineHeight_ = tm.tmHeight;
  int width = columns * charWidth_ + 2 + 16, height = visibleLines * lineHeight_ + 2;
  frame_ = CreateWindowExA(0, "SampleFrame", "Sample", WS_OVERLAPPEDWINDOW, 0, 0, width, height,
                           nullptr, nullptr, nullptr, this);
  text_ = CreateWindowExA(0, "SampleText", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0,
                          width, height, frame_, HandleFromValue<HMENU>(1), nullptr, this);
  ShowWindow(frame_, SW_SHOW);
  SetFocus(text_);
}

SampleView::~SampleView() {
  DestroyWindow(frame_);
  DeleteObject(font_);
}

LRESULT SampleView::OnTextProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!text_) text_ = hwnd;  // messages arrive before CreateWindowExA returns
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every row is drawn opaquely
    case WM_SIZE:
      SetScrollRange(hwnd, SB_VERT, 0,
                     std::max(0, static_cast<int>(lines_.size()) - VisibleLines()), TRUE);
      return 0;
    case WM_SETFOCUS:
      CreateCaret(hwnd, nullptr, 2, lineHeight_);
      PlaceCaret();
      ShowCaret(hwnd);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      return 0;
    case WM_KEYDOWN:
      keyDownData_.push_back(static_cast<DWORD>(lParam));
      if (wParam == VK_DOWN) {
        caretLine_ = std::min(caretLine_ + 1, static_cast<int>(lines_.size()) - 1);
        PlaceCaret();
      }
      return 0;
    case WM_CHAR:
      Type(static_cast<int>(wParam));
      return 0;
    case WM_VSCROLL: {
      int page = std::max(1, VisibleLines() - 1);
      switch (LOWORD(wParam)) {
        case SB_LINEUP:
          ScrollTo(top_ - 1);
          break;
        case SB_LINEDOWN:
          ScrollTo(top_ + 1);
          break;
        case SB_PAGEUP:
          ScrollTo(top_ - page);
          break;
        case SB_PAGEDOWN:
          ScrollTo(top_ + page);
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          ScrollTo(HIWORD(wParam));
          break;
        case SB_TOP:
          ScrollTo(0);
          break;
        case SB_BOTTOM:
          ScrollTo(static_cast<int>(lines_.size()));
          break;
        default:
          break;
      }
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

int SampleView::VisibleLines() const {
  RECT rc;
  GetClientRect(text_, &rc);
  return std::max(1, static_cast<int>(rc.bottom) / lineHeight_);
}

void SampleView::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(text_, &ps);
  HGDIOBJ old = SelectObject(dc, font_);
  SetBkColor(dc, RGB(255, 255, 255));
  RECT client;
  GetClientRect(text_, &client);
  int first = ps.rcPaint.top / lineHeight_, last = (ps.rcPaint.bottom - 1) / lineHeight_;
  for (int row = first; row <= last; ++row) {
    int line = top_ + row;
    RECT r{0, row * lineHeight_, client.right, (row + 1) * lineHeight_};
    const std::string* text = line < static_cast<int>(lines_.size()) ? &lines_[line] : nullptr;
    SetTextColor(dc, LineColor(line));
    ExtTextOutA(dc, 0, r.top, ETO_OPAQUE, &r, text ? text->data() : "",
                text ? static_cast<UINT>(text->size()) : 0, nullptr);
  }
  SelectObject(dc, old);
  EndPaint(text_, &ps);
}

void SampleView::InvalidateLine(int line) {
  RECT client;
  GetClientRect(text_, &client);
  int row = line - top_;
  RECT r{0, row * lineHeight_, client.right, (row + 1) * lineHeight_};
  InvalidateRect(text_, &r, FALSE);
}

void SampleView::Type(int ch) {
  std::string& line = lines_[caretLine_];
  caretColumn_ = std::min<int>(caretColumn_, static_cast<int>(line.size()));
  if (ch == 8) {
    if (caretColumn_ > 0) line.erase(static_cast<std::size_t>(--caretColumn_), 1);
  } else if (ch == 13) {
    std::string rest = line.substr(static_cast<std::size_t>(caretColumn_));
    line.erase(static_cast<std::size_t>(caretColumn_));
    lines_.insert(lines_.begin() + caretLine_ + 1, rest);
    ++caretLine_;
    caretColumn_ = 0;
    InvalidateRect(text_, nullptr, FALSE);
  } else if (ch >= 0x20) {
    line.insert(line.begin() + caretColumn_++, static_cast<char>(ch));
  }
  InvalidateLine(caretLine_);
  PlaceCaret();
}

void SampleView::ScrollTo(int top) {
  int limit = std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
  top = std::clamp(top, 0, limit);
  if (top == top_) return;
  int move = top_ - top;
  top_ = top;
  if (std::abs(move) < VisibleLines())
    ScrollWindow(text_, 0, move * lineHeight_, nullptr, nullptr);
  else
    InvalidateRect(text_, nullptr, FALSE);
  SetScrollPos(text_, SB_VERT, top_, TRUE);
  PlaceCaret();
  UpdateWindow(text_);
}

void SampleView::PlaceCaret() {
  SetCaretPos(caretColumn_ * charWidth_, (caretLine_ - top_) * lineHeight_);
}

}  // namespace sample
