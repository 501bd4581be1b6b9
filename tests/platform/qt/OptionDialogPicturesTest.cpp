// Pictures of the keyboard, template and extension dialogs as a user sees them, presented
// offscreen over a configuration with a keymap, template sets and profiles.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/automation/templates/EditTemplateDialog.h"
#include "editor/automation/templates/TemplateOptionsDialog.h"
#include "editor/automation/templates/TemplateSetList.h"
#include "editor/document/doctypes/DocumentType.h"
#include "editor/document/doctypes/ProfilePath.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/extensions/EditExtensionDialog.h"
#include "editor/shell/extensions/ExtensionOptionsDialog.h"
#include "editor/shell/keyboard/KeyBindingDialog.h"
#include "editor/shell/keyboard/KeyboardOptionsDialog.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/keymaps/DefaultKeymap.h"
#include "editor/view/keymaps/KeymapFiles.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/WindowPicture.h"
#include "platform/win/Gui.h"
#include "platform/win/resources/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

namespace {

// Falls back to the current directory when VEXA_BIN_DIR is not set.
std::string PicturePath(const char* name) {
  const char* dir = std::getenv("VEXA_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

// Gives the dialogs the status bar they ask for while dropping the message text.
class SilentBar : public MainStatusBar {
 protected:
  void ShowMessageText(const std::string&) override {}
};

class OptionDialogPicturesTest : public testing::Test {
 protected:
  // The order counts: resources come first for the dialogs built later, and the options are rooted
  // in the temporary folder, so the files belong to this test. The configuration folder is created
  // from the options' own answer, then the platform, the application and the main window follow.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    std::filesystem::create_directories(temp.File("prog"));
    options = std::make_unique<EditorOptions>(temp.File("prog") + "/vexa32");
    std::filesystem::create_directories(options->Folder(EditorOptions::kConfigFolder)->Text());
    platform = std::make_unique<qt::QtPlatform>();
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    frame->Move(20, 20, 700, 520);
    frame->Show();
    app->SetMainWindow(frame.get());
  }
  // Goes from the frame back to the options, so nothing outlives what it was built on. The empty
  // resource set at the end keeps the program's resources from reaching later tests.
  void TearDown() override {
    frame.reset();
    app.reset();
    platform.reset();
    options.reset();
    win::InstallResources({});
  }
  // Alternates between the two queues for five rounds, because handling a Windows message can
  // cause Qt events and the other way round. PeekMessageA does not wait, so an empty queue just
  // ends the inner loop.
  static void Settle() {
    for (int i = 0; i < 5; ++i) {
      win::MSG msg;
      while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
        win::TranslateMessage(&msg);
        win::DispatchMessageA(&msg);
      }
      QApplication::processEvents();
    }
  }
  // A list line chosen as a click chooses it.
  static void Choose(kit::Dialog& dialog, int id, int line) {
    const win::HWND list = win::GetDlgItem(dialog.Handle(), id);
    // LB_SETCURSEL moves the selection without telling the parent. The LBN_SELCHANGE sent next
    // stands in for that notice, so the dialog can react as it would to a click.
    win::SendMessageA(list, win::LB_SETCURSEL, static_cast<win::WPARAM>(line), 0);
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND,
                      win::MAKEWPARAM(static_cast<win::WORD>(id), win::LBN_SELCHANGE),
                      reinterpret_cast<win::LPARAM>(list));
  }
  static void Picture(kit::Dialog& dialog, const char* name) {
    // Modeless, so the call returns and the test itself can run the queues before it takes the
    // picture.
    dialog.ShowModeless();
    Settle();
    EXPECT_TRUE(qt::SaveWindowPicture(dialog.Handle(), PicturePath(name).c_str())) << name;
  }

  // Declared first and so destroyed last, after the members that may use its files.
  TempFolder temp;
  std::unique_ptr<EditorOptions> options;
  std::unique_ptr<qt::QtPlatform> platform;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> frame;
  SilentBar bar;
};

TEST_F(OptionDialogPicturesTest, KeyboardDialogs) {
  std::unique_ptr<Keymap> keymap = MakeDefaultKeymap();
  std::string name = "Brief";
  // The keymap is saved and its name set in the options before a dialog is built, so both are in
  // place when the dialogs start.
  ASSERT_TRUE(SaveKeymap(*keymap, name));
  options->SetKeymapName("Brief");
  {
    // The inner block destroys this dialog before the next one is made, so each picture is taken
    // with one dialog alive.
    KeyboardOptionsDialog dialog(frame.get(), &bar, nullptr);
    Choose(dialog, 3101, 1);
    win::SetWindowTextA(win::GetDlgItem(dialog.Handle(), 3103), "mykeys");
    Picture(dialog, "vexa_keyboard_options.png");
  }
  KeyBindingDialog binding(frame.get(), &bar, "Brief", true);
  const win::HWND keys = win::GetDlgItem(binding.Handle(), 3210);
  win::SendMessageA(keys, win::CB_SETCURSEL, 60, 0);
  Picture(binding, "vexa_key_binding.png");
}

TEST_F(OptionDialogPicturesTest, TemplateDialogs) {
  TemplateSet cpp(&bar, false);
  std::strcpy(cpp.szSetName, "CPP");
  std::strcpy(cpp.szDescription, "C++ sources");
  TemplateRecord record;
  const char* templates[][2] = {
      {"if", "if () {\\n}"}, {"for", "for (;;) {\\n}"}, {"while", "while () {\\n}"}};
  // The count is set before the records, which are then stored at positions 0 to 2.
  cpp.SetCount(3);
  for (int i = 0; i < 3; ++i) {
    // Starts each record afresh, so no field of the previous one carries over.
    record = TemplateRecord();
    std::strcpy(record.szKeyword, templates[i][0]);
    // The length is stored beside the text and must match it: 2 for "if", 3 for "for", 5 for
    // "while".
    record.sKeywordLength = static_cast<std::uint16_t>(std::strlen(templates[i][0]));
    // The body holds a backslash followed by the letter n, not a line break, as the source doubles
    // the backslash.
    std::strcpy(record.szBody, templates[i][1]);
    cpp.SetRecord(record, i);
  }
  // Saved before the list below is made: the list receives only the bar, so the file is how it can
  // come to know the set.
  ASSERT_TRUE(cpp.Save(TemplateFileName("CPP")));
  TemplateSetList sets(&bar);
  {
    TemplateOptionsDialog dialog(frame.get(), sets, &bar);
    Choose(dialog, 3502, 1);
    Picture(dialog, "vexa_template_options.png");
  }
  EditTemplateDialog editor(frame.get(), *sets.FindByExtension("CPP"), &bar);
  Picture(editor, "vexa_edit_template.png");
}

TEST_F(OptionDialogPicturesTest, ExtensionDialogs) {
  const char* profiles[][2] = {{"C", "C and C++ sources"}, {"PAS", "Pascal"}, {"ASM", "Assembler"}};
  for (const auto& [extension, description] : profiles) {
    DocumentType type(true);
    type.SetExtension(extension);
    type.SetDescription(description);
    type.SetDelimiters("()[]{}<>=+-*/%!&|^~?:;,.");
    type.SetLineComment("//");
    type.SetCommentStart("/*");
    type.SetCommentEnd("*/");
    // Save answers zero on failure, and the test stops there, since the dialog is built after
    // these profiles are written.
    ASSERT_NE(type.Save(ProfilePath(extension).c_str()), 0);
  }
  ExtensionOptionsDialog dialog(frame.get(), &bar, nullptr);
  Choose(dialog, 2502, 1);
  Picture(dialog, "vexa_extension_options.png");
  // The editor works on a record taken from the first dialog, so that dialog has to stay alive. It
  // does, being declared earlier in the same scope and destroyed later.
  NewExtensionDialog editor(frame.get(), *dialog.Records().front(), &bar);
  Picture(editor, "vexa_edit_extension.png");
}

}  // namespace
