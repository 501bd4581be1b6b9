// The tool file and captured tool runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/automation/tools/ToolList.h"
#include "editor/document/datafiles/ToolInfoFile.h"
#include "tests/editor/automation/AutomationFixture.h"

namespace {

// A template argument cannot be a string literal, so the version text needs a named array.
inline constexpr char kOldVersion[] = "01.00";
// Writes the same kind of file as ToolInfoFile but with an older version in its header, so that
// ToolList has to read the old record layout.
class OldToolFile : public InfoFileKind<kToolInfoFileKind, kOldVersion> {
 public:
  using InfoFileKind::InfoFileKind;
};

class ToolListTest : public AutomationTest {
 protected:
  void SetUp() override {
    AutomationTest::SetUp();
    config_ = MakeOptions();
  }
  // A body of count records (each of the given size, its program named by its number).
  static std::vector<unsigned char> Body(int count, int records, int size, int programAt) {
    // The first byte is the count the file claims; records is how many really follow. Letting them
    // differ makes a damaged file, and a count of -1 becomes 255.
    std::vector<unsigned char> body{static_cast<unsigned char>(count)};
    for (int n = 0; n < records; ++n) {
      std::vector<unsigned char> record(static_cast<std::size_t>(size), 0);
      record[2] = 3;  // maximized
      const std::string program = "tool" + std::to_string(n);
      // The program's place depends on the layout, so the caller gives it: 8 with kRecordSize100,
      // 12 with kRecordSize102.
      std::copy(program.begin(), program.end(), record.begin() + programAt);
      body.insert(body.end(), record.begin(), record.end());
    }
    return body;
  }
  template <class File>
  void WriteFile(const std::vector<unsigned char>& body) {
    File file(config_ + "VexaTool.INF");
    ASSERT_TRUE(file.CreateAndWriteHeader());
    ASSERT_EQ(file.Write(body.data(), static_cast<int>(body.size())),
              static_cast<int>(body.size()));
    ASSERT_TRUE(file.Close(true));
  }

  std::string config_;
};

TEST_F(ToolListTest, SavesAndLoadsTheToolFile) {
  ToolList empty;
  EXPECT_EQ(empty.Count(), 0);  // no file: no tools, nothing reported
  RunRequest lint("/usr/bin/splint", "$File", "/src");
  lint.toolName = "&Lint";
  lint.standardError = 1;
  lint.saveFirst = 1;
  lint.showMode = 2;
  ASSERT_TRUE(empty.Add(lint));
  RunRequest list("ls", "-l", "");
  list.kind = RunRequest::kWindowsProgram;
  list.toolName = "List";
  ASSERT_TRUE(empty.Add(list));
  ASSERT_TRUE(empty.Save());
  // A 140-byte header, one count byte and 821 bytes for each of 2 tools: 1783.
  EXPECT_EQ(std::filesystem::file_size(config_ + "VexaTool.INF"), 140u + 1 + 2 * 821);

  ToolList loaded;
  ASSERT_EQ(loaded.Count(), 2);
  const RunRequest& first = loaded.Tool(0);
  EXPECT_EQ(first.program, "/usr/bin/splint");
  EXPECT_EQ(first.arguments, "$File");
  EXPECT_EQ(first.directory, "/src");
  EXPECT_EQ(first.toolName, "&Lint");
  EXPECT_EQ(first.standardError, 1);
  EXPECT_EQ(first.saveFirst, 1);
  EXPECT_EQ(first.showMode, 2);
  EXPECT_EQ(loaded.Tool(1).kind, RunRequest::kWindowsProgram);
  EXPECT_EQ(loaded.Tool(1).directory, "");
  EXPECT_EQ(loaded.FindTool("List"), &loaded.Tool(1));
  EXPECT_EQ(loaded.FindTool("list"), nullptr);
  EXPECT_FALSE(loaded.RunTool(2));  // beyond the list: the internal error
}

TEST_F(ToolListTest, OldLayoutsLoadAndAreSavedInTheNewOne) {
  WriteFile<OldToolFile>(Body(2, 2, ToolList::kRecordSize100, 8));
  ToolList tools;
  ASSERT_EQ(tools.Count(), 2);
  EXPECT_EQ(tools.Tool(1).program, "tool1");
  EXPECT_EQ(tools.Tool(1).showMode, 3);
  EXPECT_EQ(tools.Tool(1).standardError, 0);
  EXPECT_EQ(tools.Tool(1).saveFirst, 0);
  ASSERT_TRUE(tools.Save());
  // Loading alone does not prove the upgrade; the header is read again to see that the saved
  // version is above 01.01.
  ToolInfoFile saved(config_ + "VexaTool.INF");
  ASSERT_TRUE(saved.OpenAndReadHeader(RawFile::kReadOnly, 0x180));
  EXPECT_TRUE(saved.CheckHeader(kToolInfoFileKind));
  EXPECT_FALSE(saved.IsVersionAtMost("01.01"));
}

TEST_F(ToolListTest, CountsAreCappedAndDamagedFilesRefused) {
  // Twenty records, all present, against a limit of 15: the extra five are dropped and no room is
  // left for Add.
  WriteFile<ToolInfoFile>(Body(20, 20, ToolList::kRecordSize102, 12));
  ToolList capped;
  EXPECT_EQ(capped.Count(), ToolList::kMaxTools);
  EXPECT_FALSE(capped.Add(RunRequest("one", "more")));

  // Three kinds of damage: a count of 3 with one record behind it, a count of 255 with none, and a
  // body without even the count byte.
  for (const auto& body : {Body(3, 1, ToolList::kRecordSize102, 12), Body(-1, 0, 1, 0),
                           std::vector<unsigned char>{}}) {
    WriteFile<ToolInfoFile>(body);
    ToolList damaged;
    EXPECT_EQ(damaged.Count(), 0);
    EXPECT_EQ(damaged.Load(), 0);
  }
}

class RecordingOutput : public ToolOutputView {
 public:
  bool LoadToolResults(const std::string& captureFile, const std::string& directory) override {
    // Read during the call and kept as text, so the test does not depend on the capture file
    // lasting after it.
    text = TempFolder::Read(captureFile);
    this->directory = directory;
    return std::filesystem::exists(captureFile);
  }
  std::string text, directory;
};

TEST_F(ToolListTest, ACapturedRunIsAwaitedAndShown) {
  RecordingOutput output;
  ToolList tools(nullptr, &output);
  RunRequest both("sh", "-c 'echo out; echo err >&2'", temp_.Path().c_str());
  both.standardError = 1;
  ASSERT_TRUE(tools.Execute(both));
  EXPECT_TRUE(tools.Busy());
  EXPECT_FALSE(tools.Execute(both));  // one captured run at a time
  // The run goes on in the background; messages are pumped until the list has taken in its end.
  PumpUntil([&] { return !tools.Busy(); });
  EXPECT_FALSE(tools.Busy());
  EXPECT_EQ(output.text, "out\nerr\n");
  EXPECT_EQ(output.directory, temp_.Path());
}

TEST_F(ToolListTest, ADosSessionOpensTheUsersTerminalInTheFolder) {
  const std::string terminal = temp_.File("my-terminal");
  // The script put in the terminal's place writes its folder and arguments to a log beside itself,
  // named after $0.
  TempFolder::Write(terminal, "#!/bin/sh\necho \"$PWD $*\" > \"$0.log\"\n");
  std::filesystem::permissions(terminal, std::filesystem::perms::owner_all);
  const char* shell = std::getenv("SHELL");
  // Copied at once, because setenv below may invalidate the pointer getenv gave. The pointer
  // itself still tells an unset SHELL from an empty one at the end.
  const std::string savedShell = shell ? shell : "";
  setenv("TERMINAL", terminal.c_str(), 1);
  setenv("SHELL", "/bin/bash", 1);
  ToolList tools;
  EXPECT_TRUE(tools.RunDosShell(config_.c_str()));
  PumpUntil([&] { return std::filesystem::exists(terminal + ".log"); });
  std::string config = config_;
  config.pop_back();  // without its trailing '/'
  EXPECT_EQ(TempFolder::Read(terminal + ".log"), config + " -e /bin/bash\n");
  unsetenv("TERMINAL");
  if (shell)
    setenv("SHELL", savedShell.c_str(), 1);
  else
    unsetenv("SHELL");
  // A DOS session is not a captured run, so it does not leave the list busy.
  EXPECT_FALSE(tools.Busy());
}

}  // namespace
