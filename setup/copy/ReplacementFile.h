#pragma once
// A file written beside its destination and renamed over it only once it is
// whole, so a failed copy never leaves part of a file behind.

#include <sys/types.h>

#include <string>

namespace setup {

class ReplacementFile {
 public:
  explicit ReplacementFile(std::string destination);
  ~ReplacementFile();  // removes the temporary file unless committed
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Creates the temporary file with the permission bits `mode` (less the
  // umask); false when the destination's folder is not writable.
  bool Create(mode_t mode);
  int Descriptor() const { return fd_; }
  // Closes the file and renames it over the destination; false on any error.
  bool Commit();

 private:
  std::string destination_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace setup
