// Loads a file into a TextDocument (LF ends, as the document type of a Unix
// text would) and exits: the document engine as a whole process, to time and
// weigh against another editor loading the same file. With -s OUT it saves
// the document to OUT before it exits. Prints the line count.
#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/TextDocument.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const char* save = nullptr;
  int at = 1;
  if (at + 1 < argc && std::strcmp(argv[at], "-s") == 0) {
    save = argv[at + 1];
    at += 2;
  }
  if (at + 1 != argc) {
    std::fprintf(stderr, "usage: load-document [-s OUT] FILE\n");
    return 2;
  }
  const DocumentSettings lf;
  InstallDocumentSettings(&lf);
  int result = 0;
  {
    TextDocument document;
    document.SetFileName(argv[at]);
    if (!document.Load()) {
      std::fprintf(stderr, "load-document: cannot load %s\n", argv[at]);
      result = 1;
    } else {
      if (save) {
        document.SetFileName(save);
        if (!document.Save()) result = 1;
      }
      std::printf("%d\n", document.StoredLineCount());
    }
  }
  InstallDocumentSettings(nullptr);
  return result;
}
