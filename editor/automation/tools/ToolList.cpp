/*
 * Keeps the user's tools in memory and in a binary file, builds their menu items and starts
 * programs. Load and Save convert between RunRequest objects and a count byte followed by
 * fixed-size records. A run without capture is started and left alone; a captured one is prepared,
 * started and polled by a timer until OnTimer hands its capture file to the view. Tool runs and
 * DOS commands have separate runners but share busy_, timer_ and currentRunner_, so one captured
 * run is in progress at a time.
 */
#include "editor/automation/tools/ToolList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "editor/document/datafiles/ToolInfoFile.h"
#include "editor/document/files/ExistingName.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kCannotCreate = 3115;
constexpr int kUnknownFormat = 3116;
constexpr int kUnexpected = 4131;
constexpr int kErrorFileUnreadable = 4127;
constexpr int kReadOnlyPermission = 0x180;
constexpr std::size_t kTextWidth = 256;
constexpr std::size_t kNameWidth = 41;

// One record in the layout of a version: the offsets of its fields (-1: absent).
struct RecordLayout {
  int size;
  int saveFirst;
  int standardError;
  int capture;
  int askArguments;
  int program;
};

// The older test must come first, since a 01.00 file is also at most 01.01. Each later layout adds
// one two-byte number and shifts what follows: the newest has six numbers (12 bytes), three texts
// of 256 and a name of 41, together 821.
RecordLayout LayoutFor(const InfoFile& file) {
  if (file.IsVersionAtMost("01.00")) return {ToolList::kRecordSize100, -1, -1, 4, 6, 8};
  if (file.IsVersionAtMost("01.01")) return {ToolList::kRecordSize101, -1, 4, 6, 8, 10};
  return {ToolList::kRecordSize102, 4, 6, 8, 10, 12};
}

// Low byte first: the bytes 0x02 0x01 give 0x0102, or 258.
std::uint16_t U16At(const unsigned char* bytes, int at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Stops one short of the width, so a field without a terminator gives at most 255 characters and
// cannot run into the next one.
std::string TextAt(const unsigned char* bytes, int at, std::size_t width) {
  const char* text = reinterpret_cast<const char*>(bytes + at);
  return std::string(text, strnlen(text, width - 1));
}

void PutU16(std::vector<unsigned char>& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

// Appends exactly width bytes. A 300-character text in a 256-byte field becomes 255 characters and
// one zero; a 5-character name in 41 bytes gets 36 zeros.
void PutText(std::vector<unsigned char>& out, const std::string& text, std::size_t width) {
  const std::size_t length = std::min(text.size(), width - 1);
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  out.insert(out.end(), width - length, 0);
}

// A number the layout lacks keeps the value the RunRequest was constructed with. With the program
// at 12, the arguments start at 268, the folder at 524 and the name at 780.
void ReadRecord(const unsigned char* bytes, const RecordLayout& layout, RunRequest& tool) {
  tool.kind = U16At(bytes, 0);
  tool.showMode = U16At(bytes, 2);
  if (layout.saveFirst >= 0) tool.saveFirst = U16At(bytes, layout.saveFirst);
  if (layout.standardError >= 0) tool.standardError = U16At(bytes, layout.standardError);
  tool.capture = U16At(bytes, layout.capture);
  tool.askArguments = U16At(bytes, layout.askArguments);
  const int texts = layout.program;
  tool.program = TextAt(bytes, texts, kTextWidth);
  tool.arguments = TextAt(bytes, texts + 256, kTextWidth);
  tool.directory = TextAt(bytes, texts + 512, kTextWidth);
  tool.toolName = TextAt(bytes, texts + 768, kNameWidth);
}

// The order and widths must match the newest layout of LayoutFor, because ReadRecord finds the
// fields by offset.
void WriteRecord(std::vector<unsigned char>& out, const RunRequest& tool) {
  PutU16(out, tool.kind);
  PutU16(out, tool.showMode);
  PutU16(out, tool.saveFirst);
  PutU16(out, tool.standardError);
  PutU16(out, tool.capture);
  PutU16(out, tool.askArguments);
  PutText(out, tool.program, kTextWidth);
  PutText(out, tool.arguments, kTextWidth);
  PutText(out, tool.directory, kTextWidth);
  PutText(out, tool.toolName, kNameWidth);
}

}  // namespace

ToolList::ToolList(MainStatusBar* statusBar, ToolOutputView* view)
    : statusBar_(statusBar),
      view_(view),
      toolRunner_(std::make_unique<ProcessRunner>()),
      commandRunner_(std::make_unique<ProcessRunner>()) {
  Load();
}

// Members are destroyed in reverse order of declaration, so without this reset the timer would
// outlive the runners that its callback polls.
ToolList::~ToolList() { timer_.reset(); }

void ToolList::Report(const char* text, int beepKind, int transient) {
  ReportStatus(statusBar_, text, beepKind, transient);
}

// The name is joined without adding a separator, so the folder text has to end with one. With no
// folder the path is the bare name.
std::string ToolList::FilePath() const {
  const EditorOptions* options = EditorOptions::Instance();
  const DynString* folder = options ? options->Folder(EditorOptions::kConfigFolder) : nullptr;
  const std::string path = folder ? folder->Text() : "";
  return path + ExistingName(path, kFileName);
}

// The old list is dropped first, so a failed load leaves it empty. A missing file is no failure:
// it gives 1 and no tools.
int ToolList::Load() {
  tools_.clear();
  const std::string path = FilePath();
  ToolInfoFile probe(path);
  if (!probe.Exists()) return 1;
  ToolInfoFile file(path);
  if (!file.OpenAndReadHeader(RawFile::kReadOnly, kReadOnlyPermission)) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  std::vector<unsigned char> body;
  unsigned char block[4096];
  int got = 0;
  while ((got = file.Read(block, sizeof block)) > 0) body.insert(body.end(), block, block + got);
  const bool known = file.CheckHeader(kToolInfoFileKind);
  const bool newer = !file.IsVersionAtMost(kToolInfoFileVersion);
  const RecordLayout layout = LayoutFor(file);
  file.Close(false);
  // The count is a signed byte, so a stored 200 reads as -56 and is refused. The test for an empty
  // body must precede the access to its first byte.
  if (!known || body.empty() || static_cast<signed char>(body[0]) < 0) {
    Report(TheMessageText().Format(kUnknownFormat, kFileName), -1);
    return 0;
  }
  // Three tools in the 821-byte layout need 1 + 3 * 821 = 2464 bytes; surplus bytes are ignored.
  const int count = static_cast<signed char>(body[0]);
  // A count the records do not fill is a damaged file: nothing of it is taken.
  if (body.size() < 1 + static_cast<std::size_t>(count) * static_cast<std::size_t>(layout.size)) {
    Report(TheMessageText().Format(kUnknownFormat, kFileName), -1);
    return 0;
  }
  // Beyond the 15 menu entries the ids belong to other commands.
  for (int n = 0; n < count && n < kMaxTools; ++n) {
    auto tool = std::make_unique<RunRequest>();
    // The records of a newer format are not decoded: each one becomes a blank entry with capture
    // off, so just the number of tools is kept.
    if (newer) {
      *tool = RunRequest(nullptr, nullptr, "");
      tool->capture = 0;
    } else {
      ReadRecord(body.data() + 1 + static_cast<std::size_t>(n) * layout.size, layout, *tool);
    }
    tools_.push_back(std::move(tool));
  }
  return 1;
}

int ToolList::Save() {
  ToolInfoFile file(FilePath());
  if (!file.CreateAndWriteHeader()) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  std::vector<unsigned char> body;
  // The count and the loop share the same cap, so the count byte always agrees with the records
  // that follow.
  body.push_back(static_cast<unsigned char>(std::min(Count(), kMaxTools)));
  for (int n = 0; n < Count() && n < kMaxTools; ++n) WriteRecord(body, Tool(n));
  const int size = static_cast<int>(body.size());
  const bool written = file.Write(body.data(), size) == size;
  if (!written) file.Discard();
  // Close stands first in the condition so that the file is closed after a short write too.
  // Success needs both.
  if (!(file.Close(true) && written)) {
    Report(TheMessageText().Format(kCannotCreate, kFileName), -1);
    return 0;
  }
  return 1;
}

bool ToolList::Add(const RunRequest& tool) {
  if (Count() >= kMaxTools) return false;
  tools_.push_back(std::make_unique<RunRequest>(tool));
  return true;
}

// An index out of range is ignored, including the -1 that the options dialog gets for an unknown
// tool.
void ToolList::Remove(int n) {
  if (n >= 0 && n < Count()) tools_.erase(tools_.begin() + n);
}

// With duplicate names the first wins. The pointer stays valid while other tools come and go, and
// ends with the removal of its own tool or a new Load.
RunRequest* ToolList::FindTool(const char* name) {
  for (auto& tool : tools_)
    if (name && tool->toolName == name) return tool.get();
  return nullptr;
}

bool ToolList::RunTool(int n) {
  if (n < 0 || n >= Count()) {
    Report(TheMessageText().Format(kUnexpected, "QXPEXE01", "669"), -1);
    return false;
  }
  const RunRequest copy = Tool(n);
  return Execute(copy);
}

void ToolList::AppendMenuItems(win::HMENU menu, int removedBefore) {
  if (menu == nullptr) return;
  for (int n = 0; n < Count(); ++n)
    win::AppendMenuA(menu, win::MF_STRING, static_cast<win::UINT_PTR>(kFirstToolId + n),
                     Tool(n).toolName.c_str());
  // The items must be appended first, because the separator is placed before the item with the
  // first tool id. RebuildMenu deletes tool ids alone, so after a rebuild the earlier separator is
  // still there.
  if (Count() > 0 && removedBefore == 0)
    win::InsertMenuA(menu, static_cast<win::UINT>(kFirstToolId),
                     win::MF_BYCOMMAND | win::MF_SEPARATOR,
                     static_cast<win::UINT_PTR>(kSeparatorId), nullptr);
}

// Deletes consecutive ids until one is not found: with three tools 1059, 1060 and 1061 go, 1062
// fails and removed is 3. The number comes from the menu, since the list may have changed already.
void ToolList::RebuildMenu(win::HMENU menu) {
  int removed = 0;
  while (menu &&
         win::DeleteMenu(menu, static_cast<win::UINT>(kFirstToolId + removed), win::MF_BYCOMMAND))
    ++removed;
  AppendMenuItems(menu, removed);
}

// The request is a copy, so arguments typed for this run do not alter the stored tool. The
// question comes before the save, so a cancelled run does not save the document. Without a view
// both steps are skipped.
bool ToolList::Execute(RunRequest request) {
  if (request.askArguments && view_ && !view_->AskToolArguments(request)) return false;
  if (request.saveFirst && view_) view_->SaveCurrentDocument();
  if (request.capture || request.standardError) return RunCaptured(request);
  ProcessRunner runner;
  const bool started = runner.Run(request);
  if (!started) Report(runner.FailureText(), 64, 1);
  return started;
}

// The busy check precedes the dialog, so nobody types a command that would then be refused. Unlike
// Execute, this needs a view: without one there is no command to run.
bool ToolList::RunDosCommand() {
  if (busy_) {
    Report(ProcessRunner::StatusText(ProcessRunner::kBusy), 64, 1);
    return false;
  }
  RunRequest request("COMMAND.COM", nullptr, nullptr);
  request.kind = RunRequest::kDosCommand;
  if (!view_ || !view_->AskDosCommand(request)) return false;
  if (!commandRunner_->Prepare(request)) {
    Report(commandRunner_->FailureText(), 64, 1);
    return false;
  }
  Report(commandRunner_->Title().c_str(), 0, 0);
  if (!commandRunner_->RunPrepared()) {
    Report(commandRunner_->FailureText(), 64, 1);
    return false;
  }
  // Set after a successful start, so the failures above leave the list free for another run. The
  // runner is recorded before the timer that polls it exists.
  busy_ = true;
  currentRunner_ = commandRunner_.get();
  timer_ = std::make_unique<kit::Timer>(this, &ToolList::OnTimer, kPollMs);
  return true;
}

// Captures nothing, so it neither checks nor sets busy_ and can open while a captured run is in
// progress.
bool ToolList::RunDosShell(const char* directory) {
  RunRequest request(nullptr, nullptr, directory ? directory : "");
  request.kind = RunRequest::kDosCommand;
  request.showMode = 1;
  request.capture = 0;
  request.standardError = 0;
  Report(request.DisplayText().c_str(), 0, 1);
  ProcessRunner runner;
  const bool started = runner.Run(request);
  if (!started) Report(runner.FailureText(), 64, 1);
  return started;
}

bool ToolList::RunCaptured(const RunRequest& request) {
  if (busy_) {
    Report(ProcessRunner::StatusText(ProcessRunner::kBusy), 0, 1);
    return false;
  }
  if (!toolRunner_->Prepare(request)) {
    Report(toolRunner_->FailureText(), 64, 1);
    return false;
  }
  Report(toolRunner_->Title().c_str(), 0, 0);
  if (!toolRunner_->RunPrepared()) {
    Report(toolRunner_->FailureText(), 64, 1);
    return false;
  }
  busy_ = true;
  currentRunner_ = toolRunner_.get();
  timer_ = std::make_unique<kit::Timer>(this, &ToolList::OnTimer, kPollMs);
  return true;
}

void ToolList::OnTimer() {
  if (!timer_ || !currentRunner_ || !currentRunner_->IsDone()) return;
  // The timer goes first so that no later tick shows the same results again. busy_ stays set until
  // they are loaded, so a captured run requested meanwhile is refused.
  timer_.reset();
  ShowResults(true);
  busy_ = false;
}

// currentRunner_ is kept after a run ends, so the last results can be shown again on request.
void ToolList::ShowResults(bool beep) {
  if (!view_) return;
  if (!currentRunner_) {
    // Nothing ran yet: the window with its banner alone.
    view_->LoadToolResults(std::string(), std::string());
    return;
  }
  if (view_->LoadToolResults(currentRunner_->CaptureFile(), currentRunner_->Directory()))
    Report("Command has completed.", beep ? 64 : 0, 1);
  else
    Report(TheMessageText().Format(kErrorFileUnreadable, currentRunner_->CaptureFile().c_str()),
           -1);
}
