// Whole-file reads, rewrites that a crash cannot leave half done, and a lock between processes.
#pragma once

#include <string>
#include <string_view>

namespace win {

// The file's bytes; false when it cannot be read (a missing file among others).
bool ReadWholeFile(const std::string& path, std::string& contents);

// Writes a temporary file beside the target and renames it over the target, so readers see
// the old file or the new one, never a mixture. Keeps the permissions of an existing file;
// one that may not be written is left alone (false).
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

// An exclusive advisory lock held for the object's lifetime on a lock file of its own
// (the data file itself is replaced by rename, so it cannot carry the lock).
class FileLock {
 public:
  explicit FileLock(const std::string& lockPath);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// An exclusive advisory lock on a file that is only ever rewritten through
// ReplaceFileAtomically, held for the object's lifetime, so that concurrent
// read-change-rewrite cycles follow one another. The lock sits on the file itself
// (checked to still be the file under its name once granted, since a rename may have
// replaced it meanwhile) or, while the file does not exist, on its folder; nothing is
// left beside the file. Not held when neither can be opened: the rewrite then fails.
class ReplacedFileLock {
 public:
  explicit ReplacedFileLock(const std::string& path);
  ~ReplacedFileLock();
  ReplacedFileLock(const ReplacedFileLock&) = delete;
  ReplacedFileLock& operator=(const ReplacedFileLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Creates the folder and its missing parents with the given mode; true when it exists after.
bool MakeFolders(const std::string& path, unsigned mode);

}  // namespace win
