// The installation under the Qt presenter: the distribution installed with the dialogs typed
// into and the message boxes clicked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/kit/Application.h"
#include "platform/qt/QtProgram.h"
#include "setup/flow/SetupFlow.h"
#include "tests/setup/flow/ScriptedUser.h"
#include "tests/setup/flow/SetupTestFolders.h"

namespace fs = std::filesystem;

namespace {

using setuptest::ReadAll;

// Install receives nothing but argc and argv, so the test passes the target folder in and gets the
// box texts back through these globals. The target must be set before Qt starts.
std::string g_target;
std::vector<std::string> g_boxes;

int Install(int, char**) {
  kit::Application app(nullptr, nullptr, "", 1);
  // Every box is answered with its default button, as Enter does.
  QTimer clicker;
  // RunSetup does not return while a message box is open, but the box's own event loop still fires
  // the timer, and so the click can come from here. When no message box is the active modal
  // window, the tick does nothing.
  QObject::connect(&clicker, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    g_boxes.push_back(box->text().toStdString());
    QAbstractButton* button = box->defaultButton();
    if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
    if (button) button->click();
  });
  clicker.start(100);
  using setuptest::Press;
  using setuptest::Type;
  // The script answers the question for the install directory first and the request for the second
  // disk later. It must live until RunSetup has returned, and is then asked whether it is done.
  setuptest::ScriptedUser user(app, {{201,
                                      [](win::HWND dialog) {
                                        Type(dialog, 201, g_target);
                                        Press(dialog, win::IDOK);
                                      }},
                                     {205, [](win::HWND dialog) {
                                        Type(dialog, 205, setuptest::DiskFolder(2));
                                        Press(dialog, win::IDOK);
                                      }}});
  setup::SetupEnvironment environment;
  // Only the first disk is given as the source, so the second has to come from the folder typed
  // into the dialog.
  environment.sourceFolder = setuptest::DiskFolder(1) + "/";
  int result = setup::RunSetup(app, environment);
  EXPECT_TRUE(user.Done());
  return result;
}

TEST(SetupProgramTest, InstallsTheDistributionUnderThePresenter) {
  // Comes first because the target lies below its root, and because the desktop entry checked at
  // the end is written below the data folder it sets.
  setuptest::SetupFolders folders;
  g_target = folders.Root() + "/Vexa Editor";  // a blank in the folder's name
  char name[] = "setup";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(qt::RunWithQt(1, argv, Install), 0);
  // The timer clicks away error boxes as well, so the count is what shows that the success message
  // was the only one.
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_NE(g_boxes[0].find("Setup has installed the software successfully and added"),
            std::string::npos)
      << g_boxes[0];
  EXPECT_EQ(ReadAll(g_target + "/qmi"), ReadAll(setuptest::BinFolder() + "/qmi"));
  // This file goes into a subfolder of the target, so the check also covers the making of
  // directories.
  EXPECT_EQ(ReadAll(g_target + "/qSpell/VexaEng.dic"),
            ReadAll(setuptest::BinFolder() + "/VexaEng.dic"));
  std::string entry = ReadAll(folders.Applications() + "/progman-Vexa-Vexa.desktop");
  EXPECT_NE(entry.find("Exec=\"" + g_target + "/vexa32\"\n"), std::string::npos) << entry;
}

}  // namespace
