#pragma once
// File-name checks, low-level file handles, the program's path and the search for a program.

#include <string>

// The full path of the program file; its length (cut to size - 1).
int GetModulePath(char* buffer, int size);
std::string GetModulePath();
// The canonical absolute path of the name, case kept; 1 done, 0 when it cannot be a path.
int QualifyFileName(std::string& out, const char* name);
// 1 when the name can be a path (existence is not tested).
int IsValidFileName(const char* name);
// open(2) with the given flags; a created file may be read and written. The handle, 0 failed.
int OpenFileHandle(const char* path, int openFlags);
void CloseFileHandle(int handle);
// A name with a '/' is tested as it stands; any other is looked for along PATH as an
// executable file. The found path replaces the name, case kept. 1 when found.
int FindProgramOnPath(std::string& name);
