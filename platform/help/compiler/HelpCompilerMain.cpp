// vexa-helpc OUTPUT SOURCE...: compiles help sources into a help file (docs/Help.md).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/help/HelpBook.h"

// The sources are parsed in order into one shared book, so the check waits until the last has been
// read. A wrong call exits with 2, a failed step with 1.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: vexa-helpc OUTPUT SOURCE...\n", stderr);
    return 2;
  }
  help::HelpBook book;
  std::string error;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!help::ParseHelpSource(text.str(), argv[i], book, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  if (!help::CheckHelpBook(book, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  book.SortKeywords();
  // The book goes to a temporary file that is renamed at the end, so a failed write leaves an
  // existing output as it was.
  std::string temporary = std::string(argv[1]) + ".tmp";
  {
    // The block's end closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary);
    out << help::WriteHelpFile(book);
    if (!out) {
      std::fprintf(stderr, "%s: cannot be written\n", argv[1]);
      return 1;
    }
  }
  return std::rename(temporary.c_str(), argv[1]) == 0 ? 0 : 1;
}
