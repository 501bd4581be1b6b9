// A resource script parsed: string tables, menu templates, dialog templates, bitmaps and icons
// by number.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Types.h"

namespace win {

struct MenuItemTemplate {
  enum class Kind { Item, Separator, Popup };
  Kind kind = Kind::Item;
  UINT id = 0;
  std::string text;
  std::vector<std::string> options;     // GRAYED, CHECKED, INACTIVE, MENUBREAK, MENUBARBREAK, HELP
  std::vector<MenuItemTemplate> items;  // of a pop-up
};

struct MenuTemplate {
  UINT id = 0;
  std::vector<MenuItemTemplate> items;
};

struct ControlTemplate {
  std::string kind;  // LTEXT, EDITTEXT, PUSHBUTTON ... or CONTROL
  int id = 0;        // -1 for a static nobody addresses
  std::string text;
  std::string className;             // only for CONTROL
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::vector<std::string> styles;   // names as written (NOT X removes X); numbers as 0x... text
};

struct DialogTemplate {
  UINT id = 0;
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::vector<std::string> styles;
  int fontPoints = 0;
  std::string fontFace;
  std::vector<ControlTemplate> controls;
};

class ResourceScript {
 public:
  // Parses one script and adds it to this one. On an error nothing is added and the
  // message names the source, the line and the fault.
  bool Add(std::string_view source, std::string_view text, std::string& error);

  const std::string* String(UINT id) const;
  const MenuTemplate* Menu(UINT id) const;
  const DialogTemplate* Dialog(UINT id) const;
  // The image file a BITMAP or ICON entry names (relative to the resources folder), or null.
  const std::string* BitmapFile(UINT id) const;
  const std::string* IconFile(UINT id) const;

  // The bytes of an image file the entries name, as the build embedded it.
  void AddFile(std::string name, std::string_view bytes);
  const std::string* File(const std::string& name) const;
  const std::map<UINT, std::string>& Strings() const { return strings_; }

 private:
  std::map<UINT, std::string> strings_;
  std::map<UINT, MenuTemplate> menus_;
  std::map<UINT, DialogTemplate> dialogs_;
  std::map<UINT, std::string> bitmaps_;
  std::map<UINT, std::string> icons_;
  std::map<std::string, std::string> files_;
};

}  // namespace win
