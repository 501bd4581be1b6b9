// The editor's dialogs with no display: a command context over a document (the commands'
// fixture), an application object, a kit frame as the owner, and a DialogFrame stand-in that
// hands the dialogs the document, the search engine and the status bar. Modal dialogs are
// driven by steps: each step runs inside the dialog's loop, posts its keys, then the next step.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "platform/kit/Application.h"
#include "platform/kit/Frame.h"
#include "platform/win/input/InputEvents.h"
#include "tests/editor/commands/handlers/HandlerFixture.h"

class TestDialogFrame : public DialogFrame {
 public:
  kit::Window* DialogOwner() override { return owner; }
  MainStatusBar* StatusBar() override { return statusBar; }
  SearchEngine* Searcher() override { return engine; }
  SearchWindow* ActiveSearchWindow() override { return documentActive ? &host : nullptr; }
  ContextPane* ActiveDocumentPane() override { return documentActive ? pane : nullptr; }
  CommandContext* DialogContext() override { return context; }
  EditorClipboard* Clipboard() override { return clipboard; }
  DocumentTypeTable* DocumentTypes() override { return table; }

  kit::Window* owner = nullptr;
  MainStatusBar* statusBar = nullptr;
  SearchEngine* engine = nullptr;
  FakeSearchHost host;
  ContextPane* pane = nullptr;
  CommandContext* context = nullptr;
  EditorClipboard* clipboard = nullptr;
  DocumentTypeTable* table = nullptr;
  bool documentActive = true;  // false: another kind of window is the active child
};

class DialogsTest : public HandlerTest {
 protected:
  static constexpr win::UINT kStep = win::WM_USER + 0x100;

  void SetUp() override {
    HandlerTest::SetUp();
    app_ = std::make_unique<kit::Application>(nullptr, nullptr, "", win::SW_SHOWNORMAL);
    owner_ = std::make_unique<kit::Frame>(nullptr, win::WS_OVERLAPPEDWINDOW, "Vexa");
    owner_->Move(40, 30, 700, 500);
    app_->SetMainWindow(owner_.get());
    owner_->Bind(kStep, &steps_, &Steps::On);
    dialogs_.owner = owner_.get();
    dialogs_.statusBar = &frame_.statusBar;
    dialogs_.engine = &engine_;
    dialogs_.host.document = &doc_;
    dialogs_.pane = &pane_;
    dialogs_.context = context_.get();
  }
  void TearDown() override {
    owner_.reset();
    app_.reset();
    HandlerTest::TearDown();
  }

  // Runs the steps inside the next modal run; each sees the active dialog.
  void Script(std::vector<std::function<void(win::HWND)>> steps) {
    steps_.steps = std::move(steps);
    win::PostMessageA(owner_->Handle(), kStep, 0, 0);
  }
  static win::HWND Item(win::HWND dialog, int id) { return win::GetDlgItem(dialog, id); }
  // A click as the button reports it to its dialog.
  static void Click(win::HWND dialog, int id) {
    win::SendMessageA(Item(dialog, id), win::BM_CLICK, 0, 0);
  }
  static bool Checked(win::HWND dialog, int id) {
    return win::SendMessageA(Item(dialog, id), win::BM_GETCHECK, 0, 0) == win::BST_CHECKED;
  }
  static bool Enabled(win::HWND dialog, int id) { return win::IsWindowEnabled(Item(dialog, id)); }
  static std::string TextOf(win::HWND dialog, int id) {
    char text[300] = "";
    win::GetWindowTextA(Item(dialog, id), text, sizeof text);
    return text;
  }
  // Keys typed into the control, which gets the focus first.
  static void TypeInto(win::HWND dialog, int id, const char* text) {
    win::SetFocus(Item(dialog, id));
    for (const char* p = text; *p; ++p) Key(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p, *p);
  }
  static void Key(int vk, int typed = -1) {
    win::input::KeyEvent down{vk, true};
    down.typed = typed;
    win::input::PostKey(down);
    win::input::PostKey(win::input::KeyEvent{vk, false});
  }
  // Replaces the whole text of an edit, as selecting it all and typing over it does.
  static void Retype(win::HWND dialog, int id, const char* text) {
    win::SendMessageA(Item(dialog, id), win::EM_SETSEL, 0, -1);
    TypeInto(dialog, id, text);
    if (!*text) Key(win::VK_DELETE);
  }
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      const win::HWND dialog = kit::Application::ActiveDialog();
      if (dialog && win::IsDialogMessageA(dialog, &msg)) continue;
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  std::string IniValue(const char* section, const char* key) const {
    return options_->Ini().ReadString(section, key, "");
  }

  struct Steps : kit::EventHandler {
    std::vector<std::function<void(win::HWND)>> steps;
    win::LRESULT On(const kit::Event& e) {
      const std::size_t i = e.wParam;
      if (i < steps.size()) {
        steps[i](kit::Application::ActiveDialog());
        win::PostMessageA(e.hwnd, kStep, i + 1, 0);
      }
      return 1;
    }
  };

  FakeSearchFrame searchFrame_;
  SearchEngine engine_{&searchFrame_, nullptr};
  std::unique_ptr<kit::Application> app_;
  std::unique_ptr<kit::Frame> owner_;
  Steps steps_;
  TestDialogFrame dialogs_;
};
