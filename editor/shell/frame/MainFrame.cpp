#include "editor/shell/frame/MainFrame.h"

#include <utility>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/FrameCommands.h"
#include "editor/shell/frame/FrameStatusBar.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

namespace {

MainFrame* theFrame = nullptr;

win::HMENU LoadMenuResource(int id) {
  return win::LoadMenuA(
      kit::Application::Current() ? kit::Application::Current()->Instance() : nullptr,
      win::MAKEINTRESOURCEA(id));
}

// The window menu of the MDI client: the first pop-up of menu 81.
win::HMENU WindowMenuPopup() {
  win::HMENU menu = LoadMenuResource(MainFrame::kWindowMenu);
  return menu ? win::GetSubMenu(menu, 0) : nullptr;
}

}  // namespace

MainFrame* MainFrame::Instance() { return theFrame; }

MainFrame::MainFrame(const char* caption, int showCommand, std::vector<std::string> arguments)
    : kit::MdiFrame(caption, WindowMenuPopup(), kFirstChildId),
      arguments_(std::move(arguments)),
      startShowCommand_(showCommand) {
  theFrame = this;
  options_ = std::make_unique<EditorOptions>();
  BuildMenus();
  statusBar_ = new FrameStatusBar(this);
  statusBar_->SetDeleteWithWindow(true);
  statusBar_->Bind(win::WM_DESTROY, this, &MainFrame::OnStatusBarGone);
  if (!options_->statusBar) statusBar_->Show(win::SW_HIDE);
  context_ = std::make_unique<CommandContext>(this);
  InstallFrameCommands();
  clipboard_ = std::make_unique<EditorClipboard>(Handle());
  documentTypes_ = std::make_unique<DocumentTypeTable>();
  Bind(win::WM_INITMENUPOPUP, this, &MainFrame::OnInitMenuPopup);
  closing_ = 0;
  if (kit::Application* app = kit::Application::Current()) {
    app->AddIdleHandler(this, &MainFrame::WaitIdle);
    app->AddIdleHandler(this, &MainFrame::DocumentIdle);
    app->SetMainWindow(this);
  }
  RestoreFramePlacement();
  LoadRecentFiles();
  if (ReadStartupFiles() > 0 && showState_ == 2) showState_ = 3;
  options_->RestoreLastDirectory();
  Show(showState_ == 3 ? win::SW_SHOWMAXIMIZED
                       : (showState_ == 2 ? win::SW_SHOWMINIMIZED : win::SW_SHOWNORMAL));
}

MainFrame::~MainFrame() {
  PumpMessages();
  if (kit::Application* app = kit::Application::Current()) {
    app->RemoveIdleHandler(this, &MainFrame::DocumentIdle);
    app->RemoveIdleHandler(this, &MainFrame::WaitIdle);
  }
  SaveFramePlacement();
  SaveRecentFiles();
  context_.reset();
  documentTypes_.reset();
  clipboard_.reset();
  // The options write the INI file back last.
  options_.reset();
  theFrame = nullptr;
}

void MainFrame::BuildMenus() {
  win::HMENU bar = LoadMenuResource(kMenuBar);
  if (bar == nullptr) bar = win::CreateMenu();
  if (win::HMENU window = WindowMenu())
    win::AppendMenuA(bar, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(window), "&Window");
  if (win::HMENU help = LoadMenuResource(kHelpMenu))
    win::AppendMenuA(bar, win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(win::GetSubMenu(help, 0)),
                     "&Help");
  SetMenu(bar);
}

MainStatusBar* MainFrame::StatusBar() { return statusBar_; }

win::LRESULT MainFrame::OnStatusBarGone(const kit::Event&) {
  // Nothing reports to a bar that is gone.
  statusBar_ = nullptr;
  if (context_) context_->statusBar = nullptr;
  return 0;
}

void MainFrame::UpdateStatusBarVisibility() {
  if (statusBar_) statusBar_->Show(options_->statusBar ? win::SW_SHOW : win::SW_HIDE);
}

int MainFrame::OnClose() {
  closing_ = 1;
  if (!CloseAllWindows(1)) {
    closing_ = 0;
    return 1;
  }
  PumpMessages();
  win::PostQuitMessage(0);
  // The window stays until the frame is destroyed after the loop, so that its placement is
  // still there to be saved.
  return 1;
}

int MainFrame::OnCommand(int id) {
  const CommandEntry* row = CommandRow(id);
  if (context_ && row != nullptr && row->handler != nullptr) {
    context_->DispatchCommand(static_cast<win::WPARAM>(id));
    return 1;
  }
  return kit::MdiFrame::OnCommand(id);
}

void MainFrame::PumpMessages() {
  win::MSG msg;
  while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) {
    if (msg.message == win::WM_QUIT) return;
    win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE);
    if (win::HWND client = Client(); client && win::TranslateMDISysAccel(client, &msg)) continue;
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
}

void MainFrame::DocumentIdle() {
  for (DocumentWindow* window : DocumentWindows()) window->UpdateCaption();
}

void MainFrame::WaitIdle() {
  if (closing_ == 0) win::WaitMessage();
}

std::vector<ContextFrame::Child> MainFrame::Children() const {
  std::vector<Child> children;
  for (win::HWND child : kit::MdiFrame::Children())
    children.push_back({child, GetWindowKind(child)});
  return children;
}

std::vector<DocumentWindow*> MainFrame::DocumentWindows() const {
  std::vector<DocumentWindow*> windows;
  for (win::HWND child : kit::MdiFrame::Children()) {
    if (GetWindowKind(child) != WindowKind::kDocument) continue;
    if (auto* window = dynamic_cast<DocumentWindow*>(kit::Window::FromHandle(child)))
      windows.push_back(window);
  }
  return windows;
}

DocumentWindow* MainFrame::ActiveDocumentWindow() const {
  return dynamic_cast<DocumentWindow*>(ActiveChild());
}

bool MainFrame::IsChildMaximized() const {
  bool maximized = false;
  return ActiveChildHandle(&maximized) != nullptr && maximized;
}

// PaneCommands: the pane's requests go to the command context.
void MainFrame::SelectPane(ContextPane* pane) {
  if (context_) context_->SelectPane(pane);
}

void MainFrame::ShowCursorPosition(win::HWND window, int line, int column) {
  if (context_) context_->ShowCursorPosition(window, line, column);
}

int MainFrame::InsertTypedChar(int character, int modifiers) {
  return context_ ? context_->InsertTypedChar(character, modifiers) : 0;
}

int MainFrame::RunCommand(int, int runId) {
  return context_ ? context_->DispatchCommand(static_cast<win::WPARAM>(runId)) : 0;
}

int MainFrame::OpenAssociatedFile(int index) {
  return context_ ? context_->OpenAssociatedFile(index) : 0;
}
