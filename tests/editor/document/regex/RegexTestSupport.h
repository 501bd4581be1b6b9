// Helpers shared by the regex tests: case-flag reset and captured error texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document/regex/CaseBlind.h"
#include "editor/document/regex/RegexCompile.h"
#include "editor/document/regex/RegexExecute.h"

// Every test starts and ends case-sensitive: the flag is program-wide.
class RegexTest : public testing::Test {
 protected:
  void SetUp() override { CaseBlindMatching = 0; }
  void TearDown() override { CaseBlindMatching = 0; }

  // Runs action and returns what the engine wrote to standard output.
  template <typename Action>
  static std::string ErrorTextOf(Action action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
  }

  static std::vector<int> CodeOf(const RegexProgram& program) {
    return std::vector<int>(program.Code(), program.Code() + program.codeSize);
  }
};
