// The Project Options dialog (3400): the run mode, debug and display of the make, and its
// command line typed with SAMPLE standing for the project file. Update is its OK.
#pragma once

#include "editor/automation/compiler/BuildOptionsDialog.h"

class ProjectSupport;

class ProjectOptionsDialog : public BuildOptionsDialog {
 public:
  static constexpr int kResource = 3400;
  static constexpr int kHelpId = 60;
  static constexpr int kUpdate = 91;

  ProjectOptionsDialog(kit::Window* owner, ProjectSupport& project);
  void OnUpdate();
  void OnRunFileMode() override;

 protected:
  int OnCommand(int id) override;

 private:
  ProjectSupport& project_;
};

bool ShowProjectOptions(kit::Window* owner, ProjectSupport& project);
