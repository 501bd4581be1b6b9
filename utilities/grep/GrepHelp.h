// The help text of grep, printed one line at a time.
#pragma once

#include <span>

// Lines 1 to 14: the flags (shown by -?).
std::span<const char* const> GrepHelpFlags();
// The rest: the pattern language (shown, after the flags, by "grep ?").
std::span<const char* const> GrepHelpPatterns();
