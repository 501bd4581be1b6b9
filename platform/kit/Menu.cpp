/*
 * Holds a Win32 menu handle that is either borrowed or owned, and passes item edits on to the
 * system calls for it. The handle and its ownership flag change together in Reset, which the
 * destructor and MakePopup also use. Track blocks while a pop-up is open and keeps a program-wide
 * pointer to it, putting the outer pop-up back afterwards.
 */
#include "platform/kit/Menu.h"

#include "platform/win/Gui.h"

namespace kit {

namespace {
Menu* g_current = nullptr;
}  // namespace

Menu::~Menu() {
  if (g_current == this) g_current = nullptr;
  Reset(nullptr, false);
}

win::HMENU Menu::LoadPopup(win::HINSTANCE instance, int id) {
  win::HMENU menu = win::LoadMenuA(instance, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
  if (!menu) return nullptr;
  // GetMenuItemID answers -1 for an item that opens a pop-up, so a menu whose single item is a
  // plain command is returned whole.
  if (win::GetMenuItemCount(menu) == 1 && win::GetMenuItemID(menu, 0) == 0xFFFFFFFFu) {
    // Keep the pop-up, drop its holder.
    win::HMENU popup = win::GetSubMenu(menu, 0);
    // Detached first, because DestroyMenu also destroys the pop-ups still attached to the holder.
    win::RemoveMenu(menu, 0, win::MF_BYPOSITION);
    win::DestroyMenu(menu);
    return popup;
  }
  return menu;
}

void Menu::Reset(win::HMENU menu, bool owned) {
  // Passing the handle already held destroys nothing and changes only the ownership flag.
  if (owned_ && menu_ && menu_ != menu) win::DestroyMenu(menu_);
  menu_ = menu;
  owned_ = owned;
}

void Menu::MakePopup() { Reset(win::CreatePopupMenu(), true); }

bool Menu::Append(win::UINT id, const char* text, win::UINT flags) {
  return win::AppendMenuA(menu_, win::MF_STRING | flags, id, text);
}
bool Menu::AppendSeparator() { return win::AppendMenuA(menu_, win::MF_SEPARATOR, 0, nullptr); }
bool Menu::AppendPopup(win::HMENU popup, const char* text) {
  return win::AppendMenuA(menu_, win::MF_POPUP, win::HandleValue(popup), text);
}
int Menu::Count() const { return win::GetMenuItemCount(menu_); }
bool Menu::Enable(win::UINT id, bool enabled) {
  // The call answers the item's previous state, or -1 when there is no such item, so true means
  // that the item exists.
  return win::EnableMenuItem(menu_, id, enabled ? win::MF_ENABLED : win::MF_GRAYED) != 0xFFFFFFFFu;
}
bool Menu::Check(win::UINT id, bool checked) {
  return win::CheckMenuItem(menu_, id, checked ? win::MF_CHECKED : win::MF_UNCHECKED) !=
         0xFFFFFFFFu;
}
std::string Menu::Text(win::UINT item, win::UINT flags) const {
  int n = win::GetMenuStringA(menu_, item, nullptr, 0, flags);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  n = win::GetMenuStringA(menu_, item, text.data(), n + 1, flags);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

bool Menu::Track(win::HWND owner, int x, int y, bool centred, bool rightButton) {
  if (!menu_ || !win::IsWindow(owner)) return false;
  win::POINT at{x, y};
  win::ClientToScreen(owner, &at);
  win::UINT flags = (centred ? win::TPM_CENTERALIGN : win::TPM_LEFTALIGN) |
                    (rightButton ? win::TPM_RIGHTBUTTON : win::TPM_LEFTBUTTON);
  Menu* outer = g_current;
  g_current = this;
  bool chosen = win::TrackPopupMenu(menu_, flags, at.x, at.y, 0, owner, nullptr);
  // The destructor clears the pointer if the object dies during tracking.
  if (g_current == this) g_current = outer;
  return chosen;
}

Menu* Menu::Current() { return g_current; }

}  // namespace kit
