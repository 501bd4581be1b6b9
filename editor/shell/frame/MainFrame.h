// The editor's one MDI frame: it owns the long-lived objects of the program (options,
// command context, status bar, clipboard, document types), opens, saves and closes the
// documents, keeps the recent files, the start-up files and its own placement, and routes
// menu commands to the command context.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/context/ContextSeams.h"
#include "editor/document/search/SearchBinding.h"
#include "editor/shell/editdialogs/DialogFrame.h"
#include "editor/shell/frame/FrameSearchHost.h"
#include "editor/shell/frame/HelpFrame.h"
#include "editor/view/pane/PaneSeams.h"

class CommandContext;
class DocumentTypeTable;
class DdeServer;
class DocumentWindow;
class EditorClipboard;
class EditorOptions;
class FrameSpelling;
class MainStatusControlBar;
class MacroMenu;
class MainToolbar;
class PrinterControl;
class ContextTemplates;
class OpenFileDialog;
class SaveFileDialog;
class QuickHelp;
class SearchEngine;
class CompilerOutputWindow;
class FrameTools;
class ProjectOutputWindow;
class StandardOutputWindow;
class TemplateSetList;

class MainFrame : public HelpFrame,
                  public ContextFrame,
                  public DocumentHost,
                  public PaneCommands,
                  public SearchFrame,
                  public DialogFrame {
 public:
  static constexpr int kMenuBar = 80;
  static constexpr int kWindowMenu = 81;
  static constexpr int kHelpMenu = 82;
  static constexpr int kFirstChildId = 1500;
  static constexpr int kRecentSlots = 2;
  static constexpr int kNameLength = 256;
  static constexpr int kRecentSeparator = 2000;

  // Results of CloseChildWindow.
  enum : int { kCloseCancelled = 0, kNotClosable = 1, kClosed = 2 };

  MainFrame(const char* caption, int showCommand, std::vector<std::string> arguments);
  ~MainFrame() override;

  // The program-wide frame; null before construction and after destruction.
  static MainFrame* Instance();
  // The steps of the last construction and destruction, in order ("~" marks a deletion).
  static std::vector<std::string>& ConstructionLog();

  // Documents (OpenDocument is the context's below: name or none, 1-based line, read-only).
  int OpenCommandLineFiles();
  int ReadStartupFiles();
  void RecordStartupFile(const char* name, int line);
  void LoadRecentFiles();
  void SaveRecentFiles();
  void AddRecentFile(const char* name);
  const std::string& RecentFile(int slot) const { return recent_[slot]; }
  int SaveDocumentWindow(DocumentWindow* window);
  int CloseChildWindow(kit::MdiChild* window, int recordStartup, int addRecent);
  bool CloseAllWindows(int recordStartup);
  DocumentWindow* ActiveDocumentWindow() const;
  std::vector<DocumentWindow*> DocumentWindows() const;

  // Windows and menus.
  void TileWindows(int mode);
  int SetAllWindowsState(int showCommand);
  int ShowDocumentList();
  void UpdateMenuPopup(win::HMENU popup, int position);
  bool IsChildMaximized() const;
  void UpdateStatusBarVisibility();
  void UpdateToolbarVisibility();

  // Placement in the INI file's [Frame Size].
  void RestoreFramePlacement();
  void SaveFramePlacement();
  int ShowState() const { return showState_; }
  const win::RECT& NormalRect() const { return normalRect_; }

  // Help commands: WinHelp on the program's help file; while no call of this session has
  // succeeded, a failure reports 4160.
  int ShowHelpOnHelp();
  int ShowKeyboardHelp();
  int ShowHelpIndex();
  int ShowHelpReporting(win::UINT command, win::UINT_PTR data);
  int ShowAbout();
  // Quick help: the word at the cursor, a keyword typed in, the installed help files.
  int QuickHelpAtCursor();
  int ShowQuickHelp();
  int ShowHelpFileSetup();
  QuickHelp* QuickHelpObject() const { return quickHelp_.get(); }

  CommandContext* Context() const { return context_.get(); }
  MainStatusControlBar* Bar() const { return statusBar_; }
  MainToolbar* Tools() const { return toolbar_.get(); }
  MacroMenu* Macros() const { return macroMenu_.get(); }
  EditorOptions* Options() const { return options_.get(); }
  OpenFileDialog* OpenDialog() const { return openDialog_.get(); }
  SaveFileDialog* SaveDialog() const { return saveDialog_.get(); }
  // The spelling checker and its dialogs; null before it is made.
  FrameSpelling* Spelling() const { return spelling_.get(); }
  // The search engine pointed at the active MDI child (a window of another kind refuses the
  // engine's attach); null without an active child.
  SearchWindow* ActiveSearchWindow() override;

  // The option dialogs and the editor font; each answers 1 when confirmed.
  int ShowEditorOptions();
  int ShowColorOptions();
  int ShowFilterOptions();
  int ChangeEditorFont();
  PrinterControl* Printer() const { return printer_.get(); }
  DdeServer* Dde() const { return dde_.get(); }
  // Tools, compile and make: the tool list, compiler and project support, output windows.
  FrameTools* ToolSupport() const { return toolSupport_.get(); }
  StandardOutputWindow* GetStandardOutput();
  ProjectOutputWindow* GetProjectOutput();
  CompilerOutputWindow* GetCompilerOutput();
  int CompileActiveDocument();
  // A project is open in the project support.
  bool ProjectOpen() const;
  int Closing() const { return closing_; }
  TemplateSetList* Templates() const { return templateSets_.get(); }

  // The keyboard and extension option dialogs (run modally); 1 when confirmed.
  int ShowKeyboardOptions();
  int ShowExtensionOptions();

  // ContextFrame.
  win::HWND Window() const override { return Handle(); }
  MainStatusBar* StatusBar() override;
  ContextTemplates* TemplateSets() override;
  int OpenDocument(const char* name, int line, int flags) override;
  int SaveDocumentWindow(ContextPane& pane) override;
  bool IsActiveChildMaximized() const override { return IsChildMaximized(); }
  std::vector<Child> Children() const override;
  void SetMenuHelpSource(win::HMENU) override {}
  void ShowLineColumn(int line, int column) override;
  void ShowLine(int line) override;
  void PumpMessages() override;
  bool AskSaveFileName(const char* offered, std::string& chosen) override;
  SearchEngine* Searcher() override { return searchEngine_.get(); }
  SearchWindow* SearchHostOf(ContextPane* pane) override;

  // DialogFrame.
  kit::Window* DialogOwner() override { return this; }
  ContextPane* ActiveDocumentPane() override;
  CommandContext* DialogContext() override { return context_.get(); }

  // SearchFrame.
  void ScrollTextIntoView(int column, int line, int width) override;
  ContextOutputWindow* StandardOutput(ContextPane* source) override;
  bool PumpMessagesRecording() override;
  void SetRecordIndicator(bool on) override;

  // DocumentHost.
  kit::MdiFrame* Frame() override { return this; }
  EditorClipboard* Clipboard() override { return clipboard_.get(); }
  DocumentTypeTable* DocumentTypes() override { return documentTypes_.get(); }
  void SelectTemplates(const char* extension) override;
  void ShowModified(int modified) override;
  void ShowReadOnly(int readOnly) override;
  void ClearIndicators() override;
  int CloseChildWindow(kit::MdiChild* window) override;

  // PaneCommands.
  void SelectPane(ContextPane* pane) override;
  void ShowCursorPosition(win::HWND window, int line, int column) override;
  int InsertTypedChar(int character, int modifiers) override;
  int RunCommand(int recordedId, int runId) override;
  int OpenAssociatedFile(int index) override;

 protected:
  int OnClose() override;
  int OnCommand(int id) override;
  int OnSize(win::WPARAM kind, int width, int height) override;
  int OnMove(int x, int y) override;
  // The dialog's topic by its help id, the help index for an id without one.
  int OnDialogHelp(int helpId, int controlId) override;

 private:
  win::LRESULT OnInitMenuPopup(const kit::Event& e);
  win::LRESULT OnStatusBarGone(const kit::Event& e);
  win::LRESULT OnActivateApp(const kit::Event& e);
  win::LRESULT OnDropFiles(const kit::Event& e);
  win::LRESULT OnFileReload(const kit::Event& e);
  win::LRESULT OnQueryEndSession(const kit::Event& e);
  void AutoSaveIdle();
  void DocumentIdle();
  std::unique_ptr<QuickHelp> MakeQuickHelp();
  int ShowQuickHelpHit();
  void WaitIdle();
  static void Log(const char* step);
  void BuildMenus();
  void MakeFileDialogs();
  DocumentWindow* NewDocumentWindow();
  DocumentWindow* FindDocument(const std::string& fullPath) const;
  void ShowNewWindow(DocumentWindow* window);
  void GoToLine(DocumentWindow* window, int line);
  win::HMENU FilePopup() const;
  int WriteStartupEntry(int slot);

  std::vector<std::string> arguments_;
  std::unique_ptr<EditorOptions> options_;
  std::unique_ptr<TemplateSetList> templateSets_;
  std::unique_ptr<CommandContext> context_;
  std::unique_ptr<QuickHelp> quickHelp_;
  std::unique_ptr<SearchEngine> searchEngine_;
  FrameSearchHost searchHost_;
  std::unique_ptr<EditorClipboard> clipboard_;
  std::unique_ptr<DocumentTypeTable> documentTypes_;
  std::unique_ptr<MainToolbar> toolbar_;
  std::unique_ptr<OpenFileDialog> openDialog_;
  std::unique_ptr<SaveFileDialog> saveDialog_;
  std::unique_ptr<MacroMenu> macroMenu_;
  std::unique_ptr<FrameSpelling> spelling_;
  MainStatusControlBar* statusBar_ = nullptr;  // deletes itself with its window
  std::unique_ptr<PrinterControl> printer_;
  std::unique_ptr<DdeServer> dde_;
  std::unique_ptr<FrameTools> toolSupport_;
  int closing_ = 0;
  int recentIndex_ = 0;
  int startupIndex_ = 0;
  std::array<std::string, kRecentSlots> recent_;
  std::array<std::string, kRecentSlots> startup_;
  int showState_ = 1;
  win::RECT normalRect_{};
  int startShowCommand_ = 1;
  win::UINT fileReloadMessage_ = 0;
  bool activating_ = false;
};
