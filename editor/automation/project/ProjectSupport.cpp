/*
 * Runs make for the current project and reports how it went. SetProject derives the names and the
 * folder from one path; Make prepares either a generated batch script or the user's run file,
 * starts it in the project folder and lets a timer poll the runner until the child ends. The
 * results then come from the error file in that folder, not from captured output. loaded_ guards
 * both making and showing. Settings are read at construction and written back at destruction.
 */
#include "editor/automation/project/ProjectSupport.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "editor/automation/compiler/CompilerSupport.h"
#include "editor/automation/tools/ToolDialogs.h"
#include "editor/commands/location/CommandLineVariables.h"
#include "editor/document/helpers/ChooseEditorFont.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr char kSection[] = "Project";
constexpr int kSelectFile = 2927;
constexpr int kBatchNotCreated = 4126;
constexpr int kErrorFileUnreadable = 4127;
constexpr int kNoProject = 4155;
constexpr int kProjectMissing = 4156;
constexpr int kOpenProjectHelp = 78;
constexpr std::size_t kTemplateLength = 99;
constexpr std::size_t kSampleLength = 50;
constexpr std::size_t kPreviewLength = 51;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

const IniFile* Ini() {
  const EditorOptions* options = EditorOptions::Instance();
  return options ? &options->Ini() : nullptr;
}

// Only a capital Y in first place counts: "YES" is true, "yes" and an empty text are false.
bool YesFlag(const std::string& text) { return !text.empty() && text[0] == 'Y'; }

}  // namespace

ProjectSupport::ProjectSupport(MainStatusBar* statusBar, ProjectResultsView* view)
    : statusBar_(statusBar), view_(view), runner_(std::make_unique<ProcessRunner>()) {
  runner_->SetEnglishMessages(true);
  ReadSettings();
  SetProjectPaths();
}

ProjectSupport::~ProjectSupport() {
  WriteSettings();
  timer_.reset();
}

void ProjectSupport::ReadSettings() {
  const IniFile* ini = Ini();
  if (!ini) return;
  command = ini->ReadString(kSection, "Command", "make -f %s").substr(0, kTemplateLength);
  sampleName = ini->ReadString(kSection, "FileName", "SAMPLE.MAK").substr(0, kSampleLength);
  runFile = ini->ReadString(kSection, "RunFile", kBatchName).substr(0, RunRequest::kTextLength);
  debug = YesFlag(ini->ReadString(kSection, "Debug", "NO"));
  wait = YesFlag(ini->ReadString(kSection, "Wait", "NO"));
  // Looks at the first letter alone, so both the default "VEXA" and the "Vexa" that WriteSettings
  // stores select batch mode.
  batchMode = ini->ReadString(kSection, "Mode", "VEXA").rfind('V', 0) == 0;
  display = ini->ReadInt(kSection, "Display", 7);
  currentPath_ = ini->ReadString(kSection, "Current", "").substr(0, RunRequest::kTextLength);
  loaded_ = !currentPath_.empty();
}

void ProjectSupport::WriteSettings() const {
  const IniFile* ini = Ini();
  if (!ini) return;
  ini->WriteString(kSection, "Command", command.c_str());
  ini->WriteString(kSection, "FileName", sampleName.c_str());
  ini->WriteString(kSection, "RunFile", runFile.c_str());
  ini->WriteString(kSection, "Debug", debug ? "YES" : "NO");
  ini->WriteString(kSection, "Wait", wait ? "YES" : "NO");
  ini->WriteString(kSection, "Mode", batchMode ? "Vexa" : "Other");
  ini->WriteInt(kSection, "Display", display);
  ini->WriteString(kSection, "Current", loaded_ ? currentPath_.c_str() : "");
}

void ProjectSupport::Report(const char* text, int beepKind, int transient) {
  ReportStatus(statusBar_, text, beepKind, transient);
}

// Splits currentPath_ at its last slash: "/src/Demo.mak" gives the folder "/src/", the name
// "Demo.mak", the base name "Demo" and the error file "demo.err". A path without a slash leaves
// folder and name empty. It must run after each change of currentPath_, as making and showing use
// these parts.
void ProjectSupport::SetProjectPaths() {
  const std::size_t slash = currentPath_.rfind('/');
  projectName_ = slash == std::string::npos ? std::string() : currentPath_.substr(slash + 1);
  projectFolder_ = slash == std::string::npos ? std::string() : currentPath_.substr(0, slash + 1);
  const std::size_t dot = projectName_.rfind('.');
  baseName_ = dot == std::string::npos ? projectName_ : projectName_.substr(0, dot);
  errorFile_ = Lower(baseName_ + ".ERR");
}

void ProjectSupport::SetProject(const std::string& path) {
  currentPath_ = path;
  loaded_ = !path.empty();
  SetProjectPaths();
}

bool ProjectSupport::OpenProject() {
  Report(TheMessageText().Format(kSelectFile, "project", "opened."), 0, 1);
  std::string chosen;
  CommonDialogHelpId = kOpenProjectHelp;
  ChooseFileToOpen(nullptr, "Open Project",
                   "Make Files (*.mak)\0*.mak\0Batch Files (*.bat) \0*.bat\0All Files (*.*)\0*\0\0",
                   chosen);
  CommonDialogHelpId = -1;
  // If nothing was chosen the path is still empty, and SetProject then closes the project that was
  // open.
  SetProject(chosen);
  return loaded_;
}

void ProjectSupport::CloseProject() {
  std::error_code ignored;
  // Removed before SetProject clears the parts that ErrorPath is built from.
  if (loaded_ && !errorFile_.empty()) std::filesystem::remove(ErrorPath(), ignored);
  SetProject(std::string());
}

std::string ProjectSupport::ErrorPath() const {
  std::string path = projectFolder_;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + errorFile_;
}

bool ProjectSupport::WriteMakeBatch() {
  batchFilePath_ = projectFolder_ + kBatchName;
  std::FILE* file = std::fopen(batchFilePath_.c_str(), "w+");
  if (!file) {
    Report(TheMessageText().Format(kBatchNotCreated, batchFilePath_.c_str()), -1, 1);
    status_ = 2;
    return false;
  }
  makeCommand_ = FillCommand(command, QuoteForShell(projectName_));
  const std::string script = BatchScript(makeCommand_, errorFile_, debug);
  const bool written = std::fputs(script.c_str(), file) >= 0;
  // Buffered text may reach the disk only at fclose, so its failure counts too; it is called first
  // so that the file is closed even after a failed write.
  if (std::fclose(file) != 0 || !written) {
    Report(TheMessageText().Format(kBatchNotCreated, batchFilePath_.c_str()), -1, 1);
    status_ = 2;
    return false;
  }
  return true;
}

bool ProjectSupport::PrepareMake(std::string& program, std::string& arguments, std::string& shown) {
  std::error_code ignored;
  // An error file left by an earlier make could otherwise be loaded as the result of this one.
  std::filesystem::remove(ErrorPath(), ignored);
  if (batchMode) {
    if (!WriteMakeBatch()) return false;
    program = "sh";
    arguments = kBatchName;
    shown = makeCommand_;
  } else {
    program = runFile;
    // The run file gets three arguments, for example Demo.mak, demo.err and Demo; its messages
    // belong in the second, which is what ShowResults loads.
    arguments = QuoteForShell(projectName_) + " " + QuoteForShell(errorFile_) + " " +
                QuoteForShell(baseName_);
    shown = runFile + " " + arguments;
  }
  return true;
}

bool ProjectSupport::Make() {
  // status_ ends as 0 for a started make, 1 when the runner could not start it, 2 when the batch
  // file could not be written and 4127 when the project file is gone. The refusals for a running
  // make and for no project leave it 0.
  status_ = 0;
  if (running_) {
    Report(TheMessageText().Load(kAlreadyRunning), 64, 1);
    return false;
  }
  std::error_code error;
  if (loaded_ && !std::filesystem::exists(currentPath_, error)) status_ = kErrorFileUnreadable;
  if (status_ == kErrorFileUnreadable) {
    Report(TheMessageText().Format(kProjectMissing, currentPath_.c_str()), -1, 1);
    return false;
  }
  if (!loaded_) {
    Report(TheMessageText().Load(kNoProject), 64, 1);
    return false;
  }
  std::string program, arguments, shown;
  if (!PrepareMake(program, arguments, shown)) return false;
  RunRequest request(nullptr, nullptr, projectFolder_.c_str());
  request.program = program;
  request.arguments = arguments;
  request.kind = RunRequest::kDosProgram;
  request.showMode = static_cast<std::uint16_t>(display);
  request.capture = 0;
  Report(shown.c_str(), 0, 0);
  if (view_) view_->PrepareProjectOutput();
  if (!runner_->Run(request)) {
    running_ = false;
    Report(runner_->FailureText(), -1, 1);
    status_ = 1;
    return false;
  }
  running_ = true;
  timer_.reset();
  timer_ = std::make_unique<kit::Timer>(this, &ProjectSupport::OnTimer, kPollMs);
  // A child that has already ended is shown without waiting for the first tick; the timer must
  // exist by now, because OnTimer returns at once without one.
  if (runner_->IsDone()) OnTimer();
  return true;
}

void ProjectSupport::OnTimer() {
  if (!timer_ || !runner_->IsDone()) return;
  // Stopped first, so a tick arriving while the results are shown returns at the check above.
  // running_ is cleared last, so a Make called in that time is refused.
  timer_.reset();
  ShowResults(true);
  running_ = false;
}

bool ProjectSupport::ShowResults(bool beep) {
  if (!view_ || !view_->PrepareProjectOutput()) return false;
  if (!loaded_) return false;
  bool errors = false, warnings = false;
  if (!view_->LoadProjectResults(ErrorPath(), projectFolder_, errors, warnings)) {
    Report(TheMessageText().Format(kErrorFileUnreadable, errorFile_.c_str()), -1, 1);
    return false;
  }
  if (errors)
    Report("Make completed with errors.", beep ? 16 : 0, 1);
  else if (warnings)
    Report("Make completed with warnings.", beep ? 48 : 0, 1);
  else
    Report("Make completed successfully.", 0, 1);
  if (errors || warnings) view_->ShowProjectOutput();
  return true;
}

// Turns the typed line into a template and a sample name. "make -f Sample.mak all" has the word at
// 8, its dot at 6 and its blank at 10 within the word, so sampleName becomes "Sample.mak" and
// command "make -f %s all". The extension is taken to three characters at most; without a dot
// before the blank the name is just the six letters. Only the first 50 characters are searched.
bool ProjectSupport::ParseCommandText(const char* typed) {
  const std::string text = std::string(typed ? typed : "").substr(0, kSampleLength);
  const std::size_t at = Lower(text).find("sample");
  if (at == std::string::npos) return false;
  const std::string word = text.substr(at);
  const std::size_t dot = word.find('.');
  const std::size_t blank = word.find(' ');
  if (dot != std::string::npos && (blank == std::string::npos || dot < blank))
    sampleName =
        word.substr(0, std::min(dot + 4, blank == std::string::npos ? word.size() : blank));
  else
    sampleName = word.substr(0, 6);
  // The rest of the typed text is the user's: its '%' characters stand for themselves.
  std::string escaped;
  for (char c : text.substr(0, at)) escaped += c == '%' ? std::string("%%") : std::string(1, c);
  escaped += "%s";
  if (blank != std::string::npos)
    for (char c : word.substr(blank)) escaped += c == '%' ? std::string("%%") : std::string(1, c);
  // The cut does not bite: 50 characters less the six of "sample" double to at most 88, and "%s"
  // makes 90, below 99.
  command = escaped.substr(0, kTemplateLength);
  return true;
}

std::string ProjectSupport::CommandPreview() {
  // Changes the stored name as well, so SAMPLE.MAK becomes sample.mak and is later saved that way.
  sampleName = Lower(sampleName);
  const std::string filled = FillCommand(command, sampleName);
  std::vector<char> expanded(kPreviewLength + 1, '\0');
  ExpandCommandLine(expanded.data(), expanded.size(), filled.c_str(), VariableValues::kRaw);
  return expanded.data();
}

void ProjectSupport::SetRunFile(const char* text) {
  // Linux names differ by case: the name is kept as typed.
  runFile = std::string(text ? text : "").substr(0, RunRequest::kTextLength);
}
