// Numbers typed into the dialogs' digits-only fields.
#pragma once

#include <climits>
#include <string>

// The leading digits of text as a number, at most max (none gives 0): a long number never
// overflows.
int ReadDecimal(const std::string& text, int max = INT_MAX);
