// The program's string tables, a scratch folder and, for the tests that need one, the
// options object of a program in it (its INI file and its qConfig folder).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "editor/document/options/EditorOptions.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

class AutomationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
  }
  void TearDown() override {
    options_.reset();
    win::InstallResources({});
  }
  // The options object of a program in the scratch folder; returns its qConfig folder.
  std::string MakeOptions() {
    std::filesystem::create_directories(temp_.File("prog"));
    options_ = std::make_unique<EditorOptions>(temp_.File("prog") + "/vexa32");
    const std::string config = options_->Folder(EditorOptions::kConfigFolder)->Text();
    std::filesystem::create_directories(config);
    return config;
  }
  // Delivers timer ticks as the message loop does until done() or ten seconds passed.
  static void PumpUntil(const std::function<bool()>& done) {
    for (int waited = 0; !done() && waited < 10000; waited += 5) {
      win::MSG msg;
      while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) win::DispatchMessageA(&msg);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  static std::string Fixture(const char* name) {
    const char* source = std::getenv("VEXA_SOURCE_DIR");
    return std::string(source ? source : ".") + "/tests/editor/automation/fixtures/" + name;
  }

  TempFolder temp_;
  std::unique_ptr<EditorOptions> options_;
};
