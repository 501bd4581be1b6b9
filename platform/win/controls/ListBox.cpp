// "LISTBOX" (and "ComboLBox", a combo box's list): items with texts and data, sorted or in
// order, single or extended selection, owner-drawn fixed items, tab stops, scrolling.
#include <strings.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/ListBoxLink.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/dialog/DirectoryListing.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Text.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/scroll/ScrollBar.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail {

namespace {

// One row. Only lists with strings fill text when a row is added; the others put the caller's
// value in data. The selected flag is what drawing and the selection queries read in all selection
// modes, and SetCurrent keeps it in step with ListState::current.
struct Item {
  std::string text;
  std::uintptr_t data = 0;
  bool selected = false;
};

struct ListState {
  HFONT font = nullptr;
  std::vector<Item> items;
  // Insert and LB_DELETESTRING shift it so that it stays with the same item. Multi-select code
  // works from caret and the items' own flags instead.
  int current = -1;  // the selection of a single-selection list
  int caret = 0;     // the item with the focus rectangle
  // Moving without Shift, a Ctrl click and LB_SETSEL for one item all set it again.
  int anchor = 0;    // where an extended selection started
  // Index of the first row shown, not a pixel position.
  int top = 0;
  // 0 means that rows follow the line height of the font.
  int itemHeight = 0;
  // Width in pixels that can be scrolled over; it is set by message and not measured from the
  // texts.
  int horizontalExtent = 0;
  int horizontalOffset = 0;
  std::vector<int> tabStops;  // dialog units
  // Holds back invalidation while false. Scroll bars are still kept up to date.
  bool redraw = true;
  bool focused = false;
  bool tracking = false;
  // The combo box that owns a dropped list, or null for a plain list box. Besides redirecting
  // notifications it changes how presses, hovering and focus behave.
  HWND notifyTarget = nullptr;
};

ControlStates<ListState>& States() {
  static ControlStates<ListState> states;
  return states;
}

// Read afresh on each call, so a changed style counts from the next test on. An unknown window
// yields 0, which makes the style tests false.
DWORD StyleOf(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w ? w->style : 0;
}

bool OwnerDrawn(HWND hwnd) { return (StyleOf(hwnd) & LBS_OWNERDRAWFIXED) != 0; }
// An owner-drawn list without LBS_HASSTRINGS keeps just the caller's value for each item, so text
// search, sorting and typing ahead don't apply to it.
bool HasStrings(HWND hwnd) { return !OwnerDrawn(hwnd) || (StyleOf(hwnd) & LBS_HASSTRINGS); }
bool MultiSelect(HWND hwnd) { return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
int Count(const ListState& s) { return static_cast<int>(s.items.size()); }

HWND Target(HWND hwnd, const ListState& s) {
  return s.notifyTarget ? s.notifyTarget : GetParent(hwnd);
}

// A combo box hears every code, a parent only those of a list with LBS_NOTIFY. The send is
// synchronous: the receiver may query the list before this returns, so callers update the
// selection first.
void Notify(HWND hwnd, WORD code) {
  ListState& s = States().Of(hwnd);
  if (!s.notifyTarget && !(StyleOf(hwnd) & LBS_NOTIFY)) return;
  HWND target = Target(hwnd, s);
  if (!target) return;
  SendMessageA(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(hwnd)), code),
               reinterpret_cast<LPARAM>(hwnd));
}

int ItemHeight(HWND hwnd) {
  ListState& s = States().Of(hwnd);
  return s.itemHeight > 0 ? s.itemHeight : LineHeightOf(s.font);
}

// Counts whole rows: a client height of 100 with rows of 16 gives 6, and the 4 pixels left over
// are not counted. The minimum of 1 keeps paging and scrolling moving in a very low window.
int VisibleCount(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return std::max(1, rc.bottom / ItemHeight(hwnd));
}

// The vertical position is a top index, so 20 items with 6 visible give the range 0 to 14. The
// range is set without redrawing and the position with it, so each bar is drawn once, with both
// values in place.
void UpdateScrollBars(HWND hwnd) {
  ListState& s = States().Of(hwnd);
  DWORD style = StyleOf(hwnd);
  if (style & WS_VSCROLL) {
    SetScrollRange(hwnd, SB_VERT, 0, std::max(0, Count(s) - VisibleCount(hwnd)), FALSE);
    SetScrollPos(hwnd, SB_VERT, s.top, TRUE);
  }
  if (style & WS_HSCROLL) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    SetScrollRange(hwnd, SB_HORZ, 0, std::max(0, s.horizontalExtent - rc.right), FALSE);
    SetScrollPos(hwnd, SB_HORZ, s.horizontalOffset, TRUE);
  }
}

void Repaint(HWND hwnd) {
  ListState& s = States().Of(hwnd);
  UpdateScrollBars(hwnd);
  // No erase is requested because Paint fills the whole client area itself.
  if (s.redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// Client coordinates, relative to the top row: with top 3 and rows of 16, item 5 spans 32 to 48.
// Rows above the top get negative coordinates. The width is that of the client area, whatever the
// horizontal offset.
RECT ItemRect(HWND hwnd, int index) {
  ListState& s = States().Of(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  int h = ItemHeight(hwnd);
  return RECT{0, (index - s.top) * h, rc.right, (index - s.top + 1) * h};
}

bool IsSelected(const ListState& s, int index) {
  if (index < 0 || index >= Count(s)) return false;
  return s.items[static_cast<std::size_t>(index)].selected;
}

// Expects a DC that already has the list's font selected. Owner-drawn rows are handed to the
// parent with their state; the rest are drawn here.
void DrawItem(HWND hwnd, HDC dc, int index, UINT action) {
  ListState& s = States().Of(hwnd);
  RECT r = ItemRect(hwnd, index);
  bool selected = IsSelected(s, index);
  bool focus = s.focused && index == s.caret;
  if (OwnerDrawn(hwnd)) {
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    dis.itemID = static_cast<UINT>(index);
    dis.itemAction = action;
    dis.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = r;
    dis.itemData = index < Count(s) ? s.items[static_cast<std::size_t>(index)].data : 0;
    SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  if (index >= Count(s)) return;
  // Paint uses one DC for all rows, so a selected row has to put the colours back, or the rows
  // after it would be drawn in highlight colours.
  COLORREF oldText = 0, oldBack = 0;
  if (selected) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    oldBack = SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  }
  const std::string& text = s.items[static_cast<std::size_t>(index)].text;
  // A margin of 2 pixels, moved left by the horizontal scroll.
  int x = 2 - s.horizontalOffset;
  if (StyleOf(hwnd) & LBS_USETABSTOPS) {
    SIZE base = FontBaseUnits(s.font);
    std::vector<INT> stops;
    // A horizontal dialog unit is a quarter of the average character width: with a width of 8, a
    // stop at 32 units lies at 64 pixels. Without stops of its own the list uses 32 units, which
    // is eight average characters.
    for (int stop : s.tabStops) stops.push_back(stop * base.cx / 4);
    if (stops.empty()) stops.push_back(32 * base.cx / 4);
    // The last argument measures the stops from x, so columns scroll together with the text.
    TabbedTextOutA(dc, x, r.top, text.data(), static_cast<int>(text.size()),
                   static_cast<int>(stops.size()), stops.data(), x);
  } else {
    TextOutA(dc, x, r.top, text.data(), static_cast<int>(text.size()));
  }
  if (selected) {
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
  }
  if (focus) DrawFocusRect(dc, &r);
}

// Draws one item at once (owner-drawn lists hear it as a select or focus request).
void RedrawItem(HWND hwnd, int index, UINT action) {
  ListState& s = States().Of(hwnd);
  if (!s.redraw || index < 0 || index >= Count(s) || !IsWindowVisible(hwnd)) return;
  // The extra row is the one cut off at the bottom edge, which Paint draws as well.
  if (index < s.top || index >= s.top + VisibleCount(hwnd) + 1) return;
  // An ordinary row is just invalidated and waits for Paint. An owner-drawn row is drawn now,
  // because Paint reports only ODA_DRAWENTIRE and the owner would not learn of the select or focus
  // change.
  if (!OwnerDrawn(hwnd)) {
    RECT r = ItemRect(hwnd, index);
    InvalidateRect(hwnd, &r, FALSE);
    return;
  }
  HDC dc = GetDC(hwnd);
  SelectControlFont(dc, s.font);
  DrawItem(hwnd, dc, index, action);
  ReleaseDC(hwnd, dc);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  ListState& s = States().Of(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  // The whole background is filled before any row, as unselected rows draw only their text.
  HBRUSH brush = ControlColor(hwnd, dc, WM_CTLCOLORLISTBOX);
  FillRect(dc, &rc, brush);
  HGDIOBJ old = SelectControlFont(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  // Set after the control colours are fetched, so that gray wins for a disabled list. Selected
  // rows still switch to the highlight text colour.
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  // One row more than fits whole, to cover a partly visible one at the bottom.
  int last = std::min(Count(s), s.top + VisibleCount(hwnd) + 1);
  for (int i = s.top; i < last; ++i) DrawItem(hwnd, dc, i, ODA_DRAWENTIRE);
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
}

// Callers may pass any value: the clamp stops at the last full page, so 20 items with 6 visible
// never go past top 14. Nothing is repainted if the top stays the same.
void SetTop(HWND hwnd, int top) {
  ListState& s = States().Of(hwnd);
  top = std::clamp(top, 0, std::max(0, Count(s) - VisibleCount(hwnd)));
  if (top == s.top) return;
  s.top = top;
  Repaint(hwnd);
}

// Scrolls no further than needed. With 6 rows visible from top 0, showing item 10 sets top 5,
// which puts it in the last whole row.
void ShowItem(HWND hwnd, int index) {
  ListState& s = States().Of(hwnd);
  int visible = VisibleCount(hwnd);
  if (index < s.top)
    SetTop(hwnd, index);
  else if (index >= s.top + visible)
    SetTop(hwnd, index - visible + 1);
}

void SetCaret(HWND hwnd, int index) {
  ListState& s = States().Of(hwnd);
  if (index == s.caret) return;
  int old = s.caret;
  // Stored before either redraw, so the old row is drawn without the focus rectangle and the new
  // one with it. An unfocused list shows no rectangle and needs no redraw.
  s.caret = index;
  if (s.focused) {
    RedrawItem(hwnd, old, ODA_FOCUS);
    RedrawItem(hwnd, index, ODA_FOCUS);
  }
}

// Changes one flag and redraws only if it differs. Indexes out of range are ignored, which lets
// SetCurrent pass -1 for "none". It sends no notification; that is up to the caller.
void SelectItem(HWND hwnd, int index, bool on) {
  ListState& s = States().Of(hwnd);
  if (index < 0 || index >= Count(s)) return;
  Item& item = s.items[static_cast<std::size_t>(index)];
  if (item.selected == on) return;
  item.selected = on;
  RedrawItem(hwnd, index, ODA_SELECT);
}

// Single selection: that item alone (-1 none). Answers whether it changed.
bool SetCurrent(HWND hwnd, int index) {
  ListState& s = States().Of(hwnd);
  // An index past the end clears the selection. The caret then stays where it was, since only a
  // real item moves it.
  if (index >= Count(s)) index = -1;
  bool changed = index != s.current;
  if (changed) {
    SelectItem(hwnd, s.current, false);
    s.current = index;
    SelectItem(hwnd, index, true);
  }
  if (index >= 0) {
    SetCaret(hwnd, index);
    ShowItem(hwnd, index);
  }
  return changed;
}

// Extended selection: from the anchor to index, nothing else. Answers whether it changed.
bool SelectRange(HWND hwnd, int from, int to) {
  // The ends may come in either order. Every item is visited, but SelectItem redraws only those
  // that differ: going from 2..4 to 2..3 touches item 4 alone.
  ListState& s = States().Of(hwnd);
  bool changed = false;
  int lo = std::min(from, to), hi = std::max(from, to);
  for (int i = 0; i < Count(s); ++i) {
    bool on = i >= lo && i <= hi;
    if (s.items[static_cast<std::size_t>(i)].selected != on) changed = true;
    SelectItem(hwnd, i, on);
  }
  return changed;
}

// Sorting and exact search share this comparison, so texts that differ only in case count as equal
// in both.
int CompareCaseBlind(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str());
}

int Insert(HWND hwnd, int index, Item item) {
  ListState& s = States().Of(hwnd);
  // A negative index, or one past the end, appends.
  if (index < 0 || index > Count(s)) index = Count(s);
  s.items.insert(s.items.begin() + index, std::move(item));
  // Both indexes move along with their item: with current 2, an insertion at 1 makes it 3. Count
  // already includes the new item here, so the first item of an empty list leaves the caret at 0.
  if (s.current >= index) ++s.current;
  if (s.caret >= index && Count(s) > 1) ++s.caret;
  Repaint(hwnd);
  return index;
}

// The binary search relies on the items already being in this order. A text goes after its equals:
// adding "b" to "a", "B", "b" gives place 3.
int SortedPlace(const ListState& s, const std::string& text) {
  auto it = std::upper_bound(
      s.items.begin(), s.items.end(), text,
      [](const std::string& t, const Item& item) { return CompareCaseBlind(t, item.text) < 0; });
  return static_cast<int>(it - s.items.begin());
}

// The same LPARAM is a string pointer or a plain value, depending on the style. The string is
// copied into the item, and a null pointer gives an empty text.
Item MakeItem(HWND hwnd, LPARAM lParam) {
  Item item;
  if (HasStrings(hwnd))
    item.text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
  else
    item.data = static_cast<std::uintptr_t>(lParam);
  return item;
}

// From the item after start, round to start: the first whose text begins with (or is) text.
int FindItem(HWND hwnd, WPARAM startParam, LPARAM lParam, bool exact) {
  ListState& s = States().Of(hwnd);
  int n = Count(s);
  if (n == 0) return static_cast<int>(LB_ERR);
  int start = static_cast<int>(static_cast<std::intptr_t>(startParam));
  // A start outside the list becomes -1, which makes item 0 the first one tried.
  if (start < -1 || start >= n) start = -1;
  bool strings = HasStrings(hwnd);
  std::string wanted = strings && lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
  // Start itself is tried last: with 5 items and start 3 the order is 4, 0, 1, 2, 3.
  for (int k = 1; k <= n; ++k) {
    int i = (start + k) % n;
    const Item& item = s.items[static_cast<std::size_t>(i)];
    // Without strings the stored values are compared whole, and exact makes no difference.
    if (!strings) {
      if (item.data == static_cast<std::uintptr_t>(lParam)) return i;
      continue;
    }
    if (exact ? CompareCaseBlind(item.text, wanted) == 0
              : strncasecmp(item.text.c_str(), wanted.c_str(), wanted.size()) == 0)
      return i;
  }
  return static_cast<int>(LB_ERR);
}

// The result is clamped to the items, so a point below the last row gives the last item. An empty
// list gives 0, so callers check the count first.
int ItemAt(HWND hwnd, POINT p) {
  ListState& s = States().Of(hwnd);
  int index = s.top + (p.y < 0 ? -1 : p.y / ItemHeight(hwnd));
  return std::clamp(index, 0, std::max(0, Count(s) - 1));
}

// Shared by keys, typed characters and the mouse. Clamping lets callers step past either end, so
// Down on the last item stays there.
void MoveTo(HWND hwnd, int index) {
  ListState& s = States().Of(hwnd);
  if (Count(s) == 0) return;
  index = std::clamp(index, 0, Count(s) - 1);
  bool changed;
  if (StyleOf(hwnd) & LBS_EXTENDEDSEL) {
    // GetKeyState is negative while the key is down. Without Shift the anchor moves along and the
    // range is a single item; with Shift it stays, so anchor 4 and a move to 7 select 4 to 7.
    if (GetKeyState(VK_SHIFT) >= 0) s.anchor = index;
    changed = SelectRange(hwnd, s.anchor, index);
    SetCaret(hwnd, index);
    ShowItem(hwnd, index);
  } else if (StyleOf(hwnd) & LBS_MULTIPLESEL) {
    // Here moving affects only the caret. Items are toggled by Space or a click, so there is no
    // selection change to report.
    SetCaret(hwnd, index);
    ShowItem(hwnd, index);
    return;
  } else {
    changed = SetCurrent(hwnd, index);
  }
  // Dragging within one row changes nothing and so sends nothing.
  if (changed) Notify(hwnd, LBN_SELCHANGE);
}

void KeyDown(HWND hwnd, WPARAM key) {
  ListState& s = States().Of(hwnd);
  // With no selection this is -1, so Down goes to item 0.
  int from = MultiSelect(hwnd) ? s.caret : s.current;
  // One row less than a page, so that a row of the old view stays visible.
  int page = std::max(1, VisibleCount(hwnd) - 1);
  switch (key) {
    case VK_UP:
      MoveTo(hwnd, from < 0 ? 0 : from - 1);
      break;
    case VK_DOWN:
      MoveTo(hwnd, from + 1);
      break;
    case VK_PRIOR:
      MoveTo(hwnd, from - page);
      break;
    case VK_NEXT:
      MoveTo(hwnd, from + page);
      break;
    case VK_HOME:
      MoveTo(hwnd, 0);
      break;
    case VK_END:
      MoveTo(hwnd, Count(s) - 1);
      break;
    case VK_SPACE:
      if (StyleOf(hwnd) & LBS_MULTIPLESEL) {
        SelectItem(hwnd, s.caret, !IsSelected(s, s.caret));
        Notify(hwnd, LBN_SELCHANGE);
      }
      break;
    case VK_LEFT:
      // Sent as a scroll message so that the arrow keys share the step and limits in Scroll.
      SendMessageA(hwnd, WM_HSCROLL, SB_LINELEFT, 0);
      break;
    case VK_RIGHT:
      SendMessageA(hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
      break;
    default:
      break;
  }
}

void Scroll(HWND hwnd, UINT message, WPARAM wParam) {
  ListState& s = States().Of(hwnd);
  WORD request = LOWORD(wParam);
  // The position comes in the high word of wParam, so a thumb drag can reach at most 65535.
  int thumb = HIWORD(wParam);
  if (message == WM_VSCROLL) {
    int page = std::max(1, VisibleCount(hwnd) - 1);
    switch (request) {
      case SB_LINEUP:
        SetTop(hwnd, s.top - 1);
        break;
      case SB_LINEDOWN:
        SetTop(hwnd, s.top + 1);
        break;
      case SB_PAGEUP:
        SetTop(hwnd, s.top - page);
        break;
      case SB_PAGEDOWN:
        SetTop(hwnd, s.top + page);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        SetTop(hwnd, thumb);
        break;
      case SB_TOP:
        SetTop(hwnd, 0);
        break;
      case SB_BOTTOM:
        // Deliberately too far; SetTop cuts it back to the last full page.
        SetTop(hwnd, Count(s));
        break;
      default:
        break;
    }
    return;
  }
  RECT rc;
  GetClientRect(hwnd, &rc);
  int limit = std::max(0, s.horizontalExtent - rc.right);
  // One average character width, and at least one pixel.
  int step = std::max(1, FontBaseUnits(s.font).cx);
  int offset = s.horizontalOffset;
  switch (request) {
    case SB_LINELEFT:
      offset -= step;
      break;
    case SB_LINERIGHT:
      offset += step;
      break;
    case SB_PAGELEFT:
      offset -= rc.right;
      break;
    case SB_PAGERIGHT:
      offset += rc.right;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      offset = thumb;
      break;
    case SB_LEFT:
      offset = 0;
      break;
    case SB_RIGHT:
      offset = limit;
      break;
    default:
      return;
  }
  offset = std::clamp(offset, 0, limit);
  if (offset == s.horizontalOffset) return;
  s.horizontalOffset = offset;
  Repaint(hwnd);
}

void Press(HWND hwnd, LPARAM lParam, bool doubleClick) {
  ListState& s = States().Of(hwnd);
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT rc;
  GetClientRect(hwnd, &rc);
  // A press outside a dropped list closes it through the combo box and selects nothing.
  if (s.notifyTarget && !PtInRect(&rc, p)) {
    SendMessageA(s.notifyTarget, kComboListCancelled, 0, 0);
    return;
  }
  // A dropped list does not take the focus.
  if (!s.notifyTarget) SetFocus(hwnd);
  // Ignores the blank space below the last row: with 10 items, top 8 and rows of 16, that is y
  // from 32 on. It has to come before ItemAt, which would clamp such a point to the last item.
  if (Count(s) == 0 || p.y >= (Count(s) - s.top) * ItemHeight(hwnd)) return;
  int index = ItemAt(hwnd, p);
  DWORD style = StyleOf(hwnd);
  if (style & LBS_MULTIPLESEL) {
    SelectItem(hwnd, index, !IsSelected(s, index));
    SetCaret(hwnd, index);
    Notify(hwnd, LBN_SELCHANGE);
  } else if ((style & LBS_EXTENDEDSEL) && GetKeyState(VK_CONTROL) < 0) {
    SelectItem(hwnd, index, !IsSelected(s, index));
    // A later Shift click extends from the item just toggled.
    s.anchor = index;
    SetCaret(hwnd, index);
    Notify(hwnd, LBN_SELCHANGE);
  } else {
    MoveTo(hwnd, index);
  }
  // Sent after the selection is made, so the receiver can read the chosen item. Tracking does not
  // start, so the following button release does nothing.
  if (doubleClick) {
    Notify(hwnd, LBN_DBLCLK);
    return;
  }
  s.tracking = true;
  // Capture brings the button release here even if the pointer has left the window.
  if (!s.notifyTarget) SetCapture(hwnd);
}

// A single stop stands for a repeated distance: 20 becomes 20, 40 and so on up to 1280. A count of
// 0 or a null array leaves no stops, which brings back the default spacing in DrawItem.
LRESULT SetTabStops(HWND hwnd, WPARAM count, LPARAM lParam) {
  ListState& s = States().Of(hwnd);
  s.tabStops.clear();
  const INT* stops = reinterpret_cast<const INT*>(lParam);
  if (count == 1 && stops) {
    for (int i = 1; i <= 64; ++i) s.tabStops.push_back(stops[0] * i);
  } else {
    for (WPARAM i = 0; stops && i < count; ++i) s.tabStops.push_back(stops[i]);
  }
  Repaint(hwnd);
  return TRUE;
}

}  // namespace

// Turns the list into a combo box's dropped list: notifications go to combo even without
// LBS_NOTIFY, and moving the pointer over it selects.
void SetListBoxNotifyTarget(HWND list, HWND combo) { States().Of(list).notifyTarget = combo; }

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      ListState& s = States().Of(hwnd);
      if (OwnerDrawn(hwnd)) {
        MEASUREITEMSTRUCT mis;
        mis.CtlType = ODT_LISTBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        // Preset with the default font's line height, which stands if the parent leaves the
        // structure alone. Once itemHeight is positive, a later WM_SETFONT no longer changes the
        // row height.
        mis.itemHeight = static_cast<UINT>(LineHeightOf(nullptr));
        SendMessageA(GetParent(hwnd), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        s.itemHeight = static_cast<int>(mis.itemHeight);
      }
      if (StyleOf(hwnd) & LBS_NOREDRAW) s.redraw = false;
      return 0;
    }
    case WM_NCDESTROY:
      States().Drop(hwnd);
      return 0;
    case WM_GETDLGCODE:
      // Keeps a dialog from taking arrow keys and characters for its own navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      Repaint(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_SETREDRAW:
      States().Of(hwnd).redraw = wParam != 0;
      // Changes made while redrawing was off were not invalidated, so the whole list is repainted.
      if (wParam) Repaint(hwnd);
      return 0;
    case WM_SIZE:
      UpdateScrollBars(hwnd);
      return 0;
    case LB_ADDSTRING: {
      Item item = MakeItem(hwnd, lParam);
      int at = -1;
      // Items without strings have no text to sort by and are appended, even with LBS_SORT.
      if ((StyleOf(hwnd) & LBS_SORT) && HasStrings(hwnd))
        at = SortedPlace(States().Of(hwnd), item.text);
      return Insert(hwnd, at, std::move(item));
    }
    case LB_INSERTSTRING: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<std::intptr_t>(wParam);
      // An index equal to the count is allowed and appends, as does -1 through Insert. LBS_SORT
      // plays no part here.
      if (index > Count(s)) return LB_ERR;
      return Insert(hwnd, static_cast<int>(index), MakeItem(hwnd, lParam));
    }
    case LB_DELETESTRING: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (index < 0 || index >= Count(s)) return LB_ERR;
      s.items.erase(s.items.begin() + index);
      // Deleting the selected item leaves no selection and sends no LBN_SELCHANGE. Deleting an
      // earlier one moves the index down: current 4 becomes 3 after item 2 goes.
      if (s.current == index)
        s.current = -1;
      else if (s.current > index)
        --s.current;
      // Also steps back when the caret was on the last item and that one goes; in an emptied list
      // it rests at 0.
      if (s.caret > index || s.caret >= Count(s)) s.caret = std::max(0, s.caret - 1);
      // A shorter list may no longer fill the page: 10 items, 6 visible and top 4 become top 3
      // after one deletion.
      s.top = std::clamp(s.top, 0, std::max(0, Count(s) - VisibleCount(hwnd)));
      Repaint(hwnd);
      return Count(s);
    }
    case LB_RESETCONTENT: {
      ListState& s = States().Of(hwnd);
      s.items.clear();
      s.current = -1;
      s.caret = s.anchor = s.top = 0;
      Repaint(hwnd);
      return 0;
    }
    case LB_GETCOUNT:
      return Count(States().Of(hwnd));
    case LB_GETTEXT:
    case LB_GETTEXTLEN: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (index < 0 || index >= Count(s)) return LB_ERR;
      const Item& item = s.items[static_cast<std::size_t>(index)];
      // Without strings the "text" is the stored value itself, copied as raw bytes, and its length
      // is the size of a pointer-sized integer.
      if (!HasStrings(hwnd)) {
        if (message == LB_GETTEXT && lParam)
          std::memcpy(reinterpret_cast<void*>(lParam), &item.data, sizeof item.data);
        return sizeof item.data;
      }
      if (message == LB_GETTEXT && lParam) {
        // Copies the terminator too, while the length returned leaves it out. The caller's buffer
        // must hold one char more than LB_GETTEXTLEN reports.
        std::memcpy(reinterpret_cast<char*>(lParam), item.text.c_str(), item.text.size() + 1);
      }
      return static_cast<LRESULT>(item.text.size());
    }
    case LB_GETITEMDATA:
    case LB_SETITEMDATA: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (index < 0 || index >= Count(s)) return LB_ERR;
      Item& item = s.items[static_cast<std::size_t>(index)];
      if (message == LB_GETITEMDATA) return static_cast<LRESULT>(item.data);
      item.data = static_cast<std::uintptr_t>(lParam);
      return TRUE;
    }
    case LB_FINDSTRING:
      return FindItem(hwnd, wParam, lParam, false);
    case LB_FINDSTRINGEXACT:
      return FindItem(hwnd, wParam, lParam, true);
    case LB_SELECTSTRING: {
      if (MultiSelect(hwnd)) return LB_ERR;
      int found = FindItem(hwnd, wParam, lParam, false);
      // Selecting by message sends no LBN_SELCHANGE; only user input does.
      if (found >= 0) SetCurrent(hwnd, found);
      return found;
    }
    case LB_SETCURSEL: {
      if (MultiSelect(hwnd)) return LB_ERR;
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      ListState& s = States().Of(hwnd);
      if (index < -1 || index >= Count(s)) index = -1;
      SetCurrent(hwnd, index);
      // Clearing with -1 also answers LB_ERR, although the selection was cleared as asked.
      return index < 0 ? LB_ERR : index;
    }
    case LB_GETCURSEL: {
      ListState& s = States().Of(hwnd);
      // Lists with multiple selection have no single current item and answer with the caret.
      if (MultiSelect(hwnd)) return Count(s) ? s.caret : LB_ERR;
      return s.current;
    }
    case LB_SETSEL: {
      if (!MultiSelect(hwnd)) return LB_ERR;
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(lParam));
      // -1 sets or clears every item and leaves anchor and caret alone.
      if (index == -1) {
        for (int i = 0; i < Count(s); ++i) SelectItem(hwnd, i, wParam != 0);
        return 0;
      }
      if (index < 0 || index >= Count(s)) return LB_ERR;
      SelectItem(hwnd, index, wParam != 0);
      s.anchor = index;
      SetCaret(hwnd, index);
      return 0;
    }
    case LB_GETSEL: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (index < 0 || index >= Count(s)) return LB_ERR;
      return IsSelected(s, index) ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
      if (!MultiSelect(hwnd)) return LB_ERR;
      ListState& s = States().Of(hwnd);
      return std::count_if(s.items.begin(), s.items.end(),
                           [](const Item& i) { return i.selected; });
    }
    case LB_GETSELITEMS: {
      if (!MultiSelect(hwnd)) return LB_ERR;
      ListState& s = States().Of(hwnd);
      auto* out = reinterpret_cast<INT*>(lParam);
      int n = 0;
      // Writes at most wParam indexes, in ascending order. With a null buffer the answer is 0.
      for (int i = 0; i < Count(s) && n < static_cast<int>(wParam); ++i)
        if (IsSelected(s, i) && out) out[n++] = i;
      return n;
    }
    case LB_SETTOPINDEX: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      // An empty list accepts any index that isn't negative, and SetTop then clamps it to 0.
      if (index < 0 || (index >= Count(s) && Count(s) > 0)) return LB_ERR;
      SetTop(hwnd, index);
      return 0;
    }
    case LB_GETTOPINDEX:
      return States().Of(hwnd).top;
    case LB_SETCARETINDEX: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      if (index < 0 || index >= Count(s)) return LB_ERR;
      SetCaret(hwnd, index);
      ShowItem(hwnd, index);
      return 0;
    }
    case LB_GETCARETINDEX:
      return States().Of(hwnd).caret;
    case LB_SETTABSTOPS:
      return SetTabStops(hwnd, wParam, lParam);
    case LB_SETHORIZONTALEXTENT: {
      ListState& s = States().Of(hwnd);
      s.horizontalExtent = std::max(0, static_cast<int>(wParam));
      RECT rc;
      GetClientRect(hwnd, &rc);
      // A smaller extent may leave the view scrolled too far: with extent 300, client width 200
      // and offset 250, the offset drops to 100.
      s.horizontalOffset = std::min(s.horizontalOffset, std::max(0, s.horizontalExtent - rc.right));
      Repaint(hwnd);
      return 0;
    }
    case LB_GETHORIZONTALEXTENT:
      return States().Of(hwnd).horizontalExtent;
    case LB_GETITEMRECT: {
      ListState& s = States().Of(hwnd);
      auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
      // Index 0 is accepted even in an empty list, so a caller can measure a row before adding
      // items.
      if (index < 0 || (index >= Count(s) && index != 0) || !lParam) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, index);
      return 1;
    }
    case LB_GETITEMHEIGHT:
      return ItemHeight(hwnd);
    case LB_SETITEMHEIGHT:
      // All rows share one height, so the item index in wParam is not used.
      States().Of(hwnd).itemHeight = std::clamp(static_cast<int>(LOWORD(lParam)), 1, 255);
      Repaint(hwnd);
      return 0;
    case LB_DIR: {
      std::vector<std::string> names;
      ListDirectory(lParam ? reinterpret_cast<LPCSTR>(lParam) : "*", static_cast<UINT>(wParam),
                    names);
      LRESULT last = LB_ERR;
      // Goes through LB_ADDSTRING so that the style's sorting applies. The answer is the index
      // given to the last name added, or LB_ERR if there were none.
      for (const std::string& name : names)
        last = SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
      return last;
    }
    case WM_SETFOCUS: {
      ListState& s = States().Of(hwnd);
      // Set before the redraw, because DrawItem reads it to decide on the focus rectangle.
      s.focused = true;
      RedrawItem(hwnd, s.caret, ODA_FOCUS);
      Notify(hwnd, LBN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS: {
      ListState& s = States().Of(hwnd);
      s.focused = false;
      RedrawItem(hwnd, s.caret, ODA_FOCUS);
      Notify(hwnd, LBN_KILLFOCUS);
      return 0;
    }
    case WM_KEYDOWN:
      KeyDown(hwnd, wParam);
      return 0;
    case WM_CHAR: {
      // A typed character selects the next item that begins with it.
      auto ch = static_cast<char>(wParam);
      // Control characters such as Enter and Backspace select nothing. The unsigned cast keeps
      // bytes from 0x80 up from looking negative and being dropped with them.
      if (static_cast<unsigned char>(ch) < 0x20 || !HasStrings(hwnd)) return 0;
      ListState& s = States().Of(hwnd);
      char text[2] = {ch, 0};
      // The search starts after this item, so repeating a letter cycles: with Apple, Avocado and
      // Banana, "a" goes from 0 to 1 and back to 0.
      int from = MultiSelect(hwnd) ? s.caret : s.current;
      int found = FindItem(hwnd, static_cast<WPARAM>(from), reinterpret_cast<LPARAM>(text), false);
      if (found >= 0) MoveTo(hwnd, found);
      return 0;
    }
    case WM_LBUTTONDOWN:
      Press(hwnd, lParam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      Press(hwnd, lParam, true);
      return 0;
    case WM_MOUSEMOVE: {
      ListState& s = States().Of(hwnd);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      RECT rc;
      GetClientRect(hwnd, &rc);
      // A dropped list follows the pointer; a pressed list drags the selection.
      if ((s.tracking || s.notifyTarget) && PtInRect(&rc, p) && Count(s) > 0 && !MultiSelect(hwnd))
        MoveTo(hwnd, ItemAt(hwnd, p));
      return 0;
    }
    case WM_LBUTTONUP: {
      ListState& s = States().Of(hwnd);
      // Remembers whether the press began in this list. Without it, a release over a dropped list
      // that was never pressed would count as a choice.
      bool was = s.tracking;
      s.tracking = false;
      if (s.notifyTarget) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT rc;
        GetClientRect(hwnd, &rc);
        // Releasing outside chooses nothing and sends the combo box no message.
        if (was && PtInRect(&rc, p)) SendMessageA(s.notifyTarget, kComboListChosen, 0, 0);
      } else if (was) {
        ReleaseCapture();
      }
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scroll(hwnd, message, wParam);
      return 0;
    case WM_ENABLE:
      Repaint(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased. Paint fills it, and erasing first would only add
      // flicker.
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win::detail
