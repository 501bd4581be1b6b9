// A command context against a document with no edit window: a recording frame window whose
// WM_COMMANDs go to the dispatcher, a pane of a plain window over a TextDocument, the
// program's string tables and a program in a private folder.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/context/ContextSeams.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/binding/ContextPane.h"
#include "platform/win/Gui.h"
#include "platform/win/backend/NullBackend.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/resources/Resources.h"
#include "platform/win/window/WindowObject.h"
#include "resources/ProgramResources.h"
#include "tests/editor/commands/ContextFakes.h"
#include "tests/editor/document/text/DocumentFixture.h"
#include "tests/platform/win/TempFolder.h"

class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::InstallProgramResources("vexa32", error)) << error;
    // Kept before the variable is overwritten; hadConfig_ tells an unset variable from an empty
    // one, so TearDown can put back either state.
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = old, hadConfig_ = true;
    setenv("XDG_CONFIG_HOME", temp_.File("config").c_str(), 1);
    // Windows, queued messages, key state and typed characters are held outside the fixture
    // object, so whatever an earlier test left is cleared before this one builds its own.
    ResetWindows();
    win::TheNullBackend().Clear();
    win::TheNullBackend().SetWaveOutDeviceCount(1);
    Commands().clear();
    InstallTextSettings(&settings_);
    std::filesystem::create_directories(temp_.File("prog"));
    options_ = std::make_unique<EditorOptions>(temp_.File("prog") + "/vexa32");
    std::filesystem::create_directories(options_->Folder(EditorOptions::kConfigFolder)->Text());

    win::WNDCLASSA frameClass;
    frameClass.lpfnWndProc = &FrameProc;
    frameClass.lpszClassName = "TestFrame";
    win::RegisterClassA(&frameClass);
    win::WNDCLASSA paneClass;
    paneClass.lpfnWndProc = &PaneProc;
    paneClass.lpszClassName = "TestPane";
    win::RegisterClassA(&paneClass);
    frame_.window = win::CreateWindowExA(0, "TestFrame", "Vexa", win::WS_OVERLAPPEDWINDOW, 0, 0,
                                         400, 300, nullptr, nullptr, nullptr, nullptr);
    pane_.window = win::CreateWindowExA(0, "TestPane", "", win::WS_CHILD | win::WS_VISIBLE, 0, 0,
                                        300, 200, frame_.window, nullptr, nullptr, nullptr);
    document_.SetTextPresent(true);
    // Three short lines give each test the same text; every line is handed over to the document
    // and told which document it is in.
    for (const char* text : {"first line", "second line", "third"})
      document_.Lines().AppendLine(std::make_unique<TextLine>(text, &document_));
    pane_.document = &document_;
    // Built last, once the frame has its window and the pane its document.
    context_ = std::make_unique<CommandContext>(&frame_);
  }
  void TearDown() override {
    // The context goes first, while the frame, pane and document behind it still exist, and the
    // windows follow. The text settings are withdrawn before the fixture's own settings_ object
    // ends.
    context_.reset();
    ResetWindows();
    InstallTextSettings(nullptr);
    options_.reset();
    win::InstallResources({});
    win::TheNullBackend().Clear();
    if (hadConfig_)
      setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  static void ResetWindows() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
    win::detail::ResetKeyState();
    PaneCharacters().clear();
  }

  // The ids the frame received, in order; each then ran through the dispatcher.
  static std::vector<int>& Commands() {
    // Static because a window procedure is a plain function with no fixture object to reach; hence
    // SetUp has to empty it for each test.
    static std::vector<int> ids;
    return ids;
  }
  static std::string& PaneCharacters() {
    static std::string typed;
    return typed;
  }

  static win::LRESULT FrameProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                win::LPARAM lParam) {
    if (message == win::WM_COMMAND) {
      // Recorded before the dispatch, so nested commands keep their order and a command sent with
      // no context is still seen.
      Commands().push_back(win::LOWORD(wParam));
      if (CommandContext* context = CurrentCommandContext())
        return context->DispatchCommand(wParam);
      return 0;
    }
    return win::DefWindowProcA(hwnd, message, wParam, lParam);
  }
  static win::LRESULT PaneProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                               win::LPARAM lParam) {
    // Each character is noted and then still gets the default handling.
    if (message == win::WM_CHAR) PaneCharacters() += static_cast<char>(wParam);
    return win::DefWindowProcA(hwnd, message, wParam, lParam);
  }

  // Members end in reverse order, so the folder outlives whatever was built in it, and context_
  // goes before the document, the pane and the frame.
  TempFolder temp_;
  std::string savedConfig_;
  bool hadConfig_ = false;
  TestSettings settings_;
  std::unique_ptr<EditorOptions> options_;
  FakeFrame frame_;
  FakePane pane_;
  TextDocument document_;
  std::unique_ptr<CommandContext> context_;
};
