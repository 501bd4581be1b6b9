/*
 * Saves template sets to files in a temporary folder and reads them back, checking the byte
 * layout, the refusal of damaged files and the choice of a set by file extension. The fixture
 * installs the program's resources and then creates the editor options, whose configuration folder
 * is where the set files go. Files meant for a TemplateSetList are written before it is built,
 * since the list reads them as it is constructed. The status bar is replaced by one that keeps the
 * last text, so a refusal can be compared word for word.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/automation/templates/TemplateSet.h"
#include "editor/automation/templates/TemplateSetList.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/MainStatusBar.h"
#include "platform/win/resources/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

namespace {

class ShownBar : public MainStatusBar {
 public:
  std::string last;

 protected:
  void ShowMessageText(const std::string& text) override { last = text; }
};

// The keyword's length is stored apart from its text and must agree with it.
TemplateRecord Record(const char* keyword, const char* body) {
  TemplateRecord record;
  record.sKeywordLength = static_cast<std::uint16_t>(std::strlen(keyword));
  std::strcpy(record.szKeyword, keyword);
  std::strcpy(record.szBody, body);
  return record;
}

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    std::filesystem::create_directories(temp_.File("prog"));
    options_ = std::make_unique<EditorOptions>(temp_.File("prog") + "/vexa32");
    folder_ = options_->Folder(EditorOptions::kConfigFolder)->Text();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    options_.reset();
    win::InstallResources({});
  }
  // A set named after an extension holding the given keywords, saved to its file.
  void SaveSet(const char* name, std::initializer_list<const char*> keywords, int useDefaults = 1,
               int ignoreCase = 0) {
    TemplateSet set(&bar_, false);
    std::strcpy(set.szSetName, name);
    set.sUseDefaults = static_cast<std::uint16_t>(useDefaults);
    set.sIgnoreCase = static_cast<std::uint16_t>(ignoreCase);
    set.SetCount(static_cast<int>(keywords.size()));
    int i = 0;
    // Each body is the set's own name, so a looked-up body tells which set it came from.
    for (const char* keyword : keywords) set.SetRecord(Record(keyword, name), i++);
    ASSERT_EQ(set.Save(TemplateFileName(name)), 1);
  }

  TempFolder temp_;
  std::unique_ptr<EditorOptions> options_;
  std::string folder_;
  ShownBar bar_;
};

}  // namespace

TEST_F(Templates, SaveWritesTheLayoutAndLoadReadsItBack) {
  EXPECT_EQ(TemplateFileName("cpp"), folder_ + "VEXACPP.TPL");
  EXPECT_EQ(TemplateFileName("html"), folder_ + "VEXAHTM.TPL");
  SaveSet("cpp", {"while", "if", "for"}, 0, 1);
  const std::string bytes = TempFolder::Read(folder_ + "VEXACPP.TPL");
  // A 140-byte header, 53 bytes for the set's own fields and 1038 for each of the 3 records: 3307
  // in all.
  ASSERT_EQ(bytes.size(), 140u + 53u + 3u * 1038u);
  EXPECT_EQ(bytes.substr(140, 4), std::string("cpp\0", 4));
  EXPECT_EQ(bytes[187], 0);  // sUseDefaults
  EXPECT_EQ(bytes[189], 1);  // sIgnoreCase
  EXPECT_EQ(bytes[191], 3);  // sCount
  // Records start at 140 + 53 = 193 with a two-byte length, low byte first. The literal is split
  // because "\x00fo" would take the f as a further hex digit.
  EXPECT_EQ(bytes.substr(193, 4), std::string("\x03\x00"
                                              "fo",
                                              4));  // sorted: for, if, while

  TemplateSet set(&bar_, false);
  ASSERT_EQ(set.Load(folder_ + "VEXACPP.TPL"), 1);
  EXPECT_STREQ(set.szSetName, "cpp");
  EXPECT_EQ(set.sCount, 3);
  EXPECT_EQ(set.sUseDefaults, 0);
  EXPECT_NE(set.FindTemplate(Record("IF", "")), nullptr);  // case-blind set
  EXPECT_EQ(set.FindTemplate(Record("i", "")), nullptr);
  EXPECT_EQ(set.FindTemplate(Record("iff", "")), nullptr);
}

TEST_F(Templates, DamagedFilesAreRefusedAndTheSetKept) {
  SaveSet("cpp", {"if", "for"});
  const std::string path = folder_ + "VEXACPP.TPL";
  TemplateSet set(&bar_, false);
  ASSERT_EQ(set.Load(path), 1);

  std::string bytes = TempFolder::Read(path);
  // The low byte of the count sits at offset 191: 50 records would need 51900 bytes, while only
  // two are there.
  bytes[191] = 50;  // more records than the file holds
  TempFolder::Write(path, bytes);
  EXPECT_EQ(set.Load(path), 0);
  EXPECT_EQ(bar_.last,
            "The '" + path + "' information file is of an unknown format or has been corrupted.");
  // A refused load must leave the set as the earlier good load made it.
  EXPECT_EQ(set.sCount, 2);
  EXPECT_NE(set.FindTemplate(Record("for", "")), nullptr);

  bar_.keepMessage = 0;
  bar_.last.clear();
  TempFolder::Write(path, "not a template file at all");
  EXPECT_EQ(set.Load(path), 0);
  EXPECT_EQ(set.sCount, 2);
  EXPECT_EQ(set.Load(folder_ + "missing.TPL"), 0);
}

TEST_F(Templates, ListSelectsBySetNameAndFallsBackToTheDefaultSet) {
  {
    TemplateSetList first(&bar_);  // no files: the default set is made and saved
    ASSERT_NE(first.Default(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder_ + "VEXAQDT.TPL"));
  }
  TemplateSet defaults(&bar_, true);
  defaults.SetCount(1);
  defaults.SetRecord(Record("only", "from default"), 0);
  ASSERT_EQ(defaults.Save(folder_ + "VEXAQDT.TPL"), 1);
  // The file name takes only three letters of the set name, so this set lands in VEXACPP.TPL, and
  // the extension "cpp" must still find it.
  SaveSet("CPPX", {"if"});
  SaveSet("pas", {"begin"}, 0);

  TemplateSetList list(&bar_);
  EXPECT_EQ(list.Sets().size(), 3u);
  list.SelectForExtension("cpp");
  ASSERT_NE(list.Current(), nullptr);
  EXPECT_STREQ(list.Current()->szSetName, "CPPX");
  EXPECT_STREQ(list.FindTemplateBody("if", 2), "CPPX");
  EXPECT_EQ(list.FindTemplateBody("If", 2), nullptr);  // exact case
  // "only" is not in CPPX, whose useDefaults of 1 lets the search go on to the default set.
  EXPECT_STREQ(list.FindTemplateBody("only", 4), "from default");
  list.SelectForExtension("pas");
  EXPECT_EQ(list.FindTemplateBody("only", 4), nullptr);  // the set admits no defaults
  list.SelectForExtension("h");
  EXPECT_EQ(list.Current(), list.Default());
  list.SelectForExtension("");
  EXPECT_EQ(list.Current(), list.Default());
}
