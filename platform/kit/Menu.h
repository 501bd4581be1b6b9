// Menus: a frame's menu bar, pop-ups from a menu resource or made empty and filled, tracking
// a pop-up at a point. While a kit pop-up is open it is the program-wide current pop-up.
#pragma once

#include <string>

#include "platform/win/Types.h"

namespace kit {

class Menu {
 public:
  // Wraps a menu; with owned, it is destroyed with the object.
  explicit Menu(win::HMENU menu = nullptr, bool owned = false) : menu_(menu), owned_(owned) {}
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // A menu resource; a resource that holds one pop-up gives that pop-up.
  static win::HMENU LoadPopup(win::HINSTANCE instance, int id);
  // Replaces the menu held (destroying an owned one).
  void Reset(win::HMENU menu, bool owned);
  // Makes an empty pop-up to append items to.
  void MakePopup();

  win::HMENU Handle() const { return menu_; }
  bool Append(win::UINT id, const char* text, win::UINT flags = 0);
  bool AppendSeparator();
  bool AppendPopup(win::HMENU popup, const char* text);
  int Count() const;
  bool Enable(win::UINT id, bool enabled);
  bool Check(win::UINT id, bool checked);
  std::string Text(win::UINT item, win::UINT flags = 0) const;

  // Opens the pop-up at a point in the owner's client coordinates: centred on it, or with its
  // corner there; tracked by the right button when asked. The chosen item reaches the owner
  // as WM_COMMAND. While it is open, Current() is this menu.
  bool Track(win::HWND owner, int x, int y, bool centred, bool rightButton);
  static Menu* Current();

 private:
  win::HMENU menu_;
  bool owned_;
};

}  // namespace kit
