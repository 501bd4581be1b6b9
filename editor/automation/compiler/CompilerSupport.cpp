/*
 * Runs one compile at a time in the background and keeps the single command entry it uses. Compile
 * removes the last run's work files, derives the names from the path, then starts either a
 * generated shell script or the user's run file through the ProcessRunner. A timer polls the
 * runner, and at the end ShowResults loads the error file into the view. The entry is a template
 * with %s for the file: ParseCommandText builds it from a text with SAMPLE, and EntryPreview turns
 * it back. Settings are read at construction and written at destruction.
 */
#include "editor/automation/compiler/CompilerSupport.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "editor/commands/location/CommandLineVariables.h"
#include "editor/document/files/PathParts.h"
#include "editor/document/helpers/TextHelpers.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr char kSection[] = "Compiler";
constexpr int kCommandInvalid = 2928;
constexpr int kEntryLimit = 2929;
constexpr int kExtensionDefined = 2930;
constexpr int kUnexpected = 4131;
constexpr int kBatchNotCreated = 4126;
constexpr int kNoCommand = 4163;
constexpr int kErrorFileUnreadable = 4127;
// CommandFor compares no more than these first characters of an extension, while FindEntry
// compares extensions whole.
constexpr std::size_t kExtensionCompared = 20;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool EqualNoCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

// A typed text as part of a command: its '%' characters stand for themselves.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    // A typed "100%s" is stored as "100%%s", which FillCommand turns back into "100%s" instead of
    // putting the file name there.
    if (c == '%') out += '%';
  }
  return out;
}

// What a Linux user expects when no command is configured: C with cc, C++ with c++, both
// with warnings.
std::string DefaultCommandFor(const std::string& extension) {
  const std::string lower = Lower(extension);
  if (lower == "c") return "cc -c -Wall %s";
  if (lower == "cpp" || lower == "cc" || lower == "cxx") return "c++ -c -Wall %s";
  return {};
}

const IniFile* Ini() {
  const EditorOptions* options = EditorOptions::Instance();
  return options ? &options->Ini() : nullptr;
}

// The first letter decides, and it must be a capital: "YES" is true, "yes" is false.
bool YesFlag(const std::string& text) { return !text.empty() && text[0] == 'Y'; }

}  // namespace

// Scans once from left to right and does not look again at the inserted value, so a '%' in a file
// name survives. The first %s is the one filled: "cc %s 50%% %s" with a.c gives "cc a.c 50% %s". A
// lone '%' at the end is copied.
std::string FillCommand(const std::string& command, const std::string& value) {
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '%' && i + 1 < command.size()) {
      if (command[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (command[i + 1] == 's' && !filled) {
        out += value;
        filled = true;
        ++i;
        continue;
      }
    }
    out += command[i];
  }
  return out;
}

std::string BatchScript(const std::string& command, const std::string& errorFile, int debug) {
  // Compilers and make write their messages to standard error: both streams go to the file.
  std::string script = debug ? "set -x\n" : "";
  // 2>&1 has to follow the file redirection: the other way round, standard error would still go to
  // the old standard output.
  script += command + " > " + QuoteForShell(errorFile) + " 2>&1\n";
  // Reading from /dev/tty waits for the terminal's Enter even when the script's own input is
  // something else.
  if (debug) script += "printf 'Press Enter to continue . . . '; read -r reply < /dev/tty\n";
  return script;
}

CompilerSupport::CompilerSupport(MainStatusBar* statusBar, CompileResultsView* view)
    : statusBar_(statusBar), view_(view), runner_(std::make_unique<ProcessRunner>()) {
  runner_->SetEnglishMessages(true);
  ReadSettings();
}

CompilerSupport::~CompilerSupport() {
  // The timer goes first, so that no tick calls into the object while it is being destroyed.
  timer_.reset();
  WriteSettings();
}

void CompilerSupport::ReadSettings() {
  const IniFile* ini = Ini();
  if (!ini) return;
  runFile = ini->ReadString(kSection, "RunFile", kBatchName).substr(0, RunRequest::kTextLength);
  debug = YesFlag(ini->ReadString(kSection, "Debug", "NO"));
  wait = YesFlag(ini->ReadString(kSection, "Wait", "NO"));
  // A capital V at the start selects the batch mode, which covers both the default "VEXA" and the
  // "Vexa" that WriteSettings stores.
  batchMode = ini->ReadString(kSection, "Mode", "VEXA").rfind('V', 0) == 0;
  display = ini->ReadInt(kSection, "Display", 7);
  SetEntryFromText(ini->ReadString(kSection, "Command0", "").c_str(), 0);
}

void CompilerSupport::WriteSettings() const {
  const IniFile* ini = Ini();
  if (!ini) return;
  ini->WriteString(kSection, "RunFile", runFile.c_str());
  ini->WriteString(kSection, "Debug", debug ? "YES" : "NO");
  ini->WriteString(kSection, "Wait", wait ? "YES" : "NO");
  ini->WriteString(kSection, "Mode", batchMode ? "Vexa" : "Other");
  ini->WriteInt(kSection, "Display", display);
  ini->WriteString(kSection, "Command0", EntryText(0).c_str());
}

void CompilerSupport::Report(const char* text, int beepKind, int transient) {
  ReportStatus(statusBar_, text, beepKind, transient);
}

bool CompilerSupport::CheckIndex(int index) {
  if (index == 0) return true;
  message_.Load(kEntryLimit);
  return false;
}

// Turns a typed line into a template in scratch_; entry_ is untouched. In "gcc -c SAMPLE.C -O2"
// SAMPLE starts at 7 and the next blank is at 15, so the word is SAMPLE.C, the command "gcc -c %s
// -O2" and the extension "C". Without a dot the extension is empty, which makes the command the
// generic one. Null counts as an empty text and fails, as any text without SAMPLE does.
bool CompilerSupport::ParseCommandText(const char* typed) {
  const std::string text = typed ? typed : "";
  const int at = FindNoCase(text.c_str(), "SAMPLE");
  if (at < 0) {
    scratch_ = {};
    message_.Load(kCommandInvalid);
    return false;
  }
  const std::size_t sample = static_cast<std::size_t>(at);
  const std::size_t blank = text.find(' ', sample);
  const std::string word =
      text.substr(sample, blank == std::string::npos ? std::string::npos : blank - sample);
  scratch_.command = Escaped(text.substr(0, sample)) + "%s" +
                     (blank == std::string::npos ? "" : Escaped(text.substr(blank)));
  // The extension is the one of the word that names the file.
  const std::size_t dot = word.find('.');
  scratch_.extension = dot == std::string::npos ? "" : word.substr(dot + 1);
  return true;
}

// entry_ is replaced after every check has passed, so a refused text leaves the installed command
// as it was; the reason is then in message_.
bool CompilerSupport::AddEntry(const char* typed, int index) {
  if (!CheckIndex(index) || !ParseCommandText(typed)) return false;
  if (FindEntry(scratch_.extension.c_str()) >= 0) {
    const std::string shown = scratch_.extension.empty() ? "   " : Upper(scratch_.extension);
    message_.Format(kExtensionDefined, shown.c_str());
    return false;
  }
  entry_ = scratch_;
  return true;
}

bool CompilerSupport::ReplaceEntry(const char* typed, int index) {
  // With one entry, the one found is always the one being replaced.
  if (!CheckIndex(index) || !ParseCommandText(typed)) return false;
  entry_ = scratch_;
  return true;
}

bool CompilerSupport::DeleteEntry(int index) {
  if (!CheckIndex(index)) return false;
  entry_ = {};
  return true;
}

// The reverse of ParseCommandText: extension "c" with "cc -c %s" gives "cc -c SAMPLE.C".
// FindEntryText relies on this exact text, capitals included.
std::string CompilerSupport::EntryPreview(int index) const {
  if (index != 0) return {};
  const std::string sample =
      "SAMPLE" + (entry_.extension.empty() ? "" : "." + Upper(entry_.extension));
  return FillCommand(entry_.command, sample);
}

int CompilerSupport::FindEntry(const char* extension) const {
  if (!extension || entry_.command.empty()) return -1;
  return EqualNoCase(entry_.extension, extension) ? 0 : -1;
}

int CompilerSupport::FindEntryText(const char* text) const {
  return text && !entry_.command.empty() && EntryPreview(0) == text ? 0 : -1;
}

// The defaults apply when no command is installed at all. With an entry for "c", a cpp file
// therefore gets an empty answer, not the c++ default.
std::string CompilerSupport::CommandFor(const std::string& extension) const {
  std::string command;
  if (!entry_.command.empty()) {
    if (entry_.extension.empty() || EqualNoCase(entry_.extension.substr(0, kExtensionCompared),
                                                extension.substr(0, kExtensionCompared)))
      command = entry_.command;
  } else {
    command = DefaultCommandFor(extension);
  }
  if (command.empty()) return {};
  std::vector<char> expanded(RunRequest::kTextLength + 1);
  ExpandCommandLine(expanded.data(), expanded.size(), command.c_str(),
                    VariableValues::kQuotedForShell);
  return expanded.data();
}

std::string CompilerSupport::EntryText(int index) const {
  if (index != 0 || entry_.command.empty()) return {};
  return entry_.extension + "|" + entry_.command;
}

// Splits at the first bar, so the command may hold pipes: "c|cc %s | tee x" gives "c" and "cc %s |
// tee x". A text without a bar leaves no entry.
void CompilerSupport::SetEntryFromText(const char* text, int index) {
  if (index != 0) return;
  const std::string value = text ? text : "";
  const std::size_t bar = value.find('|');
  entry_ = {};
  if (bar == std::string::npos) return;
  entry_.extension = value.substr(0, bar);
  entry_.command = value.substr(bar + 1);
}

bool CompilerSupport::PrepareFileNames(const std::string& path) {
  PathParts parts;
  ParsePath(parts, path);
  const std::uint32_t needed =
      PathParts::kHasDrive | PathParts::kHasDirectory | PathParts::kHasName;
  if ((parts.flags & needed) != needed) {
    Report(TheMessageText().Format(kUnexpected, "QXPCMP01", "390"), 64, 1);
    status_ = 2;
    return false;
  }
  filePath_ = parts.fullPath;
  directory_ = parts.driveAndDirectory;
  baseName_ = parts.name;
  // A base name of Main gives main.err. The name has no directory, because the run starts in
  // directory_; code that opens or deletes the file adds the directory itself.
  errorFile_ = Lower(baseName_ + ".ERR");
  return true;
}

bool CompilerSupport::WriteBatchFile() {
  batchFilePath_ = directory_ + kBatchName;
  std::FILE* file = std::fopen(batchFilePath_.c_str(), "w+");
  if (!file) {
    Report(TheMessageText().Format(kBatchNotCreated, batchFilePath_.c_str()), -1, 1);
    status_ = 2;
    return false;
  }
  // A dot counts when it comes after the last slash: "/src/v1.2/Makefile" has no extension.
  const std::size_t dot = filePath_.rfind('.');
  const std::size_t slash = filePath_.rfind('/');
  const std::string extension =
      dot == std::string::npos || (slash != std::string::npos && dot < slash)
          ? std::string()
          : filePath_.substr(dot + 1);
  const std::string command = CommandFor(extension);
  bool written = true;
  if (command.empty()) {
    Report(TheMessageText().Load(kNoCommand), -1, 1);
    status_ = 2;
  } else {
    // The path goes in after CommandFor has expanded the $-variables, so a '$' in a file name is
    // not taken for one.
    batchCommand_ = FillCommand(command, QuoteForShell(filePath_));
    const std::string script = BatchScript(batchCommand_, errorFile_, debug);
    written = std::fputs(script.c_str(), file) >= 0;
  }
  // Buffered text may fail to reach the disk as late as fclose, so its result counts too; calling
  // it first also closes the file when fputs failed.
  if (std::fclose(file) != 0 || !written) {
    Report(TheMessageText().Format(kBatchNotCreated, batchFilePath_.c_str()), -1, 1);
    status_ = 2;
  }
  return status_ == 0;
}

void CompilerSupport::DeleteWorkFiles() {
  std::error_code ignored;
  if (!errorFile_.empty()) std::filesystem::remove(directory_ + errorFile_, ignored);
  if (batchMode && !debug && !batchFilePath_.empty())
    std::filesystem::remove(batchFilePath_, ignored);
}

bool CompilerSupport::Compile(const std::string& path) {
  if (busy_) {
    Report(ProcessRunner::StatusText(ProcessRunner::kBusy), 64, 1);
    return false;
  }
  status_ = 0;
  // This must come before PrepareFileNames, while the stored names are still those of the last
  // compile.
  DeleteWorkFiles();
  if (!PrepareFileNames(path)) return false;
  RunRequest request(nullptr, nullptr, directory_.c_str());
  std::string shown;
  if (batchMode) {
    if (!WriteBatchFile()) return false;
    request.program = "sh";
    request.arguments = kBatchName;
    shown = batchCommand_;
  } else {
    // The run file receives the full path, the error file's name and the base name, in this order.
    // It has to write its messages under that second name, where ShowResults looks for them.
    otherCommand_ =
        QuoteForShell(filePath_) + " " + QuoteForShell(errorFile_) + " " + QuoteForShell(baseName_);
    request.program = runFile;
    request.arguments = otherCommand_;
    shown = runFile + " " + otherCommand_;
  }
  request.kind = RunRequest::kDosProgram;
  request.showMode = static_cast<std::uint16_t>(display);
  request.capture = 0;
  Report(shown.c_str(), 0, 0);
  if (!runner_->Run(request)) {
    Report(runner_->FailureText(), 64, 1);
    return false;
  }
  busy_ = true;
  timer_.reset();
  timer_ = std::make_unique<kit::Timer>(this, &CompilerSupport::OnTimer, kPollMs);
  // A run that has already ended is shown without waiting for the first tick. The timer must exist
  // by now, since OnTimer does nothing without one.
  if (runner_->IsDone()) OnTimer();
  return true;
}

void CompilerSupport::OnTimer() {
  if (!timer_ || !runner_->IsDone()) return;
  // Dropping the timer first keeps a further tick from showing the results twice; busy_ falls
  // last, so Compile is refused until they are shown.
  timer_.reset();
  ShowResults(false, true);
  busy_ = false;
}

bool CompilerSupport::ShowResults(bool bringToFront, bool beep) {
  if (!view_) return false;
  std::string errorPath = directory_;
  if (!errorPath.empty() && errorPath.back() != '/') errorPath += '/';
  errorPath += errorFile_;
  bool errors = false, warnings = false;
  if (filePath_.empty()) {
    // Nothing compiled yet: the window with its banner alone.
    view_->LoadCompileResults(std::string(), std::string(), bringToFront, errors, warnings);
    return false;
  }
  if (!view_->LoadCompileResults(errorPath, directory_, bringToFront, errors, warnings)) {
    Report(TheMessageText().Format(kErrorFileUnreadable, errorFile_.c_str()), -1, 1);
    return false;
  }
  // Errors outrank warnings. Both flags come from the lines of the error file; the exit status of
  // the run is not consulted here.
  if (errors)
    Report("Compilation completed with errors.", beep ? 16 : 0, 1);
  else if (warnings)
    Report("Compilation completed with warnings.", beep ? 48 : 0, 1);
  else
    Report("Compilation completed successfully.", 0, 1);
  return true;
}
