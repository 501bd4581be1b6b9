// The file commands that switch options, mark documents read-only, touch, reload and insert
// files, and open the file a line names.
#include <cstring>
#include <string>

#include "editor/automation/output/OutputLineParser.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/location/FileLocation.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/dialogs/FileDialog.h"
#include "editor/shell/frame/FrameCommands.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/binding/ContextPane.h"
#include "editor/view/keymaps/CommandIds.h"
#include "platform/win/Gui.h"

namespace {

// These numbers are message ids: the texts come from TheMessageText, through Load for a fixed text
// and Format for one with arguments.
constexpr int kNoActiveDocument = 4142;
constexpr int kBackupStarted = 4141;
constexpr int kMarkedReadWrite = 2914;
constexpr int kMarkedReadOnly = 2915;
constexpr int kAskReload = 2919;
constexpr int kSelectFile = 2927;
constexpr int kTouched = 2946;
constexpr int kTouchReadOnly = 2947;
constexpr int kReadOnlyMode = 2955;
constexpr int kModifiedNotReadOnly = 2956;
constexpr int kNoAssociates = 2957;
constexpr int kCannotLocate = 3003;
constexpr int kWriteFailed = 3109;
constexpr int kAutoBackup = 3034;
constexpr int kReadOem = 3036;
constexpr int kWriteOem = 3037;

MainFrame* Frame() { return MainFrame::Instance(); }

void Report(CommandContext& context, int id, int beepKind) {
  context.Report(TheMessageText().Load(id), beepKind);
}

// The document of the current pane; null (after "no active document" when there is no
// pane) when there is none.
TextDocument* CurrentDocument(CommandContext& context) {
  // CheckPane has to run before pane and document are read. A pane without a document gives null
  // with no message.
  context.CheckPane();
  if (context.pane == nullptr) {
    Report(context, kNoActiveDocument, 64);
    return nullptr;
  }
  return context.document;
}

// An option switch: Set (1), Reset (0) or Toggle (2), reported with "On"/"Off" in one text.
struct OptionSwitch {
  // A pointer to member, so one template can switch different fields of the EditorOptions object.
  int EditorOptions::*option;
  int message;
  const char* on;
};

constexpr OptionSwitch kBackup{&EditorOptions::autoBackup, kAutoBackup, "On"};
constexpr OptionSwitch kReadOnlyModeSwitch{&EditorOptions::fileReadOnly, kReadOnlyMode, "On "};
constexpr OptionSwitch kReadOemSwitch{&EditorOptions::oemRead, kReadOem, "On"};
constexpr OptionSwitch kWriteOemSwitch{&EditorOptions::oemWrite, kWriteOem, "On"};

// The switch is a template argument, which is why the OptionSwitch objects are constants with
// static storage. Each pair of switch and mode becomes a plain function for the table, with no
// lookup at run time.
template <const OptionSwitch& which, int how>
int SwitchOption(CommandContext& context) {
  EditorOptions* options = EditorOptions::Instance();
  // Without options nothing is switched or reported, yet the command still answers 1.
  if (options == nullptr) return 1;
  int& value = options->*which.option;
  // Toggle treats any nonzero value as on: 0 becomes 1, while 1 or 5 becomes 0. Set and Reset
  // store how itself, so the field ends up as 0 or 1.
  const int on = how == 2 ? (value ? 0 : 1) : how;
  value = on;
  context.Report(TheMessageText().Format(which.message, on ? which.on : "Off"), 0);
  return 1;
}

int FileReadOnlySet(CommandContext& context) {
  context.CheckPane();
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) return 0;
  // A document with unsaved changes cannot be marked read-only. The refusal is reported and still
  // answers 1, so 1 does not prove that the mark was set.
  if (document->IsModified()) {
    Report(context, kModifiedNotReadOnly, 64);
    return 1;
  }
  document->SetReadOnly(true);
  // The document holds the state and the frame only displays it, so both are told. Reset keeps the
  // same pair in step.
  if (MainFrame* frame = Frame()) frame->ShowReadOnly(1);
  Report(context, kMarkedReadOnly, 0);
  return 1;
}

int FileReadOnlyReset(CommandContext& context) {
  context.CheckPane();
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) return 0;
  // Unlike the Set command, this one does not ask whether the document is modified.
  document->SetReadOnly(false);
  if (MainFrame* frame = Frame()) frame->ShowReadOnly(0);
  Report(context, kMarkedReadWrite, 0);
  return 1;
}

int FileReadOnlyToggle(CommandContext& context) {
  context.CheckPane();
  if (context.document == nullptr) return 0;
  // Only the document is tested here; the handler called checks the pane again and gives the
  // message, so a toggle reports just as Set or Reset does.
  return context.document->IsReadOnly() ? FileReadOnlyReset(context) : FileReadOnlySet(context);
}

int FileTouch(CommandContext& context) {
  context.CheckPane();
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) {
    Report(context, kNoActiveDocument, 64);
    return 1;
  }
  // Touch answers with a code: 0 is reported as touched, 2 as read-only, and other values as a
  // failed write. The same code is the command's result.
  const int result = document->Touch();
  const char* name = document->FileName(1);
  if (result == 0)
    context.Report(TheMessageText().Format(kTouched, name), 0);
  else if (result == 2)
    context.Report(TheMessageText().Format(kTouchReadOnly, name), 64);
  else
    context.Report(TheMessageText().Format(kWriteFailed, name), 64);
  return result;
}

int FileBackupWrite(CommandContext& context) {
  context.CheckPane();
  if (context.pane == nullptr || context.document == nullptr) return 0;
  // Reported before the write starts. The outcome of WriteBackup is not looked at, and the answer
  // is 1.
  Report(context, kBackupStarted, 0);
  context.document->WriteBackup();
  return 1;
}

int FileReloadCurrent(CommandContext& context) {
  // The scope object lasts until the function returns, so it also covers the question and the
  // reload.
  WaitCursorScope wait;
  context.CheckPane();
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) return 0;
  const EditorOptions* options = EditorOptions::Instance();
  // The question comes only when checkOnReload is on and the document is modified; an answer other
  // than Yes keeps the text and returns 0. With the option off, or without an options object, the
  // reload goes ahead unasked.
  if (options != nullptr && options->checkOnReload && document->IsModified() &&
      ShowMessageBox(TheMessageText().Format(kAskReload, document->FileName(1)), "Vexa Error",
                     win::MB_YESNO | win::MB_ICONQUESTION) != win::IDYES)
    return 0;
  return context.pane->ReloadFromDisk();
}

int FileInsertAtCursor(CommandContext& context) {
  TextDocument* document = CurrentDocument(context);
  // CurrentDocument reports a missing pane itself. The read-only test comes before the dialog, so
  // no file is asked for that could not be inserted.
  if (document == nullptr || context.RefuseReadOnly(*document)) return 0;
  MainFrame* frame = Frame();
  if (frame == nullptr || frame->OpenDialog() == nullptr) return 0;
  context.Report(TheMessageText().Format(kSelectFile, "text", "inserted."), 0);
  char buffer[FileDialog::kNameLength] = "";
  frame->OpenDialog()->Run(buffer, sizeof buffer);
  // An empty name counts as a cancel, even when the dialog says it succeeded.
  if (!frame->OpenDialog()->Succeeded() || buffer[0] == '\0') return 0;
  return context.InsertFile(buffer, 1);
}

int FileOpenInLine(CommandContext& context) {
  context.CheckPane();
  TextDocument* document = context.document;
  if (context.pane == nullptr || document == nullptr) return 0;
  // The text is copied into a string, which keeps line.c_str() valid for both parser calls below.
  const std::string line = document->CurrentLine().Text();
  OutputLineParser parser;
  // The parser must find a name and that name must not be empty. A missing line number is no error
  // here.
  if (!parser.FileName(line.c_str()) || parser.File().empty()) {
    context.Report("The line selected does not contain a valid file name or line number.", 64);
    return 0;
  }
  // Without a line number 0 is passed on.
  const int number = parser.LineNumber(line.c_str()) ? static_cast<int>(parser.Line()) : 0;
  std::string folder = document->FileName(1);
  // Keeps the folder of the current document with its slash: for "src/a/main.c" the last slash is
  // at 5, which gives "src/a/". A name without a slash leaves the folder empty, and null is passed
  // instead.
  const std::size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? "" : folder.substr(0, slash + 1);
  // A copy, because data() hands out a writable buffer; parser.File() stays as parsed for the
  // message below.
  std::string name = parser.File();
  const int result =
      OpenLocatedFile(name.data(), folder.empty() ? nullptr : folder.c_str(), number, 0);
  if (!result) {
    context.Report(TheMessageText().Format(kCannotLocate, parser.File().c_str()), 64);
    return 0;
  }
  // Runs the FileName command, which reports the name of the document in the current pane.
  context.DispatchCommand(cmd::FileName);
  return result;
}

int FileListAssociates(CommandContext& context) {
  context.CheckPane();
  if (context.pane == nullptr || context.document == nullptr) return 0;
  // The result is passed on as the command's answer; zero also brings the "no associates" message.
  const int shown = ListAssociatedFiles(context, context.document->FileName(1));
  if (!shown) Report(context, kNoAssociates, 64);
  return shown;
}

// Mode 1 sets, 0 resets and 2 toggles. A new switch needs an OptionSwitch constant and three rows
// here.
constexpr CommandHandlerBinding kFileCommands[] = {
    {cmd::FileBackupSet, SwitchOption<kBackup, 1>},
    {cmd::FileBackupReset, SwitchOption<kBackup, 0>},
    {cmd::FileBackupToggle, SwitchOption<kBackup, 2>},
    {cmd::FileReadOnlyModeSet, SwitchOption<kReadOnlyModeSwitch, 1>},
    {cmd::FileReadOnlyModeReset, SwitchOption<kReadOnlyModeSwitch, 0>},
    {cmd::FileReadOnlyModeToggle, SwitchOption<kReadOnlyModeSwitch, 2>},
    {cmd::FileReadOEMSet, SwitchOption<kReadOemSwitch, 1>},
    {cmd::FileReadOEMReset, SwitchOption<kReadOemSwitch, 0>},
    {cmd::FileReadOEMToggle, SwitchOption<kReadOemSwitch, 2>},
    {cmd::FileWriteOEMSet, SwitchOption<kWriteOemSwitch, 1>},
    {cmd::FileWriteOEMReset, SwitchOption<kWriteOemSwitch, 0>},
    {cmd::FileWriteOEMToggle, SwitchOption<kWriteOemSwitch, 2>},
    {cmd::FileReadOnlySet, FileReadOnlySet},
    {cmd::FileReadOnlyReset, FileReadOnlyReset},
    {cmd::FileReadOnlyToggle, FileReadOnlyToggle},
    {cmd::FileTouch, FileTouch},
    {cmd::FileBackupWrite, FileBackupWrite},
    {cmd::FileReloadCurrent, FileReloadCurrent},
    {cmd::FileInsertAtCursor, FileInsertAtCursor},
    {cmd::FileOpenInLine, FileOpenInLine},
    {cmd::FileListAssociates, FileListAssociates},
};

}  // namespace

void InstallFileCommands() {
  // InstallFrameCommands calls this, so the frame needs no call of its own for these commands.
  for (const CommandHandlerBinding& binding : kFileCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
}
