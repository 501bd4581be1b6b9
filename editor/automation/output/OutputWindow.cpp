/*
 * Implements the window shared by the output lists. Text goes into log_ first, and SyncList then
 * copies the lines that the list box lacks, so the two stay parallel by index. Selecting a line
 * shows it in the status bar, while Enter and double click call GoToSelectedLine, which derived
 * windows define. The source pane belongs to another window and can vanish at any moment, so it is
 * read through SourcePane(), which checks it first. The command context is told when this window
 * becomes active and when it goes away.
 */
#include "editor/automation/output/OutputWindow.h"

#include "editor/automation/output/OutputListBox.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/location/FileLocation.h"
#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/kit/Layout.h"
#include "platform/win/Gui.h"

namespace {

// Index of the first line below the four banner lines that OutputLog::AddBanner writes, 0 to 3.
constexpr int kFirstLineAfterBanner = 4;
constexpr int kWholeLines = 1;
constexpr char kNothingToOpen[] =
    "The line selected does not contain a valid file name or line number.";

}  // namespace

OutputWindow::OutputWindow(DocumentHost* host, const char* caption, int windowKind,
                           OutputLog::Kind logKind)
    : DocumentFrame(host, caption, windowKind), log_(logKind) {
  list_ = new OutputListBox(this);
  // The list's own window deletes the object, so list_ is a plain pointer that is not deleted
  // here.
  list_->SetDeleteWithWindow(true);
  list_->BindSelectionChange(this, &OutputWindow::OnListSelect);
  list_->BindDoubleClick(this, &OutputWindow::OnListDoubleClick);
  SetLayout(std::make_unique<kit::FillLayout>(list_));
  Relayout();
  list_->Show(5);
  UpdateFont();
  Clear();
}

OutputWindow::~OutputWindow() {
  // OnClose and Detach release the window as well; this call covers one destroyed without either,
  // so that the context keeps no pointer to it.
  if (CommandContext* context = Context()) context->ReleaseOutputWindow(this);
  list_ = nullptr;
}

CommandContext* OutputWindow::Context() const { return CurrentCommandContext(); }

void OutputWindow::Report(const char* text, int beepKind, int transient) {
  ReportStatus(Host() ? Host()->StatusBar() : nullptr, text, beepKind, transient);
}

// Log, counter and list must be reset together. If shownLines_ stayed at 10, the next four banner
// lines would never reach the list.
void OutputWindow::Clear() {
  log_.Clear();
  shownLines_ = 0;
  if (list_) list_->Clear();
}

void OutputWindow::AddBanner() {
  log_.AddBanner();
  SyncList();
}

bool OutputWindow::AddOutputLine(const char* text) {
  const bool added = log_.AddOutputLine(text);
  SyncList();
  return added;
}

void OutputWindow::SyncList() {
  // With 4 lines shown and 9 in the log, indexes 4 to 8 are added. The size of the vector is the
  // bound, since the log's own count runs on past its limit.
  const auto& lines = log_.Lines();
  while (list_ && shownLines_ < static_cast<int>(lines.size()))
    list_->AddLine(lines[static_cast<std::size_t>(shownLines_++)].c_str());
}

// IsWindow alone is not enough, because Windows can give a destroyed window's handle to a new one.
// The handle must still lead to the same object, and the old pointer is only compared, not
// followed.
EditPane* OutputWindow::SourcePane() {
  // The pane goes with its window: a pane is kept only while the window is still its own.
  if (sourcePane_ && (!win::IsWindow(sourcePaneWindow_) ||
                      kit::Window::FromHandle(sourcePaneWindow_) != sourcePane_)) {
    sourcePane_ = nullptr;
    sourcePaneWindow_ = nullptr;
  }
  return sourcePane_;
}

void OutputWindow::SetSourceWindow(EditPane* pane) {
  sourcePane_ = pane;
  sourcePaneWindow_ = pane ? pane->Handle() : nullptr;
  Clear();
  if (SourcePane()) AddBanner();
}

// Other panes, and a kept pane whose window is already gone, give false and leave the list as it
// is.
bool OutputWindow::ReleaseSourceWindow(EditPane* pane) {
  EditPane* kept = SourcePane();
  if (kept == nullptr || kept != pane) return false;
  sourcePane_ = nullptr;
  sourcePaneWindow_ = nullptr;
  Clear();
  AddBanner();
  return true;
}

int OutputWindow::Selection() const { return list_ ? list_->Selection() : -1; }

void OutputWindow::Select(int index) {
  if (list_) list_->Select(index);
}

int OutputWindow::LineCount() const { return list_ ? list_->Count() : 0; }

std::string OutputWindow::LineText(int index) const {
  return list_ && index >= 0 && index < list_->Count() ? list_->ItemText(index) : std::string();
}

std::string OutputWindow::SelectedLineFile() const {
  const int selected = Selection();
  if (selected >= 0) {
    // A separate parser keeps this const query from disturbing the results held in parser_. When
    // the line names no file, the loaded file is the answer, which is empty for Standard Output
    // because its log does not record one.
    OutputLineParser parser;
    const std::string line = LineText(selected);
    if (parser.FileName(line.c_str()) && !parser.File().empty()) return parser.File();
  }
  return log_.OutputFile();
}

std::string OutputWindow::DocumentFileName() const {
  // The cast is needed because SourcePane() forgets a dead pane as it checks.
  auto* self = const_cast<OutputWindow*>(this);
  EditPane* pane = self->SourcePane();
  if (pane == nullptr || pane->Document() == nullptr) return {};
  const char* name = pane->Document()->RealFilePath();
  return name ? name : "";
}

void OutputWindow::CopyToClipboard() {
  std::string text;
  // Takes the whole list, banner included, whatever is selected.
  for (int i = 0; i < LineCount(); ++i) text += LineText(i) + "\r\n";
  if (EditorClipboard* clipboard = Host() ? Host()->Clipboard() : nullptr)
    clipboard->Put(text.c_str(), kWholeLines);
}

void OutputWindow::UpdateFont() {
  const EditorOptions* options = EditorOptions::Instance();
  if (options && list_ && options->CurrentFont().Handle())
    list_->SetFont(options->CurrentFont().Handle());
}

int OutputWindow::GoToFileLine(const char* file, int line) {
  // Names are looked up with the directory of the latest load, which LoadLog stores even when
  // reading fails. Callers take a nonzero result as opened.
  return OpenLocatedFile(file, workingDirectory_.c_str(), line, 0);
}

int OutputWindow::ShowSelectedLine() {
  const int selected = Selection();
  if (selected < 0) return -1;
  const std::string text = LineText(selected);
  if (!text.empty()) Report(text.c_str(), 0, 0);
  return selected;
}

void OutputWindow::SetRedraw(bool on) {
  if (!list_) return;
  list_->Send(win::WM_SETREDRAW, on ? 1 : 0, 0);
  // Turning drawing back on does not repaint what changed meanwhile, so the list is invalidated.
  // The switch does not nest: the first "on" ends the pause.
  if (on) list_->Invalidate();
}

void OutputWindow::ShowInDisplayMode() {
  const EditorOptions* options = EditorOptions::Instance();
  Show(options ? options->displayMode : 5);
}

void OutputWindow::ShowAndFocus(int showCommand) {
  Show(showCommand);
  if (win::IsWindow(Handle())) SetFocus();
}

bool OutputWindow::LoadLog(const std::string& file, const std::string& directory,
                           const std::string& sourceName, bool bringToFront) {
  SetRedraw(false);
  workingDirectory_ = directory;
  const bool read = log_.LoadResults(file, directory, sourceName);
  SyncList();
  if (read && bringToFront) ShowInDisplayMode();
  // A failed read shows the window and gives it the focus even without bringToFront, so the
  // explanatory lines are noticed; a good read shows it only on request and leaves the focus
  // alone.
  if (!read) ShowAndFocus(EditorOptions::Instance() ? EditorOptions::Instance()->displayMode : 5);
  SetRedraw(true);
  return read;
}

void OutputWindow::OnSelectionChange() {
  const int selected = ShowSelectedLine();
  if (CommandContext* context = Context()) context->ShowCursorPosition(Handle(), selected, -1);
}

void OutputWindow::OnEnterKey() {
  // The line's text is shown again only after success; after a failure the error report stays in
  // the status bar.
  if (GoToSelectedLine()) ShowSelectedLine();
}

void OutputWindow::Detach() {
  if (CommandContext* context = Context()) context->ReleaseOutputWindow(this);
  // Fetched before the fields are cleared below, because the pane's window is activated as this
  // one goes.
  EditPane* pane = SourcePane();
  if (Host()) Host()->ClearIndicators();
  if (pane && Host() && Host()->Frame())
    win::SendMessageA(Host()->Frame()->Client(), win::WM_MDIACTIVATE,
                      reinterpret_cast<win::WPARAM>(pane->HostWindow()), 0);
  sourcePane_ = nullptr;
  sourcePaneWindow_ = nullptr;
}

int OutputWindow::OnClose() {
  if (CommandContext* context = Context()) context->ReleaseOutputWindow(this);
  return DocumentFrame::OnClose();
}

int OutputWindow::OnFocus(bool gained, win::HWND other) {
  // The frame hands the focus on to the list, which is where Enter, Home and End are handled.
  if (gained && list_ && win::IsWindow(list_->Handle())) list_->SetFocus();
  return DocumentFrame::OnFocus(gained, other);
}

int OutputWindow::OnMdiActivate(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  // The child losing activation gets WM_MDIACTIVATE too, so lParam, the window being activated,
  // has to be compared with this one. For other messages a nonzero wParam means active.
  const bool activated = message == win::WM_MDIACTIVATE
                             ? reinterpret_cast<win::HWND>(lParam) == Handle()
                             : wParam != 0;
  if (activated) {
    // A list holding just the banner has 4 lines and stays unselected; with a fifth, index 4 is
    // selected.
    if (Selection() < 0 && LineCount() > kFirstLineAfterBanner) Select(kFirstLineAfterBanner);
    if (CommandContext* context = Context()) {
      context->SelectOutputWindow(this);
      context->ShowCursorPosition(Handle(), Selection(), -1);
    }
  }
  return DocumentFrame::OnMdiActivate(message, wParam, lParam);
}

win::LRESULT OutputWindow::OnListSelect(const kit::Event&) {
  OnSelectionChange();
  return 0;
}

win::LRESULT OutputWindow::OnListDoubleClick(const kit::Event&) {
  GoToSelectedLine();
  return 0;
}

StandardOutputWindow::StandardOutputWindow(DocumentHost* host)
    : OutputWindow(host, "Standard Output", WindowKind::kStandardOutput,
                   OutputLog::Kind::kStandard) {}

bool StandardOutputWindow::LoadResults(const std::string& file, const std::string& directory,
                                       bool bringToFront) {
  return LoadLog(file, directory, std::string(), bringToFront);
}

bool StandardOutputWindow::GoToSelectedLine() { return GoToNamedFile(); }

bool OutputWindow::GoToNamedFile() {
  const int selected = Selection();
  int opened = 0;
  if (selected >= 0) {
    const std::string line = LineText(selected);
    if (parser_.FileName(line.c_str()) && !parser_.File().empty()) {
      parser_.LineNumber(line.c_str());
      opened = GoToFileLine(parser_.File().c_str(), static_cast<int>(parser_.Line()));
    }
  }
  if (!opened) Report(kNothingToOpen, 64, 1);
  return opened != 0;
}
