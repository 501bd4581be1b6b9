/*
 * Lists a compiler's messages and keeps the source pane in step with them. A load looks for errors
 * and warnings; afterwards a selection change parses the chosen line anew and moves the pane's
 * cursor if the message concerns the compiled file. Enter and double click can also open another
 * file, and stepping moves the selection until a line parses as an error or warning. All of these
 * share parser_, whose results last only until its next parse.
 */
#include "editor/automation/output/CompilerOutputWindow.h"

#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/text/TextDocument.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kOpenFailed = 4164;
constexpr char kNoError[] = "This line does not contain an error.";
constexpr char kNoMoreErrors[] = "No more errors.";
constexpr int kFirstSearched = 2;  // with nothing selected the search begins after it

}  // namespace

CompilerOutputWindow::CompilerOutputWindow(DocumentHost* host, CompilerSupport* support)
    : OutputWindow(host, "Compiler Output", WindowKind::kCompilerOutput,
                   OutputLog::Kind::kCompiler),
      support_(support) {}

std::string CompilerOutputWindow::CompiledFile() const {
  return support_ ? support_->FilePath() : std::string();
}

void CompilerOutputWindow::SetSourceWindow(EditPane* pane) {
  OutputWindow::SetSourceWindow(pane);
  // Clearing the log leaves its seen flags set, and a leftover error flag would keep the next load
  // from parsing its lines.
  log_.ClearSeen();
}

bool CompilerOutputWindow::LoadResults(const std::string& file, const std::string& directory,
                                       bool bringToFront) {
  if (SourcePane() == nullptr) return false;
  return LoadLog(file, directory, CompiledFile(), bringToFront);
}

void CompilerOutputWindow::ActivateSource(EditPane* pane) {
  if (Host() && Host()->Frame())
    win::SendMessageA(Host()->Frame()->Client(), win::WM_MDIACTIVATE,
                      reinterpret_cast<win::WPARAM>(pane->HostWindow()), 0);
}

void CompilerOutputWindow::OnSelectionChange() {
  EditPane* pane = SourcePane();
  if (pane == nullptr || support_ == nullptr) return;
  const int selected = Selection();
  if (CommandContext* context = Context()) context->ShowCursorPosition(Handle(), selected, -1);
  if (selected < 0) return;
  const std::string line = LineText(selected);
  const std::string compiled = CompiledFile();
  // FromLine 1 means the line names another file, so its number must not move the cursor in this
  // pane.
  if (parser_.Parse(compiled.c_str(), line.c_str()) && parser_.Line() > 0 &&
      parser_.FromLine() == 0) {
    if (TextDocument* document = pane->Document()) {
      document->GotoPosition(static_cast<int>(parser_.Line()) - 1, 0);
      pane->Refresh(1);
      const win::HWND active =
          Host() && Host()->Frame() ? Host()->Frame()->ActiveChildHandle() : nullptr;
      // While this list is the active window it stays so, which lets the user browse messages
      // without losing it.
      if (active != Handle() && active != pane->HostWindow()) ActivateSource(pane);
    }
  }
  if (!line.empty()) Report(line.c_str(), 0, 0);
}

bool CompilerOutputWindow::GoToSelectedLine() {
  EditPane* pane = SourcePane();
  if (pane == nullptr || support_ == nullptr) return false;
  const int selected = Selection();
  if (selected < 0) return false;
  const std::string line = LineText(selected);
  const std::string compiled = CompiledFile();
  // The parse the selection change made.
  parser_.Parse(compiled.c_str(), line.c_str());
  if (parser_.Kind() == OutputLineParser::kOrdinary) {
    if (parser_.FileName(line.c_str()) && !parser_.File().empty()) {
      if (GoToFileLine(parser_.File().c_str(), 0)) return true;
      Report(TheMessageText().Format(kOpenFailed, parser_.File().c_str()), 64, 1);
    } else {
      Report(kNoError, 64, 1);
    }
    return false;
  }
  // Activating the pane first means OnSelectionChange finds it active and only has to place the
  // cursor. A message without a number leaves the cursor where it is.
  if (parser_.Line() == 0 || parser_.FromLine() == 0) {
    ActivateSource(pane);
    OnSelectionChange();
    return true;
  }
  // Copied because File() refers to the parser's own string, which the next parse clears.
  const std::string file = parser_.File();
  if (GoToFileLine(file.c_str(), static_cast<int>(parser_.Line()))) {
    OnSelectionChange();
    return true;
  }
  Report(TheMessageText().Format(kOpenFailed, file.c_str()), 64, 1);
  return false;
}

void CompilerOutputWindow::StepToError(int step) {
  SetRedraw(false);
  int at = Selection();
  if (at < 0) at = kFirstSearched;
  const std::string compiled = CompiledFile();
  bool found = false;
  // With nothing selected, stepping forward first tries index 3 and stepping back index 1. The
  // current line is not tried again, so repeated calls advance; after a failed search the
  // selection rests on the last line tried.
  for (at += step; at >= 0 && at < LineCount(); at += step) {
    Select(at);
    OnSelectionChange();
    const std::string line = LineText(at);
    if (parser_.Parse(compiled.c_str(), line.c_str())) {
      found = true;
      break;
    }
  }
  if (!found) Report(kNoMoreErrors, 64, 1);
  SetRedraw(true);
}

void CompilerOutputWindow::NextError() { StepToError(1); }

void CompilerOutputWindow::PreviousError() { StepToError(-1); }
