/*
 * Sends control notifications and colour requests to the parent window, and draws edges and labels
 * with GDI. Label work rests on one parsing step that removes the '&' marks and remembers which
 * character to underline, so drawing, plain text and mnemonic lookup agree. Measuring a font needs
 * no window: the code makes a memory DC, selects the font, reads the metrics and deletes the DC.
 * Drawing functions work on the caller's DC and put back the pen or clipping they changed, while
 * font selection leaves restoring to the caller.
 */
#include "platform/win/controls/ControlSupport.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/win/controls/Controls.h"
#include "platform/win/controls/ListBoxLink.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Text.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"

namespace win::detail {

// SendMessageA returns after the parent has handled the command, so the parent's handler may
// already have changed the control when this returns. A control without a parent sends nothing.
void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (!parent) return;
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(control)), code),
               reinterpret_cast<LPARAM>(control));
}

HBRUSH ControlColor(HWND control, HDC dc, UINT message) {
  HWND parent = GetParent(control);
  if (parent) {
    LRESULT answer = SendMessageA(parent, message, reinterpret_cast<WPARAM>(dc),
                                  reinterpret_cast<LPARAM>(control));
    // A nonzero answer is the parent's brush, and whatever colours the parent set on the DC are
    // then left alone.
    if (answer) return reinterpret_cast<HBRUSH>(answer);
  }
  bool field = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  int background = field                             ? COLOR_WINDOW
                   : message == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR
                                                     : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(field ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(background));
  // This is a shared system brush, so callers must not delete it.
  return GetSysColorBrush(background);
}

namespace {

// LineTo leaves out the end point, so callers pass an end one pixel beyond the last one they want
// drawn.
void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  // The pen has to leave the DC before it is deleted, because GDI objects must not be deleted
  // while selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

struct Run {
  std::string text;
  int underline = -1;  // index in text of the mnemonic character
};

// With prefix set, "A&&B&C" becomes "A&BC" with underline 3: the doubled mark adds one '&', and
// the single one records the length of "A&B". Only the first mnemonic is recorded, and a lone '&'
// at the very end stays as text.
Run Strip(const std::string& text, bool prefix) {
  Run run;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (prefix && text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && run.underline < 0) run.underline = static_cast<int>(run.text.size());
    }
    run.text += text[i];
  }
  return run;
}

int Width(HDC dc, const std::string& s) {
  SIZE size;
  GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
  return size.cx;
}

}  // namespace

void DrawEdge3D(HDC dc, const RECT& r, bool sunken) {
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  if (sunken) {
    // This line stops one pixel short of the top corner, which the next line fills.
    Line(dc, r.left, r.bottom - 1, r.left, r.top, dark);
    Line(dc, r.left, r.top, r.right, r.top, dark);
    Line(dc, r.right - 1, r.top + 1, r.right - 1, r.bottom, light);
    Line(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1, light);
    return;
  }
  Line(dc, r.left, r.bottom - 1, r.left, r.top, light);
  Line(dc, r.left, r.top, r.right - 1, r.top, light);
  Line(dc, r.right - 1, r.top, r.right - 1, r.bottom, frame);
  Line(dc, r.left, r.bottom - 1, r.right - 1, r.bottom - 1, frame);
  // The raised edge has a second, darker line one pixel inside the frame on the right and bottom,
  // which gives it depth.
  Line(dc, r.right - 2, r.top + 1, r.right - 2, r.bottom - 1, dark);
  Line(dc, r.left + 1, r.bottom - 2, r.right - 2, r.bottom - 2, dark);
}

int DrawLabel(HDC dc, const std::string& text, const RECT& rect, int align, bool vcenter,
              bool prefix, bool wrap) {
  Run whole = Strip(text, prefix);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  int lineHeight = tm.tmHeight > 0 ? tm.tmHeight : 1;
  int width = rect.right - rect.left;
  // Break into lines at line feeds and, when wrapping, at the last blank that fits.
  struct Piece {
    std::size_t start, length;
  };
  std::vector<Piece> lines;
  std::size_t start = 0;
  const std::string& s = whole.text;
  while (start <= s.size()) {
    std::size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    std::size_t lineEnd = end;
    if (wrap) {
      // Each pass drops the last word until the rest fits. If "one two three" has room for seven
      // characters, the break falls at index 7, giving "one two", and the next line starts at 8.
      while (lineEnd > start && Width(dc, s.substr(start, lineEnd - start)) > width) {
        std::size_t blank = s.rfind(' ', lineEnd - 1);
        // A single word wider than the rectangle stays whole and is cut off by the clipping below.
        if (blank == std::string::npos || blank <= start) break;
        lineEnd = blank;
      }
    }
    std::size_t length = lineEnd - start;
    if (length > 0 && s[start + length - 1] == '\r') --length;
    lines.push_back({start, length});
    if (lineEnd < end) {
      start = lineEnd + 1;  // the blank the line broke at
      continue;
    }
    // Empty text, or text ending in a line feed, still adds one empty line before the loop ends
    // here.
    if (end == s.size()) break;
    start = end + 1;
  }
  int total = static_cast<int>(lines.size()) * lineHeight;
  int y = vcenter ? rect.top + (rect.bottom - rect.top - lineHeight) / 2 : rect.top;
  int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  for (const Piece& line : lines) {
    std::string piece = s.substr(line.start, line.length);
    int w = Width(dc, piece);
    int x = align == 1 ? rect.left + (width - w) / 2 : align == 2 ? rect.right - w : rect.left;
    TextOutA(dc, x, y, piece.data(), static_cast<int>(piece.size()));
    // The underline index counts from the start of the whole text, so it is made relative to this
    // line and drawn only where it falls inside.
    int u = whole.underline - static_cast<int>(line.start);
    if (u >= 0 && u < static_cast<int>(line.length)) {
      int ux = x + Width(dc, piece.substr(0, u));
      int uw = Width(dc, piece.substr(u, 1));
      Line(dc, ux, y + tm.tmAscent + 1, ux + uw, y + tm.tmAscent + 1, GetTextColor(dc));
    }
    y += lineHeight;
  }
  RestoreDC(dc, saved);
  return total;
}

std::string LabelText(const std::string& text) { return Strip(text, true).text; }

char MnemonicOf(const std::string& text) {
  // The cast to unsigned char matters because tolower is undefined for negative values, which
  // bytes above 127 may be.
  Run run = Strip(text, true);
  if (run.underline < 0) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(run.text[run.underline])));
}

HGDIOBJ SelectControlFont(HDC dc, HFONT font) {
  return SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

// The result is at least 1, so callers can divide by it.
int LineHeightOf(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectControlFont(dc, font);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  DeleteDC(dc);
  return tm.tmHeight > 0 ? tm.tmHeight : 16;
}

}  // namespace win::detail

namespace win::detail {

SIZE FontBaseUnits(HFONT font) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC dc = CreateCompatibleDC(nullptr);
  SelectControlFont(dc, font);
  SIZE size;
  GetTextExtentPoint32A(dc, kLetters, 52, &size);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  DeleteDC(dc);
  // Dividing by 26, adding one and halving gives the average width of the 52 letters, rounded to
  // the nearest: a total of 338 gives 13, then 14 / 2 = 7.
  return SIZE{std::max<LONG>(1, (size.cx / 26 + 1) / 2), std::max<LONG>(1, tm.tmHeight)};
}

}  // namespace win::detail
