// Starting another program: WinExec.
#pragma once

#include "platform/win/Types.h"

namespace win {

// Starts the program named by the first word of the command line with the other words as its
// arguments (split at blanks; no shell reads them). The program is looked for in the running
// program's folder, then along PATH, under its name as written and then in lower case (DOS
// names are written in capitals). The started program is not the caller's child to wait for,
// and its standard streams are /dev/null.
// Answers a value above 31 when it started, 2 when it was not found, 0 when it could not be
// started. The show command is kept for the caller's sake: a program here shows itself.
UINT WinExec(LPCSTR commandLine, UINT showCommand);

}  // namespace win
