/*
 * Runs a nested message loop while a menu is open and turns keys, mouse reports and letters into
 * highlights, opened levels and at most one chosen item. RunMenuBar and TrackPopupMenu each keep a
 * Loop on their stack and take it through Begin, Run and Finish; the choice goes out only after
 * Finish. g_loop points at the running Loop, which lets other code see the menu and keeps a second
 * one from opening. Highlighting and choosing act on the last entry of levels, and the messages
 * sent to the owner on the way may end the loop or destroy menus.
 */
#include "platform/win/menu/MenuLoop.h"

#include <cctype>

#include "platform/win/backend/BackendCalls.h"
#include "platform/win/input/Translate.h"
#include "platform/win/input/VirtualKeys.h"
#include "platform/win/menu/MenuObject.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/message/Hook.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace detail {

namespace {

// One menu session. The chosen id and window are copied out of the menu, so the result holds even
// if the menu is destroyed before delivery.
struct Loop {
  MenuLoopState state;
  bool done = false;
  bool chosen = false;
  UINT chosenId = 0;
  HWND systemOf = nullptr;  // the chosen item is a system command of this window
  bool idleSent = false;
};

// Points into the stack frame of the function that runs the menu, so Finish must clear it before
// that function returns.
Loop* g_loop = nullptr;
bool g_altAlone = false;  // Alt went down with no other key since

void Changed() {
  if (Presenter* p = GetPresenter()) p->MenuLoopChanged();
}

// Levels keep handles and look the menu up afresh each time, because an owner's handler may
// destroy it between two steps.
MenuObject* MenuOf(const MenuLevel& level) { return FindMenu(level.menu); }

// Null for position -1, a position past the end or a dead menu, so callers test just the pointer.
// It points into the items vector and goes stale when items are added or removed.
const MenuItem* ItemAt(const MenuLevel& level, int position) {
  MenuObject* m = MenuOf(level);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return nullptr;
  return &m->items[static_cast<std::size_t>(position)];
}

int ItemCount(const MenuLevel& level) {
  MenuObject* m = MenuOf(level);
  return m ? static_cast<int>(m->items.size()) : 0;
}

bool IsBarLevel(const Loop& loop, std::size_t index) { return loop.state.fromBar && index == 0; }

// WM_MENUSELECT for the highlighted item of the top level (or the closing message).
void SendSelect(Loop& loop, bool byMouse) {
  const MenuLevel& top = loop.state.levels.back();
  const MenuItem* item = ItemAt(top, top.highlighted);
  if (!item) return;
  UINT flags =
      (item->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) | MF_HILITE;
  MenuObject* m = MenuOf(top);
  if ((m && m->systemOf) || (item->flags & MF_SYSMENU)) flags |= MF_SYSMENU;
  if (byMouse) flags |= MF_MOUSESELECT;
  // A pop-up item stores no command id, so its position is sent instead.
  UINT what = (item->flags & MF_POPUP) ? static_cast<UINT>(top.highlighted) : item->id;
  SendMessageA(loop.state.owner, WM_MENUSELECT,
               MAKEWPARAM(static_cast<WORD>(what), static_cast<WORD>(flags)),
               reinterpret_cast<LPARAM>(top.menu));
}

// An unchanged position returns early, so repeated mouse reports send no second WM_MENUSELECT.
// Position -1 clears the highlight without a message, as SendSelect then finds no item.
void Highlight(Loop& loop, int position, bool byMouse) {
  MenuLevel& top = loop.state.levels.back();
  if (top.highlighted == position) return;
  top.highlighted = position;
  SendSelect(loop, byMouse);
  Changed();
}

// Greyed items do take the highlight; Choose and OpenHighlighted are what refuse them.
bool Selectable(const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }

// The next item that can be highlighted from a position, stepping by +1 or -1 with wrap.
int Step(const MenuLevel& level, int from, int step) {
  int n = ItemCount(level);
  if (n == 0) return -1;
  int at = from;
  for (int i = 0; i < n; ++i) {
    // From -1 a forward step starts at 0 and a backward one at the last item. Adding n keeps the
    // modulo from going negative: with 4 items, 0 - 1 + 4 gives 3. After n tries a menu of
    // separators alone answers -1.
    at = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
    if (const MenuItem* item = ItemAt(level, at); item && Selectable(*item)) return at;
  }
  return -1;
}

// Opens the pop-up of the top level's highlighted item; selectFirst highlights its first item.
bool OpenHighlighted(Loop& loop, bool selectFirst, bool fromEnd = false) {
  const MenuLevel& top = loop.state.levels.back();
  const MenuItem* item = ItemAt(top, top.highlighted);
  if (!item || !(item->flags & MF_POPUP) || (item->flags & (MF_GRAYED | MF_DISABLED))) return false;
  // Handle and position are copied here because the item may be gone once the owner has handled
  // WM_INITMENUPOPUP.
  HMENU popup = item->popup;
  MenuObject* m = FindMenu(popup);
  if (!m) return false;
  MenuObject* parent = MenuOf(top);
  bool system = m->systemOf || (parent && parent->systemOf);
  int position = top.highlighted;
  SendMessageA(loop.state.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup),
               MAKELPARAM(static_cast<WORD>(position), system ? 1 : 0));
  // The owner's handler may have closed the menu mode or destroyed the pop-up; going on would add
  // a level without a menu.
  if (loop.done || !FindMenu(popup)) return false;
  loop.state.levels.push_back(MenuLevel{popup, -1});
  Changed();
  if (selectFirst) Highlight(loop, Step(loop.state.levels.back(), -1, fromEnd ? -1 : 1), false);
  return true;
}

// The first level stays, since the callers count on levels.back(). SendSelect is called directly
// because the parent's item is still highlighted and Highlight would return early.
void CloseTop(Loop& loop) {
  if (loop.state.levels.size() <= 1) return;
  loop.state.levels.pop_back();
  SendSelect(loop, false);
  Changed();
}

void End(Loop& loop) { loop.done = true; }

// A pop-up item opens rather than ending the menu; a greyed item or a separator leaves the menu
// open with nothing chosen.
void Choose(Loop& loop) {
  const MenuLevel& top = loop.state.levels.back();
  const MenuItem* item = ItemAt(top, top.highlighted);
  if (!item) return;
  if (item->flags & MF_POPUP) {
    OpenHighlighted(loop, true);
    return;
  }
  if (item->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) return;
  MenuObject* m = MenuOf(top);
  loop.chosen = true;
  loop.chosenId = item->id;
  // Taken from the menu that holds the item; when set, Deliver posts WM_SYSCOMMAND in place of
  // WM_COMMAND.
  loop.systemOf = m ? m->systemOf : nullptr;
  End(loop);
}

// Another bar item with its pop-up open in place of the present one.
void MoveOnBar(Loop& loop, int step) {
  // Read before the pop-ups are dropped: the new bar item opens its pop-up only if one was open
  // before.
  bool wasOpen = loop.state.levels.size() > 1;
  while (loop.state.levels.size() > 1) loop.state.levels.pop_back();
  Highlight(loop, Step(loop.state.levels[0], loop.state.levels[0].highlighted, step), false);
  if (wasOpen) OpenHighlighted(loop, true);
  Changed();
}

// A doubled ampersand is a literal one and is skipped: "Save && E&xit" answers 'x'. An ampersand
// at the very end marks nothing.
int MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::tolower(static_cast<unsigned char>(text[i + 1]));
  }
  return -1;
}

void Mnemonic(Loop& loop, int ch) {
  MenuLevel& top = loop.state.levels.back();
  int wanted = std::tolower(ch & 0xFF);
  // first is the earliest match and next the earliest one past the highlight. With matches at 1
  // and 4 and the highlight on 4, next stays -1 and first takes the highlight back to 1.
  int n = ItemCount(top), first = -1, matches = 0, next = -1;
  for (int i = 0; i < n; ++i) {
    const MenuItem* item = ItemAt(top, i);
    if (!item || !Selectable(*item) || MnemonicOf(item->text) != wanted) continue;
    ++matches;
    if (first < 0) first = i;
    if (next < 0 && i > top.highlighted) next = i;
  }
  if (matches == 0) {
    MessageBeep(0);
    return;
  }
  if (matches > 1) {  // several share the letter: each press highlights the next one
    Highlight(loop, next >= 0 ? next : first, false);
    return;
  }
  Highlight(loop, first, false);
  Choose(loop);
}

void Key(Loop& loop, int vk) {
  auto& levels = loop.state.levels;
  bool onBar = IsBarLevel(loop, levels.size() - 1);
  switch (vk) {
    case VK_MENU:
    case VK_F10:
      End(loop);
      break;
    case VK_ESCAPE:
      if (levels.size() > 1)
        CloseTop(loop);
      else
        End(loop);
      break;
    case VK_LEFT:
      // In a pop-up directly below the bar, Left goes to the neighbouring bar item; deeper down it
      // closes one level. A tracked pop-up standing alone also reaches CloseTop, which leaves it
      // open.
      if (onBar)
        MoveOnBar(loop, -1);
      else if (levels.size() > 2 || !loop.state.fromBar)
        CloseTop(loop);
      else
        MoveOnBar(loop, -1);
      break;
    case VK_RIGHT: {
      // Off the bar, Right opens a pop-up item and otherwise moves on to the next bar item; on a
      // plain item of a tracked pop-up it does nothing.
      const MenuItem* item = ItemAt(levels.back(), levels.back().highlighted);
      if (onBar)
        MoveOnBar(loop, 1);
      else if (item && (item->flags & MF_POPUP))
        OpenHighlighted(loop, true);
      else if (loop.state.fromBar)
        MoveOnBar(loop, 1);
      break;
    }
    case VK_UP:
    case VK_DOWN:
      if (onBar)
        OpenHighlighted(loop, true, vk == VK_UP);
      else
        Highlight(loop, Step(levels.back(), levels.back().highlighted, vk == VK_UP ? -1 : 1),
                  false);
      break;
    case VK_RETURN:
      // onBar keeps its value from before the pop-up opened, so one press of Return does not open
      // a pop-up and also choose inside it.
      if (onBar && !OpenHighlighted(loop, true)) Choose(loop);
      if (!onBar) Choose(loop);
      break;
    default:
      break;
  }
}

void Input(Loop& loop, const MSG& msg) {
  auto input = static_cast<MenuInput>(msg.wParam);
  auto packed = static_cast<std::uintptr_t>(msg.lParam);
  // Undoes the packing of PostMenuInput; the SHORT cast turns 0xFFFF back into -1.
  HMENU menu = HandleFromValue<HMENU>(packed >> 16);
  int position = static_cast<SHORT>(packed & 0xFFFF);
  // Input about a menu that is not open (any more) is stale.
  auto& levels = loop.state.levels;
  std::size_t at = levels.size();
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].menu == menu) at = i;
  if (at == levels.size()) return;
  // Tested after the lookup, so a Cancel meant for a menu already closed does not end the present
  // one.
  if (input == MenuInput::Cancel) {
    End(loop);
    return;
  }
  // The level of that menu becomes the top: deeper pop-ups close.
  bool trimmed = false;
  while (levels.size() > at + 1) {
    levels.pop_back();
    trimmed = true;
  }
  if (trimmed) Changed();
  Highlight(loop, position, true);
  if (input == MenuInput::Choose) {
    Choose(loop);
  } else if (const MenuItem* item = ItemAt(levels.back(), position);
             item && (item->flags & MF_POPUP) && !IsBarLevel(loop, at)) {
    OpenHighlighted(loop, false);  // hovering over a pop-up item opens it
  } else if (IsBarLevel(loop, at) && levels.size() == 1) {
    OpenHighlighted(loop, false);  // moving along the bar with a pop-up open
  }
}

bool IsKey(UINT m) { return m >= WM_KEYFIRST && m <= WM_KEYLAST; }
bool IsMouse(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }
bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_LBUTTONDBLCLK ||
         m == WM_RBUTTONDBLCLK;
}

void Run(Loop& loop) {
  while (!loop.done) {
    MSG msg;
    // Only looks, so an empty queue is noticed before the loop sleeps; GetMessageA below takes the
    // message out.
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // The program hears once per quiet spell that the menu waits (F1 help, for one).
      if (!loop.idleSent) {
        loop.idleSent = true;
        SendMessageA(loop.state.owner, WM_ENTERIDLE, MSGF_MENU,
                     reinterpret_cast<LPARAM>(loop.state.owner));
        // The queue is looked at again before sleeping, since the WM_ENTERIDLE handler may have
        // posted something or ended the menu.
        continue;
      }
      if (!IsWindow(loop.state.owner)) break;
      WaitMessage();
      // Without a presenter, a wait that leaves the queue empty ends the menu instead of going
      // round again.
      if (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && !GetPresenter()) break;
      continue;
    }
    loop.idleSent = false;
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      // This loop has taken WM_QUIT out of the queue, so it is posted again with its exit code;
      // otherwise the outer loop would keep running.
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the program's own loop
      break;
    }
    if (CallMsgFilterA(&msg, MSGF_MENU)) continue;
    // PostMenuInput posts to the thread, so its messages carry no window; the same number sent to
    // a window is dispatched like other messages.
    if (!msg.hwnd && msg.message == WM_MENUINPUT) {
      Input(loop, msg);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      // The character made from the key comes back through this loop as WM_CHAR or WM_SYSCHAR and
      // is tried as a mnemonic.
      TranslateMessage(&msg);
      Key(loop, static_cast<int>(msg.wParam & 0xFF));
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
      // Return and Escape also arrive as characters after Key has handled them; leaving out codes
      // up to the space keeps them from beeping as unknown letters.
      if (msg.wParam > ' ') Mnemonic(loop, static_cast<int>(msg.wParam));
    } else if (IsKey(msg.message)) {
      // key releases belong to the menu
    } else if (IsMouse(msg.message)) {
      if (IsButtonDown(msg.message)) End(loop);  // a click outside the menu closes it
    } else {
      DispatchMessageA(&msg);
    }
    if (!IsWindow(loop.state.owner)) break;
  }
}

// Menu mode begins: WM_INITMENU with the bar or the tracked pop-up; false when the owner or
// the menu went meanwhile.
bool Begin(Loop& loop, HMENU first) {
  // Set before WM_INITMENU goes out, so a handler that tries to open another menu is turned away.
  g_loop = &loop;
  g_altAlone = false;
  SendMessageA(loop.state.owner, WM_INITMENU, reinterpret_cast<WPARAM>(first), 0);
  return IsWindow(loop.state.owner) && FindMenu(first);
}

void Finish(Loop& loop) {
  // Cleared before the notices below, so the presenter finds no open menu and the owner's handler
  // can start a new one.
  g_loop = nullptr;
  g_altAlone = false;
  Changed();
  if (IsWindow(loop.state.owner))
    SendMessageA(loop.state.owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

// Posting rather than sending lets the command run after the menu mode has unwound.
void Deliver(const Loop& loop) {
  if (!loop.chosen) return;
  if (loop.systemOf)
    PostMessageA(loop.systemOf, WM_SYSCOMMAND, loop.chosenId, 0);
  else
    PostMessageA(loop.state.owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(loop.chosenId), 0), 0);
}

}  // namespace

// The answer points into the running Loop and is dead once the menu closes.
const MenuLoopState* CurrentMenuLoop() { return g_loop ? &g_loop->state : nullptr; }

void PostMenuInput(MenuInput input, HMENU menu, int position) {
  // The position takes the low 16 bits and the handle the bits above: menu 0x500000 at position 2
  // packs to 0x5000000002.
  auto packed = (HandleValue(menu) << 16) | static_cast<std::uintptr_t>(position & 0xFFFF);
  PostMessageA(nullptr, WM_MENUINPUT, static_cast<WPARAM>(input), static_cast<LPARAM>(packed));
}

void RunMenuBar(HWND owner, int openPosition, int mnemonic) {
  HMENU bar = GetMenu(owner);
  // A disabled window (the owner of a modal dialog) opens no menu.
  if (!bar || g_loop || GetMenuItemCount(bar) <= 0 || !IsWindowEnabled(owner)) return;
  Loop loop;
  loop.state.owner = owner;
  loop.state.fromBar = true;
  loop.state.levels.push_back(MenuLevel{bar, -1});
  if (Begin(loop, bar)) {
    Changed();
    MenuLevel& level = loop.state.levels[0];
    if (mnemonic > 0) {
      Mnemonic(loop, mnemonic);
      if (loop.state.levels[0].highlighted < 0) loop.done = true;  // no such letter on the bar
    } else if (openPosition >= 0 && openPosition < ItemCount(level)) {
      Highlight(loop, openPosition, true);
      // A plain bar item has no pop-up to open, so it is chosen as a command and Run is skipped.
      if (!OpenHighlighted(loop, false)) Choose(loop);
    } else {
      Highlight(loop, Step(level, -1, 1), false);
    }
    if (!loop.done) Run(loop);
  }
  // Needed even when Begin failed, because Begin has already pointed g_loop at this stack object.
  Finish(loop);
  Deliver(loop);
}

// Keys only become a WM_SYSCOMMAND for the root window; the bar opens when that message arrives
// here in turn, so the window procedure can handle it first.
bool MenuKeyMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  int vk = static_cast<int>(wParam & 0xFF);
  if (message == WM_KEYDOWN && vk == VK_MENU && g_loop && g_loop->state.owner == hwnd) {
    g_loop->done = true;
    return true;
  }
  HWND top = RootOf(hwnd);
  switch (message) {
    case WM_SYSKEYDOWN:
      if (vk == VK_F10) {
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
      }
      if (vk == VK_F4 && (lParam & (1 << 29))) {  // Alt+F4
        SendMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
      }
      return false;
    case WM_SYSKEYUP:
      if (vk == VK_MENU && g_altAlone) {
        // Cleared before sending, since the whole menu mode runs inside that SendMessageA.
        g_altAlone = false;
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
        return true;
      }
      return false;
    case WM_SYSCHAR:
      if (wParam > ' ' && GetMenu(top)) {
        SendMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam & 0xFF));
        return true;
      }
      return false;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are reserved for the system and masked off. F10
      // sends lParam 0, which means no letter and highlights the first bar item.
      if ((wParam & 0xFFF0) == SC_KEYMENU) {
        RunMenuBar(hwnd, -1, static_cast<int>(lParam & 0xFF));
        return true;
      }
      if ((wParam & 0xFFF0) == SC_MOUSEMENU) {
        RunMenuBar(hwnd, static_cast<int>(lParam), 0);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void NoteMenuKey(const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if ((msg.wParam & 0xFF) == VK_MENU) {
        // Repeats carry bit 30. Counting them would set the flag again after another key had
        // cleared it while Alt stayed down.
        if (!(msg.lParam & (1 << 30))) g_altAlone = true;  // a first press, not a repeat
      } else {
        g_altAlone = false;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      g_altAlone = false;
      break;
    default:
      break;
  }
}

}  // namespace detail

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  if (!detail::FindMenu(menu) || !IsWindow(owner) || detail::CurrentMenuLoop()) return FALSE;
  detail::Loop loop;
  loop.state.owner = owner;
  loop.state.origin = POINT{x, y};
  loop.state.trackFlags = flags;
  if (detail::Begin(loop, menu)) {
    // The pop-up hears WM_INITMENUPOPUP before it shows, as one opened from a bar does.
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    // The level is added only after the owner has had its chance to fill or destroy the menu.
    if (IsWindow(owner) && detail::FindMenu(menu)) {
      loop.state.levels.push_back(detail::MenuLevel{menu, -1});
      detail::Changed();
      detail::Run(loop);
    }
  }
  detail::Finish(loop);
  // The id is answered and nothing is posted; 0 means nothing was chosen. Without the flag the
  // answer is TRUE even when the menu was cancelled.
  if (flags & TPM_RETURNCMD) return loop.chosen ? static_cast<BOOL>(loop.chosenId) : 0;
  detail::Deliver(loop);
  return TRUE;
}

}  // namespace win
