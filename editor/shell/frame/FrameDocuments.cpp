// Opening, saving and closing documents; the command-line, start-up and recent files.
#include <strings.h>
#include <cstdio>
#include <cstring>

#include "editor/commands/context/CommandContext.h"
#include "editor/commands/location/FileLocation.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/frame/CommandLine.h"
#include "editor/shell/frame/FrameTools.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/print/PrinterControl.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/window/DocumentWindow.h"
#include "editor/view/window/WindowKinds.h"
#include "platform/dos/FileFinder.h"
#include "platform/win/Gui.h"

namespace {

constexpr const char* kHistory = "History";
constexpr int kTruncated = 3107;
constexpr int kOpenFailed = 3108;
constexpr int kWriteFailed = 3109;
// LoadRecentFiles and AddRecentFile add items to the File popup beyond this count, so
// AddRecentFile can tell from the menu's length how many recent names it already shows. A fixed
// item added to or removed from that menu must change this number too.
constexpr int kFileItemsWithoutRecent = 11;

// Only '/' separates folders here: "src/a.c" gives "a.c", and a name without a slash comes back
// whole.
std::string LastComponent(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Raises the closing counter for a scope.
class ClosingScope {
 public:
  // A counter and not a flag, because the scopes nest: CloseAllWindows holds one while each
  // CloseChildWindow call takes another, and the inner one ending must not end the outer.
  explicit ClosingScope(int& counter) : counter_(counter) { ++counter_; }
  ~ClosingScope() { --counter_; }

 private:
  int& counter_;
};

}  // namespace

// The window is tied to its own lifetime by SetDeleteWithWindow, so callers keep a plain pointer
// and never delete it.
DocumentWindow* MainFrame::NewDocumentWindow() {
  auto* window = new DocumentWindow(this);
  window->SetDeleteWithWindow(true);
  window->Pane()->SetCommands(this);
  return window;
}

void MainFrame::ShowNewWindow(DocumentWindow* window) {
  win::SendMessageA(Client(), win::WM_MDIACTIVATE, reinterpret_cast<win::WPARAM>(window->Handle()),
                    0);
  window->Show(options_->displayMode == 1 ? win::SW_SHOWNORMAL : options_->displayMode);
  window->Pane()->SetFocus();
  SelectPane(window->Pane());
}

// The comparison is exact, case included, so callers pass a name that has already been through
// QualifiedName. Untitled windows are skipped before their path is looked at.
DocumentWindow* MainFrame::FindDocument(const std::string& fullPath) const {
  for (DocumentWindow* window : DocumentWindows())
    if (window->HasFileName() && fullPath == window->FullPath()) return window;
  return nullptr;
}

// Lines count from 1 here and from 0 in the document: 42 becomes GotoLine(41). Zero or less means
// no line was asked for and leaves the cursor alone.
void MainFrame::GoToLine(DocumentWindow* window, int line) {
  if (line <= 0) return;
  TextDocument* document = window->Pane()->Document();
  if (document == nullptr) return;
  document->GotoLine(line - 1);
  if (context_) {
    // The scroll command goes through the context, so the context must point at this window's pane
    // first.
    context_->SelectPane(window->Pane());
    context_->DispatchCommand(cmd::ScrollLinePageCenter);
  }
}

// A null or empty name makes a new, untitled document. Otherwise the result is 1 when the file was
// opened or was already open, and 0 when it could not be read in; the new window is shown even
// then, with the reason in the status bar.
int MainFrame::OpenDocument(const char* name, int line, int readOnly) {
  if (name == nullptr || *name == '\0') {
    DocumentWindow* window = NewDocumentWindow();
    const int result = window->NewFile();
    ShowNewWindow(window);
    return result;
  }
  const std::string full = QualifiedName(name);
  // Unless several copies are allowed, a file that is already open is brought to the front at the
  // wanted line, and readOnly is not applied to it.
  if (!options_->multipleCopies) {
    if (DocumentWindow* open = FindDocument(full)) {
      GoToLine(open, line);
      win::SendMessageA(Client(), win::WM_MDIACTIVATE,
                        reinterpret_cast<win::WPARAM>(open->Handle()), 0);
      return 1;
    }
  }
  DocumentWindow* window = NewDocumentWindow();
  int result = window->OpenFile(full.c_str()) ? 1 : 0;
  if (result) {
    TextDocument* document = window->Pane()->Document();
    if (document != nullptr && (readOnly || options_->fileReadOnly)) document->SetReadOnly(1);
    GoToLine(window, line);
  } else {
    ReportStatus(statusBar_, TheMessageText().Format(kOpenFailed, LastComponent(full).c_str()), -1);
  }
  ShowNewWindow(window);
  return result;
}

int MainFrame::OpenCommandLineFiles() {
  if (arguments_.size() <= 1) return 0;
  std::vector<std::string> names(arguments_.begin() + 1, arguments_.end());
  int line = 0;
  // The options are taken out in a first pass, so a line option works wherever it stands and the
  // last one wins. It then applies to each plain name; files found through wildcards open without
  // a line.
  for (std::string& argument : names) {
    int found = 0;
    if (ParseLineOption(argument.c_str(), &found)) {
      line = found;
      // Options are emptied and not erased, and the second pass skips the empty names. Other
      // two-character switches such as "-x" are dropped here in the same way.
      argument.clear();
    } else if (argument.size() == 2 && (argument[0] == '-' || argument[0] == '/')) {
      argument.clear();
    }
  }
  int count = 0;
  const std::string here = QualifiedName(".");
  for (const std::string& argument : names) {
    if (argument.empty()) continue;
    if (argument.find_first_of("*?") == std::string::npos) {
      if (OpenLocatedFile(argument.c_str(), here.c_str(), line, 0)) ++count;
      continue;
    }
    dos::FileFinder finder;
    for (bool more = finder.FindFirst(argument); more; more = finder.FindNext()) {
      OpenDocument(finder.Found().path.c_str(), 0, 0);
      ++count;
    }
  }
  return count;
}

int MainFrame::ReadStartupFiles() {
  startupIndex_ = 0;
  if (options_->restoreFiles) {
    // Slot 0 is opened last and so ends in front. CloseAllWindows records the active window first,
    // which puts it in slot 0 when the index still stands at 0.
    for (int slot = 1; slot >= 0; --slot) {
      char key[32];
      std::snprintf(key, sizeof key, "StartupFile:%d", slot);
      std::string entry = options_->Ini().ReadString(kHistory, key, "");
      if (entry.size() > 254) entry.resize(254);
      if (!entry.empty()) {
        // The line follows the last blank, so a name with blanks survives.
        int line = 0;
        const std::size_t blank = entry.find_last_of(' ');
        if (blank != std::string::npos) {
          line = std::atoi(entry.c_str() + blank + 1);
          entry.resize(blank);
        }
        OpenDocument(entry.c_str(), line, 0);
        // The entry is cleared once used, so the file comes back at a later start only if it is
        // recorded again on closing.
        options_->Ini().WriteString(kHistory, key, "");
      }
      startup_[slot].clear();
    }
  }
  win::DrawMenuBar(Handle());
  return OpenCommandLineFiles();
}

int MainFrame::WriteStartupEntry(int slot) {
  char key[32];
  std::snprintf(key, sizeof key, "StartupFile:%d", slot);
  return options_->Ini().WriteString(kHistory, key, startup_[slot].c_str());
}

void MainFrame::RecordStartupFile(const char* name, int line) {
  char entry[kNameLength + 16];
  std::snprintf(entry, sizeof entry, "%s %u", name, static_cast<unsigned>(line + 1));
  int slot = startupIndex_;
  for (int i = 0; i < kRecentSlots; ++i) {
    const std::string& held = startup_[i];
    // Everything before the last blank is the held name. A file that is already recorded keeps its
    // slot, with the new line, so no name takes up two slots.
    if (!held.empty() && held.compare(0, held.find_last_of(' '), name) == 0) slot = i;
  }
  startup_[slot] = entry;
  WriteStartupEntry(slot);
  startupIndex_ = (startupIndex_ + 1) % kRecentSlots;
}

win::HMENU MainFrame::FilePopup() const {
  // A maximized MDI child puts its system menu at the front of the menu bar, which moves File from
  // place 0 to place 1.
  return win::GetSubMenu(win::GetMenu(Handle()), IsChildMaximized() ? 1 : 0);
}

void MainFrame::LoadRecentFiles() {
  win::HMENU file = FilePopup();
  bool any = false;
  for (int slot = 0; slot < kRecentSlots; ++slot) {
    char key[32];
    std::snprintf(key, sizeof key, "MenuFile:%d", slot);
    std::string name = options_->Ini().ReadString(kHistory, key, "");
    if (name.size() > 255) name.resize(255);
    recent_[slot] = name;
    if (name.empty()) continue;
    // The command id carries the slot number, which lets AddRecentFile later replace the text of
    // exactly that item.
    win::InsertMenuA(file, cmd::FileExit, win::MF_BYCOMMAND | win::MF_STRING,
                     cmd::FileReload1 + slot, name.c_str());
    any = true;
  }
  if (any) {
    // The separator goes in after the names and so stands between them and Exit. Its id is what
    // AddRecentFile inserts further names in front of.
    win::InsertMenuA(file, cmd::FileExit, win::MF_BYCOMMAND | win::MF_SEPARATOR, kRecentSeparator,
                     nullptr);
    // The remainder keeps a stored index that is too large from pointing past the slots.
    recentIndex_ = options_->Ini().ReadInt(kHistory, "MenuIndex", 0) % kRecentSlots;
  } else {
    recentIndex_ = 0;
  }
  win::DrawMenuBar(Handle());
}

void MainFrame::SaveRecentFiles() {
  int filled = 0;
  for (int slot = 0; slot < kRecentSlots; ++slot) {
    char key[32];
    std::snprintf(key, sizeof key, "MenuFile:%d", slot);
    options_->Ini().WriteString(kHistory, key, recent_[slot].c_str());
    if (!recent_[slot].empty()) ++filled;
  }
  options_->Ini().WriteInt(kHistory, "MenuIndex", recentIndex_ < filled ? recentIndex_ : filled);
}

// A name already in the list changes nothing, not even its place. Otherwise the name takes the
// slot at recentIndex_, which runs round the slots, so the oldest entry is the one replaced.
void MainFrame::AddRecentFile(const char* name) {
  for (const std::string& held : recent_)
    if (held == name) return;
  win::HMENU file = FilePopup();
  const int items = win::GetMenuItemCount(file);
  const win::UINT id = cmd::FileReload1 + recentIndex_;
  // With 11 fixed items, the first name and its separator make 13, and the second name, put before
  // the separator, makes 14. From 14 on, the item that has this slot's id is changed in place.
  if (items <= kFileItemsWithoutRecent) {
    win::InsertMenuA(file, cmd::FileExit, win::MF_BYCOMMAND | win::MF_STRING, id, name);
    win::InsertMenuA(file, cmd::FileExit, win::MF_BYCOMMAND | win::MF_SEPARATOR, kRecentSeparator,
                     nullptr);
  } else if (items < kFileItemsWithoutRecent + 3) {
    win::InsertMenuA(file, kRecentSeparator, win::MF_BYCOMMAND | win::MF_STRING, id, name);
  } else {
    win::ModifyMenuA(file, id, win::MF_BYCOMMAND | win::MF_STRING, id, name);
  }
  win::DrawMenuBar(Handle());
  recent_[recentIndex_] = name;
  recentIndex_ = (recentIndex_ + 1) % kRecentSlots;
}

int MainFrame::SaveDocumentWindow(ContextPane& pane) {
  auto* window = dynamic_cast<DocumentWindow*>(kit::Window::FromHandle(pane.HostWindow()));
  return window ? SaveDocumentWindow(window) : 0;
}

// Returns nonzero only when the document was written or the Save As command reported success. A
// truncated document is refused before anything is written, and an untitled one is handed to Save
// As.
int MainFrame::SaveDocumentWindow(DocumentWindow* window) {
  const std::string name = LastComponent(window->FullPath() ? window->FullPath() : "");
  if (window->IsTruncated()) {
    ShowMessageBox(TheMessageText().Format(kTruncated, name.c_str()), "", win::MB_OK);
    return 0;
  }
  if (window->HasFileName()) {
    const int result = window->Save();
    if (result)
      ReportStatus(statusBar_, "Write successful.", 0);
    else
      ShowMessageBox(TheMessageText().Format(kWriteFailed, name.c_str()), "", win::MB_OK);
    return result;
  }
  window->Pane()->SetFocus();
  return context_ ? context_->DispatchCommand(cmd::FileSaveAs) : 0;
}

// A close by the user: the file joins the recent list but not the start-up files. The answer is
// nonzero for anything but a cancelled close, a window that is not closable included.
int MainFrame::CloseChildWindow(kit::MdiChild* window) {
  return CloseChildWindow(window, 0, 1) != kCloseCancelled;
}

int MainFrame::CloseChildWindow(kit::MdiChild* child, int recordStartup, int addRecent) {
  // A print between its pages still uses its window: nothing closes until it has ended.
  if (printer_ && printer_->Printing()) return kCloseCancelled;
  ClosingScope closing(closing_);
  // Output windows are MDI children too, but have nothing to save, so they are dealt with before
  // the document path.
  if (toolSupport_ && toolSupport_->DetachOutputWindow(child)) return kClosed;
  auto* window = dynamic_cast<DocumentWindow*>(child);
  if (window == nullptr || GetWindowKind(window->Handle()) != WindowKind::kDocument)
    return kNotClosable;
  // The question comes before any release, so a refused close leaves the context, the tools and
  // the file lists as they were.
  if (!window->QueryClose()) return kCloseCancelled;
  if (context_) context_->ReleasePane(window->Pane());
  if (toolSupport_) toolSupport_->ReleaseDocument(window);
  ClearIndicators();
  if (window->HasFileName()) {
    if (addRecent) AddRecentFile(window->FullPath());
    if (recordStartup) RecordStartupFile(window->FullPath(), window->CursorLine());
  }
  return kClosed;
}

bool MainFrame::CloseAllWindows(int recordStartup) {
  ClosingScope closing(closing_);
  // Every child is asked, however many there are; the active one first.
  bool cancelled = false;
  for (win::HWND handle : kit::MdiFrame::Children()) {
    if (!win::IsWindow(handle)) continue;
    auto* child = dynamic_cast<kit::MdiChild*>(kit::Window::FromHandle(handle));
    if (child == nullptr) continue;
    const int result = CloseChildWindow(child, recordStartup, 0);
    if (result == kCloseCancelled) {
      cancelled = true;
      break;
    }
    // The close is posted, not sent, so no window is destroyed by it while the list is being
    // walked. PumpMessages then lets the posted closes run before the active window is looked up.
    if (result == kClosed) win::PostMessageA(handle, win::WM_CLOSE, 0, 0);
  }
  PumpMessages();
  // Closing released panes from the context, so it is pointed at whichever document is still
  // active, or at none.
  if (context_) {
    DocumentWindow* active = ActiveDocumentWindow();
    context_->SelectPane(active ? active->Pane() : nullptr);
  }
  return !cancelled;
}
