// A small text table in the private folder shared by the user's processes: read, changed and
// written back under an exclusive lock, so two processes never interleave their changes.
#pragma once

#include <string>
#include <vector>

namespace win::peer {

class SharedTable {
 public:
  // Locks <private folder>/<name>; Ok() is false when the folder or the file is unusable.
  explicit SharedTable(const char* name);
  ~SharedTable();
  SharedTable(const SharedTable&) = delete;
  SharedTable& operator=(const SharedTable&) = delete;

  bool Ok() const { return fd_ >= 0; }
  std::vector<std::string>& Lines() { return lines_; }
  // Writes the lines back (at destruction nothing is written unless this was called).
  bool Save();

 private:
  int fd_ = -1;
  std::vector<std::string> lines_;
};

}  // namespace win::peer
