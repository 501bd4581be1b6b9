#include "platform/win/mdi/MdiClient.h"

#include <algorithm>
#include <map>

#include "platform/win/gdi/GdiObjects.h"
#include "platform/win/mdi/Mdi.h"
#include "platform/win/mdi/MdiLayout.h"
#include "platform/win/menu/MenuObject.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/Geometry.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemMetrics.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowClass.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail::mdi {

namespace {

struct ClientState {
  HWND frame = nullptr;
  HMENU windowMenu = nullptr;
  UINT firstId = 0;
  HWND active = nullptr;
  std::vector<HWND> order;   // creation order: the window-menu numbers and the child ids
  std::vector<HWND> listed;  // the child behind each window-menu entry
  bool listInMenu = false;   // the separator and entries were appended to windowMenu
  HMENU barWithSystemMenu = nullptr;
  HMENU systemMenuInBar = nullptr;
  bool placingIcon = false;
  std::vector<HWND> unshown;  // made by CreateWindowEx, activated when first shown
};

std::map<HWND, ClientState>& Clients() {
  static std::map<HWND, ClientState> clients;
  return clients;
}

WindowListChooser g_chooser = nullptr;

ClientState* StateOf(HWND client) {
  auto it = Clients().find(client);
  return it == Clients().end() ? nullptr : &it->second;
}

bool IsMdiChild(HWND hwnd) {
  WindowObject* w = Find(hwnd);
  return w && w->IsChild() && (w->exStyle & WS_EX_MDICHILD) && StateOf(w->parent);
}

void Notify(HWND hwnd) {
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
}

// Children in z-order, topmost first.
std::vector<HWND> ZOrder(HWND client) {
  std::vector<HWND> children;
  if (WindowObject* c = Find(client))
    for (HWND child : c->children)
      if (IsMdiChild(child)) children.push_back(child);
  return children;
}

void Prune(ClientState& s) {
  auto dead = [](HWND h) { return !IsWindow(h) || Find(h)->destroying; };
  s.order.erase(std::remove_if(s.order.begin(), s.order.end(), dead), s.order.end());
  if (s.active && dead(s.active)) s.active = nullptr;
}

SIZE IconSize() { return SIZE{160, GetSystemMetrics(SM_CYCAPTION) + 2}; }
int CascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + 2; }

// The rectangle that gives a maximised child the client's whole area as its own client area.
RECT MaximizedPlace(HWND client, HWND child) {
  RECT r;
  GetClientRect(client, &r);
  if (WindowObject* w = Find(child)) {
    RECT in = NonClientInsets(*w);
    r.left -= in.left;
    r.top -= in.top;
    r.right += in.right;
    r.bottom += in.bottom;
  }
  return r;
}

HWND MaximizedChild(ClientState& s) { return s.active && IsZoomed(s.active) ? s.active : nullptr; }

void RemoveListFromMenu(ClientState& s) {
  if (!s.listInMenu) return;
  s.listInMenu = false;
  MenuObject* m = FindMenu(s.windowMenu);
  if (!m) return;
  auto& items = m->items;
  auto listed = [&](const MenuItem& item) {
    return !(item.flags & (MF_POPUP | MF_SEPARATOR)) && item.id >= s.firstId &&
           item.id <= s.firstId + kListedChildren;
  };
  auto first = std::find_if(items.begin(), items.end(), listed);
  if (first == items.end()) return;
  std::size_t at = static_cast<std::size_t>(first - items.begin());
  items.erase(std::remove_if(items.begin(), items.end(), listed), items.end());
  if (at > 0 && (items[at - 1].flags & MF_SEPARATOR))
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(at - 1));
}

void RefreshWindowMenu(ClientState& s) {
  Prune(s);
  RemoveListFromMenu(s);
  s.listed.clear();
  if (s.order.empty() || !FindMenu(s.windowMenu)) return;
  for (std::size_t i = 0; i < s.order.size() && i < kListedChildren; ++i)
    s.listed.push_back(s.order[i]);
  // The active child is always listed: past the ninth it takes the last place.
  if (s.active && std::find(s.listed.begin(), s.listed.end(), s.active) == s.listed.end())
    s.listed.back() = s.active;
  AppendMenuA(s.windowMenu, MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < s.listed.size(); ++i) {
    std::string text = "&" + std::to_string(i + 1) + " " + Find(s.listed[i])->text;
    UINT flags = MF_STRING | (s.listed[i] == s.active ? MF_CHECKED : MF_UNCHECKED);
    AppendMenuA(s.windowMenu, flags, s.firstId + static_cast<UINT>(i), text.c_str());
  }
  if (s.order.size() > kListedChildren)
    AppendMenuA(s.windowMenu, MF_STRING, s.firstId + kListedChildren, "&More Windows...");
  s.listInMenu = true;
}

void Renumber(ClientState& s) {
  for (std::size_t i = 0; i < s.order.size(); ++i)
    if (WindowObject* w = Find(s.order[i])) w->id = static_cast<LONG_PTR>(s.firstId + i);
}

// The maximised child's system menu stands first in the frame's menu bar, and only then.
void PlaceSystemMenu(ClientState& s) {
  HWND maximized = MaximizedChild(s);
  HMENU bar = GetMenu(s.frame);
  HMENU wanted = maximized ? GetSystemMenu(maximized, FALSE) : nullptr;
  if (s.barWithSystemMenu == bar && s.systemMenuInBar == wanted && (!bar || wanted)) return;
  if (MenuObject* old = FindMenu(s.barWithSystemMenu)) {
    auto& items = old->items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if ((items[i].flags & MF_POPUP) && items[i].popup == s.systemMenuInBar) {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
  }
  s.barWithSystemMenu = nullptr;
  s.systemMenuInBar = nullptr;
  if (bar && wanted) {
    InsertMenuA(bar, 0, MF_BYPOSITION | MF_POPUP | MF_SYSMENU, HandleValue(wanted), "");
    s.barWithSystemMenu = bar;
    s.systemMenuInBar = wanted;
  }
  DrawMenuBar(s.frame);
  Notify(s.frame);
}

void Activate(HWND client, ClientState& s, HWND child) {
  Prune(s);
  if (!IsMdiChild(child) || Find(child)->parent != client) return;
  HWND old = s.active;
  if (old == child) {
    if (GetActiveWindow() == s.frame && !IsWithin(GetFocus(), child)) SetFocus(child);
    return;
  }
  bool wasMaximized = old && IsZoomed(old);
  s.active = child;
  // The active child stands in front.
  if (WindowObject* c = Find(client)) {
    auto& z = c->children;
    z.erase(std::remove(z.begin(), z.end(), child), z.end());
    z.insert(z.begin(), child);
  }
  if (wasMaximized && !IsZoomed(child)) {
    ShowWindow(child, SW_SHOWMAXIMIZED);
    if (IsWindow(old)) ShowWindow(old, SW_RESTORE);
  }
  if (old && IsWindow(old))
    SendMessageA(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old),
                 reinterpret_cast<LPARAM>(child));
  if (!IsWindow(child) || s.active != child) return;
  SendMessageA(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old),
               reinterpret_cast<LPARAM>(child));
  if (!IsWindow(child) || s.active != child) return;
  SendMessageA(child, WM_CHILDACTIVATE, 0, 0);
  if (!IsWindow(child)) return;
  HWND active = GetActiveWindow();
  if (!active || active == s.frame) SetFocus(child);
  if (old && IsWindow(old)) Notify(old);
  Notify(child);
  PlaceSystemMenu(s);
  RefreshWindowMenu(s);
  Notify(s.frame);
}

HWND Create(HWND client, ClientState& s, const MDICREATESTRUCTA* cs) {
  if (!cs) return nullptr;
  Prune(s);
  RECT area;
  GetClientRect(client, &area);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                WS_MINIMIZEBOX | WS_MAXIMIZEBOX | cs->style;
  DWORD requested = style;
  style &= ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
  int x = cs->x, y = cs->y, cx = cs->cx, cy = cs->cy;
  if (x == CW_USEDEFAULT || cx == CW_USEDEFAULT) {
    // Default places follow a cascade of the children made so far.
    int count = static_cast<int>(s.order.size()) + 1;
    RECT place = CascadeRects(area, count, CascadeStep()).back();
    if (x == CW_USEDEFAULT) {
      x = place.left;
      y = place.top;
    }
    if (cx == CW_USEDEFAULT) {
      cx = place.right - place.left;
      cy = place.bottom - place.top;
    }
  }
  UINT id = s.firstId + static_cast<UINT>(s.order.size());
  HWND child =
      CreateWindowExA(WS_EX_MDICHILD, cs->szClass, cs->szTitle, style, x, y, cx, cy, client,
                      HandleFromValue<HMENU>(id), cs->hOwner, const_cast<MDICREATESTRUCTA*>(cs));
  ClientState* state = StateOf(client);
  if (!child || !state) return nullptr;
  if (std::find(state->order.begin(), state->order.end(), child) == state->order.end())
    state->order.push_back(child);
  std::erase(state->unshown, child);
  bool maximize = (requested & WS_MAXIMIZE) || MaximizedChild(*state);
  ShowWindow(child, SW_SHOW);
  if (IsWindow(child) && (state = StateOf(client))) Activate(client, *state, child);
  if (IsWindow(child) && maximize) ShowWindow(child, SW_SHOWMAXIMIZED);
  if (IsWindow(child) && (requested & WS_MINIMIZE)) ShowWindow(child, SW_SHOWMINNOACTIVE);
  if ((state = StateOf(client))) RefreshWindowMenu(*state);
  return IsWindow(child) ? child : nullptr;
}

void Next(HWND client, ClientState& s, HWND from, bool previous) {
  std::vector<HWND> z = ZOrder(client);
  if (z.size() < 2) return;
  if (!from) from = s.active;
  HWND target;
  if (previous) {
    target = z.back();
  } else {
    auto it = std::find(z.begin(), z.end(), from);
    target = (it == z.end() || it + 1 == z.end()) ? z.front() : *(it + 1);
  }
  Activate(client, s, target);
  // Going forward sends the window left behind to the back, so repeated steps visit every one.
  if (!previous && IsWindow(from) && from != target)
    if (WindowObject* c = Find(client)) {
      auto& children = c->children;
      children.erase(std::remove(children.begin(), children.end(), from), children.end());
      children.push_back(from);
    }
}

void RestoreMaximized(ClientState& s) {
  if (HWND maximized = MaximizedChild(s)) ShowWindow(maximized, SW_RESTORE);
}

// Children to arrange, topmost first: visible, not minimised (and enabled, when asked).
std::vector<HWND> Arrangeable(HWND client, bool skipDisabled) {
  std::vector<HWND> out;
  for (HWND child : ZOrder(client))
    if (IsWindowVisible(child) && !IsIconic(child) && (!skipDisabled || IsWindowEnabled(child)))
      out.push_back(child);
  return out;
}

int IconicCount(HWND client) {
  int n = 0;
  for (HWND child : ZOrder(client))
    if (IsWindowVisible(child) && IsIconic(child)) ++n;
  return n;
}

// The client area above the icons.
RECT ArrangeArea(HWND client) {
  RECT area;
  GetClientRect(client, &area);
  area.bottom -= IconRowsHeight(area, IconicCount(client), IconSize());
  if (area.bottom < area.top) area.bottom = area.top;
  return area;
}

BOOL Tile(HWND client, ClientState& s, WPARAM how) {
  RestoreMaximized(s);
  std::vector<HWND> children = Arrangeable(client, how & MDITILE_SKIPDISABLED);
  if (children.empty()) return FALSE;
  std::vector<RECT> rects = TileRects(ArrangeArea(client), static_cast<int>(children.size()),
                                      !(how & MDITILE_HORIZONTAL));
  for (std::size_t i = 0; i < children.size(); ++i) PlaceWindow(children[i], rects[i]);
  return TRUE;
}

BOOL Cascade(HWND client, ClientState& s, WPARAM how) {
  RestoreMaximized(s);
  std::vector<HWND> children = Arrangeable(client, how & MDITILE_SKIPDISABLED);
  if (children.empty()) return FALSE;
  std::vector<RECT> rects =
      CascadeRects(ArrangeArea(client), static_cast<int>(children.size()), CascadeStep());
  // The back window takes the first place, the active (front) one the last.
  for (std::size_t i = 0; i < children.size(); ++i)
    PlaceWindow(children[children.size() - 1 - i], rects[i]);
  return TRUE;
}

void ArrangeIcons(HWND client, ClientState& s) {
  Prune(s);
  RECT area;
  GetClientRect(client, &area);
  int index = 0;
  s.placingIcon = true;
  for (HWND child : s.order)
    if (IsWindowVisible(child) && IsIconic(child))
      PlaceWindow(child, IconRect(area, index++, IconSize()));
  s.placingIcon = false;
}

// A child just minimised takes the first icon place no other icon holds.
void PlaceIcon(HWND client, ClientState& s, HWND child) {
  RECT area;
  GetClientRect(client, &area);
  for (int index = 0;; ++index) {
    RECT slot = IconRect(area, index, IconSize());
    bool taken = false;
    for (HWND other : s.order) {
      RECT r;
      if (other == child || !IsIconic(other) || !GetWindowRect(other, &r)) continue;
      POINT tl{r.left, r.top};
      ScreenToClient(client, &tl);
      if (tl.x == slot.left && tl.y == slot.top) taken = true;
    }
    if (!taken || index > 1000) {
      s.placingIcon = true;
      PlaceWindow(child, slot);
      s.placingIcon = false;
      return;
    }
  }
}

void SetMenus(ClientState& s, HMENU frameMenu, HMENU windowMenu) {
  if (windowMenu && windowMenu != s.windowMenu) {
    RemoveListFromMenu(s);
    s.windowMenu = windowMenu;
  }
  if (frameMenu && frameMenu != GetMenu(s.frame)) {
    // The system menu of a maximised child moves to the new bar.
    HMENU old = GetMenu(s.frame);
    if (MenuObject* m = FindMenu(s.barWithSystemMenu); m && s.barWithSystemMenu == old) {
      auto& items = m->items;
      for (std::size_t i = 0; i < items.size(); ++i)
        if ((items[i].flags & MF_POPUP) && items[i].popup == s.systemMenuInBar) {
          items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      s.barWithSystemMenu = nullptr;
      s.systemMenuInBar = nullptr;
    }
    SetMenu(s.frame, frameMenu);
  }
  PlaceSystemMenu(s);
  RefreshWindowMenu(s);
}

LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ClientState* s = StateOf(hwnd);
  switch (message) {
    case WM_NCCREATE:
      // The client does not scroll its children: scroll bars asked for would only stand
      // there disabled, which Windows' client never shows.
      if (WindowObject* w = Find(hwnd); w && (w->style & (WS_HSCROLL | WS_VSCROLL))) {
        w->style &= ~(WS_HSCROLL | WS_VSCROLL);
        RECT c = ClientAreaInWindow(*w);
        w->image.Resize(c.right - c.left, c.bottom - c.top, RGB(255, 255, 255));
        Notify(hwnd);
      }
      return TRUE;
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
      auto* ccs = cs ? static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams) : nullptr;
      ClientState state;
      state.frame = GetParent(hwnd);
      if (ccs) {
        state.windowMenu = ccs->hWindowMenu;
        state.firstId = ccs->idFirstChild;
      }
      Clients()[hwnd] = state;
      return 0;
    }
    case WM_NCDESTROY:
      Clients().erase(hwnd);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    default:
      break;
  }
  if (!s) return DefWindowProcA(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_MDICREATE:
      return reinterpret_cast<LRESULT>(
          Create(hwnd, *s, reinterpret_cast<MDICREATESTRUCTA*>(lParam)));
    case WM_MDIDESTROY: {
      auto child = reinterpret_cast<HWND>(wParam);
      if (IsMdiChild(child) && Find(child)->parent == hwnd) DestroyWindow(child);
      return 0;
    }
    case WM_MDIACTIVATE:
      Activate(hwnd, *s, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_MDIGETACTIVE:
      Prune(*s);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = MaximizedChild(*s) ? TRUE : FALSE;
      return reinterpret_cast<LRESULT>(s->active);
    case WM_MDINEXT:
      Next(hwnd, *s, reinterpret_cast<HWND>(wParam), lParam != 0);
      return 0;
    case WM_MDIMAXIMIZE:
      if (IsMdiChild(reinterpret_cast<HWND>(wParam)))
        ShowWindow(reinterpret_cast<HWND>(wParam), SW_SHOWMAXIMIZED);
      return 0;
    case WM_MDIRESTORE:
      if (IsMdiChild(reinterpret_cast<HWND>(wParam)))
        ShowWindow(reinterpret_cast<HWND>(wParam), SW_RESTORE);
      return 0;
    case WM_MDITILE:
      return Tile(hwnd, *s, wParam);
    case WM_MDICASCADE:
      return Cascade(hwnd, *s, wParam);
    case WM_MDIICONARRANGE:
      ArrangeIcons(hwnd, *s);
      return 0;
    case WM_MDISETMENU: {
      HMENU old = GetMenu(s->frame);
      SetMenus(*s, reinterpret_cast<HMENU>(wParam), reinterpret_cast<HMENU>(lParam));
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_MDIREFRESHMENU:
      RefreshWindowMenu(*s);
      return reinterpret_cast<LRESULT>(GetMenu(s->frame));
    case WM_SETFOCUS:
      Prune(*s);
      if (s->active) SetFocus(s->active);
      return 0;
    case WM_SIZE:
      if (HWND maximized = MaximizedChild(*s))
        PlaceWindow(maximized, MaximizedPlace(hwnd, maximized));
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterClientClass() {
  if (FindClass(kClientClass)) return;
  WNDCLASSA wc;
  wc.lpfnWndProc = &ClientProc;
  wc.lpszClassName = kClientClass;
  wc.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
  RegisterClassA(&wc);
}

HWND ClientOfChild(HWND hwnd) { return IsMdiChild(hwnd) ? Find(hwnd)->parent : nullptr; }

HWND ClientOfFrame(HWND frame) {
  if (WindowObject* f = Find(frame))
    for (HWND child : f->children)
      if (StateOf(child)) return child;
  return nullptr;
}

HWND ChildContaining(HWND hwnd) {
  for (WindowObject* w = Find(hwnd); w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (IsMdiChild(w->handle)) return w->handle;
  return nullptr;
}

std::string FrameCaption(HWND frame) {
  WindowObject* f = Find(frame);
  if (!f) return {};
  HWND client = ClientOfFrame(frame);
  ClientState* s = StateOf(client);
  if (!s) return f->text;
  Prune(*s);
  HWND maximized = MaximizedChild(*s);
  if (!maximized) return f->text;
  return f->text + " - [" + Find(maximized)->text + "]";
}

void ChildCreated(HWND child) {
  HWND client = ClientOfChild(child);
  ClientState* s = StateOf(client);
  if (!s || std::find(s->order.begin(), s->order.end(), child) != s->order.end()) return;
  s->order.push_back(child);
  s->unshown.push_back(child);
  Renumber(*s);
  RefreshWindowMenu(*s);
}

void ChildShown(HWND child) {
  HWND client = ClientOfChild(child);
  ClientState* s = StateOf(client);
  if (!s || std::find(s->unshown.begin(), s->unshown.end(), child) == s->unshown.end()) return;
  std::erase(s->unshown, child);
  bool maximize = MaximizedChild(*s) != nullptr;
  Activate(client, *s, child);
  if (maximize && IsWindow(child)) ShowWindow(child, SW_SHOWMAXIMIZED);
}

void ChildActivated(HWND child) {
  HWND client = ClientOfChild(child);
  if (ClientState* s = StateOf(client); s && s->active != child) Activate(client, *s, child);
}

void ChildSized(HWND child, WPARAM kind) {
  HWND client = ClientOfChild(child);
  ClientState* s = StateOf(client);
  if (!s) return;
  if (kind == SIZE_MAXIMIZED) {
    if (s->active != child) Activate(client, *s, child);
    if (!(s = StateOf(client)) || !IsWindow(child)) return;
    // Whatever the show state code computed, the child's client area is the client's.
    RECT place = MaximizedPlace(client, child);
    RECT now = Find(child)->rect;
    if (now.left != place.left || now.top != place.top || now.right != place.right ||
        now.bottom != place.bottom)
      PlaceWindow(child, place);
  } else if (kind == SIZE_MINIMIZED && !s->placingIcon) {
    PlaceIcon(client, *s, child);
  }
  if ((s = StateOf(client))) PlaceSystemMenu(*s);
}

void ChildRetitled(HWND child) {
  HWND client = ClientOfChild(child);
  if (ClientState* s = StateOf(client)) {
    RefreshWindowMenu(*s);
    Notify(s->frame);
  }
}

void ChildGone(HWND child) {
  for (auto& [client, s] : Clients()) {
    auto it = std::find(s.order.begin(), s.order.end(), child);
    if (it == s.order.end()) continue;
    bool wasActive = s.active == child;
    bool wasMaximized = wasActive && IsWindow(child) && IsZoomed(child);
    s.order.erase(it);
    std::erase(s.unshown, child);
    if (wasActive) s.active = nullptr;
    Prune(s);
    Renumber(s);
    HWND clientHwnd = client;
    if (wasActive) {
      std::vector<HWND> z = ZOrder(clientHwnd);
      z.erase(std::remove(z.begin(), z.end(), child), z.end());
      z.erase(std::remove_if(z.begin(), z.end(), [](HWND h) { return Find(h)->destroying; }),
              z.end());
      if (!z.empty()) {
        HWND next = z.front();
        Activate(clientHwnd, s, next);
        if (wasMaximized && IsWindow(next)) ShowWindow(next, SW_SHOWMAXIMIZED);
      }
    }
    if (ClientState* again = StateOf(clientHwnd)) {
      PlaceSystemMenu(*again);
      RefreshWindowMenu(*again);
    }
    return;
  }
}

bool WindowMenuCommand(HWND client, UINT id) {
  ClientState* s = StateOf(client);
  if (!s || id < s->firstId || id > s->firstId + kListedChildren) return false;
  Prune(*s);
  std::size_t slot = id - s->firstId;
  HWND target = nullptr;
  if (slot < static_cast<std::size_t>(kListedChildren)) {
    if (slot >= s->listed.size()) return false;
    target = s->listed[slot];
  } else {
    if (s->order.size() <= kListedChildren) return false;
    std::vector<std::string> titles;
    int current = -1;
    for (std::size_t i = 0; i < s->order.size(); ++i) {
      titles.push_back(Find(s->order[i])->text);
      if (s->order[i] == s->active) current = static_cast<int>(i);
    }
    int chosen = g_chooser ? g_chooser(s->frame, titles, current) : -1;
    if (!(s = StateOf(client))) return true;
    Prune(*s);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= s->order.size()) return true;
    target = s->order[static_cast<std::size_t>(chosen)];
  }
  if (!IsWindow(target)) return true;
  if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
  if ((s = StateOf(client))) Activate(client, *s, target);
  return true;
}

void SetWindowListChooser(WindowListChooser chooser) { g_chooser = chooser; }

}  // namespace win::detail::mdi
