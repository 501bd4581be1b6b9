// The keyword index of a WinHelp-format (.hlp) file, for quick help: the viewer lists its
// keywords (the topics themselves are not read).
#pragma once

#include <string>

#include "platform/help/HelpBook.h"

namespace help {

// A book of one topic naming the file's title, with every keyword pointing to it; false when
// the bytes are not a WinHelp file with a keyword B-tree.
bool ReadWinHelpKeywords(const std::string& bytes, HelpBook& book);

}  // namespace help
