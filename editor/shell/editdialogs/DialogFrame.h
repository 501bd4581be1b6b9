// What the editor's dialogs need of the main frame. The frame implements it; tests fake it.
#pragma once

#include "platform/kit/Window.h"

class CommandContext;
class ContextPane;
class DocumentTypeTable;
class EditorClipboard;
class MainStatusBar;
class SearchEngine;
class SearchWindow;

class DialogFrame {
 public:
  virtual ~DialogFrame() = default;
  // The window the dialogs are owned by and centred over.
  virtual kit::Window* DialogOwner() = 0;
  virtual MainStatusBar* StatusBar() = 0;
  virtual SearchEngine* Searcher() = 0;
  // The engine's view of the active MDI child; null without one.
  virtual SearchWindow* ActiveSearchWindow() = 0;
  // The pane of the active MDI child when that is a live document window, else null.
  virtual ContextPane* ActiveDocumentPane() = 0;
  virtual CommandContext* DialogContext() = 0;
  virtual EditorClipboard* Clipboard() = 0;
  virtual DocumentTypeTable* DocumentTypes() = 0;
};
