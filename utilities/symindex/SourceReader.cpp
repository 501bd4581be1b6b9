#include "utilities/symindex/SourceReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsNameCharacter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool SourceReader::Open(const std::string& path, bool header) {
  header_ = header;
  text_.clear();
  pos_ = lineStart_ = 0;
  lineCount_ = 0;
  afterNewline_ = atLineStart_ = true;
  pending_ = pendingRaw_ = kNone;

  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    ::close(fd);
    errno = error;
    return false;
  }
  char block[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (got == 0) break;
    text_.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

int SourceReader::Raw() {
  if (pendingRaw_ != kNone) {
    const int c = pendingRaw_;
    pendingRaw_ = kNone;
    return c;
  }
  if (afterNewline_) {
    lineStart_ = pos_;
    ++lineCount_;
    afterNewline_ = false;
  }
  if (pos_ >= text_.size()) return kEnd;
  const int c = static_cast<unsigned char>(text_[pos_++]);
  afterNewline_ = c == '\n';
  return c;
}

int SourceReader::Directive() {
  int c = Raw();
  while (c == ' ' || c == '\t') c = Raw();
  bool define = true;
  for (const char expected : std::string_view("define")) {
    if (c != expected) {
      define = false;
      break;
    }
    c = Raw();
  }
  if (define) {
    while (c == ' ' || c == '\t') c = Raw();
    std::string name;
    while (IsNameCharacter(c)) {
      name += static_cast<char>(c);
      c = Raw();
    }
    if (!name.empty() && (header_ || macrosOfSources_)) tags_.WriteMacro(name, header_, lineCount_);
  }
  PushBackRaw(c);
  for (;;) {
    c = Raw();
    if (c == kEnd || c == '\n') return c;
    if (c == '\\' && Raw() == kEnd) return kEnd;
  }
}

int SourceReader::Next() {
  if (pending_ != kNone) {
    const int c = pending_;
    pending_ = kNone;
    return c;
  }
  int c = Raw();
  if (c == '#' && atLineStart_) c = Directive();
  if (c == '\n')
    atLineStart_ = true;
  else if (c != ' ' && c != '\t')
    atLineStart_ = false;
  if (c != kEnd) refs_.Copy(c);
  return c;
}

std::string_view SourceReader::LineAt(std::size_t start) const {
  if (start >= text_.size()) return {};
  const std::string_view rest = std::string_view(text_).substr(start);
  return rest.substr(0, rest.find('\n'));
}
