// Every template set of the configuration folder, with the one current for the active
// document's extension; answers the keyword lookups of the typed-character path.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/automation/templates/TemplateSet.h"
#include "editor/commands/context/ContextSeams.h"

namespace kit {
class Window;
}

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
  // The Template Options dialog over these sets, run modally; 1.
  int ShowOptions(kit::Window* owner);
  // A set made by the dialog joins the list; a removed set is deleted, and while it was the
  // current one the default set serves until a pane chooses again.
  void Add(std::unique_ptr<TemplateSet> set);
  void Remove(TemplateSet* set);

  TemplateSet* Current() const { return pCurrent; }
  TemplateSet* Default() const { return pDefault; }
  const std::vector<std::unique_ptr<TemplateSet>>& Sets() const { return sets_; }

 private:
  MainStatusBar* pStatusBar;
  TemplateSet* pCurrent = nullptr;
  TemplateSet* pDefault = nullptr;
  std::vector<std::unique_ptr<TemplateSet>> sets_;
};
