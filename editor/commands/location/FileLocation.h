// Finding the file a typed name, an include name or a tool's message means, and opening it.
#pragma once

#include <cstddef>

// Tries, in order: a full name as it stands (a missing one ends the search), the given
// directory, the name's own folder, the current directory, the name as given, then the
// DefaultSearchPath option (through the environment variable qPath, which programs started
// later inherit) and INCLUDE. Every '\' of the name becomes '/', in place. The result holds
// the full name found (or the last candidate), cut to size - 1. 1 when found.
int LocateFile(char* name, const char* directory, char* result, std::size_t size);
// LocateFile, then the main frame opens what it found at the line; 1 when found.
int OpenLocatedFile(const char* name, const char* directory, int line, int readOnly);
