// The whole installation of the built distribution, every dialog answered from a script and
// every message box from the no-display backend's answers.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/window/WindowObject.h"
#include "setup/flow/SetupDialogs.h"
#include "setup/flow/SetupFlow.h"
#include "setup/flow/SetupMessages.h"
#include "setup/inf/SetupInf.h"
#include "tests/setup/flow/ScriptedUser.h"
#include "tests/setup/flow/SetupTestFolders.h"

namespace fs = std::filesystem;

namespace {

using setuptest::DialogStep;
using setuptest::DiskFolder;
using setuptest::ItemText;
using setuptest::Press;
using setuptest::ReadAll;
using setuptest::ScriptedUser;
using setuptest::Type;

// Gives each test an application, a target path in scratch folders and the parsed SETUP.INF of the
// built first disk. A test hands its dialog answers to Run; message boxes are answered by the null
// backend, whose record BoxTexts and BoxCaptions read afterwards.
class SetupFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // The backend outlives a single test, and the expected box lists are compared whole, so boxes
    // of an earlier test must not remain.
    win::TheNullBackend().Clear();
    // The working directory belongs to the process, so TearDown puts it back for the next test.
    saved_ = fs::current_path();
    app_ = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    // Only a name so far: the folder is not created here, which lets a test check that a refused
    // target was never made.
    target_ = folders_.Root() + "/target";
    ASSERT_EQ(inf_.Read(DiskFolder(1) + "/SETUP.INF"), setup::kInfRead)
        << "the distribution is built into " << DiskFolder(1);
  }
  void TearDown() override {
    fs::current_path(saved_);
    Reset();
    app_.reset();
  }
  // Windows go first and the queue after them, so messages posted during their destruction are
  // dropped too.
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }

  // Runs the installer to its end with the given dialog answers. An empty source folder stands for
  // the built first disk. Steps left over fail the test, as do dialogs the script has no step for.
  int Run(std::vector<DialogStep> steps, setup::SetupEnvironment environment = {}) {
    if (environment.sourceFolder.empty()) environment.sourceFolder = DiskFolder(1) + "/";
    ScriptedUser user(*app_, std::move(steps));
    int result = setup::RunSetup(*app_, environment);
    EXPECT_TRUE(user.Done()) << "the installer ended before the script";
    return result;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : win::TheNullBackend().Boxes()) texts.push_back(box.text);
    return texts;
  }
  std::vector<std::string> BoxCaptions() const {
    std::vector<std::string> captions;
    for (const auto& box : win::TheNullBackend().Boxes()) captions.push_back(box.caption);
    return captions;
  }

  // Builds the expected text from the message's id, so tests check which message was shown with
  // which arguments, not its wording.
  std::string Message(int id, std::initializer_list<win::FormatArg> arguments = {}) {
    return setup::SetupMessageText(nullptr, id, arguments);
  }

  // Answers the directory dialog, recognised by its item 201. The step refers to the fixture's
  // target_, so it must not outlive the fixture.
  DialogStep ChooseTarget() {
    return {201, [this](win::HWND dialog) {
              Type(dialog, 201, target_);
              Press(dialog, win::IDOK);
            }};
  }

  // The file as the build made it, before the disks were laid out.
  static std::string Original(const std::string& name) {
    // VEXA_SOURCE_DIR has to be set in the environment before this is called.
    std::string source = std::getenv("VEXA_SOURCE_DIR");
    for (const std::string& folder :
         {setuptest::BinFolder(), source + "/setup/distribution", source + "/resources/images"})
      if (fs::exists(folder + "/" + name)) return folder + "/" + name;
    ADD_FAILURE() << "no original of " << name;
    return {};
  }

  // Works out where an INF row's file should land. A subdirectory of "." means the target itself,
  // so such a row for vexa32 gives target_/vexa32.
  std::string Installed(int row) const {
    std::string sub = inf_.FileSubDirectory(row);
    const std::string& name = inf_.Files()[static_cast<std::size_t>(row)].fileName;
    return sub == "." ? target_ + "/" + name : target_ + "/" + sub + "/" + name;
  }

  // No temporary file of a copy is left anywhere below the target.
  void ExpectNoTemporaryFiles() const {
    // A run that ended early may not have made the target, and the iterator would throw on a
    // missing folder.
    if (!fs::exists(target_)) return;
    // A temporary file is recognised by its leading dot, so this check also relies on no installed
    // file having such a name.
    for (const auto& entry : fs::recursive_directory_iterator(target_))
      EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
  }

  setuptest::SetupFolders folders_;
  fs::path saved_;
  std::unique_ptr<kit::Application> app_;
  std::string target_;
  setup::SetupInf inf_;
};

TEST_F(SetupFlowTest, InstallsTheDistributionAskingForTheSecondDisk) {
  std::string prompt;
  // One answer serves all the files of disk 2: a second prompt would find the script empty and
  // fail the test.
  int result = Run({ChooseTarget(), {205, [&](win::HWND dialog) {
                                       prompt = ItemText(dialog, 202);
                                       // The prompt starts with the first disk's folder and its
                                       // trailing slash. The folder typed in reply has none, so
                                       // both forms have to work.
                                       EXPECT_EQ(ItemText(dialog, 205), DiskFolder(1) + "/");
                                       Type(dialog, 205, DiskFolder(2));
                                       Press(dialog, win::IDOK);
                                     }}});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(prompt, "Vexa Disk 2 for file VexaEng.dic");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message(1009, {target_})});
  EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Setup"});

  for (int row = 0; row < static_cast<int>(inf_.Files().size()); ++row) {
    const setup::FileRow& file = inf_.Files()[static_cast<std::size_t>(row)];
    SCOPED_TRACE(file.fileName);
    std::string installed = Installed(row);
    ASSERT_TRUE(fs::is_regular_file(installed));
    EXPECT_EQ(ReadAll(installed), ReadAll(Original(file.fileName)));  // expanded ones too
    struct stat copy {
    }, original{};
    ::stat(installed.c_str(), &copy);
    ::stat(Original(file.fileName).c_str(), &original);
    // Compares only the execute bits: 0755 and 0711 both give 0111 here and would count as equal.
    EXPECT_EQ(copy.st_mode & 0111, original.st_mode & 0111);
    // The time is checked for plain copies only, in whole seconds, and against the file on the
    // disk rather than the build's original.
    if (!file.compressed) {
      std::string onDisk = DiskFolder(file.disk) + "/" + file.fileName;
      struct stat disk {};
      ::stat(onDisk.c_str(), &disk);
      EXPECT_EQ(copy.st_mtim.tv_sec, disk.st_mtim.tv_sec);
    }
  }
  ExpectNoTemporaryFiles();

  // The group's entries: one per [PM Info] row, each valid as the desktops read it.
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folders_.Applications()))
    entries.push_back(entry.path().string());
  ASSERT_EQ(entries.size(), inf_.ProgmanRows().size());
  std::string editor = ReadAll(folders_.Applications() + "/progman-Vexa-Vexa.desktop");
  // The newline closes the match, so a longer value such as vexa32.png does not pass for vexa32.
  EXPECT_NE(editor.find("Exec=" + target_ + "/vexa32\n"), std::string::npos) << editor;
  EXPECT_NE(editor.find("Icon=" + target_ + "/vexa32.png\n"), std::string::npos) << editor;
  // The skip comes after the checks that need no outside tool, so those have run even where the
  // validator is absent.
  if (std::system("command -v desktop-file-validate >/dev/null") != 0)
    GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
  for (const std::string& entry : entries) {
    int status = std::system(("desktop-file-validate '" + entry + "'").c_str());
    // std::system returns a wait status, not an exit code, and WEXITSTATUS has meaning only once
    // WIFEXITED confirms a normal end.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << entry;
  }
}

TEST_F(SetupFlowTest, CancellingInTheMiddleLeavesOnlyWholeFiles) {
  // No to the first question tries the same file again; Yes to the second cancels.
  win::TheNullBackend().QueueAnswer(win::IDNO);
  win::TheNullBackend().QueueAnswer(win::IDYES);
  auto cancelDisk = [](win::HWND dialog) { Press(dialog, win::IDCANCEL); };
  // The first cancel brings question 1005, answered No, and the same disk prompt returns. The
  // second brings 1005 again, answered Yes, and then 1006: three boxes in all.
  Run({ChooseTarget(), {205, cancelDisk}, {205, cancelDisk}});
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Message(1005), Message(1005), Message(1006)}));
  for (int row = 0; row < static_cast<int>(inf_.Files().size()); ++row) {
    const setup::FileRow& file = inf_.Files()[static_cast<std::size_t>(row)];
    SCOPED_TRACE(file.fileName);
    // Files of disk 1 need no prompt and must be whole; those of another disk must not exist even
    // in part.
    if (file.disk == 1)
      EXPECT_EQ(ReadAll(Installed(row)), ReadAll(Original(file.fileName)));
    else
      EXPECT_FALSE(fs::exists(Installed(row)));
  }
  ExpectNoTemporaryFiles();
  // The group's entries belong to a completed installation, so a cancelled one does not even make
  // their folder.
  EXPECT_FALSE(fs::exists(folders_.Applications()));
}

TEST_F(SetupFlowTest, ASystemFileOnALaterDiskIsAskedForThenReplacesAnOlderCopy) {
  const std::string root = folders_.Root();
  for (const char* folder : {"/disk1", "/disk2", "/windows"}) fs::create_directories(root + folder);
  // The small disk needs the progress library too, as the installer ends with a message when it is
  // missing.
  fs::copy_file(DiskFolder(1) + "/progbar.so", root + "/disk1/progbar.so");
  // In a [Files] row the first number picks the [Dirs] entry and the second the disk, while Y
  // marks a system file. SHARED.DLL is thus a system file on disk 2.
  std::ofstream(root + "/disk1/SETUP.INF")
      << "[Application]\nAppName=Tool\nDefDir=/opt/tool\nSpaceNeeded=1\n"
         "DefPMGroup=TOOL.GRP,Tool\n[Disks]\n1=Tool Disk 1\n2=Tool Disk 2\n[Dirs]\n1=.\n"
         "[Files]\nThe tool, tool.txt, 1, 1, N, N\nShared library, SHARED.DLL, 1, 2, Y, N\n";
  std::ofstream(root + "/disk1/tool.txt") << "tool";
  std::ofstream(root + "/disk2/SHARED.DLL") << "new";
  std::ofstream(root + "/windows/SHARED.DLL") << "old";
  // The installed copy has to be clearly older, since one of the same age is skipped without a
  // question.
  fs::last_write_time(root + "/windows/SHARED.DLL",
                      fs::file_time_type::clock::now() - std::chrono::hours(24));
  setup::SetupEnvironment environment;
  environment.sourceFolder = root + "/disk1/";
  environment.systemFolders.windows = root + "/windows";
  std::string prompt;
  // The question of the system-file rule is answered Yes, the default button.
  Run({ChooseTarget(),
       {205,
        [&](win::HWND dialog) {
          prompt = ItemText(dialog, 202);
          Type(dialog, 205, root + "/disk2");
          Press(dialog, win::IDOK);
        }}},
      environment);
  EXPECT_EQ(prompt, "Tool Disk 2 for file SHARED.DLL");
  EXPECT_EQ(BoxCaptions(), (std::vector<std::string>{"System Files", "Setup"}));
  EXPECT_EQ(ReadAll(root + "/windows/SHARED.DLL"), "new");
  // After a good copy the old file stays beside the new one under its backup name.
  EXPECT_EQ(ReadAll(root + "/windows/SHARED.DL~"), "old");
  EXPECT_EQ(ReadAll(target_ + "/tool.txt"), "tool");
  EXPECT_FALSE(fs::exists(target_ + "/SHARED.DLL"));  // a system file goes where its old copy was
}

TEST_F(SetupFlowTest, AFullTargetIsRefusedAndTheDirectoryAskedAgain) {
  setup::SetupEnvironment environment;
  // A fixed answer of 12 KiB takes the place of the real query, so the refusal does not depend on
  // the machine's disk.
  environment.freeKiB = [](const std::string&) { return 12LL; };
  // The refusal brings the directory dialog back, so the second step finds item 201 again and
  // cancels there.
  Run({ChooseTarget(), {201, [](win::HWND dialog) { Press(dialog, win::IDCANCEL); }}}, environment);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0],
            "Drive A: contains 12K of free disk space.\nSetup requires a minimum of " +
                std::to_string(inf_.SpaceNeeded()) + "K.\nPlease select another drive.");
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(SetupFlowTest, TheFreeSpaceIsThatOfTheTargetsFileSystem) {
  // A folder still to be made counts with the nearest folder that exists.
  long long here = setup::FreeKiBByStatvfs(folders_.Root());
  EXPECT_GT(here, 0);
  long long below = setup::FreeKiBByStatvfs(folders_.Root() + "/not/made/yet");
  // Other programs may write between the two readings, so they may differ by anything less than
  // 65536 KiB, which is 64 MiB.
  EXPECT_LT(std::llabs(below - here), 1024 * 64);
}

TEST_F(SetupFlowTest, TheMeterOfTheLoadedLibraryShowsThePartDone) {
  // The library supplies the meter's window class, so it is loaded before the dialog is made. The
  // inner block ends the dialog before the library is unloaded.
  void* library = ::dlopen((DiskFolder(1) + "/progbar.so").c_str(), RTLD_NOW);
  ASSERT_NE(library, nullptr) << ::dlerror();
  {
    setup::ProgressDialog progress(inf_);
    progress.ShowProgress();
    progress.SetRange(10);
    progress.SetPosition(3);
    win::HWND meter = win::GetDlgItem(progress.Handle(), 200);
    ASSERT_NE(meter, nullptr);
    // Paints at once: no message loop runs here, and the pixels are read straight afterwards.
    win::UpdateWindow(meter);
    win::RECT r;
    win::GetClientRect(meter, &r);
    win::HDC dc = win::GetDC(meter);
    // Position 3 of 10 fills the left 30 percent, so the pixel at 10 percent is in the done part
    // and the one at 90 percent is outside it.
    EXPECT_EQ(win::GetPixel(dc, r.right / 10, 1), win::RGB(0, 0, 128));  // done
    EXPECT_EQ(win::GetPixel(dc, r.right * 9 / 10, 1), win::RGB(255, 255, 255));
    win::ReleaseDC(meter, dc);
  }
  ::dlclose(library);
  // Unloading the library takes its class away.
  win::WNDCLASSA meterClass{};
  EXPECT_FALSE(win::GetClassInfoA(nullptr, "Pmeter", &meterClass));
}

TEST_F(SetupFlowTest, ASecondInstallerEndsAtOnce) {
  // The installer takes this global atom as the sign that another is running, so adding it stands
  // in for a second process.
  win::ATOM running = win::GlobalAddAtomA("VexaSetupIsActive");
  EXPECT_EQ(Run({}), 0);
  EXPECT_TRUE(BoxTexts().empty());
  // Left in place, the atom would make later runs end at once as well.
  win::GlobalDeleteAtom(running);
}

TEST_F(SetupFlowTest, AMissingProgressLibraryOrInfEndsWithItsMessage) {
  std::string source = folders_.Root() + "/disk";
  fs::create_directories(source);
  setup::SetupEnvironment environment;
  environment.sourceFolder = source + "/";
  // With the folder empty the run stops at message 1000. Once the library is there, the next run
  // gets as far as the missing SETUP.INF and message 1002, so the library is needed first.
  Run({}, environment);
  fs::copy_file(DiskFolder(1) + "/progbar.so", source + "/progbar.so");
  Run({}, environment);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{Message(1000), Message(1002, {source + "/SETUP.INF"})}));
}

}  // namespace
