#pragma once
// Shared helpers of the macro engine tests: captured output, a one-call
// parse of a script text, and a compact text form of a node tree.

#include "macro/base/MacroBase.h"

#include <string>
#include <string_view>

struct CapturedOutput : MacroOutput {
  void Write(std::string_view text) override { out += text; }
  void WriteError(std::string_view text) override { err += text; }
  std::string out;
  std::string err;
};

// An engine with its output captured.
struct TestEngine : MacroBase {
  TestEngine() { SetOutput(output); }
  int Parse(std::string_view script, const char* file = "test.qm") {
    SetInputText(script);
    SetMacroFile(file);
    return ParseScript();
  }
  using MacroBase::fErrors;
  CapturedOutput output;
};

// The tree in a C-like shape, e.g. "int main() {(x = (1 + 2))}".
std::string TreeText(const _node* node);

// The program's statement list alone, e.g. "{(x = 1)}".
std::string BodyText(const TestEngine& engine);
