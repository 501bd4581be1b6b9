// Every template set of the configuration folder, with the one current for the active
// document's extension; answers the keyword lookups of the typed-character path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/automation/templates/TemplateSet.h"
#include "editor/commands/context/ContextSeams.h"

class TemplateSetList : public ContextTemplates {
 public:
  // Loads every *.TPL file of the configuration folder; makes and saves the default set
  // when none was loaded.
  explicit TemplateSetList(MainStatusBar* statusBar);
  ~TemplateSetList() override = default;
  TemplateSetList(const TemplateSetList&) = delete;
  TemplateSetList& operator=(const TemplateSetList&) = delete;

  void LoadAll();
  // The first set in load order whose name's first three characters are the extension's
  // (case-blind), or null.
  TemplateSet* FindByExtension(const char* extension);
  // The current set becomes the extension's, or the default set.
  void SelectForExtension(const char* extension);
  const char* FindTemplateBody(const char* keyword, int length) override;

  TemplateSet* Current() const { return pCurrent; }
  TemplateSet* Default() const { return pDefault; }
  const std::vector<std::unique_ptr<TemplateSet>>& Sets() const { return sets_; }

 private:
  MainStatusBar* pStatusBar;
  TemplateSet* pCurrent = nullptr;
  TemplateSet* pDefault = nullptr;
  std::vector<std::unique_ptr<TemplateSet>> sets_;
};
