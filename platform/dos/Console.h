// Raw key reads and screen clearing for console programs.
#pragma once

#include <string>

namespace dos {

// Waits for one key and returns its code without echo. From a terminal the
// key is read raw (no line editing); from a pipe or file the next byte is
// read. -1 at the end of the input.
int GetKey();

// Reads one line of standard input without its line end (a CR before the
// LF is dropped); false at the end of the input with nothing read. Reads go
// byte by byte so that they mix with GetKey.
bool ReadInputLine(std::string& line);

// The ANSI sequence that clears the screen and homes the cursor.
const char* ClearScreenSequence();

}  // namespace dos
