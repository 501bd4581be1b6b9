// Quick help with no display: the search across the installed indexes, WinHelp's keyword
// search on the hit, and the two dialogs driven through their controls.
#include "editor/shell/help/QuickHelp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/help/HelpKeywordFile.h"
#include "editor/shell/help/QuickConfigDialog.h"
#include "editor/shell/help/QuickHelpDialog.h"
#include "platform/help/HelpViewer.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "resources/ProgramResources.h"
#include "tests/editor/shell/help/HelpFileWriter.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// Shows nothing; the viewer's state is what the tests read.
struct SilentPresenter : help::HelpPresenter {
  void Show(help::HelpViewer&) override {}
  void Close() override {}
};

// Gives each test a program folder, a frame and a QuickHelp of its own inside a scratch folder.
// The window table, message queue, resources, viewer and presenter are shared by the process, so
// SetUp and TearDown must leave them clear for the next test.
class QuickHelpTest : public testing::Test {
 protected:
  void SetUp() override {
    // Windows or messages left by an earlier test would otherwise be seen by this one.
    Reset();
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    std::filesystem::create_directories(temp.File("prog"));
    options = std::make_unique<EditorOptions>(temp.File("prog") + "/vexa32");
    // HelpFolder takes no argument, so the options are built on the scratch program path before it
    // is asked.
    helpFolder = QuickHelp::HelpFolder();
    std::filesystem::create_directories(helpFolder);
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    app->SetMainWindow(frame.get());
    // The presenter is a member handed over by address, so TearDown takes it out again before the
    // fixture is destroyed.
    help::SetHelpPresenter(&presenter);
    quick = std::make_unique<QuickHelp>(frame->Handle(), [] { return nullptr; });
  }
  // Takes things down from the user to the used: QuickHelp goes before the frame whose handle it
  // was given, and the viewer quits while its presenter is still set.
  void TearDown() override {
    quick.reset();
    help::HelpViewer::Get().Quit();
    help::SetHelpPresenter(nullptr);
    frame.reset();
    app.reset();
    options.reset();
    Reset();
    win::InstallResources({});
  }
  // The queue is cleared last, so messages caused by destroying the windows go as well.
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }
  // A help file in the scratch folder with its index installed; the index's path.
  std::string Install(const std::string& name, const std::string& title,
                      std::vector<std::string> keywords) {
    helptest::HelpFileSpec spec;
    spec.title = title;
    spec.keywords = std::move(keywords);
    TempFolder::Write(temp.File(name + ".hlp"), helptest::WriteHelpFile(spec));
    std::string help = temp.File(name + ".hlp");
    // The name is appended directly, so helpFolder has to end with a separator.
    const std::string index = helpFolder + name + ".QIX";
    EXPECT_EQ(BuildHelpKeywordFile(help, index), kHelpIndexBuilt);
    return index;
  }

  TempFolder temp;
  SilentPresenter presenter;
  std::unique_ptr<EditorOptions> options;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> frame;
  std::unique_ptr<QuickHelp> quick;
  std::string helpFolder;
};

TEST_F(QuickHelpTest, EachHelpFileGivesAtMostOneHit) {
  // Having no index at all is a status of its own, apart from kNoHit, where indexes exist but no
  // keyword matches.
  EXPECT_EQ(quick->Search("print"), QuickHelp::kNoIndexes);
  Install("clib", "C Library", {"fopen", "printf", "print_this", "puts"});
  Install("posix", "POSIX", {"open", "read"});
  Install("stdio", "Standard I/O", {"PRINTF", "sprintf"});
  // The word must match the start of a keyword, whatever its case. In clib, printf and print_this
  // both match but count as one hit; in stdio, PRINTF matches and sprintf does not; posix has
  // nothing. That makes two.
  EXPECT_EQ(quick->Search("print"), QuickHelp::kSeveralHits);
  ASSERT_EQ(quick->HitCount(), 2);
  EXPECT_EQ(quick->HitAt(0).title, "C Library");  // directory order: clib, stdio
  EXPECT_EQ(quick->HitAt(1).title, "Standard I/O");
  EXPECT_EQ(quick->HitAt(0).helpPath, temp.File("clib.hlp"));
  // With several hits none is selected until the user chooses; a single hit, as in the next
  // search, is selected at once.
  EXPECT_EQ(quick->SelectedHelpPath(), nullptr);

  EXPECT_EQ(quick->Search("rea"), QuickHelp::kOneHit);
  EXPECT_EQ(quick->SelectedHelpPath(), temp.File("posix.hlp"));
  EXPECT_EQ(quick->Search("zzz"), QuickHelp::kNoHit);
  EXPECT_EQ(quick->Search("printfx"), QuickHelp::kNoHit);  // longer than every keyword
}

TEST_F(QuickHelpTest, MovedHelpFilesAreFoundBesideTheProgramAndStaleIndexesGo) {
  const std::string moved = Install("moved", "Moved Help", {"alpha"});
  // The index still holds the old path. The file now lies in the program's folder, where the
  // search looks next.
  std::filesystem::rename(temp.File("moved.hlp"), temp.File("prog/moved.hlp"));
  const std::string stale = Install("stale", "Stale Help", {"alpha"});
  std::filesystem::remove(temp.File("stale.hlp"));
  EXPECT_EQ(quick->Search("alpha"), QuickHelp::kOneHit);
  EXPECT_EQ(quick->SelectedHelpPath(), temp.File("prog/moved.hlp"));
  EXPECT_TRUE(std::filesystem::exists(moved));
  // The help file was in neither place, so the search itself deleted its index.
  EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(QuickHelpTest, WithoutTheHelpFolderNoIndexIsLookedForElsewhere) {
  const std::string index = Install("clib", "C Library", {"printf"});
  // Puts the index into what becomes the current directory, so a search that lost its folder and
  // used a bare pattern would find it and fail the test.
  std::filesystem::rename(index, temp.File("clib.QIX"));
  std::filesystem::remove_all(helpFolder);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(temp.Path());
  EXPECT_EQ(quick->Search("printf"), QuickHelp::kNoIndexes);
  // The current directory belongs to the whole process, and later tests would otherwise start in a
  // scratch folder.
  std::filesystem::current_path(before);
}

TEST_F(QuickHelpTest, TwentyHitsEndTheSearch) {
  // One file more than the limit. The two-digit names h00 to h20 sort as text in the same order as
  // their numbers, so h19 is the twentieth.
  for (int n = 0; n < 21; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "h%02d", n);
    Install(name, std::string("Help ") + name, {"common"});
  }
  EXPECT_EQ(quick->Search("common"), QuickHelp::kSeveralHits);
  EXPECT_EQ(quick->HitCount(), QuickHelp::kMaxHits);
  EXPECT_EQ(quick->HitAt(19).title, "Help h19");  // h20 was not searched
}

TEST_F(QuickHelpTest, ShowOpensTheKeywordSearchOfTheChosenFile) {
  Install("clib", "C Library", {"fopen", "printf"});
  EXPECT_EQ(quick->Show(frame->Handle()), 0);  // no hit chosen yet
  ASSERT_EQ(quick->Search("prin"), QuickHelp::kOneHit);
  EXPECT_EQ(quick->Show(frame->Handle()), 1);
  const help::HelpViewer& viewer = help::HelpViewer::Get();
  EXPECT_EQ(viewer.Path(), temp.File("clib.hlp"));
  // The viewer receives the text that was searched for, not the keyword that matched it, and
  // settles on the first keyword with that beginning.
  EXPECT_EQ(viewer.SearchText(), "prin");
  // Must stop the test here: a negative index cast to size_t would read far outside the keyword
  // list.
  ASSERT_GE(viewer.SelectedKeyword(), 0);
  EXPECT_EQ(viewer.Book().keywords[static_cast<std::size_t>(viewer.SelectedKeyword())].word,
            "printf");
}

TEST_F(QuickHelpTest, TheDialogChoosesATitleOrSearchesAgain) {
  Install("clib", "C Library", {"printf", "scanf"});
  Install("stdio", "Standard I/O", {"printf", "scanf"});
  Install("posix", "POSIX", {"scanf"});
  // The dialogs below start from the hits of this search, so it has to come first.
  ASSERT_EQ(quick->Search("printf"), QuickHelp::kSeveralHits);
  {
    QuickHelpDialog dialog(*quick, false);
    const win::HWND list = win::GetDlgItem(dialog.Handle(), QuickHelpDialog::kHelpFiles);
    EXPECT_EQ(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0), 2);
    // Row 1 is stdio, the second hit in directory order. LB_SETCURSEL alone chooses nothing; the
    // OK command after it does.
    win::SendMessageA(list, win::LB_SETCURSEL, 1, 0);
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, 1, 0);  // the same keyword: chosen
    EXPECT_EQ(dialog.Result(), 1);
    EXPECT_EQ(quick->SelectedHelpPath(), temp.File("stdio.hlp"));
  }
  {
    QuickHelpDialog dialog(*quick, true);
    char caption[40] = "";
    win::GetWindowTextA(dialog.Handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Quick Search");
    const win::HWND combo = win::GetDlgItem(dialog.Handle(), QuickHelpDialog::kKeyword);
    const win::HWND list = win::GetDlgItem(dialog.Handle(), QuickHelpDialog::kHelpFiles);
    win::SetWindowTextA(combo, "scan");  // a new keyword searches again; the dialog stays
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, 1, 0);
    // "scan" begins scanf in all three files, so the list is filled anew from the search and not
    // narrowed from the two earlier hits.
    EXPECT_EQ(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(quick->Word(), "scan");
    win::SetWindowTextA(combo, "nothing");
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, 1, 0);
    // A search without hits empties the list but still becomes the current word, which the check
    // after the refused empty keyword relies on.
    EXPECT_EQ(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0), 0);
    win::SetWindowTextA(combo, "");
    win::SendMessageA(combo, win::WM_COMMAND, 0, 0);
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND, 1, 0);  // empty: refused, stays
    EXPECT_EQ(quick->Word(), "nothing");
  }
}

TEST_F(QuickHelpTest, ConfigurationAddsAndRemovesIndexes) {
  helptest::HelpFileSpec spec;
  spec.keywords = {"alpha"};
  TempFolder::Write(temp.File("Guide.hlp"), helptest::WriteHelpFile(spec));
  const std::filesystem::path before = std::filesystem::current_path();
  // Done before the dialog is made, because its file list shows the help files of the current
  // directory by bare name.
  std::filesystem::current_path(temp.Path());
  QuickConfigDialog dialog(frame->Handle(), nullptr);
  const win::HWND files = win::GetDlgItem(dialog.Handle(), QuickConfigDialog::kFiles);
  const win::HWND selected = win::GetDlgItem(dialog.Handle(), QuickConfigDialog::kSelected);
  // A start of -1 searches the whole list. The result is the row, or a negative value when the
  // name is absent.
  EXPECT_GE(win::SendMessageA(files, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                              reinterpret_cast<win::LPARAM>("Guide.hlp")),
            0);
  EXPECT_EQ(dialog.AddHelpFile("Guide.hlp"), 1);
  EXPECT_TRUE(std::filesystem::exists(helpFolder + "Guide.QIX"));
  EXPECT_EQ(win::SendMessageA(selected, win::LB_GETCOUNT, 0, 0), 1);
  // Adding a file twice still reports success; the unchanged count shows that the entry was not
  // doubled.
  EXPECT_EQ(dialog.AddHelpFile("Guide.hlp"), 1);  // listed once
  EXPECT_EQ(win::SendMessageA(selected, win::LB_GETCOUNT, 0, 0), 1);

  // A read-only index stays, and its entry still goes.
  chmod((helpFolder + "Guide.QIX").c_str(), 0444);
  dialog.RemoveHelpFile(0);
  EXPECT_TRUE(std::filesystem::exists(helpFolder + "Guide.QIX"));
  EXPECT_EQ(win::SendMessageA(selected, win::LB_GETCOUNT, 0, 0), 0);
  // Writable again, so that the second dialog can delete the index.
  chmod((helpFolder + "Guide.QIX").c_str(), 0644);

  // A new dialog fills its list from the indexes on disk, so the file that survived the first
  // removal is listed again, and removing it now deletes it.
  QuickConfigDialog again(frame->Handle(), nullptr);
  const win::HWND listed = win::GetDlgItem(again.Handle(), QuickConfigDialog::kSelected);
  ASSERT_EQ(win::SendMessageA(listed, win::LB_GETCOUNT, 0, 0), 1);
  again.RemoveHelpFile(0);
  EXPECT_FALSE(std::filesystem::exists(helpFolder + "Guide.QIX"));
  std::filesystem::current_path(before);
}

}  // namespace
