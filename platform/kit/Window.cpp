/*
 * Ties window handles to objects and routes their messages to virtual slots. Procedure finds the
 * object in a map, Deliver counts nested messages and carries out a delayed delete, and WindowProc
 * tries the bindings, then RunSlot, then DefaultProc. A window gets its object through Create or
 * Subclass; oldProc_ is set for the subclassed kind and changes how it paints, erases and is let
 * go. Handlers may destroy the window or delete the object, so the code after such a call checks a
 * copied alive flag or the handle before it goes on.
 */
#include "platform/kit/Window.h"

#include <strings.h>
#include <unordered_map>

#include "platform/kit/DisplayContext.h"
#include "platform/kit/Layout.h"
#include "platform/kit/ListBox.h"
#include "platform/win/Gui.h"

namespace kit {

namespace {

std::unordered_map<win::HWND, Window*>& Map() {
  static std::unordered_map<win::HWND, Window*> map;
  return map;
}

// The object waiting for its window. Messages arrive before CreateWindowExA returns the handle, so
// Procedure gives this object the first handle it does not know.
Window* g_expected = nullptr;

}  // namespace

Window::Window() : alive_(std::make_shared<bool>(true)) {}

Window::~Window() {
  destructing_ = true;
  *alive_ = false;
  Bindings::RemoveAllOf(this);
  win::HWND hwnd = hwnd_;
  if (!hwnd) return;
  if (oldProc_) {
    // A window made elsewhere goes back to its own procedure and lives on.
    if (win::GetWindowLongPtrA(hwnd, win::GWL_WNDPROC) ==
        reinterpret_cast<win::LONG_PTR>(&Procedure))
      win::SetWindowLongPtrA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(oldProc_));
    Detach();
    return;
  }
  // The slots of a half-destroyed object must not run: the window's last messages get the
  // default procedure. An MDI child is destroyed through its client.
  Detach();
  if (win::GetWindowLongA(hwnd, win::GWL_EXSTYLE) & win::WS_EX_MDICHILD) {
    win::SendMessageA(win::GetParent(hwnd), win::WM_MDIDESTROY, reinterpret_cast<win::WPARAM>(hwnd),
                      0);
  }
  // WM_MDIDESTROY normally has destroyed an MDI child by now, so the handle is tested first.
  if (win::IsWindow(hwnd)) win::DestroyWindow(hwnd);
}

Window* Window::FromHandle(win::HWND hwnd) {
  auto it = Map().find(hwnd);
  return it == Map().end() ? nullptr : it->second;
}

void Window::Attach(win::HWND hwnd) {
  hwnd_ = hwnd;
  Map()[hwnd] = this;
}

// Reached from the destructor and from WM_NCDESTROY, whichever comes first; the second call finds
// no handle and does nothing. Erasing the map entry matters because Windows may reuse the handle
// value for another window.
void Window::Detach() {
  if (!hwnd_) return;
  Map().erase(hwnd_);
  Bindings::ForgetWindow(hwnd_);
  display_.reset();
  hwnd_ = nullptr;
}

void Window::ExpectWindow() { g_expected = this; }

win::UINT Window::RegisterMessage(const char* name) { return win::RegisterWindowMessageA(name); }

// The first registration of a class name wins, and later details under the same name are ignored.
// A ClassInfo override that changes the cursor or style therefore needs a class name of its own,
// as the pane has.
bool Window::EnsureClass(const win::WNDCLASSA& wc) {
  win::WNDCLASSA existing;
  if (win::GetClassInfoA(wc.hInstance, wc.lpszClassName, &existing)) return true;
  return win::RegisterClassA(&wc) != 0;
}

void Window::ClassInfo(win::WNDCLASSA& wc) {
  wc.style = 0;
  wc.lpfnWndProc = &Procedure;
  wc.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
  wc.lpszClassName = "kitWindow";
}

// Answers false when the object already has a window, the class cannot be registered or the
// creation fails.
bool Window::Create(win::DWORD exStyle, const char* text, win::DWORD style, int x, int y, int width,
                    int height, win::HWND parent, int id) {
  if (hwnd_) return false;
  win::WNDCLASSA wc;
  ClassInfo(wc);
  if (!wc.lpfnWndProc) wc.lpfnWndProc = &Procedure;
  if (!EnsureClass(wc)) return false;
  ExpectWindow();
  // For a child window this argument of CreateWindowExA carries the control id instead of a menu.
  win::HMENU menuOrId =
      (style & win::WS_CHILD)
          ? win::HandleFromValue<win::HMENU>(static_cast<std::uintptr_t>(static_cast<unsigned>(id)))
          : nullptr;
  win::HWND hwnd = win::CreateWindowExA(exStyle, wc.lpszClassName, text, style, x, y, width, height,
                                        parent, menuOrId, nullptr, nullptr);
  // Still set if the creation failed before any message reached Procedure. Left in place, it would
  // attach this object to the next unknown window.
  if (g_expected == this) g_expected = nullptr;
  // The handle is attached during the call, so the comparison confirms that this object received
  // the window just made.
  return hwnd != nullptr && hwnd_ == hwnd;
}

bool Window::Subclass(win::HWND hwnd) {
  // One object per window and one window per object: a second claim on either side is refused.
  if (hwnd_ || !win::IsWindow(hwnd) || FromHandle(hwnd)) return false;
  auto old =
      win::SetWindowLongPtrA(hwnd, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&Procedure));
  oldProc_ = reinterpret_cast<win::WNDPROC>(old);
  Attach(hwnd);
  return true;
}

win::LRESULT Window::Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
  Window* window = FromHandle(hwnd);
  if (!window && g_expected) {
    window = g_expected;
    // Cleared before the message is delivered, so another unknown handle met while it is handled
    // cannot claim the same object.
    g_expected = nullptr;
    window->Attach(hwnd);
  }
  if (window) return window->Deliver(message, wParam, lParam);
  // A window the kit let go of (its object is being deleted) keeps its kind's defaults.
  if (win::GetWindowLongA(hwnd, win::GWL_EXSTYLE) & win::WS_EX_MDICHILD)
    return win::DefMDIChildProcA(hwnd, message, wParam, lParam);
  return win::DefWindowProcA(hwnd, message, wParam, lParam);
}

// Puts off deletion until the outermost message is done. If OnClose calls Destroy, WM_NCDESTROY
// runs at depth 2 and sets deletePending_; its return lowers the depth to 1 and deletes nothing,
// and the return of WM_CLOSE reaches 0 and deletes the object.
win::LRESULT Window::Deliver(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  std::shared_ptr<bool> alive = alive_;
  ++depth_;
  win::LRESULT result = WindowProc(message, wParam, lParam);
  // Tested before depth_, which is a member and gone with the object.
  if (!*alive) return result;  // the program deleted the object inside its own slot
  if (--depth_ == 0 && deletePending_) delete this;
  return result;
}

win::LRESULT Window::WindowProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  win::HWND hwnd = hwnd_;
  std::shared_ptr<bool> alive = alive_;
  win::LRESULT result = 0;
  bool handled =
      Bindings::Run(hwnd, BindKind::Message, message, Event{hwnd, message, wParam, lParam}, result);
  if (!*alive) return result;
  // Done even when a binding has handled the message, since the map entry must go with the window.
  // DefaultProc comes before Detach because it does nothing once the handle is cleared.
  if (message == win::WM_NCDESTROY) {
    result = DefaultProc(message, wParam, lParam);
    Detach();
    if (deleteWithWindow_ && !destructing_) deletePending_ = true;
    return result;
  }
  // A changed handle means that a binding destroyed the window, so neither slot nor default
  // processing may follow.
  if (handled || hwnd_ != hwnd) return result;
  if (RunSlot(message, wParam, lParam, result)) return result;
  if (!*alive || hwnd_ != hwnd) return 0;
  return DefaultProc(message, wParam, lParam);
}

// Unpacks the parameters for the matching slot; true means that result is final. Cases that break
// out of the switch share the ending, where the slot's answer becomes the result and 0 means not
// handled.
bool Window::RunSlot(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                     win::LRESULT& result) {
  // Signed, because a captured mouse can be left of or above the client area: a low word of 0xFFFB
  // is x = -5.
  int x = win::GET_X_LPARAM(lParam), y = win::GET_Y_LPARAM(lParam);
  int answer = 0;
  switch (message) {
    case win::WM_CREATE:
      answer = OnCreate(reinterpret_cast<const void*>(lParam));
      // Only -1 refuses the creation. Any other nonzero answer becomes 0, which lets it continue
      // but skips default processing.
      result = answer == -1 ? -1 : 0;
      return answer != 0;
    case win::WM_SIZE:
      answer = OnSize(wParam, win::LOWORD(static_cast<std::uintptr_t>(lParam)),
                      win::HIWORD(static_cast<std::uintptr_t>(lParam)));
      break;
    case win::WM_MOVE:
      answer = OnMove(x, y);
      break;
    case win::WM_CLOSE:
      answer = OnClose();
      break;
    case win::WM_COMMAND:
      // A command may carry a marker of its source (the keymap's) in place of a control, and
      // the marker may equal some window's handle: only a child of this window notifies it.
      if (lParam && win::IsWindow(reinterpret_cast<win::HWND>(lParam)) &&
          win::GetParent(reinterpret_cast<win::HWND>(lParam)) == hwnd_) {
        auto control = reinterpret_cast<win::HWND>(lParam);
        int code = win::HIWORD(wParam);
        Event e{hwnd_, message, wParam, lParam};
        if (Bindings::Run(control, BindKind::Notification, static_cast<win::UINT>(code), e, result))
          return true;
        // The binding may have destroyed this window without claiming the notification; answering
        // true keeps the slot and default processing away from it.
        if (!hwnd_) return true;
        answer = OnControlNotify(win::LOWORD(wParam), code, control);
      } else {
        answer = OnCommand(win::LOWORD(wParam));
      }
      break;
    case win::WM_MOUSEMOVE:
      answer = OnMouseMove(wParam, x, y);
      break;
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
      answer = OnButtonDown(message == win::WM_LBUTTONDOWN ? MouseButton::Left : MouseButton::Right,
                            wParam, x, y);
      break;
    case win::WM_LBUTTONUP:
    case win::WM_RBUTTONUP:
      answer = OnButtonUp(message == win::WM_LBUTTONUP ? MouseButton::Left : MouseButton::Right,
                          wParam, x, y);
      break;
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDBLCLK:
      // A double click reaches its slot alone: never also as a press.
      answer = OnDoubleClick(
          message == win::WM_LBUTTONDBLCLK ? MouseButton::Left : MouseButton::Right, wParam, x, y);
      break;
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
      // wParam is the other window: the one losing the focus on WM_SETFOCUS, the one gaining it on
      // WM_KILLFOCUS.
      answer = OnFocus(message == win::WM_SETFOCUS, reinterpret_cast<win::HWND>(wParam));
      break;
    case win::WM_ERASEBKGND:
      answer = OnEraseBackground(reinterpret_cast<win::HDC>(wParam));
      break;
    case win::WM_PAINT:
      // A control made elsewhere paints itself unless its object replaces the procedure.
      if (oldProc_) return false;
      result = Paint();
      return true;
    case win::WM_DRAWITEM: {
      // An owner-drawn list draws itself through its object's slot.
      auto* item = reinterpret_cast<const win::DRAWITEMSTRUCT*>(lParam);
      auto* list = item ? dynamic_cast<ListBox*>(FromHandle(item->hwndItem)) : nullptr;
      if (!list || !list->DrawItem(*item)) return false;
      result = win::TRUE;
      return true;
    }
    case win::WM_MEASUREITEM: {
      auto* item = reinterpret_cast<win::MEASUREITEMSTRUCT*>(lParam);
      // The structure names the control by id alone, so its handle has to be looked up among the
      // children.
      win::HWND control = item ? win::GetDlgItem(hwnd_, static_cast<int>(item->CtlID)) : nullptr;
      auto* list = dynamic_cast<ListBox*>(FromHandle(control));
      if (!list || !list->MeasureItem(*item)) return false;
      result = win::TRUE;
      return true;
    }
    case win::WM_CTLCOLORSTATIC:
    case win::WM_CTLCOLOREDIT:
    case win::WM_CTLCOLORLISTBOX:
    case win::WM_CTLCOLORBTN: {
      // Windows asks the parent for the colours; the question is handed to the control's own
      // object. Without an object or a brush, the default colours apply.
      Window* control = FromHandle(reinterpret_cast<win::HWND>(lParam));
      win::HBRUSH brush =
          control ? control->ColorRequest(reinterpret_cast<win::HDC>(wParam)) : nullptr;
      if (!brush) return false;
      result = reinterpret_cast<win::LRESULT>(brush);
      return true;
    }
    default:
      return OtherMessage(message, wParam, lParam, result);
  }
  result = answer;
  return answer != 0;
}

// Once BeginPaint succeeds, EndPaint must follow, so it uses the local handle even if OnPaint
// deleted the object. The display context is touched again only while the object still has the
// same window.
win::LRESULT Window::Paint() {
  win::HWND hwnd = hwnd_;
  std::shared_ptr<bool> alive = alive_;
  win::PAINTSTRUCT ps;
  win::HDC hdc = win::BeginPaint(hwnd, &ps);
  if (!hdc) return 0;
  DisplayContext& display = Display();
  display.BeginPaintLevel(hdc);
  OnPaint(display);
  if (*alive && hwnd_ == hwnd) display.EndPaintLevel();
  win::EndPaint(hwnd, &ps);
  return 0;
}

// Made on first use and dropped by Detach, so it never outlives the window it was made for.
DisplayContext& Window::Display() {
  if (!display_) display_ = std::make_unique<DisplayContext>(hwnd_);
  return *display_;
}

win::LRESULT Window::DefaultProc(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (!hwnd_) return 0;
  // The saved value can be a special handle rather than a plain function address, so it has to go
  // through CallWindowProcA.
  if (oldProc_) return win::CallWindowProcA(oldProc_, hwnd_, message, wParam, lParam);
  return win::DefWindowProcA(hwnd_, message, wParam, lParam);
}

int Window::OnSize(win::WPARAM kind, int, int) {
  // A minimised window reports a size of 0 by 0, and a layout applied to that would collapse the
  // children.
  if (kind != win::SIZE_MINIMIZED) Relayout();
  return 0;
}

bool Window::OtherMessage(win::UINT, win::WPARAM, win::LPARAM, win::LRESULT&) { return false; }

win::HBRUSH Window::ColorRequest(win::HDC) { return nullptr; }

Layout& Window::GetLayout() {
  if (!layout_) layout_ = std::make_unique<Layout>();
  return *layout_;
}

// Takes ownership and applies the layout at once; nullptr removes it, and the children stay where
// they are.
void Window::SetLayout(std::unique_ptr<Layout> layout) {
  layout_ = std::move(layout);
  Relayout();
}

void Window::Relayout() {
  if (layout_ && hwnd_) layout_->Apply(ClientRect());
}
int Window::OnMove(int, int) { return 0; }
int Window::OnClose() { return 0; }
int Window::OnCommand(int) { return 0; }
int Window::OnControlNotify(int, int, win::HWND) { return 0; }
int Window::OnMouseMove(win::WPARAM, int, int) { return 0; }
int Window::OnButtonDown(MouseButton, win::WPARAM, int, int) { return 0; }
int Window::OnButtonUp(MouseButton, win::WPARAM, int, int) { return 0; }
int Window::OnDoubleClick(MouseButton, win::WPARAM, int, int) { return 0; }
int Window::OnFocus(bool, win::HWND) { return 0; }
int Window::OnCreate(const void*) { return 0; }
int Window::OnPaint(DisplayContext&) { return 0; }

win::COLORREF Window::BackgroundColor() { return win::GetSysColor(win::COLOR_WINDOW); }

// Answering 1 tells Windows that the background is done. A subclassed control answers 0, so its
// own procedure erases it.
int Window::OnEraseBackground(win::HDC hdc) {
  if (oldProc_ || !hdc) return 0;
  win::RECT rc = ClientRect();
  // Made anew each time, so a changed BackgroundColor shows at the next erase.
  win::HBRUSH brush = win::CreateSolidBrush(BackgroundColor());
  win::FillRect(hdc, &rc, brush);
  win::DeleteObject(brush);
  return 1;
}

void Window::Show(int showCommand) {
  if (hwnd_) win::ShowWindow(hwnd_, showCommand);
}
void Window::Enable() {
  if (hwnd_) win::EnableWindow(hwnd_, win::TRUE);
}
void Window::Disable() {
  if (hwnd_) win::EnableWindow(hwnd_, win::FALSE);
}
void Window::SetText(const char* text) {
  if (hwnd_) win::SetWindowTextA(hwnd_, text ? text : "");
}
std::string Window::Text() const {
  if (!hwnd_) return {};
  // This length can be larger than the real text, so the string is cut to the count that the
  // second call answers.
  int n = win::GetWindowTextLengthA(hwnd_);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = win::GetWindowTextA(hwnd_, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
  return text;
}

void Window::Move(int x, int y, int width, int height, bool repaint) {
  if (hwnd_) win::MoveWindow(hwnd_, x, y, width, height, repaint ? win::TRUE : win::FALSE);
}
// Turns edges into a size: left 10, top 20, right 110, bottom 70 becomes 100 by 50 at (10, 20).
void Window::Resize(const win::RECT& r) { Move(r.left, r.top, r.right - r.left, r.bottom - r.top); }
win::RECT Window::ClientRect() const {
  win::RECT rc{};
  if (hwnd_) win::GetClientRect(hwnd_, &rc);
  return rc;
}
void Window::Invalidate(bool erase) {
  if (hwnd_) win::InvalidateRect(hwnd_, nullptr, erase ? win::TRUE : win::FALSE);
}
void Window::Update() {
  if (hwnd_) win::UpdateWindow(hwnd_);
}
void Window::SetFocus() {
  if (hwnd_) win::SetFocus(hwnd_);
}
// WM_NCDESTROY arrives during this call and clears hwnd_. With deleteWithWindow_ set and no
// message in progress, the object itself is gone on return, so the caller must not use it
// afterwards.
void Window::Destroy() {
  if (hwnd_) win::DestroyWindow(hwnd_);
}
// Without a window the answer is 0, which looks the same as a handler answering 0.
win::LRESULT Window::Send(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  return hwnd_ ? win::SendMessageA(hwnd_, message, wParam, lParam) : 0;
}
bool Window::Post(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  return hwnd_ && win::PostMessageA(hwnd_, message, wParam, lParam);
}

}  // namespace kit
