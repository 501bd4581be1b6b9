// Runs a compiled regular expression over a subject text.
#pragma once

#include <cstddef>

#include "editor/document/regex/RegexProgram.h"

// How deep the backtracking matcher may recurse before a try gives up; keeps
// long subjects under loops such as (ab)* from exhausting the stack.
inline constexpr std::size_t kRegexMaxDepth = 10000;

// Calls of the backtracking walk in one search before it starts remembering
// the (node, position) pairs that failed; ordinary patterns never get there.
inline constexpr std::size_t kRegexCallsBeforeMemo = 1000;

// 1 when program matches somewhere in the NUL-terminated subject; group 0 then
// holds the leftmost match. 0 when it does not, or after RegexError.
int RegexExecute(RegexProgram* program, const char* subject);
