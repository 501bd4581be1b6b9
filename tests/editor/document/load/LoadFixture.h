#pragma once
// A private folder, file settings a test can change, the load and save
// messages and a clean no-display backend.

#include "editor/document/text/DocumentSettings.h"
#include "editor/document/text/DocumentStatus.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/resources/Resources.h"
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/platform/win/TempFolder.h"

#include <string>
#include <vector>

class LoadTest : public DocumentTest {
 protected:
  LoadTest() {
    InstallDocumentSettings(&files);
    win::ResourceScript script;
    std::string error;
    script.Add("test",
               "STRINGTABLE\n"
               " 3109 \"write failed '%s'\"\n"
               " 3113 \"long lines\"\n"
               " 4164 \"Unexpected error opening the '%s' file.\"\n"
               " 4167 \"nulls\"\n"
               "END\n",
               error);
    win::InstallResources(std::move(script));
    win::TheNullBackend().Clear();
    statuses().clear();
    SetDocumentStatusReporter([](const char* text, int beep, int) {
      statuses().push_back({text, beep});
    });
  }
  ~LoadTest() override {
    SetDocumentStatusReporter(nullptr);
    InstallDocumentSettings(nullptr);
    win::InstallResources({});
    win::TheNullBackend().Clear();
  }

  struct Status {
    std::string text;
    int beep;
  };
  static std::vector<Status>& statuses() {
    static std::vector<Status> list;
    return list;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : win::TheNullBackend().Boxes()) texts.push_back(box.text);
    return texts;
  }

  // Loads the file of that content into doc.
  std::string LoadText(const std::string& content, const std::string& name = "file.txt") {
    const std::string path = temp.File(name);
    TempFolder::Write(path, content);
    doc.SetFileName(path.c_str());
    doc.SetCommentTokens("/*", "*/", "//");
    EXPECT_EQ(doc.Load(), 1);
    return path;
  }

  DocumentSettings files;
  TempFolder temp;
};
