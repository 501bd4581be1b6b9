// The Compiler Output window: the compile's messages, classified as they are loaded; the
// compiled document follows the selection from error to error.
#pragma once

#include "editor/automation/output/OutputWindow.h"

class CompilerSupport;

class CompilerOutputWindow : public OutputWindow {
 public:
  CompilerOutputWindow(DocumentHost* host, CompilerSupport* support);

  void SetSourceWindow(EditPane* pane) override;
  bool LoadResults(const std::string& file, const std::string& directory,
                   bool bringToFront) override;
  void NextError();
  void PreviousError();
  bool ErrorSeen() const { return log_.ErrorSeen(); }
  bool WarningSeen() const { return log_.WarningSeen(); }

 protected:
  void OnSelectionChange() override;
  bool GoToSelectedLine() override;

 private:
  // Steps the selection by one line at a time until an error or warning line.
  void StepToError(int step);
  std::string CompiledFile() const;
  void ActivateSource(EditPane* pane);

  CompilerSupport* support_;
};
