#include "editor/document/files/LineReader.h"

#include <algorithm>
#include <cstring>

LineReader::LineReader(std::string path) : StreamFile(std::move(path)), block_(kBlockSize + 5, 0) {}

LineReader::~LineReader() { Close(); }

int LineReader::Open(const char* mode) {
  atEnd_ = false;
  blockRead_ = false;
  nulsReplaced_ = false;
  blockBytes_ = 0;
  readPosition_ = 0;
  lastLength_ = 0;
  readFailed_ = false;
  return StreamFile::Open(mode);
}

int LineReader::FillBlock() {
  if (!stream_) return 0;
  // The part not yet consumed moves to the front, so a line is never split.
  // It is kept rather than read again: a pipe cannot seek back.
  int kept = 0;
  if (blockRead_ && readPosition_ < blockBytes_) {
    kept = blockBytes_ - readPosition_;
    std::memmove(block_.data(), block_.data() + readPosition_, kept);
  }
  const std::size_t n = std::fread(block_.data() + kept, 1, kBlockSize - kept, stream_);
  if (n < static_cast<std::size_t>(kBlockSize - kept) && std::ferror(stream_)) readFailed_ = true;
  blockRead_ = true;
  readPosition_ = 0;
  blockBytes_ = kept + static_cast<int>(n);
  block_[blockBytes_] = 0;
  if (blockBytes_ == 0) {
    atEnd_ = true;
    return 0;
  }
  char* const end = block_.data() + blockBytes_;
  for (char* p = block_.data() + kept;
       (p = static_cast<char*>(std::memchr(p, '\0', static_cast<std::size_t>(end - p))));) {
    *p = ' ';
    nulsReplaced_ = true;
  }
  return 1;
}

bool LineReader::PairCompletesAfterBlock(char first, char second) {
  const char last = block_[blockBytes_ - 1];
  char wanted;
  if (second != 0 && last == first)
    wanted = second;
  else if (second == 0 && first == '\n' && last == '\r')
    wanted = '\n';
  else
    return false;
  const int next = std::fgetc(stream_);
  if (next == static_cast<unsigned char>(wanted)) return true;
  if (next != EOF) std::ungetc(next, stream_);
  return false;
}

int LineReader::ReadLine(char* buffer, int size, char first, char second) {
  lastCut_ = false;
  if (atEnd_ || !buffer || size < 1 || !stream_) {
    lastLength_ = -1;
    return -1;
  }
  buffer[0] = 0;
  if ((!blockRead_ || readPosition_ >= blockBytes_) && !FillBlock()) {
    lastLength_ = -1;
    return -1;
  }
  const int room = size - 1;
  int lineEnd = 0;  // where the text stops
  int next = 0;     // where the next line starts
  for (;;) {
    const char* const base = block_.data();
    bool found = false;
    int from = readPosition_;
    while (const void* hit = std::memchr(base + from, first, blockBytes_ - from)) {
      const int at = static_cast<int>(static_cast<const char*>(hit) - base);
      if (second == 0) {
        lineEnd = at;
        next = at + 1;
        if (first == '\n' && at > readPosition_ && base[at - 1] == '\r') lineEnd = at - 1;
        found = true;
        break;
      }
      if (at + 1 >= blockBytes_) break;  // the pair may go on in the next block
      if (base[at + 1] == second) {
        lineEnd = at;
        next = at + 2;
        found = true;
        break;
      }
      from = at + 1;  // a lone first terminator is an ordinary character
    }
    if (found) break;
    if (readPosition_ != 0) {
      if (!FillBlock()) {
        lastLength_ = -1;
        return -1;
      }
      continue;
    }
    // The line fills the rest of the block.
    lineEnd = next = blockBytes_;
    if (blockBytes_ - 1 - readPosition_ <= room && PairCompletesAfterBlock(first, second))
      lineEnd = blockBytes_ - 1;
    break;
  }
  int length = lineEnd - readPosition_;
  const bool cut = length > room;
  if (cut) length = room;
  std::memcpy(buffer, block_.data() + readPosition_, length);
  buffer[length] = 0;
  // A cut line goes on from the first character not delivered.
  readPosition_ = cut ? readPosition_ + length : next;
  lastLength_ = length;
  lastCut_ = cut;
  return length;
}
