// The engine's error report: its fixed texts go to standard output as they are.
#pragma once

void RegexError(const char* text);
