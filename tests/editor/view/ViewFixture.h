// A program in a private folder (options, a qConfig folder), the program's string tables,
// collected status messages and a clean no-display backend.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/DocumentStatus.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/resources/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

// One message as the status reporter received it. The text is copied into a string, so it stays
// readable after the reporter's argument is gone.
struct StatusReport {
  std::string text;
  int beep;
};

class ViewFixture : public ::testing::Test {
 protected:
  // The report list and the no-display backend outlive a single test, so both are emptied before
  // anything can add to them. The program folder is made before the options that are built on its
  // path.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    win::TheNullBackend().Clear();
    Reports().clear();
    SetDocumentStatusReporter([](const char* text, int beep, int) {
      Reports().push_back({text, beep});
    });
    std::filesystem::create_directories(temp_.File("prog"));
    options_ = std::make_unique<EditorOptions>(temp_.File("prog") + "/vexa32");
    configFolder_ = options_->Folder(EditorOptions::kConfigFolder)->Text();
    std::filesystem::create_directories(configFolder_);
  }
  void TearDown() override {
    SetDocumentStatusReporter(nullptr);
    options_.reset();
    win::InstallResources({});
    win::TheNullBackend().Clear();
  }

  // Static, because the reporter lambda captures nothing and has no fixture to reach the list
  // through.
  static std::vector<StatusReport>& Reports() {
    static std::vector<StatusReport> reports;
    return reports;
  }
  // Joins without a separator, so it relies on the folder text ending in one.
  std::string ConfigFile(const std::string& name) const { return configFolder_ + name; }

  TempFolder temp_;
  std::unique_ptr<EditorOptions> options_;
  std::string configFolder_;
};
