// The Keyboard Options and key-binding dialogs with no display, driven by the messages of a
// user's clicks and keys: what they read at start, what they write to the keymap files and
// the options, the refusals and the key capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/keyboard/KeyBindingDialog.h"
#include "editor/shell/keyboard/KeyboardOptionsDialog.h"
#include "editor/view/keymaps/CommandNames.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/KeyNames.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "editor/view/keymaps/KeymapText.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "platform/win/dialog/Dialog.h"
#include "platform/win/input/InputEvents.h"
#include "tests/editor/commands/ContextFakes.h"
#include "tests/editor/shell/OptionDialogFixture.h"

namespace {

// Control ids of the Keyboard Options dialog. They must match its dialog template.
constexpr int kNewName = 3103;
constexpr int kCurrent = 3102;
constexpr int kKeymaps = 3101;
constexpr int kNew = 2501;
constexpr int kEdit = 1202;
constexpr int kDelete = 2002;
constexpr int kImport = 2809;
constexpr int kExport = 2810;
constexpr int kOk = 91;

// Control ids of the key-binding dialog. kUpdate and kOk have the same value, which does no harm
// because they belong to different dialogs.
constexpr int kPrefix = 3209;
constexpr int kKeyCode = 3210;
constexpr int kShift = 3202;
constexpr int kControl = 3203;
constexpr int kAlt = 3201;
constexpr int kFunctions = 3208;
constexpr int kUpdate = 91;
constexpr int kRemove = 3211;
constexpr int kAllowCua = 3204;

// Loads the expected text from the program's own messages, so the tests depend on message ids and
// not on wording.
std::string Message(int id) { return TheMessageText().Load(id); }

// The options dialog with the binding dialog replaced by a record of its runs.
class RecordingOptionsDialog : public KeyboardOptionsDialog {
 public:
  using KeyboardOptionsDialog::KeyboardOptionsDialog;
  // One entry per run, in order: the keymap name passed and whether it was to be edited (true) or
  // made new (false).
  std::vector<std::pair<std::string, bool>> runs;
  // Returned as the result of the binding dialog; the real one ends with 1 after Update and 0
  // after Cancel.
  int answer = 1;

 protected:
  int RunBindingDialog(const std::string& name, bool editing) override {
    runs.emplace_back(name, editing);
    return answer;
  }
};

// Adds a command context and the prefix key list to the option dialog fixture. There are two
// status bars: statusBar receives what the dialogs report, while fakeFrame.statusBar receives what
// the command context reports, so a check must look at the right one.
class KeyboardDialogsTest : public OptionDialogTest {
 protected:
  void SetUp() override {
    OptionDialogTest::SetUp();
    fakeFrame.window = frame->Handle();
    context = std::make_unique<CommandContext>(&fakeFrame);
    // The prefix list is shared by the process. No prefix.dat exists yet, so a test that writes
    // one has to load the list again.
    ThePrefixKeyList().LoadFrom(config);
  }
  void TearDown() override {
    context.reset();
    // Loads from a folder these tests do not create, so that prefixes read by one test do not
    // reach the next.
    ThePrefixKeyList().LoadFrom(config + "none/");
    OptionDialogTest::TearDown();
  }
  // A keymap file of the default bindings under the name.
  void MakeKeymapFile(std::string name) {
    std::unique_ptr<Keymap> keymap = MakeDefaultKeymap();
    // A fatal failure here leaves this helper and not the test that called it; the same holds for
    // PickKey and PickFunction.
    ASSERT_TRUE(SaveKeymap(*keymap, name));
  }
  // Shown modeless, so the call returns at once and the test can drive the controls. The caller
  // owns the dialog and can read its result after it has closed.
  std::unique_ptr<RecordingOptionsDialog> OpenOptions() {
    auto dialog = std::make_unique<RecordingOptionsDialog>(frame.get(), &statusBar, context.get());
    dialog->ShowModeless();
    return dialog;
  }
  // Opening with editing set to false asks a question in a message box first, so its answer must
  // be queued before this call.
  std::unique_ptr<KeyBindingDialog> OpenBinding(const std::string& name, bool editing) {
    auto dialog = std::make_unique<KeyBindingDialog>(frame.get(), &statusBar, name, editing);
    dialog->ShowModeless();
    return dialog;
  }
  // Picks the key in the key list and sets the modifier boxes, as clicks do.
  static void PickKey(const kit::Window& dialog, const char* keyName, bool shift, bool ctrl,
                      bool alt) {
    const win::HWND combo = Item(dialog, kKeyCode);
    const int row = static_cast<int>(win::SendMessageA(combo, win::CB_FINDSTRINGEXACT,
                                                       static_cast<win::WPARAM>(-1),
                                                       reinterpret_cast<win::LPARAM>(keyName)));
    ASSERT_GE(row, 0) << keyName;
    // The boxes are set before the key is announced, because the dialog looks up key and modifiers
    // together when the selection changes.
    const std::pair<int, bool> boxes[] = {{kShift, shift}, {kControl, ctrl}, {kAlt, alt}};
    for (const auto& [id, on] : boxes)
      win::SendMessageA(Item(dialog, id), win::BM_SETCHECK, on ? win::BST_CHECKED : 0, 0);
    // CB_SETCURSEL sends no notification of its own, so the CBN_SELCHANGE a click would cause is
    // sent by hand.
    win::SendMessageA(combo, win::CB_SETCURSEL, static_cast<win::WPARAM>(row), 0);
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND,
                      win::MAKEWPARAM(kKeyCode, win::CBN_SELCHANGE),
                      reinterpret_cast<win::LPARAM>(combo));
  }
  // Choosing a command is what binds it to the current key. Call PickKey first, unless the refusal
  // is what is being tested.
  static void PickFunction(const kit::Window& dialog, const char* name) {
    const int line = FindLine(dialog, kFunctions, name);
    ASSERT_GE(line, 0) << name;
    Choose(dialog, kFunctions, line);
  }
  static std::string SelectedKeyName(const kit::Window& dialog) {
    const win::HWND combo = Item(dialog, kKeyCode);
    const auto row = win::SendMessageA(combo, win::CB_GETCURSEL, 0, 0);
    // No selection is reported as a negative row and gives an empty name.
    if (row < 0) return {};
    char text[64] = "";
    win::SendMessageA(combo, win::CB_GETLBTEXT, static_cast<win::WPARAM>(row),
                      reinterpret_cast<win::LPARAM>(text));
    return text;
  }
  // Keys as the window system gives them, through the dialog manager as the program's loop
  // hands dialog messages over.
  static void PressKeys(const kit::Window& dialog, std::vector<win::input::KeyEvent> keys) {
    // Queues all the keys first; the loop then runs until the queue is empty, so the effects are
    // complete on return.
    for (const win::input::KeyEvent& key : keys) win::input::PostKey(key);
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      // Messages the dialog manager has handled must not be dispatched a second time.
      if (win::IsDialogMessageA(dialog.Handle(), &msg)) continue;
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }

  // Declared before the context, which keeps its address, so that it is destroyed after it.
  FakeFrame fakeFrame;
  std::unique_ptr<CommandContext> context;
};

TEST_F(KeyboardDialogsTest, ListsTheKeymapFilesAndTheCurrentOneAndEnablesByInput) {
  MakeKeymapFile("WORK");
  MakeKeymapFile("Other");
  // Set before the dialog opens, because the current name is read at the start.
  options->SetKeymapName("Work");
  auto dialog = OpenOptions();
  std::vector<std::string> lines = Lines(*dialog, kKeymaps);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<Default Keymap>");
  // The default entry is fixed at the top, but the files come in directory order, which is not
  // defined, so they are sorted before comparing. The file made as WORK is listed as Work.
  std::sort(lines.begin() + 1, lines.end());
  EXPECT_EQ(lines[1], "Other");
  EXPECT_EQ(lines[2], "Work");
  EXPECT_EQ(TextOf(*dialog, kCurrent), "Work");
  // With no name typed and no row chosen, each of the six buttons is off. A name turns on New and
  // Import; a chosen row turns on the other four.
  for (int id : {kNew, kImport, kEdit, kOk, kExport, kDelete}) EXPECT_FALSE(Enabled(*dialog, id));

  Type(*dialog, kNewName, "abc");
  EXPECT_TRUE(Enabled(*dialog, kNew));
  EXPECT_TRUE(Enabled(*dialog, kImport));
  EXPECT_FALSE(Enabled(*dialog, kEdit));
  Choose(*dialog, kKeymaps, 1);
  for (int id : {kEdit, kOk, kExport, kDelete}) EXPECT_TRUE(Enabled(*dialog, id));
  // The name field takes at most eight characters.
  Type(*dialog, kNewName, "abcdefghijk");
  EXPECT_EQ(TextOf(*dialog, kNewName), "abcdefgh");
}

TEST_F(KeyboardDialogsTest, NewRefusesNamesThatAreNoBaseNameBeforeAnythingIsMade) {
  auto dialog = OpenOptions();
  // A space, a dot, either slash or a bare ".." makes the name unfit as the base name of a file.
  // Import applies the same check as New.
  for (const char* name : {"my keys", "a.b", "a/b", "..", "a\\b"}) {
    Type(*dialog, kNewName, name);
    Click(*dialog, kNew);
    EXPECT_EQ(statusBar.Last(), Message(3002)) << name;
    Click(*dialog, kImport);
    EXPECT_EQ(statusBar.Last(), Message(3002)) << name;
  }
  EXPECT_TRUE(dialog->runs.empty());
  // The refusal comes before the user is asked for a file to import.
  EXPECT_TRUE(Backend().FileDialogs().empty());
  EXPECT_TRUE(std::filesystem::is_empty(config));
  // Asked of the check directly, since New and Import are disabled while the field is empty.
  EXPECT_FALSE(KeyboardOptionsDialog::IsKeymapBaseName(""));

  Type(*dialog, kNewName, "mine");
  Click(*dialog, kNew);
  ASSERT_EQ(dialog->runs.size(), 1u);
  // The binding dialog gets the name as typed, while the list below shows it as Mine.
  EXPECT_EQ(dialog->runs[0], std::make_pair(std::string("mine"), false));
  EXPECT_NE(FindLine(*dialog, kKeymaps, "Mine"), -1);
  EXPECT_EQ(TextOf(*dialog, kNewName), "");
}

TEST_F(KeyboardDialogsTest, TheDefaultKeymapCanBeNeitherEditedNorDeleted) {
  MakeKeymapFile("Work");
  auto dialog = OpenOptions();
  // Row 0 is the default keymap. Its buttons still answer, and the refusal is a status message.
  Choose(*dialog, kKeymaps, 0);
  Click(*dialog, kEdit);
  EXPECT_EQ(statusBar.Last(), Message(3009));
  Click(*dialog, kDelete);
  EXPECT_EQ(statusBar.Last(), Message(3010));
  EXPECT_TRUE(dialog->runs.empty());
  // A double click edits the chosen keymap.
  Choose(*dialog, kKeymaps, FindLine(*dialog, kKeymaps, "Work"), true);
  ASSERT_EQ(dialog->runs.size(), 1u);
  EXPECT_EQ(dialog->runs[0], std::make_pair(std::string("Work"), true));
}

TEST_F(KeyboardDialogsTest, DeletingTheCurrentKeymapSwitchesToTheDefault) {
  MakeKeymapFile("Work");
  options->SetKeymapName("Work");
  // Loads the keymap into the context too, so that deleting the file has to replace the live
  // keymap as well as the configured name.
  ASSERT_TRUE(context->LoadConfiguredKeymap("Work"));
  auto dialog = OpenOptions();
  Choose(*dialog, kKeymaps, FindLine(*dialog, kKeymaps, "Work"));
  Click(*dialog, kDelete);
  EXPECT_FALSE(std::filesystem::exists(config + "Work.BND"));
  EXPECT_EQ(Lines(*dialog, kKeymaps), std::vector<std::string>{"<Default Keymap>"});
  EXPECT_STREQ(options->KeymapName(), "<Default Keymap>");
  EXPECT_EQ(TextOf(*dialog, kCurrent), "<Default Keymap>");
  ASSERT_NE(context->keymap, nullptr);
  // The context has gone back to the default bindings and is not left with those of the deleted
  // file.
  EXPECT_EQ(context->keymap->Table(0).count, kDefaultBindingCount);
}

TEST_F(KeyboardDialogsTest, OkMakesTheChosenKeymapCurrentAndStaysOpenWhenItCannotBeRead) {
  MakeKeymapFile("Work");
  TempFolder::Write(config + "Broken.BND", "not a keymap");
  auto dialog = OpenOptions();
  Choose(*dialog, kKeymaps, FindLine(*dialog, kKeymaps, "Broken"));
  Click(*dialog, kOk);
  // The unreadable file leaves both the dialog and the configured name as they were, so the user
  // can choose another.
  EXPECT_TRUE(win::IsWindowVisible(dialog->Handle()));
  EXPECT_STREQ(options->KeymapName(), "<Default Keymap>");
  // This message comes through the context's frame, so it is looked for there and not on the
  // dialog's status bar.
  EXPECT_EQ(fakeFrame.statusBar.shown.back(), Message(3004));

  Choose(*dialog, kKeymaps, FindLine(*dialog, kKeymaps, "Work"));
  Click(*dialog, kOk);
  EXPECT_EQ(dialog->Result(), 1);
  EXPECT_STREQ(options->KeymapName(), "Work");
  // The keymap in use by the program must be the very object the context owns, not another copy.
  EXPECT_EQ(CurrentKeymap(), context->keymap.get());
}

TEST_F(KeyboardDialogsTest, ExportWritesTheTextFileAndImportMakesAKeymapFromIt) {
  MakeKeymapFile("Work");
  auto dialog = OpenOptions();
  Choose(*dialog, kKeymaps, FindLine(*dialog, kKeymaps, "Work"));
  Click(*dialog, kExport);
  ASSERT_TRUE(std::filesystem::exists(config + "Work.QEX"));
  EXPECT_EQ(statusBar.Last(), TheMessageText().Format(2922, "Work"));

  // Copied under another name and folder, so the import can only get its bindings from the file
  // the dialog returns.
  std::filesystem::copy_file(config + "Work.QEX", temp.File("work.key"));
  // Queued before the click, because the file dialog is answered while the click is being handled.
  Backend().QueueFileAnswer({temp.Path(), {"work.key"}});
  Type(*dialog, kNewName, "COPIED");
  Click(*dialog, kImport);
  ASSERT_EQ(Backend().FileDialogs().size(), 1u);
  EXPECT_EQ(Backend().FileDialogs()[0].title, "Keymap Import File");
  EXPECT_EQ(statusBar.Last(), Message(2920));
  EXPECT_NE(FindLine(*dialog, kKeymaps, "Copied"), -1);
  std::string name = "Copied";
  Keymap imported;
  ASSERT_EQ(LoadKeymap(imported, name), 1);
  // Writing the bindings as text and reading them back keeps their number.
  EXPECT_EQ(imported.Table(0).count, kDefaultBindingCount);

  // A cancelled file dialog makes nothing.
  Type(*dialog, kNewName, "none");
  // No answer is queued any more, which counts as cancelling.
  Click(*dialog, kImport);
  EXPECT_FALSE(std::filesystem::exists(config + "None.BND"));
}

TEST_F(KeyboardDialogsTest, ANewKeymapStartsFromTheDefaultsOnYesAndUpdateWritesIt) {
  // The question comes up while the dialog opens, so the answer has to be waiting already.
  Backend().QueueAnswer(win::IDYES);
  {
    auto dialog = OpenBinding("Fresh", false);
    ASSERT_EQ(Backend().Boxes().size(), 1u);
    EXPECT_EQ(Backend().Boxes()[0].text, Message(3011));
    EXPECT_EQ(Backend().Boxes()[0].caption, "Vexa");
    EXPECT_EQ(dialog->HelpId(), 67);
    EXPECT_EQ(dialog->Text(), "New Keymap");
    EXPECT_TRUE(Checked(*dialog, kAllowCua));
    EXPECT_EQ(dialog->EditedKeymap().Table(0).count, kDefaultBindingCount);
    EXPECT_EQ(Lines(*dialog, kFunctions).size(), 355u);
    // The box starts checked, so one click turns it off; the saved file must then hold 0.
    Click(*dialog, kAllowCua);
    PickKey(*dialog, "VK_F12", false, false, false);
    PickFunction(*dialog, "FileNew");
    Click(*dialog, kUpdate);
    EXPECT_EQ(dialog->Result(), 1);
  }
  std::string name = "Fresh";
  Keymap saved;
  ASSERT_EQ(LoadKeymap(saved, name), 1);
  EXPECT_EQ(saved.allowCuaMarking, 0);
  // One more than the defaults shows that plain F12 was free and that the new binding replaced
  // nothing.
  EXPECT_EQ(saved.Table(0).count, kDefaultBindingCount + 1);
  EXPECT_EQ(saved.LookupInTable(0, 0, win::VK_F12, 0), cmd::FileNew);

  // No: an empty keymap, unchanged, so Update writes nothing.
  Backend().QueueAnswer(win::IDNO);
  auto empty = OpenBinding("Empty", false);
  // The answer No gives a keymap without even the table for keys that have no prefix.
  EXPECT_EQ(empty->EditedKeymap().tableCount, 0);
  Click(*empty, kUpdate);
  EXPECT_FALSE(std::filesystem::exists(config + "Empty.BND"));
}

TEST_F(KeyboardDialogsTest, BindingLooksUpBindsRemovesAndCancelKeepsTheFile) {
  MakeKeymapFile("Work");
  // The bytes before editing. Bindings change only the dialog's copy, so after Cancel the file
  // must still equal them.
  const std::string before = TempFolder::Read(config + "Work.BND");
  auto dialog = OpenBinding("Work", true);
  EXPECT_EQ(dialog->HelpId(), 68);
  EXPECT_EQ(dialog->Text(), "Edit Keymap");

  // A command chosen before any key.
  PickFunction(*dialog, "FileNew");
  EXPECT_EQ(statusBar.Last(), Message(3008));

  PickKey(*dialog, "VK_F1", false, true, false);
  EXPECT_EQ(statusBar.Last(), Message(3017));
  // Ctrl+F1 is a default binding, so picking the key moves the command list to its command instead
  // of binding anything.
  EXPECT_EQ(Selected(*dialog, kFunctions), FindLine(*dialog, kFunctions, "HelpQuickHelp"));

  PickKey(*dialog, "VK_F7", false, true, true);
  EXPECT_EQ(statusBar.Last(), Message(3018));
  // A key without a binding clears the selection, so the command of the previous key does not seem
  // to belong to it.
  EXPECT_EQ(Selected(*dialog, kFunctions), -1);
  PickFunction(*dialog, "FileNew");
  EXPECT_EQ(statusBar.Last(), TheMessageText().Format(3005, "FileNew"));
  EXPECT_EQ(dialog->EditedKeymap().LookupInTable(0, 0, win::VK_F7, kCtrlModifier | kAltModifier),
            cmd::FileNew);

  Click(*dialog, kRemove);
  EXPECT_EQ(statusBar.Last(), Message(3006));
  // With the binding gone the lookup gives 2000 in place of a command.
  EXPECT_EQ(dialog->EditedKeymap().LookupInTable(0, 0, win::VK_F7, kCtrlModifier | kAltModifier),
            2000);
  // Removing also forgets the picked key, so a second Remove gets the same refusal as choosing a
  // command with no key.
  EXPECT_FALSE(dialog->KeyDefined());
  Click(*dialog, kRemove);
  EXPECT_EQ(statusBar.Last(), Message(3008));

  win::SendMessageA(dialog->Handle(), win::WM_COMMAND, win::IDCANCEL, 0);
  EXPECT_EQ(dialog->Result(), 0);
  EXPECT_EQ(TempFolder::Read(config + "Work.BND"), before);
}

TEST_F(KeyboardDialogsTest, APrefixWhoseKeyIsBoundWithoutPrefixIsRefused) {
  TempFolder::Write(config + "prefix.dat", "CtrlK 75 2\n");
  // Loaded again now that the file exists, and before the dialog opens, so that the new prefix is
  // in its list.
  ThePrefixKeyList().LoadFrom(config);
  MakeKeymapFile("Work");
  auto dialog = OpenBinding("Work", true);
  // Ctrl+K is bound without prefix first.
  PickKey(*dialog, "VK_K", false, true, false);
  PickFunction(*dialog, "FileOpen");
  // Proves that the conflict is in place; without it the refusal below would test nothing.
  ASSERT_EQ(dialog->EditedKeymap().LookupInTable(0, 0, 'K', kCtrlModifier), cmd::FileOpen);

  const win::HWND prefix = Item(*dialog, kPrefix);
  // Row 1 is the CtrlK prefix written above. Changing the prefix also drops the key picked before,
  // so VK_S has to be picked afterwards.
  win::SendMessageA(prefix, win::CB_SETCURSEL, 1, 0);
  win::SendMessageA(dialog->Handle(), win::WM_COMMAND, win::MAKEWPARAM(kPrefix, win::CBN_SELCHANGE),
                    reinterpret_cast<win::LPARAM>(prefix));
  EXPECT_FALSE(dialog->KeyDefined());
  PickKey(*dialog, "VK_S", false, false, false);
  PickFunction(*dialog, "FileSave");
  EXPECT_EQ(statusBar.Last(), Message(2934));
  // Ctrl+K cannot both run a command and start a sequence, so the refusal must not leave even an
  // empty table for the prefix.
  EXPECT_EQ(dialog->EditedKeymap().FindTable('K', kCtrlModifier), nullptr);
}

TEST_F(KeyboardDialogsTest, AFullTableIsReportedAndNeverSaidToBeBound) {
  std::vector<KeyBinding> bindings;
  // Gives each binding a different key and modifier pair, so each takes a slot: i = 0 is key 1
  // with modifier 0, i = 1 is key 1 with modifier 1, and i = 2 is key 2 with modifier 0.
  for (int i = 0; i < KeyTable::kMaxBindings; ++i)
    bindings.push_back(
        {static_cast<std::uint16_t>(1 + i / 2), static_cast<std::uint16_t>(i % 2), cmd::FileNew});
  Keymap full(bindings.data(), static_cast<int>(bindings.size()));
  std::string name = "Full";
  ASSERT_TRUE(SaveKeymap(full, name));
  auto dialog = OpenBinding("Full", true);
  PickKey(*dialog, "VK_F2", false, false, true);
  PickFunction(*dialog, "FileSave");
  EXPECT_EQ(statusBar.Last(), Message(3007));
  // Looks through the whole history, since a message claiming success could have been shown just
  // before the error.
  for (const std::string& shown : statusBar.shown)
    EXPECT_NE(shown, TheMessageText().Format(3005, "FileSave"));
  // A binding that did not fit must not mark the keymap as changed.
  EXPECT_FALSE(dialog->Changed());
}

TEST_F(KeyboardDialogsTest, KeysPressedInTheKeyListAreCapturedOnceEscapeIncluded) {
  MakeKeymapFile("Work");
  auto dialog = OpenBinding("Work", true);
  // The key hook exists only while the key list has the focus, so without this the keys would go
  // through normal dialog handling.
  win::SetFocus(Item(*dialog, kKeyCode));
  ASSERT_TRUE(KeyCaptureCombo::HookInstalled());
  // Ctrl goes down first and stays down, so the capture of F1 also checks the Ctrl box.
  PressKeys(*dialog, {{win::VK_CONTROL, true}, {win::VK_F1, true}});
  EXPECT_EQ(SelectedKeyName(*dialog), "VK_F1");
  EXPECT_TRUE(Checked(*dialog, kControl));
  EXPECT_FALSE(Checked(*dialog, kShift));
  EXPECT_EQ(Selected(*dialog, kFunctions), FindLine(*dialog, kFunctions, "HelpQuickHelp"));
  const std::size_t shown = statusBar.shown.size();
  // No release came in between, so these count as repeats of the same press. A new lookup would
  // add to the status messages.
  PressKeys(*dialog, {{win::VK_F1, true}, {win::VK_F1, true}});  // held down: repeats
  EXPECT_EQ(statusBar.shown.size(), shown);
  // Releases both keys, or Ctrl would still count as held when Escape is captured.
  PressKeys(*dialog, {{win::VK_F1, false}, {win::VK_CONTROL, false}});

  // Escape would normally cancel a dialog. Here it is taken as the key to bind, so the dialog has
  // to stay visible.
  PressKeys(*dialog, {{win::VK_ESCAPE, true}, {win::VK_ESCAPE, false}});
  EXPECT_EQ(SelectedKeyName(*dialog), "VK_ESCAPE");
  EXPECT_FALSE(Checked(*dialog, kControl));
  EXPECT_TRUE(win::IsWindowVisible(dialog->Handle()));
  EXPECT_EQ(Selected(*dialog, kFunctions), FindLine(*dialog, kFunctions, "MarkHide"));

  win::SetFocus(Item(*dialog, kFunctions));
  // Moving the focus away removes the hook, so keys typed elsewhere are not captured.
  EXPECT_FALSE(KeyCaptureCombo::HookInstalled());
}

}  // namespace
