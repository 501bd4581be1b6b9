#pragma once
// A buffered stream file with its own 8 KB buffer.

#include <cstdio>
#include <memory>
#include <string>

class StreamFile {
 public:
  static constexpr int kBufferSize = 8192;

  explicit StreamFile(std::string path);
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;
  virtual ~StreamFile();

  // mode as for fopen; on failure 0 and the text "Error opening file!".
  virtual int Open(const char* mode);
  virtual int OpenForWrite();
  // 1 when everything written reached the file.
  virtual int Close();

  bool IsOpen() const { return open_; }
  std::FILE* Stream() const { return stream_; }
  const std::string& Path() const { return path_; }
  const std::string& ErrorText() const { return errorText_; }

 protected:
  std::FILE* stream_ = nullptr;

 private:
  bool open_ = false;
  std::string errorText_;
  std::string path_;
  std::unique_ptr<char[]> buffer_;
};
