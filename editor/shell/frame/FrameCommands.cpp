#include "editor/shell/frame/FrameCommands.h"

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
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
constexpr int kOpenBufferSize = 4096;
constexpr const char* kFilters = "All Files (*.*)\0*\0C Files (*.c;*.h)\0*.c;*.h\0\0";

MainFrame* Frame() { return MainFrame::Instance(); }

void NoActiveDocument(CommandContext& context) {
  context.Report(TheMessageText().Load(kNoActiveDocument), 64);
}

DocumentWindow* PaneWindow(CommandContext& context) {
  context.CheckPane();
  if (context.pane == nullptr) return nullptr;
  return dynamic_cast<DocumentWindow*>(kit::Window::FromHandle(context.pane->HostWindow()));
}

int FileNew(CommandContext&) { return Frame() ? Frame()->OpenDocument(nullptr, 0, 0) : 0; }

int FileOpen(CommandContext& context) {
  MainFrame* frame = Frame();
  if (frame == nullptr) return 0;
  std::string buffer(kOpenBufferSize, '\0');
  win::OPENFILENAMEA request;
  request.hwndOwner = frame->Handle();
  request.lpstrFilter = kFilters;
  request.lpstrFile = buffer.data();
  request.nMaxFile = kOpenBufferSize;
  request.lpstrTitle = "Open File";
  request.Flags = win::OFN_ALLOWMULTISELECT | win::OFN_EXPLORER | win::OFN_FILEMUSTEXIST |
                  win::OFN_PATHMUSTEXIST;
  if (!win::GetOpenFileNameA(&request)) return 0;
  const int readOnly = (request.Flags & win::OFN_READONLY) ? 1 : 0;
  const std::vector<std::string> names = SplitMultipleSelection(buffer.data());
  if (names.size() == 1) return frame->OpenDocument(names[0].c_str(), 0, readOnly);
  for (const std::string& name : names)
    if (frame->OpenDocument(name.c_str(), 0, readOnly)) context.DispatchCommand(cmd::FileName);
  return 1;
}

int FileClose(CommandContext& context) {
  MainFrame* frame = Frame();
  if (frame == nullptr) return 0;
  kit::MdiChild* child = frame->ActiveChild();
  if (child == nullptr || !win::IsWindow(child->Handle())) return 0;
  if (frame->CloseChildWindow(child, 0, 1) != MainFrame::kClosed) return 0;
  win::PostMessageA(child->Handle(), win::WM_CLOSE, 0, 0);
  frame->PumpMessages();
  context.refresh = false;
  return 1;
}

int FileSave(CommandContext& context) {
  const int result = context.SaveCurrentDocument();
  if (!result && context.pane == nullptr) NoActiveDocument(context);
  return result;
}

int FileSaveAs(CommandContext& context) {
  DocumentWindow* window = PaneWindow(context);
  if (window == nullptr) {
    NoActiveDocument(context);
    return 0;
  }
  MainFrame* frame = Frame();
  std::string buffer(MainFrame::kNameLength, '\0');
  const std::filesystem::path current = window->FullPath() ? window->FullPath() : "";
  const std::string offered = current.filename().string();
  std::strncpy(buffer.data(), offered.c_str(), buffer.size() - 1);
  const std::string folder = current.has_parent_path() ? current.parent_path().string() : "";
  win::OPENFILENAMEA request;
  request.hwndOwner = frame ? frame->Handle() : nullptr;
  request.lpstrFilter = kFilters;
  request.lpstrFile = buffer.data();
  request.nMaxFile = static_cast<win::DWORD>(buffer.size());
  request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  request.lpstrTitle = "Save As File";
  request.Flags = win::OFN_OVERWRITEPROMPT | win::OFN_PATHMUSTEXIST | win::OFN_HIDEREADONLY;
  if (!win::GetSaveFileNameA(&request)) return 2;
  if (!window->SaveAs(buffer.c_str())) {
    const std::string name = std::filesystem::path(buffer.c_str()).filename().string();
    ShowMessageBox(TheMessageText().Format(kWriteFailed, name.c_str()), "Vexa Error",
                   win::MB_OK | win::MB_ICONHAND);
    return 0;
  }
  context.Report("Write successful.", 0);
  return 1;
}

int FileSaveAll(CommandContext&) {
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
  if (document->IsModified()) text += '*';
  context.Report(text.c_str(), 0);
  return 1;
}

int FileListDisplay(CommandContext&) { return Frame() ? Frame()->ShowDocumentList() : 0; }

template <int slot>
int FileReload(CommandContext& context) {
  context.OpenRecentFile(slot);
  context.refresh = false;
  return 1;
}

win::HWND Client() { return Frame() ? Frame()->Client() : nullptr; }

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
  if (Frame() && Frame()->ActiveChildHandle())
    win::SendMessageA(Client(), win::WM_MDINEXT, 0, previous);
  context.refresh = false;
  return 1;
}

int WindowCloseAll(CommandContext& context) {
  MainFrame* frame = Frame();
  context.refresh = false;
  if (frame == nullptr) return 0;
  const bool all = frame->CloseAllWindows(0);
  if (all) frame->SetText("Vexa");
  return all ? 1 : 0;
}

template <int show>
int WindowsState(CommandContext& context) {
  const int count = Frame() ? Frame()->SetAllWindowsState(show) : 0;
  if (count) context.refresh = false;
  return count;
}

template <int how>
int StatusBarView(CommandContext& context) {
  EditorOptions* options = EditorOptions::Instance();
  if (options) options->statusBar = how == 2 ? (options->statusBar == 1 ? 0 : 1) : how;
  if (Frame()) Frame()->UpdateStatusBarVisibility();
  context.refresh = false;
  return 1;
}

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
  if (window == nullptr) {
    NoActiveDocument(context);
    return 0;
  }
  if (context.document == nullptr || frame == nullptr || frame->Printer() == nullptr) return 0;
  auto job = std::make_unique<PrintJob>(window, context.document->FileName(1));
  job->selection = context.document->HasMark() ? 1 : 0;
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
};

}  // namespace

void InstallFrameCommands() {
  for (const CommandHandlerBinding& binding : kFrameCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
}

std::vector<std::string> SplitMultipleSelection(const char* buffer) {
  // The dialog answers one full name, or the folder and each name, each ended by a NUL and
  // the list by an empty name; the list is read as that, never past its end.
  std::vector<std::string> parts;
  for (const char* p = buffer; *p; p += std::strlen(p) + 1) parts.emplace_back(p);
  if (parts.size() <= 1) return parts;
  std::vector<std::string> names;
  for (std::size_t i = 1; i < parts.size(); ++i)
    names.push_back((std::filesystem::path(parts[0]) / parts[i]).string());
  return names;
}
