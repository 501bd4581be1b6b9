#pragma once
// Command lines of Program Manager items as words: written with the shell's
// quoting, read back into the program and its arguments.

#include <string>
#include <string_view>
#include <vector>

namespace progman {

// The word as it stands when it holds only A-Za-z0-9_./:+,=@%-, else in
// single quotes (a quote inside written '\'').
std::string QuoteCommandWord(std::string_view word);

// Splits a command line at blanks, honouring single quotes, double quotes
// and backslashes as the shell does (nothing is expanded); false when a
// quote is left open or the line ends in a backslash.
bool SplitCommandWords(std::string_view line, std::vector<std::string>& words);

}  // namespace progman
