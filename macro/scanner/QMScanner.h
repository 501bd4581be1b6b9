#pragma once
// Longest-match scanner of macro source: turns the input into the parser's
// tokens and their semantic values.

#include "macro/parser/QMParser.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMScanner : public QMParser {
 public:
  // The input buffer does not grow: a token and the look-ahead that decides
  // it must fit.
  static constexpr std::size_t kBufferSize = 16384;
  static constexpr int kReadSize = 8192;
  static constexpr std::size_t kLineCapacity = 1023;

  QMScanner();

  // Scans a file, or a text held in memory.
  bool OpenInput(const char* path);
  void SetInputText(std::string_view text);
  void CloseInput();
  bool InputOpen() const { return file != nullptr || fromMemory; }

  // The current token's text.
  const std::string& TokenText() const { return tokenText; }

  virtual void yy_echo();
  virtual void yy_input(char* buffer, int& count, int maximum);
  virtual void yy_fatal_error(const char* text);
  virtual int yy_wrap();
  virtual void Count() = 0;
  virtual void Comment() = 0;
  virtual void Comment1() = 0;
  virtual int CheckType() = 0;
  virtual int CheckString() = 0;
  virtual void Warning(const char* text) = 0;
  virtual void Message(const char* format) = 0;
  virtual void Message(const char* format, const char* text) = 0;
  virtual void Message(const char* format, int value) = 0;
  virtual void Message(const char* format, int value, const char* text) = 0;

 protected:
  // Reads the next token, storing its text and semantic value.
  int GetToken();
  // The next character of the input for the comment readers, or -1.
  int Input();
  // Rescans from the start of the input source.
  void ResetScanner();

  std::int16_t checkFlag = 0;
  std::int16_t debugFlag = 0;
  std::string szLine;  // at most kLineCapacity characters

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  int Peek(std::size_t offset);
  bool Refill();
  int ReadRaw();
  void UnreadRaw(int c);
  int Token(int token, std::size_t length, std::int32_t value = 0);
  int ScanWord();
  int ScanNumber();
  int ScanString();
  std::size_t StringLength(bool acrossLines, bool& closed);

  std::unique_ptr<std::FILE, FileCloser> file;
  std::string memoryText;
  std::size_t memoryPos = 0;
  bool fromMemory = false;

  std::vector<char> buffer;
  std::size_t start = 0;  // first byte of the token being scanned
  std::size_t pos = 0;
  std::size_t end = 0;
  bool inputEnded = true;
  std::string tokenText;
};
