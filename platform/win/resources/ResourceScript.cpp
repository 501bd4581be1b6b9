#include "platform/win/resources/ResourceScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace win {

namespace {

struct Token {
  bool quoted = false;
  std::string text;
};

constexpr std::array kControlKinds = {"LTEXT",       "RTEXT",           "CTEXT",    "EDITTEXT",
                                      "PUSHBUTTON",  "DEFPUSHBUTTON",   "CHECKBOX", "AUTOCHECKBOX",
                                      "RADIOBUTTON", "AUTORADIOBUTTON", "GROUPBOX", "LISTBOX",
                                      "COMBOBOX",    "SCROLLBAR",       "ICON",     "CONTROL"};
constexpr std::array kMenuOptions = {"GRAYED",    "CHECKED",      "INACTIVE",
                                     "MENUBREAK", "MENUBARBREAK", "HELP"};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Parser {
 public:
  Parser(std::string_view source, std::string_view text) : source_(source), text_(text) {}

  bool Run(std::map<UINT, std::string>& strings, std::map<UINT, MenuTemplate>& menus,
           std::map<UINT, DialogTemplate>& dialogs, std::map<UINT, std::string>& bitmaps,
           std::map<UINT, std::string>& icons) {
    while (NextLine()) {
      const std::string& word = Word(0);
      if (failed_) return false;
      if (word == "STRINGTABLE") {
        if (!Count(1) || !StringTable(strings)) return false;
      } else if (word == "MENU") {
        MenuTemplate menu;
        // The items' lines replace the header's tokens: keep the number as written.
        const std::string number = tokens_.size() > 1 ? tokens_[1].text : std::string();
        if (!Count(2) || !Number(1, menu.id) || !MenuItems(menu.items)) return false;
        if (!menus.emplace(menu.id, std::move(menu)).second)
          return Fail("menu " + number + " given twice");
      } else if (word == "DIALOG") {
        DialogTemplate dialog;
        const std::string number = tokens_.size() > 1 ? tokens_[1].text : std::string();
        if (!Count(7) || !Number(1, dialog.id) || !Text(2, dialog.caption) || !Int(3, dialog.x) ||
            !Int(4, dialog.y) || !Int(5, dialog.cx) || !Int(6, dialog.cy) || !Dialog(dialog))
          return false;
        if (!dialogs.emplace(dialog.id, std::move(dialog)).second)
          return Fail("dialog " + number + " given twice");
      } else if (word == "BITMAP" || word == "ICON") {
        UINT id = 0;
        std::string file;
        if (!Count(3) || !Number(1, id) || !Text(2, file)) return false;
        auto& images = word == "BITMAP" ? bitmaps : icons;
        if (!images.emplace(id, std::move(file)).second)
          return Fail((word == "BITMAP" ? "bitmap " : "icon ") + tokens_[1].text + " given twice");
      } else {
        return Fail("expected STRINGTABLE, MENU, DIALOG, BITMAP or ICON, found " + word);
      }
    }
    return !failed_;
  }

  std::string error;

 private:
  bool StringTable(std::map<UINT, std::string>& strings) {
    while (NextLine()) {
      if (IsWord(0, "END")) return Count(1);
      UINT id = 0;
      std::string text;
      if (!Count(2) || !Number(0, id) || !Text(1, text)) return false;
      if (!strings.emplace(id, std::move(text)).second)
        return Fail("string " + tokens_[0].text + " given twice");
    }
    return Fail("STRINGTABLE without END");
  }

  bool MenuItems(std::vector<MenuItemTemplate>& items) {
    while (NextLine()) {
      if (IsWord(0, "END")) return Count(1);
      MenuItemTemplate item;
      size_t optionsFrom;
      if (IsWord(0, "SEPARATOR")) {
        item.kind = MenuItemTemplate::Kind::Separator;
        if (!Count(1)) return false;
        optionsFrom = 1;
      } else if (IsWord(0, "ITEM")) {
        if (!AtLeast(3) || !Number(1, item.id) || !Text(2, item.text)) return false;
        optionsFrom = 3;
      } else if (IsWord(0, "POPUP")) {
        item.kind = MenuItemTemplate::Kind::Popup;
        if (!AtLeast(2) || !Text(1, item.text)) return false;
        optionsFrom = 2;
      } else {
        return Fail("expected ITEM, SEPARATOR, POPUP or END, found " + tokens_[0].text);
      }
      for (size_t i = optionsFrom; i < tokens_.size(); ++i) {
        if (!OneOf(i, kMenuOptions)) return Fail("unknown menu option " + tokens_[i].text);
        item.options.push_back(tokens_[i].text);
      }
      if (item.kind == MenuItemTemplate::Kind::Popup && !MenuItems(item.items)) return false;
      items.push_back(std::move(item));
    }
    return Fail("MENU or POPUP without END");
  }

  bool Dialog(DialogTemplate& dialog) {
    while (NextLine()) {
      if (IsWord(0, "END")) return Count(1);
      if (IsWord(0, "STYLE")) {
        if (!AtLeast(2) || !Styles(1, dialog.styles)) return false;
      } else if (IsWord(0, "FONT")) {
        if (!Count(3) || !Int(1, dialog.fontPoints) || !Text(2, dialog.fontFace)) return false;
      } else if (OneOf(0, kControlKinds)) {
        ControlTemplate control;
        control.kind = tokens_[0].text;
        size_t at = 3;
        if (!AtLeast(7) || !Int(1, control.id) || !Text(2, control.text)) return false;
        if (control.kind == "CONTROL") {
          if (!AtLeast(8) || !Text(3, control.className)) return false;
          at = 4;
        }
        if (!Int(at, control.x) || !Int(at + 1, control.y) || !Int(at + 2, control.cx) ||
            !Int(at + 3, control.cy) || !Styles(at + 4, control.styles))
          return false;
        dialog.controls.push_back(std::move(control));
      } else {
        return Fail("expected STYLE, FONT, a control or END, found " + tokens_[0].text);
      }
    }
    return Fail("DIALOG without END");
  }

  bool Styles(size_t from, std::vector<std::string>& styles) {
    for (size_t i = from; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      bool name = !t.text.empty() && std::all_of(t.text.begin(), t.text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      });
      long value;
      if (t.quoted || (!name && !ParseNumber(t.text, value))) return Fail("bad style " + t.text);
      if (t.text == "NOT" && (i + 1 == tokens_.size() || tokens_[i + 1].quoted))
        return Fail("NOT without a style");
      styles.push_back(t.text);
    }
    return true;
  }

  // Reads the next line that holds tokens; false at the end or after an error.
  bool NextLine() {
    tokens_.clear();
    while (!failed_ && at_ < text_.size()) {
      size_t nl = text_.find('\n', at_);
      if (nl == std::string_view::npos) nl = text_.size();
      std::string_view line = text_.substr(at_, nl - at_);
      at_ = nl + 1;
      ++line_;
      if (!Tokenize(line)) return false;
      if (!tokens_.empty()) return true;
    }
    return false;
  }

  bool Tokenize(std::string_view line) {
    size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (static_cast<unsigned char>(c) >= 0x80) return Fail("a byte above 127: write it as \\xHH");
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else if (c == '#' && tokens_.empty()) {
        return true;
      } else if (c == '"') {
        Token t{true, {}};
        ++i;
        for (;;) {
          if (i >= line.size()) return Fail("text without its closing quote");
          char d = line[i++];
          if (d == '"') break;
          if (static_cast<unsigned char>(d) >= 0x80)
            return Fail("a byte above 127: write it as \\xHH");
          if (d != '\\') {
            t.text += d;
            continue;
          }
          if (i >= line.size()) return Fail("backslash at the end of a line");
          char e = line[i++];
          switch (e) {
            case 'n':
              t.text += '\n';
              break;
            case 't':
              t.text += '\t';
              break;
            case '\\':
              t.text += '\\';
              break;
            case '"':
              t.text += '"';
              break;
            case 'x': {
              int hi = i < line.size() ? HexValue(line[i]) : -1;
              int lo = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
              if (hi < 0 || lo < 0 || (hi == 0 && lo == 0))
                return Fail("\\x needs two hex digits, not 00");
              t.text += char(hi * 16 + lo);
              i += 2;
              break;
            }
            default:
              return Fail(std::string("unknown escape \\") + e);
          }
        }
        tokens_.push_back(std::move(t));
      } else {
        size_t end = line.find_first_of(" \t\r\"", i);
        if (end == std::string_view::npos) end = line.size();
        tokens_.push_back({false, std::string(line.substr(i, end - i))});
        i = end;
      }
    }
    return true;
  }

  // Decimal, or hexadecimal after 0x; a leading 0 does not make it octal.
  static bool ParseNumber(const std::string& text, long& value) {
    std::string_view digits = text;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      base = 16;
      digits.remove_prefix(2);
    }
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return false;
    auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (fault != std::errc() || end != digits.data() + digits.size()) return false;
    if (negative) value = -value;
    return true;
  }

  bool Int(size_t i, int& value) {
    long v = 0;
    if (tokens_[i].quoted || !ParseNumber(tokens_[i].text, v) || v < -32768 || v > 65535)
      return Fail("expected a number, found " + tokens_[i].text);
    value = int(v);
    return true;
  }
  bool Number(size_t i, UINT& value) {
    int v = 0;
    if (!Int(i, v)) return false;
    if (v < 0) return Fail("a resource number cannot be negative");
    value = UINT(v);
    return true;
  }
  bool Text(size_t i, std::string& value) {
    if (!tokens_[i].quoted) return Fail("expected a quoted text, found " + tokens_[i].text);
    value = tokens_[i].text;
    return true;
  }
  const std::string& Word(size_t i) {
    if (tokens_[i].quoted) Fail("expected a keyword, found a text");
    return tokens_[i].text;
  }
  bool IsWord(size_t i, const char* word) const {
    return !tokens_[i].quoted && tokens_[i].text == word;
  }
  template <size_t N>
  bool OneOf(size_t i, const std::array<const char*, N>& words) const {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return IsWord(i, w); });
  }
  bool Count(size_t n) {
    return tokens_.size() == n || Fail("expected " + std::to_string(n) + " fields, found " +
                                       std::to_string(tokens_.size()));
  }
  bool AtLeast(size_t n) {
    return tokens_.size() >= n || Fail("expected at least " + std::to_string(n) + " fields");
  }
  bool Fail(const std::string& message) {
    if (!failed_) error = std::string(source_) + ":" + std::to_string(line_) + ": " + message;
    failed_ = true;
    return false;
  }

  std::string_view source_, text_;
  size_t at_ = 0;
  int line_ = 0;
  bool failed_ = false;
  std::vector<Token> tokens_;
};

template <typename Map>
bool Disjoint(const Map& have, const Map& added, std::string_view source, const char* what,
              std::string& error) {
  for (const auto& entry : added)
    if (have.count(entry.first)) {
      error =
          std::string(source) + ": " + what + " " + std::to_string(entry.first) + " given twice";
      return false;
    }
  return true;
}

}  // namespace

bool ResourceScript::Add(std::string_view source, std::string_view text, std::string& error) {
  std::map<UINT, std::string> strings;
  std::map<UINT, MenuTemplate> menus;
  std::map<UINT, DialogTemplate> dialogs;
  std::map<UINT, std::string> bitmaps, icons;
  Parser parser(source, text);
  if (!parser.Run(strings, menus, dialogs, bitmaps, icons)) {
    error = parser.error;
    return false;
  }
  if (!Disjoint(strings_, strings, source, "string", error) ||
      !Disjoint(menus_, menus, source, "menu", error) ||
      !Disjoint(dialogs_, dialogs, source, "dialog", error) ||
      !Disjoint(bitmaps_, bitmaps, source, "bitmap", error) ||
      !Disjoint(icons_, icons, source, "icon", error))
    return false;
  bitmaps_.merge(bitmaps);
  icons_.merge(icons);
  strings_.merge(strings);
  menus_.merge(menus);
  dialogs_.merge(dialogs);
  return true;
}

const std::string* ResourceScript::String(UINT id) const {
  auto it = strings_.find(id);
  return it == strings_.end() ? nullptr : &it->second;
}

const MenuTemplate* ResourceScript::Menu(UINT id) const {
  auto it = menus_.find(id);
  return it == menus_.end() ? nullptr : &it->second;
}

const DialogTemplate* ResourceScript::Dialog(UINT id) const {
  auto it = dialogs_.find(id);
  return it == dialogs_.end() ? nullptr : &it->second;
}

const std::string* ResourceScript::BitmapFile(UINT id) const {
  auto it = bitmaps_.find(id);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

const std::string* ResourceScript::IconFile(UINT id) const {
  auto it = icons_.find(id);
  return it == icons_.end() ? nullptr : &it->second;
}

void ResourceScript::AddFile(std::string name, std::string_view bytes) {
  files_[std::move(name)] = std::string(bytes);
}

const std::string* ResourceScript::File(const std::string& name) const {
  auto it = files_.find(name);
  return it == files_.end() ? nullptr : &it->second;
}

}  // namespace win
