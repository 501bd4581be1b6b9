// Reading a text file line by line, as DOS text mode does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Hands out whole lines of any length. Each line keeps its LF; the CR of a
// CR LF pair is dropped (a lone CR stays in the text). The last line may
// lack a line end. Owns its descriptor, except standard input.
class TextReader {
 public:
  TextReader();
  ~TextReader();
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens a file for reading; false when it cannot be opened or is a folder.
  bool Open(const std::string& path);
  // Reads standard input (left open on Close).
  void OpenStandardInput();
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // The next line into `line`; false at the end of the input.
  bool ReadLine(std::string& line);
  // The same without a copy: `line` stays valid until the next read or Close.
  bool ReadLine(std::string_view& line);
  // One or more whole lines at once, for callers that scan many lines
  // quickly; valid until the next read or Close. False at the end.
  bool ReadLines(std::string_view& lines);

  // True when a read failed (the input then ends early).
  bool Failed() const { return failed_; }

 private:
  // The next line, or all whole lines held, after reading more as needed.
  bool Read(bool manyLines, std::string_view& out);
  // Moves the unread bytes to the front, grows a full buffer, reads more;
  // false at the end of the input.
  bool Fill();
  // The bytes from the read position to `end` (past an LF, or the end of
  // the input) as lines, with the CR of each CR LF removed.
  std::string_view Take(std::size_t end);

  int fd_ = -1;
  bool owned_ = false;
  bool failed_ = false;
  bool atEnd_ = false;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unread byte
  std::size_t end_ = 0;    // past the last byte read
};

}  // namespace dos
