// Offscreen pictures of the installer's dialogs as a user sees them, the meter part-way.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "platform/kit/Application.h"
#include "platform/qt/QtProgram.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "setup/flow/SetupDialogs.h"
#include "setup/flow/SetupFlow.h"
#include "setup/inf/SetupInf.h"
#include "tests/setup/flow/SetupTestFolders.h"

namespace {

// Pumps the message queue by hand, as no message loop runs while the pictures are taken.
// PeekMessageA returns at once when the queue is empty, so a round with nothing to do costs no
// wait.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
}

std::string PicturePath(const char* name) { return setuptest::BinFolder() + "/" + name; }

int TakePictures(int, char**) {
  setup::SetupInf inf;
  EXPECT_EQ(inf.Read(setuptest::DiskFolder(1) + "/SETUP.INF"), setup::kInfRead);
  // The library is loaded before the first dialog is made and closed after the block below has
  // destroyed them, so any of its code that a window uses stays mapped while the window lives.
  void* library = ::dlopen((setuptest::DiskFolder(1) + "/progbar.so").c_str(), RTLD_NOW);
  EXPECT_NE(library, nullptr) << ::dlerror();
  kit::Application app(nullptr, nullptr, "", win::SW_SHOWNORMAL);
  {
    setup::ProgressDialog progress(inf);
    progress.ShowProgress();
    progress.SetStage("Copying files...");
    progress.SetDetail("The macro interpreter");
    // Position 3 in a range of 10 leaves the meter partly filled in the picture.
    progress.SetRange(10);
    progress.SetPosition(3);
    Settle();
    // EXPECT rather than ASSERT, which needs a function returning void: a failed picture is
    // reported and the later dialogs are still drawn.
    EXPECT_TRUE(
        qt::SaveWindowPicture(progress.Handle(), PicturePath("setup_progress.png").c_str()));

    setup::InstallDirDialog directory(inf, "/home/user/vexa");
    directory.ShowModeless();
    Settle();
    EXPECT_TRUE(
        qt::SaveWindowPicture(directory.Handle(), PicturePath("setup_directory.png").c_str()));
    directory.Hide();

    setup::InsertDiskDialog disk(inf, "Vexa Disk 2 for file VexaEng.dic", "/media/cdrom/disk1/");
    disk.ShowModeless();
    Settle();
    EXPECT_TRUE(qt::SaveWindowPicture(disk.Handle(), PicturePath("setup_disk.png").c_str()));
    disk.Hide();
  }
  if (library) ::dlclose(library);
  return 0;
}

TEST(SetupPicturesTest, TheThreeDialogsWithTheMeterPartWay) {
  // Made before Qt starts, because its constructor sets the XDG folders in the environment and
  // installs the setup resources.
  setuptest::SetupFolders folders;
  char name[] = "setup";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(qt::RunWithQt(1, argv, TakePictures), 0);
}

}  // namespace
