#include "editor/document/options/EditorOptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "editor/document/helpers/FileHelpers.h"
#include "platform/win/backend/BackendCalls.h"
#include "platform/win/files/AtomicFile.h"
#include "platform/win/files/UserConfigFolder.h"

namespace {

EditorOptions* instance = nullptr;

// How one option travels between its field and the INI file.
enum class Kind { Flag, Number, Text };
struct IntOption {
  const char* section;
  const char* key;
  int EditorOptions::*field;
  Kind kind;
  bool readOnly;
};

constexpr const char* kEditor = "Editor Options";
constexpr const char* kKeyboard = "Keyboard Options";
constexpr const char* kFilter = "Filter Options";
constexpr const char* kHistory = "History";
constexpr const char* kRegex = "RegularExpress";

// In the order they are written. Keys that are only read change only by editing the file.
const IntOption kEditorOptions[] = {
    {kEditor, "ToolBar", &EditorOptions::toolBar, Kind::Flag, false},
    {kEditor, "StatusBar", &EditorOptions::statusBar, Kind::Flag, false},
    {kEditor, "Clock24Hour", &EditorOptions::clock24Hour, Kind::Flag, true},
    {kEditor, "FileRead", &EditorOptions::unixRead, Kind::Flag, false},
    {kEditor, "FileWrite", &EditorOptions::unixWrite, Kind::Flag, false},
    {kEditor, "OEMRead", &EditorOptions::oemRead, Kind::Flag, false},
    {kEditor, "OEMWrite", &EditorOptions::oemWrite, Kind::Flag, false},
    {kEditor, "SmartBraceMode", &EditorOptions::braceMode, Kind::Number, true},
    {kEditor, "SmartBrace", &EditorOptions::smartBrace, Kind::Flag, false},
    {kEditor, "SmartIndent", &EditorOptions::smartIndent, Kind::Flag, false},
    {kEditor, "SmartTemplate", &EditorOptions::smartTemplate, Kind::Flag, false},
    {kEditor, "MakeSound", &EditorOptions::makeSound, Kind::Flag, false},
    {kEditor, "InsertMode", &EditorOptions::insertMode, Kind::Flag, false},
    {kEditor, "HasMargin", &EditorOptions::hasMargin, Kind::Flag, false},
    {kEditor, "InsertAfterCursor", &EditorOptions::insertAfterCursor, Kind::Flag, false},
    {kEditor, "UseExplorer", &EditorOptions::useExplorer, Kind::Flag, false},
    {kEditor, "SmallIconCaption", &EditorOptions::smallIconCaption, Kind::Flag, false},
    {kEditor, "MultipleCopies", &EditorOptions::multipleCopies, Kind::Flag, false},
    {kEditor, "PrintFilter", &EditorOptions::printFilter, Kind::Flag, false},
    {kEditor, "PromptOnFileOpen", &EditorOptions::promptOnFileOpen, Kind::Flag, false},
    {kEditor, "CheckOnReload", &EditorOptions::checkOnReload, Kind::Flag, false},
    {kEditor, "UseExternLead", &EditorOptions::useExternLead, Kind::Flag, false},
    {kEditor, "FileReadOnly", &EditorOptions::fileReadOnly, Kind::Flag, false},
    {kEditor, "FileMustExist", &EditorOptions::fileMustExist, Kind::Flag, false},
    {kKeyboard, "AllowAlt", &EditorOptions::allowAlt, Kind::Flag, false},
    {kKeyboard, "AllowControl", &EditorOptions::allowControl, Kind::Flag, false},
    {kKeyboard, "BriefCursor", &EditorOptions::briefCursor, Kind::Flag, false},
};
// After DefaultSearchPath.
const IntOption kLaterOptions[] = {
    {kEditor, "SearchInclude", &EditorOptions::searchInclude, Kind::Flag, false},
    {kEditor, "DisplayMode", &EditorOptions::displayMode, Kind::Number, false},
    {kEditor, "WrapColumn", &EditorOptions::wrapColumn, Kind::Number, false},
    {kEditor, "LineWrap", &EditorOptions::lineWrap, Kind::Flag, false},
    {kEditor, "FileTrim", &EditorOptions::fileTrim, Kind::Flag, false},
    {kEditor, "TabSize", &EditorOptions::tabSize, Kind::Number, false},
    {kEditor, "UseTabs", &EditorOptions::useTabs, Kind::Flag, false},
    {kEditor, "RestoreDirectory", &EditorOptions::restoreDirectory, Kind::Flag, false},
    {kEditor, "RestoreSize", &EditorOptions::restoreSize, Kind::Flag, false},
    {kEditor, "RestoreFiles", &EditorOptions::restoreFiles, Kind::Flag, false},
    {kEditor, "AutoBackup", &EditorOptions::autoBackup, Kind::Flag, false},
    {kEditor, "BackupInterval", &EditorOptions::backupInterval, Kind::Number, false},
};

const char* const kMouseKeys[3] = {"MouseMark1", "MouseMark2", "MouseMark3"};

// The folders in the order they are made; "settings" ones go to the settings folder.
struct FolderRow {
  int bit;
  const char* name;
  bool settings;
};
const FolderRow kFolders[] = {
    {EditorOptions::kBackupFolder, "qbackup", true},
    {EditorOptions::kHelpFolder, "qHelp", false},
    {EditorOptions::kConfigFolder, "qConfig", true},
    {EditorOptions::kMacrosFolder, "qMacros", true},
    {EditorOptions::kScriptFolder, "qScript", false},
    {EditorOptions::kExampleFolder, "qExample", false},
    {EditorOptions::kSpellFolder, "qSpell", true},
};

int SlotOf(int bit) {
  for (int slot = 0; slot < 8; ++slot)
    if (bit == 1 << slot) return slot;
  return -1;
}

std::string Cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

void ReadInts(const IniFile& ini, EditorOptions& options, const IntOption* rows,
              std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    options.*rows[i].field = ini.ReadInt(rows[i].section, rows[i].key, options.*rows[i].field);
}

void WriteInts(const IniFile& ini, const EditorOptions& options, const IntOption* rows,
               std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (rows[i].readOnly) continue;
    int value = options.*rows[i].field;
    ini.WriteInt(rows[i].section, rows[i].key, rows[i].kind == Kind::Flag ? value != 0 : value);
  }
}

std::string CurrentDirectory() {
  std::error_code error;
  std::string path = std::filesystem::current_path(error).string();
  return error ? std::string() : path;
}

}  // namespace

std::string EditorOptions::IniFilePath(const std::string& programPath,
                                       const std::string& settingsFolder) {
  std::string name = programPath.substr(programPath.rfind('/') + 1);
  std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  std::string folder = settingsFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name + ".INI";
}

std::string EditorOptions::SettingsFolderFor(const std::string& programFolder) {
  if (!programFolder.empty() && !win::IsSystemFolder(programFolder) &&
      access(programFolder.c_str(), W_OK) == 0)
    return programFolder;
  return win::UserConfigFolder() + "/";
}

EditorOptions::EditorOptions() : EditorOptions(GetModulePath()) {}

EditorOptions::EditorOptions(const std::string& programPath) {
  std::string programFolder = programPath.substr(0, programPath.rfind('/') + 1);
  settingsFolder_ = SettingsFolderFor(programFolder);
  win::MakeFolders(settingsFolder_, 0700);  // the per-user settings are the user's alone
  ini_ = std::make_unique<IniFile>(IniFilePath(programPath, settingsFolder_));
  CreateFonts();
  blankText_.assign(kBlankTextLength, ' ');
  Read();
  waveOutDevices = int(win::waveOutGetNumDevs());
  MakeFolders(programFolder);
  instance = this;
}

EditorOptions::~EditorOptions() {
  Write();
  DeleteFonts();
  if (instance == this) instance = nullptr;
}

void EditorOptions::CreateFonts() {
  fontSpec_ = std::make_unique<FontSpec>();
  ReadFontSpec(*fontSpec_, *ini_);
  editorFont_ = std::make_unique<EditorFont>(fontSpec_->font);
  defaultFont_ = std::make_unique<EditorFont>(win::LOGFONT{});
  currentFont_ = editorFont_.get();
}

void EditorOptions::DeleteFonts() {
  currentFont_ = nullptr;
  defaultFont_.reset();
  editorFont_.reset();
  fontSpec_.reset();
}

EditorOptions* EditorOptions::Instance() { return instance; }

void EditorOptions::Read() {
  const IniFile& ini = *ini_;
  ReadInts(ini, *this, kEditorOptions, std::size(kEditorOptions));
  for (int i = 0; i < 3; ++i)
    mouseMark[i] = ini.ReadInt("Mouse Options", kMouseKeys[i], mouseMark[i]);
  defaultSearchPath = Cut(ini.ReadString(kEditor, "DefaultSearchPath", ""), 121);
  ReadInts(ini, *this, kLaterOptions, std::size(kLaterOptions));
  for (int i = 0; i < 9; ++i)
    filters[i] = Cut(ini.ReadString(kFilter, ("Filter" + std::to_string(i + 1)).c_str(), ""), 80);
  useDefaults = ini.ReadInt(kFilter, "UseDefaults", useDefaults);
  linePattern = Cut(ini.ReadString(kRegex, "Lines", ""), 99);
  errorPattern = Cut(ini.ReadString(kRegex, "Errors", ""), 99);
  functionPattern = Cut(ini.ReadString(kRegex, "Functions", ""), 99);
  SetKeymapName(ini.ReadString(kEditor, "Keymap", "<Default Keymap>").c_str());
  lastDirectory = ini.ReadString(kHistory, "LastDirectoryUsed", "");
}

void EditorOptions::Write() {
  const IniFile& ini = *ini_;
  lastDirectory = CurrentDirectory();
  WriteInts(ini, *this, kEditorOptions, std::size(kEditorOptions));
  // An emptied search path is deleted, so what the user cleared stays cleared.
  ini.WriteString(kEditor, "DefaultSearchPath",
                  defaultSearchPath.empty() ? nullptr : defaultSearchPath.c_str());
  WriteInts(ini, *this, kLaterOptions, std::size(kLaterOptions));
  for (int i = 0; i < 9; ++i)
    ini.WriteString(kFilter, ("Filter" + std::to_string(i + 1)).c_str(), filters[i].c_str());
  ini.WriteString(kFilter, "UseDefaults", useDefaults ? "1" : "0");
  ini.WriteString(kEditor, "Keymap", keymapName_.c_str());
  ini.WriteString(kHistory, "LastDirectoryUsed", lastDirectory.c_str());
}

const DynString* EditorOptions::Folder(int bit) const {
  int slot = SlotOf(bit);
  return slot < 0 ? nullptr : &folders_[slot];
}

int EditorOptions::RestoreLastDirectory() const {
  if (!restoreDirectory || lastDirectory.empty()) return 0;
  return chdir(lastDirectory.c_str()) == 0 ? 1 : 0;
}

const char* EditorOptions::JoinedFilters() {
  joinedFilters_.clear();
  for (const std::string& filter : filters) joinedFilters_ += filter;
  return joinedFilters_.c_str();
}

void EditorOptions::SetKeymapName(const char* name) {
  keymapName_ = Cut(name ? name : "", kKeymapNameLength);
}

void EditorOptions::MakeFolders(const std::string& programFolder) {
  // Folder paths once had to fit 255 characters with the longest name appended.
  if (programFolder.size() >= 233 + 1 || settingsFolder_.size() >= 233 + 1) {
    for (DynString& folder : folders_) folder = "/??Oops/";
    return;
  }
  folders_[SlotOf(kProgramFolder)] = programFolder.c_str();
  for (const FolderRow& row : kFolders) {
    std::string path = (row.settings ? settingsFolder_ : programFolder) + row.name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
      mkdir(path.c_str(), 0755);  // a failure shows later, where used
    folders_[SlotOf(row.bit)] = (path + "/").c_str();
  }
}
