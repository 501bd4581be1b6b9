// A private folder, a clean no-display backend and XDG_CONFIG_HOME pointing into the folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/win/backend/NullBackend.h"
#include "tests/platform/win/TempFolder.h"

class HelpersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = old, hadConfig_ = true;
    setenv("XDG_CONFIG_HOME", (temp_.Path() + "/config").c_str(), 1);
    win::TheNullBackend().Clear();
    win::TheNullBackend().SetWaveOutDeviceCount(1);
  }
  void TearDown() override {
    if (hadConfig_)
      setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    win::TheNullBackend().Clear();
  }
  // A program file "vexa32" in a folder of its own under the private folder.
  std::string ProgramIn(const std::string& folder) {
    std::filesystem::create_directories(temp_.File(folder));
    return temp_.File(folder) + "/vexa32";
  }

  TempFolder temp_;
  std::string savedConfig_;
  bool hadConfig_ = false;
};
