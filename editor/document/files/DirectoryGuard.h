#pragma once
// Makes a folder current for the lifetime of the guard and then goes back.

class DirectoryGuard {
 public:
  // A null or empty path changes nothing.
  explicit DirectoryGuard(const char* path);
  DirectoryGuard(const DirectoryGuard&) = delete;
  DirectoryGuard& operator=(const DirectoryGuard&) = delete;
  virtual ~DirectoryGuard();

  bool Changed() const { return changed_; }

 private:
  bool changed_ = false;
  // The folder to come back to, held open: it is found again even when it
  // was removed, renamed or has no name getcwd could give.
  int savedFolder_ = -1;
};
