// What the edit pane and its document window need of the layers above the view: the command
// context (which binds the current pane) and the main frame. The commands and the shell
// implement these; tests fake them.
#pragma once

#include "platform/win/Types.h"

class ContextPane;
class DocumentTypeTable;
class EditorClipboard;
class MainStatusBar;

namespace kit {
class MdiChild;
class MdiFrame;
}  // namespace kit

class PaneCommands {
 public:
  virtual ~PaneCommands() = default;
  virtual void SelectPane(ContextPane* pane) = 0;
  virtual void ShowCursorPosition(win::HWND window, int line, int column) = 0;
  // The typed-character path; modifiers: 4 Alt, 2 Ctrl. Non-zero when the character was taken.
  virtual int InsertTypedChar(int character, int modifiers) = 0;
  // Runs the handler of runId with the context; recordedId is what a recording keyboard macro
  // keeps. Non-zero when handled.
  virtual int RunCommand(int recordedId, int runId) = 0;
  virtual int OpenAssociatedFile(int index) = 0;
};

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual kit::MdiFrame* Frame() = 0;
  virtual EditorClipboard* Clipboard() = 0;
  virtual MainStatusBar* StatusBar() = 0;
  virtual DocumentTypeTable* DocumentTypes() = 0;
  // The template set of a file extension.
  virtual void SelectTemplates(const char* extension) = 0;
  // The status bar's document indicators.
  virtual void ShowModified(int modified) = 0;
  virtual void ShowReadOnly(int readOnly) = 0;
  virtual void ClearIndicators() = 0;
  // The frame's close of a child: 0 when the user cancelled.
  virtual int CloseChildWindow(kit::MdiChild* window) = 0;
};
