// The keyword index of a WinHelp (.hlp) file, for quick help: the help file's title and every
// keyword of its keyword B-tree, written to a small text file (a .QIX index):
//   line 1  the number of keywords, five digits ("%5.5d")
//   line 2  the help file's full path
//   line 3  the help title (one line per title record)
//   then    one keyword per line, in B-tree order
// Lines end in CR LF. Only the file header, the internal directory, the system file and the
// keyword B-tree are read; every walk is bounded by the file's page counts and size, so a
// damaged file is refused, never read past its end or walked for ever.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class HelpFileReader;

// Results of BuildHelpKeywordFile; on every one but kHelpIndexBuilt no output file remains.
enum HelpIndexStatus : int {
  kHelpIndexBuilt = 0,
  kHelpFileUnopened = 1,
  kHelpIndexUnwritable = 2,
  kHelpFormatUnknown = 3,
  kHelpKeywordsMissing = 4,
  kHelpDirectoryDamaged = 5,
};

// Builds the index of helpName into outputName. A name without an extension gets ".HLP"
// (helpName is changed in place); the file is found without regard to the case of its name.
int BuildHelpKeywordFile(std::string& helpName, const std::string& outputName);

// The work behind it, on an open help file whose magic was checked.
int ExtractHelpKeywords(HelpFileReader& help, const std::string& helpName,
                        const std::string& outputName);

// Writes the keywords of the B-tree at offset as lines of output; count gains one per line.
int ReadKeywordBTree(HelpFileReader& help, std::uint32_t offset, std::FILE* output, int& count);
