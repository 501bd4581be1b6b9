#pragma once
// Diagnostics of the macro engine: line and column bookkeeping, parse errors
// and warnings, the token trace, the check-only echo and the message
// operations through which every engine text is printed.

#include "macro/scanner/QMScanner.h"

#include <string>

class MacroBase : public QMScanner {
 public:
  // ParseScript results beyond the parser's own (kParsed, kUnrecovered,
  // kStackOverflow): a fatal error ended the parse; AbandonStatus says how
  // (-1 a fatal parse error, 1 a scanner failure).
  static constexpr int kAbandoned = 3;

  MacroBase() = default;

  // Name of the macro file as the diagnostics show it.
  void SetMacroFile(const char* name) { pszMacroFile = name ? name : ""; }
  const std::string& MacroFile() const { return pszMacroFile; }

  // Parses the opened input into the node tree and closes the input. Any
  // result but kParsed sets the error flag and frees the whole tree.
  int ParseScript();
  int AbandonStatus() const { return abandonStatus; }

  void ParseFatalError(const char* text) override;
  void yyerror(const char* text) override;
  int Scan() override;
  void Count() override;
  void Comment() override;
  void Comment1() override;
  int CheckType() override;
  int CheckString() override;
  void Warning(const char* text) override;
  void Message(const char* format) override;
  void Message(const char* format, const char* text) override;
  void Message(const char* format, int value) override;
  void Message(const char* format, int value, const char* text) override;
  virtual const char* Text();
  virtual int TextLength();
  virtual int Column();
  virtual int LineNumber();
  virtual void SetDebug(int flag);
  virtual void SetCheckOnly(int flag);

  bool DebugMode() const { return debugFlag != 0; }
  bool CheckOnly() const { return checkFlag != 0; }

 protected:
  std::string pszMacroFile;

 private:
  void Emit(const char* format, ...);
  void Echo(char c);
  int CommentCharacter();
  void ReportAt(const char* text);
  int abandonStatus = 0;
};
