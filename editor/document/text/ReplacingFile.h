#pragma once
// Writes a file so that a failure never costs the old one: the text goes to a
// new file beside the real target (through symbolic links), is flushed to the
// disk and only then renamed over the target, with the target's permission
// bits. Until Commit succeeds the old file stays as it was.

#include <cstdio>
#include <string>

// Whether an existing file may be written: the system allows it and the file
// is not marked read-only (no write bit), which holds for the superuser too.
bool FileMayBeWritten(const char* path);

class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path);
  ~ReplacingFile();  // removes the new file unless it was committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // 1 when the new file is ready for writing; 0 when the target may not be
  // written (read-only, a folder) or nothing can be created beside it.
  int Open();
  std::FILE* Stream() const { return stream_; }
  // Counts a failed write; Commit then refuses.
  void NoteWrite(bool ok) { failed_ = failed_ || !ok; }
  // Flushes, syncs and closes the new file and renames it over the target;
  // 1 when the target now holds exactly what was written.
  int Commit();

  const std::string& Target() const { return target_; }

 private:
  void Discard();

  std::string path_;
  std::string target_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
  bool failed_ = false;
};
