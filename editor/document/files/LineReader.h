#pragma once
// The document's file: hands out text lines read through 8 KB blocks.

#include "editor/document/files/StreamFile.h"

#include <vector>

class LineReader : public StreamFile {
 public:
  static constexpr int kBlockSize = 8192;

  explicit LineReader(std::string path);
  ~LineReader() override;

  int Open(const char* mode) override;
  // The next line into buffer (at most size - 1 characters, NUL-terminated)
  // without its terminator: first alone, or first followed by second when
  // second is not 0. With LF alone a CR before the LF is dropped too.
  // A longer line comes in pieces; a line longer than a block ends at the
  // block's end. Result: the length, or -1 at the end of the file.
  int ReadLine(char* buffer, int size, char first, char second = 0);
  // The next block from the read position; 1 when bytes were read.
  int FillBlock();

  bool NulsReplaced() const { return nulsReplaced_; }
  int LastLength() const { return lastLength_; }
  // Whether the last line read stopped for want of room, before its terminator.
  bool LastLineCut() const { return lastCut_; }
  // Whether reading stopped at an error rather than at the end of the file.
  bool ReadFailed() const { return readFailed_; }

 private:
  // A terminator pair may be split at the block's end; true when the
  // byte after the block completes it (it is then consumed).
  bool PairCompletesAfterBlock(char first, char second);

  int lastLength_ = 0;
  bool lastCut_ = false;
  int blockBytes_ = 0;
  int readPosition_ = 0;
  std::vector<char> block_;
  bool blockRead_ = false;
  bool atEnd_ = false;
  bool nulsReplaced_ = false;
  bool readFailed_ = false;
};
