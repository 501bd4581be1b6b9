// Find-first / find-next over a wildcard pattern, as the DOS directory search.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Attribute bits of a search and of a found entry (the DOS values).
enum : unsigned {
  kAttrNormal = 0x00,
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSubdir = 0x10,
};

// One entry a search found.
struct FoundFile {
  std::string name;        // the name in the folder, as stored
  std::string path;        // the pattern's directory part followed by the name
  std::uint64_t size = 0;  // bytes
  unsigned attributes = kAttrNormal;
};

// Lists the entries of one folder whose names match the last component of
// a pattern, case-blind, sorted by name, so that every machine sees the same
// order. Normal files are always found; kAttrSubdir adds folders and
// kAttrHidden adds dot-files (a pattern starting with a dot finds them anyway).
// A dangling link counts as a file (it then fails to open).
class FileFinder {
 public:
  // Starts a search; true when a first entry was found (then see Found()).
  bool FindFirst(std::string_view pattern, unsigned attributes = kAttrNormal);
  // Moves to the next entry; false when there is none.
  bool FindNext();
  // The current entry; an empty record before the first or after a failed search.
  const FoundFile& Found() const { return next_ == 0 ? none_ : found_[next_ - 1]; }

 private:
  FoundFile none_;
  std::vector<FoundFile> found_;
  std::size_t next_ = 0;
};

}  // namespace dos
