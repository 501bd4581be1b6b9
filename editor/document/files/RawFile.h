#pragma once
// A file on a low-level descriptor: the base of the typed data files.

#include <fcntl.h>

#include <string>

class RawFile {
 public:
  // Open flags of the data files: create for writing, and read only.
  static constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC;
  static constexpr int kReadOnly = O_RDONLY;
  // Read and write for everyone the umask allows, as a new file gets.
  static constexpr int kReadWritePermission = 0666;

  explicit RawFile(std::string path);
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;
  virtual ~RawFile();

  int Exists() const;
  virtual int Create();
  // 1 when open; on failure 0 with the system's text in ErrorText().
  virtual int Open(int flags, int permission);
  // With truncate, a file opened for writing is cut at the current position.
  // 1 when the file closed cleanly.
  virtual int Close(bool truncate);

  bool IsOpen() const { return open_; }
  int Handle() const { return handle_; }
  int OpenMode() const { return openMode_; }
  const std::string& Path() const { return path_; }
  const std::string& ErrorText() const { return errorText_; }

 protected:
  int OpenAt(const std::string& path, int flags, int permission);
  void SetErrorText(int error);

 private:
  int handle_ = -1;
  bool open_ = false;
  int openMode_ = 0;
  std::string errorText_;
  std::string path_;
};
