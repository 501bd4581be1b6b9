// The file dialogs with no display: the filter list, the options each run takes, the result
// with byte 4 between the folder and the names, one run at a time, and the error texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/dialogs/FileDialog.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/commdlg/CommonDialogs.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

namespace {

using win::TheNullBackend;

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    TheNullBackend().Clear();
    std::filesystem::create_directories(temp.File("prog"));
    options = std::make_unique<EditorOptions>(temp.File("prog") + "/vexa32");
    TempFolder::Write(temp.File("a.c"), "a");
    TempFolder::Write(temp.File("b.h"), "b");
    TempFolder::Write(temp.File("c d.txt"), "c");
  }
  void TearDown() override {
    options.reset();
    TheNullBackend().Clear();
  }
  TempFolder temp;
  std::unique_ptr<EditorOptions> options;
};

TEST_F(FileDialogTest, FilterJoinsTheExtraAndDefaultListsAndTakesTheFirstPattern) {
  OpenFileDialog dialog(nullptr, "Open File", nullptr, 1, 1);
  EXPECT_EQ(dialog.DefaultPattern(), "*.*");
  EXPECT_TRUE(dialog.Filter().empty());

  dialog.SetFilter(FileDialog::kDefaultFilters, "Mine (*.q)|*.q;*.qq|", 1);
  EXPECT_EQ(dialog.DefaultPattern(), "*.q;*.qq");
  const std::string& filter = dialog.Filter();
  EXPECT_EQ(filter.find('|'), std::string::npos);
  EXPECT_EQ(std::string(filter.c_str()), "Mine (*.q)");
  EXPECT_NE(filter.find(std::string("Pascal Files (*.pas, *.h)   \0*.pas;*.ch;\0", 41)),
            std::string::npos);

  dialog.SetFilter(FileDialog::kDefaultFilters, "", 1);
  EXPECT_EQ(dialog.DefaultPattern(), "*.c;*.cpp;*.cxx");
  dialog.SetFilter(FileDialog::kDefaultFilters, "", 0);  // UseDefaults off, no Filter Options
  EXPECT_TRUE(dialog.Filter().empty());
  EXPECT_EQ(dialog.DefaultPattern(), "*.*");
}

TEST_F(FileDialogTest, OneNameComesBackWholeSeveralWithByteFourBetween) {
  OpenFileDialog dialog(nullptr, "Open File", nullptr, 1, 1);
  char buffer[510] = "unchanged";
  dialog.Run(buffer, sizeof buffer);  // no answer queued: cancelled
  EXPECT_FALSE(dialog.Succeeded());
  EXPECT_STREQ(buffer, "unchanged");

  const std::string dir = temp.Path();
  TheNullBackend().QueueFileAnswer({dir, {"a.c"}});
  dialog.Run(buffer, sizeof buffer);
  ASSERT_TRUE(dialog.Succeeded());
  EXPECT_EQ(std::string(buffer), dir + "/a.c");

  TheNullBackend().QueueFileAnswer({dir, {"a.c", "b.h", "c d.txt"}});
  dialog.Run(buffer, sizeof buffer);
  ASSERT_TRUE(dialog.Succeeded());
  EXPECT_EQ(std::string(buffer), dir +
                                     "\x04"
                                     "a.c\x04"
                                     "b.h\x04"
                                     "c d.txt");
  ASSERT_EQ(dialog.ChosenNames().size(), 3u);
  EXPECT_EQ(dialog.ChosenNames()[2], dir + "/c d.txt");  // the blank is no separator
  // The multiple selection is asked for; the help id is the open dialog's while it runs.
  EXPECT_TRUE(TheNullBackend().FileDialogs().back().multiSelect);
  EXPECT_EQ(CommonDialogHelpId, -1);

  // The caller's buffer is never overrun.
  char small[8] = "";
  TheNullBackend().QueueFileAnswer({dir, {"a.c"}});
  dialog.Run(small, sizeof small);
  EXPECT_EQ(std::string(small), (dir + "/a.c").substr(0, 7));
}

TEST_F(FileDialogTest, EachRunTakesTheOptionsAndKeepsTheReadOnlyBox) {
  OpenFileDialog dialog(nullptr, "Open File", nullptr, 0, 1);
  char buffer[256] = "";
  options->fileReadOnly = 1;
  options->oemRead = 1;
  const std::string dir = temp.Path();
  TempFolder::Write(temp.File("\x84.txt"), "oem");
  TheNullBackend().QueueFileAnswer({dir, {"\x84.txt"}, 1, false});
  dialog.Run(buffer, sizeof buffer);
  ASSERT_TRUE(dialog.Succeeded());
  EXPECT_TRUE(TheNullBackend().FileDialogs().back().readOnly);
  // The box was cleared by the user: the option follows it.
  EXPECT_EQ(options->fileReadOnly, 0);
  EXPECT_FALSE(dialog.ReadOnlyChecked());
  // With OEM names the name comes back in the ANSI set (OEM 0x84 is the ANSI 0xE4).
  EXPECT_EQ(static_cast<unsigned char>(buffer[dir.size() + 1]), 0xE4);
}

TEST_F(FileDialogTest, SaveStartsWithTheCallersNameAndAsksBeforeReplacing) {
  SaveFileDialog dialog(nullptr, "Save As File", nullptr);
  char buffer[256] = "offered.c";
  TheNullBackend().QueueFileAnswer({temp.Path(), {"a.c"}});
  TheNullBackend().QueueAnswer(win::IDNO);  // a.c exists: do not replace it
  dialog.Run(buffer, sizeof buffer);
  EXPECT_FALSE(dialog.Succeeded());
  EXPECT_STREQ(buffer, "offered.c");
  EXPECT_EQ(TheNullBackend().FileDialogs().back().fileName, "offered.c");
  EXPECT_TRUE(TheNullBackend().FileDialogs().back().save);
}

TEST_F(FileDialogTest, ErrorsShowTheirTextAndCodesWithoutOneShowNothing) {
  EXPECT_EQ(FileDialog::ErrorTextId(0xFFFF), 1);
  EXPECT_EQ(FileDialog::ErrorTextId(11), 12);
  EXPECT_EQ(FileDialog::ErrorTextId(0x100B), 23);
  EXPECT_EQ(FileDialog::ErrorTextId(0x3003), 27);
  EXPECT_EQ(FileDialog::ErrorTextId(0x3004), 0);
  EXPECT_EQ(FileDialog::ErrorTextId(12), 0);

  // A selection too long for the dialog's 256 characters is refused with text 27.
  OpenFileDialog dialog(nullptr, "Open File", nullptr, 1, 0);
  options->fileMustExist = 0;
  char buffer[510] = "";
  TheNullBackend().QueueFileAnswer({temp.Path(), {std::string(200, 'x'), std::string(200, 'y')}});
  dialog.Run(buffer, sizeof buffer);
  EXPECT_FALSE(dialog.Succeeded());
  ASSERT_EQ(TheNullBackend().Boxes().size(), 1u);
  EXPECT_EQ(TheNullBackend().Boxes()[0].text, "CD buffer full. Please select fewer files.");
  EXPECT_EQ(TheNullBackend().Boxes()[0].caption, "Vexa Error");
  EXPECT_EQ(TheNullBackend().Boxes()[0].style & win::MB_ICONHAND, win::MB_ICONHAND);
  dialog.ShowError(0x3004);
  EXPECT_EQ(TheNullBackend().Boxes().size(), 1u);
}

}  // namespace
