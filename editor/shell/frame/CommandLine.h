// The line option of the command line (-l or /l followed by digits, as in -l25 or "-l 25").
#pragma once

// True with *line set when the argument holds a line option; *line is 0 otherwise.
bool ParseLineOption(const char* argument, int* line);
// A name made full against the current folder: a relative name keeps its folder part.
#include <string>
std::string QualifiedName(const std::string& name);
