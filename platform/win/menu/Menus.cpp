/*
 * Builds, edits, queries and destroys menus and ties them to windows as menu bars and system
 * menus. Handles are looked up in MenuTable; MakeItem turns flags, id and text into an item for
 * appending, inserting and modifying alike, and LocateItem finds the item to act on. Templates and
 * system menus are built through the same public calls. System menus are also kept in a map from
 * window to handle, which must lose its entry when such a menu is destroyed. SetMenu can change
 * the client area and so may send WM_SIZE before it returns.
 */
#include "platform/win/menu/Menus.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/win/mdi/Mdi.h"
#include "platform/win/menu/MenuObject.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/Styles.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

using detail::FindMenu;
using detail::MenuItem;
using detail::MenuObject;

// What an item keeps of the caller's flags besides its kind; MakeItem and GetMenuState both mask
// with it.
constexpr UINT kStateBits =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE | MF_HELP;

// The item a flags/id/text triple describes; false when it names no live pop-up.
bool MakeItem(UINT flags, UINT_PTR id, LPCSTR text, MenuItem& item) {
  item.flags = flags & (kStateBits | MF_POPUP | MF_SEPARATOR | MF_SYSMENU);
  item.text.clear();
  item.popup = nullptr;
  item.id = 0;
  if (flags & MF_SEPARATOR) {
    // A separator holds no menu, so MF_POPUP must go: later code would otherwise follow a null
    // pop-up.
    item.flags &= ~MF_POPUP;
    return true;
  }
  if (text) item.text = text;
  if (flags & MF_POPUP) {
    // With MF_POPUP the id argument carries a menu handle; a dead one is refused below.
    item.popup = HandleFromValue<HMENU>(id);
    MenuObject* popup = FindMenu(item.popup);
    if (!popup) return false;
    // A menu made by CreateMenu turns into a pop-up once an item holds it.
    popup->isPopup = true;
    return true;
  }
  // Cut to the 16 bits WM_COMMAND can carry: 0x12345 is stored as 0x2345.
  item.id = static_cast<UINT>(id & 0xFFFF);
  return true;
}

// Holds an entry only for windows whose system menu has been asked for.
std::map<HWND, HMENU>& SystemMenus() {
  static std::map<HWND, HMENU> menus;
  return menus;
}

HMENU BuildSystemMenu(HWND hwnd, bool mdiChild) {
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenuA(menu, MF_STRING, SC_MOVE, "&Move");
  AppendMenuA(menu, MF_STRING, SC_SIZE, "&Size");
  AppendMenuA(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
  AppendMenuA(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, SC_CLOSE, mdiChild ? "&Close\tCtrl+F4" : "&Close\tAlt+F4");
  if (mdiChild) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
  }
  // This mark makes the menu loop send the choice to hwnd as WM_SYSCOMMAND and report MF_SYSMENU
  // while items are highlighted.
  FindMenu(menu)->systemOf = hwnd;
  return menu;
}

// Options add up, and a word not listed here is ignored; the comparison is exact, so lower case
// does not match.
UINT OptionFlags(const std::vector<std::string>& options) {
  UINT flags = 0;
  for (const std::string& o : options) {
    if (o == "GRAYED") flags |= MF_GRAYED;
    if (o == "INACTIVE") flags |= MF_DISABLED;
    if (o == "CHECKED") flags |= MF_CHECKED;
    if (o == "MENUBREAK") flags |= MF_MENUBREAK;
    if (o == "MENUBARBREAK") flags |= MF_MENUBARBREAK;
    if (o == "HELP") flags |= MF_HELP;
  }
  return flags;
}

void FillFromTemplate(HMENU menu, const std::vector<MenuItemTemplate>& items) {
  for (const MenuItemTemplate& t : items) {
    UINT flags = OptionFlags(t.options);
    switch (t.kind) {
      case MenuItemTemplate::Kind::Separator:
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuItemTemplate::Kind::Popup: {
        HMENU popup = CreatePopupMenu();
        // Each nested template gets a menu of its own, held by its parent's item, so DestroyTree
        // later removes them all together.
        FillFromTemplate(popup, t.items);
        AppendMenuA(menu, flags | MF_POPUP, HandleValue(popup), t.text.c_str());
        break;
      }
      case MenuItemTemplate::Kind::Item:
        AppendMenuA(menu, flags | MF_STRING, t.id, t.text.c_str());
        break;
    }
  }
}

void DestroyTree(HMENU handle, int depth) {
  MenuObject* menu = FindMenu(handle);
  if (!menu || depth > 16) return;
  // The items are taken out and the menu removed before its pop-ups are followed; menus that
  // contain each other then meet a dead handle and the recursion stops.
  std::vector<MenuItem> items = std::move(menu->items);
  detail::MenuTable::Get().Remove(handle);
  for (const MenuItem& item : items)
    if (item.flags & MF_POPUP) DestroyTree(item.popup, depth + 1);
}

// Answers the old bits under mask, or all ones when the item is not found. flags may also carry
// MF_BYPOSITION for the lookup; masking keeps it out of the item. Checking a greyed item changes
// MF_CHECKED and leaves MF_GRAYED.
DWORD SetStateBits(HMENU menu, UINT item, UINT flags, UINT mask) {
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  if (!place.menu) return static_cast<DWORD>(-1);
  MenuItem& it = place.menu->items[static_cast<std::size_t>(place.position)];
  DWORD previous = it.flags & mask;
  it.flags = (it.flags & ~mask) | (flags & mask);
  return previous;
}

// Menu bars keep the client area below them: a new or removed bar resizes the client.
void ClientMayHaveChanged(HWND hwnd, const RECT& oldClient) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return;
  RECT client = detail::ClientAreaInWindow(*w);
  int width = client.right - client.left, height = client.bottom - client.top;
  // Only the size counts: replacing a bar by one that leaves the client equally large sends no
  // WM_SIZE.
  if (width == oldClient.right - oldClient.left && height == oldClient.bottom - oldClient.top)
    return;
  // Resized before WM_SIZE is sent, so a handler that draws at once finds the new size.
  w->image.Resize(width, height, RGB(255, 255, 255));
  InvalidateRect(hwnd, nullptr, TRUE);
  if (Presenter* p = GetPresenter()) p->WindowChanged(hwnd);
  // Minimised is tested first and wins when both style bits are set.
  WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                           : SIZE_RESTORED;
  // w must not be used after this call, as the handler may destroy the window.
  SendMessageA(hwnd, WM_SIZE, kind,
               MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}

}  // namespace

HMENU CreateMenu() { return detail::MenuTable::Get().Add(false); }
HMENU CreatePopupMenu() { return detail::MenuTable::Get().Add(true); }

HMENU LoadMenuA(HINSTANCE, LPCSTR name) {
  // Menus are found by number only; a string name answers null.
  if (!name || !IS_INTRESOURCE(name)) return nullptr;
  const MenuTemplate* t =
      InstalledResources().Menu(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)));
  if (!t) return nullptr;
  HMENU menu = CreateMenu();
  FillFromTemplate(menu, t->items);
  return menu;
}

BOOL DestroyMenu(HMENU menu) {
  if (!FindMenu(menu)) return FALSE;
  // The window lets go of its bar while the menu still exists, so it keeps no dead handle and its
  // client area is worked out anew.
  if (HWND owner = detail::WindowOfMenuBar(menu)) SetMenu(owner, nullptr);
  for (auto it = SystemMenus().begin(); it != SystemMenus().end(); ++it)
    if (it->second == menu) {
      // Erasing ends the iterator's life, so the loop must stop here.
      SystemMenus().erase(it);
      break;
    }
  // SetMenu may have sent messages whose handler already destroyed the menu; DestroyTree then
  // finds nothing and returns.
  DestroyTree(menu, 0);
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return FindMenu(menu) ? TRUE : FALSE; }

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  MenuObject* m = FindMenu(menu);
  MenuItem item;
  // A menu cannot be put directly into itself, where a search would descend into it again.
  if (!m || !MakeItem(flags, id, text, item) || item.popup == menu) return FALSE;
  m->items.push_back(std::move(item));
  return TRUE;
}

BOOL InsertMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCSTR text) {
  MenuObject* m = FindMenu(menu);
  MenuItem made;
  if (!m || !MakeItem(flags, id, text, made) || made.popup == menu) return FALSE;
  if (flags & MF_BYPOSITION) {
    // A position past the end (such as -1) appends.
    std::size_t at = std::min<std::size_t>(item, m->items.size());
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(made));
    return TRUE;
  }
  // The item found may lie in a nested pop-up; the new one then goes in front of it there, not
  // into menu itself.
  detail::MenuPlace place = detail::LocateItem(menu, item, MF_BYCOMMAND);
  if (!place.menu) return FALSE;
  place.menu->items.insert(place.menu->items.begin() + place.position, std::move(made));
  return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT item, UINT flags, UINT_PTR id, LPCSTR text) {
  // flags serves twice: MF_BYPOSITION says how to find the old item, and the other bits describe
  // the new one.
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  MenuItem made;
  // The new item is complete before the old one is touched, so a failed call leaves the old item
  // as it was.
  if (!place.menu || !MakeItem(flags, id, text, made) || made.popup == menu) return FALSE;
  MenuItem& target = place.menu->items[static_cast<std::size_t>(place.position)];
  // The pop-up an item held goes when the item no longer holds it.
  if ((target.flags & MF_POPUP) && target.popup != made.popup) DestroyMenu(target.popup);
  target = std::move(made);
  return TRUE;
}

// A pop-up held by the item lives on and is the caller's to reuse or destroy; DeleteMenu destroys
// it.
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  if (!place.menu) return FALSE;
  place.menu->items.erase(place.menu->items.begin() + place.position);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  if (!place.menu) return FALSE;
  // Copied and taken off the list before DestroyMenu runs, so the menu does not hold an item whose
  // pop-up is gone.
  MenuItem removed = place.menu->items[static_cast<std::size_t>(place.position)];
  place.menu->items.erase(place.menu->items.begin() + place.position);
  if (removed.flags & MF_POPUP) DestroyMenu(removed.popup);
  return TRUE;
}

DWORD EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  // A value with neither bit set makes the item usable again.
  return SetStateBits(menu, item, enable, MF_GRAYED | MF_DISABLED);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT check) {
  return SetStateBits(menu, item, check, MF_CHECKED);
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuObject* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size()) return nullptr;
  const MenuItem& item = m->items[static_cast<std::size_t>(position)];
  return (item.flags & MF_POPUP) ? item.popup : nullptr;
}

int GetMenuItemCount(HMENU menu) {
  MenuObject* m = FindMenu(menu);
  // -1 marks a dead handle, while a live menu without items answers 0.
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  MenuObject* m = FindMenu(menu);
  if (!m || position < 0 || static_cast<std::size_t>(position) >= m->items.size())
    return static_cast<UINT>(-1);
  const MenuItem& item = m->items[static_cast<std::size_t>(position)];
  // A pop-up item has no command id. A separator answers 0, the id MakeItem gave it.
  if (item.flags & MF_POPUP) return static_cast<UINT>(-1);
  return item.id;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  if (!place.menu) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  const std::string& text = place.menu->items[static_cast<std::size_t>(place.position)].text;
  // A null buffer asks for the length, not counting the terminator.
  if (!buffer) return static_cast<int>(text.size());
  if (size <= 0) return 0;
  // One byte is kept for the terminator: a text of 7 characters with size 5 copies 4 and answers
  // 4.
  std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  detail::MenuPlace place = detail::LocateItem(menu, item, flags);
  if (!place.menu) return static_cast<UINT>(-1);
  const MenuItem& it = place.menu->items[static_cast<std::size_t>(place.position)];
  UINT state = it.flags & (kStateBits | MF_POPUP | MF_SEPARATOR | MF_SYSMENU);
  if (it.flags & MF_POPUP) {
    MenuObject* popup = FindMenu(it.popup);
    std::size_t count = popup ? std::min<std::size_t>(popup->items.size(), 255) : 0;
    // A pop-up item reports its item count in the second byte, capped at 255 to fit. Flags above
    // the low byte are dropped to make room: MF_POPUP with 3 items and no other state gives 0x310.
    state = (state & 0xFF) | (static_cast<UINT>(count) << 8);
  }
  return state;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || w->IsChild() || (menu && !FindMenu(menu))) return FALSE;
  // Must be measured before w->menu changes, as ClientMayHaveChanged compares the new area with
  // it.
  RECT oldClient = detail::ClientAreaInWindow(*w);
  // The former bar is only detached, not destroyed; it stays with the caller.
  w->menu = menu;
  if (Presenter* p = GetPresenter()) p->MenuBarChanged(hwnd);
  ClientMayHaveChanged(hwnd, oldClient);
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || w->IsChild()) return nullptr;
  // The lookup turns the handle of a bar that has since been destroyed into null.
  return FindMenu(w->menu) ? w->menu : nullptr;
}

// AppendMenuA and EnableMenuItem change items without telling the presenter; through this call a
// program gets a changed bar shown.
BOOL DrawMenuBar(HWND hwnd) {
  if (!GetMenu(hwnd)) return FALSE;
  if (Presenter* p = GetPresenter()) p->MenuBarChanged(hwnd);
  return TRUE;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w) return nullptr;
  auto& menus = SystemMenus();
  auto it = menus.find(hwnd);
  // Reverting drops the window's menu with its edits and answers null; the next call without
  // revert builds a standard one.
  if (revert) {
    if (it != menus.end()) {
      HMENU old = it->second;
      menus.erase(it);
      DestroyMenu(old);
    }
    return nullptr;
  }
  // A system menu may have gone together with a menu that held it as a pop-up, leaving a dead
  // handle in the map; a new one then takes its place.
  if (it != menus.end() && FindMenu(it->second)) return it->second;
  HMENU menu = BuildSystemMenu(hwnd, (w->exStyle & WS_EX_MDICHILD) != 0);
  menus[hwnd] = menu;
  return menu;
}

namespace detail {

// Uses DestroyTree rather than DestroyMenu, so no SetMenu call and no WM_SIZE reach a window that
// is being destroyed.
void ForgetMenusOf(HWND hwnd) {
  auto& menus = SystemMenus();
  if (auto it = menus.find(hwnd); it != menus.end()) {
    HMENU menu = it->second;
    menus.erase(it);
    DestroyTree(menu, 0);
  }
  // A window's menu bar goes with it.
  if (WindowObject* w = Find(hwnd); w && !w->IsChild() && FindMenu(w->menu)) {
    HMENU bar = w->menu;
    // Cleared first, so the window does not point at a bar that is being taken apart.
    w->menu = nullptr;
    DestroyTree(bar, 0);
  }
}

}  // namespace detail

}  // namespace win
