/*
 * Binds the editor's commands to the pane or output window they act on and carries out the actions
 * that need this binding. SelectPane and SelectOutputWindow replace each other's target, and the
 * Release methods drop it when its owner goes away. The pointers are borrowed and windows can
 * vanish between commands, so most methods call CheckPane first and then test for null. Results go
 * to the user through Report on the status bar or through a message box. The constructor also
 * loads the keymap and publishes the context as the current one.
 */
#include "editor/commands/context/CommandContext.h"

#include <algorithm>
#include <cstring>

#include "editor/commands/location/FileLocation.h"
#include "editor/document/files/PathParts.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/regex/RegexMatcher.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/status/ReportStatus.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/keymaps/Keymap.h"
#include "editor/view/keymaps/MenuKeyTexts.h"
#include "platform/win/Backend.h"
#include "platform/win/menu/Menus.h"
#include "platform/win/window/Activation.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"

namespace {

constexpr int kReadOnlyRefused = 2916;
constexpr int kDefaultKeymapUsed = 3004;
constexpr int kBadBookmarkNumber = 4149;
constexpr int kNoBookmarkSet = 4150;
constexpr int kChangedOnDisk = 2931;
constexpr int kCannotInsert = 3109;
constexpr int kFunctionMatcherMode = 1;
constexpr int kShowRestore = 9;

// Not owning: the constructor points it at the new context, and the destructor clears it only if
// it still points there.
CommandContext* currentContext = nullptr;
bool shuttingDown = false;

}  // namespace

CommandContext* CurrentCommandContext() { return currentContext; }
bool ProgramShuttingDown() { return shuttingDown; }

// A null owner is allowed and leaves the status bar and template sets null. The frame and status
// bar are set before the body runs because loading the keymap may report a fallback and updates
// the frame's menu texts.
CommandContext::CommandContext(ContextFrame* owner)
    : functionMatcher(std::make_unique<RegexMatcher>(kFunctionMatcherMode)),
      frame(owner),
      statusBar(owner ? owner->StatusBar() : nullptr),
      templateSets(owner ? owner->TemplateSets() : nullptr) {
  const EditorOptions* options = EditorOptions::Instance();
  LoadConfiguredKeymap(options ? options->KeymapName() : kDefaultKeymapName);
  currentContext = this;
  associatedFiles = std::make_unique<AssociatedFiles>();
}

CommandContext::~CommandContext() {
  shuttingDown = true;
  // The kept dialogs go first, while the keymap, recorder and matcher still exist.
  lineGotoDialog.reset();
  searchDialog.reset();
  replaceDialog.reset();
  bookmarkGotoDialog.reset();
  macroRepeatDialog.reset();
  // The current keymap is a plain pointer to the object freed next, so it is withdrawn first; a
  // keymap set by someone else is left alone.
  if (CurrentKeymap() == keymap.get()) SetCurrentKeymap(nullptr);
  keymap.reset();
  recorder.reset();
  functionMatcher.reset();
  associatedFiles.reset();
  if (currentContext == this) currentContext = nullptr;
}

void CommandContext::Report(const char* text, int beepKind) {
  ReportStatus(statusBar, text, beepKind);
}

bool CommandContext::RefuseReadOnly(const TextDocument& doc) {
  if (!doc.IsReadOnly()) return false;
  Report(TheMessageText().Load(kReadOnlyRefused), 64);
  return true;
}

// The document, scroller and document type were obtained from the pane, so they are forgotten with
// it. Only the window may be gone here: the pane object is still called, so its owner must use
// ReleasePane before deleting it.
void CommandContext::CheckPane() {
  if (pane != nullptr && !win::IsWindow(pane->Window())) {
    pane = nullptr;
    document = nullptr;
    scroller = nullptr;
    documentType = nullptr;
  }
}

void CommandContext::CheckOutputWindow() {
  if (outputWindow != nullptr && !win::IsWindow(outputWindow->Window())) outputWindow = nullptr;
}

// Passing null unbinds everything. The End and Home counts and marks belong to the former pane, so
// they start afresh with every selection.
void CommandContext::SelectPane(ContextPane* selected) {
  pane = selected;
  outputWindow = nullptr;
  if (pane != nullptr && win::IsWindow(pane->Window())) {
    document = pane->Document();
    scroller = pane->Scroller();
    documentType = pane->BoundDocumentType();
  } else {
    document = nullptr;
    scroller = nullptr;
    documentType = nullptr;
  }
  endRepeats = homeRepeats = 0;
  endMark = homeMark = kNoMark;
}

void CommandContext::SelectOutputWindow(ContextOutputWindow* window) {
  outputWindow = window != nullptr && win::IsWindow(window->Window()) ? window : nullptr;
  pane = nullptr;
  document = nullptr;
  scroller = nullptr;
}

// Releasing a pane that is not the bound one changes nothing, so a late release cannot unbind its
// successor.
void CommandContext::ReleasePane(ContextPane* released) {
  if (released == pane) SelectPane(nullptr);
}

void CommandContext::ReleaseOutputWindow(ContextOutputWindow* released) {
  if (released == outputWindow) SelectOutputWindow(nullptr);
}

// Null means no document or, when writing is asked for, a read-only one; the user has then already
// been told, so callers can simply stop.
TextDocument* CommandContext::ActiveDocument(bool forWriting) {
  CheckPane();
  if (pane == nullptr || document == nullptr) return nullptr;
  if (forWriting && RefuseReadOnly(*document)) return nullptr;
  return document;
}

// A bound pane wins, and without a document it gives an empty name. The output window's selected
// line counts only when no pane is bound and documentOnly is false.
std::string CommandContext::CurrentFileName(bool documentOnly) {
  CheckPane();
  CheckOutputWindow();
  if (pane != nullptr && document != nullptr) return document->FileName(1);
  if (pane == nullptr && outputWindow != nullptr && !documentOnly)
    return outputWindow->SelectedLineFile();
  return "";
}

int CommandContext::CursorLine() {
  CheckPane();
  return pane != nullptr && document != nullptr ? document->CursorLine() : 0;
}

// Tells two empty cases apart: -1 without a pane, 0 for a pane without a document.
int CommandContext::CursorOffset() {
  CheckPane();
  if (pane == nullptr) return -1;
  return document != nullptr ? document->CurrentLine().CursorOffset() : 0;
}

int CommandContext::WordAtCursor(char* buffer, int size) {
  CheckPane();
  if (document == nullptr) return 0;
  return document->CurrentWordText(buffer, size, true);
}

// Positions sent by a window other than the bound one are ignored, so a background pane cannot
// overwrite the display.
void CommandContext::ShowCursorPosition(win::HWND window, int line, int column) {
  CheckPane();
  CheckOutputWindow();
  if (frame == nullptr) return;
  if (pane != nullptr && window == pane->Window())
    frame->ShowLineColumn(line, column);
  else if (outputWindow != nullptr && window == outputWindow->Window())
    frame->ShowLine(line);
}

// Returns 1 when the named keymap loads and 0 when the default had to replace it. If the name is
// the one in the options, the option is rewritten in the form FromName left in the string.
int CommandContext::LoadConfiguredKeymap(const char* name) {
  std::string stored = name ? name : "";
  keymap.reset();
  keymap = Keymap::FromName(stored);
  int result = 1;
  if (!keymap->IsValid()) {
    keymap.reset();
    std::string defaultName = kDefaultKeymapName;
    keymap = Keymap::FromName(defaultName);
    // The option is changed too, so the name that failed is not tried again from there.
    if (EditorOptions* options = EditorOptions::Instance())
      options->SetKeymapName(defaultName.c_str());
    Report(TheMessageText().Load(kDefaultKeymapUsed), 0);
    result = 0;
  } else if (EditorOptions* options = EditorOptions::Instance();
             options != nullptr && std::strcmp(name ? name : "", options->KeymapName()) == 0) {
    // The option keeps the stored form of the name (MYKEYS.bnd is Mykeys).
    options->SetKeymapName(stored.c_str());
  }
  // With a maximised child its system menu takes the first place in the bar, so the menus are
  // counted from 1 instead of 0.
  if (frame != nullptr)
    UpdateMenuKeyTexts(*keymap, frame->Window(), frame->IsActiveChildMaximized() ? 1 : 0);
  // Needed on both paths, because the former keymap object was freed above.
  SetCurrentKeymap(keymap.get());
  return result;
}

bool CommandContext::DropBookmark(int n) {
  CheckPane();
  if (document == nullptr) return false;
  if (document->DropBookmark(n) != 0) {
    Report(TheMessageText().Load(kBadBookmarkNumber), 64);
    return false;
  }
  Report(TheMessageText().FormatText("Bookmark '%d' dropped", n), 0);
  return true;
}

bool CommandContext::GotoBookmark(int n) {
  CheckPane();
  if (document == nullptr) return false;
  // 0 means the cursor moved, 1 a number out of range, and any other result a bookmark that was
  // never set.
  switch (document->GotoBookmark(n)) {
    case 0:
      Report(TheMessageText().FormatText("At bookmark '%d'", n), 0);
      return true;
    case 1:
      Report(TheMessageText().Load(kBadBookmarkNumber), 64);
      return false;
    default:
      Report(TheMessageText().Load(kNoBookmarkSet), 64);
      return false;
  }
}

// Here n is the index of the item, not its command id: 2668 corresponds to 2. The names come from
// the last listing, and a listing that found nothing leaves count at 0, which refuses every n.
int CommandContext::OpenAssociatedFile(int n) {
  if (n < 0 || n >= associatedFiles->count) return 0;
  return OpenLocatedFile(associatedFiles->names[n].c_str(), associatedFiles->folder.c_str(), 0, 0);
}

int CommandContext::InsertFile(const char* name, int flag) {
  CheckPane();
  if (pane == nullptr || document == nullptr) return 0;
  if (RefuseReadOnly(*document)) return 0;
  const int result = document->InsertFile(name, document->CursorLine(), flag != 0);
  if (result) {
    Report("Write successful.", 0);
  } else {
    // Only the part after the last slash is shown: "/tmp/a.txt" becomes "a.txt". The name must not
    // be null.
    const char* slash = std::strrchr(name, '/');
    ShowMessageBox(TheMessageText().Format(kCannotInsert, slash ? slash + 1 : name), "Vexa Error",
                   win::MB_OK | win::MB_ICONHAND);
  }
  return result;
}

int CommandContext::SaveCurrentDocument() {
  CheckPane();
  if (pane == nullptr || document == nullptr) return 0;
  if (RefuseReadOnly(*document)) return 0;
  ContextPane* saved = pane;
  // Taken before the save, since saving may close the window or change the bound pane; the handle
  // can still be tested afterwards.
  const win::HWND host = saved->HostWindow();
  const int result = frame ? frame->SaveDocumentWindow(*saved) : 0;
  if (win::IsWindow(host)) win::SetFocus(host);
  return result;
}

// Activates the first child of the kind and returns 1. Document windows are passed over, so asking
// for 664 gives 0.
int CommandContext::ActivateOutputWindow(int kind) {
  if (frame == nullptr) return 0;
  constexpr int kDocumentWindowKind = 664;
  for (const ContextFrame::Child& child : frame->Children()) {
    if (child.kind == kDocumentWindowKind || child.kind != kind) continue;
    const EditorOptions* options = EditorOptions::Instance();
    win::ShowWindow(child.window, options ? options->displayMode : 3);
    // Showing a window runs its message handlers, which may destroy it, so it is tested again
    // before it gets the focus.
    if (win::IsWindow(child.window)) win::SetFocus(child.window);
    return 1;
  }
  return 0;
}

int CommandContext::QueryReloadChangedFile(ContextPane* changed) {
  WaitCursorScope wait;
  if (changed == nullptr || !win::IsWindow(changed->Window())) return 0;
  TextDocument* doc = changed->Document();
  if (doc == nullptr || !doc->ChangedOnDisk()) return 0;
  // Held in a string of its own, so it stays intact whatever runs while messages are pumped below.
  const std::string text = TheMessageText().Format(kChangedOnDisk, doc->FileName(1));
  // A minimised frame is restored and its pending messages run first, so the question appears over
  // a visible, painted window.
  if (frame != nullptr && win::IsIconic(frame->Window())) {
    win::ShowWindow(frame->Window(), kShowRestore);
    frame->PumpMessages();
  }
  if (ShowMessageBox(text.c_str(), "Vexa", win::MB_YESNO) != win::IDYES) return 0;
  const int result = changed->ReloadFromDisk();
  if (frame != nullptr) DispatchCommand(cmd::FileName);
  return result;
}

// The file name is read back from the File menu's own item, found by command id, so n counts from
// 0. A missing item leaves the buffer empty and gives 0.
int CommandContext::OpenRecentFile(int n) {
  WaitCursorScope wait;
  if (frame == nullptr) return 0;
  const win::HMENU fileMenu =
      win::GetSubMenu(win::GetMenu(frame->Window()), frame->IsActiveChildMaximized() ? 1 : 0);
  char name[kNameLength] = "";
  win::GetMenuStringA(fileMenu, static_cast<win::UINT>(cmd::FileReload1 + n), name, sizeof name,
                      win::MF_BYCOMMAND);
  return name[0] == '\0' ? 0 : frame->OpenDocument(name, 0, 0);
}

int CommandContext::ScrollTextIntoView(int column, int line, int length) {
  if (document == nullptr || scroller == nullptr) return 0;
  const int width = scroller->VisibleColumns();
  const int height = scroller->VisibleLines();
  const int left = scroller->LeftColumn();
  int top = line - (height >> 1);
  int newLeft = left;
  if (column + length < width)
    newLeft = 0;
  else if (column + length >= width + left)
    newLeft = column - width / 2;
  scroller->ScrollTo(std::max(newLeft, 0), std::max(top, 0));
  return 1;
}
