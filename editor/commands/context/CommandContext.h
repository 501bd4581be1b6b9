// The one object through which every editor command reaches the program's state: the
// pane or output window the commands act on, the keymap, the keyboard-macro recorder, the
// function matcher and the keyboard state shared by the loop, the typed-character path and
// the commands. Objects marked borrowed are owned elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "editor/commands/context/ContextSeams.h"
#include "platform/win/Types.h"

class ContextPane;
class ContextScroller;
class DocumentType;
class Keymap;
class MainStatusBar;
class RegexMatcher;
class TextDocument;

class CommandContext {
 public:
  static constexpr int kNoMark = -2;
  static constexpr int kMaxAssociates = 9;
  static constexpr int kFirstAssociateId = 2666;
  static constexpr int kNameLength = 256;

  struct AssociatedFiles {
    std::string folder;  // at most 255 characters
    int busy = 0;
    int count = 0;
    std::array<std::string, kMaxAssociates> names;
  };

  // Takes the frame's status bar and template sets, loads the keymap the Keymap option
  // names and becomes the current context.
  explicit CommandContext(ContextFrame* frame);
  CommandContext(const CommandContext&) = delete;
  CommandContext& operator=(const CommandContext&) = delete;
  // Sets the program-wide shutting-down flag first.
  ~CommandContext();

  // Binding.
  void SelectPane(ContextPane* pane);
  void SelectOutputWindow(ContextOutputWindow* window);
  void ReleasePane(ContextPane* pane);
  void ReleaseOutputWindow(ContextOutputWindow* window);
  // Forget a pane or output window whose window no longer exists.
  void CheckPane();
  void CheckOutputWindow();

  // Queries.
  TextDocument* ActiveDocument(bool forWriting);
  std::string CurrentFileName(bool documentOnly);
  int CursorLine();
  int CursorOffset();
  int WordAtCursor(char* buffer, int size);
  void ShowCursorPosition(win::HWND window, int line, int column);

  // Actions.
  int LoadConfiguredKeymap(const char* name);
  bool DropBookmark(int n);
  bool GotoBookmark(int n);
  int OpenAssociatedFile(int n);
  int InsertFile(const char* name, int flag);
  int SaveCurrentDocument();
  int ActivateOutputWindow(int kind);
  int QueryReloadChangedFile(ContextPane* pane);
  int OpenRecentFile(int n);
  int ScrollTextIntoView(int column, int line, int length);

  // The dispatcher (CommandDispatcher.cpp): runs the id of a WM_COMMAND's first parameter.
  int DispatchCommand(win::WPARAM commandEvent);
  int ExecuteCommandByName(const char* name);

  // The keystroke path (KeyFilter.cpp).
  bool FilterKeyMessage(win::HWND frameWindow, const win::MSG& message);
  int TrackShiftKey(int virtualKey, int down, int repeatCount, int keyFlags);
  int OpenHandedOverFile();

  // The typed-character path (TypedCharacters.cpp): flags 4 Alt, 2 Ctrl. 1 when the
  // character was dealt with, 0 without a document or with a read-only one.
  int InsertTypedChar(int character, int flags);

  // A status message on the frame's status bar with the beep of a kind (ReportStatus).
  void Report(const char* text, int beepKind);
  // Refuses a read-only document with message 2916 and beep 64; true when refused.
  bool RefuseReadOnly(const TextDocument& document);

  // The fields, in the order of their meaning.
  std::unique_ptr<RegexMatcher> functionMatcher;
  std::unique_ptr<CommandRecorder> recorder;    // none until the recorder is made
  ContextScroller* scroller = nullptr;          // borrowed
  TextDocument* document = nullptr;             // borrowed
  DocumentType* documentType = nullptr;         // borrowed
  ContextFrame* frame = nullptr;                // borrowed
  MainStatusBar* statusBar = nullptr;           // borrowed
  ContextTemplates* templateSets = nullptr;     // borrowed
  ContextPane* pane = nullptr;                  // borrowed
  ContextOutputWindow* outputWindow = nullptr;  // borrowed; never set together with a pane
  std::unique_ptr<Keymap> keymap;
  std::int32_t endMark = kNoMark;
  std::int32_t homeMark = kNoMark;
  std::int32_t endRepeats = 0;
  std::int32_t homeRepeats = 0;
  std::int32_t nextFunctionLine = -1;
  std::int32_t previousFunctionLine = -1;
  bool shiftHeld = false;
  bool shiftMarkStarted = false;
  bool refresh = false;
  bool quoteNext = false;
  bool insertingTemplate = false;
  std::int32_t commandCounter = 0;
  std::unique_ptr<AssociatedFiles> associatedFiles;
  ContextProject* project = nullptr;  // borrowed; none until the project support exists

  // The dialogs kept by LineGoto, SearchDialog, ReplaceDialog, BookMarkGoto, MacroRepeat.
  std::unique_ptr<KeptDialog> lineGotoDialog;
  std::unique_ptr<KeptDialog> searchDialog;
  std::unique_ptr<KeptDialog> replaceDialog;
  std::unique_ptr<KeptDialog> bookmarkGotoDialog;
  std::unique_ptr<KeptDialog> macroRepeatDialog;
};

// The program-wide current context; null before the frame has built one.
CommandContext* CurrentCommandContext();
// Set once by the context's destructor, never cleared; the history lists read it.
bool ProgramShuttingDown();

// The associated-files pop-up of a file name (command FileListAssociates): 1 when shown.
int ListAssociatedFiles(CommandContext& context, const char* fileName);
