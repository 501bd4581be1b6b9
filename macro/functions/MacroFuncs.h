#pragma once
// The sorted tables of built-in functions that macros call by name, and
// their lookup.

#include "macro/node/MacroNode.h"

class VexaMacro;

// A built-in: given the head of the call's evaluated argument list, answers
// the value of the call.
using MacroFunction = int (*)(VexaMacro& macro, _node* list);

struct MACROFUNC {
  const char* pszName;
  MacroFunction pfnMacro;
};

// The console interpreter's 28 functions and the editor's 17, each sorted
// by FunctionCompare.
extern const MACROFUNC MacroFuncs[];
extern const int sMacroCount;
extern const MACROFUNC EditorMacroFuncs[];
extern const int sEditorMacroCount;

// Case-blind order that compares letters as capitals, so "getdisk" sorts
// before "get_number".
int FunctionCompare(const char* left, const char* right);

// Binary search of a sorted table; none when the name is not there.
const MACROFUNC* FindFunction(const MACROFUNC* table, int count, const char* name);
// The same in the console table.
const MACROFUNC* FindFunction(const char* name);
