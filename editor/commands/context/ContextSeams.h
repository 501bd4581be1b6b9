// What the command context needs of the objects above it: the main frame, the output
// windows, the keyboard-macro recorder and the project. Those classes implement these
// interfaces; tests fake them.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Types.h"

class ContextOutputWindow;
class ContextPane;
class MainStatusBar;
class SearchEngine;
class SearchWindow;

// The keyword templates: the template sets, with the one current for the active document.
class ContextTemplates {
 public:
  virtual ~ContextTemplates() = default;
  // The body of the keyword's template in the current set, or in the default set when the
  // current one admits it; null when there is none.
  virtual const char* FindTemplateBody(const char* keyword, int length) = 0;
};

class ContextFrame {
 public:
  struct Child {
    win::HWND window = nullptr;
    int kind = 0;  // the window kinds 664 to 672
  };

  virtual ~ContextFrame() = default;
  virtual win::HWND Window() const = 0;
  // The frame's status bar and template sets; null while they do not exist.
  virtual MainStatusBar* StatusBar() = 0;
  virtual ContextTemplates* TemplateSets() = 0;
  // Opens (or finds) the document and goes to the line; the result of the open.
  virtual int OpenDocument(const char* name, int line, int flags) = 0;
  virtual int SaveDocumentWindow(ContextPane& pane) = 0;
  // The active MDI child is maximised (its system menu is then the bar's first place).
  virtual bool IsActiveChildMaximized() const = 0;
  // The MDI children in order.
  virtual std::vector<Child> Children() const = 0;
  // The status bar shows the menu help of this pop-up while it is open; null restores.
  virtual void SetMenuHelpSource(win::HMENU popup) = 0;
  // The status bar's cursor panes.
  virtual void ShowLineColumn(int line, int column) = 0;
  virtual void ShowLine(int line) = 0;
  // Runs the pending messages (the message pump of long operations).
  virtual void PumpMessages() = 0;
  // Runs the pending messages with the keymap working (keys typed meanwhile are recorded
  // into a keyboard macro being recorded); true when WM_QUIT is next.
  virtual bool PumpMessagesRecording() {
    PumpMessages();
    return false;
  }
  // The REC indicator of the status bar.
  virtual void SetRecordIndicator(bool on) { (void)on; }
  // The save-file dialog offering a name; false when cancelled.
  virtual bool AskSaveFileName(const char* offered, std::string& chosen) {
    (void)offered;
    (void)chosen;
    return false;
  }
  // The Standard Output window (made when absent) listing lines of the source pane; null
  // when there is none.
  virtual ContextOutputWindow* StandardOutput(ContextPane* source) {
    (void)source;
    return nullptr;
  }
  // Insert mode: the option, the INS/OVR indicator and the caret of every document pane.
  virtual void SetInsertMode(bool on) { (void)on; }
  // The WRAP indicator of the status bar.
  virtual void SetWrapIndicator(bool on) { (void)on; }
  // The program's one search engine; null before the frame has made it.
  virtual SearchEngine* Searcher() { return nullptr; }
  // The window of a pane the search engine attaches to; null for none.
  virtual SearchWindow* SearchHostOf(ContextPane* pane) {
    (void)pane;
    return nullptr;
  }
};

class ContextOutputWindow {
 public:
  virtual ~ContextOutputWindow() = default;
  virtual win::HWND Window() const = 0;
  // The file named in the selected line, empty for none.
  virtual std::string SelectedLineFile() const = 0;
  // The full name of the document the window belongs to, empty for none.
  virtual std::string DocumentFileName() const = 0;
  // Copies every line to the clipboard.
  virtual void CopyToClipboard() {}
  // Empties the window and writes its banner (before the first line of a macro run).
  virtual void ClearWithBanner() {}
  // Adds a line; false when it could not.
  virtual bool AddOutputLine(const char* text) {
    (void)text;
    return false;
  }
  // Shows the window with a show command and gives it the keyboard focus.
  virtual void ShowAndFocus(int showCommand) { (void)showCommand; }
};

class CommandRecorder {
 public:
  virtual ~CommandRecorder() = default;
  virtual bool IsRecording() const = 0;
  virtual void RecordCommand(int id) = 0;
  // A typed character with its flags (4 Alt, 2 Ctrl).
  virtual void RecordChar(int character, int flags) {
    (void)character;
    (void)flags;
  }
  // True while a keyboard macro is played back.
  virtual bool IsPlaying() const { return false; }
};

class ContextProject {
 public:
  virtual ~ContextProject() = default;
  // The project file's full name, empty when no project is open.
  virtual std::string ProjectFileName() const = 0;
};

// A dialog a command keeps for later uses (Goto Line, Find, Replace, Goto Bookmark,
// Repeated Playback); the context deletes them.
class KeptDialog {
 public:
  virtual ~KeptDialog() = default;
};
