// Stand-ins for the main frame and the command context that the pane and its window reach
// through their seams: an MDI frame, a status bar that keeps its messages and indicators, the
// document types, and a typed-character path that inserts the character at the cursor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/document/clipboard/EditorClipboard.h"
#include "editor/document/doctypes/DocumentTypeTable.h"
#include "editor/document/text/TextDocument.h"
#include "editor/document/text/TextLine.h"
#include "editor/shell/status/MainStatusBar.h"
#include "editor/view/pane/EditPane.h"
#include "editor/view/pane/PaneSeams.h"
#include "platform/kit/Mdi.h"
#include "platform/win/Gui.h"

class FakeStatusBar : public MainStatusBar {
 public:
  std::vector<std::string> shown;

 protected:
  void ShowMessageText(const std::string& text) override { shown.push_back(text); }
};

class FakeHost : public DocumentHost {
 public:
  FakeHost() : frame_("Vexa", nullptr), clipboard_(nullptr) {}
  kit::MdiFrame* Frame() override { return &frame_; }
  EditorClipboard* Clipboard() override { return &clipboard_; }
  MainStatusBar* StatusBar() override { return &status_; }
  DocumentTypeTable* DocumentTypes() override { return &types_; }
  void SelectTemplates(const char* extension) override { templates = extension; }
  void ShowModified(int on) override { modified = on; }
  void ShowReadOnly(int on) override { readOnly = on; }
  void ClearIndicators() override { modified = readOnly = -1; }
  int CloseChildWindow(kit::MdiChild*) override { return closeAnswer; }

  FakeStatusBar& Status() { return status_; }
  std::string templates;
  int modified = -1;
  int readOnly = -1;
  int closeAnswer = 1;

 private:
  kit::MdiFrame frame_;
  EditorClipboard clipboard_;
  FakeStatusBar status_;
  DocumentTypeTable types_;
};

// The typed-character path's stand-in: plain insertion at the cursor.
class FakeCommands : public PaneCommands {
 public:
  explicit FakeCommands(EditPane* pane) : pane_(pane) {}
  void SelectPane(ContextPane* pane) override { selected = pane; }
  void ShowCursorPosition(win::HWND, int, int) override { ++positionsShown; }
  int InsertTypedChar(int character, int) override {
    TextDocument* document = pane_->Document();
    document->CurrentLineForEdit().TypeChar(static_cast<char>(character), 1);
    return 1;
  }
  int RunCommand(int recordedId, int runId) override {
    commands.push_back({recordedId, runId});
    return runAnswer;
  }
  int OpenAssociatedFile(int) override { return 1; }

  ContextPane* selected = nullptr;
  int positionsShown = 0;
  int runAnswer = 1;
  std::vector<std::pair<int, int>> commands;

 private:
  EditPane* pane_;
};
