/*
 * Builds the main window and ties the editor's services together. The constructor creates the
 * services in dependency order, then binds messages, adds idle handlers, restores the placement
 * and shows the window; the destructor saves the state and frees them explicitly while the window
 * still exists. Commands with a table handler and requests from panes go to the command context,
 * and tool and output requests go to FrameTools. Idle handlers write backups, refresh captions and
 * wait for messages, and closing_ holds the first and last back during a close. Many methods
 * tolerate null members because messages can arrive while the frame is only partly built.
 */
#include "editor/shell/frame/MainFrame.h"

#include <cstring>
#include <ctime>
#include <utility>

#include "editor/automation/macros/KeyMacroRecorder.h"
#include "editor/automation/macros/MacroCommands.h"
#include "editor/automation/macros/MacroMenu.h"
#include "editor/automation/macros/MacroRunGuard.h"
#include "editor/automation/output/CompilerOutputWindow.h"
#include "editor/automation/output/OutputWindow.h"
#include "editor/automation/output/ProjectOutputWindow.h"
#include "editor/automation/templates/TemplateSetList.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/about/AboutDialog.h"
#include "editor/shell/bars/BarColors.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/bars/MainToolbar.h"
#include "editor/shell/dde/DdeServer.h"
#include "editor/shell/dialogs/FileDialog.h"
#include "editor/shell/editdialogs/goto/RepeatPlaybackDialog.h"
#include "editor/shell/frame/CustomizeCommands.h"
#include "editor/shell/frame/DialogCommands.h"
#include "editor/shell/frame/FrameCommands.h"
#include "editor/shell/frame/FrameSpelling.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/HelpContexts.h"
#include "editor/shell/frame/MessagePumps.h"
#include "editor/shell/frame/ToolCommands.h"
#include "editor/shell/help/QuickHelp.h"
#include "editor/shell/print/PrinterControl.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/PrefixKeyList.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/help/WinHelp.h"
#include "platform/kit/Application.h"
#include "platform/win/Gui.h"

namespace {

// Set early in the constructor and cleared at the end of the destructor; it gives free functions
// such as AskRepeatCount their way to the frame.
MainFrame* theFrame = nullptr;
constexpr int kBackupStarted = 4141;
constexpr int kHelpFailed = 4160;
constexpr int kFrameIcon = 91;
constexpr std::uint32_t kKeyboardHelp = 54274;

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

// MacroRepeat's count: a new Repeated Playback dialog, kept by the context after it closes.
bool AskRepeatCount(CommandContext& context, int& count) {
  if (theFrame == nullptr) return false;
  // The previous dialog is destroyed before its successor is made, so the two never exist
  // together.
  context.macroRepeatDialog.reset();
  auto dialog = std::make_unique<RepeatPlaybackDialog>(*theFrame);
  const bool played = dialog->Played();
  context.macroRepeatDialog = std::move(dialog);
  // The count is filled in even when nothing is to be played, so the caller must go by the return
  // value.
  count = RepeatPlaybackDialog::RepeatCount();
  return played;
}

}  // namespace

MainFrame* MainFrame::Instance() { return theFrame; }

MainFrame::MainFrame(const char* caption, int showCommand, std::vector<std::string> arguments)
    : HelpFrame(caption, WindowMenuPopup(), kFirstChildId),
      arguments_(std::move(arguments)),
      startShowCommand_(showCommand) {
  // The order below is the one the frame's objects rely on: each finds the ones before it.
  ConstructionLog().clear();
  Log("frame");
  fileReloadMessage_ = win::RegisterWindowMessageA("VexaFileReload");
  // Instance() answers from here on, while most members are still null.
  theFrame = this;
  // The options come early because the bars, the search engine and the file dialogs below all read
  // them.
  options_ = std::make_unique<EditorOptions>();
  Log("options");
  ThePrefixKeyList().Load();
  Log("prefix-key list");
  // The bar must exist before the tool list and the macro menu add their entries to it.
  BuildMenus();
  Log("menus");
  if (win::HICON icon = win::LoadIconA(
          kit::Application::Current() ? kit::Application::Current()->Instance() : nullptr,
          win::MAKEINTRESOURCEA(kFrameIcon)))
    win::SetClassLongA(Handle(), win::GCL_HICON, reinterpret_cast<win::LONG_PTR>(icon));
  dde_ = std::make_unique<DdeServer>(*this, *this);
  dde_->RegisterFileAssociations();
  Log("DDE server");
  LoadBarColors();
  toolbar_ = std::make_unique<MainToolbar>(this);
  if (!options_->toolBar) toolbar_->Show(win::SW_HIDE);
  Log("toolbar");
  // Held by a plain pointer because the bar is a child window that is deleted with the frame's
  // window. The WM_DESTROY binding on the next line clears the pointer when that happens. The
  // toolbar has to be made first, as it is passed in here.
  statusBar_ = new MainStatusControlBar(this, options_->clock24Hour, toolbar_.get());
  statusBar_->Bind(win::WM_DESTROY, this, &MainFrame::OnStatusBarGone);
  statusBar_->SetWrapIndicator(options_->lineWrap, 0);
  statusBar_->SetInsertIndicator(options_->insertMode, 0);
  if (!options_->statusBar) statusBar_->Show(win::SW_HIDE);
  Log("status bar");
  printer_ = std::make_unique<PrinterControl>(Handle(), [] { ::PumpMessagesRecording(); });
  Log("printer");
  templateSets_ = std::make_unique<TemplateSetList>(StatusBar());
  Log("template sets");
  // The tool list, with its entries on the Tools menu.
  toolSupport_ = std::make_unique<FrameTools>(this);
  // The macro code gets a borrowed pointer, which the destructor takes back before the tool list
  // is freed.
  SetMacroToolList(toolSupport_->Tools());
  Log("tool list");
  // The recorder, the macro menu and the compiler and project support are made after this object,
  // the first two from a reference to it.
  context_ = std::make_unique<CommandContext>(this);
  InstallFrameCommands();
  InstallCustomizeCommands();
  Log("command context");
  // Compiler support, then project support.
  toolSupport_->CreateSupports();
  InstallToolCommands();
  Log("compiler and project support");
  // The engine is handed the address of the INI file inside the options, so the options must
  // outlive it; the destructor frees them in that order.
  searchEngine_ = std::make_unique<SearchEngine>(this, &options_->Ini());
  Log("search engine");
  // The macro menu's labels show the keys of the context's keymap, so it comes after it.
  context_->recorder = std::make_unique<KeyMacroRecorder>(*context_);
  macroMenu_ = std::make_unique<MacroMenu>(*context_);
  macroMenu_->AppendMenuItems(macroMenu_->MacrosPopup(), 0);
  InstallMacroCommands();
  SetRepeatCountDialog(AskRepeatCount);
  Log("macro menu");
  spelling_ = std::make_unique<FrameSpelling>(*this);
  InstallSpellingCommands();
  Log("spelling checker");
  quickHelp_ = MakeQuickHelp();
  InstallDialogCommands();
  Log("quick help");
  clipboard_ = std::make_unique<EditorClipboard>(Handle());
  Log("clipboard");
  documentTypes_ = std::make_unique<DocumentTypeTable>();
  Log("document types");
  // Registering the same name twice gives the same number, so this handler receives what
  // OnActivateApp posts under fileReloadMessage_.
  BindRegistered("VexaFileReload", this, &MainFrame::OnFileReload);
  // These handlers are bound only after the objects above exist, so they don't meet a frame
  // without its options or context.
  Bind(win::WM_ACTIVATEAPP, this, &MainFrame::OnActivateApp);
  Bind(win::WM_INITMENUPOPUP, this, &MainFrame::OnInitMenuPopup);
  Bind(win::WM_QUERYENDSESSION, this, &MainFrame::OnQueryEndSession);
  Bind(win::WM_DROPFILES, this, &MainFrame::OnDropFiles);
  Log("message handlers");
  SetHelpFile("Vexa.hlp");
  SetHelpContexts(CommandHelpContexts(), CommandHelpContextCount());
  closing_ = 0;
  if (kit::Application* app = kit::Application::Current()) {
    app->AddIdleHandler(this, &MainFrame::WaitIdle);
    app->AddIdleHandler(this, &MainFrame::AutoSaveIdle);
    app->AddIdleHandler(this, &MainFrame::DocumentIdle);
    app->SetMainWindow(this);
  }
  Log("idle handlers");
  // Must come before Show, since it decides showState_.
  RestoreFramePlacement();
  LoadRecentFiles();
  // A minimized start would hide the files named at start-up, so with at least one of them state 2
  // becomes 3 and the frame opens maximized.
  if (ReadStartupFiles() > 0 && showState_ == 2) showState_ = 3;
  Log("placement, recent and start-up files");
  options_->RestoreLastDirectory();
  MakeFileDialogs();
  Log("file dialogs");
  Show(showState_ == 3 ? win::SW_SHOWMAXIMIZED
                       : (showState_ == 2 ? win::SW_SHOWMINIMIZED : win::SW_SHOWNORMAL));
  Log("shown");
}

MainFrame::~MainFrame() {
  PumpMessages();
  WaitCursorScope wait;
  // The idle handlers go first: they use the options and the status bar, and must not run while
  // members are being freed.
  if (kit::Application* app = kit::Application::Current()) {
    app->RemoveIdleHandler(this, &MainFrame::DocumentIdle);
    app->RemoveIdleHandler(this, &MainFrame::AutoSaveIdle);
    app->RemoveIdleHandler(this, &MainFrame::WaitIdle);
  }
  // Saved while the options, and with them the INI file, are still there to write to.
  SaveFramePlacement();
  SaveRecentFiles();
  Log("~placement and recent files saved");
  QuitHelp();
  context_.reset();
  Log("~command context");
  macroMenu_.reset();
  Log("~macro menu");
  openDialog_.reset();
  saveDialog_.reset();
  Log("~file dialogs");
  // Before the window goes: the status line, deleted with it, is the toolbar's help target.
  toolbar_.reset();
  Log("~toolbar");
  documentTypes_.reset();
  Log("~document types");
  clipboard_.reset();
  Log("~clipboard");
  quickHelp_.reset();
  Log("~quick help");
  searchEngine_.reset();  // writes [Searching]
  Log("~search engine");
  spelling_.reset();
  Log("~spelling checker");
  printer_.reset();
  Log("~printer");
  // Takes back the pointer lent to the macro code before the tool list it points to is deleted.
  SetMacroToolList(nullptr);
  toolSupport_.reset();
  Log("~tool list, compiler and project support");
  templateSets_.reset();
  Log("~template sets");
  dde_.reset();
  Log("~DDE server");
  // The options write the INI file back last.
  options_.reset();
  Log("~options");
  theFrame = nullptr;
}

// A static inside the function is made on first use, so the log is ready whenever the first frame
// is. Entries that start with a tilde come from the destructor.
std::vector<std::string>& MainFrame::ConstructionLog() {
  static std::vector<std::string> log;
  return log;
}

void MainFrame::Log(const char* step) { ConstructionLog().emplace_back(step); }

// If the bar resource is missing, an empty menu takes its place and the frame still gets Window
// and Help. Their order matters: UpdateMenuPopup knows both by position.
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
  // The context keeps its own copy of the pointer, which has to be cleared as well.
  if (context_) context_->statusBar = nullptr;
  return 0;
}

// This and the indicator methods below do nothing once the bar is gone, so callers need not check
// for it.
void MainFrame::ShowLineColumn(int line, int column) {
  if (statusBar_) statusBar_->ShowLineColumn(line, column);
}

void MainFrame::ShowLine(int line) {
  if (statusBar_) statusBar_->ShowLine(line);
}

void MainFrame::ShowModified(int modified) {
  if (statusBar_) statusBar_->SetModifiedIndicator(modified, 0);
}

void MainFrame::ShowReadOnly(int readOnly) {
  if (statusBar_) statusBar_->SetReadOnlyIndicator(readOnly, 0);
}

void MainFrame::ClearIndicators() {
  if (statusBar_) statusBar_->ClearIndicators();
}

// Both dialogs are made once and reused. They copy the filter choice from the options at this
// moment, through the same default list, extra filters and flag.
void MainFrame::MakeFileDialogs() {
  openDialog_ = std::make_unique<OpenFileDialog>(Handle(), "Open File", nullptr, 1, 0);
  saveDialog_ = std::make_unique<SaveFileDialog>(Handle(), "Save As File", nullptr);
  const char* extra = options_->JoinedFilters();
  openDialog_->SetFilter(FileDialog::kDefaultFilters, extra, options_->useDefaults);
  saveDialog_->SetFilter(FileDialog::kDefaultFilters, extra, options_->useDefaults);
}

bool MainFrame::AskSaveFileName(const char* offered, std::string& chosen) {
  if (!saveDialog_) return false;
  char buffer[FileDialog::kNameLength] = "";
  // One byte less than the buffer is copied into zeroed memory, so the name stays terminated; a
  // longer one is cut.
  if (offered) std::strncpy(buffer, offered, sizeof buffer - 1);
  saveDialog_->Run(buffer, sizeof buffer);
  // On cancel or an empty name, chosen keeps its old value.
  if (!saveDialog_->Succeeded() || buffer[0] == '\0') return false;
  chosen = buffer;
  return true;
}

void MainFrame::UpdateToolbarVisibility() {
  if (toolbar_) toolbar_->Show(options_->toolBar ? win::SW_SHOW : win::SW_HIDE);
}

void MainFrame::UpdateStatusBarVisibility() {
  if (statusBar_) statusBar_->Show(options_->statusBar ? win::SW_SHOW : win::SW_HIDE);
}

// Returns 1 on every path, which marks the close as handled, so the window is not destroyed here.
// A close that cannot go ahead yet is handed to whatever is holding it up.
int MainFrame::OnClose() {
  // A script or playback still uses the windows and the context: the close waits for its end.
  if (MacroRunActive()) {
    DeferCloseUntilMacroEnds(Handle());
    return 1;
  }
  // A print between its pages still uses the printed window.
  if (printer_ && printer_->Printing()) {
    printer_->CloseFrameWhenDone();
    return 1;
  }
  // Set before the windows close, because closing them can run the message loop and with it the
  // idle handlers. If a window refuses, it must go back to 0, or backups would stop and WaitIdle
  // would no longer wait.
  closing_ = 1;
  if (!CloseAllWindows(1)) {
    closing_ = 0;
    return 1;
  }
  QuitHelp();
  PumpMessages();
  win::PostQuitMessage(0);
  // The window stays until the frame is destroyed after the loop, so that its placement is
  // still there to be saved.
  return 1;
}

// Only a command whose table row has a handler goes to the context; the rest falls to the MDI
// frame.
int MainFrame::OnCommand(int id) {
  const CommandEntry* row = CommandRow(id);
  if (context_ && row != nullptr && row->handler != nullptr) {
    context_->DispatchCommand(static_cast<win::WPARAM>(id));
    return 1;
  }
  return kit::MdiFrame::OnCommand(id);
}

// The leading colons pick the free function; without them the method would call itself without
// end.
void MainFrame::PumpMessages() { ::PumpMessages(); }

win::LRESULT MainFrame::OnDropFiles(const kit::Event& e) {
  const auto drop = reinterpret_cast<win::HDROP>(e.wParam);
  // Index 0xFFFFFFFF asks for the number of dropped files instead of a name.
  const win::UINT count = win::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  if (win::IsIconic(Handle())) win::ShowWindow(Handle(), win::SW_RESTORE);
  win::SetForegroundWindow(Handle());
  {
    WaitCursorScope wait;
    for (win::UINT i = 0; i < count; ++i) {
      PumpMessages();
      // The whole name, however long: a cut one would open another file.
      std::string name(win::DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
      // The first query gave the length without the terminator, so the buffer has one byte more:
      // /tmp/a.txt has 10 characters and gets 11 bytes. The resize below then drops the extra
      // byte.
      win::DragQueryFileA(drop, i, name.data(), static_cast<win::UINT>(name.size()));
      name.resize(std::strlen(name.c_str()));
      if (!name.empty()) OpenDocument(name.c_str(), 0, 0);
    }
  }
  // Frees the drop data, so it must follow the last name query.
  win::DragFinish(drop);
  // Opening files pumps messages, so the frame's window may be gone by now.
  if (win::IsWindow(Handle())) win::SetFocus(Handle());
  return 0;
}

// The frame has a single search host, which is pointed anew at each call. A result is good only
// until the next call here or to ActiveSearchWindow.
SearchWindow* MainFrame::SearchHostOf(ContextPane* pane) {
  for (DocumentWindow* window : DocumentWindows())
    if (pane != nullptr && window->Pane() == pane) {
      searchHost_.PointAt(window, WindowKind::kDocument);
      return &searchHost_;
    }
  return nullptr;
}

SearchWindow* MainFrame::ActiveSearchWindow() {
  kit::MdiChild* child = ActiveChild();
  if (child == nullptr || !win::IsWindow(child->Handle())) return nullptr;
  const int kind = GetWindowKind(child->Handle());
  // An active window that is not a document still gives a host, with no document window but with
  // its kind; only a missing child gives null.
  searchHost_.PointAt(
      kind == WindowKind::kDocument ? dynamic_cast<DocumentWindow*>(child) : nullptr, kind);
  return &searchHost_;
}

void MainFrame::ScrollTextIntoView(int column, int line, int width) {
  if (context_) context_->ScrollTextIntoView(column, line, width);
}

bool MainFrame::PumpMessagesRecording() { return ::PumpMessagesRecording(); }

void MainFrame::SetRecordIndicator(bool on) {
  if (statusBar_) statusBar_->SetRecordIndicator(on ? 1 : 0, 0);
}

win::LRESULT MainFrame::OnActivateApp(const kit::Event& e) {
  // wParam is nonzero when the program is being activated, and the flag keeps a nested activation
  // from posting the questions twice.
  if (e.wParam && !activating_) {
    activating_ = true;
    // Asked later, so that the activation ends before any question shows.
    for (DocumentWindow* window : DocumentWindows())
      win::PostMessageA(Handle(), fileReloadMessage_, 0,
                        reinterpret_cast<win::LPARAM>(window->Pane()));
    activating_ = false;
  }
  return 0;
}

// The posted pointer is only compared with the panes of open windows and never followed before a
// match.
win::LRESULT MainFrame::OnFileReload(const kit::Event& e) {
  // The pane may have gone since the message was posted: only a live one is asked about.
  auto* posted = reinterpret_cast<EditPane*>(e.lParam);
  for (DocumentWindow* window : DocumentWindows())
    if (window->Pane() == posted && context_) context_->QueryReloadChangedFile(posted);
  return 1;
}

// Returning 0 refuses the end of the session when a document window won't close. The recent files
// are saved here because the process may be ended before the destructor runs.
win::LRESULT MainFrame::OnQueryEndSession(const kit::Event&) {
  if (!CloseAllWindows(1)) return 0;
  SaveRecentFiles();
  return 1;
}

int MainFrame::ShowHelpReporting(win::UINT command, win::UINT_PTR data) {
  const int shown = ShowHelp(command, data);
  // The message depends on HelpUsed(), not on this call's result, so it appears only while no help
  // call has succeeded yet.
  if (!HelpUsed())
    ReportStatus(statusBar_, TheMessageText().Format(kHelpFailed, HelpPath().c_str()), -1);
  return shown;
}

int MainFrame::ShowHelpOnHelp() { return ShowHelpReporting(win::HELP_HELPONHELP, 0); }

int MainFrame::ShowKeyboardHelp() { return ShowHelpReporting(win::HELP_CONTEXT, kKeyboardHelp); }

int MainFrame::ShowHelpIndex() { return ShowHelpReporting(win::HELP_INDEX, 0); }

// Receives the id the dialog hook posted; an id without a topic leads to the index.
int MainFrame::OnDialogHelp(int helpId, int) {
  const std::uint32_t context = HelpContextForDialog(helpId);
  if (context != 0) return ShowHelpReporting(win::HELP_CONTEXT, context);
  return ShowHelpReporting(win::HELP_INDEX, 0);
}

int MainFrame::ShowAbout() {
  AboutDialog about(this);
  about.RunModal();
  return 1;
}

void MainFrame::AutoSaveIdle() {
  if (closing_ != 0 || !options_->autoBackup) return;
  const std::time_t now = std::time(nullptr);
  // The interval is set in minutes and compared in seconds: 5 gives 300, so a document edited 300
  // seconds ago is passed over and one edited 301 seconds ago is backed up.
  const double interval = options_->backupInterval * 60.0;
  for (DocumentWindow* window : DocumentWindows()) {
    // Tested again for each window, because the message pump below can start a close.
    if (closing_ != 0) break;
    TextDocument* document = window->Pane()->Document();
    if (document == nullptr || !document->IsModified()) continue;
    const std::time_t stamp = document->EditTime();
    // An edit time at or after the present, as after the clock was set back, is skipped.
    if (stamp >= now || std::difftime(now, stamp) <= interval) continue;
    WaitCursorScope wait;
    ReportStatus(statusBar_, TheMessageText().Load(kBackupStarted), 0);
    // Pumping lets the status message appear before the write. A true answer ends the whole pass
    // without writing this backup.
    if (::PumpMessages()) return;
    document->WriteBackup();
  }
}

void MainFrame::DocumentIdle() {
  for (DocumentWindow* window : DocumentWindows()) window->UpdateCaption();
}

// Sleeps until the next message, so the idle loop doesn't use the processor for nothing. During a
// close it returns at once and the loop goes on.
void MainFrame::WaitIdle() {
  if (closing_ == 0) win::WaitMessage();
}

std::vector<ContextFrame::Child> MainFrame::Children() const {
  std::vector<Child> children;
  for (win::HWND child : kit::MdiFrame::Children())
    children.push_back({child, GetWindowKind(child)});
  return children;
}

// The list is a snapshot of plain pointers, good only until a window closes. A child must have the
// document kind and also prove to be a DocumentWindow.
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
  // Null both when no child is active and when the active one is an output window, since the cast
  // of either gives null.
  return dynamic_cast<DocumentWindow*>(ActiveChild());
}

bool MainFrame::IsChildMaximized() const {
  bool maximized = false;
  return ActiveChildHandle(&maximized) != nullptr && maximized;
}

// PaneCommands: the pane's requests go to the command context.
void MainFrame::SelectPane(ContextPane* pane) {
  // The context is made partway through the constructor and freed early in the destructor. Outside
  // that span this and the following requests do nothing or return 0.
  if (context_) context_->SelectPane(pane);
}

void MainFrame::ShowCursorPosition(win::HWND window, int line, int column) {
  if (context_) context_->ShowCursorPosition(window, line, column);
}

int MainFrame::InsertTypedChar(int character, int modifiers) {
  return context_ ? context_->InsertTypedChar(character, modifiers) : 0;
}

// The first argument is ignored; only runId is dispatched.
int MainFrame::RunCommand(int, int runId) {
  return context_ ? context_->DispatchCommand(static_cast<win::WPARAM>(runId)) : 0;
}

int MainFrame::OpenAssociatedFile(int index) {
  return context_ ? context_->OpenAssociatedFile(index) : 0;
}

StandardOutputWindow* MainFrame::GetStandardOutput() {
  // The window is made on demand, so asking for it can open it; the answer is null while there is
  // no tool support. The other two getters work alike.
  return toolSupport_ ? toolSupport_->GetStandardOutput() : nullptr;
}

ProjectOutputWindow* MainFrame::GetProjectOutput() {
  return toolSupport_ ? toolSupport_->GetProjectOutput() : nullptr;
}

CompilerOutputWindow* MainFrame::GetCompilerOutput() {
  return toolSupport_ ? toolSupport_->GetCompilerOutput() : nullptr;
}

bool MainFrame::ProjectOpen() const {
  // Project() stays null until CreateSupports has run, so each step is tested before the next.
  // UpdateMenuPopup uses the project pointer on the strength of this answer.
  return toolSupport_ && toolSupport_->Project() && toolSupport_->Project()->Loaded();
}

int MainFrame::CompileActiveDocument() {
  return toolSupport_ ? toolSupport_->CompileActiveDocument() : 0;
}

ContextOutputWindow* MainFrame::StandardOutput(ContextPane* source) {
  StandardOutputWindow* window = GetStandardOutput();
  // A listing about a document starts again with it as its source; a macro's lines are added.
  if (window && source) window->SetSourceWindow(dynamic_cast<EditPane*>(source));
  return window;
}
