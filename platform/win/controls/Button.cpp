// "BUTTON": push buttons, check boxes, radio buttons, group boxes and owner-drawn buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/win/controls/ControlSupport.h"
#include "platform/win/controls/Controls.h"
#include "platform/win/controls/SystemClasses.h"
#include "platform/win/gdi/DeviceContext.h"
#include "platform/win/gdi/Drawing.h"
#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/gdi/Text.h"
#include "platform/win/input/Mouse.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"
#include "platform/win/window/WindowWords.h"

namespace win::detail {

namespace {

// Runs each button from the messages it gets, with ButtonState holding what the window's style and
// text don't. Mouse, Space and BM_SETSTATE go through SetPushed, which only changes the look. A
// completed press ends in Click, which updates the auto kinds by sending BM_SETCHECK and then
// tells the parent with BN_CLICKED. State changes invalidate the window, and WM_PAINT later draws
// it from the state as it is then. The button's kind is read from the style bits at each use, so a
// BM_SETSTYLE takes effect at once.
struct ButtonState {
  // The handle given by WM_SETFONT, null until then; it is lent by the program and never deleted
  // here.
  HFONT font = nullptr;
  // Changed only by BM_SETCHECK, which ignores the kinds that have no mark, so a push button stays
  // at BST_UNCHECKED.
  WPARAM check = BST_UNCHECKED;
  // Drawn as held down. During a mouse press it also records whether the pointer was last inside
  // the button.
  bool pushed = false;
  bool focused = false;
  bool tracking = false;  // the mouse went down on it
};

ControlStates<ButtonState>& States() {
  static ControlStates<ButtonState> states;
  return states;
}

// The type bits of the style. A window that no longer exists gives 0, which is BS_PUSHBUTTON.
DWORD Kind(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w ? (w->style & BS_TYPEMASK) : 0;
}

bool IsRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool IsCheck(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
         kind == BS_AUTO3STATE;
}

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Unchecks the other auto radio buttons of the button's group (up to the next WS_GROUP).
void UncheckGroupOf(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  WindowObject* p = Find(parent);
  if (!p) return;
  // Group order is the order of the handle values, so the handles are copied and sorted instead of
  // reordering the parent's own collection.
  std::vector<HWND> order(p->children.begin(), p->children.end());
  std::sort(order.begin(), order.end(),
            [](HWND a, HWND b) { return HandleValue(a) < HandleValue(b); });
  auto self = std::find(order.begin(), order.end(), hwnd);
  if (self == order.end()) return;
  // Walks back to the button that opens the group, or to the first child. With handles 10
  // (WS_GROUP), 11, 12, 13 (WS_GROUP) and a click on 12, first stops at 10 and the loop below
  // visits 10, 11 and 12, then ends at 13.
  auto first = self;
  while (first != order.begin() && !(Find(*first)->style & WS_GROUP)) --first;
  for (auto it = first; it != order.end(); ++it) {
    // The first one usually carries WS_GROUP itself, so only a later one ends the group.
    if (it != first && (Find(*it)->style & WS_GROUP)) break;
    // The class procedure is compared because the same style bits mean something else in a control
    // of another class.
    if (*it != hwnd && Find(*it)->windowClass->proc == ButtonProc &&
        Kind(*it) == BS_AUTORADIOBUTTON)
      SendMessageA(*it, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// The auto kinds change their own mark; the plain kinds leave that to the parent. BN_CLICKED goes
// last so the parent reads the final check states, and nothing here or in the callers touches the
// button afterwards, since the parent's handler may destroy it.
void Click(HWND hwnd) {
  DWORD kind = Kind(hwnd);
  ButtonState& s = States().Of(hwnd);
  if (kind == BS_AUTOCHECKBOX) {
    SendMessageA(hwnd, BM_SETCHECK, s.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
  } else if (kind == BS_AUTO3STATE) {
    // Cycles unchecked 0, checked 1, indeterminate 2 and back to 0.
    SendMessageA(hwnd, BM_SETCHECK, (s.check + 1) % 3, 0);
  } else if (kind == BS_AUTORADIOBUTTON) {
    SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    UncheckGroupOf(hwnd);
  }
  NotifyParent(hwnd, BN_CLICKED);
}

void SetPushed(HWND hwnd, bool pushed, UINT action) {
  ButtonState& s = States().Of(hwnd);
  // Auto-repeated Space and mouse moves that stay inside the button end here without a redraw.
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  (void)action;
  Redraw(hwnd);
}

// The parent does all the drawing while SendMessageA runs: the structure lives on this stack frame
// and the device context belongs to the paint in progress, so neither may be kept by the handler.
void DrawOwner(HWND hwnd, HDC dc, UINT action) {
  ButtonState& s = States().Of(hwnd);
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  dis.itemAction = action;
  dis.itemState = (s.pushed ? ODS_SELECTED : 0) | (s.focused ? ODS_FOCUS : 0) |
                  (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = dc;
  GetClientRect(hwnd, &dis.rcItem);
  SendMessageA(GetParent(hwnd), WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID),
               reinterpret_cast<LPARAM>(&dis));
}

void DrawMark(HDC dc, const RECT& box, DWORD kind, WPARAM check, bool pushed) {
  HBRUSH face = GetSysColorBrush(pushed ? COLOR_BTNFACE : COLOR_WINDOW);
  if (IsRadio(kind)) {
    // A round mark: rows of a disc, its rim in the shadow colour, a dot when checked.
    int size = box.right - box.left, c = size / 2;
    COLORREF rim = GetSysColor(COLOR_BTNSHADOW);
    for (int y = 0; y < size; ++y) {
      // Finds the widest half row that stays within radius c. For the 13-pixel box c is 6: the top
      // row (d = -6) gets half 0, one pixel, the row at d = -4 gets half 4, nine pixels, and the
      // middle row gets half 6, the full 13.
      int d = y - c, half = 0;
      while ((half + 1) * (half + 1) + d * d <= c * c) ++half;
      RECT row{box.left + c - half, box.top + y, box.left + c + half + 1, box.top + y + 1};
      FillRect(dc, &row, face);
      SetPixel(dc, row.left, row.top, rim);
      SetPixel(dc, row.right - 1, row.top, rim);
      // The dot covers the five middle rows: five pixels wide where d is -1 to 1, three where it
      // is -2 or 2.
      if (check == BST_CHECKED && d * d <= 4) {
        int inner = d * d <= 1 ? 2 : 1;
        RECT mark{box.left + c - inner, row.top, box.left + c + inner + 1, row.bottom};
        FillRect(dc, &mark, GetSysColorBrush(COLOR_WINDOWTEXT));
      }
    }
    return;
  }
  FillRect(dc, &box, face);
  DrawEdge3D(dc, box, true);
  if (check == BST_CHECKED || check == BST_INDETERMINATE) {
    HPEN pen = CreatePen(PS_SOLID, 1,
                         GetSysColor(check == BST_CHECKED ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
    HGDIOBJ old = SelectObject(dc, pen);
    // The tick is drawn twice, one pixel lower the second time, to make it two pixels thick. In a
    // 13-pixel box it runs from (3,6) down to (5,8) and up towards (10,3), both strokes at 45
    // degrees.
    for (int d = 0; d < 2; ++d) {
      MoveToEx(dc, box.left + 3, box.top + 6 + d, nullptr);
      LineTo(dc, box.left + 5, box.top + 8 + d);
      LineTo(dc, box.right - 3, box.top + 3 + d);
    }
    // The pen has to be out of the device context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  WindowObject* w = Find(hwnd);
  if (!w) return;
  DWORD kind = w->style & BS_TYPEMASK;
  // Owner-drawn buttons leave before any font, colour or background is set up, so the parent
  // starts from the context as BeginPaint gave it.
  if (kind == BS_OWNERDRAW) {
    DrawOwner(hwnd, dc, ODA_DRAWENTIRE);
    EndPaint(hwnd, &ps);
    return;
  }
  ButtonState& s = States().Of(hwnd);
  std::string text = w->text;
  RECT rc;
  GetClientRect(hwnd, &rc);
  HGDIOBJ oldFont = SelectControlFont(dc, s.font);
  HBRUSH brush = ControlColor(
      hwnd, dc,
      kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC);
  bool enabled = IsWindowEnabled(hwnd);
  SetBkMode(dc, TRANSPARENT);
  // Comes after ControlColor so that the grey of a disabled button replaces any text colour set
  // there.
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON) {
    // Push buttons use the system face and text colours, whatever brush and text colour
    // ControlColor produced.
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT edge = rc;
    // The default button's dark frame takes the outermost pixel, so the raised edge moves in by
    // one on each side.
    if (kind == BS_DEFPUSHBUTTON) {
      FrameRect(dc, &edge, GetSysColorBrush(COLOR_WINDOWFRAME));
      edge = RECT{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    }
    DrawEdge3D(dc, edge, s.pushed);
    RECT label = edge;
    // The label moves one pixel right and down with the button, which makes it look pressed in.
    if (s.pushed) OffsetRect(&label, 1, 1);
    DrawLabel(dc, text, label, 1, true, true, false);
    if (s.focused) {
      RECT focus{edge.left + 3, edge.top + 3, edge.right - 3, edge.bottom - 3};
      DrawFocusRect(dc, &focus);
    }
  } else if (kind == BS_GROUPBOX) {
    FillRect(dc, &rc, brush);
    int lineHeight = LineHeightOf(s.font);
    // The frame's top line runs through the middle of the caption: with a line height of 16 it
    // lies 8 pixels down.
    RECT frame{rc.left, rc.top + lineHeight / 2, rc.right, rc.bottom};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNSHADOW));
    std::string label = LabelText(text);
    if (!label.empty()) {
      SIZE size;
      GetTextExtentPoint32A(dc, label.data(), static_cast<int>(label.size()), &size);
      // Wipes the part of the frame behind the caption, so it must come after FrameRect and before
      // the label. The text starts at 8 and the gap spans 6 to 10 plus the text width, leaving 2
      // pixels clear on each side.
      RECT gap{rc.left + 6, rc.top, rc.left + 10 + size.cx, rc.top + lineHeight};
      FillRect(dc, &gap, brush);
      RECT at{rc.left + 8, rc.top, rc.right, rc.top + lineHeight};
      DrawLabel(dc, text, at, 0, false, true, false);
    }
  } else {
    FillRect(dc, &rc, brush);
    const int box = 13;
    bool leftText = (w->style & BS_LEFTTEXT) != 0;
    // Centres the mark vertically: a button 21 pixels high puts the 13-pixel box at 4.
    int top = (rc.bottom - rc.top - box) / 2;
    RECT mark = leftText ? RECT{rc.right - box, top, rc.right, top + box}
                         : RECT{rc.left, top, rc.left + box, top + box};
    DrawMark(dc, mark, kind, s.check, s.pushed);
    RECT label = leftText ? RECT{rc.left, rc.top, rc.right - box - 4, rc.bottom}
                          : RECT{rc.left + box + 4, rc.top, rc.right, rc.bottom};
    DrawLabel(dc, text, label, 0, true, true, false);
    if (s.focused) {
      std::string plain = LabelText(text);
      SIZE size;
      GetTextExtentPoint32A(dc, plain.data(), static_cast<int>(plain.size()), &size);
      int lh = LineHeightOf(s.font);
      int y = (rc.bottom - rc.top - lh) / 2;
      // The focus rectangle hugs the text instead of filling the label area, and is cut off at the
      // label's right edge when the text is too long.
      RECT focus{label.left - 1, y, std::min(label.right, label.left + size.cx + 1), y + lh};
      DrawFocusRect(dc, &focus);
    }
  }
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      ButtonState& s = States().Of(hwnd);
      (void)s;
      return 0;
    }
    case WM_NCDESTROY:
      // WM_NCDESTROY is the last message a window gets, so the state is still there for all that
      // come before it.
      States().Drop(hwnd);
      return 0;
    // Dialog code uses these answers to move the default border between push buttons and to
    // recognise radio buttons; a group box answers as static text because it takes no input.
    case WM_GETDLGCODE: {
      DWORD kind = Kind(hwnd);
      if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (kind == BS_PUSHBUTTON || kind == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (IsRadio(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (kind == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    }
    case WM_SETFONT:
      States().Of(hwnd).font = reinterpret_cast<HFONT>(wParam);
      if (lParam) Redraw(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(States().Of(hwnd).font);
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
      Redraw(hwnd);
      return r;
    }
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the background itself, so erasing first would only add flicker.
      return 1;
    case BM_GETCHECK:
      return static_cast<LRESULT>(States().Of(hwnd).check);
    case BM_SETCHECK: {
      DWORD kind = Kind(hwnd);
      if (!IsCheck(kind) && !IsRadio(kind)) return 0;
      // A value above 2 counts as checked, and so does indeterminate on a button without three
      // states.
      WPARAM v = wParam > BST_INDETERMINATE ? BST_CHECKED : wParam;
      if (v == BST_INDETERMINATE && kind != BS_3STATE && kind != BS_AUTO3STATE) v = BST_CHECKED;
      ButtonState& s = States().Of(hwnd);
      if (s.check != v) {
        s.check = v;
        Redraw(hwnd);
      }
      // A checked radio button is the one reached by Tab in its group.
      if (IsRadio(kind)) {
        WindowObject* w = Find(hwnd);
        if (v == BST_CHECKED)
          w->style |= WS_TABSTOP;
        else
          w->style &= ~WS_TABSTOP;
      }
      return 0;
    }
    case BM_GETSTATE: {
      ButtonState& s = States().Of(hwnd);
      // The check value takes the low two bits and the flags lie above it: checked, pushed and
      // focused gives 1 + 4 + 8 = 13.
      return static_cast<LRESULT>(s.check) | (s.pushed ? BST_PUSHED : 0) |
             (s.focused ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
      SetPushed(hwnd, wParam != 0, ODA_SELECT);
      return 0;
    case BM_SETSTYLE: {
      WindowObject* w = Find(hwnd);
      // Only the low 16 bits, the button's own styles, are replaced; WS_TABSTOP, WS_GROUP and the
      // other window styles above them survive.
      w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFF);
      if (lParam) Redraw(hwnd);
      return 0;
    }
    case BM_CLICK:
      if (!IsWindowEnabled(hwnd)) return 0;
      Click(hwnd);
      return 0;
    case WM_SETFOCUS:
      States().Of(hwnd).focused = true;
      Redraw(hwnd);
      return 0;
    case WM_KILLFOCUS: {
      ButtonState& s = States().Of(hwnd);
      s.focused = false;
      // Losing the focus in the middle of a press cancels it: the button comes up without a Click.
      if (s.pushed) {
        s.pushed = false;
        if (s.tracking) ReleaseCapture();
        s.tracking = false;
      }
      Redraw(hwnd);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) SetPushed(hwnd, true, ODA_SELECT);
      return 0;
    case WM_KEYUP:
      // Space counts only if the button is still pushed, so a press cancelled by a focus change
      // does not click when the key comes up.
      if (wParam == VK_SPACE && States().Of(hwnd).pushed) {
        SetPushed(hwnd, false, ODA_SELECT);
        Click(hwnd);
      }
      return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double-click message and must push the button
    // like the first.
    case WM_LBUTTONDBLCLK: {
      if (Kind(hwnd) == BS_GROUPBOX) return 0;
      ButtonState& s = States().Of(hwnd);
      s.tracking = true;
      // With the capture, moves and the release reach the button even when the pointer has left
      // it.
      SetCapture(hwnd);
      SetFocus(hwnd);
      SetPushed(hwnd, true, ODA_SELECT);
      return 0;
    }
    case WM_MOUSEMOVE: {
      ButtonState* s = States().Find(hwnd);
      if (!s || !s->tracking) return 0;
      RECT rc;
      GetClientRect(hwnd, &rc);
      POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Dragging out lets the button up and dragging back in pushes it again, both while the
      // capture lasts.
      SetPushed(hwnd, PtInRect(&rc, p), ODA_SELECT);
      return 0;
    }
    case WM_LBUTTONUP: {
      ButtonState* s = States().Find(hwnd);
      if (!s || !s->tracking) return 0;
      s->tracking = false;
      // Read before SetPushed clears it. Releasing outside the button therefore ends the press
      // without a click.
      bool inside = s->pushed;
      ReleaseCapture();
      SetPushed(hwnd, false, ODA_SELECT);
      if (inside) Click(hwnd);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win::detail
