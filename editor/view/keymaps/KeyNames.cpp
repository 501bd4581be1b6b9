#include "editor/view/keymaps/KeyNames.h"

#include <string_view>

#include "platform/win/input/KeyState.h"

namespace {

constexpr KeyName kKeyNames[kKeyNameCount] = {
    {48, "VK_0", "0"},
    {49, "VK_1", "1"},
    {50, "VK_2", "2"},
    {51, "VK_3", "3"},
    {52, "VK_4", "4"},
    {53, "VK_5", "5"},
    {54, "VK_6", "6"},
    {55, "VK_7", "7"},
    {56, "VK_8", "8"},
    {57, "VK_9", "9"},
    {65, "VK_A", "A"},
    {66, "VK_B", "B"},
    {67, "VK_C", "C"},
    {68, "VK_D", "D"},
    {69, "VK_E", "E"},
    {70, "VK_F", "F"},
    {71, "VK_G", "G"},
    {72, "VK_H", "H"},
    {73, "VK_I", "I"},
    {74, "VK_J", "J"},
    {75, "VK_K", "K"},
    {76, "VK_L", "L"},
    {77, "VK_M", "M"},
    {78, "VK_N", "N"},
    {79, "VK_O", "O"},
    {80, "VK_P", "P"},
    {81, "VK_Q", "Q"},
    {82, "VK_R", "R"},
    {83, "VK_S", "S"},
    {84, "VK_T", "T"},
    {85, "VK_U", "U"},
    {86, "VK_V", "V"},
    {87, "VK_W", "W"},
    {88, "VK_X", "X"},
    {89, "VK_Y", "Y"},
    {90, "VK_Z", "Z"},
    {9, "VK_TAB", "Tab"},
    {1, "VK_LBUTTON", "Lbutton"},
    {2, "VK_RBUTTON", "Rbutton"},
    {3, "VK_CANCEL", "Cancel"},
    {4, "VK_MBUTTON", "Mbutton"},
    {8, "VK_BACK", "Back"},
    {12, "VK_CLEAR", "Clear"},
    {13, "VK_RETURN", "Return"},
    {16, "VK_SHIFT", "Shift"},
    {17, "VK_CONTROL", "Control"},
    {18, "VK_MENU", "Menu"},
    {19, "VK_PAUSE", "Pause"},
    {20, "VK_CAPITAL", "Capital"},
    {27, "VK_ESCAPE", "Escape"},
    {32, "VK_SPACE", "Space"},
    {33, "VK_PRIOR", "Prior"},
    {34, "VK_NEXT", "Next"},
    {35, "VK_END", "End"},
    {36, "VK_HOME", "Home"},
    {37, "VK_LEFT", "Left"},
    {38, "VK_UP", "Up"},
    {39, "VK_RIGHT", "Right"},
    {40, "VK_DOWN", "Down"},
    {41, "VK_SELECT", "Select"},
    {42, "VK_PRINT", "Print"},
    {43, "VK_EXECUTE", "Execute"},
    {44, "VK_SNAPSHOT", "Snapshot"},
    {45, "VK_INSERT", "Insert"},
    {46, "VK_DELETE", "Delete"},
    {47, "VK_HELP", "Help"},
    {96, "VK_NUMPAD0", "Numpad0"},
    {97, "VK_NUMPAD1", "Numpad1"},
    {98, "VK_NUMPAD2", "Numpad2"},
    {99, "VK_NUMPAD3", "Numpad3"},
    {100, "VK_NUMPAD4", "Numpad4"},
    {101, "VK_NUMPAD5", "Numpad5"},
    {102, "VK_NUMPAD6", "Numpad6"},
    {103, "VK_NUMPAD7", "Numpad7"},
    {104, "VK_NUMPAD8", "Numpad8"},
    {105, "VK_NUMPAD9", "Numpad9"},
    {106, "VK_MULTIPLY", "Multiply"},
    {107, "VK_ADD", "Plus"},
    {108, "VK_SEPARATOR", "Separator"},
    {109, "VK_SUBTRACT", "Minus"},
    {110, "VK_DECIMAL", "Decimal"},
    {111, "VK_DIVIDE", "Divide"},
    {112, "VK_F1", "F1"},
    {113, "VK_F2", "F2"},
    {114, "VK_F3", "F3"},
    {115, "VK_F4", "F4"},
    {116, "VK_F5", "F5"},
    {117, "VK_F6", "F6"},
    {118, "VK_F7", "F7"},
    {119, "VK_F8", "F8"},
    {120, "VK_F9", "F9"},
    {121, "VK_F10", "F10"},
    {122, "VK_F11", "F11"},
    {123, "VK_F12", "F12"},
    {124, "VK_F13", "F13"},
    {125, "VK_F14", "F14"},
    {126, "VK_F15", "F15"},
    {127, "VK_F16", "F16"},
    {128, "VK_F17", "F17"},
    {129, "VK_F18", "F18"},
    {130, "VK_F19", "F19"},
    {131, "VK_F20", "F20"},
    {132, "VK_F21", "F21"},
    {133, "VK_F22", "F22"},
    {134, "VK_F23", "F23"},
    {135, "VK_F24", "F24"},
    {144, "VK_NUMLOCK", "NumLock"},
    {145, "VK_SCROLL", "Scroll"},
    {192, "VK_0xC0", "VK_0xC0"},
    {189, "VK_0xBD", "Minus"},
    {187, "VK_0xBB", "VK_0xBB"},
    {220, "VK_0xDC", "VK_0xDC"},
    {219, "VK_0xDB", "VK_0xDB"},
    {221, "VK_0xDD", "]"},
    {186, "VK_0xBA", "VK_0xBA"},
    {222, "VK_0xDE", "VK_0xDE"},
    {188, "VK_0xBC", "VK_0xBC"},
    {190, "VK_0xBE", "VK_0xBE"},
    {191, "VK_0xBF", "VK_0xBF"},
};

constexpr const char* kModifierTexts[] = {"",     "Shift+",    "Ctrl+", "Ctrl+Shift+",
                                          "Alt+", "Alt+Shift+"};

}  // namespace

const KeyName* KeyNameTable() { return kKeyNames; }

const char* ModifierText(std::uint16_t modifiers) {
  return modifiers < 6 ? kModifierTexts[modifiers] : nullptr;
}

bool FormatKeyName(std::string& out, std::uint16_t key, std::uint16_t modifiers) {
  const char* modifierText = ModifierText(modifiers);
  if (modifierText == nullptr) return false;
  out += modifierText;
  for (const KeyName& row : kKeyNames) {
    if (row.key != key) continue;
    if (std::string_view(row.displayName).starts_with("VK_0x")) {
      const win::UINT c = win::MapVirtualKeyA(key, win::MAPVK_VK_TO_CHAR);
      if (c != 0) out += static_cast<char>(c);
    } else {
      out += row.displayName;
    }
    break;
  }
  return true;
}
