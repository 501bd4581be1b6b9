// "EDIT": single-line and multi-line fields of Windows-1252 bytes. The text is the window's
// own text, so GetWindowText reads it directly.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/backend/BackendCalls.h"
#include "platform/win/caret/Caret.h"
#include "platform/win/clipboard/Clipboard.h"
#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Text.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail {

namespace {

// Pixels kept free at each side of the text. A client width of 100 therefore leaves 96 for text,
// and painting, caret placement and hit testing must all use the same value.
constexpr int kMargin = 2;
// The limit in bytes until EM_LIMITTEXT changes it. It is checked when text is inserted at the
// selection, not when WM_SETTEXT replaces everything.
constexpr std::size_t kDefaultLimit = 30000;

// Positions are byte offsets into the window's text, which is stored elsewhere, so code that
// replaces the text must also bring these offsets back into range.
struct EditState {
  // Null means the GUI font. The font belongs to whoever sent WM_SETFONT and is not deleted here.
  HFONT font = nullptr;
  std::size_t limit = kDefaultLimit;
  // The end of the selection that stays put while the caret moves. It may lie on either side of
  // the caret, and equal values mean that nothing is selected.
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::size_t firstColumn = 0;  // single line: the first byte shown
  int firstLine = 0;            // multi-line: the first line shown
  bool modified = false;
  bool focused = false;
  // True from a button press until its release, while mouse moves extend the selection.
  bool tracking = false;
  bool settingText = false;
};

// One table serves all edit windows and is built on first use.
ControlStates<EditState>& States() {
  static ControlStates<EditState> states;
  return states;
}

// Read from the window each time, so a change by EM_SETREADONLY takes effect at once.
DWORD StyleOf(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w ? w->style : 0;
}

// A reference to the window's own string, so writing through it changes what the window reports as
// its text. The handle must belong to a live window.
std::string& TextOf(HWND hwnd) { return Find(hwnd)->text; }

// The mask has one '*' per byte, so offsets into the shown text and the real text stay
// interchangeable.
std::string Shown(HWND hwnd, const std::string& text) {
  if (StyleOf(hwnd) & ES_PASSWORD) return std::string(text.size(), '*');
  return text;
}

// Uses its own memory DC, so it can measure outside painting, for instance while handling keys or
// the mouse.
int TextWidth(HFONT font, const std::string& s) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectControlFont(dc, font);
  SIZE size;
  GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
  DeleteDC(dc);
  return size.cx;
}

// Lines of a multi-line text as [start, end) byte ranges, CR LF and LF ending a line.
std::vector<std::pair<std::size_t, std::size_t>> Lines(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  std::size_t start = 0;
  // There is always at least one range. "ab\r\ncd" gives [0, 2) and [4, 6), empty text gives [0,
  // 0), and a final line feed adds an empty last line.
  for (;;) {
    std::size_t nl = text.find('\n', start);
    if (nl == std::string::npos) {
      lines.push_back({start, text.size()});
      return lines;
    }
    // Checking nl > start keeps the look back inside this line and avoids index -1 when the text
    // begins with a line feed.
    std::size_t end = nl > start && text[nl - 1] == '\r' ? nl - 1 : nl;
    lines.push_back({start, end});
    start = nl + 1;
  }
}

int LineOf(const std::vector<std::pair<std::size_t, std::size_t>>& lines, std::size_t pos) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (pos <= lines[i].second) return static_cast<int>(i);
  return static_cast<int>(lines.size()) - 1;
}

// The byte nearest to x pixels into a line's shown text.
std::size_t ColumnAt(HWND hwnd, HFONT font, const std::string& line, int x) {
  std::string shown = Shown(hwnd, line);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    int left = TextWidth(font, shown.substr(0, i));
    int right = TextWidth(font, shown.substr(0, i + 1));
    // The split is at the middle of each character. If one spans 10 to 18, x = 13 lands before it
    // and x = 14 after it.
    if (x < (left + right) / 2) return i;
  }
  return shown.size();
}

void Notify(HWND hwnd, WORD code) { NotifyParent(hwnd, code); }

// Scrolls the text so the caret position is visible, then moves the system caret there. Scrolling
// happens without the focus too, but the system caret is moved only while this field has it,
// because that caret is shared with other windows.
void PlaceCaret(HWND hwnd) {
  EditState& s = States().Of(hwnd);
  const std::string& text = TextOf(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  int lineHeight = LineHeightOf(s.font);
  if (StyleOf(hwnd) & ES_MULTILINE) {
    auto lines = Lines(text);
    int line = LineOf(lines, s.caret);
    // Counts whole lines: a height of 100 with 16-pixel lines gives 96 / 16 = 6. The minimum of 1
    // keeps the scrolling below working in a very low field.
    int visible = std::max(1, (rc.bottom - 2 * kMargin) / lineHeight);
    if (line < s.firstLine) s.firstLine = line;
    if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
    std::string before = text.substr(lines[line].first, s.caret - lines[line].first);
    if (s.focused)
      SetCaretPos(kMargin + TextWidth(s.font, Shown(hwnd, before)),
                  kMargin + (line - s.firstLine) * lineHeight);
    return;
  }
  // Keep the caret inside the field, scrolling a quarter of the width at a time.
  int width = rc.right - 2 * kMargin;
  if (s.caret < s.firstColumn) s.firstColumn = s.caret;
  // Each step skips a quarter of the bytes between the first shown byte and the caret, so 40 bytes
  // give a step of 10. The minimum of 1 guarantees that the loop ends.
  while (s.firstColumn < s.caret &&
         TextWidth(s.font, Shown(hwnd, text.substr(s.firstColumn, s.caret - s.firstColumn))) >
             width)
    s.firstColumn += std::max<std::size_t>(1, (s.caret - s.firstColumn) / 4);
  if (s.focused) {
    std::string before = Shown(hwnd, text.substr(s.firstColumn, s.caret - s.firstColumn));
    // Paint uses the same formula for the text's top, and the two must stay equal or the caret
    // will not line up.
    int y = std::max(0, (rc.bottom - lineHeight) / 2);
    SetCaretPos(kMargin + TextWidth(s.font, before), y);
  }
}

// The FALSE asks for no background erase, since Paint fills the whole client area itself. Painting
// comes later, so it sees any scrolling that PlaceCaret does after the invalidation.
void Changed(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  PlaceCaret(hwnd);
}

// Puts the two ends in order, as the anchor may come after the caret.
std::pair<std::size_t, std::size_t> Selection(const EditState& s) {
  return {std::min(s.anchor, s.caret), std::max(s.anchor, s.caret)};
}

// Replaces the selection with the text; answers false (and beeps) when nothing could go in.
bool ReplaceSelection(HWND hwnd, std::string insert, bool typed) {
  EditState& s = States().Of(hwnd);
  DWORD style = StyleOf(hwnd);
  std::string& text = TextOf(hwnd);
  auto [from, to] = Selection(s);
  if (style & ES_UPPERCASE)
    for (char& c : insert) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (style & ES_LOWERCASE)
    for (char& c : insert) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A single-line field keeps only what precedes the first line break: "a\r\nb" inserts "a".
  if (!(style & ES_MULTILINE)) {
    std::size_t cut = insert.find_first_of("\r\n");
    if (cut != std::string::npos) insert.resize(cut);
  }
  // The selected bytes are about to go, so they count as room. With a limit of 10, 9 bytes of text
  // and 3 selected, room is 10 - 6 = 4. The inner min stops the unsigned subtraction from wrapping
  // when the text is already over the limit.
  std::size_t room = s.limit - std::min(s.limit, text.size() - (to - from));
  bool full = insert.size() > room;
  // Text that is too long goes in partly, up to the limit, and the parent still gets EN_MAXTEXT.
  if (full) insert.resize(room);
  // A single-line field that does not scroll takes only what fits in its width.
  if (typed && !(style & (ES_MULTILINE | ES_AUTOHSCROLL)) && !insert.empty()) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    std::string after = text.substr(0, from) + insert + text.substr(to);
    // Measures the whole resulting text as it would be shown, so a password field is judged by the
    // width of its asterisks.
    if (TextWidth(s.font, Shown(hwnd, after)) > rc.right - 2 * kMargin) {
      insert.clear();
      full = true;
    }
  }
  if (full) {
    MessageBeep(MB_OK);
    Notify(hwnd, EN_MAXTEXT);
  }
  // With nothing to insert and nothing to remove, the modified flag stays as it is and no change
  // is announced.
  if (insert.empty() && from == to) return !full;
  text.replace(from, to - from, insert);
  // The text, caret and flag are all settled before the first notification, because the parent
  // handles it at once and may query or change the field.
  s.anchor = s.caret = from + insert.size();
  s.modified = true;
  Notify(hwnd, EN_UPDATE);
  Changed(hwnd);
  Notify(hwnd, EN_CHANGE);
  return true;
}

void Copy(HWND hwnd) {
  EditState& s = States().Of(hwnd);
  auto [from, to] = Selection(s);
  // A password field never puts its real text on the clipboard.
  if (from == to || (StyleOf(hwnd) & ES_PASSWORD)) return;
  if (!OpenClipboard(hwnd)) return;
  // Emptying makes this window the clipboard's owner, which has to happen before data is placed
  // there.
  EmptyClipboard();
  std::string piece = TextOf(hwnd).substr(from, to - from);
  // GHND zeroes the block, so the extra byte already serves as the terminator that CF_TEXT needs.
  HGLOBAL memory = GlobalAlloc(GHND, piece.size() + 1);
  if (auto* bytes = static_cast<char*>(GlobalLock(memory))) {
    std::memcpy(bytes, piece.data(), piece.size());
    GlobalUnlock(memory);
    // Once SetClipboardData accepts the block it belongs to the system, so it is not freed here.
    SetClipboardData(CF_TEXT, memory);
  }
  CloseClipboard();
}

void Paste(HWND hwnd) {
  if (!OpenClipboard(hwnd)) return;
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (auto* bytes = static_cast<const char*>(GlobalLock(data))) {
      // The data may come from another program and lack a terminator, so the search for one stops
      // at the size of the block.
      text.assign(bytes, strnlen(bytes, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  // The bytes were copied out above because the handle can't be relied on after closing. Closing
  // before the insertion leaves the clipboard free for a parent that opens it while handling the
  // notifications.
  CloseClipboard();
  if (!text.empty()) ReplaceSelection(hwnd, text, false);
}

void MoveCaret(HWND hwnd, std::size_t to, bool extend) {
  EditState& s = States().Of(hwnd);
  // Clamping here lets callers pass a position past the end, as the Right key does with caret + 1.
  s.caret = std::min(to, TextOf(hwnd).size());
  // Keeping the anchor is what extends a selection; moving it along with the caret drops the
  // selection.
  if (!extend) s.anchor = s.caret;
  Changed(hwnd);
}

bool ReadOnly(HWND hwnd) { return (StyleOf(hwnd) & ES_READONLY) != 0; }

bool InCombo(HWND hwnd) {
  WindowObject* p = Find(GetParent(hwnd));
  // Compares the procedure of the parent's class, so a combo box whose own window procedure was
  // replaced is still recognised.
  return p && p->windowClass->proc == ComboBoxProc;
}

void KeyDown(HWND hwnd, WPARAM key) {
  EditState& s = States().Of(hwnd);
  const std::string& text = TextOf(hwnd);
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  bool multiline = (StyleOf(hwnd) & ES_MULTILINE) != 0;
  switch (key) {
    case VK_LEFT:
      // Without Shift, an arrow key first collapses a selection to its end on that side: with 2 to
      // 6 selected, Left goes to 2 and Right to 6.
      if (!shift && s.anchor != s.caret)
        MoveCaret(hwnd, Selection(s).first, false);
      else
        MoveCaret(hwnd, s.caret > 0 ? s.caret - 1 : 0, shift);
      break;
    case VK_RIGHT:
      if (!shift && s.anchor != s.caret)
        MoveCaret(hwnd, Selection(s).second, false);
      else
        MoveCaret(hwnd, s.caret + 1, shift);
      break;
    case VK_HOME:
    case VK_END: {
      if (!multiline || ctrl) {
        MoveCaret(hwnd, key == VK_HOME ? 0 : text.size(), shift);
        break;
      }
      auto lines = Lines(text);
      auto line = lines[LineOf(lines, s.caret)];
      MoveCaret(hwnd, key == VK_HOME ? line.first : line.second, shift);
      break;
    }
    case VK_UP:
    case VK_DOWN: {
      if (!multiline) break;
      auto lines = Lines(text);
      int line = LineOf(lines, s.caret);
      int target = line + (key == VK_UP ? -1 : 1);
      if (target < 0 || target >= static_cast<int>(lines.size())) break;
      // Up and Down keep the pixel position, not the byte count, so the caret stays in the same
      // place in a proportional font. It is measured afresh on each key, so passing through a
      // short line loses the original column.
      int x = TextWidth(s.font,
                        Shown(hwnd, text.substr(lines[line].first, s.caret - lines[line].first)));
      std::string t = text.substr(lines[target].first, lines[target].second - lines[target].first);
      MoveCaret(hwnd, lines[target].first + ColumnAt(hwnd, s.font, t, x), shift);
      break;
    }
    case VK_DELETE: {
      if (ReadOnly(hwnd)) break;
      // Shift+Delete cuts, so the copy must come before the deletion.
      if (shift) {
        Copy(hwnd);
        ReplaceSelection(hwnd, "", false);
        break;
      }
      if (s.anchor == s.caret) {
        if (s.caret >= text.size()) break;
        // A CR LF pair goes as one unit, so no half of a line break is left behind. Moving the
        // anchor over it turns the deletion into an ordinary replacement of the selection.
        std::size_t n = text.compare(s.caret, 2, "\r\n") == 0 ? 2 : 1;
        s.anchor = s.caret + n;
      }
      ReplaceSelection(hwnd, "", false);
      break;
    }
    case VK_INSERT:
      if (ctrl) Copy(hwnd);
      if (shift && !ReadOnly(hwnd)) Paste(hwnd);
      break;
    default:
      break;
  }
}

void Character(HWND hwnd, WPARAM code) {
  EditState& s = States().Of(hwnd);
  auto ch = static_cast<unsigned char>(code);
  switch (ch) {
    case 3:  // Ctrl+C
      Copy(hwnd);
      return;
    case 22:  // Ctrl+V
      if (!ReadOnly(hwnd)) Paste(hwnd);
      return;
    case 24:  // Ctrl+X
      if (ReadOnly(hwnd)) return;
      Copy(hwnd);
      ReplaceSelection(hwnd, "", false);
      return;
    default:
      break;
  }
  if (ReadOnly(hwnd)) {
    // Beeps for characters and Backspace, which would have changed the text; other control codes
    // are ignored silently.
    if (ch >= 0x20 || ch == 8) MessageBeep(MB_OK);
    return;
  }
  bool multiline = (StyleOf(hwnd) & ES_MULTILINE) != 0;
  if (ch == 8) {
    if (s.anchor == s.caret) {
      if (s.caret == 0) return;
      const std::string& text = TextOf(hwnd);
      // The mirror of Delete: with the caret just after CR LF, the anchor goes back 2 bytes and
      // both disappear together.
      std::size_t n = s.caret >= 2 && text.compare(s.caret - 2, 2, "\r\n") == 0 ? 2 : 1;
      s.anchor = s.caret - n;
    }
    ReplaceSelection(hwnd, "", false);
    return;
  }
  // Enter arrives as a lone CR and is stored as the CR LF pair that Delete and Backspace remove as
  // one.
  if (ch == '\r' && multiline) {
    ReplaceSelection(hwnd, "\r\n", true);
    return;
  }
  if (ch == '\t' && multiline) {
    ReplaceSelection(hwnd, "\t", true);
    return;
  }
  // Drops the remaining control codes, including Enter and Tab in a single-line field.
  if (ch < 0x20 || ch == 0x7F) return;
  // Only typed characters are checked, so pasted text can still bring in other characters.
  if ((StyleOf(hwnd) & ES_NUMBER) && !std::isdigit(ch)) {
    MessageBeep(MB_OK);
    return;
  }
  ReplaceSelection(hwnd, std::string(1, static_cast<char>(ch)), true);
}

std::size_t PositionAt(HWND hwnd, POINT p) {
  EditState& s = States().Of(hwnd);
  const std::string& text = TextOf(hwnd);
  if (StyleOf(hwnd) & ES_MULTILINE) {
    auto lines = Lines(text);
    // While the mouse is captured, y can lie above the field; the max then keeps the first visible
    // line. With firstLine 3, y 40 and 16-pixel lines, the result is 3 + 38 / 16 = 5.
    int line = s.firstLine + std::max(0, p.y - kMargin) / LineHeightOf(s.font);
    // A point below the text counts as being on the last line.
    line = std::min(line, static_cast<int>(lines.size()) - 1);
    std::string t = text.substr(lines[line].first, lines[line].second - lines[line].first);
    return lines[line].first + ColumnAt(hwnd, s.font, t, p.x - kMargin);
  }
  // ColumnAt counts from the first shown byte, so firstColumn is added back to get an offset into
  // the whole text.
  return s.firstColumn + ColumnAt(hwnd, s.font, text.substr(s.firstColumn), p.x - kMargin);
}

// Draws the whole line in normal colours and then paints the selected part over it.
void PaintLine(HDC dc, HWND hwnd, const std::string& text, std::size_t start, std::size_t end,
               int x, int y, int lineHeight, std::size_t selFrom, std::size_t selTo) {
  std::string shown = Shown(hwnd, text.substr(start, end - start));
  TextOutA(dc, x, y, shown.data(), static_cast<int>(shown.size()));
  // Cuts the selection down to this line: for bytes 10 to 20 and a selection of 5 to 14, bytes 10
  // to 14 are highlighted. An empty overlap leaves the line plain.
  std::size_t a = std::max(selFrom, start), b = std::min(selTo, end);
  if (a >= b) return;
  EditState& s = States().Of(hwnd);
  int left = x + TextWidth(s.font, shown.substr(0, a - start));
  int right = x + TextWidth(s.font, shown.substr(0, b - start));
  std::string piece = shown.substr(a - start, b - a);
  COLORREF text0 = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  COLORREF back0 = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  int mode0 = SetBkMode(dc, OPAQUE);
  RECT band{left, y, right, y + lineHeight};
  ExtTextOutA(dc, left, y, ETO_OPAQUE, &band, piece.data(), static_cast<UINT>(piece.size()),
              nullptr);
  // The next line is drawn on the same DC, so its colours and mode must be put back.
  SetBkMode(dc, mode0);
  SetBkColor(dc, back0);
  SetTextColor(dc, text0);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  EditState& s = States().Of(hwnd);
  DWORD style = StyleOf(hwnd);
  const std::string& text = TextOf(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  bool grey = !IsWindowEnabled(hwnd) || (style & ES_READONLY);
  HBRUSH brush = ControlColor(hwnd, dc, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  // Fills the entire client area, which is why WM_ERASEBKGND does nothing.
  FillRect(dc, &rc, brush);
  HGDIOBJ old = SelectControlFont(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  // This must follow ControlColor, which may set the text colour itself and would undo the grey.
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  int lineHeight = LineHeightOf(s.font);
  auto [selFrom, selTo] = Selection(s);
  // Only the highlight is dropped by using an empty range; the stored selection returns with the
  // focus.
  if (!s.focused && !(style & ES_NOHIDESEL)) selFrom = selTo = 0;
  IntersectClipRect(dc, kMargin - 1, 0, rc.right - kMargin + 1, rc.bottom);
  if (style & ES_MULTILINE) {
    auto lines = Lines(text);
    int y = kMargin;
    // Starts at the first scrolled line and stops once a line would begin below the field, so a
    // partly visible last line is still drawn.
    for (std::size_t i = static_cast<std::size_t>(s.firstLine); i < lines.size() && y < rc.bottom;
         ++i, y += lineHeight)
      PaintLine(dc, hwnd, text, lines[i].first, lines[i].second, kMargin, y, lineHeight, selFrom,
                selTo);
  } else {
    int y = std::max(0, (rc.bottom - lineHeight) / 2);
    PaintLine(dc, hwnd, text, s.firstColumn, text.size(), kMargin, y, lineHeight, selFrom, selTo);
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      States().Of(hwnd);
      return 0;
    case WM_NCDESTROY:
      States().Drop(hwnd);
      return 0;
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      const MSG* msg = reinterpret_cast<const MSG*>(lParam);
      // Enter is claimed only when the caller passes that very key message and both styles are
      // set; otherwise a dialog can use it for its default button.
      if ((StyleOf(hwnd) & ES_MULTILINE) && (StyleOf(hwnd) & ES_WANTRETURN) && msg &&
          msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        code |= DLGC_WANTALLKEYS;
      // While its combo box is dropped, Enter and Esc close the list.
      if (InCombo(hwnd) && SendMessageA(GetParent(hwnd), CB_GETDROPPEDSTATE, 0, 0))
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) Changed(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
      EditState& s = States().Of(hwnd);
      // The old offsets could lie beyond the end of the new text, so they are reset before Changed
      // measures with them.
      s.anchor = s.caret = 0;
      s.firstColumn = 0;
      s.firstLine = 0;
      s.modified = false;
      Notify(hwnd, EN_UPDATE);
      Changed(hwnd);
      Notify(hwnd, EN_CHANGE);
      return r;
    }
    case EM_GETSEL: {
      auto [from, to] = Selection(States().Of(hwnd));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
      // The packed answer has 16 bits per end and stops at 65535, so a position of 70000 is exact
      // only through the pointers.
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<std::size_t>(from, 0xFFFF)),
                                           static_cast<WORD>(std::min<std::size_t>(to, 0xFFFF))));
    }
    case EM_SETSEL: {
      EditState& s = States().Of(hwnd);
      std::size_t size = TextOf(hwnd).size();
      auto start = static_cast<std::intptr_t>(wParam), end = static_cast<std::intptr_t>(lParam);
      if (start == -1) {
        s.anchor = s.caret;  // removes the selection, the caret stays
      } else {
        // A negative end means the end of the text, so 0 and -1 select everything. A start beyond
        // the end is allowed and leaves the caret at the front of the selection.
        s.anchor = start < 0 ? size : std::min<std::size_t>(static_cast<std::size_t>(start), size);
        s.caret = end < 0 ? size : std::min<std::size_t>(static_cast<std::size_t>(end), size);
      }
      Changed(hwnd);
      return 0;
    }
    case EM_REPLACESEL:
      // There is no read-only test here, unlike for WM_CUT, WM_PASTE and WM_CLEAR, so a program
      // can still change a read-only field. A null pointer just deletes the selection.
      ReplaceSelection(hwnd, lParam ? reinterpret_cast<LPCSTR>(lParam) : "", false);
      return 0;
    case EM_LIMITTEXT:
      // Zero asks for the largest limit, not for an empty field.
      States().Of(hwnd).limit = wParam ? static_cast<std::size_t>(wParam) : 0x7FFFFFFE;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(States().Of(hwnd).limit);
    case EM_GETMODIFY:
      return States().Of(hwnd).modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      States().Of(hwnd).modified = wParam != 0;
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(Lines(TextOf(hwnd)).size());
    case EM_SETREADONLY: {
      WindowObject* w = Find(hwnd);
      if (wParam)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      InvalidateRect(hwnd, nullptr, FALSE);
      return TRUE;
    }
    case WM_CUT:
      if (!ReadOnly(hwnd)) {
        Copy(hwnd);
        ReplaceSelection(hwnd, "", false);
      }
      return 0;
    case WM_COPY:
      Copy(hwnd);
      return 0;
    case WM_PASTE:
      if (!ReadOnly(hwnd)) Paste(hwnd);
      return 0;
    case WM_CLEAR:
      if (!ReadOnly(hwnd)) ReplaceSelection(hwnd, "", false);
      return 0;
    case WM_SETFOCUS: {
      EditState& s = States().Of(hwnd);
      // Must be set before PlaceCaret, which positions the system caret only for a focused field.
      // The caret must also exist by then, hence the order of the calls below.
      s.focused = true;
      CreateCaret(hwnd, nullptr, 1, LineHeightOf(s.font));
      PlaceCaret(hwnd);
      ShowCaret(hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(hwnd, EN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS: {
      EditState& s = States().Of(hwnd);
      s.focused = false;
      DestroyCaret();
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(hwnd, EN_KILLFOCUS);
      return 0;
    }
    case WM_KEYDOWN:
      // These keys drive the list, so the combo box gets them instead of the text. Enter and Esc
      // are passed on only while the list is open.
      if (InCombo(hwnd) && (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR ||
                            wParam == VK_NEXT || wParam == VK_F4 ||
                            ((wParam == VK_RETURN || wParam == VK_ESCAPE) &&
                             SendMessageA(GetParent(hwnd), CB_GETDROPPEDSTATE, 0, 0)))) {
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
      }
      KeyDown(hwnd, wParam);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt with Up or Down arrives as a system key and also goes to the combo box.
      if (InCombo(hwnd) && (wParam == VK_UP || wParam == VK_DOWN)) {
        SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return 0;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_CHAR:
      Character(hwnd, wParam);
      return 0;
    case WM_LBUTTONDOWN: {
      EditState& s = States().Of(hwnd);
      // Taking the focus runs the WM_SETFOCUS case first, so the system caret exists when
      // MoveCaret places it.
      SetFocus(hwnd);
      s.tracking = true;
      // Capture keeps mouse moves and the release coming when the pointer leaves the field during
      // a drag.
      SetCapture(hwnd);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      MoveCaret(hwnd, PositionAt(hwnd, p), GetKeyState(VK_SHIFT) < 0);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      // A double click selects the word under the pointer.
      EditState& s = States().Of(hwnd);
      const std::string& text = TextOf(hwnd);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      std::size_t at = PositionAt(hwnd, p), from = at, to = at;
      // Blanks and tabs separate words, while punctuation belongs to them. In "ab cd", a position
      // of 2 selects "ab", because the search also looks backwards.
      auto word = [&](std::size_t i) { return text[i] != ' ' && text[i] != '\t'; };
      while (from > 0 && word(from - 1)) --from;
      while (to < text.size() && word(to)) ++to;
      s.anchor = from;
      s.caret = to;
      Changed(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE: {
      // Find is used because a mouse move should not create a state record, as Of would.
      EditState* s = States().Find(hwnd);
      if (!s || !s->tracking) return 0;
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      MoveCaret(hwnd, PositionAt(hwnd, p), true);
      return 0;
    }
    case WM_LBUTTONUP: {
      EditState* s = States().Find(hwnd);
      if (s && s->tracking) {
        s->tracking = false;
        ReleaseCapture();
      }
      return 0;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SIZE:
      // A new size changes how much text fits, so the scroll position and the caret are worked out
      // again.
      Changed(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Claims the erase as done, which avoids flicker because Paint fills the background just
      // before drawing the text.
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win::detail
