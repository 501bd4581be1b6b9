#include "macro/qmi/Commands.h"

Commands::Commands(int argc, char** argv) : pszProgram(argc > 0 ? argv[0] : "") {
  sArgc = argc;
  apszArgv = argv;
  ScanOptions();
}

const char* Commands::File(int index) const {
  return index >= 0 && index < sFileCount ? apszFiles[index] : "";
}

void Commands::yy_input(char* buffer, int& count, int maximum) {
  count = 0;
  if (maximum < 1 || sArgIndex >= sArgc) return;
  const char* word = apszArgv[sArgIndex];
  if (word[sOffset]) {
    buffer[0] = word[sOffset++];
  } else {
    // The word's end: it becomes the last word seen, and the next one starts.
    buffer[0] = '\n';
    pszArgLast = word;
    ++sArgIndex;
    sOffset = 0;
  }
  count = 1;
}
