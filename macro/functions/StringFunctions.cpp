// Built-ins that read, compare and change strings.

#include "macro/functions/BuiltinFunctions.h"
#include "macro/functions/MacroArgs.h"
#include "macro/interpreter/VexaMacro.h"

#include <cctype>
#include <string>

namespace builtin {

namespace {

int Compare(const char* left, const char* right, bool blind) {
  for (;; ++left, ++right) {
    int a = static_cast<unsigned char>(*left);
    int b = static_cast<unsigned char>(*right);
    if (blind) {
      a = std::tolower(a);
      b = std::tolower(b);
    }
    if (a != b || a == 0) return a - b;
  }
}

int CompareArguments(VexaMacro& macro, _node* list, bool blind) {
  _node* args[2];
  if (Args(macro, list, args, 2) != 2) return BadArguments(macro, list);
  const char* left = TextInPlace(args[0]);
  const char* right = TextInPlace(args[1]);
  if (left && right) return Compare(left, right, blind);
  const std::string leftText = ForceString(macro, args[0]);
  const std::string rightText = ForceString(macro, args[1]);
  return Compare(leftText.c_str(), rightText.c_str(), blind);
}

int ChangeCase(VexaMacro& macro, _node* list, int (*change)(int)) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  if (char* text = args[0]->pszValue) {
    for (; *text; ++text) *text = static_cast<char>(change(static_cast<unsigned char>(*text)));
  }
  return 1;
}

}  // namespace

int Atoi(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  std::int32_t value = macro.IntegerOf(ForceString(macro, args[0]));
  args[0]->data.vari.sValue = value;
  return value;
}

int Sprintf(VexaMacro& macro, _node* list) {
  _node* args[kMaxFormatValues + 2];
  int count = Args(macro, list, args, kMaxFormatValues + 2);
  if (count < 2 || !IsString(args[0]) || !IsString(args[1])) return BadArguments(macro, list);
  // Built completely before it replaces the destination, which may also be
  // the format or a value.
  StoreText(args[0], FormatArguments(macro, args + 1, count - 1));
  return 1;
}

int StrCat(VexaMacro& macro, _node* list) {
  _node* args[2];
  if (Args(macro, list, args, 2) != 2 || !IsString(args[0])) return BadArguments(macro, list);
  std::string text = args[0]->pszValue ? args[0]->pszValue : "";
  text += ForceString(macro, args[1]);
  StoreText(args[0], text);
  return 1;
}

int StrCpy(VexaMacro& macro, _node* list) {
  _node* args[2];
  if (Args(macro, list, args, 2) != 2 || !IsString(args[0])) return BadArguments(macro, list);
  StoreText(args[0], ForceString(macro, args[1]));
  return 1;
}

int StrCmp(VexaMacro& macro, _node* list) { return CompareArguments(macro, list, false); }

int StrICmp(VexaMacro& macro, _node* list) { return CompareArguments(macro, list, true); }

int StrLen(VexaMacro& macro, _node* list) {
  _node* args[1];
  if (Args(macro, list, args, 1) != 1 || !IsString(args[0])) return BadArguments(macro, list);
  const char* text = StringText(args[0]);
  return text ? static_cast<int>(std::string_view(text).size()) : -1;
}

int StrLwr(VexaMacro& macro, _node* list) {
  return ChangeCase(macro, list, [](int c) { return std::tolower(c); });
}

int StrUpr(VexaMacro& macro, _node* list) {
  return ChangeCase(macro, list, [](int c) { return std::toupper(c); });
}

}  // namespace builtin
