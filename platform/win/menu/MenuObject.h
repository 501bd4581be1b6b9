// The core's record of one menu: its items with their ids, states, texts and pop-ups.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace win::detail {

struct MenuItem {
  UINT flags = 0;  // MF_ state and kind bits as stored (never MF_BYPOSITION)
  UINT id = 0;     // the command id; 0 for a separator
  HMENU popup = nullptr;
  std::string text;
};

struct MenuObject {
  HMENU handle = nullptr;
  bool isPopup = false;
  HWND systemOf = nullptr;  // the window whose system menu this is
  std::vector<MenuItem> items;
};

class MenuTable {
 public:
  static MenuTable& Get();
  // nullptr for anything that is not a live menu.
  MenuObject* Find(HMENU menu);
  HMENU Add(bool isPopup);
  void Remove(HMENU menu);

 private:
  std::map<std::uintptr_t, std::unique_ptr<MenuObject>> menus_;
  std::uintptr_t next_ = 0x500000;
};

inline MenuObject* FindMenu(HMENU menu) { return MenuTable::Get().Find(menu); }

// Where an item is: the menu that holds it and its position there.
struct MenuPlace {
  MenuObject* menu = nullptr;
  int position = -1;
};
// By position (MF_BYPOSITION) in the menu itself, or by command in it and its pop-ups.
MenuPlace LocateItem(HMENU menu, UINT item, UINT flags);
// The window whose menu bar is this menu (nullptr when none).
HWND WindowOfMenuBar(HMENU menu);
// Destroys the window's system menu and its menu bar (the window is being destroyed).
void ForgetMenusOf(HWND hwnd);

}  // namespace win::detail
