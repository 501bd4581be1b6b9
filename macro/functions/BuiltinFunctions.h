#pragma once
// The routines behind the names of the function tables. Each takes the
// macro and the head of the call's evaluated argument list.

#include "macro/node/MacroNode.h"

class VexaMacro;

namespace builtin {

// Files, folders, drives, date and time.
int Access(VexaMacro& macro, _node* list);
int ChDir(VexaMacro& macro, _node* list);
int Date(VexaMacro& macro, _node* list);
int GetCwd(VexaMacro& macro, _node* list);
int GetDisk(VexaMacro& macro, _node* list);
int SetDisk(VexaMacro& macro, _node* list);
int SplitPath(VexaMacro& macro, _node* list);
int Time(VexaMacro& macro, _node* list);

// Strings.
int Atoi(VexaMacro& macro, _node* list);
int Sprintf(VexaMacro& macro, _node* list);
int StrCat(VexaMacro& macro, _node* list);
int StrCmp(VexaMacro& macro, _node* list);
int StrCpy(VexaMacro& macro, _node* list);
int StrICmp(VexaMacro& macro, _node* list);
int StrLen(VexaMacro& macro, _node* list);
int StrLwr(VexaMacro& macro, _node* list);
int StrUpr(VexaMacro& macro, _node* list);

// The console: output, input, screen, keys and child programs.
int ClrScr(VexaMacro& macro, _node* list);
int ExecuteProgram(VexaMacro& macro, _node* list);
int FileToStderr(VexaMacro& macro, _node* list);
int FileToStdout(VexaMacro& macro, _node* list);
int GetCh(VexaMacro& macro, _node* list);
int InputNumber(VexaMacro& macro, _node* list);
int InputString(VexaMacro& macro, _node* list);
int OutputChar(VexaMacro& macro, _node* list);
int OutputNumber(VexaMacro& macro, _node* list);
int Printf(VexaMacro& macro, _node* list);

}  // namespace builtin
