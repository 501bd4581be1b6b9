// A help file's contents: topics addressed by context number and name, and the keyword index.
// Sources (.vhs) and the compiled file (.hlp) are described in docs/Help.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace help {

// A span of a topic's text; a link's target is a topic name.
struct Span {
  std::string text;
  std::string link;  // empty for plain text
};

struct Topic {
  std::uint32_t context = 0;
  std::string name;
  std::string caption;
  std::vector<std::vector<Span>> paragraphs;
};

struct Keyword {
  std::string word;
  std::size_t topic = 0;  // index into the topics
};

class HelpBook {
 public:
  std::string title;
  std::vector<Topic> topics;
  std::vector<Keyword> keywords;  // sorted without regard to case

  // The topic's index, or -1.
  int FindContext(std::uint32_t context) const;
  int FindName(const std::string& name) const;
  // The first keyword (in index order) beginning with prefix, compared without regard to
  // case; -1 when none does. An empty prefix finds the first keyword.
  int FindKeywordPrefix(const std::string& prefix) const;
  // Sorts the keywords (case-blind, then by topic order).
  void SortKeywords();
};

// Parses help sources; false with a message "file:line: what" at the first error.
bool ParseHelpSource(const std::string& text, const std::string& fileName, HelpBook& book,
                     std::string& error);
// Checks the book as a whole: unique contexts and names, every link resolved.
bool CheckHelpBook(const HelpBook& book, std::string& error);

// The compiled file, byte for byte as docs/Help.md gives it.
std::string WriteHelpFile(const HelpBook& book);
// False for a file that is not a compiled help file or is damaged.
bool ReadHelpFile(const std::string& bytes, HelpBook& book);

}  // namespace help
