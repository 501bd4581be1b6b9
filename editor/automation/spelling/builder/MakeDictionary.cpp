// make-dictionary: writes a dictionary file for the spelling checker from a word list
// of one word per line (such as /usr/share/dict/words). The build makes the main
// dictionary with it; a user can make one from any other list (docs/Spelling.md).
//
//   make-dictionary <word list> <dictionary file> [<stored name>]

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "editor/automation/spelling/Dictionary.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: make-dictionary <word list> <dictionary file> [<stored name>]\n");
    return 2;
  }
  std::ifstream list(argv[1], std::ios::binary);
  if (!list) {
    std::fprintf(stderr, "make-dictionary: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<std::string> words;
  std::string line;
  while (std::getline(list, line)) {
    // A word is the line without its CR and surrounding blanks; blank lines are skipped.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    words.push_back(line.substr(first, last - first + 1));
  }
  Dictionary dictionary(argv[2], false);
  dictionary.SetName(argc == 4 ? argv[3] : "Dictionary");
  dictionary.Fill(std::move(words));
  if (!dictionary.Save()) {
    std::fprintf(stderr, "make-dictionary: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("make-dictionary: %u words in %s\n", dictionary.WordCount(), argv[2]);
  return 0;
}
