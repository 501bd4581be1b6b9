#include "utilities/symindex/RefsWriter.h"

void RefsWriter::Copy(int c) {
  if (!file_ || header_ || suspended_) return;
  if (c == '\n' && last_ == '\n') return;
  std::fputc(c, file_);
  last_ = c;
}

void RefsWriter::Write(std::string_view text) {
  if (!file_ || header_ || text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  last_ = static_cast<unsigned char>(text.back());
}
