// "COMBOBOX": simple, drop-down and drop-down list combo boxes. The edit part is an "EDIT"
// child (id 1001); the list is a "LISTBOX" child (id 1000) of a simple combo box and a hidden
// "ComboLBox" pop-up of the others, shown below the combo box while dropped.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/ListBoxLink.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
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
#include "platform/win/window/WindowWords.h"

namespace win::detail {

namespace {

// Makes a list box, an optional edit control and a painted field act as one control. Items and
// selection live in the list: ToList passes item messages on as their LB_ counterparts, and
// ShowSelection copies the selected text into the edit part and the window text. Create builds the
// parts and Layout sizes them; Drop and CloseUp bracket the time the list is open, and the
// selection at opening is kept for a cancel. The parts report back through WM_COMMAND, which
// ComboBoxProc turns into CBN_ notifications to the parent.
constexpr int kButtonWidth = 16;

// What the combo box keeps beside its two parts. It holds no copy of the items or of the current
// index, which are asked of the list whenever they are needed.
struct ComboState {
  HFONT font = nullptr;
  // Null for a drop-down list; much of the code tests this handle to tell whether the text can be
  // typed.
  HWND edit = nullptr;
  // Null until Create has made it and again after WM_DESTROY; ToList answers CB_ERR in the
  // meantime.
  HWND list = nullptr;
  int droppedHeight = 0;  // the height the template gave: the combo box with its list
  bool dropped = false;
  // The index to go back to on a cancel, -1 for no selection; it has meaning only while dropped is
  // true.
  int selectionAtDrop = -1;
  // Also true while the edit part has the focus, since the parent sees the combo box as one
  // control.
  bool focused = false;
  bool quiet = false;  // the combo box itself is setting the edit text
};

ControlStates<ComboState>& States() {
  static ControlStates<ComboState> states;
  return states;
}

// The low two style bits hold the kind: simple 1, drop-down 2, drop-down list 3. A window that is
// gone counts as simple, which Drop refuses to open.
DWORD Kind(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w ? (w->style & 3) : CBS_SIMPLE;
}

// The height without the list, which follows the font: a line of 16 pixels gives 22.
int ClosedHeight(const ComboState& s) { return LineHeightOf(s.font) + 6; }

// CB_ERR and LB_ERR are both -1, so callers test for a negative result without caring whether the
// list was missing or refused.
LRESULT ToList(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ComboState& s = States().Of(hwnd);
  return s.list ? SendMessageA(s.list, message, wParam, lParam) : CB_ERR;
}

std::string ItemText(HWND hwnd, int index) {
  LRESULT length = ToList(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // An index out of range, or a missing list, gives an empty string.
  if (length < 0) return {};
  // LB_GETTEXT also writes a terminating zero, so "abc" needs four bytes; the resize below cuts
  // the string back to three.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  ToList(hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int Current(HWND hwnd) { return static_cast<int>(ToList(hwnd, LB_GETCURSEL, 0, 0)); }

// The edit part (or the field of a drop-down list) shows the selected item.
void ShowSelection(HWND hwnd) {
  ComboState& s = States().Of(hwnd);
  int index = Current(hwnd);
  std::string text = index >= 0 ? ItemText(hwnd, index) : std::string();
  if (s.edit) {
    // Setting the text makes the edit part report EN_CHANGE and EN_UPDATE; quiet keeps WM_COMMAND
    // from passing these on as if the user had typed.
    s.quiet = true;
    SetWindowTextA(s.edit, text.c_str());
    SendMessageA(s.edit, EM_SETSEL, 0, -1);
    s.quiet = false;
  }
  // Written straight into the window object: SetWindowTextA would send WM_SETTEXT, which for a
  // drop-down list selects the item and calls ShowSelection again. Paint and the default
  // WM_GETTEXT read this copy.
  if (WindowObject* w = Find(hwnd)) w->text = text;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void Layout(HWND hwnd) {
  ComboState& s = States().Of(hwnd);
  WindowObject* w = Find(hwnd);
  if (!w) return;
  int width = w->rect.right - w->rect.left;
  int closed = ClosedHeight(s);
  if (Kind(hwnd) == CBS_SIMPLE) {
    if (s.edit) MoveWindow(s.edit, 0, 0, width, closed, TRUE);
    int height = w->rect.bottom - w->rect.top;
    // The list of a simple combo box gets what is left below the edit part: of 100 pixels with 22
    // for the edit, 78. It never goes below zero.
    if (s.list) MoveWindow(s.list, 0, closed, width, std::max(0, height - closed), TRUE);
    return;
  }
  // Resizing brings WM_SIZE and so Layout again; the test ends that, because the second time the
  // height already matches.
  if (w->rect.bottom - w->rect.top != closed)
    MoveWindow(hwnd, w->rect.left, w->rect.top, width, closed, TRUE);
  if (s.edit) MoveWindow(s.edit, 0, 0, std::max(0, width - kButtonWidth), closed, TRUE);
}

void Notify(HWND hwnd, WORD code) { NotifyParent(hwnd, code); }

void Drop(HWND hwnd) {
  ComboState& s = States().Of(hwnd);
  // Does nothing for an open list, so CBN_DROPDOWN is sent once per opening.
  if (s.dropped || Kind(hwnd) == CBS_SIMPLE || !s.list) return;
  Notify(hwnd, CBN_DROPDOWN);  // the program may fill the list now
  // The parent's handler may have destroyed the combo box.
  if (!IsWindow(hwnd)) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  int itemHeight = static_cast<int>(SendMessageA(s.list, LB_GETITEMHEIGHT, 0, 0));
  // The template's height includes the closed part: 100 given and 22 closed leaves 78 for the
  // list. It is kept tall enough for one item and its border.
  int height = std::max(itemHeight + 2, s.droppedHeight - (r.bottom - r.top));
  MoveWindow(s.list, r.left, r.bottom, r.right - r.left, height, TRUE);
  s.dropped = true;
  // Taken after CBN_DROPDOWN, so a selection the program makes while filling the list is the one a
  // cancel returns to.
  s.selectionAtDrop = Current(hwnd);
  // Shown without being activated, so the focus stays with the combo box and keys keep arriving at
  // KeyDown.
  ShowWindow(s.list, SW_SHOWNA);
  // While open, the list gets the mouse even outside its own area.
  SetCapture(s.list);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Closes the list: a choice keeps the selection (CBN_SELENDOK), a cancel restores it.
void CloseUp(HWND hwnd, bool chosen) {
  ComboState& s = States().Of(hwnd);
  // A closed list sends no notifications, so focus changes can call this without checking first.
  if (!s.dropped) return;
  // Cleared before anything is sent, so a message that leads back here finds the list closed and
  // returns.
  s.dropped = false;
  // Another window may have taken the capture since; that one must keep it.
  if (GetCapture() == s.list) ReleaseCapture();
  ShowWindow(s.list, SW_HIDE);
  // Opened at item 2, moved to 5, then cancelled: the list goes back to 2. The parent already
  // heard of 5, so it gets another CBN_SELCHANGE. An index of -1 clears the selection.
  if (!chosen && Current(hwnd) != s.selectionAtDrop) {
    ToList(hwnd, LB_SETCURSEL, static_cast<WPARAM>(s.selectionAtDrop), 0);
    ShowSelection(hwnd);
    Notify(hwnd, CBN_SELCHANGE);
  }
  Notify(hwnd, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
  Notify(hwnd, CBN_CLOSEUP);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// Moves the selection on behalf of the user and reports it. An index beyond either end is clamped:
// with 5 items, Page Down from 2 asks for 10 and gets 4. If that is the current item already,
// nothing is sent, so keys at the end of the list are silent.
void Select(HWND hwnd, int index) {
  int count = static_cast<int>(ToList(hwnd, LB_GETCOUNT, 0, 0));
  // With no items the upper bound of the clamp would be -1, below the lower one.
  if (count == 0) return;
  index = std::clamp(index, 0, count - 1);
  if (index == Current(hwnd)) return;
  ToList(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowSelection(hwnd);
  Notify(hwnd, CBN_SELCHANGE);
}

// Returns true if the key was used. F4 and Alt with Up or Down toggle the list, and closing it
// that way counts as a choice.
bool KeyDown(HWND hwnd, UINT message, WPARAM key) {
  ComboState& s = States().Of(hwnd);
  bool alt = message == WM_SYSKEYDOWN;
  if (key == VK_F4 || (alt && (key == VK_UP || key == VK_DOWN))) {
    if (s.dropped)
      CloseUp(hwnd, true);
    else
      Drop(hwnd);
    return true;
  }
  // Other Alt combinations go back to the default procedure, which needs them for menus.
  if (alt) return false;
  // Enter and Escape belong to the combo box only while the list is open.
  if (s.dropped && key == VK_RETURN) {
    CloseUp(hwnd, true);
    return true;
  }
  if (s.dropped && key == VK_ESCAPE) {
    CloseUp(hwnd, false);
    return true;
  }
  int current = Current(hwnd);
  switch (key) {
    case VK_UP:
      // With nothing selected, current is -1: Up picks the first item here, and Down reaches it as
      // -1 + 1.
      Select(hwnd, current < 0 ? 0 : current - 1);
      return true;
    case VK_DOWN:
      Select(hwnd, current + 1);
      return true;
    case VK_PRIOR:
      Select(hwnd, current - 8);
      return true;
    case VK_NEXT:
      Select(hwnd, current + 8);
      return true;
    case VK_HOME:
      // Home and End choose items only when there is no edit part.
      if (s.edit) return false;
      Select(hwnd, 0);
      return true;
    case VK_END:
      if (s.edit) return false;
      Select(hwnd, static_cast<int>(ToList(hwnd, LB_GETCOUNT, 0, 0)) - 1);
      return true;
    default:
      return false;
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  ComboState& s = States().Of(hwnd);
  RECT rc;
  GetClientRect(hwnd, &rc);
  DWORD kind = Kind(hwnd);
  HBRUSH brush =
      ControlColor(hwnd, dc, kind == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT);
  FillRect(dc, &rc, brush);
  // The two child windows show everything in a simple combo box, so the background is enough.
  if (kind == CBS_SIMPLE) {
    EndPaint(hwnd, &ps);
    return;
  }
  FrameRect(dc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
  RECT button{rc.right - kButtonWidth, rc.top, rc.right, rc.bottom};
  FillRect(dc, &button, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge3D(dc, button, s.dropped);
  // The arrow: a small triangle pointing down.
  int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2 - 1;
  // Four rows centred on cx, 7, 5, 3 and 1 pixels wide, from the top down.
  for (int i = 0; i < 4; ++i) {
    RECT row{cx - 3 + i, cy + i - 1, cx + 4 - i, cy + i};
    FillRect(dc, &row, GetSysColorBrush(COLOR_BTNTEXT));
  }
  // Only the drop-down list paints its text; in the drop-down kind the edit child covers this
  // area.
  if (kind == CBS_DROPDOWNLIST) {
    RECT field{rc.left + 2, rc.top + 2, button.left - 1, rc.bottom - 2};
    HGDIOBJ old = SelectControlFont(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    // The field is highlighted only while the list is closed.
    if (s.focused && !s.dropped) {
      FillRect(dc, &field, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    // Placed after the highlight so that grey wins for a disabled combo box.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    WindowObject* w = Find(hwnd);
    RECT text{field.left + 1, field.top, field.right, field.bottom};
    DrawLabel(dc, w ? w->text : std::string(), text, 0, true, false, false);
    if (s.focused && !s.dropped) DrawFocusRect(dc, &field);
    SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

void Create(HWND hwnd) {
  ComboState& s = States().Of(hwnd);
  WindowObject* w = Find(hwnd);
  DWORD style = w->style;
  DWORD kind = style & 3;
  // Must be read before Layout shrinks the window to its closed height, after which the template's
  // value is lost.
  s.droppedHeight = w->rect.bottom - w->rect.top;
  int width = w->rect.right - w->rect.left;
  HMENU editId = HandleFromValue<HMENU>(static_cast<std::uintptr_t>(kComboEditId));
  HMENU listId = HandleFromValue<HMENU>(static_cast<std::uintptr_t>(kComboListId));
  if (kind != CBS_DROPDOWNLIST) {
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
    s.edit = CreateWindowExA(0, "EDIT", "", editStyle, 0, 0, width, ClosedHeight(s), hwnd, editId,
                             w->instance, nullptr);
  }
  // LBS_NOTIFY makes the list report selection changes, on which WM_COMMAND depends.
  DWORD listStyle = WS_BORDER | WS_VSCROLL | LBS_NOTIFY;
  if (style & CBS_SORT) listStyle |= LBS_SORT;
  if (style & CBS_HASSTRINGS) listStyle |= LBS_HASSTRINGS;
  if (style & CBS_OWNERDRAWFIXED) listStyle |= LBS_OWNERDRAWFIXED;
  if (kind == CBS_SIMPLE) {
    // Created with no height; Layout sizes this list, and Drop sizes the pop-up each time it
    // opens.
    s.list = CreateWindowExA(0, "LISTBOX", "", listStyle | WS_CHILD | WS_VISIBLE, 0, 0, width, 0,
                             hwnd, listId, w->instance, nullptr);
  } else {
    // A top-level window's menu argument is its menu: the pop-up has none.
    s.list = CreateWindowExA(0, "ComboLBox", "", listStyle | WS_POPUP, 0, 0, width, 0, hwnd,
                             nullptr, w->instance, nullptr);
  }
  if (s.list) SetListBoxNotifyTarget(s.list, hwnd);
  // Comes last because it places the parts just created.
  Layout(hwnd);
}

}  // namespace

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Create(hwnd);
      return 0;
    case WM_DESTROY: {
      ComboState& s = States().Of(hwnd);
      // The list of a simple combo box is a child and is destroyed along with its parent.
      if (s.list && Kind(hwnd) != CBS_SIMPLE) DestroyWindow(s.list);  // a pop-up of its own
      s.list = nullptr;
      return 0;
    }
    case WM_NCDESTROY:
      States().Drop(hwnd);
      return 0;
    case WM_GETDLGCODE: {
      ComboState& s = States().Of(hwnd);
      // While the list is open the combo box claims all keys; otherwise a dialog would take Enter
      // and Escape for its default and cancel buttons.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    }
    case WM_SETFONT: {
      ComboState& s = States().Of(hwnd);
      s.font = reinterpret_cast<HFONT>(wParam);
      if (s.edit) SendMessageA(s.edit, WM_SETFONT, wParam, lParam);
      if (s.list) SendMessageA(s.list, WM_SETFONT, wParam, lParam);
      // The closed height depends on the font, so the parts are placed again once both have it.
      Layout(hwnd);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_SIZE:
      Layout(hwnd);
      return 0;
    case WM_SETTEXT: {
      ComboState& s = States().Of(hwnd);
      LPCSTR text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if (s.edit) {
        s.quiet = true;
        SetWindowTextA(s.edit, text);
        s.quiet = false;
        // Keeps the window's own text in step with the edit part.
        DefWindowProcA(hwnd, message, wParam, lParam);
        return TRUE;
      }
      // Without an edit part, setting the text means selecting the item that matches it exactly,
      // searching from the top. If there is none, the selection stays and the caller gets CB_ERR.
      LRESULT found = ToList(hwnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lParam);
      if (found < 0) return CB_ERR;
      ToList(hwnd, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
      ShowSelection(hwnd);
      return TRUE;
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      ComboState& s = States().Of(hwnd);
      // What the user has typed is only in the edit part; the window's own text is not updated on
      // each key.
      if (s.edit) return SendMessageA(s.edit, message, wParam, lParam);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case CB_ADDSTRING:
      return ToList(hwnd, LB_ADDSTRING, wParam, lParam);
    case CB_INSERTSTRING:
      return ToList(hwnd, LB_INSERTSTRING, wParam, lParam);
    case CB_DELETESTRING: {
      // Asked before the deletion, which can change the current index.
      bool wasCurrent = Current(hwnd) == static_cast<int>(static_cast<std::intptr_t>(wParam));
      LRESULT r = ToList(hwnd, LB_DELETESTRING, wParam, lParam);
      // Deleting the shown item empties the field of a drop-down list; text in an edit part is
      // left alone.
      if (wasCurrent && r >= 0 && !States().Of(hwnd).edit) ShowSelection(hwnd);
      return r;
    }
    case CB_RESETCONTENT:
      ToList(hwnd, LB_RESETCONTENT, 0, 0);
      ShowSelection(hwnd);
      return CB_OKAY;
    case CB_GETCOUNT:
      return ToList(hwnd, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
      return ToList(hwnd, LB_GETCURSEL, 0, 0);
    case CB_GETLBTEXT:
      return ToList(hwnd, LB_GETTEXT, wParam, lParam);
    case CB_GETLBTEXTLEN:
      return ToList(hwnd, LB_GETTEXTLEN, wParam, lParam);
    case CB_GETITEMDATA:
      return ToList(hwnd, LB_GETITEMDATA, wParam, lParam);
    case CB_SETITEMDATA:
      return ToList(hwnd, LB_SETITEMDATA, wParam, lParam);
    case CB_FINDSTRING:
      return ToList(hwnd, LB_FINDSTRING, wParam, lParam);
    case CB_FINDSTRINGEXACT:
      return ToList(hwnd, LB_FINDSTRINGEXACT, wParam, lParam);
    case CB_SETCURSEL: {
      LRESULT r = ToList(hwnd, LB_SETCURSEL, wParam, 0);
      // Not made to depend on r: an index of -1 clears the selection but returns an error, and the
      // field must still be emptied. No CBN_SELCHANGE is sent for this message.
      ShowSelection(hwnd);
      return r;
    }
    case CB_SELECTSTRING: {
      LRESULT r = ToList(hwnd, LB_SELECTSTRING, wParam, lParam);
      if (r >= 0) ShowSelection(hwnd);
      return r;
    }
    case CB_LIMITTEXT: {
      ComboState& s = States().Of(hwnd);
      if (s.edit) SendMessageA(s.edit, EM_LIMITTEXT, wParam, 0);
      return TRUE;
    }
    case CB_GETEDITSEL: {
      ComboState& s = States().Of(hwnd);
      return s.edit ? SendMessageA(s.edit, EM_GETSEL, wParam, lParam) : CB_ERR;
    }
    case CB_SETEDITSEL: {
      ComboState& s = States().Of(hwnd);
      if (!s.edit) return CB_ERR;
      // The low word is the start and the high word the end. The casts to SHORT keep the sign, so
      // 0xFFFF0000 becomes 0 and -1, which selects all the text.
      SendMessageA(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(lParam))),
                   static_cast<SHORT>(HIWORD(lParam)));
      return TRUE;
    }
    case CB_SHOWDROPDOWN:
      if (wParam)
        Drop(hwnd);
      else
        CloseUp(hwnd, false);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return States().Of(hwnd).dropped ? TRUE : FALSE;
    case kComboListChosen:
      CloseUp(hwnd, true);
      return 0;
    case kComboListCancelled:
      CloseUp(hwnd, false);
      return 0;
    case WM_COMMAND: {
      ComboState& s = States().Of(hwnd);
      HWND from = reinterpret_cast<HWND>(lParam);
      WORD code = HIWORD(wParam);
      // The second test matters for a drop-down list: its edit is null and would match a command
      // that carries no window.
      if (from == s.edit && s.edit) {
        switch (code) {
          case EN_CHANGE:
            if (!s.quiet) Notify(hwnd, CBN_EDITCHANGE);
            break;
          case EN_UPDATE:
            if (!s.quiet) Notify(hwnd, CBN_EDITUPDATE);
            break;
          case EN_SETFOCUS:
            s.focused = true;
            Notify(hwnd, CBN_SETFOCUS);
            break;
          case EN_KILLFOCUS:
            s.focused = false;
            // The list closes first, so the parent gets its closing notifications before
            // CBN_KILLFOCUS.
            CloseUp(hwnd, false);
            Notify(hwnd, CBN_KILLFOCUS);
            break;
          default:
            break;
        }
      } else if (from == s.list && s.list) {
        if (code == LBN_SELCHANGE) {
          // The text is updated before the parent is told, so its handler reads the new item.
          ShowSelection(hwnd);
          Notify(hwnd, CBN_SELCHANGE);
        } else if (code == LBN_DBLCLK && Kind(hwnd) == CBS_SIMPLE) {
          Notify(hwnd, CBN_DBLCLK);
        }
      }
      return 0;
    }
    case WM_SETFOCUS: {
      ComboState& s = States().Of(hwnd);
      if (s.edit) {
        // CBN_SETFOCUS is not sent here: the edit part reports EN_SETFOCUS, and WM_COMMAND passes
        // that on.
        SetFocus(s.edit);
        SendMessageA(s.edit, EM_SETSEL, 0, -1);
        return 0;
      }
      s.focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(hwnd, CBN_SETFOCUS);
      return 0;
    }
    case WM_KILLFOCUS: {
      ComboState& s = States().Of(hwnd);
      // With an edit part the focus has only moved inward; the real loss arrives as EN_KILLFOCUS.
      if (s.edit) return 0;
      s.focused = false;
      CloseUp(hwnd, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      Notify(hwnd, CBN_KILLFOCUS);
      return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (KeyDown(hwnd, message, wParam)) return 0;
      return message == WM_SYSKEYDOWN ? DefWindowProcA(hwnd, message, wParam, lParam) : 0;
    case WM_CHAR: {
      ComboState& s = States().Of(hwnd);
      if (s.edit || static_cast<unsigned char>(wParam) < 0x20) return 0;
      char text[2] = {static_cast<char>(wParam), 0};
      // LB_FINDSTRING starts after the given item and wraps round, so pressing the same letter
      // again steps through the items that begin with it. With no selection, -1 starts at the top.
      LRESULT found = ToList(hwnd, LB_FINDSTRING, static_cast<WPARAM>(Current(hwnd)),
                             reinterpret_cast<LPARAM>(text));
      if (found >= 0) Select(hwnd, static_cast<int>(found));
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      ComboState& s = States().Of(hwnd);
      SetFocus(hwnd);
      if (Kind(hwnd) == CBS_SIMPLE) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      // In the drop-down kind only the arrow button opens the list: with a client width of 100
      // that is x from 84. A drop-down list opens from anywhere in its field.
      if (Kind(hwnd) == CBS_DROPDOWN && GET_X_LPARAM(lParam) < rc.right - kButtonWidth) return 0;
      if (s.dropped)
        CloseUp(hwnd, true);
      else
        Drop(hwnd);
      return 0;
    }
    case WM_ENABLE: {
      ComboState& s = States().Of(hwnd);
      // The parts are windows of their own and would go on taking input if only the combo box were
      // disabled.
      if (s.edit) EnableWindow(s.edit, wParam ? TRUE : FALSE);
      if (s.list) EnableWindow(s.list, wParam ? TRUE : FALSE);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win::detail
