#include "editor/document/files/StreamFile.h"

#include <sys/stat.h>

#include <cstring>

StreamFile::StreamFile(std::string path)
    : path_(std::move(path)), buffer_(new char[kBufferSize + 1]) {}

// The stream closes before its buffer goes.
StreamFile::~StreamFile() { StreamFile::Close(); }

int StreamFile::Open(const char* mode) {
  if (open_) Close();
  // "e": child processes must inherit none of the editor's files.
  const std::string withCloseOnExec = std::string(mode ? mode : "r") + "e";
  stream_ = std::fopen(path_.c_str(), withCloseOnExec.c_str());
  // Linux opens a folder for reading; it would read as an empty file. A device
  // or socket opened for reading may never end (/dev/zero): only regular files
  // and pipes are read.
  const bool readOnly = mode && mode[0] == 'r' && std::strchr(mode, '+') == nullptr;
  struct stat status;
  if (stream_ && fstat(fileno(stream_), &status) == 0 &&
      (S_ISDIR(status.st_mode) ||
       (readOnly && !S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)))) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!stream_) {
    errorText_ = "Error opening file!";
    return 0;
  }
  std::setvbuf(stream_, buffer_.get(), _IOFBF, kBufferSize);
  errorText_.clear();
  open_ = true;
  return 1;
}

int StreamFile::OpenForWrite() { return Open("wb+"); }

int StreamFile::Close() {
  if (!open_) return 0;
  open_ = false;
  const bool failed = std::ferror(stream_) != 0;
  const int closed = std::fclose(stream_);
  stream_ = nullptr;
  return failed || closed != 0 ? 0 : 1;
}
