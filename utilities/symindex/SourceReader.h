// The two reading levels of a source file: raw characters with line
// counting, and above them characters with preprocessor lines taken out
// (#define lines become macro lines) and copied to "refs".
#pragma once

#include <string>
#include <string_view>

#include "utilities/symindex/RefsWriter.h"
#include "utilities/symindex/TagWriter.h"

class SourceReader {
 public:
  static constexpr int kEnd = -1;

  SourceReader(TagWriter& tags, RefsWriter& refs, bool macrosOfSources)
      : tags_(tags), refs_(refs), macrosOfSources_(macrosOfSources) {}

  // Reads the whole file; false (errno set) when it cannot be opened or read.
  bool Open(const std::string& path, bool header);

  // The next character for the tokenizer; kEnd at the end of the file.
  int Next();
  // Hands a character back to Next (one at a time).
  void PushBack(int c) { pending_ = c; }

  long LineCount() const { return lineCount_; }
  std::size_t LineStart() const { return lineStart_; }
  // The source line starting at `start`, without its line end.
  std::string_view LineAt(std::size_t start) const;

 private:
  static constexpr int kNone = -2;

  int Raw();
  void PushBackRaw(int c) { pendingRaw_ = c; }
  // After a '#' at the start of a line: writes a #define's macro line and
  // skips the directive, continued lines too. Answers the new-line that
  // ends it, or kEnd.
  int Directive();

  TagWriter& tags_;
  RefsWriter& refs_;
  bool macrosOfSources_;
  bool header_ = false;
  std::string text_;
  std::size_t pos_ = 0;
  std::size_t lineStart_ = 0;
  long lineCount_ = 0;
  bool afterNewline_ = true;
  bool atLineStart_ = true;
  int pending_ = kNone;
  int pendingRaw_ = kNone;
};
