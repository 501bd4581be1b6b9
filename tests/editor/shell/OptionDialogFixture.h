// The world of an option dialog with no display: the program's resources, an options object
// with its qConfig folder in a scratch folder, an application with a main frame as the owner,
// a status bar that keeps what it showed, and the no-display backend's message boxes. The
// helpers make the messages a user's clicks, typing and list choices make.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/MainStatusBar.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "resources/ProgramResources.h"
#include "tests/platform/win/TempFolder.h"

class ShownStatusBar : public MainStatusBar {
 public:
  std::vector<std::string> shown;
  // The last text shown, and the next report may show again (a held error is let go).
  std::string Last() {
    keepMessage = 0;
    return shown.empty() ? std::string() : shown.back();
  }

 protected:
  void ShowMessageText(const std::string& text) override { shown.push_back(text); }
};

class OptionDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    std::filesystem::create_directories(temp.File("prog"));
    options = std::make_unique<EditorOptions>(temp.File("prog") + "/vexa32");
    config = options->Folder(EditorOptions::kConfigFolder)->Text();
    std::filesystem::create_directories(config);
    app = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    frame = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    frame->Move(100, 50, 700, 500);
    app->SetMainWindow(frame.get());
    win::TheNullBackend().Clear();
  }
  void TearDown() override {
    frame.reset();
    app.reset();
    options.reset();
    Reset();
    win::TheNullBackend().Clear();
    win::InstallResources({});
  }
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
  }
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  static win::HWND Item(const kit::Window& dialog, int id) {
    return win::GetDlgItem(dialog.Handle(), id);
  }
  static void Click(const kit::Window& dialog, int id) {
    win::SendMessageA(Item(dialog, id), win::BM_CLICK, 0, 0);
  }
  static bool Checked(const kit::Window& dialog, int id) {
    return static_cast<win::WPARAM>(win::SendMessageA(Item(dialog, id), win::BM_GETCHECK, 0, 0)) ==
           win::BST_CHECKED;
  }
  static bool Enabled(const kit::Window& dialog, int id) {
    return win::IsWindowEnabled(Item(dialog, id)) != 0;
  }
  // Types the text into the edit as the keyboard would, after emptying it.
  static void Type(const kit::Window& dialog, int id, const std::string& text) {
    const win::HWND edit = Item(dialog, id);
    win::SetWindowTextA(edit, "");
    for (char c : text)
      win::SendMessageA(edit, win::WM_CHAR, static_cast<win::WPARAM>(static_cast<unsigned char>(c)),
                        1);
  }
  static std::string TextOf(const kit::Window& dialog, int id) {
    char text[1100] = "";
    win::GetWindowTextA(Item(dialog, id), text, sizeof text);
    return text;
  }
  // Chooses a list line as a click on it does: the selection and its notification.
  static void Choose(const kit::Window& dialog, int id, int index, bool doubleClick = false) {
    const win::HWND list = Item(dialog, id);
    win::SendMessageA(list, win::LB_SETCURSEL, static_cast<win::WPARAM>(index), 0);
    const win::WORD code = doubleClick ? win::LBN_DBLCLK : win::LBN_SELCHANGE;
    win::SendMessageA(dialog.Handle(), win::WM_COMMAND,
                      win::MAKEWPARAM(static_cast<win::WORD>(id), code),
                      reinterpret_cast<win::LPARAM>(list));
  }
  static int FindLine(const kit::Window& dialog, int id, const std::string& text) {
    const win::HWND list = Item(dialog, id);
    const int count = static_cast<int>(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char line[1100] = "";
      win::SendMessageA(list, win::LB_GETTEXT, static_cast<win::WPARAM>(i),
                        reinterpret_cast<win::LPARAM>(line));
      if (text == line) return i;
    }
    return -1;
  }
  static std::vector<std::string> Lines(const kit::Window& dialog, int id) {
    const win::HWND list = Item(dialog, id);
    std::vector<std::string> lines;
    const int count = static_cast<int>(win::SendMessageA(list, win::LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char line[1100] = "";
      win::SendMessageA(list, win::LB_GETTEXT, static_cast<win::WPARAM>(i),
                        reinterpret_cast<win::LPARAM>(line));
      lines.emplace_back(line);
    }
    return lines;
  }
  static int Selected(const kit::Window& dialog, int id) {
    return static_cast<int>(win::SendMessageA(Item(dialog, id), win::LB_GETCURSEL, 0, 0));
  }
  static win::NullBackend& Backend() { return win::TheNullBackend(); }

  TempFolder temp;
  std::string config;
  std::unique_ptr<EditorOptions> options;
  std::unique_ptr<kit::Application> app;
  std::unique_ptr<kit::Frame> frame;
  ShownStatusBar statusBar;
};
