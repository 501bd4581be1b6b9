#include "utilities/symindex/RefsWriter.h"

#include <cerrno>

void RefsWriter::NoteError() {
  if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

void RefsWriter::Copy(int c) {
  if (!file_ || header_ || suspended_) return;
  if (c == '\n' && last_ == '\n') return;
  if (std::fputc(c, file_) == EOF) NoteError();
  last_ = c;
}

void RefsWriter::Write(std::string_view text) {
  if (!file_ || header_ || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) NoteError();
  last_ = static_cast<unsigned char>(text.back());
}

bool RefsWriter::Flush(int& error) {
  if (file_ && std::fflush(file_) != 0) NoteError();
  error = error_;
  return error_ == 0;
}
