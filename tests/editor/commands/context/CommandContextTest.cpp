/*
 * Drives the command context through panes, output windows, menus, the registry and files, and
 * checks its state together with what the fake frame and the null window backend recorded. The
 * tests share the fixture's context, document, pane and frame, and most begin by selecting the
 * pane, because before that the context has no document to work on. Pop-ups and message boxes wait
 * for input, so their keys or answers are queued before the call that opens them. Boxes and beeps
 * pile up in the backend until it is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/RegistryAccess.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "platform/win/input/InputEvents.h"
#include "tests/editor/commands/CommandsFixture.h"

namespace {

// A menu bar whose File pop-up holds Save and the second recent file.
win::HMENU MakeMenuBar(win::HWND frame) {
  const win::HMENU bar = win::CreateMenu();
  const win::HMENU file = win::CreatePopupMenu();
  win::AppendMenuA(file, win::MF_STRING, cmd::FileSave, "&Save");
  win::AppendMenuA(file, win::MF_STRING, cmd::FileReload2, "/recent/two.c");
  // With MF_POPUP the id argument carries the handle of the pop-up, hence the cast.
  win::AppendMenuA(bar, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(file), "&File");
  win::SetMenu(frame, bar);
  return file;
}

// Finds the item by command id, not by position. The buffer starts empty, so a lookup that writes
// nothing gives an empty string.
std::string ItemText(win::HMENU menu, int id) {
  char text[100] = "";
  win::GetMenuStringA(menu, static_cast<win::UINT>(id), text, sizeof text, win::MF_BYCOMMAND);
  return text;
}

using Context = CommandsTest;

}  // namespace

TEST_F(Context, BindingAndTheDeadWindowGuard) {
  EXPECT_EQ(CurrentCommandContext(), context_.get());
  EXPECT_EQ(CurrentKeymap(), context_->keymap.get());
  // With no pane selected the offset is -1, which cannot be mistaken for the first column, 0.
  EXPECT_EQ(context_->CursorOffset(), -1);
  EXPECT_EQ(context_->ActiveDocument(false), nullptr);

  // Both values are set to something other than their rest state, so that the reset done by
  // SelectPane shows.
  context_->endRepeats = 3;
  context_->homeMark = 7;
  context_->SelectPane(&pane_);
  EXPECT_EQ(context_->document, &document_);
  EXPECT_EQ(context_->scroller, &pane_.scroller);
  EXPECT_EQ(context_->endRepeats, 0);
  EXPECT_EQ(context_->homeMark, CommandContext::kNoMark);
  document_.PlaceCursorLine(1);
  EXPECT_EQ(context_->CursorLine(), 1);
  EXPECT_EQ(context_->CursorOffset(), 0);

  FakeOutputWindow output;
  output.window = frame_.window;
  output.selectedFile = "/src/from-output.c";
  // Selecting an output window lets go of the pane; the two are not bound at the same time.
  context_->SelectOutputWindow(&output);
  EXPECT_EQ(context_->pane, nullptr);
  EXPECT_EQ(context_->CurrentFileName(false), "/src/from-output.c");
  EXPECT_EQ(context_->CurrentFileName(true), "");
  context_->ReleaseOutputWindow(&output);
  EXPECT_EQ(context_->outputWindow, nullptr);

  context_->SelectPane(&pane_);
  win::DestroyWindow(pane_.window);
  EXPECT_EQ(context_->ActiveDocument(false), nullptr);
  EXPECT_EQ(context_->CursorOffset(), -1);
  EXPECT_EQ(context_->CursorLine(), 0);
  EXPECT_EQ(context_->CurrentFileName(false), "");
}

TEST_F(Context, ReadOnlyRefusalAndBookmarks) {
  context_->SelectPane(&pane_);
  document_.SetReadOnly(true);
  EXPECT_EQ(context_->ActiveDocument(false), &document_);
  // Passing true asks for a document that may be changed, so a read-only one gives null although
  // it is still the active one.
  EXPECT_EQ(context_->ActiveDocument(true), nullptr);
  // The refusal comes before the file is looked at: no message about the missing path turns up in
  // the list below.
  EXPECT_EQ(context_->InsertFile("/nowhere", 0), 0);
  document_.SetReadOnly(false);

  document_.PlaceCursorLine(2);
  EXPECT_TRUE(context_->DropBookmark(3));
  document_.PlaceCursorLine(0);
  EXPECT_TRUE(context_->GotoBookmark(3));
  EXPECT_EQ(document_.CursorLine(), 2);
  EXPECT_FALSE(context_->GotoBookmark(12));
  EXPECT_FALSE(context_->GotoBookmark(5));
  EXPECT_FALSE(context_->DropBookmark(-1));
  EXPECT_EQ(document_.CursorLine(), 2);
  const std::string readOnly = "The document can not be changed as it is marked as 'Read Only'";
  const std::string badNumber = "Vexa only supports bookmarks '0' through '9'.";
  EXPECT_EQ(frame_.statusBar.shown,
            (std::vector<std::string>{readOnly, "Bookmark '3' dropped", "At bookmark '3'",
                                      badNumber, "No bookmark set at this location.", badNumber}));
  EXPECT_EQ(win::TheNullBackend().Beeps(), (std::vector<win::UINT>{64, 64, 64, 64, 64}));
}

TEST_F(Context, ScrollTextIntoView) {
  EXPECT_EQ(context_->ScrollTextIntoView(0, 0, 1), 0);  // no document
  context_->SelectPane(&pane_);
  struct Case {
    int column, line, length, left;
    int newLeft, newTop;
  } cases[] = {
      {200, 10, 5, 0, 150, 0},   // beyond the view: centred on the column
      {90, 50, 5, 0, 0, 35},     // ends before column 100
      {120, 40, 5, 60, 60, 25},  // visible with the view where it is
      {10, 5, 100, 20, 20, 0},   // ends inside the scrolled view: it stays
  };
  for (const Case& c : cases) {
    pane_.scroller.left = c.left;
    EXPECT_EQ(context_->ScrollTextIntoView(c.column, c.line, c.length), 1);
    EXPECT_EQ(pane_.scroller.left, c.newLeft) << c.column;
    EXPECT_EQ(pane_.scroller.top, c.newTop) << c.column;
  }
}

TEST_F(Context, KeymapOptionAndTheDefaultInstead) {
  // The menu must be in place before a keymap is loaded, because loading writes the key names into
  // its captions.
  const win::HMENU file = MakeMenuBar(frame_.window);
  options_->SetKeymapName("missing");
  // A name that cannot be loaded returns 0 but still leaves a working keymap: the option is set to
  // the default's name and the menu shows its Ctrl+S.
  EXPECT_EQ(context_->LoadConfiguredKeymap(options_->KeymapName()), 0);
  EXPECT_STREQ(options_->KeymapName(), "<Default Keymap>");
  EXPECT_EQ(frame_.statusBar.Message(),
            "Error loading the keymap specified so using default keymap!");
  EXPECT_TRUE(win::TheNullBackend().Beeps().empty() ||
              win::TheNullBackend().Beeps().back() == 16);  // the file's own error
  EXPECT_EQ(ItemText(file, cmd::FileSave), "&Save\tCtrl+S");

  Keymap mine;
  mine.Bind(0, 0, {win::VK_F2, 0, cmd::FileSave});
  std::string name = "Mykeys";
  ASSERT_EQ(SaveKeymap(mine, name), 1);
  // The name is given in other letter case and with its extension; the load still finds the file
  // and puts the plain saved name back into the option.
  options_->SetKeymapName("MYKEYS.bnd");
  EXPECT_EQ(context_->LoadConfiguredKeymap(options_->KeymapName()), 1);
  EXPECT_STREQ(options_->KeymapName(), "Mykeys");
  EXPECT_EQ(context_->keymap->LookupKey(win::VK_F2, 0), cmd::FileSave);
  EXPECT_EQ(CurrentKeymap(), context_->keymap.get());
  // The part after the tab is replaced, not added to: Ctrl+S from the default keymap is gone.
  EXPECT_EQ(ItemText(file, cmd::FileSave), "&Save\tF2");
}

TEST_F(Context, AssociatedFilesRecentFilesAndOutputWindows) {
  const std::string folder = temp_.File("src") + "/";
  std::filesystem::create_directories(folder);
  // MAIN.H and main.obj share the base name of MAIN.C when case is ignored. MAINX.C only begins
  // with it and other.c differs, so neither may be offered, nor may MAIN.C itself.
  for (const char* name : {"MAIN.C", "MAIN.H", "main.obj", "MAINX.C", "other.c"})
    TempFolder::Write(folder + name, "");
  context_->SelectPane(&pane_);
  MakeMenuBar(frame_.window);
  win::SetFocus(pane_.window);
  // The pop-up keeps control until it is closed, so the press and release of Escape have to be
  // waiting in the queue before the list is opened.
  const auto closeThePopup = [] {
    for (bool down : {true, false}) {
      win::input::KeyEvent escape;
      escape.virtualKey = win::VK_ESCAPE;
      escape.down = down;
      win::input::PostKey(escape);
    }
  };
  closeThePopup();
  EXPECT_EQ(ListAssociatedFiles(*context_, (folder + "MAIN.C").c_str()), 1);
  EXPECT_EQ(frame_.offered, (std::vector<std::string>{folder + "MAIN.H", folder + "main.obj"}));
  EXPECT_EQ(frame_.offeredIds, (std::vector<int>{2666, 2667}));
  EXPECT_EQ(context_->associatedFiles->busy, 0);
  // The index counts from 0 in the order offered: 1 is the item with id 2667, main.obj, and 2 is
  // past the end.
  EXPECT_EQ(context_->OpenAssociatedFile(1), 1);
  EXPECT_EQ(context_->OpenAssociatedFile(2), 0);
  EXPECT_EQ(frame_.opened.back().name, folder + "main.obj");

  // Twelve more files make fourteen matches, but the pop-up stops at nine.
  for (int i = 0; i < 12; ++i) TempFolder::Write(folder + "MAIN." + std::to_string(i), "");
  closeThePopup();
  EXPECT_EQ(ListAssociatedFiles(*context_, (folder + "MAIN.C").c_str()), 1);
  EXPECT_EQ(frame_.offered.size(), 9u);
  // A set flag means that a list is already open, and a second call returns 0. No Escape is
  // queued, since no pop-up may appear.
  context_->associatedFiles->busy = 1;
  EXPECT_EQ(ListAssociatedFiles(*context_, (folder + "MAIN.C").c_str()), 0);
  context_->associatedFiles->busy = 0;
  EXPECT_EQ(ListAssociatedFiles(*context_, (folder + "other.c").c_str()), 0);

  // The path is taken from the menu item: index 1 belongs to FileReload2, and index 2 has no item
  // in this menu.
  EXPECT_EQ(context_->OpenRecentFile(1), 1);
  EXPECT_EQ(frame_.opened.back(), (FakeFrame::Opened{"/recent/two.c", 0, 0}));
  EXPECT_EQ(context_->OpenRecentFile(2), 0);

  frame_.children = {{pane_.window, 664}, {frame_.window, 669}};
  EXPECT_EQ(context_->ActivateOutputWindow(669), 1);
  EXPECT_EQ(context_->ActivateOutputWindow(670), 0);
  // This number does belong to a child in the list and is refused all the same, so being listed is
  // not enough.
  EXPECT_EQ(context_->ActivateOutputWindow(664), 0);
}

TEST_F(Context, HandedOverFile) {
  // No file name has been stored yet, so the call reports an error box and opens nothing.
  context_->OpenHandedOverFile();
  ASSERT_EQ(win::TheNullBackend().Boxes().size(), 1u);
  EXPECT_EQ(win::TheNullBackend().Boxes()[0].text,
            "Unexpected Vexa error at File: QXPKEY01 Line: 800");
  EXPECT_EQ(win::TheNullBackend().Boxes()[0].caption, "Vexa Error");
  EXPECT_TRUE(frame_.opened.empty());

  ASSERT_EQ(RegistrySetValue("Load", "FileName", "/src/handed.c"), 1);
  // The line number is kept as text in the registry and must reach the frame as the integer 42.
  ASSERT_EQ(RegistrySetValue("Load", "FileLine", "42"), 1);
  win::MSG message;
  // Registering the same name gives the same message number, which is how the test gets the number
  // the context listens for.
  message.message = win::RegisterWindowMessageA("VexaFileOpen");
  EXPECT_TRUE(context_->FilterKeyMessage(frame_.window, message));
  EXPECT_EQ(frame_.opened, (std::vector<FakeFrame::Opened>{{"/src/handed.c", 42, 0}}));
  EXPECT_GE(frame_.pumps, 2);
}

TEST_F(Context, InsertSaveAndReloadTheCurrentDocument) {
  EXPECT_EQ(context_->SaveCurrentDocument(), 0);  // no pane
  context_->SelectPane(&pane_);
  const std::string inserted = temp_.File("inserted.txt");
  TempFolder::Write(inserted, "one\ntwo\n");
  EXPECT_EQ(context_->InsertFile(inserted.c_str(), 0), 1);
  // The two lines of the inserted file bring the document to five.
  EXPECT_EQ(document_.LineCount(), 5);
  EXPECT_EQ(frame_.statusBar.Message(), "Write successful.");
  EXPECT_EQ(context_->InsertFile(temp_.File("missing.txt").c_str(), 0), 0);
  ASSERT_EQ(win::TheNullBackend().Boxes().size(), 1u);
  EXPECT_EQ(win::TheNullBackend().Boxes()[0].text,
            "The program was unable to write to the file 'missing.txt'.\nThe file may be write "
            "protected or does not exist!");

  EXPECT_EQ(context_->SaveCurrentDocument(), 1);
  EXPECT_EQ(frame_.saves, 1);
  EXPECT_EQ(win::GetFocus(), pane_.window);
  document_.SetReadOnly(true);
  // The refusal happens before the frame is asked, so its save count stays at 1.
  EXPECT_EQ(context_->SaveCurrentDocument(), 0);
  EXPECT_EQ(frame_.saves, 1);
  document_.SetReadOnly(false);

  // Changed on disk: the answer Yes reloads and shows the name (the FileName command).
  const std::string path = temp_.File("watched.c");
  TempFolder::Write(path, "x\n");
  document_.SetFileName(path.c_str());
  // Clearing drops the box from the failed insert, so the count of one below belongs to the reload
  // question alone.
  win::TheNullBackend().Clear();
  win::TheNullBackend().QueueAnswer(win::IDNO);
  EXPECT_EQ(context_->QueryReloadChangedFile(&pane_), 0);
  ASSERT_EQ(win::TheNullBackend().Boxes().size(), 1u);
  EXPECT_EQ(win::TheNullBackend().Boxes()[0].text,
            "The file '" + path +
                "' has been changed by another \napplication. Do you want to reload this file?");
  // Answering No also settles the change: the file time seen then is remembered, and no answer is
  // queued because no box may come up.
  EXPECT_EQ(context_->QueryReloadChangedFile(&pane_), 0);  // no change since the last look
  // The time is moved five seconds ahead instead of writing the file again, since a quick rewrite
  // could end up with the same time stamp.
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
  win::TheNullBackend().QueueAnswer(win::IDYES);
  const int counter = context_->commandCounter;
  EXPECT_EQ(context_->QueryReloadChangedFile(&pane_), 1);
  EXPECT_EQ(pane_.reloads, 1);
  EXPECT_EQ(context_->commandCounter, counter + 1);
}
