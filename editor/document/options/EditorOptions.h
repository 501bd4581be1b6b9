#pragma once
// The editor's one options object: every option as a plain field, read from the INI file
// at start and written back at the end, and the installation folders.

#include <memory>
#include <string>

#include "editor/document/helpers/EditorFont.h"
#include "editor/document/helpers/FontDetails.h"
#include "editor/document/helpers/IniFile.h"
#include "editor/document/strings/DynString.h"

class EditorOptions {
 public:
  // Folder bits of Folder().
  enum : int {
    kHelpFolder = 1,
    kProgramFolder = 2,
    kBackupFolder = 4,
    kConfigFolder = 8,
    kMacrosFolder = 16,
    kExampleFolder = 32,
    kSpellFolder = 64,
    kScriptFolder = 128,
  };
  static constexpr int kKeymapNameLength = 50;
  static constexpr int kBlankTextLength = 1024;

  // For the running program (its path from GetModulePath).
  EditorOptions();
  // For a program at the given path: the INI file and folders follow from it.
  explicit EditorOptions(const std::string& programPath);
  EditorOptions(const EditorOptions&) = delete;
  EditorOptions& operator=(const EditorOptions&) = delete;
  virtual ~EditorOptions();

  // The options object of the program, or nullptr outside its lifetime.
  static EditorOptions* Instance();

  void Read();
  void Write();

  // The folder of one bit (with its trailing '/'), or nullptr for any other value.
  const DynString* Folder(int bit) const;
  // There are no drives: the program folder is on drive 0.
  int ProgramDrive() const { return 0; }
  // Changes to the last directory when RestoreDirectory is set; 1 when it did.
  int RestoreLastDirectory() const;
  // Filter1 to Filter9 joined in order, without separators.
  const char* JoinedFilters();
  void SetKeymapName(const char* name);
  const char* KeymapName() const { return keymapName_.c_str(); }

  const IniFile& Ini() const { return *ini_; }
  const std::string& SettingsFolder() const { return settingsFolder_; }
  FontSpec& Font() { return *fontSpec_; }
  // The font the panes use: the editor font.
  const EditorFont& CurrentFont() const { return *currentFont_; }
  const EditorFont& DefaultFont() const { return *defaultFont_; }
  // The font spec read from "Font Details", the editor font made from it, the default font
  // (an all-zero description: the system's font); the current font is the editor font.
  void CreateFonts();
  void DeleteFonts();
  const char* BlankText() const { return blankText_.c_str(); }

  // The INI file of a program: in the settings folder, the program's name with everything
  // from its last dot replaced by ".INI".
  static std::string IniFilePath(const std::string& programPath, const std::string& settingsFolder);
  // The program folder when it is writable and not a system install's (under /usr or
  // /opt), else $XDG_CONFIG_HOME/vexa (~/.config/vexa).
  static std::string SettingsFolderFor(const std::string& programFolder);

  int toolBar = 1;
  int statusBar = 1;
  int waveOutDevices = 0;
  int clock24Hour = 0;
  int unixRead = 1;  // LF-only files are the rule here, so LF is the default line end
  int unixWrite = 1;
  int oemRead = 0;
  int oemWrite = 0;
  int braceMode = 0;
  int smartBrace = 1;
  int smartIndent = 1;
  int smartTemplate = 1;
  int makeSound = 1;
  int insertMode = 1;
  int hasMargin = 1;
  int insertAfterCursor = 0;
  int useExplorer = 0;
  int smallIconCaption = 1;
  int multipleCopies = 0;
  int printFilter = 1;
  int promptOnFileOpen = 0;
  int checkOnReload = 1;
  int useExternLead = 1;
  int fileReadOnly = 0;
  int fileMustExist = 1;
  int mouseMark[3] = {3, 1, 2};
  int allowAlt = 0;
  int allowControl = 0;
  int briefCursor = 0;
  std::string defaultSearchPath;  // at most 121 characters
  int searchInclude = 1;
  int displayMode = 3;
  int wrapColumn = 80;
  int lineWrap = 0;
  int fileTrim = 0;
  int tabSize = 3;
  int useTabs = 0;
  int restoreDirectory = 1;
  int restoreSize = 0;
  int restoreFiles = 1;
  int autoBackup = 1;
  int backupInterval = 4;
  std::string filters[9];  // at most 80 characters each
  int useDefaults = 1;
  std::string linePattern;  // at most 99 characters each
  std::string errorPattern;
  std::string functionPattern;
  std::string lastDirectory;

 private:
  void MakeFolders(const std::string& programFolder);

  std::unique_ptr<IniFile> ini_;
  std::string settingsFolder_;
  std::string keymapName_ = "<Default Keymap>";
  std::unique_ptr<FontSpec> fontSpec_;
  std::unique_ptr<EditorFont> editorFont_;
  std::unique_ptr<EditorFont> defaultFont_;
  const EditorFont* currentFont_ = nullptr;
  std::string blankText_;
  std::string joinedFilters_;
  DynString folders_[8];
};
