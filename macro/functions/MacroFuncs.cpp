#include "macro/functions/MacroFuncs.h"

#include "macro/functions/BuiltinFunctions.h"

#include <cctype>

using namespace builtin;

const MACROFUNC MacroFuncs[] = {
    {"access", Access},
    {"atoi", Atoi},
    {"chdir", ChDir},
    {"cls", ClrScr},
    {"date", Date},
    {"file_to_stderr", FileToStderr},
    {"file_to_stdout", FileToStdout},
    {"getch", GetCh},
    {"getcwd", GetCwd},
    {"getdisk", GetDisk},
    {"get_number", InputNumber},
    {"get_string", InputString},
    {"printf", Printf},
    {"put_char", OutputChar},
    {"put_number", OutputNumber},
    {"put_string", Printf},
    {"setdisk", SetDisk},
    {"spawn", ExecuteProgram},
    {"splitpath", SplitPath},
    {"sprintf", Sprintf},
    {"strcat", StrCat},
    {"strcmp", StrCmp},
    {"strcpy", StrCpy},
    {"stricmp", StrICmp},
    {"strlen", StrLen},
    {"strlwr", StrLwr},
    {"strupr", StrUpr},
    {"time", Time},
};
const int sMacroCount = sizeof MacroFuncs / sizeof MacroFuncs[0];

const MACROFUNC EditorMacroFuncs[] = {
    {"access", Access},   {"atoi", Atoi},       {"chdir", ChDir},     {"date", Date},
    {"getcwd", GetCwd},   {"getdisk", GetDisk}, {"setdisk", SetDisk}, {"splitpath", SplitPath},
    {"sprintf", Sprintf}, {"strcat", StrCat},   {"strcmp", StrCmp},   {"strcpy", StrCpy},
    {"stricmp", StrICmp}, {"strlen", StrLen},   {"strlwr", StrLwr},   {"strupr", StrUpr},
    {"time", Time},
};
const int sEditorMacroCount = sizeof EditorMacroFuncs / sizeof EditorMacroFuncs[0];

int FunctionCompare(const char* left, const char* right) {
  for (;; ++left, ++right) {
    int a = std::toupper(static_cast<unsigned char>(*left));
    int b = std::toupper(static_cast<unsigned char>(*right));
    if (a != b || a == 0) return a - b;
  }
}

const MACROFUNC* FindFunction(const MACROFUNC* table, int count, const char* name) {
  int low = 0;
  int high = count - 1;
  while (low <= high) {
    int middle = low + (high - low) / 2;
    int order = FunctionCompare(name, table[middle].pszName);
    if (order == 0) return &table[middle];
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

const MACROFUNC* FindFunction(const char* name) {
  return FindFunction(MacroFuncs, sMacroCount, name);
}
