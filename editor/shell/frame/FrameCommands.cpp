/*
 * Carries out the file, window, bar, help and print commands by passing them to the MainFrame
 * singleton, its dialogs, its printer or the MDI client window. InstallFrameCommands puts the
 * handlers into the command table and then adds those of FileCommands. A handler gets a
 * CommandContext: CheckPane must run before its pane or document is read, and refresh is set to
 * false where the pane is not to be refreshed afterwards. Closing a window or the frame is posted
 * as WM_CLOSE, not done inside the handler.
 */
#include "editor/shell/frame/FrameCommands.h"

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/files/DirectoryGuard.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/print/PrinterControl.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/PrintJob.h"
#include "platform/help/WinHelp.h"
#include "platform/win/Gui.h"
#include "platform/win/commdlg/CommonDialogs.h"

namespace {

constexpr int kNoActiveDocument = 4142;
constexpr int kWriteFailed = 3109;
constexpr int kOpenBufferSize = 510;

MainFrame* Frame() { return MainFrame::Instance(); }

void NoActiveDocument(CommandContext& context) {
  context.Report(TheMessageText().Load(kNoActiveDocument), 64);
}

// Gives the DocumentWindow that hosts the current pane, or null when there is no pane or the host
// is of another type. It also runs CheckPane, so callers can read context.document after it.
DocumentWindow* PaneWindow(CommandContext& context) {
  context.CheckPane();
  if (context.pane == nullptr) return nullptr;
  return dynamic_cast<DocumentWindow*>(kit::Window::FromHandle(context.pane->HostWindow()));
}

// A null name asks OpenDocument for a document without a file.
int FileNew(CommandContext&) { return Frame() ? Frame()->OpenDocument(nullptr, 0, 0) : 0; }

int FileOpen(CommandContext& context) {
  MainFrame* frame = Frame();
  if (frame == nullptr || frame->OpenDialog() == nullptr) return 0;
  OpenFileDialog& dialog = *frame->OpenDialog();
  char buffer[kOpenBufferSize] = "";
  dialog.Run(buffer, sizeof buffer);
  // The buffer serves only to tell whether something was chosen; the names themselves come from
  // ChosenNames.
  if (!dialog.Succeeded() || buffer[0] == '\0') return 0;
  // One check box for the whole choice: the flag goes to each file opened below.
  const int readOnly = dialog.ReadOnlyChecked() ? 1 : 0;
  // The names as the dialog listed them: a name holding the separator byte stays whole.
  const std::vector<std::string> names = dialog.ChosenNames();
  // A single file passes on the result of OpenDocument. With several the answer is 1 even if some
  // fail, and each one that opens is announced through the FileName command.
  if (names.size() == 1) return frame->OpenDocument(names[0].c_str(), 0, readOnly);
  for (const std::string& name : names)
    if (frame->OpenDocument(name.c_str(), 0, readOnly)) context.DispatchCommand(cmd::FileName);
  return 1;
}

int FileClose(CommandContext& context) {
  MainFrame* frame = Frame();
  if (frame == nullptr) return 0;
  kit::MdiChild* child = frame->ActiveChild();
  // The child object may still exist when its window is gone, so the handle is tested as well.
  if (child == nullptr || !win::IsWindow(child->Handle())) return 0;
  // CloseChildWindow can turn the close down; with a result other than kClosed the window stays
  // and nothing is posted.
  if (frame->CloseChildWindow(child, 0, 1) != MainFrame::kClosed) return 0;
  // PostMessageA only queues WM_CLOSE and returns, so the messages are pumped next, before the
  // command ends.
  win::PostMessageA(child->Handle(), win::WM_CLOSE, 0, 0);
  frame->PumpMessages();
  context.refresh = false;
  return 1;
}

int FileSave(CommandContext& context) {
  const int result = context.SaveCurrentDocument();
  // Only a missing pane is reported here; for other failures the command just passes on the 0.
  if (!result && context.pane == nullptr) NoActiveDocument(context);
  return result;
}

int FileSaveAs(CommandContext& context) {
  DocumentWindow* window = PaneWindow(context);
  // Both a missing pane and a host that is not a DocumentWindow end here with the same message.
  if (window == nullptr) {
    NoActiveDocument(context);
    return 0;
  }
  if (context.document == nullptr) return 0;
  MainFrame* frame = Frame();
  if (frame == nullptr || frame->SaveDialog() == nullptr) return 0;
  char buffer[FileDialog::kNameLength] = "";
  const std::filesystem::path current = window->FullPath() ? window->FullPath() : "";
  // The dialog is offered the bare name: "/src/a.txt" gives "a.txt". The buffer starts zeroed and
  // one byte is left out of the copy, so a name that is too long is cut but still terminated.
  std::strncpy(buffer, current.filename().c_str(), sizeof buffer - 1);
  {
    // The dialog starts in the document's folder; the working folder comes back after it.
    const std::string folder = current.has_parent_path() ? current.parent_path().string() : "";
    // The inner block ends the guard's life right after the dialog, before the result is tested
    // and the file is saved.
    DirectoryGuard guard(folder.c_str());
    frame->SaveDialog()->Run(buffer, sizeof buffer);
  }
  // A cancelled dialog answers 2, which sets it apart from a failed write (0) and a finished one
  // (1).
  if (!frame->SaveDialog()->Succeeded() || buffer[0] == '\0') return 2;
  if (!window->SaveAs(buffer)) {
    const std::string name = std::filesystem::path(buffer).filename().string();
    ShowMessageBox(TheMessageText().Format(kWriteFailed, name.c_str()), "Vexa Error",
                   win::MB_OK | win::MB_ICONHAND);
    return 0;
  }
  context.Report("Write successful.", 0);
  return 1;
}

int FileSaveAll(CommandContext&) {
  // Results of the single saves are not collected: the command answers 1 even when one fails or
  // there is no frame.
  if (MainFrame* frame = Frame())
    for (DocumentWindow* window : frame->DocumentWindows()) frame->SaveDocumentWindow(window);
  return 1;
}

int FileSaveAllNamed(CommandContext&) {
  if (MainFrame* frame = Frame())
    for (DocumentWindow* window : frame->DocumentWindows())
      if (window->HasFileName()) frame->SaveDocumentWindow(window);
  return 1;
}

int FileExit(CommandContext& context) {
  // Posted, so the handler returns to its caller before the frame begins to close.
  if (MainFrame* frame = Frame()) win::PostMessageA(frame->Handle(), win::WM_CLOSE, 0, 0);
  context.refresh = false;
  return 1;
}

int FileName(CommandContext& context) {
  context.CheckPane();
  context.refresh = false;
  if (context.pane == nullptr) {
    context.Report("No file currently loaded!", 64);
    return 1;
  }
  TextDocument* document = context.pane->Document();
  if (document == nullptr) return 0;
  std::string text = document->FileName(1);
  // A modified document is shown with a star, as in "main.c*".
  if (document->IsModified()) text += '*';
  context.Report(text.c_str(), 0);
  return 1;
}

int FileListDisplay(CommandContext&) { return Frame() ? Frame()->ShowDocumentList() : 0; }

// Slots count from 0 while the commands count from 1: FileReload1 opens slot 0 and FileReload9
// slot 8.
template <int slot>
int FileReload(CommandContext& context) {
  context.OpenRecentFile(slot);
  context.refresh = false;
  return 1;
}

win::HWND Client() { return Frame() ? Frame()->Client() : nullptr; }

// WindowTile and WindowTileHorizontal share mode 1; WindowTileVertical uses mode 0.
template <int mode>
int Tile(CommandContext& context) {
  if (Frame()) Frame()->TileWindows(mode);
  context.refresh = false;
  return 1;
}

int WindowArrange(CommandContext& context) {
  win::SendMessageA(Client(), win::WM_MDIICONARRANGE, 0, 0);
  context.refresh = false;
  return 1;
}

int WindowCascade(CommandContext& context) {
  win::SendMessageA(Client(), win::WM_MDICASCADE, 0, 0);
  context.refresh = false;
  return 1;
}

template <int previous>
int WindowStep(CommandContext& context) {
  // With WM_MDINEXT, a zero wParam starts from the active child; a zero lParam goes to the next
  // child and a nonzero one to the previous. Nothing is sent when no child is active.
  if (Frame() && Frame()->ActiveChildHandle())
    win::SendMessageA(Client(), win::WM_MDINEXT, 0, previous);
  context.refresh = false;
  return 1;
}

int WindowCloseAll(CommandContext& context) {
  MainFrame* frame = Frame();
  // Cleared before the first return, so it holds even when some windows refuse to close.
  context.refresh = false;
  if (frame == nullptr) return 0;
  const bool all = frame->CloseAllWindows(0);
  // The title goes back to the bare program name only when all windows have closed; otherwise it
  // stays and the command answers 0.
  if (all) frame->SetText("Vexa");
  return all ? 1 : 0;
}

template <int show>
int WindowsState(CommandContext& context) {
  const int count = Frame() ? Frame()->SetAllWindowsState(show) : 0;
  // When no window was changed, refresh keeps the value it had.
  if (count) context.refresh = false;
  return count;
}

// A bar's Set (1), Reset (0) or Toggle (2): the option, then the bar shown or hidden.
template <int EditorOptions::*option, void (MainFrame::*update)(), int how>
int BarView(CommandContext& context) {
  EditorOptions* options = EditorOptions::Instance();
  // Toggle turns exactly 1 into 0 and any other value into 1, so a stored 2 becomes 1. The option
  // has to be written before the update call that follows.
  if (options) options->*option = how == 2 ? (options->*option == 1 ? 0 : 1) : how;
  if (Frame()) (Frame()->*update)();
  context.refresh = false;
  return 1;
}

// Names one BarView instance for each mode, so the table rows give only the mode and cannot pair
// an option with the wrong bar.
template <int how>
constexpr auto StatusBarView =
    BarView<&EditorOptions::statusBar, &MainFrame::UpdateStatusBarVisibility, how>;
template <int how>
constexpr auto ToolBarView =
    BarView<&EditorOptions::toolBar, &MainFrame::UpdateToolbarVisibility, how>;

// The help commands answer 1 whatever the viewer did; those that show a window leave the
// pane unrefreshed.
template <int (MainFrame::*show)(), bool refresh>
int Help(CommandContext& context) {
  if (MainFrame* frame = Frame()) (frame->*show)();
  if (!refresh) context.refresh = false;
  return 1;
}

int FilePrint(CommandContext& context) {
  MainFrame* frame = Frame();
  DocumentWindow* window = PaneWindow(context);
  // Tested before the frame and printer, so a missing document window is reported while a missing
  // printer just answers 0.
  if (window == nullptr) {
    NoActiveDocument(context);
    return 0;
  }
  if (context.document == nullptr || frame == nullptr || frame->Printer() == nullptr) return 0;
  auto job = std::make_unique<PrintJob>(window, context.document->FileName(1));
  // A marked block makes the job start with selection set to 1.
  job->selection = context.document->HasMark() ? 1 : 0;
  // The printer control takes over the job; it is null here after the move and must not be used
  // again.
  frame->Printer()->PrintDocument(std::move(job));
  return 1;
}

int FilePrintAll(CommandContext& context) {
  context.Report("Not yet implemented!", 64);
  return 1;
}

int FilePrintSetup(CommandContext&) {
  MainFrame* frame = Frame();
  if (frame == nullptr || frame->Printer() == nullptr) return 0;
  frame->Printer()->PrinterSetup();
  return 1;
}

// The template arguments carry the variant, such as a slot, a mode or a frame method, so each row
// holds an ordinary function pointer.
constexpr CommandHandlerBinding kFrameCommands[] = {
    {cmd::FilePrint, FilePrint},
    {cmd::FilePrintAll, FilePrintAll},
    {cmd::FilePrintSetup, FilePrintSetup},
    {cmd::HelpUsing, Help<&MainFrame::ShowHelpOnHelp, false>},
    {cmd::HelpKeys, Help<&MainFrame::ShowKeyboardHelp, false>},
    {cmd::HelpIndex, Help<&MainFrame::ShowHelpIndex, false>},
    {cmd::HelpAbout, Help<&MainFrame::ShowAbout, false>},
    {cmd::HelpQuickHelp, Help<&MainFrame::QuickHelpAtCursor, true>},
    {cmd::HelpQuickSetup, Help<&MainFrame::ShowHelpFileSetup, true>},
    {cmd::HelpQuickSearch, Help<&MainFrame::ShowQuickHelp, true>},
    {cmd::FileNew, FileNew},
    {cmd::FileOpen, FileOpen},
    {cmd::FileClose, FileClose},
    {cmd::FileSave, FileSave},
    {cmd::FileSaveAs, FileSaveAs},
    {cmd::FileSaveAll, FileSaveAll},
    {cmd::FileSaveAllNamed, FileSaveAllNamed},
    {cmd::FileExit, FileExit},
    {cmd::FileName, FileName},
    {cmd::FileListDisplay, FileListDisplay},
    {cmd::FileReload1, FileReload<0>},
    {cmd::FileReload2, FileReload<1>},
    {cmd::FileReload3, FileReload<2>},
    {cmd::FileReload4, FileReload<3>},
    {cmd::FileReload5, FileReload<4>},
    {cmd::FileReload6, FileReload<5>},
    {cmd::FileReload7, FileReload<6>},
    {cmd::FileReload8, FileReload<7>},
    {cmd::FileReload9, FileReload<8>},
    {cmd::WindowTile, Tile<1>},
    {cmd::WindowTileVertical, Tile<0>},
    {cmd::WindowTileHorizontal, Tile<1>},
    {cmd::WindowArrange, WindowArrange},
    {cmd::WindowCascade, WindowCascade},
    {cmd::WindowNext, WindowStep<0>},
    {cmd::WindowPrevious, WindowStep<1>},
    {cmd::WindowCloseAll, WindowCloseAll},
    {cmd::WindowRestoreAll, WindowsState<9>},
    {cmd::WindowMinimizeAll, WindowsState<6>},
    {cmd::WindowMaximizeAll, WindowsState<3>},
    {cmd::StatusBarViewSet, StatusBarView<1>},
    {cmd::StatusBarViewReset, StatusBarView<0>},
    {cmd::StatusBarViewToggle, StatusBarView<2>},
    {cmd::ToolBarViewSet, ToolBarView<1>},
    {cmd::ToolBarViewReset, ToolBarView<0>},
    {cmd::ToolBarViewToggle, ToolBarView<2>},
};

}  // namespace

void InstallFrameCommands() {
  for (const CommandHandlerBinding& binding : kFrameCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
  // Adds the second table, so one call installs both.
  InstallFileCommands();
}
