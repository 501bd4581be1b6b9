// The Execute Macro Script dialog (4000) and the command that runs the chosen script.
#pragma once

#include <memory>
#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"

class CommandContext;
class DirectoryGuard;
class HistoryCombo;
class MainStatusBar;
class ToolList;

// The last script line the dialog accepted, as typed; empty at start, never stored.
std::string& LastMacroScript();

class ExecuteMacroDialog : public HelpDialog {
 public:
  static constexpr int kResource = 4000;
  static constexpr int kHelpId = 85;
  static constexpr int kScriptField = 4001;
  static constexpr int kRunButton = 1801;
  static constexpr int kFindButton = 1101;
  static constexpr int kTypedLimit = 255;
  static constexpr int kFoundLimit = 80;

  // Builds the dialog and runs it modally; while the object lives the qScript folder is the
  // current directory.
  ExecuteMacroDialog(win::HWND owner, CommandContext& context);
  ~ExecuteMacroDialog() override;

  // Run accepted a script line (LastMacroScript holds it).
  bool Accepted() const { return accepted_; }

 private:
  win::LRESULT OnRun(const kit::Event&);
  win::LRESULT OnFind(const kit::Event&);
  win::LRESULT OnSelectionChange(const kit::Event&);
  win::LRESULT OnEditChange(const kit::Event&);
  void UpdateRunButton();
  void Report(const char* text, int beepKind);

  std::unique_ptr<DirectoryGuard> guard_;
  CommandContext* context_;
  std::unique_ptr<HistoryCombo> script_;
  std::unique_ptr<kit::Button> run_;
  std::unique_ptr<kit::Button> find_;
  bool accepted_ = false;
};

// MacroExecuteScript: asks for a script and runs it. 1 when it ran without errors or
// warnings, -1 when it failed (2911 names the script line), 0 when cancelled.
int RunMacroCommand(CommandContext& context, ToolList* tools);
// The run of a script line as typed ($-variables expanded for the run): 1 or -1 as above.
int RunMacroScriptLine(CommandContext& context, ToolList* tools, const std::string& typed);
