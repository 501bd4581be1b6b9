/*
 * Owns the menus in one table keyed by handle value and finds items in them by position or command
 * id. Items name their pop-ups by handle, not by pointer, so a destroyed pop-up is simply no
 * longer found.
 */
#include "platform/win/menu/MenuObject.h"

#include "platform/win/menu/Menus.h"
#include "platform/win/window/WindowObject.h"

namespace win::detail {

MenuTable& MenuTable::Get() {
  static MenuTable table;
  return table;
}

MenuObject* MenuTable::Find(HMENU menu) {
  auto it = menus_.find(HandleValue(menu));
  return it == menus_.end() ? nullptr : it->second.get();
}

HMENU MenuTable::Add(bool isPopup) {
  // Never reused, like window handles: a destroyed menu's handle stays dead.
  std::uintptr_t id = next_++;
  auto menu = std::make_unique<MenuObject>();
  menu->handle = HandleFromValue<HMENU>(id);
  menu->isPopup = isPopup;
  menus_[id] = std::move(menu);
  return HandleFromValue<HMENU>(id);
}

// Erases this one record; DestroyTree is what follows the items to their pop-ups.
void MenuTable::Remove(HMENU menu) { menus_.erase(HandleValue(menu)); }

namespace {

MenuPlace FindCommand(MenuObject* menu, UINT id, int depth) {
  // The depth limit ends the search when menus contain each other in a ring; a dead pop-up gives
  // null and is passed over.
  if (!menu || depth > 16) return {};
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (!(item.flags & MF_POPUP) && !(item.flags & MF_SEPARATOR) && item.id == id)
      return {menu, static_cast<int>(i)};
  }
  // Windows looks into the pop-ups only after the menu's own items.
  for (const MenuItem& item : menu->items)
    if (item.flags & MF_POPUP)
      if (MenuPlace found = FindCommand(FindMenu(item.popup), id, depth + 1); found.menu)
        return found;
  return {};
}

}  // namespace

MenuPlace LocateItem(HMENU handle, UINT item, UINT flags) {
  MenuObject* menu = FindMenu(handle);
  if (!menu) return {};
  if (flags & MF_BYPOSITION) {
    // item is unsigned, so -1 counts as past the end.
    if (item >= menu->items.size()) return {};
    return {menu, static_cast<int>(item)};
  }
  return FindCommand(menu, item, 0);
}

HWND WindowOfMenuBar(HMENU menu) {
  // Without this test, null would match a window that has no bar.
  if (!menu) return nullptr;
  for (HWND top : WindowTable::Get().TopLevels())
    if (WindowObject* w = Find(top); w && w->menu == menu) return top;
  return nullptr;
}

}  // namespace win::detail
