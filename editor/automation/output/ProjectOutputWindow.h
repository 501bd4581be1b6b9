// The Project Output window: make's messages, classified as they are loaded against the
// project file's name.
#pragma once

#include "editor/automation/output/OutputWindow.h"

class ProjectSupport;

class ProjectOutputWindow : public OutputWindow {
 public:
  ProjectOutputWindow(DocumentHost* host, ProjectSupport* support);
  bool LoadResults(const std::string& file, const std::string& directory,
                   bool bringToFront) override;
  bool ErrorSeen() const { return log_.ErrorSeen(); }
  bool WarningSeen() const { return log_.WarningSeen(); }

 protected:
  bool GoToSelectedLine() override { return GoToNamedFile(); }

 private:
  ProjectSupport* support_;
};
