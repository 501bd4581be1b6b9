// The "refs" file: the sources copied with their bodies and initializers cut out.
#pragma once

#include <cstdio>
#include <string_view>

class RefsWriter {
 public:
  // `file` may be null (no "refs" wanted); it stays owned by the caller.
  explicit RefsWriter(std::FILE* file) : file_(file) {}

  // Headers add nothing to "refs".
  void BeginFile(bool header) {
    header_ = header;
    suspended_ = false;
  }
  // Copies one character of the source unless copying is suspended; an
  // empty line is never copied.
  void Copy(int c);
  // Writes text of our own (the closing braces of a cut-out part).
  void Write(std::string_view text);
  void Suspend() { suspended_ = true; }
  void Resume() { suspended_ = false; }
  // Writes out what is buffered; false when anything written was lost, with
  // the errno of the first failure.
  bool Flush(int& error);

 private:
  void NoteError();

  std::FILE* file_;
  bool header_ = false;
  bool suspended_ = false;
  int last_ = '\n';
  int error_ = 0;
};
