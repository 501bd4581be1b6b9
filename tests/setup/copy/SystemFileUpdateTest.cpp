/*
 * Checks the rule for shared system files: setup::SystemFileUpdate looks in the Windows and System
 * folders for a copy older than the source, asks before replacing it and moves it to a backup
 * name. The fixture builds the folders and the source in a scratch folder, while scripted prompts
 * give the answer and record the texts. Decide comes first; after kReplace the destination is free
 * for the new file. Keep must follow a good copy, or the old file returns when the update object
 * ends.
 */
#include "setup/copy/SystemFileUpdate.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/lz/ScratchFolder.h"

namespace {

using scratch::ReadAll;
using scratch::ScratchFolder;
using scratch::WriteAll;
using setup::SystemFileUpdate;
namespace fs = std::filesystem;

// Gives one fixed answer to each question and records the texts, so a test can check how often and
// in what words the user was asked.
struct ScriptedPrompts : setup::SystemFilePrompts {
  bool answer = true;
  std::vector<std::string> questions, reports;
  bool ConfirmReplace(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  void ReportLocked(const std::string& text) override { reports.push_back(text); }
};

// Age of an installed copy compared with the source; kAbsent places no file.
enum Age { kAbsent, kOlder, kSame, kNewer };

class SystemFileUpdateTest : public ::testing::Test {
 protected:
  SystemFileUpdateTest() {
    fs::create_directories(dir / "win/system");
    fs::create_directories(dir / "disk");
    WriteAll(source, "new");
    fs::last_write_time(source, now);
  }
  // The contents name the folder, so a backup shows which of the two copies was moved. The time is
  // set after the write, which would otherwise stamp the file with the present.
  void Place(const std::string& folder, Age age) {
    if (age == kAbsent) return;
    std::string path = folder + "/CTL3D.DLL";
    WriteAll(path, "old in " + folder);
    auto offset = age == kOlder   ? -std::chrono::hours(24)
                  : age == kNewer ? std::chrono::hours(24)
                                  : std::chrono::hours(0);
    fs::last_write_time(path, now + offset);
  }

  // Members are initialised in this order, so dir has to come before source and folders, which are
  // built from it.
  ScratchFolder dir;
  std::string source = dir / "disk/CTL3D.DLL";
  setup::SystemFolders folders{dir / "win", dir / "win/system"};
  // One reading of the clock serves the source and the placed copies, as kSame needs exactly equal
  // times.
  fs::file_time_type now = fs::file_time_type::clock::now();
  ScriptedPrompts prompts;
};

// An older copy in Windows settles the matter: after a No, the older one in System is not asked
// about, hence one question in the second row. A newer copy in Windows does not end the search,
// and the one in System is still replaced.
TEST_F(SystemFileUpdateTest, ReplacesOnlyAnOlderCopyWithConsent) {
  const struct {
    const char* name;
    Age windows, system;
    bool answer;
    SystemFileUpdate::Decision decision;
    const char* replaced;  // folder of the replaced copy
    std::size_t questions;
  } cases[] = {
      {"older in Windows, yes", kOlder, kOlder, true, SystemFileUpdate::kReplace, "win", 1},
      {"older in Windows, no", kOlder, kOlder, false, SystemFileUpdate::kSkip, "", 1},
      {"only in System, yes", kAbsent, kOlder, true, SystemFileUpdate::kReplace, "win/system", 1},
      {"only in System, no", kAbsent, kOlder, false, SystemFileUpdate::kSkip, "", 1},
      {"same age in Windows", kSame, kAbsent, true, SystemFileUpdate::kSkip, "", 0},
      {"newer in Windows, older in System", kNewer, kOlder, true, SystemFileUpdate::kReplace,
       "win/system", 1},
      {"nowhere", kAbsent, kAbsent, true, SystemFileUpdate::kSkip, "", 0},
  };
  for (const auto& c : cases) {
    // Removes the copies and backups of the row before, which would otherwise be found again.
    fs::remove_all(dir / "win");
    fs::create_directories(dir / "win/system");
    Place(folders.windows, c.windows);
    Place(folders.system, c.system);
    prompts = ScriptedPrompts();
    prompts.answer = c.answer;
    SystemFileUpdate update;
    EXPECT_EQ(update.Decide(source, "CTL3D.DLL", folders, prompts), c.decision) << c.name;
    EXPECT_EQ(prompts.questions.size(), c.questions) << c.name;
    if (c.decision == SystemFileUpdate::kReplace) {
      EXPECT_EQ(update.Destination(), dir / c.replaced + "/CTL3D.DLL") << c.name;
      // Decide has already renamed the old copy, before anything new is written.
      EXPECT_FALSE(fs::exists(update.Destination())) << c.name;
      EXPECT_EQ(ReadAll(update.Backup()), "old in " + (dir / c.replaced)) << c.name;
      // The last character gives way to a tilde: CTL3D.DLL becomes CTL3D.DL~.
      EXPECT_EQ(update.Backup(), dir / c.replaced + "/CTL3D.DL~") << c.name;
      update.Keep();
    }
  }
}

TEST_F(SystemFileUpdateTest, AsksWithTheSystemTexts) {
  Place(folders.system, kOlder);
  SystemFileUpdate update;
  update.Decide(source, "CTL3D.DLL", folders, prompts);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0],
            "An older version of the file 'CTL3D.DLL' already exists in the\nWindows System "
            "directory! Do you wish "
            "the install program to \noverwrite the older version of the file?");
}

TEST_F(SystemFileUpdateTest, DecidesOnceAndRestoresTheOldFileWhenTheCopyFails) {
  Place(folders.windows, kOlder);
  {
    SystemFileUpdate update;
    ASSERT_EQ(update.Decide(source, "CTL3D.DLL", folders, prompts), SystemFileUpdate::kReplace);
    // A retry after a failed copy must not ask again, nor find the file gone and skip it.
    EXPECT_EQ(update.Decide(source, "CTL3D.DLL", folders, prompts), SystemFileUpdate::kReplace);
    EXPECT_EQ(prompts.questions.size(), 1u);
  }  // never kept: the copy failed
  EXPECT_EQ(ReadAll(dir / "win/CTL3D.DLL"), "old in " + (dir / "win"));
  EXPECT_FALSE(fs::exists(dir / "win/CTL3D.DL~"));
}

TEST_F(SystemFileUpdateTest, WaitsForTheSourceBeforeDeciding) {
  Place(folders.windows, kOlder);
  SystemFileUpdate update;
  // Without the source there is no age to compare, so nothing is asked and the same object can
  // still decide later.
  EXPECT_EQ(update.Decide(dir / "disk/missing", "CTL3D.DLL", folders, prompts),
            SystemFileUpdate::kUndecided);
  EXPECT_TRUE(prompts.questions.empty());
  EXPECT_EQ(update.Decide(source, "CTL3D.DLL", folders, prompts), SystemFileUpdate::kReplace);
  update.Keep();
}

TEST_F(SystemFileUpdateTest, ALockedFileIsReportedAndSkipped) {
  Place(folders.windows, kOlder);
  // The backup name cannot be freed: the rename of the old file fails.
  fs::create_directories(dir / "win/CTL3D.DL~/busy");
  SystemFileUpdate update;
  // The scripted answer is Yes, but the failed rename turns the replacement into a skip.
  EXPECT_EQ(update.Decide(source, "CTL3D.DLL", folders, prompts), SystemFileUpdate::kSkip);
  ASSERT_EQ(prompts.reports.size(), 1u);
  EXPECT_EQ(prompts.reports[0],
            "The system file 'CTL3D.DLL' is currently locked by the system. To update \nthis file "
            "you will need to "
            "copy it by hand from the install disks.");
  EXPECT_EQ(ReadAll(dir / "win/CTL3D.DLL"), "old in " + (dir / "win"));
}

// Here the tilde rule yields the file's own name. Clearing that name for the backup would delete
// the old file, so its contents must still be found at Backup().
TEST_F(SystemFileUpdateTest, ANameEndingInTildeKeepsItsBackup) {
  WriteAll(dir / "disk/OLD.DL~", "new");
  WriteAll(dir / "win/OLD.DL~", "old");
  fs::last_write_time(dir / "win/OLD.DL~", now - std::chrono::hours(24));
  SystemFileUpdate update;
  ASSERT_EQ(update.Decide(dir / "disk/OLD.DL~", "OLD.DL~", folders, prompts),
            SystemFileUpdate::kReplace);
  EXPECT_EQ(ReadAll(update.Backup()), "old");
}

}  // namespace
