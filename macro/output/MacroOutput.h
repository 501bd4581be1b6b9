#pragma once
// The one sink of everything the macro engine prints: the console for qmi,
// an output window for the editor, a string for the tests.

#include <string_view>

class MacroOutput {
 public:
  virtual ~MacroOutput() = default;

  // Normal output (the console's standard output).
  virtual void Write(std::string_view text) = 0;

  // Failure reports that a console sends to its standard error stream.
  virtual void WriteError(std::string_view text) { Write(text); }
};

// Writes to the process's standard output and standard error streams.
class ConsoleOutput : public MacroOutput {
 public:
  void Write(std::string_view text) override;
  void WriteError(std::string_view text) override;

  static ConsoleOutput& Instance();
};
