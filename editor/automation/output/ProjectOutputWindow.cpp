/*
 * Loads make's error file through the log loading of OutputWindow, adding the project's file name
 * for the classification; without a ProjectSupport that name is empty and the load still goes
 * ahead.
 */
#include "editor/automation/output/ProjectOutputWindow.h"

#include "editor/automation/project/ProjectSupport.h"
#include "editor/view/window/WindowKinds.h"

ProjectOutputWindow::ProjectOutputWindow(DocumentHost* host, ProjectSupport* support)
    : OutputWindow(host, "Project Output", WindowKind::kProjectOutput, OutputLog::Kind::kProject),
      support_(support) {}

bool ProjectOutputWindow::LoadResults(const std::string& file, const std::string& directory,
                                      bool bringToFront) {
  return LoadLog(file, directory, support_ ? support_->ProjectName() : std::string(), bringToFront);
}
