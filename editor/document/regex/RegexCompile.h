// Compiles a regular expression into the engine's byte code.
#pragma once

#include "editor/document/regex/RegexProgram.h"

// The compiled form of the NUL-terminated pattern, or null after RegexError.
RegexProgramPtr RegexCompile(const char* pattern);
