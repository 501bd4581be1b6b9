#pragma once
// qmi's command line: feeds the program's argument words to the option
// scanner and answers the flags and the collected words.

#include "macro/qmi/QMOptions.h"

class Commands : public QMOptions {
 public:
  // Scans all words at once.
  Commands(int argc, char** argv);

  int FileCount() const { return sFileCount; }
  // The collected word, or an empty text past the end.
  const char* File(int index) const;
  const char* Program() const { return pszProgram; }

 protected:
  void yy_input(char* buffer, int& count, int maximum) override;
  void yy_echo() override {}

 private:
  int sOffset = 0;
  const char* pszProgram;
};
