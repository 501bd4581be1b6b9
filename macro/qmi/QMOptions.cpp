#include "macro/qmi/QMOptions.h"

int QMOptions::Peek(std::size_t ahead) {
  while (pending.size() <= ahead) {
    if (ended) return -1;
    char buffer[1];
    int count = 0;
    yy_input(buffer, count, 1);
    if (count <= 0) {
      if (yy_wrap()) ended = true;
      continue;
    }
    pending.append(buffer, static_cast<std::size_t>(count));
  }
  return static_cast<unsigned char>(pending[ahead]);
}

void QMOptions::Consume(std::size_t count) { pending.erase(0, count); }

std::size_t QMOptions::MatchOption() {
  static const char help[] = "-help";
  std::size_t matched = 1;
  while (help[matched] && Peek(matched) == help[matched]) ++matched;
  if (!help[matched]) {
    fHelp = 1;
    return matched;
  }
  switch (Peek(1)) {
    case 'h':
    case 'H':
      fHelp = 1;
      return 2;
    case 'd':
    case 'D':
      fDebug = 1;
      return 2;
    case 'c':
    case 'C':
      fCheckOnly = 1;
      return 2;
    default:
      // A dash that starts no option asks for help.
      fHelp = 1;
      return 1;
  }
}

void QMOptions::ScanOptions() {
  for (;;) {
    int c = Peek(0);
    if (c < 0) return;
    if (c == '\n') {
      Consume(1);
      if (!fIsOption && sFileCount < kMaxFiles) apszFiles[sFileCount++] = pszArgLast;
      fIsOption = 0;
      continue;
    }
    if (c == '-') {
      std::size_t length = MatchOption();
      fIsOption = 1;
      Consume(length);
      continue;
    }
    Consume(1);
  }
}
