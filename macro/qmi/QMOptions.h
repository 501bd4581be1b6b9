#pragma once
// The option scanner of qmi: a longest-match scan over the command-line
// words, each ended by a newline, that sets the option flags and collects
// the words that hold no option. It has no fatal errors: it reads the words
// from memory one character at a time with no buffer to outgrow, so none of
// a generated scanner's fatal texts (a failed input, a lost match, no memory
// for a buffer) can occur, and there is no yy_fatal_error to report them.

#include <string>

class QMOptions {
 public:
  static constexpr int kMaxFiles = 10;

  virtual ~QMOptions() = default;

  bool Help() const { return fHelp != 0; }
  bool Debug() const { return fDebug != 0; }
  bool CheckOnly() const { return fCheckOnly != 0; }

 protected:
  // Runs the scanner until the input ends.
  void ScanOptions();

  // The next characters of the input; count 0 at its end.
  virtual void yy_input(char* buffer, int& count, int maximum) = 0;
  // Unmatched characters go here.
  virtual void yy_echo() {}
  virtual int yy_wrap() { return 1; }

  int sArgc = 0;
  char** apszArgv = nullptr;
  const char* pszArgLast = "";
  int fIsOption = 0;
  int fHelp = 0;
  int fDebug = 0;
  int fCheckOnly = 0;
  int sFileCount = 0;
  int sArgIndex = 1;
  const char* apszFiles[kMaxFiles] = {};

 private:
  // The character `ahead` places on, or -1 past the end; reads no further
  // than needed, so a word's end is only read when the scan reaches it.
  int Peek(std::size_t ahead);
  void Consume(std::size_t count);
  // Sets the flag of the longest option starting at a dash; its length.
  std::size_t MatchOption();

  std::string pending;
  bool ended = false;
};
